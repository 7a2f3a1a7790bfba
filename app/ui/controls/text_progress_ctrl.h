// CTextProgressCtrl: a progress bar that paints itself, the filled part in the highlight colour
// and the rest in the window colour, with the percentage (or the window text, when one is set)
// centred over both in the opposite colour over each part.
//
// SetPos repaints at once, but only when the filled part's pixel width changes: the design run
// keeps the event loop busy, so the bar is seen only through these immediate repaints.
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

namespace quorel {

// The filled part's width in pixels: (position - minimum) / (maximum - minimum) of `clientWidth`,
// truncated toward zero. Exact (no floating-point rounding: 29 of 0 to 100 is 29 of 100 pixels)
// and not clamped to the range (150 of 0 to 100 is one and a half widths, -10 a negative width),
// but within the range of int. An empty range (maximum at or below minimum) gives 0.
int ProgressBarWidth(int position, int minimum, int maximum, int clientWidth);

// The percentage shown, (position - minimum) / (maximum - minimum) of 100 truncated toward zero
// (999 of 0 to 1000 is 99), with the same rules.
int ProgressPercent(int position, int minimum, int maximum);

class CTextProgressCtrl : public QFrame {
  Q_OBJECT
 public:
  explicit CTextProgressCtrl(QWidget* parent = nullptr);

  // Stores the position (not clamped) and returns the previous one; repaints now when the filled
  // part's width changed.
  int SetPos(int position);
  int GetPos() const { return position_; }
  // The bar's own range; 0 to 100 unless set.
  void SetRange(int minimum, int maximum);
  int GetMinimum() const { return minimum_; }
  int GetMaximum() const { return maximum_; }
  // A text shown in place of the percentage; empty shows the percentage again.
  void SetWindowText(const QString& text);
  QString GetWindowText() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int position_ = 0;
  int maximum_ = 100;
  int minimum_ = 0;
  QString text_;
  int lastBarWidth_ = -1;  // none drawn yet
  QColor barColour_;
  QColor backgroundColour_;
  QColor textOverBackgroundColour_;
  QColor textOverBarColour_;
};

}  // namespace quorel
