// CControlBox: the control panel's owner-drawn list, one category header and the page items under
// it. Releasing the mouse over a page item selects it (also when it is already selected) and
// emits PageSelected with its page id at once; releasing it over a header collapses or expands
// the items under it, keeping the selection. The keyboard moves only the caret line. The entries
// are CListItem objects (a CCategory header or a CControlItem page item), owned by the box.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QPixmap>
#include <QRgb>
#include <QString>
#include <memory>
#include <vector>

class QPainter;

namespace quorel {

// Bitmap resources of the panel (":/controls/images/<id>.png").
constexpr int kBitmapCollapsed = 130;  // 22 x 20, on a collapsed header
constexpr int kBitmapExpanded = 131;   // 22 x 20, on an expanded header
constexpr int kBitmapCategory = 132;   // 16 x 20, every header
constexpr int kBitmapProjectInformation = 134;
constexpr int kBitmapFeedWaterData = 135;
constexpr int kBitmapSystemParameters = 136;
constexpr int kBitmapSystemConfiguration = 137;
constexpr int kBitmapReport = 138;
constexpr int kBitmapProjectSetting = 164;

// The bitmap of a resource id; a null pixmap for an id the panel does not have.
QPixmap LoadControlBitmap(int bitmapId);

// Colours of the panel.
constexpr QRgb kPanelColour = qRgb(162, 179, 220);
constexpr QRgb kPageItemBandColour = qRgb(236, 233, 216);
constexpr QRgb kCategoryBandColour = qRgb(255, 255, 255);
constexpr QRgb kHotCaptionColour = qRgb(0, 0, 255);

// What HitTest reports in its flags.
constexpr int kHitCategory = 2;
constexpr int kHitPageItem = 4;

enum ListItemKind { LIST_ITEM_CATEGORY = 1, LIST_ITEM_PAGE = 2 };

// One line of the list.
class CListItem {
 public:
  CListItem(QString caption, ListItemKind kind) : caption_(std::move(caption)), kind_(kind) {}
  virtual ~CListItem() = default;

  virtual void Deselect() {}
  virtual void Select(const QRect& /*rect*/) {}
  // The caption in `rect`, one line, vertically centred, cut with an ellipsis when too long.
  virtual void DrawCaption(QPainter& painter, const QRect& rect) const;
  virtual int GetHeight() const { return 20; }
  virtual void SetVisible(bool shown) { shown_ = shown; }
  virtual void SetHot(bool hot) { hot_ = hot; }

  // The rectangle the caption is drawn in, for the line's band rectangle.
  virtual QRect CaptionRect(const QRect& band) const;

  const QString& Caption() const { return caption_; }
  ListItemKind Kind() const { return kind_; }
  // A header: expanded; a page item: visible.
  bool IsShown() const { return shown_; }
  bool IsHot() const { return hot_; }

 private:
  QString caption_;
  ListItemKind kind_;
  bool shown_ = true;
  bool hot_ = false;
};

class CCategory : public CListItem {
 public:
  explicit CCategory(QString caption) : CListItem(std::move(caption), LIST_ITEM_CATEGORY) {}

  int GetHeight() const override { return 30; }
  QRect CaptionRect(const QRect& band) const override;

  int ItemCount() const { return itemCount_; }
  void AddItemCount() { ++itemCount_; }

 private:
  int itemCount_ = 0;
};

class CControlItem : public CListItem {
 public:
  CControlItem(int bitmapId, int pageId, QString caption);

  void Deselect() override { selected_ = false; }
  void Select(const QRect& /*rect*/) override { selected_ = true; }
  QRect CaptionRect(const QRect& band) const override;

  const QPixmap& Icon() const { return icon_; }
  bool IsSelected() const { return selected_; }
  int PageId() const { return pageId_; }

 private:
  QPixmap icon_;
  bool selected_ = false;
  int pageId_;
};

class CControlBox : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit CControlBox(QWidget* parent = nullptr);
  ~CControlBox() override;

  // Adds a page item under `category`, creating that header at the end first when there is none.
  void AddItem(const QString& category, const QString& caption, int bitmapId, int pageId);
  // Deletes every entry; nothing is hot or selected afterwards.
  void RemoveAllItems();
  // The first entry, headers included, whose caption is exactly `caption`, and its index; none:
  // null and -1.
  CListItem* FindItem(const QString& caption, int* index = nullptr) const;
  // Selects the page item at `index` and emits PageSelected, also when it is already selected.
  // An index outside the list, or a header's, does nothing.
  void SelectItem(int index);
  void SelectItemByName(const QString& caption);
  // The first line whose rectangle holds `point` (viewport coordinates), or -1; `flags` gets
  // kHitCategory or kHitPageItem (0 for none). Hidden page items have no height and are never hit.
  int HitTest(const QPoint& point, int* flags = nullptr) const;
  void ClearSelection();
  void ClearHot();
  // Whether the mouse cursor is over a header or a page item.
  bool IsCursorOverItem() const;
  // Collapses or expands the page items under the header at `index`; the hot and selected lines
  // stay as they are.
  void ToggleCategory(int index);

  int GetCount() const { return static_cast<int>(items_.size()); }
  CListItem* GetItem(int index) const;
  // The line's rectangle in viewport coordinates (height 0 for a hidden page item).
  QRect GetItemRect(int index) const;
  int HotIndex() const { return hot_; }
  int SelectedIndex() const { return selected_; }
  // The line the keyboard has moved to.
  int CaretIndex() const { return caret_; }
  // The caption of a line as it is drawn at the present width (cut with an ellipsis when too long).
  QString CaptionAsDrawn(int index) const;

  QSize sizeHint() const override;

 signals:
  // Sent synchronously on every selection of a page item.
  void PageSelected(int pageId);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // The fonts are sized for the panel's own captions (kControlPanelEntries).
  static QFont ItemFont();
  static QFont HeaderFont();
  void DrawItem(QPainter& painter, int index, const QRect& rect) const;
  QRect BandRect(const QRect& line) const;
  const QFont& CaptionFont(const CListItem& item) const;
  void UpdateScrollRange();
  void UpdateCursor(const QPoint& point);
  void RepaintLine(int index);
  void MoveCaret(int index);
  void EnsureVisible(int index);

  std::vector<std::unique_ptr<CListItem>> items_;
  QPixmap categoryIcon_;
  QPixmap collapsedGlyph_;
  QPixmap expandedGlyph_;
  QFont normalFont_;
  QFont boldFont_;
  QFont headerFont_;
  QFont underlinedFont_;
  QFont boldUnderlinedFont_;
  int hot_ = -1;
  int selected_ = -1;
  int caret_ = -1;
};

// The entries of the control panel, in order, all under kControlPanelCategory.
struct ControlPanelEntry {
  const char* caption;
  int bitmapId;
  int pageId;  // the page resource shown; 0 for the report
};
constexpr const char kControlPanelCategory[] = "Quorel Control Panel";
constexpr ControlPanelEntry kControlPanelEntries[] = {
    {"Project Information", kBitmapProjectInformation, 200},
    {"Project Setting", kBitmapProjectSetting, 113},
    {"Feed Water Data", kBitmapFeedWaterData, 201},
    {"System Parameters", kBitmapSystemParameters, 202},
    {"System Configuration", kBitmapSystemConfiguration, 154},
    {"Report", kBitmapReport, 0},
};

// Adds the header and the six entries to `box` (the control panel view's InitControlPanel).
void AddControlPanelEntries(CControlBox& box);

}  // namespace quorel
