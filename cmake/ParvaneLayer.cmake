# A file added to a folder (found again by the glob) must make moc look at the sources again, or a new
# Q_OBJECT class stays without its meta-object code in an existing build folder.
function(parvane_rescan_moc_on_new_files name sources)
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt")
  set(old "")
  if(EXISTS "${list_file}")
    file(READ "${list_file}" old)
  endif()
  if(NOT old STREQUAL "${sources}")
    file(WRITE "${list_file}" "${sources}")
    # Without its stamp the target's automatic moc runs again at the next build.
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")
  endif()
endfunction()

# A layer is a static library made of every source file in one folder under src/.
# New files are picked up without editing any CMake file (CONFIGURE_DEPENDS).
function(parvane_layer name)
  cmake_parse_arguments(L "" "" "DIRS;LINK" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS L_DIRS)
    file(GLOB found CONFIGURE_DEPENDS
         "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp"
         "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h"
         "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.qrc")
    list(APPEND sources ${found})
  endforeach()
  # A library needs at least one translation unit while its folders are still empty.
  set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_stub.cpp")
  if(NOT EXISTS "${stub}")
    file(WRITE "${stub}" "// keeps the library non-empty\n")
  endif()
  add_library(${name} STATIC ${sources} "${stub}")
  parvane_rescan_moc_on_new_files(${name} "${sources}")
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${L_LINK})
endfunction()

# One test program per folder under tests/, every *_test.cpp in it.
function(parvane_tests name dir)
  cmake_parse_arguments(T "" "" "LINK" ${ARGN})
  file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp"
                                    "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h")
  if(NOT found)
    return()
  endif()
  add_executable(${name} ${found})
  parvane_rescan_moc_on_new_files(${name} "${found}")
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${T_LINK} GTest::gtest GTest::gmock parvane_test_support)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation2")
endfunction()
