# quorel_add_gtest(<target> SOURCES ... LIBS ... [ENV ...] [OWN_MAIN])
# OWN_MAIN: the sources hold main() (for example to create the Qt application first).
# One executable per folder of tests; gtest_discover_tests runs every test in its own process,
# which the engine's process-global state needs.
function(quorel_add_gtest target)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  if(ARG_ENV)
    # The environment reaches both the discovery run and every test through a launcher: a list
    # passed as a test property would be split apart on its way through the discovery script.
    set_target_properties(${target} PROPERTIES
      CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${ARG_ENV}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()

# quorel_add_export_test(<library target> <map file>)
# The dynamic symbol table must hold exactly the names of the version script.
function(quorel_add_export_test lib mapfile)
  add_test(NAME ${lib}.ExportsExactlyTheMapNames
    COMMAND ${CMAKE_COMMAND} -DLIB=$<TARGET_FILE:${lib}> -DMAP=${mapfile}
            -DNM=${CMAKE_NM} -P ${PROJECT_SOURCE_DIR}/cmake/CheckExports.cmake)
endfunction()
