# The numeric edit control driven as a user drives it: offscreen, then the middle-button paste of the
# X selection under a virtual X display, and once more with a decimal-comma locale.
if(QUOREL_BUILD_TESTS)
  quorel_add_gtest(FloatEditTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/float_edit_test.cpp
    LIBS QuorelUiControls Qt5::Test
    QT_APP)
  quorel_add_xvfb_test(FloatEditTests Xvfb.*)
  # The toolkit takes the user's locale from the environment, whether or not the C library has it.
  add_test(NAME FloatEditTests.DecimalCommaLocale
    COMMAND $<TARGET_FILE:FloatEditTests> --gtest_filter=SystemLocale.*)
  set_tests_properties(FloatEditTests.DecimalCommaLocale PROPERTIES
    ENVIRONMENT "LC_ALL=de_DE.UTF-8;QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endif()
