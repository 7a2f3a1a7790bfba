// Quorel: the desktop design program for ultrafiltration plants.
#include <QApplication>

#include "quorel_app.h"

int main(int argc, char** argv) {
  quorel::PrepareToolkit();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorel"));
  quorel::QuorelAppOptions options;
  // What the toolkit took for itself (-platform, -style, ...) is gone from the arguments by now.
  options.arguments = QApplication::arguments().mid(1);
  quorel::CQuorelApp app(options);
  return app.Run();
}
