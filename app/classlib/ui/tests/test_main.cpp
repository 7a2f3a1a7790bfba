#include <gtest/gtest.h>

#include <QApplication>

// Test discovery runs the binary without the tests' environment: under the address sanitizer the
// leak checker would fail it on the toolkit's own leaks, so the suppressions are built in as well.
extern "C" const char* __lsan_default_options() {
  return "suppressions=" QUOREL_LSAN_SUPPRESSIONS;
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
