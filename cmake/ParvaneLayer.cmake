# Warnings every target of ours is built with.
add_library(parvane_warnings INTERFACE)
target_compile_options(parvane_warnings INTERFACE -Wall -Wextra -Werror)

# The stricter set, for the libraries and test programs marked STRICT (errors too, through parvane_warnings).
# QT_NO_CAST_FROM_ASCII: every text that becomes a QString says how (QStringLiteral, QLatin1String, u""_s).
add_library(parvane_strict INTERFACE)
target_compile_options(parvane_strict INTERFACE
  -Wshadow
  -Wnon-virtual-dtor
  -Woverloaded-virtual
  -Wold-style-cast
  -Wcast-qual
  -Wfloat-conversion
  -Wnull-dereference
  -Wimplicit-fallthrough
  $<$<CXX_COMPILER_ID:GNU>:-Wlogical-op -Wduplicated-cond>)
target_compile_definitions(parvane_strict INTERFACE QT_NO_CAST_FROM_ASCII)

# A layer: a static library of the listed sources (paths relative to src/), linked to the layers below it.
# STRICT builds it with parvane_strict as well.
function(parvane_library name)
  cmake_parse_arguments(L "STRICT" "" "SOURCES;LINK" ${ARGN})
  list(TRANSFORM L_SOURCES PREPEND "${PROJECT_SOURCE_DIR}/src/")
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${L_LINK} PRIVATE parvane_warnings)
  if(L_STRICT)
    target_link_libraries(${name} PRIVATE parvane_strict)
  endif()
endfunction()

# A test program of the listed sources (relative to tests/), run by ctest through GoogleTest.
# STRICT builds it with parvane_strict as well.
function(parvane_tests name)
  cmake_parse_arguments(T "STRICT" "" "SOURCES;LINK" ${ARGN})
  list(TRANSFORM T_SOURCES PREPEND "${PROJECT_SOURCE_DIR}/tests/")
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${T_LINK} GTest::gtest GTest::gmock parvane_warnings)
  if(T_STRICT)
    target_link_libraries(${name} PRIVATE parvane_strict)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation2")
endfunction()
