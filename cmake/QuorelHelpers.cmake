# quorel_add_gtest(<target> SOURCES ... LIBS ... [ENV ...] [OWN_MAIN | QT_APP])
# OWN_MAIN: the sources hold main().
# QT_APP: the tests run inside the Qt application object on the offscreen platform, with the
# leak-checker suppressions for the toolkit built in (tests/support/qt_test_main.cpp).
# One executable per folder of tests; gtest_discover_tests runs every test in its own process,
# which the engine's process-global state needs.
function(quorel_add_gtest target)
  cmake_parse_arguments(ARG "OWN_MAIN;QT_APP" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(ARG_QT_APP)
    target_link_libraries(${target} PRIVATE QuorelQtTestMain)
    list(PREPEND ARG_ENV QT_QPA_PLATFORM=offscreen)
  elseif(NOT ARG_OWN_MAIN)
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

# quorel_add_xvfb_test(<target> <test filter>)
# The tests the filter names once more under a virtual X display, where they need real window
# activation: test <target>.UnderXvfb, when xvfb-run is installed.
function(quorel_add_xvfb_test target filter)
  find_program(XVFB_RUN xvfb-run)
  if(NOT XVFB_RUN)
    return()
  endif()
  add_test(NAME ${target}.UnderXvfb
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24 -nolisten tcp"
            $<TARGET_FILE:${target}> --gtest_filter=${filter})
  set_tests_properties(${target}.UnderXvfb PROPERTIES
    # No session bus: the X platform's bus connection is not ours, and its leaks need the slow
    # unwinder to be matched against the toolkit suppressions.
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;DBUS_SESSION_BUS_ADDRESS=disabled:;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:fast_unwind_on_malloc=0")
endfunction()

# quorel_check_libfuzzer()
# Sets QUOREL_HAVE_LIBFUZZER when the compiler builds with libFuzzer (clang); the fuzz targets
# fall back to a driver that replays their seeds.
function(quorel_check_libfuzzer)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
  check_cxx_source_compiles(
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }"
    QUOREL_HAVE_LIBFUZZER)
endfunction()

# quorel_add_export_test(<library target> <map file>)
# The dynamic symbol table must hold exactly the names of the version script.
function(quorel_add_export_test lib mapfile)
  add_test(NAME ${lib}.ExportsExactlyTheMapNames
    COMMAND ${CMAKE_COMMAND} -DLIB=$<TARGET_FILE:${lib}> -DMAP=${mapfile}
            -DNM=${CMAKE_NM} -P ${PROJECT_SOURCE_DIR}/cmake/CheckExports.cmake)
endfunction()
