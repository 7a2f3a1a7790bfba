# The GUI-free half of the class library: objects with run-time classes, the archive and its files,
# and documents.
add_library(QuorelClassLib STATIC
  ${CMAKE_CURRENT_LIST_DIR}/object.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/archive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/document.cpp)
target_include_directories(QuorelClassLib PUBLIC ${CMAKE_CURRENT_LIST_DIR})
set_target_properties(QuorelClassLib PROPERTIES POSITION_INDEPENDENT_CODE ON)

if(QUOREL_BUILD_TESTS)
  quorel_add_gtest(ClassLibCoreTests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/tests/object_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/tests/archive_primitives_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/tests/archive_string_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/tests/archive_object_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/tests/file_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/tests/document_test.cpp
    LIBS QuorelClassLib)
  target_include_directories(ClassLibCoreTests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tests)
endif()
