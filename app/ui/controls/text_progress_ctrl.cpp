#include "text_progress_ctrl.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <climits>

namespace quorel {
namespace {

// `part` of `whole`, where the part is position - minimum of the range maximum - minimum; wide
// enough that no difference of two ints and no product with one can overflow.
int ScaledPart(int position, int minimum, int maximum, int whole) {
  if (maximum <= minimum) return 0;
  const __int128 part = static_cast<__int128>(position) - minimum;
  const __int128 range = static_cast<__int128>(maximum) - minimum;
  const __int128 scaled = part * whole / range;  // truncates toward zero
  return static_cast<int>(std::clamp<__int128>(scaled, INT_MIN, INT_MAX));
}

}  // namespace

int ProgressBarWidth(int position, int minimum, int maximum, int clientWidth) {
  return ScaledPart(position, minimum, maximum, clientWidth);
}

int ProgressPercent(int position, int minimum, int maximum) {
  return ScaledPart(position, minimum, maximum, 100);
}

CTextProgressCtrl::CTextProgressCtrl(QWidget* parent)
    : QFrame(parent),
      barColour_(palette().color(QPalette::Highlight)),
      backgroundColour_(palette().color(QPalette::Base)),
      textOverBackgroundColour_(palette().color(QPalette::Highlight)),
      textOverBarColour_(palette().color(QPalette::Base)) {
  // The control's own border; the bar fills what lies inside it.
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
}

int CTextProgressCtrl::SetPos(int position) {
  const int previous = position_;
  position_ = position;
  const int width = ProgressBarWidth(position_, minimum_, maximum_, contentsRect().width());
  if (width != lastBarWidth_) {
    lastBarWidth_ = width;
    repaint();
  }
  return previous;
}

void CTextProgressCtrl::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  lastBarWidth_ = -1;
  update();
}

void CTextProgressCtrl::SetWindowText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

void CTextProgressCtrl::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  drawFrame(&painter);
  if (minimum_ >= maximum_) return;
  const QRect client = contentsRect();
  const int barWidth =
      std::clamp(ProgressBarWidth(position_, minimum_, maximum_, client.width()), 0, client.width());
  const QRect bar(client.left(), client.top(), barWidth, client.height());
  const QRect rest(client.left() + barWidth, client.top(), client.width() - barWidth, client.height());
  painter.fillRect(bar, barColour_);
  painter.fillRect(rest, backgroundColour_);
  const QString text =
      text_.isEmpty() ? QStringLiteral("%1%").arg(ProgressPercent(position_, minimum_, maximum_)) : text_;
  // The same text twice, each clipped to one part, so it reads where the bar's edge crosses it.
  painter.setClipRect(bar);
  painter.setPen(textOverBarColour_);
  painter.drawText(client, Qt::AlignCenter | Qt::TextSingleLine, text);
  painter.setClipRect(rest);
  painter.setPen(textOverBackgroundColour_);
  painter.drawText(client, Qt::AlignCenter | Qt::TextSingleLine, text);
}

void CTextProgressCtrl::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  lastBarWidth_ = -1;
}

}  // namespace quorel
