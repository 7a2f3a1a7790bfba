# The widget half: windows with their data exchange, views, and the message boxes.
add_library(QuorelClassLibUi STATIC
  ${CMAKE_CURRENT_LIST_DIR}/msgbox.cpp ${CMAKE_CURRENT_LIST_DIR}/msgbox.h
  ${CMAKE_CURRENT_LIST_DIR}/view.cpp ${CMAKE_CURRENT_LIST_DIR}/view.h
  ${CMAKE_CURRENT_LIST_DIR}/wnd.cpp ${CMAKE_CURRENT_LIST_DIR}/wnd.h)
target_include_directories(QuorelClassLibUi PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(QuorelClassLibUi PUBLIC Qt5::Widgets)

if(QUOREL_BUILD_TESTS)
  quorel_add_gtest(ClassLibUiTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/msgbox_test.cpp
    LIBS QuorelClassLibUi
    ENV QT_QPA_PLATFORM=offscreen
    OWN_MAIN)
  target_compile_definitions(ClassLibUiTests PRIVATE QUOREL_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endif()
