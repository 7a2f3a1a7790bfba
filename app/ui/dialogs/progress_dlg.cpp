#include "progress_dlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace quorel {
namespace {

// How long a new strip may take to reach the screen before the run goes on without waiting.
constexpr int kShowWaitMilliseconds = 500;

// Dialog units to pixels: a quarter of the font's average letter width across, an eighth of its
// height down.
QSize DialogUnitsToPixels(const QFont& font, int widthUnits, int heightUnits) {
  const QFontMetrics metrics(font);
  const int letters =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  const int baseX = (letters / 26 + 1) / 2;
  const int baseY = metrics.height();
  return QSize((widthUnits * baseX + 2) / 4, (heightUnits * baseY + 4) / 8);
}

class DialogProgress : public IProgress {
 public:
  explicit DialogProgress(CProgressDemoDlg* dialog) : dialog_(dialog) {}
  ~DialogProgress() override { delete dialog_.data(); }

  void SetPos(int position) override {
    if (dialog_) dialog_->Progress().SetPos(position);
  }

 private:
  // The main window owns the strip too; if it went first, so did the strip.
  QPointer<CProgressDemoDlg> dialog_;
};

}  // namespace

CProgressDemoDlg::CProgressDemoDlg(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      progress_(new CTextProgressCtrl(this)) {
  // Showing the strip must not take the focus from the page: a field losing it would run the
  // page's change handlers in the middle of the run.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setModal(false);
  // The dialog's own font: the system's dialog face at 8 points.
  QFont dialogFont = font();
  dialogFont.setPointSize(kProgressDialogFontPoints);
  setFont(dialogFont);
  const QSize client = DialogUnitsToPixels(font(), kProgressDialogWidthUnits, kProgressDialogHeightUnits);
  // A thin border round the client area, which the bar covers whole.
  setFixedSize(client + QSize(2, 2));
  progress_->setGeometry(1, 1, client.width(), client.height());
}

void CProgressDemoDlg::showEvent(QShowEvent* event) {
  CenterWindow();
  QDialog::showEvent(event);
}

void CProgressDemoDlg::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CProgressDemoDlg::CenterWindow() {
  QRect over;
  if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr; owner && owner->isVisible())
    over = owner->frameGeometry();
  else if (QScreen* screen = QGuiApplication::primaryScreen())
    over = screen->availableGeometry();
  if (!over.isValid()) return;
  move(over.center() - QPoint(width() / 2, height() / 2));
}

std::unique_ptr<IProgress> CProgressDlgHost::CreateProgress() {
  auto* dialog = new CProgressDemoDlg(mainWindow_.data());
  dialog->Progress().SetRange(0, 100);
  dialog->show();
  // The run does not return to the event loop until it ends, so the strip is put on the screen
  // now (no user input is taken meanwhile); from then on the bar repaints itself.
  QElapsedTimer waited;
  waited.start();
  do {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  } while (!(dialog->windowHandle() && dialog->windowHandle()->isExposed()) &&
           waited.elapsed() < kShowWaitMilliseconds);
  return std::make_unique<DialogProgress>(dialog);
}

}  // namespace quorel
