/*
 * Paints one off-screen QWebPage into images. The page is the shared state: Load fills it, so it
 * comes before the other calls, and ContentWidth and Render then set the viewport width they need
 * before they read the layout. Printed pages take another path: a print preview widget asks for
 * its pages, the frame prints into it, and each page is grabbed from the widget. StackPages needs
 * no page and joins pictures into one sheet.
 */
#include "report_renderer.h"

#include <QEventLoop>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QUrl>
#include <QWebFrame>
#include <QWebSettings>
#include <algorithm>

namespace quorel {
namespace reportrender {
namespace {

constexpr int kLoadTimeoutMs = 20000;
constexpr int kWindowHeight = 800;
constexpr int kPageGap = 16;

}  // namespace

ReportRenderer::ReportRenderer() : page_(std::make_unique<QWebPage>()) {
  // The report has no script; the host's own reads below need it.
  page_->settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
  // A scroll bar would take part of the viewport's width from the layout and show up in the
  // pictures.
  page_->mainFrame()->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
  page_->mainFrame()->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
}

ReportRenderer::~ReportRenderer() = default;

bool ReportRenderer::Load(const QString& htmlPath) {
  page_->setViewportSize(QSize(1280, kWindowHeight));
  QEventLoop loop;
  bool ok = false;
  auto conn = QObject::connect(page_->mainFrame(), &QWebFrame::loadFinished, &loop, [&](bool finished) {
    ok = finished;
    loop.quit();
  });
  // Bounds the wait: when loadFinished has not come after 20 seconds the loop quits with `ok`
  // still false, so a timeout reads as a failed load. The loop is the timer's receiver, so a late
  // timer does nothing once Load has returned.
  QTimer::singleShot(kLoadTimeoutMs, &loop, &QEventLoop::quit);
  page_->mainFrame()->load(QUrl::fromLocalFile(htmlPath));
  loop.exec();
  QObject::disconnect(conn);
  return ok;
}

QVariant ReportRenderer::Eval(const QString& script) {
  return page_->mainFrame()->evaluateJavaScript(script);
}

int ReportRenderer::ContentWidth(int width) {
  page_->setViewportSize(QSize(width, kWindowHeight));
  return page_->mainFrame()->contentsSize().width();
}

QImage ReportRenderer::Render(int width) {
  page_->setViewportSize(QSize(width, kWindowHeight));
  // The frame paints just what its viewport shows, so the viewport is grown to the content's
  // height before rendering. Content 2300 pixels tall gives a picture of 2300, content of 500 one
  // of 800.
  const int height = std::max(kWindowHeight, page_->mainFrame()->contentsSize().height());
  page_->setViewportSize(QSize(width, height));
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  page_->mainFrame()->render(&painter);
  painter.end();
  page_->setViewportSize(QSize(width, kWindowHeight));
  return image;
}

int ReportRenderer::ImageCount() {
  return Eval("document.images.length").toInt();
}

int ReportRenderer::LoadedImageCount() {
  return Eval(
             "Array.prototype.filter.call(document.images,"
             " function (i) { return i.complete && i.naturalWidth > 0; }).length")
      .toInt();
}

QVector<QImage> ReportRenderer::PrintedPages() {
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  // The page's own @page margins do not reach the printer: the same margins here.
  printer.setPageMargins(QMarginsF(13, 14, 13, 15), QPageLayout::Millimeter);
  QPrintPreviewWidget preview(&printer);
  QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                   [this](QPrinter* p) { page_->mainFrame()->print(p); });
  preview.setViewMode(QPrintPreviewWidget::SinglePageView);
  preview.setZoomMode(QPrintPreviewWidget::CustomZoom);
  preview.setZoomFactor(1.0);
  const QSizeF paper = printer.pageLayout().fullRectPixels(printer.resolution()).size();
  preview.resize(paper.toSize() + QSize(120, 120));
  // This makes the widget emit paintRequested, so the connection must stand by now, and pageCount
  // is read after it. Pages count from 1.
  preview.updatePreview();
  QVector<QImage> pages;
  for (int i = 1; i <= preview.pageCount(); ++i) {
    preview.setCurrentPage(i);
    QImage shot = preview.grab().toImage();
    pages << shot;
  }
  return pages;
}

QImage StackPages(const QVector<QImage>& pages) {
  // A gap goes above the first picture and below each one: two of 1000 pixels give 16 + 1016 +
  // 1016 = 2048. An empty list gives a bare sheet of 32 by 16.
  int width = 0, height = kPageGap;
  for (const QImage& p : pages) {
    width = std::max(width, p.width());
    height += p.height() + kPageGap;
  }
  QImage sheet(width + 2 * kPageGap, height, QImage::Format_RGB32);
  sheet.fill(QColor(0x8a, 0x94, 0x9e));
  QPainter painter(&sheet);
  int y = kPageGap;
  for (const QImage& p : pages) {
    painter.drawImage(kPageGap, y, p);
    y += p.height() + kPageGap;
  }
  return sheet;
}

}  // namespace reportrender
}  // namespace quorel
