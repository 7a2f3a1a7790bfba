/*
 * Paints the process flow diagram of a UF plant for one set of DiagramConditions, either in detail
 * or as a few blocks. The detailed drawing filters two constant tables of pipes and parts through
 * Visible and then adds the CEB tanks; the block drawing lists its pipes and blocks in code. Both
 * paint the main pipes first, so that filled shapes cover the pipe ends, and add a caption built
 * from the same conditions. The painting helpers neither save nor restore the painter, so each
 * sets the pen, brush and font it needs.
 */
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

constexpr char kFontFamily[] = "WenQuanYi Micro Hei";
constexpr int kLabelPixels = 12;
constexpr int kTitlePixels = 13;

const QColor kInk(0x1a, 0x1a, 0x1a);
const QColor kSubtleInk(0x4a, 0x5a, 0x66);
const QColor kOutline(0x1d, 0x4e, 0x6e);
const QColor kUnitFill(0xea, 0xf2, 0xf8);
const QColor kTankFill(0xd8, 0xea, 0xf6);
const QColor kDosingOutline(0xb8, 0x6a, 0x1c);
const QColor kDosingFill(0xfb, 0xe9, 0xd7);
const QColor kFrameOutline(0xb8, 0x6a, 0x1c);

enum class Flow { Water, Backwash, Chemical, Air, Waste, Cleaning };

struct FlowStyle {
  Flow flow;
  QColor colour;
  Qt::PenStyle pen;
  int width;
  const char* english;
  const char* chinese;
};
// StyleOf searches by flow, so the row order matters only for the first row, its fallback. A new
// Flow value needs a row here, or it is drawn and named as feed water.
const FlowStyle kFlowStyles[] = {
    {Flow::Water, QColor(0x1f, 0x6f, 0xb2), Qt::SolidLine, 3, "Feed water and filtrate", "原水和产水"},
    {Flow::Backwash, QColor(0x16, 0x8a, 0x8a), Qt::SolidLine, 3, "Backwash", "反洗"},
    {Flow::Chemical, QColor(0xd9, 0x82, 0x2b), Qt::DashLine, 2, "Chemical dosing", "加药"},
    {Flow::Air, QColor(0x70, 0x70, 0x70), Qt::DotLine, 2, "Air", "空气"},
    {Flow::Waste, QColor(0x8c, 0x5a, 0x2b), Qt::SolidLine, 2, "Waste water", "废水"},
    {Flow::Cleaning, QColor(0x3a, 0x8a, 0x3a), Qt::SolidLine, 2, "Clean in place", "化学清洗"},
};

// A polyline in image pixels. The arrow head goes on the last point, so the order of the points
// gives the direction of flow.
struct Pipe {
  Flow flow;
  std::vector<QPoint> points;
  bool arrow;
};

// ---------------------------------------------------------------- drawing helpers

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
  // A pixel size, unlike a point size, keeps the text in step with the fixed pixel layout at any
  // device resolution.
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void DrawArrowHead(QPainter& p, QPointF from, QPointF to, const QColor& colour, double size) {
  QPointF d = to - from;
  double length = std::hypot(d.x(), d.y());
  // Two equal points have no direction, and the division below would be by zero.
  if (length <= 0) return;
  QPointF u = d / length, n(-u.y(), u.x());
  QPolygonF head;
  head << to << to - u * size + n * size * 0.45 << to - u * size - n * size * 0.45;
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(head);
}

// The bonus thickens the line and enlarges the head by twice as much: a Water pipe is 3 wide with
// a head of 9, or 4 wide with a head of 11 when the bonus is 1.
void DrawPipe(QPainter& p, const Pipe& pipe, int widthBonus = 0) {
  const FlowStyle& style = StyleOf(pipe.flow);
  QPen pen(style.colour, style.width + widthBonus, style.pen, Qt::FlatCap, Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  QPolygonF line;
  for (const QPoint& pt : pipe.points) line << QPointF(pt);
  if (pipe.arrow && line.size() >= 2) {
    // The line stops where the arrow head begins.
    const double head = 9 + 2 * widthBonus;
    QPointF end = line.back(), before = line[line.size() - 2];
    QPointF d = end - before;
    double length = std::hypot(d.x(), d.y());
    // The line runs one pixel into the head, so no gap shows. For a pipe from x 790 to 810 with a
    // head of 9 it ends at 802, while the head covers 801 to 810. A last segment of head - 1
    // pixels or less stays whole, which also rules out dividing by zero.
    if (length > head - 1) line.back() = end - d / length * (head - 1);
    p.drawPolyline(line);
    DrawArrowHead(p, before, end, style.colour, head);
  } else {
    p.drawPolyline(line);
  }
}

void DrawCentredText(QPainter& p, const QRectF& area, const QString& text, const QFont& font,
                     const QColor& colour = kInk) {
  p.setFont(font);
  p.setPen(colour);
  p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void DrawDosingTank(QPainter& p, const QRect& r, const QString& label) {
  p.setPen(QPen(kDosingOutline, 2));
  p.setBrush(kDosingFill);
  p.drawRoundedRect(r, 8, 8);
  DrawCentredText(p, r, label, LabelFont(kLabelPixels));
}

// Lays out one row centred on y. Each entry starts 24 pixels after the measured end of the text
// before it, so the spacing follows the length of the words in either language.
void DrawLegend(QPainter& p, bool chinese, int y, const std::vector<Flow>& flows) {
  p.setFont(LabelFont(kLabelPixels - 1));
  int x = 15;
  for (Flow flow : flows) {
    const FlowStyle& s = StyleOf(flow);
    DrawPipe(p, {s.flow, {{x, y}, {x + 34, y}}, false});
    QString text = Label(s.english, s.chinese, chinese);
    // DrawPipe left the flow's colour in the pen. The font set before the loop is still in place,
    // and boundingRect measures with it.
    p.setPen(kInk);
    QRect box(x + 40, y - 9, 170, 18);
    QRect used = p.boundingRect(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    x = used.right() + 24;
  }
}

// "a", "a and b", "a, b and c".
QString EnglishList(QStringList items) {
  if (items.size() < 2) return items.join("");
  QString last = items.takeLast();
  return items.join(", ") + " and " + last;
}

// The english text labels the tank and is what CebTanksDrawn returns; englishWord is the form used
// inside a caption.
struct CebChemical {
  const char* english;
  const char* chinese;
  const char* englishWord;
};
const CebChemical kCebAcid = {"Acid", "酸", "acid"};
const CebChemical kCebAlkali = {"Alkali", "碱", "alkali"};
const CebChemical kCebOxidant = {"Oxidant", "氧化剂", "oxidant"};

// The CEB chemicals each variant name stands for: "ceb_" is the alkaline CEB with its oxidant.
std::vector<const CebChemical*> CebChemicalsOf(const DiagramConditions& c) {
  // With CEB off the variant is ignored. Otherwise the order returned is that of the tanks from
  // left to right and of the names in the caption.
  if (!c.ceb) return {};
  switch (c.cebVariant) {
    case CebVariant::Full: return {&kCebAlkali, &kCebOxidant};
    case CebVariant::Oxidant: return {&kCebOxidant};
    case CebVariant::Alkali: return {&kCebAlkali};
    case CebVariant::Acid: return {&kCebAcid};
  }
  return {};
}

// ---------------------------------------------------------------- the detailed diagram
// Feed water runs left to right along y = 120 through the dosing points, the feed pump and the
// strainer into the UF skids and on to the filtrate tank. Below: the backwash from the filtrate
// tank with its oxidant and CEB dosing, the air blower, and the CIP loop; above: the waste.

constexpr QSize kDetailedSize(900, 450);

// The condition for showing a row of kParts or kPipes, decided in Visible. OxidantAtSource and
// OxidantInBackwash exclude each other, so just one of those two dosing tanks is drawn, with its
// pipe.
enum class When { Always, Coagulant, OxidantAtSource, OxidantInBackwash, Ceb, Cip };

enum class Shape { Terminal, Box, Skids, Tank, DosingTank, Pump, Blower, Frame };

struct Part {
  Shape shape;
  QRect area;  // pumps and blowers: the circle's bounding box
  const char* english;
  const char* chinese;
  When when;
};

struct DetailedPipe {
  Pipe pipe;
  When when;
};

// Positions are absolute, and kPipes repeats them as numbers: the strainer spans x 380 to 450,
// where one pipe ends and the next begins. Moving a part means moving its pipes too.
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
    {Shape::Blower, {414, 224, 32, 32}, "Air blower", "鼓风机", When::Always},
    {Shape::Tank, {165, 290, 110, 70}, "CIP tank", "CIP清洗水箱", When::Cip},
    {Shape::Pump, {314, 169, 32, 32}, "CIP pump", "CIP清洗泵", When::Cip},
};

// A pump sits in a break of its line: the feed stops at x 314 and resumes at 346, the edges of the
// pump's circle. The CEB row is only the riser from (600, 282) to the backwash line; DrawCebTanks
// draws what leads to it.
const DetailedPipe kPipes[] = {
    {{Flow::Water, {{105, 120}, {314, 120}}, false}, When::Always},
    {{Flow::Water, {{346, 120}, {380, 120}}, true}, When::Always},
    {{Flow::Water, {{450, 120}, {485, 120}}, true}, When::Always},
    {{Flow::Water, {{625, 120}, {690, 120}}, true}, When::Always},
    {{Flow::Water, {{790, 120}, {810, 120}}, true}, When::Always},
    {{Flow::Chemical, {{160, 62}, {160, 120}}, true}, When::OxidantAtSource},
    {{Flow::Chemical, {{255, 62}, {255, 120}}, true}, When::Coagulant},
    {{Flow::Backwash, {{740, 155}, {740, 234}}, false}, When::Always},
    {{Flow::Backwash, {{724, 250}, {560, 250}, {560, 200}}, true}, When::Always},
    {{Flow::Chemical, {{680, 300}, {680, 250}}, true}, When::OxidantInBackwash},
    {{Flow::Chemical, {{600, 282}, {600, 250}}, true}, When::Ceb},
    {{Flow::Air, {{446, 240}, {520, 240}, {520, 200}}, true}, When::Always},
    {{Flow::Waste, {{560, 70}, {560, 40}, {800, 40}}, true}, When::Always},
    {{Flow::Cleaning, {{270, 290}, {270, 185}, {314, 185}}, false}, When::Cip},
    {{Flow::Cleaning, {{346, 185}, {485, 185}}, true}, When::Cip},
    {{Flow::Cleaning, {{485, 160}, {220, 160}, {220, 290}}, true}, When::Cip},
};

// Inside the CEB frame: the variant's tanks side by side, centred, each piped up to one header.
constexpr int kCebFrameLeft = 395, kCebFrameWidth = 230, kCebTankTop = 300, kCebHeaderY = 282;
// These constants repeat numbers from the tables: the left edge and width of the CEB frame in
// kParts, and the start of the CEB riser in kPipes, x 600 and y 282. Both places have to change
// together.
constexpr int kCebTankWidth = 66, kCebTankGap = 10, kCebRiserX = 600;

bool Visible(When when, const DiagramConditions& c) {
  switch (when) {
    case When::Always: return true;
    case When::Coagulant: return c.coagulant;
    case When::OxidantAtSource: return c.oxidantAtSource;
    case When::OxidantInBackwash: return !c.oxidantAtSource;
    case When::Ceb: return c.ceb;
    case When::Cip: return c.cip;
  }
  return false;
}

void DrawPump(QPainter& p, const QRect& r) {
  p.setPen(QPen(kOutline, 2));
  p.setBrush(Qt::white);
  p.drawEllipse(r);
  QPolygonF triangle;
  // QRectF gives the exact centre, (330, 120) for the feed pump, on the line of its pipe. The
  // integer centre of QRect would be (329, 119).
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
  // The spare width is shared over four gaps, rounded down: for a width of 140, (140 - 3 * 18) / 4
  // = 21, so the modules start 21, 60 and 99 from the left edge. The height leaves 14 pixels above
  // them and 34 below for the label.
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
    case Shape::DosingTank: DrawDosingTank(p, r, label); break;
    case Shape::Pump:
    case Shape::Blower: {
      if (part.shape == Shape::Pump)
        DrawPump(p, r);
      else
        DrawBlower(p, r);
      // The label sits under the symbol, clear of the pipes beside it.
      QRectF text(r.center().x() - 60, r.bottom() + 3, 120, 16);
      DrawCentredText(p, text, label, font);
      break;
    }
    case Shape::Frame:
      p.setPen(QPen(kFrameOutline, 1, Qt::DashLine));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r);
      // The label keeps to the bottom of the frame, y 365 to 385, below the tanks that
      // DrawCebTanks later puts at 300 to 340.
      DrawCentredText(p, QRectF(r.left(), r.bottom() - 24, r.width(), 20), label, font);
      break;
  }
}

// Centres one tank per chemical in the frame. Two tanks make a row of 2 * 66 + 10 = 142, so left =
// 395 + (230 - 142) / 2 = 439 and the tank centres are at x 472 and 548. A single tank starts at
// 477 and has its centre at 510.
void DrawCebTanks(QPainter& p, const DiagramConditions& c) {
  const std::vector<const CebChemical*> chemicals = CebChemicalsOf(c);
  if (chemicals.empty()) return;
  const int n = static_cast<int>(chemicals.size());
  const int row = n * kCebTankWidth + (n - 1) * kCebTankGap;
  const int left = kCebFrameLeft + (kCebFrameWidth - row) / 2;
  const int firstCentre = left + kCebTankWidth / 2;
  // The header runs from the first tank to the riser into the backwash.
  DrawPipe(p, {Flow::Chemical,
               {{firstCentre, kCebTankTop}, {firstCentre, kCebHeaderY}, {kCebRiserX, kCebHeaderY}},
               false});
  for (int i = 0; i < n; ++i) {
    const int x = left + i * (kCebTankWidth + kCebTankGap);
    // The first tank's pipe is already part of the header line; a further tank only needs a pipe
    // up to it.
    if (i > 0)
      DrawPipe(p, {Flow::Chemical,
                   {{x + kCebTankWidth / 2, kCebTankTop}, {x + kCebTankWidth / 2, kCebHeaderY}},
                   false});
    DrawDosingTank(p, QRect(x, kCebTankTop, kCebTankWidth, 40),
                   Label(chemicals[i]->english, chemicals[i]->chinese, c.chinese));
  }
}

// What the diagram shows, as its caption.
QString DetailedCaption(const DiagramConditions& c) {
  // The oxidant is named in either position, so the list is never empty. Full CEB, oxidant in the
  // backwash and CIP without coagulant give "UF process: CEB with alkali and oxidant, oxidant
  // dosed in the backwash, clean in place".
  const bool chinese = c.chinese;
  QStringList items;
  if (c.coagulant) items << Label("coagulant dosing", "投加混凝剂", chinese);
  if (c.ceb) {
    QStringList english, local;
    for (const CebChemical* chemical : CebChemicalsOf(c)) {
      english << chemical->englishWord;
      local << QString::fromUtf8(chemical->chinese);
    }
    items << (chinese ? QString::fromUtf8("化学加强反洗（") + local.join(QString::fromUtf8("、")) +
                            QString::fromUtf8("）")
                      : QString("CEB with ") + EnglishList(english));
  }
  items << (c.oxidantAtSource ? Label("oxidant dosed at the source", "氧化剂在水源处投加", chinese)
                              : Label("oxidant dosed in the backwash", "氧化剂在反洗时投加", chinese));
  if (c.cip) items << Label("clean in place", "化学清洗", chinese);
  return chinese ? QString::fromUtf8("超滤工艺流程：") + items.join(QString::fromUtf8("，"))
                 : QString("UF process: ") + items.join(", ");
}

QImage DrawDetailed(const DiagramConditions& c) {
  QImage image(kDetailedSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (const DetailedPipe& pipe : kPipes)
    if (Visible(pipe.when, c)) DrawPipe(p, pipe.pipe);
  for (const Part& part : kParts)
    if (Visible(part.when, c)) DrawPart(p, part, c.chinese);
  // Runs after kParts because the tanks stand inside the frame drawn there.
  DrawCebTanks(p, c);
  p.setFont(LabelFont(kTitlePixels, true));
  p.setPen(kInk);
  p.drawText(QRect(15, 398, kDetailedSize.width() - 30, 18), Qt::AlignLeft | Qt::AlignVCenter,
             DetailedCaption(c));
  DrawLegend(p, c.chinese, 432,
             {Flow::Water, Flow::Backwash, Flow::Chemical, Flow::Air, Flow::Waste, Flow::Cleaning});
  // Painting has to end before the image is handed to the caller, as the painter would otherwise
  // still be active on it.
  p.end();
  return image;
}

// ---------------------------------------------------------------- the overview
// The plant as blocks: feed water, pretreatment, the UF system and the filtrate tank in one line;
// under them the backwash (with air scour, its oxidant and the CEB chemicals as one supply) and
// the clean-in-place loop; the waste above to the drain.

constexpr QSize kOverviewSize(900, 360);

struct Block {
  QRect area;
  const char* english;
  const char* chinese;
  const char* englishNote;  // a second, smaller line; may be empty
  const char* chineseNote;
};

// The five blocks of the main line are centred on y = 103, the value of line in DrawOverview: 75 +
// 56 / 2 here, 50 + 106 / 2 for the UF system. The pipes there repeat the side edges as numbers,
// so a moved block needs its pipes moved.
const Block kFeed = {{15, 75, 100, 56}, "Feed water", "原水", "", ""};
const Block kPretreatment = {{190, 63, 140, 80}, "Pretreatment", "预处理", "Strainer", "预过滤器"};
const Block kUfSystem = {{385, 50, 190, 106}, "UF system", "超滤系统", "Membrane skids", "膜装置"};
const Block kFiltrateTank = {{630, 63, 120, 80}, "Filtrate tank", "产水箱", "", ""};
const Block kFiltrate = {{790, 75, 95, 56}, "Filtrate", "产水", "", ""};
const Block kDrain = {{790, 8, 95, 34}, "Drain", "排放", "", ""};
const Block kBackwash = {{575, 205, 190, 70}, "Backwash", "反洗", "with air scour", "含气洗"};
const Block kCip = {{205, 205, 170, 70}, "Clean in place", "化学清洗", "CIP tank and pump", "清洗水箱和水泵"};

// A note splits the block into two lines about its centre: for kPretreatment, centred on y 103,
// the title takes 83 to 103 and the note 104 to 122. A terminal has rounder corners, and without a
// note its title is not bold.
void DrawBlock(QPainter& p, const Block& b, bool chinese, const QColor& fill, bool terminal) {
  p.setPen(QPen(kOutline, 2));
  p.setBrush(fill);
  p.drawRoundedRect(b.area, terminal ? 12 : 6, terminal ? 12 : 6);
  const QString note = Label(b.englishNote, b.chineseNote, chinese);
  if (note.isEmpty()) {
    DrawCentredText(p, b.area, Label(b.english, b.chinese, chinese), LabelFont(kTitlePixels, !terminal));
    return;
  }
  const QRectF r(b.area);
  DrawCentredText(p, QRectF(r.left(), r.center().y() - 20, r.width(), 20),
                  Label(b.english, b.chinese, chinese), LabelFont(kTitlePixels, true));
  DrawCentredText(p, QRectF(r.left(), r.center().y() + 1, r.width(), 18), note, LabelFont(kLabelPixels - 1),
                  kSubtleInk);
}

QString OverviewCaption(const DiagramConditions& c) {
  const bool chinese = c.chinese;
  QStringList items;
  if (c.ceb) items << Label("CEB", "化学加强反洗", chinese);
  items << (c.oxidantAtSource ? Label("oxidant at the source", "氧化剂在水源处投加", chinese)
                              : Label("oxidant in the backwash", "氧化剂在反洗时投加", chinese));
  if (c.cip) items << Label("clean in place", "化学清洗", chinese);
  return chinese ? QString::fromUtf8("系统概览：") + items.join(QString::fromUtf8("，"))
                 : QString("Plant overview: ") + items.join(", ");
}

// Only chinese, ceb, oxidantAtSource and cip affect this image. The coagulant and cebVariant
// fields are not read, so conditions that differ only there give the same picture.
QImage DrawOverview(const DiagramConditions& c) {
  const bool chinese = c.chinese;
  QImage image(kOverviewSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);

  const int line = 103;  // the height of the main line
  for (const Pipe& pipe :
       std::vector<Pipe>{{Flow::Water, {{115, line}, {190, line}}, true},
                         {Flow::Water, {{330, line}, {385, line}}, true},
                         {Flow::Water, {{575, line}, {630, line}}, true},
                         {Flow::Water, {{750, line}, {790, line}}, true},
                         {Flow::Waste, {{480, 50}, {480, 25}, {790, 25}}, true},
                         {Flow::Backwash, {{690, 143}, {690, 205}}, true},
                         {Flow::Backwash, {{600, 205}, {600, 180}, {540, 180}, {540, 156}}, true}})
    DrawPipe(p, pipe, 1);
  if (c.cip) {
    DrawPipe(p, {Flow::Cleaning, {{375, 225}, {420, 225}, {420, 156}}, true}, 1);
    DrawPipe(p, {Flow::Cleaning, {{450, 156}, {450, 255}, {375, 255}}, true}, 1);
  }

  // What is dosed into the backwash, under its block; the oxidant at the source above the feed.
  std::vector<std::pair<const char*, const char*>> supplies;
  if (!c.oxidantAtSource) supplies.push_back({"Oxidant", "氧化剂"});
  if (c.ceb) supplies.push_back({"CEB chemicals", "CEB药剂"});
  // Chips fill from the left, so a single one takes the first place whichever it is. They are 110
  // wide at steps of 122. The second one's pipe rises at x 751, still under the backwash block,
  // which ends at 765; a third would miss it.
  int x = kBackwash.area.left();
  for (const auto& supply : supplies) {
    const QRect chip(x, 300, 110, 32);
    // QRect::bottom() is top + height - 1, here 274, so adding 1 puts the arrow's tip on the
    // block's edge at 275.
    DrawPipe(p, {Flow::Chemical,
                 {{chip.center().x(), chip.top()}, {chip.center().x(), kBackwash.area.bottom() + 1}},
                 true});
    DrawDosingTank(p, chip, Label(supply.first, supply.second, chinese));
    x += 122;
  }
  if (c.oxidantAtSource) {
    const QRect chip(112, 8, 92, 32);
    // The middle of the chip, 112 + 92 / 2 = 158, lies between the feed and pretreatment blocks,
    // so the pipe meets the main line in the open stretch from 115 to 190.
    DrawPipe(p, {Flow::Chemical, {{158, chip.bottom()}, {158, line}}, true});
    DrawDosingTank(p, chip, Label("Oxidant", "氧化剂", chinese));
  }

  DrawBlock(p, kFeed, chinese, Qt::white, true);
  DrawBlock(p, kPretreatment, chinese, kUnitFill, false);
  DrawBlock(p, kUfSystem, chinese, kTankFill, false);
  DrawBlock(p, kFiltrateTank, chinese, kUnitFill, false);
  DrawBlock(p, kFiltrate, chinese, Qt::white, true);
  DrawBlock(p, kDrain, chinese, Qt::white, true);
  DrawBlock(p, kBackwash, chinese, kUnitFill, false);
  if (c.cip) DrawBlock(p, kCip, chinese, kUnitFill, false);

  p.setFont(LabelFont(kTitlePixels, true));
  p.setPen(kInk);
  p.drawText(QRect(15, 336, 540, 18), Qt::AlignLeft | Qt::AlignVCenter, OverviewCaption(c));
  p.end();
  return image;
}

}  // namespace

QImage DrawPlantDiagram(const DiagramConditions& c, DiagramDetail detail) {
  return detail == DiagramDetail::Full ? DrawDetailed(c) : DrawOverview(c);
}

// Asks the same CebChemicalsOf as DrawCebTanks, so the list follows the tanks of the full diagram
// from left to right. The labels are English even when c.chinese is set, and the list is empty
// with CEB off.
QStringList CebTanksDrawn(const DiagramConditions& c) {
  QStringList labels;
  for (const CebChemical* chemical : CebChemicalsOf(c)) labels << QString::fromUtf8(chemical->english);
  return labels;
}

}  // namespace quorel_tools
