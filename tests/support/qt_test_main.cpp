// The main of the test programs whose tests need the Qt application object.
#include <gtest/gtest.h>

#include <QApplication>

// Leaks inside the toolkit, its browser engine and its platform plugins are not ours: under the
// address sanitizer the suppressions are built in, so that they apply however the tests are started.
extern "C" const char* __lsan_default_options() {
  return "suppressions=" QUOREL_LSAN_SUPPRESSIONS;
}

int main(int argc, char** argv) {
  // Without a display, creating the application would abort.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // The browser needs the application before anything else.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
