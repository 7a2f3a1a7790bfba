# The progress strip of a design run and its bar: the bar's arithmetic, its repaint rule and its
# picture, and the strip as the document's progress host (offscreen).
if(QUOREL_BUILD_TESTS)
  quorel_add_gtest(ProgressDlgTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/progress_dlg_test.cpp
    LIBS QuorelUiDialogs Qt5::Test
    ENV QT_QPA_PLATFORM=offscreen
    OWN_MAIN)
  target_compile_definitions(ProgressDlgTests PRIVATE
    QUOREL_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endif()
