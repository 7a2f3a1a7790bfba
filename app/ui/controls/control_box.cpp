#include "control_box.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

// The panel's bitmaps live in a resource file of this static library, which has to be
// registered by hand.
static void InitControlBoxResources() {
  Q_INIT_RESOURCE(control_box);
}

namespace quorel {
namespace {

// Band of every line: from 10 to 190 pixels from the line's left edge, and never closer than 10
// pixels to its right edge, so that a narrow panel cuts the captions instead of hiding their end.
constexpr int kBandLeft = 10;
constexpr int kBandRight = 190;
constexpr int kBandRightMargin = 10;
constexpr int kCategoryBandTop = 10;
constexpr int kItemIconLeft = 12;
constexpr int kGlyphWidth = 22;

// The panel was laid out for a small, narrow face. Ours is the application's family in its
// condensed width, with lines at most `cellHeight` pixels high (ascent and descent together, as
// a font height in pixels means there), and a pixel smaller at a time, down to a readable size,
// until the panel's own captions fit `captionWidth` in every weight they are drawn in.
QFont PanelFont(int cellHeight, bool bold, bool boldToo, const QStringList& captions, int captionWidth) {
  constexpr int kSmallestPixels = 8;
  QFont font = QApplication::font();
  font.setStretch(QFont::SemiCondensed);
  font.setBold(bold);
  const auto fits = [&](QFont weighted) {
    for (const QString& caption : captions)
      if (QFontMetrics(weighted).horizontalAdvance(caption) > captionWidth) return false;
    return true;
  };
  for (int pixels = cellHeight; pixels > kSmallestPixels; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).height() > cellHeight) continue;
    QFont heavier = font;
    heavier.setBold(true);
    if (fits(font) && (!boldToo || fits(heavier))) break;
  }
  return font;
}

QFont Styled(QFont font, bool bold, bool underline) {
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

// The height a line measures: a hidden page item none, every other line its own.
int MeasureItem(const CListItem& item) {
  return item.Kind() == LIST_ITEM_PAGE && !item.IsShown() ? 0 : item.GetHeight();
}

QString CaptionText(const QString& caption, const QFont& font, int width) {
  return QFontMetrics(font).elidedText(caption, Qt::ElideRight, std::max(0, width));
}

}  // namespace

QPixmap LoadControlBitmap(int bitmapId) {
  static const bool registered = (InitControlBoxResources(), true);
  (void)registered;
  return QPixmap(QStringLiteral(":/controls/images/%1.png").arg(bitmapId));
}

void CListItem::DrawCaption(QPainter& painter, const QRect& rect) const {
  const QRect text = CaptionRect(rect);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   CaptionText(caption_, painter.font(), text.width()));
}

QRect CListItem::CaptionRect(const QRect& band) const {
  return band.adjusted(5, -1, 0, 0);
}

// 15 pixels in from the left; on the right the caption ends short of the glyph, which covers the
// band's last 22 pixels, so that a cut caption's ellipsis never runs under it.
QRect CCategory::CaptionRect(const QRect& band) const {
  return CListItem::CaptionRect(band.adjusted(15, 0, -(kGlyphWidth + 2), 0));
}

CControlItem::CControlItem(int bitmapId, int pageId, QString caption)
    : CListItem(std::move(caption), LIST_ITEM_PAGE), icon_(LoadControlBitmap(bitmapId)), pageId_(pageId) {}

QRect CControlItem::CaptionRect(const QRect& band) const {
  return CListItem::CaptionRect(band.adjusted(35, 0, -35, 0));
}

QFont CControlBox::ItemFont() {
  QStringList captions;
  for (const ControlPanelEntry& entry : kControlPanelEntries) captions << entry.caption;
  const QRect band(kBandLeft, 0, kBandRight - kBandLeft, 20);
  return PanelFont(14, false, true, captions, CControlItem(0, 0, QString()).CaptionRect(band).width());
}

QFont CControlBox::HeaderFont() {
  const QRect band(kBandLeft, kCategoryBandTop, kBandRight - kBandLeft, 20);
  return PanelFont(15, true, false, {kControlPanelCategory}, CCategory(QString()).CaptionRect(band).width());
}

CControlBox::CControlBox(QWidget* parent)
    : QAbstractScrollArea(parent),
      categoryIcon_(LoadControlBitmap(kBitmapCategory)),
      collapsedGlyph_(LoadControlBitmap(kBitmapCollapsed)),
      expandedGlyph_(LoadControlBitmap(kBitmapExpanded)),
      normalFont_(ItemFont()),
      boldFont_(Styled(normalFont_, true, false)),
      headerFont_(HeaderFont()),
      underlinedFont_(Styled(normalFont_, false, true)),
      boldUnderlinedFont_(Styled(normalFont_, true, true)) {
  setFrameStyle(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(false);
  verticalScrollBar()->setSingleStep(20);
}

CControlBox::~CControlBox() = default;

void CControlBox::AddItem(const QString& category, const QString& caption, int bitmapId, int pageId) {
  // Only a header can take items, even when a page item happens to carry the same caption.
  int header = -1;
  for (int i = 0; i < GetCount(); ++i) {
    if (items_[i]->Kind() == LIST_ITEM_CATEGORY && items_[i]->Caption() == category) {
      header = i;
      break;
    }
  }
  if (header < 0) {
    items_.push_back(std::make_unique<CCategory>(category));
    header = GetCount() - 1;
  }
  auto* owner = static_cast<CCategory*>(items_[header].get());
  const int after = header + owner->ItemCount();
  const int at = after < GetCount() ? after + 1 : GetCount();
  items_.insert(items_.begin() + at, std::make_unique<CControlItem>(bitmapId, pageId, caption));
  owner->AddItemCount();
  // Lines below the new one moved down.
  if (hot_ >= at) ++hot_;
  if (selected_ >= at) ++selected_;
  if (caret_ >= at) ++caret_;
  UpdateScrollRange();
  viewport()->update();
}

void CControlBox::RemoveAllItems() {
  items_.clear();
  hot_ = selected_ = caret_ = -1;
  UpdateScrollRange();
  viewport()->update();
}

CListItem* CControlBox::FindItem(const QString& caption, int* index) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (items_[i]->Caption() == caption) {
      if (index) *index = i;
      return items_[i].get();
    }
  }
  if (index) *index = -1;
  return nullptr;
}

void CControlBox::SelectItem(int index) {
  // A header has no page to show.
  auto* item = dynamic_cast<CControlItem*>(GetItem(index));
  if (!item) return;
  ClearSelection();
  item->Select(GetItemRect(index));
  selected_ = index;
  RepaintLine(index);
  emit PageSelected(item->PageId());
}

void CControlBox::SelectItemByName(const QString& caption) {
  int index = -1;
  if (FindItem(caption, &index)) SelectItem(index);
}

int CControlBox::HitTest(const QPoint& point, int* flags) const {
  if (flags) *flags = 0;
  for (int i = 0; i < GetCount(); ++i) {
    if (GetItemRect(i).contains(point)) {
      if (flags) *flags = items_[i]->Kind() == LIST_ITEM_CATEGORY ? kHitCategory : kHitPageItem;
      return i;
    }
  }
  return -1;
}

void CControlBox::ClearSelection() {
  if (selected_ < 0) return;
  if (CListItem* item = GetItem(selected_)) item->Deselect();
  RepaintLine(selected_);
  selected_ = -1;
}

void CControlBox::ClearHot() {
  if (hot_ < 0) return;
  if (CListItem* item = GetItem(hot_)) item->SetHot(false);
  RepaintLine(hot_);
  hot_ = -1;
}

bool CControlBox::IsCursorOverItem() const {
  return HitTest(viewport()->mapFromGlobal(QCursor::pos())) >= 0;
}

void CControlBox::ToggleCategory(int index) {
  CListItem* header = GetItem(index);
  if (!header || header->Kind() != LIST_ITEM_CATEGORY) return;
  const bool shown = !header->IsShown();
  header->SetVisible(shown);
  for (int i = index + 1; i < GetCount() && items_[i]->Kind() != LIST_ITEM_CATEGORY; ++i)
    items_[i]->SetVisible(shown);
  // The caret never rests on a line that cannot be seen.
  if (caret_ > index && GetItemRect(caret_).height() == 0) caret_ = index;
  UpdateScrollRange();
  viewport()->update();
}

CListItem* CControlBox::GetItem(int index) const {
  return index >= 0 && index < GetCount() ? items_[index].get() : nullptr;
}

QRect CControlBox::GetItemRect(int index) const {
  if (!GetItem(index)) return QRect();
  int top = -verticalScrollBar()->value();
  for (int i = 0; i < index; ++i) top += MeasureItem(*items_[i]);
  return QRect(0, top, viewport()->width(), MeasureItem(*items_[index]));
}

QString CControlBox::CaptionAsDrawn(int index) const {
  const CListItem* item = GetItem(index);
  if (!item) return QString();
  QRect band = BandRect(GetItemRect(index));
  if (item->Kind() == LIST_ITEM_CATEGORY) band.setTop(band.top() + kCategoryBandTop);
  return CaptionText(item->Caption(), CaptionFont(*item), item->CaptionRect(band).width());
}

QSize CControlBox::sizeHint() const {
  int height = 0;
  for (const auto& item : items_) height += MeasureItem(*item);
  return QSize(kBandRight + 30, std::max(height, 1));
}

QRect CControlBox::BandRect(const QRect& line) const {
  const int left = line.left() + kBandLeft;
  const int right = std::min(line.left() + kBandRight, line.left() + line.width() - kBandRightMargin);
  return QRect(left, line.top(), std::max(0, right - left), line.height());
}

const QFont& CControlBox::CaptionFont(const CListItem& item) const {
  if (item.Kind() == LIST_ITEM_CATEGORY) return headerFont_;
  const bool selected = static_cast<const CControlItem&>(item).IsSelected();
  if (item.IsHot()) return selected ? boldUnderlinedFont_ : underlinedFont_;
  return selected ? boldFont_ : normalFont_;
}

void CControlBox::DrawItem(QPainter& painter, int index, const QRect& rect) const {
  const CListItem& item = *items_[index];
  painter.fillRect(rect, QColor(kPanelColour));
  QRect band = BandRect(rect);
  if (item.Kind() == LIST_ITEM_CATEGORY) {
    band.setTop(band.top() + kCategoryBandTop);
    painter.fillRect(band, QColor(kCategoryBandColour));
    painter.drawPixmap(band.topLeft(), categoryIcon_);
    painter.drawPixmap(band.left() + band.width() - kGlyphWidth, band.top(),
                       item.IsShown() ? expandedGlyph_ : collapsedGlyph_);
  } else {
    if (!item.IsShown()) return;
    painter.fillRect(band, QColor(kPageItemBandColour));
    painter.drawPixmap(band.left() + kItemIconLeft, band.top(),
                       static_cast<const CControlItem&>(item).Icon());
  }
  painter.save();
  painter.setFont(CaptionFont(item));
  painter.setPen(item.IsHot() ? QColor(kHotCaptionColour) : palette().color(QPalette::WindowText));
  item.DrawCaption(painter, band);
  painter.restore();
}

void CControlBox::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.fillRect(event->rect(), QColor(kPanelColour));
  for (int i = 0; i < GetCount(); ++i) {
    const QRect line = GetItemRect(i);
    if (line.height() > 0 && line.intersects(event->rect())) DrawItem(painter, i, line);
  }
}

void CControlBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  // As a list box does: the focus and the caret go to the line pressed; nothing is selected yet.
  setFocus(Qt::MouseFocusReason);
  const int line = HitTest(event->pos());
  if (line >= 0) MoveCaret(line);
}

void CControlBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(event);
  int flags = 0;
  const int line = HitTest(event->pos(), &flags);
  if (line < 0) return;
  if (flags == kHitCategory) {
    ToggleCategory(line);
    if (parentWidget()) parentWidget()->update();
    UpdateCursor(event->pos());
  } else {
    SelectItem(line);
  }
}

void CControlBox::mouseMoveEvent(QMouseEvent* event) {
  const int line = HitTest(event->pos());
  if (line != hot_) {
    ClearHot();
    if (line >= 0) {
      items_[line]->SetHot(true);
      hot_ = line;
      RepaintLine(line);
    }
  }
  UpdateCursor(event->pos());
}

void CControlBox::keyPressEvent(QKeyEvent* event) {
  // Lines that can be seen, in order: the caret moves among them only.
  std::vector<int> lines;
  for (int i = 0; i < GetCount(); ++i)
    if (GetItemRect(i).height() > 0) lines.push_back(i);
  if (lines.empty()) return QAbstractScrollArea::keyPressEvent(event);
  const auto at = std::find(lines.begin(), lines.end(), caret_);
  const int pos = at == lines.end() ? -1 : static_cast<int>(at - lines.begin());
  const int last = static_cast<int>(lines.size()) - 1;
  // A page holds the lines of the viewport's height, at least one.
  const int page = std::max(1, viewport()->height() / 20 - 1);
  int next;
  switch (event->key()) {
    case Qt::Key_Up: next = pos < 0 ? 0 : std::max(0, pos - 1); break;
    case Qt::Key_Down: next = pos < 0 ? 0 : std::min(last, pos + 1); break;
    case Qt::Key_Home: next = 0; break;
    case Qt::Key_End: next = last; break;
    case Qt::Key_PageUp: next = std::max(0, pos - page); break;
    case Qt::Key_PageDown: next = std::min(last, std::max(0, pos) + page); break;
    default: return QAbstractScrollArea::keyPressEvent(event);
  }
  MoveCaret(lines[next]);
}

void CControlBox::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  ClearHot();
}

void CControlBox::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRange();
}

bool CControlBox::viewportEvent(QEvent* event) {
  // The hot line is the one under the mouse, so it goes when the mouse leaves the list.
  if (event->type() == QEvent::Leave) ClearHot();
  return QAbstractScrollArea::viewportEvent(event);
}

void CControlBox::scrollContentsBy(int /*dx*/, int /*dy*/) {
  viewport()->update();
}

void CControlBox::UpdateScrollRange() {
  int height = 0;
  for (const auto& item : items_) height += MeasureItem(*item);
  QScrollBar* bar = verticalScrollBar();
  bar->setPageStep(viewport()->height());
  bar->setRange(0, std::max(0, height - viewport()->height()));
}

void CControlBox::UpdateCursor(const QPoint& point) {
  viewport()->setCursor(HitTest(point) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CControlBox::RepaintLine(int index) {
  const QRect line = GetItemRect(index);
  if (!line.isEmpty()) viewport()->update(line);
}

void CControlBox::MoveCaret(int index) {
  caret_ = index;
  EnsureVisible(index);
}

void CControlBox::EnsureVisible(int index) {
  const QRect line = GetItemRect(index);
  QScrollBar* bar = verticalScrollBar();
  if (line.top() < 0)
    bar->setValue(bar->value() + line.top());
  else if (line.bottom() >= viewport()->height())
    bar->setValue(bar->value() + line.bottom() + 1 - viewport()->height());
}

void AddControlPanelEntries(CControlBox& box) {
  for (const ControlPanelEntry& entry : kControlPanelEntries)
    box.AddItem(kControlPanelCategory, entry.caption, entry.bitmapId, entry.pageId);
}

}  // namespace quorel
