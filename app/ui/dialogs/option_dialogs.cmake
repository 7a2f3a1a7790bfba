# The chemical library and options dialogs: what they show and store, without widgets (their
# models in app/model), and the dialogs themselves on the offscreen platform. The scenarios of the
# user-interface harness (tests/uiharness/scenarios/Dialog*.txt) drive them in the program.
if(QUOREL_BUILD_TESTS)
  quorel_add_gtest(DialogModelTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/dialog_models_test.cpp
    LIBS QuorelModel QuorelTestSupport)
  quorel_add_gtest(OptionDialogTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/option_dialogs_test.cpp
    LIBS QuorelUiDialogs QuorelTestSupport
    QT_APP)
endif()
