# The numeric edit control driven as a user drives it: offscreen, then the middle-button paste of the
# X selection under a virtual X display, and once more with a decimal-comma locale.
if(QUOREL_BUILD_TESTS)
  quorel_add_gtest(FloatEditTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/float_edit_test.cpp
    LIBS QuorelUiControls Qt5::Test
    ENV QT_QPA_PLATFORM=offscreen "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp"
    OWN_MAIN)
  target_compile_definitions(FloatEditTests PRIVATE QUOREL_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/lsan.supp")

  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    add_test(NAME FloatEditTests.UnderXvfb
      COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24 -nolisten tcp"
              $<TARGET_FILE:FloatEditTests> --gtest_filter=Xvfb.*)
    set_tests_properties(FloatEditTests.UnderXvfb PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=xcb;DBUS_SESSION_BUS_ADDRESS=disabled:;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:fast_unwind_on_malloc=0")
  endif()
  # The toolkit takes the user's locale from the environment, whether or not the C library has it.
  add_test(NAME FloatEditTests.DecimalCommaLocale
    COMMAND $<TARGET_FILE:FloatEditTests> --gtest_filter=SystemLocale.*)
  set_tests_properties(FloatEditTests.DecimalCommaLocale PROPERTIES
    ENVIRONMENT "LC_ALL=de_DE.UTF-8;QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endif()
