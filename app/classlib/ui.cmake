# The widget half: windows with their data exchange, views, and the message boxes.
add_library(QuorelClassLibUi STATIC
  ${CMAKE_CURRENT_LIST_DIR}/msgbox.cpp ${CMAKE_CURRENT_LIST_DIR}/msgbox.h
  ${CMAKE_CURRENT_LIST_DIR}/view.cpp ${CMAKE_CURRENT_LIST_DIR}/view.h
  ${CMAKE_CURRENT_LIST_DIR}/wnd.cpp ${CMAKE_CURRENT_LIST_DIR}/wnd.h)
target_include_directories(QuorelClassLibUi PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(QuorelClassLibUi PUBLIC Qt5::Widgets)
