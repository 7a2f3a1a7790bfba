# The program: the application, the frame and the views in a library of their own (which the
# user-interface harness drives as well), and the program file built from it into the folder of
# the libraries and data files.
set(_ui ${CMAKE_CURRENT_LIST_DIR})
add_library(QuorelApp STATIC
  ${_ui}/app_icons.cpp ${_ui}/app_icons.h
  ${_ui}/control_view.cpp ${_ui}/control_view.h
  ${_ui}/doc_manager_ex.cpp ${_ui}/doc_manager_ex.h
  ${_ui}/frame_resources.cpp ${_ui}/frame_resources.h
  ${_ui}/lock_keys.cpp ${_ui}/lock_keys.h
  ${_ui}/main_frame.cpp ${_ui}/main_frame.h
  ${_ui}/message_box_prompt.cpp ${_ui}/message_box_prompt.h
  ${_ui}/quorel_app.cpp ${_ui}/quorel_app.h
  ${_ui}/quorel_view.cpp ${_ui}/quorel_view.h ${_ui}/quorel_view_bindings.cpp
  ${_ui}/report_display.cpp
  ${_ui}/sdi_frame.cpp ${_ui}/sdi_frame.h
  ${_ui}/start_page_view.cpp ${_ui}/start_page_view.h)
target_include_directories(QuorelApp PUBLIC ${_ui})
target_link_libraries(QuorelApp PUBLIC QuorelClassLibUi QuorelModel QuorelPageHost QuorelPages Qt5::Widgets)
foreach(lib QuorelUiDialogs QuorelUiControls)
  if(TARGET ${lib})
    target_link_libraries(QuorelApp PUBLIC ${lib})
  endif()
endforeach()
find_package(X11)
if(X11_FOUND)
  target_link_libraries(QuorelApp PRIVATE X11::X11)
  target_compile_definitions(QuorelApp PRIVATE QUOREL_HAVE_X11)
endif()

add_executable(Quorel ${_ui}/main.cpp)
target_link_libraries(Quorel PRIVATE QuorelApp)
add_dependencies(Quorel QuorelData)
if(TARGET QuorelDiagrams)
  add_dependencies(Quorel QuorelDiagrams)
endif()

# The built-in defaults of the Project and Report folders lie beside the program; the program
# itself never makes them there.
add_custom_target(QuorelFolders ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUOREL_OUTPUT_DIR}/Project ${QUOREL_OUTPUT_DIR}/Report
  VERBATIM)
add_dependencies(Quorel QuorelFolders)

# Installed as one folder (the program finds its libraries and data files beside itself), a link
# to the program among the commands, the desktop entry and the project file type.
include(GNUInstallDirs)
set(QUOREL_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/quorel)
install(TARGETS Quorel Veskal Ostrel
  RUNTIME DESTINATION ${QUOREL_INSTALL_DIR}
  LIBRARY DESTINATION ${QUOREL_INSTALL_DIR} NAMELINK_SKIP)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${QUOREL_INSTALL_DIR}
  PATTERN CMakeLists.txt EXCLUDE)
install(DIRECTORY ${QUOREL_OUTPUT_DIR}/ DESTINATION ${QUOREL_INSTALL_DIR}
  FILES_MATCHING PATTERN "*.gif"
  PATTERN "Project" EXCLUDE PATTERN "Report" EXCLUDE PATTERN "CMakeFiles" EXCLUDE)
install(DIRECTORY DESTINATION ${QUOREL_INSTALL_DIR}/Project)
install(DIRECTORY DESTINATION ${QUOREL_INSTALL_DIR}/Report)
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  execute_process(COMMAND \${CMAKE_COMMAND} -E create_symlink ../${QUOREL_INSTALL_DIR}/Quorel
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/Quorel\")")
install(FILES ${_ui}/install/quorel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_ui}/install/quorel-project.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${_ui}/install/quorel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
