// A test host that shows an HTML report in the browser engine of the report view (QtWebKit) and
// takes pictures of it: the whole page at a given window width, and the pages as printed.
#pragma once

#include <QImage>
#include <QString>
#include <QVector>
#include <QWebPage>
#include <memory>

namespace quorel {
namespace reportrender {

class ReportRenderer {
 public:
  ReportRenderer();
  ~ReportRenderer();

  // Loads the page with its images and waits for it; false when it failed to load.
  bool Load(const QString& htmlPath);

  // The whole page laid out in a window `width` pixels wide.
  QImage Render(int width);
  // The width the page's content needs in a window `width` pixels wide (more means cut off).
  int ContentWidth(int width);
  // The images of the page, and how many of them loaded with a picture.
  int ImageCount();
  int LoadedImageCount();

  // The pages as printed on A4 portrait (the page's print style applies), one picture each.
  QVector<QImage> PrintedPages();

 private:
  QVariant Eval(const QString& script);

  std::unique_ptr<QWebPage> page_;
};

// The pictures one above the other on a grey ground, as a print preview shows pages.
QImage StackPages(const QVector<QImage>& pages);

}  // namespace reportrender
}  // namespace quorel
