# The translated dialog texts and the language list, on dialogs and packages made by the tests.
if(QUOREL_BUILD_TESTS)
  quorel_add_gtest(LanguageDialogTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/language_dialogs_test.cpp
    LIBS QuorelUiDialogs QuorelTestSupport
    QT_APP)
endif()
