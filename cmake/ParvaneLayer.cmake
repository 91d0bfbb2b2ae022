# Warnings every target of ours is built with.
add_library(parvane_warnings INTERFACE)
target_compile_options(parvane_warnings INTERFACE -Wall -Wextra -Werror)

# A layer: a static library of the listed sources (paths relative to src/), linked to the layers below it.
function(parvane_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LINK" ${ARGN})
  list(TRANSFORM L_SOURCES PREPEND "${PROJECT_SOURCE_DIR}/src/")
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${L_LINK} PRIVATE parvane_warnings)
endfunction()

# A test program of the listed sources (relative to tests/), run by ctest through GoogleTest.
function(parvane_tests name)
  cmake_parse_arguments(T "" "" "SOURCES;LINK" ${ARGN})
  list(TRANSFORM T_SOURCES PREPEND "${PROJECT_SOURCE_DIR}/tests/")
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${T_LINK} GTest::gtest GTest::gmock parvane_warnings)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation2")
endfunction()
