# The control panel's list: its bitmaps, and its widget tests (offscreen).
target_sources(QuorelUiControls PRIVATE ${CMAKE_CURRENT_LIST_DIR}/control_box.qrc)

if(QUOREL_BUILD_TESTS)
  quorel_add_gtest(ControlBoxTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/control_box_test.cpp
    LIBS QuorelUiControls QuorelTestSupport Qt5::Test
    QT_APP)
endif()
