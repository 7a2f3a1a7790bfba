// The design run's progress strip, offscreen: the bar's width and percentage, its repaint rule,
// its picture at 0, 50 and 100, and the strip as the document's progress host.
//
// With QUOREL_SHOTS_DIR set, the strip's pictures are saved there as PNG files.
#include "progress_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <climits>

#include "widget_pictures.h"

namespace quorel {
namespace {

using test::CountPixels;
using test::SaveShot;

bool Near(QRgb a, QColor b) {
  return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue()) < 60;
}

TEST(ProgressArithmeticTest, WidthAndPercentage) {
  struct Case {
    int position, minimum, maximum, clientWidth;
    int width, percent;
  };
  const Case cases[] = {
      {0, 0, 100, 277, 0, 0},
      {50, 0, 100, 277, 138, 50},
      {100, 0, 100, 277, 277, 100},
      {10, 0, 100, 277, 27, 10},
      {29, 0, 100, 100, 29, 29},  // 0.29 * 100 is 28.999... in floating point
      {57, 0, 100, 100, 57, 57},
      {999, 0, 1000, 277, 276, 99},
      {150, 0, 100, 200, 300, 150},  // not clamped to the range
      {-10, 0, 100, 200, -20, -10},  // truncated toward zero
      {-1, 0, 100, 50, 0, -1},
      {15, 10, 20, 100, 50, 50},
      {50, 100, 100, 277, 0, 0},  // an empty range
      {50, 100, 0, 277, 0, 0},
      {INT_MAX, INT_MIN, INT_MAX, 1000, 1000, 100},
      {INT_MIN, INT_MIN, INT_MAX, 1000, 0, 0},
      {INT_MAX, 0, 1, 1000, INT_MAX, INT_MAX},  // within int however far past the end
      {INT_MIN, 0, 1, 1000, INT_MIN, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " of " + std::to_string(c.minimum) + " to " +
                 std::to_string(c.maximum) + " over " + std::to_string(c.clientWidth));
    EXPECT_EQ(ProgressBarWidth(c.position, c.minimum, c.maximum, c.clientWidth), c.width);
    EXPECT_EQ(ProgressPercent(c.position, c.minimum, c.maximum), c.percent);
  }
}

class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

class TextProgressTest : public testing::Test {
 protected:
  void SetUp() override {
    bar.resize(279, 28);  // a client area of 277 by 26 inside the border
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QApplication::processEvents();
    bar.installEventFilter(&counter);
  }
  QImage Grab() { return bar.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QColor Highlight() const { return bar.palette().color(QPalette::Highlight); }
  QColor Window() const { return bar.palette().color(QPalette::Base); }

  CTextProgressCtrl bar;
  PaintCounter counter;
};

TEST_F(TextProgressTest, SetPosRepaintsAtOnceOnlyWhenTheBarWidthChanges) {
  struct Step {
    int position;
    bool paints;
  };
  const Step steps[] = {{0, true},  {0, false}, {10, true}, {20, true},  {50, true},  {50, false},
                        {51, true}, {80, true}, {90, true}, {100, true}, {100, false}};
  int previous = 0;
  for (const Step& s : steps) {
    const int before = counter.paints;
    // Counted before the event loop runs again: the repaint happened inside SetPos.
    EXPECT_EQ(bar.SetPos(s.position), previous);
    EXPECT_EQ(counter.paints - before, s.paints ? 1 : 0) << s.position;
    previous = s.position;
  }

  // Narrow, 50 and 51 fill the same 25 pixels.
  bar.resize(52, 28);
  bar.SetPos(50);
  QApplication::processEvents();
  const int before = counter.paints;
  bar.SetPos(51);
  EXPECT_EQ(counter.paints, before);
}

TEST_F(TextProgressTest, AResizeMakesTheNextSetPosRepaint) {
  bar.SetPos(0);
  const int painted = counter.paints;
  bar.SetPos(0);
  EXPECT_EQ(counter.paints, painted);
  // Position 0 fills no pixels at any width: only the resize makes the same position repaint.
  bar.resize(200, 28);
  QApplication::processEvents();
  const int afterResize = counter.paints;
  bar.SetPos(0);
  EXPECT_EQ(counter.paints, afterResize + 1);
  bar.SetPos(0);
  EXPECT_EQ(counter.paints, afterResize + 1);
}

TEST_F(TextProgressTest, ThePictureAtZeroFiftyAndAHundred) {
  const QRect client = bar.contentsRect();
  const int middle = client.top() + client.height() / 2;

  bar.SetPos(0);
  const QImage zero = Grab();
  SaveShot(zero, "progress-strip-bar-0");
  EXPECT_EQ(CountPixels(zero, QRect(client.left(), client.top(), client.width(), 3),
                        [&](QRgb p) { return p == Window().rgb(); }),
            client.width() * 3);
  EXPECT_GT(CountPixels(zero, client, [&](QRgb p) { return Near(p, Highlight()); }), 15)
      << "0% in the highlight";

  bar.SetPos(100);
  const QImage full = Grab();
  SaveShot(full, "progress-strip-bar-100");
  EXPECT_EQ(CountPixels(full, QRect(client.left(), client.top(), client.width(), 3),
                        [&](QRgb p) { return p == Highlight().rgb(); }),
            client.width() * 3);
  EXPECT_GT(CountPixels(full, client, [&](QRgb p) { return Near(p, Window()); }), 15)
      << "100% in the window colour";

  bar.SetPos(50);
  const QImage half = Grab();
  SaveShot(half, "progress-strip-bar-50");
  const int edge = client.left() + 138;
  EXPECT_EQ(half.pixel(edge - 1, client.top()), Highlight().rgb());
  EXPECT_EQ(half.pixel(edge, client.top()), Window().rgb());
  // "50%" straddles the edge: its left half in the window colour over the bar, its right half in
  // the highlight over the rest.
  const QRect left(edge - 30, client.top(), 30, client.height());
  const QRect right(edge, client.top(), 30, client.height());
  EXPECT_GT(CountPixels(half, left, [&](QRgb p) { return Near(p, Window()); }), 10);
  EXPECT_GT(CountPixels(half, right, [&](QRgb p) { return Near(p, Highlight()); }), 10);
  // The border stays round it all.
  EXPECT_EQ(half.pixel(0, middle), bar.palette().color(QPalette::WindowText).rgb());
}

TEST_F(TextProgressTest, AWindowTextTakesThePlaceOfThePercentage) {
  bar.SetPos(50);
  const QImage percent = Grab();
  bar.SetWindowText("Working");
  EXPECT_EQ(bar.GetWindowText(), "Working");
  QApplication::processEvents();
  const QImage working = Grab();
  EXPECT_NE(working, percent);
  bar.SetWindowText(QString());
  QApplication::processEvents();
  EXPECT_EQ(Grab(), percent);
}

TEST_F(TextProgressTest, AnEmptyRangeDrawsNoBar) {
  bar.SetRange(5, 5);
  EXPECT_EQ(bar.SetPos(7), 0);
  const QImage image = Grab();
  const QRect client = bar.contentsRect();
  EXPECT_EQ(CountPixels(image, client, [&](QRgb p) { return p == Highlight().rgb(); }), 0);
  bar.SetRange(0, 100);
  EXPECT_EQ(bar.GetMinimum(), 0);
  EXPECT_EQ(bar.GetMaximum(), 100);
}

class ProgressHostTest : public testing::Test {
 protected:
  void SetUp() override {
    mainWindow = std::make_unique<QWidget>();
    mainWindow->setWindowTitle("Quorel");
    mainWindow->setGeometry(100, 80, 800, 600);
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
  }
  CProgressDemoDlg* Strip() const { return mainWindow->findChild<CProgressDemoDlg*>(); }

  std::unique_ptr<QWidget> mainWindow;
};

TEST_F(ProgressHostTest, AStripCentredOverTheMainWindowForTheLengthOfARun) {
  CProgressDlgHost host(mainWindow.get());
  std::unique_ptr<IProgress> progress = host.CreateProgress();
  CProgressDemoDlg* strip = Strip();
  ASSERT_NE(strip, nullptr);
  // On the screen before the run goes on, without a caption and without taking the focus.
  EXPECT_TRUE(strip->isVisible());
  ASSERT_NE(strip->windowHandle(), nullptr);
  EXPECT_TRUE(strip->windowHandle()->isExposed());
  EXPECT_TRUE(strip->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(strip->windowType(), Qt::Tool);
  EXPECT_FALSE(strip->isModal());
  EXPECT_TRUE(strip->testAttribute(Qt::WA_ShowWithoutActivating));
  const QPoint offset = strip->frameGeometry().center() - mainWindow->frameGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
  // A wide, low strip that the bar covers inside a thin border.
  EXPECT_GT(strip->width(), 6 * strip->height());
  EXPECT_EQ(strip->Progress().geometry(), strip->rect().adjusted(1, 1, -1, -1));
  EXPECT_EQ(strip->Progress().GetMinimum(), 0);
  EXPECT_EQ(strip->Progress().GetMaximum(), 100);

  for (int position : {10, 20, 30, 50}) progress->SetPos(position);
  EXPECT_EQ(strip->Progress().GetPos(), 50);
  SaveShot(strip->grab().toImage(), "progress-strip-50");
  // The strip over the main window, as the user sees it.
  QImage screen = mainWindow->grab().toImage();
  {
    QPainter painter(&screen);
    painter.drawPixmap(strip->geometry().topLeft() - mainWindow->geometry().topLeft(), strip->grab());
  }
  SaveShot(screen, "progress-strip-over-main-window-50");
  for (int position : {80, 90, 100}) progress->SetPos(position);
  SaveShot(strip->grab().toImage(), "progress-strip-100");

  QPointer<CProgressDemoDlg> watch(strip);
  progress.reset();
  EXPECT_TRUE(watch.isNull()) << "the strip goes with the run";
  EXPECT_EQ(Strip(), nullptr);

  // Each run gets a strip of its own, starting at 0.
  progress = host.CreateProgress();
  ASSERT_NE(Strip(), nullptr);
  EXPECT_EQ(Strip()->Progress().GetPos(), 0);
  SaveShot(Strip()->grab().toImage(), "progress-strip-0");
}

TEST_F(ProgressHostTest, AMainWindowClosedFirstTakesTheStripWithIt) {
  CProgressDlgHost host(mainWindow.get());
  std::unique_ptr<IProgress> progress = host.CreateProgress();
  mainWindow.reset();
  progress->SetPos(90);
  progress.reset();
  // A host whose window is gone centres its strips on the screen.
  std::unique_ptr<IProgress> alone = host.CreateProgress();
  const QWidgetList tops = QApplication::topLevelWidgets();
  CProgressDemoDlg* strip = nullptr;
  for (QWidget* w : tops)
    if (auto* s = qobject_cast<CProgressDemoDlg*>(w)) strip = s;
  ASSERT_NE(strip, nullptr);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE((strip->frameGeometry().center() - screen.center()).manhattanLength(), 2);
}

}  // namespace
}  // namespace quorel
