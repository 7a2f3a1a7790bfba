#include "plant_diagram.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <cmath>
#include <vector>

namespace quorel_tools {
namespace {

using veskal::CebVariant;
using veskal::DiagramConditions;

constexpr int kWidth = 900;
constexpr int kHeight = 450;
constexpr char kFontFamily[] = "WenQuanYi Micro Hei";
constexpr int kLabelPixels = 12;
constexpr int kTitlePixels = 13;

// When a part or pipe is drawn.
enum class When {
  Always,
  Coagulant,  // feed coagulant dosed (first diagrams only)
  OxidantAtSource,
  OxidantInBackwash,
  Ceb,      // any CEB chemical
  CebAcid,  // first diagrams: the variant's chemicals
  CebAlkali,
  CebOxidant,
  CebChemicals,  // second diagrams: the CEB chemicals as one tank
  Cip,
};

enum class Shape { Terminal, Box, Skids, Tank, DosingTank, Pump, Blower, Frame };

enum class Flow { Water, Backwash, Chemical, Air, Waste, Cleaning };

struct Part {
  Shape shape;
  QRect area;  // pumps and blowers: the circle's bounding box
  const char* english;
  const char* chinese;
  When when;
};

struct Pipe {
  Flow flow;
  std::vector<QPoint> points;
  When when;
  bool arrow;
};

// ---------------------------------------------------------------- the plant
// Feed water runs left to right along y = 120 through the dosing points, the feed pump and the
// strainer into the UF skids and on to the filtrate tank. Below: the backwash from the filtrate
// tank with its oxidant and CEB dosing, the air blower, and the CIP loop; above: the waste.
const Part kParts[] = {
    {Shape::Terminal, {15, 95, 90, 50}, "Feed water", "原水", When::Always},
    {Shape::DosingTank, {120, 22, 80, 40}, "Oxidant", "氧化剂", When::OxidantAtSource},
    {Shape::DosingTank, {215, 22, 80, 40}, "Coagulant", "混凝剂", When::Coagulant},
    {Shape::Pump, {314, 104, 32, 32}, "Feed pump", "进水泵", When::Always},
    {Shape::Box, {380, 100, 70, 40}, "Strainer", "预过滤器", When::Always},
    {Shape::Skids, {485, 70, 140, 130}, "UF skids", "超滤装置", When::Always},
    {Shape::Tank, {690, 85, 100, 70}, "Filtrate tank", "产水箱", When::Always},
    {Shape::Terminal, {810, 95, 80, 50}, "Filtrate", "产水", When::Always},
    {Shape::Terminal, {800, 22, 90, 36}, "Drain", "排放", When::Always},
    {Shape::Pump, {724, 234, 32, 32}, "Backwash pump", "反洗泵", When::Always},
    {Shape::DosingTank, {640, 300, 80, 40}, "Oxidant", "氧化剂", When::OxidantInBackwash},
    {Shape::Frame, {395, 290, 230, 100}, "CEB dosing", "CEB加药", When::Ceb},
    {Shape::DosingTank, {405, 300, 65, 40}, "Acid", "酸", When::CebAcid},
    {Shape::DosingTank, {477, 300, 65, 40}, "Alkali", "碱", When::CebAlkali},
    {Shape::DosingTank, {549, 300, 65, 40}, "Oxidant", "氧化剂", When::CebOxidant},
    {Shape::DosingTank, {440, 300, 140, 40}, "CEB chemicals", "CEB药剂", When::CebChemicals},
    {Shape::Blower, {414, 224, 32, 32}, "Air blower", "鼓风机", When::Always},
    {Shape::Tank, {165, 290, 110, 70}, "CIP tank", "CIP清洗水箱", When::Cip},
    {Shape::Pump, {314, 169, 32, 32}, "CIP pump", "CIP清洗泵", When::Cip},
};

const Pipe kPipes[] = {
    {Flow::Water, {{105, 120}, {314, 120}}, When::Always, false},
    {Flow::Water, {{346, 120}, {380, 120}}, When::Always, true},
    {Flow::Water, {{450, 120}, {485, 120}}, When::Always, true},
    {Flow::Water, {{625, 120}, {690, 120}}, When::Always, true},
    {Flow::Water, {{790, 120}, {810, 120}}, When::Always, true},
    {Flow::Chemical, {{160, 62}, {160, 120}}, When::OxidantAtSource, true},
    {Flow::Chemical, {{255, 62}, {255, 120}}, When::Coagulant, true},
    {Flow::Backwash, {{740, 155}, {740, 234}}, When::Always, false},
    {Flow::Backwash, {{724, 250}, {560, 250}, {560, 200}}, When::Always, true},
    {Flow::Chemical, {{680, 300}, {680, 250}}, When::OxidantInBackwash, true},
    {Flow::Chemical, {{437, 300}, {437, 282}, {600, 282}}, When::CebAcid, false},
    {Flow::Chemical, {{509, 300}, {509, 282}, {600, 282}}, When::CebAlkali, false},
    {Flow::Chemical, {{581, 300}, {581, 282}, {600, 282}}, When::CebOxidant, false},
    {Flow::Chemical, {{510, 300}, {510, 282}, {600, 282}}, When::CebChemicals, false},
    {Flow::Chemical, {{600, 282}, {600, 250}}, When::Ceb, true},
    {Flow::Air, {{446, 240}, {520, 240}, {520, 200}}, When::Always, true},
    {Flow::Waste, {{560, 70}, {560, 40}, {800, 40}}, When::Always, true},
    {Flow::Cleaning, {{270, 290}, {270, 185}, {314, 185}}, When::Cip, false},
    {Flow::Cleaning, {{346, 185}, {485, 185}}, When::Cip, true},
    {Flow::Cleaning, {{485, 160}, {220, 160}, {220, 290}}, When::Cip, true},
};

struct FlowStyle {
  Flow flow;
  QColor colour;
  Qt::PenStyle pen;
  int width;
  const char* english;
  const char* chinese;
};
const FlowStyle kFlowStyles[] = {
    {Flow::Water, QColor(0x1f, 0x6f, 0xb2), Qt::SolidLine, 3, "Feed water and filtrate", "原水和产水"},
    {Flow::Backwash, QColor(0x16, 0x8a, 0x8a), Qt::SolidLine, 3, "Backwash", "反洗"},
    {Flow::Chemical, QColor(0xd9, 0x82, 0x2b), Qt::DashLine, 2, "Chemical dosing", "加药"},
    {Flow::Air, QColor(0x70, 0x70, 0x70), Qt::DotLine, 2, "Air", "空气"},
    {Flow::Waste, QColor(0x8c, 0x5a, 0x2b), Qt::SolidLine, 2, "Waste water", "废水"},
    {Flow::Cleaning, QColor(0x3a, 0x8a, 0x3a), Qt::SolidLine, 2, "Clean in place", "化学清洗"},
};

const QColor kInk(0x1a, 0x1a, 0x1a);
const QColor kOutline(0x1d, 0x4e, 0x6e);
const QColor kUnitFill(0xea, 0xf2, 0xf8);
const QColor kTankFill(0xd8, 0xea, 0xf6);
const QColor kDosingOutline(0xb8, 0x6a, 0x1c);
const QColor kDosingFill(0xfb, 0xe9, 0xd7);
const QColor kFrameOutline(0xb8, 0x6a, 0x1c);

// ---------------------------------------------------------------- drawing

bool Visible(When when, const DiagramConditions& c, DiagramDetail detail) {
  bool full = detail == DiagramDetail::Full;
  auto variant = [&](CebVariant a, CebVariant b) {
    return c.ceb && full && (c.cebVariant == a || c.cebVariant == b);
  };
  switch (when) {
    case When::Always: return true;
    case When::Coagulant: return full && c.coagulant;
    case When::OxidantAtSource: return c.oxidantAtSource;
    case When::OxidantInBackwash: return !c.oxidantAtSource;
    case When::Ceb: return c.ceb;
    case When::CebAcid: return variant(CebVariant::Full, CebVariant::Acid);
    case When::CebAlkali: return variant(CebVariant::Full, CebVariant::Alkali);
    case When::CebOxidant: return variant(CebVariant::Full, CebVariant::Oxidant);
    case When::CebChemicals: return c.ceb && !full;
    case When::Cip: return c.cip;
  }
  return false;
}

const FlowStyle& StyleOf(Flow flow) {
  for (const FlowStyle& s : kFlowStyles)
    if (s.flow == flow) return s;
  return kFlowStyles[0];
}

QString Label(const char* english, const char* chinese, bool inChinese) {
  return QString::fromUtf8(inChinese ? chinese : english);
}

QFont LabelFont(int pixels, bool bold = false) {
  QFont font(QString::fromUtf8(kFontFamily));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void DrawArrowHead(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
  QPointF d = to - from;
  double length = std::hypot(d.x(), d.y());
  if (length <= 0) return;
  QPointF u = d / length, n(-u.y(), u.x());
  const double size = 9;
  QPolygonF head;
  head << to << to - u * size + n * size * 0.45 << to - u * size - n * size * 0.45;
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(head);
}

void DrawPipe(QPainter& p, const Pipe& pipe) {
  const FlowStyle& style = StyleOf(pipe.flow);
  QPen pen(style.colour, style.width, style.pen, Qt::FlatCap, Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  QPolygonF line;
  for (const QPoint& pt : pipe.points) line << QPointF(pt);
  if (pipe.arrow && line.size() >= 2) {
    // The line stops where the arrow head begins.
    QPointF end = line.back(), before = line[line.size() - 2];
    QPointF d = end - before;
    double length = std::hypot(d.x(), d.y());
    if (length > 8) line.back() = end - d / length * 8;
    p.drawPolyline(line);
    DrawArrowHead(p, before, end, style.colour);
  } else {
    p.drawPolyline(line);
  }
}

void DrawCentredText(QPainter& p, const QRectF& area, const QString& text, const QFont& font) {
  p.setFont(font);
  p.setPen(kInk);
  p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void DrawPump(QPainter& p, const QRect& r) {
  p.setPen(QPen(kOutline, 2));
  p.setBrush(Qt::white);
  p.drawEllipse(r);
  QPolygonF triangle;
  QPointF c = QRectF(r).center();
  double s = r.width() * 0.28;
  triangle << QPointF(c.x() - s, c.y() - s) << QPointF(c.x() + s, c.y()) << QPointF(c.x() - s, c.y() + s);
  p.setBrush(kOutline);
  p.setPen(Qt::NoPen);
  p.drawPolygon(triangle);
}

void DrawBlower(QPainter& p, const QRect& r) {
  p.setPen(QPen(kOutline, 2));
  p.setBrush(Qt::white);
  p.drawEllipse(r);
  QPointF c = QRectF(r).center();
  double s = r.width() * 0.3;
  p.drawLine(QPointF(c.x() - s, c.y() - s), QPointF(c.x() + s, c.y() + s));
  p.drawLine(QPointF(c.x() - s, c.y() + s), QPointF(c.x() + s, c.y() - s));
}

void DrawSkids(QPainter& p, const QRect& r, const QString& label, const QFont& font) {
  p.setPen(QPen(kOutline, 2));
  p.setBrush(kUnitFill);
  p.drawRect(r);
  // Three membrane modules standing in the skid.
  const int modules = 3, w = 18, top = r.top() + 14, height = r.height() - 48;
  int gap = (r.width() - modules * w) / (modules + 1);
  for (int i = 0; i < modules; ++i) {
    QRect m(r.left() + gap + i * (w + gap), top, w, height);
    p.setBrush(Qt::white);
    p.drawRoundedRect(m, 6, 6);
  }
  DrawCentredText(p, QRectF(r.left(), r.bottom() - 32, r.width(), 28), label, font);
}

void DrawPart(QPainter& p, const Part& part, bool chinese) {
  const QString label = Label(part.english, part.chinese, chinese);
  const QFont font = LabelFont(kLabelPixels);
  const QRect& r = part.area;
  switch (part.shape) {
    case Shape::Terminal:
      p.setPen(QPen(kOutline, 2));
      p.setBrush(Qt::white);
      p.drawRoundedRect(r, 10, 10);
      DrawCentredText(p, r, label, font);
      break;
    case Shape::Box:
      p.setPen(QPen(kOutline, 2));
      p.setBrush(kUnitFill);
      p.drawRect(r);
      DrawCentredText(p, r, label, font);
      break;
    case Shape::Skids: DrawSkids(p, r, label, LabelFont(kLabelPixels, true)); break;
    case Shape::Tank:
      p.setPen(QPen(kOutline, 2));
      p.setBrush(kTankFill);
      p.drawRoundedRect(r, 14, 14);
      DrawCentredText(p, r, label, font);
      break;
    case Shape::DosingTank:
      p.setPen(QPen(kDosingOutline, 2));
      p.setBrush(kDosingFill);
      p.drawRoundedRect(r, 8, 8);
      DrawCentredText(p, r, label, font);
      break;
    case Shape::Pump:
    case Shape::Blower: {
      if (part.shape == Shape::Pump)
        DrawPump(p, r);
      else
        DrawBlower(p, r);
      // The label sits beside the symbol, clear of the pipes above and below it.
      QRectF text(r.center().x() - 60, r.bottom() + 3, 120, 16);
      DrawCentredText(p, text, label, font);
      break;
    }
    case Shape::Frame:
      p.setPen(QPen(kFrameOutline, 1, Qt::DashLine));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r);
      DrawCentredText(p, QRectF(r.left(), r.bottom() - 24, r.width(), 20), label, font);
      break;
  }
}

// "a", "a and b", "a, b and c".
QString EnglishList(QStringList items) {
  if (items.size() < 2) return items.join("");
  QString last = items.takeLast();
  return items.join(", ") + " and " + last;
}

// What the diagram shows, as its caption.
QString Caption(const DiagramConditions& c, DiagramDetail detail, bool chinese) {
  bool full = detail == DiagramDetail::Full;
  QStringList items;
  if (full && c.coagulant) items << Label("coagulant dosing", "投加混凝剂", chinese);
  if (c.ceb) {
    if (!full) {
      items << Label("CEB", "化学加强反洗", chinese);
    } else {
      QStringList chemicals;
      if (Visible(When::CebAcid, c, detail)) chemicals << Label("acid", "酸", chinese);
      if (Visible(When::CebAlkali, c, detail)) chemicals << Label("alkali", "碱", chinese);
      if (Visible(When::CebOxidant, c, detail)) chemicals << Label("oxidant", "氧化剂", chinese);
      items << (chinese ? QString::fromUtf8("化学加强反洗（") + chemicals.join(QString::fromUtf8("、")) +
                              QString::fromUtf8("）")
                        : QString("CEB with ") + EnglishList(chemicals));
    }
  }
  items << (c.oxidantAtSource ? Label("oxidant dosed at the source", "氧化剂在水源处投加", chinese)
                              : Label("oxidant dosed in the backwash", "氧化剂在反洗时投加", chinese));
  if (c.cip) items << Label("clean in place", "化学清洗", chinese);
  return chinese ? QString::fromUtf8("超滤工艺流程：") + items.join(QString::fromUtf8("，"))
                 : QString("UF process: ") + items.join(", ");
}

void DrawLegend(QPainter& p, bool chinese) {
  const QFont font = LabelFont(kLabelPixels - 1);
  p.setFont(font);
  int x = 15;
  const int y = 432;
  for (const FlowStyle& s : kFlowStyles) {
    Pipe sample{s.flow, {{x, y}, {x + 34, y}}, When::Always, false};
    DrawPipe(p, sample);
    QString text = Label(s.english, s.chinese, chinese);
    p.setPen(kInk);
    QRect box(x + 40, y - 9, 160, 18);
    QRect used = p.boundingRect(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    x = used.right() + 24;
  }
}

}  // namespace

QImage DrawPlantDiagram(const DiagramConditions& c, DiagramDetail detail) {
  const bool chinese = detail == DiagramDetail::Outline && c.chinese;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (const Pipe& pipe : kPipes)
    if (Visible(pipe.when, c, detail)) DrawPipe(p, pipe);
  for (const Part& part : kParts)
    if (Visible(part.when, c, detail)) DrawPart(p, part, chinese);
  p.setFont(LabelFont(kTitlePixels, true));
  p.setPen(kInk);
  p.drawText(QRect(15, 398, kWidth - 30, 18), Qt::AlignLeft | Qt::AlignVCenter, Caption(c, detail, chinese));
  DrawLegend(p, chinese);
  p.end();
  return image;
}

}  // namespace quorel_tools
