#include <gtest/gtest.h>

#include <QApplication>

#ifdef QUOREL_LSAN_SUPPRESSIONS
// Leaks inside Qt's browser engine and platform plugins are not ours; the suppressions apply however
// the tests are started.
extern "C" const char* __lsan_default_options() {
  return "suppressions=" QUOREL_LSAN_SUPPRESSIONS;
}
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (at build time, without the tests' environment) needs no application.
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
