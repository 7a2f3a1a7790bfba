// The control panel's list, offscreen: which gestures select a page, the caret, collapsing and
// expanding, selection by caption, hot tracking and the cursor, and what the lines look like.
//
// With QUOREL_SHOTS_DIR set, the pictures the drawing tests check are saved there as PNG files.
#include "control_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "widget_pictures.h"

namespace quorel {
namespace {

using test::CountPixels;
using test::SaveShot;

// Line indexes as AddControlPanelEntries builds the list: the header first, then the pages in
// table order. The tests loop from kProjectInformation to kReport, so the page indexes must stay
// consecutive.
constexpr int kHeader = 0;
constexpr int kProjectInformation = 1;
constexpr int kProjectSetting = 2;
constexpr int kFeedWaterData = 3;
constexpr int kSystemParameters = 4;
constexpr int kSystemConfiguration = 5;
constexpr int kReport = 6;

// Strong blue with little red and green, so partly blended edges of the blue letters still count.
// The panel colour (162, 179, 220) and the item band (236, 233, 216) also have blue above 200, but
// their red keeps them out.
bool IsHotInk(QRgb p) {
  return qBlue(p) > 200 && qRed(p) < 90 && qGreen(p) < 90;
}
// Text in the window colour over the light band.
bool IsDarkInk(QRgb p) {
  // qGray weighs red, green and blue 11:16:5 out of 32. The item band gives 231 and the panel
  // colour 179, both well above the limit. Pure hot blue gives 255 * 5 / 32 = 39 and so counts as
  // dark too, which is why dark ink is measured with no line hot.
  return qGray(p) < 110;
}

class ControlBoxTest : public testing::Test {
 public:
  void SetUp() override {
    // The lines take 30 + 6 * 20 = 150 pixels, so about half of this height stays free below them.
    // Empty() depends on that free area.
    box.resize(220, 300);
    AddControlPanelEntries(box);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  }

  QPoint Centre(int line) const { return box.GetItemRect(line).center(); }
  // Below the last line: the panel's empty area.
  QPoint Empty() const { return QPoint(100, box.viewport()->height() - 5); }

  // Mouse events go to the viewport, in whose coordinates the item rectangles are given; the
  // scroll area passes them on to the box's handlers. Keys, in contrast, are sent to the box
  // itself.
  void Press(const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(box.viewport(), button, Qt::NoModifier, at);
  }
  void Release(const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(box.viewport(), button, Qt::NoModifier, at);
  }
  void Click(int line) { QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier, Centre(line)); }
  // Builds the move and delivers it directly, so the box has handled it when this returns and the
  // position does not depend on where the real cursor is.
  void MoveTo(const QPoint& at) {
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &move);
  }
  // Renders the viewport afresh instead of copying the screen. RGB32 pixels read back with full
  // alpha, so they can be compared with the qRgb colour constants using ==.
  QImage Grab() const { return box.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Columns 45 to 164 over the full height of the line. Whatever is drawn further left, at the
  // icon's side, is not counted as caption ink.
  QRect CaptionArea(int line) const {
    const QRect r = box.GetItemRect(line);
    return QRect(45, r.top(), 120, r.height());
  }
  // The page ids since the last spy.clear(), in the order sent. Compare the whole list: 0 is a
  // real id (the report), so {0} means one signal and {} means none.
  std::vector<int> PagesSent() const {
    std::vector<int> pages;
    for (const QList<QVariant>& call : spy) pages.push_back(call.at(0).toInt());
    return pages;
  }
  // The cast is unchecked, so `line` must be a page item; the header is a CCategory and has no
  // selected flag.
  bool IsSelected(int line) const { return static_cast<CControlItem*>(box.GetItem(line))->IsSelected(); }

  CControlBox box;
  // Declared after the box because it is constructed from it and must be destroyed first. It
  // listens before SetUp adds the entries, so a page sent while the list is filled would be
  // counted as well.
  QSignalSpy spy{&box, &CControlBox::PageSelected};
};

TEST_F(ControlBoxTest, HoldsTheHeaderAndTheSixPagesInOrder) {
  struct Line {
    const char* caption;
    ListItemKind kind;
    int height;
    // -1 on the header's row is a filler: the page id is compared for page items alone, where the
    // cast to CControlItem is valid.
    int pageId;
  };
  const Line lines[] = {
      {"Quorel Control Panel", LIST_ITEM_CATEGORY, 30, -1},
      {"Project Information", LIST_ITEM_PAGE, 20, 200},
      {"Project Setting", LIST_ITEM_PAGE, 20, 113},
      {"Feed Water Data", LIST_ITEM_PAGE, 20, 201},
      {"System Parameters", LIST_ITEM_PAGE, 20, 202},
      {"System Configuration", LIST_ITEM_PAGE, 20, 154},
      {"Report", LIST_ITEM_PAGE, 20, 0},
  };
  ASSERT_EQ(box.GetCount(), 7);
  int top = 0;
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(lines[i].caption);
    const CListItem* item = box.GetItem(i);
    EXPECT_EQ(item->Caption(), lines[i].caption);
    EXPECT_EQ(item->Kind(), lines[i].kind);
    // The lines are stacked without gaps: tops at 0, 30, 50, 70, 90, 110 and 130, each as wide as
    // the viewport.
    EXPECT_EQ(box.GetItemRect(i), QRect(0, top, box.viewport()->width(), lines[i].height));
    top += lines[i].height;
    if (lines[i].kind == LIST_ITEM_PAGE) {
      EXPECT_EQ(static_cast<const CControlItem*>(item)->PageId(), lines[i].pageId);
      EXPECT_FALSE(static_cast<const CControlItem*>(item)->Icon().isNull());
    }
  }
  EXPECT_EQ(static_cast<CCategory*>(box.GetItem(kHeader))->ItemCount(), 6);
  EXPECT_EQ(box.SelectedIndex(), -1) << "nothing is selected until the design pages view asks";
  EXPECT_EQ(spy.count(), 0);
}

TEST_F(ControlBoxTest, BitmapsHaveThePanelsSizes) {
  const std::pair<int, QSize> bitmaps[] = {
      {kBitmapCollapsed, QSize(22, 20)}, {kBitmapExpanded, QSize(22, 20)}, {kBitmapCategory, QSize(16, 20)}};
  for (const auto& [id, size] : bitmaps) EXPECT_EQ(LoadControlBitmap(id).size(), size) << id;
  for (const ControlPanelEntry& e : kControlPanelEntries) {
    const QPixmap icon = LoadControlBitmap(e.bitmapId);
    EXPECT_FALSE(icon.isNull()) << e.caption;
    EXPECT_LE(icon.height(), 20) << e.caption << ": the icon fits its line";
    EXPECT_LE(icon.width(), 22) << e.caption << ": the icon ends before the caption";
  }
  // 133 falls in the gap between the declared ids 132 and 134, so it must give a null pixmap.
  EXPECT_TRUE(LoadControlBitmap(133).isNull());
}

TEST_F(ControlBoxTest, FindItemMatchesWholeCaptionsExactly) {
  const std::pair<const char*, int> finds[] = {
      {"Quorel Control Panel", kHeader},
      {"Report", kReport},
      {"Feed Water Data", kFeedWaterData},
      {"report", -1},
      {"Report ", -1},
      {"Feed Water", -1},
      {"", -1},
  };
  for (const auto& [caption, expected] : finds) {
    // Starts at a value no lookup returns, so a miss passes only if FindItem really writes -1.
    int index = 99;
    const CListItem* found = box.FindItem(caption, &index);
    EXPECT_EQ(index, expected) << caption;
    // For a miss this asks GetItem(-1), so it also requires that index to give the same null
    // pointer as FindItem.
    EXPECT_EQ(found, box.GetItem(expected)) << caption;
  }
}

// Which mouse gestures select a page: only a left-button release over a page item does.
TEST_F(ControlBoxTest, OnlyAReleaseOverAPageItemSelectsIt) {
  struct Gesture {
    const char* name;
    // Takes the fixture as an argument so the table can hold captureless lambdas. The helpers have
    // to be public for this: protected members could not be reached from the derived test class
    // through a ControlBoxTest reference.
    std::function<void(ControlBoxTest&)> act;
    std::vector<int> pages;
    int selected;
    // Set when the gesture ends with the button held; the loop then releases it over the empty
    // area, after the checks, so the next gesture starts with the button up.
    bool leavesButtonDown = false;
  };
  const Gesture gestures[] = {
      {"click", [](ControlBoxTest& t) { t.Click(kFeedWaterData); }, {201}, kFeedWaterData},
      {"press without release", [](ControlBoxTest& t) { t.Press(t.Centre(kFeedWaterData)); }, {}, -1, true},
      {"release decides",
       [](ControlBoxTest& t) {
         t.Press(t.Centre(kProjectSetting));
         t.Release(t.Centre(kReport));
       },
       {0},
       kReport},
      {"pressed on an item, released on the empty area",
       [](ControlBoxTest& t) {
         t.Press(t.Centre(kFeedWaterData));
         t.Release(t.Empty());
       },
       {},
       -1},
      {"released on the header", [](ControlBoxTest& t) { t.Click(kHeader); }, {}, -1},
      {"right button",
       [](ControlBoxTest& t) {
         t.Press(t.Centre(kFeedWaterData), Qt::RightButton);
         t.Release(t.Centre(kFeedWaterData), Qt::RightButton);
       },
       {},
       -1},
      {"the selected item again",
       [](ControlBoxTest& t) {
         t.Click(kReport);
         t.Click(kReport);
       },
       {0, 0},
       kReport},
      {"another item after one",
       [](ControlBoxTest& t) {
         t.Click(kSystemParameters);
         t.Click(kProjectInformation);
       },
       {202, 200},
       kProjectInformation},
  };
  for (const Gesture& g : gestures) {
    SCOPED_TRACE(g.name);
    box.ClearSelection();
    // The gesture on the header leaves the list collapsed. Without expanding it again, the items
    // of the following gestures would have height 0 and could not be hit.
    if (!box.GetItem(kProjectInformation)->IsShown()) box.ToggleCategory(kHeader);
    spy.clear();
    g.act(*this);
    EXPECT_EQ(PagesSent(), g.pages);
    EXPECT_EQ(box.SelectedIndex(), g.selected);
    // The box's index and the items' own flags must agree; with an expected index of -1, no item
    // may be flagged.
    for (int line = kProjectInformation; line <= kReport; ++line)
      EXPECT_EQ(IsSelected(line), line == g.selected) << line;
    if (g.leavesButtonDown) Release(Empty());
  }
}

TEST_F(ControlBoxTest, TheKeyboardMovesOnlyTheCaret) {
  Click(kProjectSetting);
  ASSERT_EQ(PagesSent(), std::vector<int>{113});
  EXPECT_EQ(box.CaretIndex(), kProjectSetting);
  struct Key {
    Qt::Key key;
    int caret;
  };
  // One continuous sequence, each key starting from the caret the previous one left: 2, 3, 4, 3,
  // 6, 6, 0, 0. Return and Space are pressed on the header, where a toggle would show, and
  // PageDown reaches the last line because the whole list fits in the viewport.
  const Key keys[] = {{Qt::Key_Down, kFeedWaterData}, {Qt::Key_Down, kSystemParameters},
                      {Qt::Key_Up, kFeedWaterData},   {Qt::Key_End, kReport},
                      {Qt::Key_Down, kReport},        {Qt::Key_Home, kHeader},
                      {Qt::Key_Up, kHeader},          {Qt::Key_Return, kHeader},
                      {Qt::Key_Space, kHeader},       {Qt::Key_PageDown, kReport}};
  for (const Key& k : keys) {
    QTest::keyClick(&box, k.key);
    EXPECT_EQ(box.CaretIndex(), k.caret) << QKeySequence(k.key).toString().toStdString();
  }
  EXPECT_EQ(spy.count(), 1) << "no key sent a page";
  EXPECT_EQ(box.SelectedIndex(), kProjectSetting);
  EXPECT_TRUE(IsSelected(kProjectSetting));
  EXPECT_TRUE(box.GetItem(kProjectInformation)->IsShown()) << "no key toggled the header";
}

TEST_F(ControlBoxTest, TheCaretIsScrolledIntoViewInAShortPanel) {
  // 70 pixels cannot hold the 150 of the list. Unscrolled, the report line would lie at 130 to
  // 149, outside the viewport, so End has to scroll.
  box.resize(220, 70);
  QApplication::processEvents();
  ASSERT_TRUE(box.verticalScrollBar()->isVisible());
  QTest::keyClick(&box, Qt::Key_End);
  const QRect last = box.GetItemRect(kReport);
  EXPECT_GE(last.top(), 0);
  EXPECT_LE(last.bottom(), box.viewport()->height() - 1);
  // Hit testing follows the scrolled lines.
  EXPECT_EQ(box.HitTest(last.center()), kReport);
  QTest::keyClick(&box, Qt::Key_Home);
  EXPECT_EQ(box.GetItemRect(kHeader).top(), 0);
  EXPECT_EQ(spy.count(), 0);
}

TEST_F(ControlBoxTest, CollapsingAndExpandingKeepTheSelection) {
  Click(kFeedWaterData);
  // Taken while the item is still visible, at y = 99. Once collapsed, the list ends with the
  // header at y = 29, so this point must hit nothing.
  const QPoint former = Centre(kSystemParameters);
  spy.clear();

  Click(kHeader);
  EXPECT_FALSE(box.GetItem(kHeader)->IsShown());
  for (int line = kProjectInformation; line <= kReport; ++line) {
    EXPECT_FALSE(box.GetItem(line)->IsShown());
    EXPECT_EQ(box.GetItemRect(line).height(), 0) << line;
  }
  EXPECT_EQ(box.HitTest(former), -1);
  // The items can be neither hovered nor clicked where they were.
  MoveTo(former);
  EXPECT_EQ(box.HotIndex(), -1);
  EXPECT_EQ(box.viewport()->cursor().shape(), Qt::ArrowCursor);
  QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier, former);
  EXPECT_EQ(spy.count(), 0);
  // Only the header is left for the caret.
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(box.CaretIndex(), kHeader);
  EXPECT_EQ(box.SelectedIndex(), kFeedWaterData);
  EXPECT_TRUE(IsSelected(kFeedWaterData));
  // Kept for the colour checks at the end, because the next click expands the list again.
  const QImage collapsed = Grab();

  Click(kHeader);
  EXPECT_TRUE(box.GetItem(kHeader)->IsShown());
  for (int line = kProjectInformation; line <= kReport; ++line) EXPECT_TRUE(box.GetItem(line)->IsShown());
  EXPECT_EQ(box.SelectedIndex(), kFeedWaterData);
  EXPECT_TRUE(IsSelected(kFeedWaterData));
  EXPECT_EQ(box.HitTest(former), kSystemParameters);
  EXPECT_EQ(spy.count(), 0) << "the header sends no page";

  // Collapsed, nothing but the header's band is drawn: the item band colour is gone.
  EXPECT_EQ(CountPixels(collapsed, collapsed.rect(), [](QRgb p) { return p == kPageItemBandColour; }), 0);
  // Six lines of 20 rows make 120 rows, so nine pixels of band colour in each would already pass
  // the limit.
  EXPECT_GT(CountPixels(Grab(), Grab().rect(), [](QRgb p) { return p == kPageItemBandColour; }), 1000);
  SaveShot(collapsed, "control-panel-collapsed");
}

TEST_F(ControlBoxTest, SelectionByCaption) {
  struct Case {
    const char* caption;
    std::vector<int> pages;
    int selected;
  };
  const Case cases[] = {
      {"System Configuration", {154}, kSystemConfiguration},
      {"Report", {0}, kReport},
      {"system configuration", {}, kProjectInformation},
      {"Quorel Control Panel", {}, kProjectInformation},  // a header shows no page
      {"Nowhere", {}, kProjectInformation},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    box.SelectItemByName("Project Information");
    spy.clear();
    box.SelectItemByName(c.caption);
    EXPECT_EQ(PagesSent(), c.pages);
    EXPECT_EQ(box.SelectedIndex(), c.selected);
  }
  spy.clear();
  // 7 is the first index past the end of the seven lines.
  for (int outside : {-1, 7, 100}) box.SelectItem(outside);
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(box.SelectedIndex(), kProjectInformation);
}

TEST_F(ControlBoxTest, SelectionReachesAHandlerBeforeItReturns) {
  // The view loads the page from inside the signal, as the message was sent synchronously.
  int seenSelected = -2;
  QObject::connect(&box, &CControlBox::PageSelected, [&](int) { seenSelected = box.SelectedIndex(); });
  box.SelectItemByName("Feed Water Data");
  EXPECT_EQ(seenSelected, kFeedWaterData);
}

TEST_F(ControlBoxTest, TheHotLineFollowsTheMouseWithAHandCursor) {
  struct Move {
    QPoint at;
    int hot;
    Qt::CursorShape cursor;
  };
  const Move moves[] = {
      {Centre(kFeedWaterData), kFeedWaterData, Qt::PointingHandCursor},
      {Centre(kReport), kReport, Qt::PointingHandCursor},
      {Centre(kHeader), kHeader, Qt::PointingHandCursor},
      {Empty(), -1, Qt::ArrowCursor},
      {Centre(kProjectInformation), kProjectInformation, Qt::PointingHandCursor},
  };
  for (const Move& m : moves) {
    MoveTo(m.at);
    EXPECT_EQ(box.HotIndex(), m.hot) << m.at.y();
    // Exactly the line under the mouse carries the flag, so the line left behind must have been
    // reset.
    for (int line = 0; line < box.GetCount(); ++line) EXPECT_EQ(box.GetItem(line)->IsHot(), line == m.hot);
    EXPECT_EQ(box.viewport()->cursor().shape(), m.cursor) << m.at.y();
  }
  EXPECT_EQ(spy.count(), 0) << "hovering selects nothing";

  QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(&box, &focusOut);
  EXPECT_EQ(box.HotIndex(), -1);
  EXPECT_FALSE(box.GetItem(kProjectInformation)->IsHot());

  MoveTo(Centre(kSystemParameters));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(box.viewport(), &leave);
  EXPECT_EQ(box.HotIndex(), -1);
}

TEST_F(ControlBoxTest, LinesAreDrawnInThePanelsColoursAndFonts) {
  const QImage plain = Grab();
  SaveShot(plain, "control-panel-expanded");
  EXPECT_EQ(plain.pixel(5, 5), kPanelColour);
  EXPECT_EQ(plain.pixel(5, Centre(kFeedWaterData).y()), kPanelColour) << "left of the band";
  EXPECT_EQ(plain.pixel(15, Centre(kFeedWaterData).y()), kPageItemBandColour);
  EXPECT_EQ(plain.pixel(195, Centre(kFeedWaterData).y()), kPanelColour) << "right of the band";
  EXPECT_EQ(plain.pixel(100, 5), kPanelColour) << "above the header's band";
  EXPECT_EQ(plain.pixel(100, 10), kCategoryBandColour);
  EXPECT_EQ(plain.pixel(100, Empty().y()), kPanelColour);
  EXPECT_EQ(CountPixels(plain, plain.rect(), IsHotInk), 0) << "nothing is hot yet";

  // Hovered: the caption in blue and underlined; the band stays as it was.
  MoveTo(Centre(kFeedWaterData));
  const QImage hot = Grab();
  SaveShot(hot, "control-panel-hot-item");
  const QRect caption = CaptionArea(kFeedWaterData);
  EXPECT_GT(CountPixels(hot, caption, IsHotInk), 40);
  EXPECT_EQ(CountPixels(hot, CaptionArea(kSystemParameters), IsHotInk), 0);
  // Counts blue pixels row by row. Letters leave gaps in a row, while an underline fills it, so
  // one row with more than 50 of the 120 columns blue indicates the underline.
  int longestBlueRow = 0;
  for (int y = caption.top(); y <= caption.bottom(); ++y)
    longestBlueRow =
        std::max(longestBlueRow, CountPixels(hot, QRect(caption.left(), y, caption.width(), 1), IsHotInk));
  EXPECT_GT(longestBlueRow, 50) << "an underline runs under the whole caption";

  // Selected: bold in the window text colour, so more ink than before; hot and selected: bold and
  // blue; the mouse gone: bold in the window text colour again.
  MoveTo(Empty());
  const int normalInk = CountPixels(plain, caption, IsDarkInk);
  box.SelectItemByName("Feed Water Data");
  const QImage selected = Grab();
  SaveShot(selected, "control-panel-selected-item");
  const int boldInk = CountPixels(selected, caption, IsDarkInk);
  // At least a tenth more ink, in whole numbers: with 200 dark pixels before, more than 220 are
  // needed. The mouse was moved away first, since blue ink would count as dark too.
  EXPECT_GT(boldInk, normalInk * 11 / 10);
  EXPECT_EQ(CountPixels(selected, caption, IsHotInk), 0);
  MoveTo(Centre(kFeedWaterData));
  const QImage hotSelected = Grab();
  EXPECT_GT(CountPixels(hotSelected, caption, IsHotInk), CountPixels(hot, caption, IsHotInk));
  MoveTo(Empty());
  // Compares the whole picture, so leaving the line must restore it exactly, with no trace of the
  // hot state.
  EXPECT_EQ(Grab(), selected);
}

TEST_F(ControlBoxTest, CaptionsTooLongForTheirBandEndWithAnEllipsis) {
  const QChar ellipsis(0x2026);
  // At the panel's own width every caption fits, in bold too when it is selected.
  for (int line = 0; line < box.GetCount(); ++line) {
    EXPECT_EQ(box.CaptionAsDrawn(line), box.GetItem(line)->Caption()) << line;
    // Switches a page item to the bold font for the second check. For the header this does
    // nothing, so its caption is simply checked twice.
    box.SelectItem(line);
    EXPECT_EQ(box.CaptionAsDrawn(line), box.GetItem(line)->Caption()) << line;
  }
  // The widths below are meant for the normal font; a caption left bold would be cut sooner.
  box.ClearSelection();

  struct Width {
    int width;
    int line;
    bool cut;
  };
  const Width widths[] = {
      {220, kSystemConfiguration, false},
      {150, kSystemConfiguration, true},
      {150, kReport, false},
      {150, kHeader, true},
      {110, kReport, true},
      {40, kReport, true},
  };
  for (const Width& w : widths) {
    box.resize(w.width, 300);
    QApplication::processEvents();
    const QString shown = box.CaptionAsDrawn(w.line);
    const QString caption = box.GetItem(w.line)->Caption();
    SCOPED_TRACE(std::to_string(w.width) + " " + shown.toStdString());
    if (w.cut) {
      EXPECT_NE(shown, caption);
      // In a very narrow band the drawn text may be empty, with no room even for the ellipsis.
      if (!shown.isEmpty()) {
        EXPECT_TRUE(shown.endsWith(ellipsis));
        // Without its last character, the ellipsis, the drawn text must be the beginning of the
        // caption: "Rep" for a report line drawn as "Rep" and an ellipsis.
        EXPECT_TRUE(caption.startsWith(shown.left(shown.size() - 1)));
      }
    } else {
      EXPECT_EQ(shown, caption);
    }
  }

  // Drawn narrow: no caption ink reaches past its band's end, 10 pixels from the edge.
  box.resize(130, 300);
  QApplication::processEvents();
  // Selected, this long caption is drawn bold, which makes it more likely to run over the band's
  // end.
  box.SelectItemByName("System Configuration");
  const QImage narrow = Grab();
  SaveShot(narrow, "control-panel-narrow");
  EXPECT_EQ(CountPixels(narrow, QRect(121, 0, 9, narrow.height()), IsDarkInk), 0);
  EXPECT_EQ(narrow.pixel(115, Centre(kReport).y()), kPageItemBandColour);
}

TEST_F(ControlBoxTest, RemovingAllItemsLeavesNothingToSelect) {
  box.SelectItemByName("Report");
  // The report line is now both selected and hot, so removing the entries has to reset both
  // indexes.
  MoveTo(Centre(kReport));
  box.RemoveAllItems();
  EXPECT_EQ(box.GetCount(), 0);
  EXPECT_EQ(box.SelectedIndex(), -1);
  EXPECT_EQ(box.HotIndex(), -1);
  // These calls and the key run on an empty list, where an index left over from the removed
  // entries would point at nothing.
  box.ClearSelection();
  box.ClearHot();
  QTest::keyClick(&box, Qt::Key_Down);
  spy.clear();
  box.SelectItem(kReport);
  EXPECT_EQ(spy.count(), 0);
  // Built again, the list is as new.
  AddControlPanelEntries(box);
  EXPECT_EQ(box.GetCount(), 7);
  EXPECT_EQ(box.FindItem("Report"), box.GetItem(kReport));
}

TEST(ControlBoxAddItemTest, ItemsGoAtTheEndOfTheirOwnHeader) {
  // No window is shown; order and visibility are read from the items, not from a picture.
  CControlBox box;
  box.AddItem("A", "a1", kBitmapReport, 1);
  box.AddItem("B", "b1", kBitmapReport, 2);
  box.AddItem("A", "a2", kBitmapReport, 3);
  box.AddItem("B", "b2", kBitmapReport, 4);
  // A page item named like a header does not take items.
  box.AddItem("A", "B", kBitmapReport, 5);
  // By now a page item "B" stands at index 3, ahead of the header "B" at index 4. A lookup by
  // caption alone would find the page item; b3 has to go after b2 under the header.
  box.AddItem("B", "b3", kBitmapReport, 6);
  QStringList captions;
  for (int i = 0; i < box.GetCount(); ++i) captions << box.GetItem(i)->Caption();
  EXPECT_EQ(captions, QStringList({"A", "a1", "a2", "B", "B", "b1", "b2", "b3"}));

  // Collapsing one header hides only its own items.
  box.ToggleCategory(0);
  // Indexes 0 to 3 are the header A and its three items. A header's IsShown() means expanded, so
  // the collapsed header reads false like its items.
  for (int i = 0; i < box.GetCount(); ++i) EXPECT_EQ(box.GetItem(i)->IsShown(), i > 3) << i;
  box.ToggleCategory(1);  // a page item is no header
  EXPECT_TRUE(box.GetItem(1)->Caption() == "a1" && !box.GetItem(1)->IsShown());
}

}  // namespace
}  // namespace quorel
