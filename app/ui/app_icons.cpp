/*
 * Paints icons with QPainter on transparent pixmaps, anew at each call, since nothing is cached.
 * The program icon is one drawing scaled to five sizes, while each button has its own function,
 * which ToolBarIcon chooses by command and Button runs on a fixed pixel grid. Being QPixmaps, they
 * need the QGuiApplication to exist first.
 */
#include "app_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "cmd_target.h"

namespace quorel {
namespace {

constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 15;

// A drop of water over a blue tile.
QPixmap ProgramPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  QLinearGradient tile(0, 0, 0, s);
  tile.setColorAt(0, QColor(0x3a, 0x8e, 0xd6));
  tile.setColorAt(1, QColor(0x12, 0x4c, 0x8c));
  p.setPen(Qt::NoPen);
  p.setBrush(tile);
  p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
  QPainterPath drop;
  drop.moveTo(s * 0.5, s * 0.14);
  drop.cubicTo(s * 0.62, s * 0.36, s * 0.78, s * 0.5, s * 0.78, s * 0.64);
  // The arc starts at the right end of its box, (0.78, 0.64), where the first curve stops, and
  // sweeps clockwise through the bottom to (0.22, 0.64), where the second curve starts.
  drop.arcTo(QRectF(s * 0.22, s * 0.36, s * 0.56, s * 0.56), 0, -180);
  drop.cubicTo(s * 0.22, s * 0.5, s * 0.38, s * 0.36, s * 0.5, s * 0.14);
  p.setBrush(Qt::white);
  p.drawPath(drop);
  return pixmap;
}

QPixmap Button(void (*draw)(QPainter&)) {
  QPixmap pixmap(kButtonWidth, kButtonHeight);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  draw(p);
  return pixmap;
}

void DrawNew(QPainter& p) {
  // The outline cuts the corner at (13, 1); the polyline below draws the fold there.
  const QPolygon page({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}});
  p.setPen(QColor(0x40, 0x40, 0x40));
  p.setBrush(Qt::white);
  p.drawPolygon(page);
  p.drawPolyline(QPolygon({{10, 1}, {10, 4}, {13, 4}}));
}

void DrawOpen(QPainter& p) {
  p.setPen(QColor(0x80, 0x60, 0x00));
  p.setBrush(QColor(0xf0, 0xc8, 0x40));
  p.drawPolygon(QPolygon({{1, 3}, {5, 3}, {6, 4}, {12, 4}, {12, 13}, {1, 13}}));
  p.setBrush(QColor(0xff, 0xe0, 0x70));
  // Painted after the back of the folder, so that it covers its lower part.
  p.drawPolygon(QPolygon({{3, 7}, {15, 7}, {12, 13}, {1, 13}}));
}

void DrawSave(QPainter& p) {
  p.setPen(QColor(0x10, 0x20, 0x50));
  p.setBrush(QColor(0x30, 0x50, 0xa0));
  // The one-pixel pen adds a pixel to each side length: this covers 1 to 14, the last row of the
  // 15.
  p.drawRect(1, 1, 13, 13);
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 7, 5);
  p.setBrush(QColor(0xc0, 0xc0, 0xc0));
  p.drawRect(4, 9, 7, 5);
}

void DrawAbout(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0x10, 0x30, 0x80));
  p.setBrush(QColor(0x30, 0x60, 0xc0));
  p.drawEllipse(QRectF(1.5, 1, 13, 13));
  QFont font = p.font();
  // A size in pixels keeps the mark within the circle whatever the screen's resolution.
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(1, 1, 14, 13), Qt::AlignCenter, QStringLiteral("?"));
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  // QIcon scales a pixmap down but not up, so the largest size here limits how big the icon can
  // appear.
  for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(ProgramPixmap(size));
  return icon;
}

QIcon ToolBarIcon(unsigned commandId) {
  switch (commandId) {
    case ID_FILE_NEW: return QIcon(Button(DrawNew));
    case ID_FILE_OPEN: return QIcon(Button(DrawOpen));
    case ID_FILE_SAVE: return QIcon(Button(DrawSave));
    case ID_APP_ABOUT: return QIcon(Button(DrawAbout));
    default: return QIcon();
  }
}

}  // namespace quorel
