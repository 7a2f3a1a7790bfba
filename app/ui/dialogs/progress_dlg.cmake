# The progress strip of a design run and its bar: the bar's arithmetic, its repaint rule and its
# picture, and the strip as the document's progress host (offscreen).
if(QUOREL_BUILD_TESTS)
  quorel_add_gtest(ProgressDlgTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/progress_dlg_test.cpp
    LIBS QuorelUiDialogs QuorelTestSupport Qt5::Test
    QT_APP)
endif()
