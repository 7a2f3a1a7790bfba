// The pages at the size the program shows them: a maximised 1280 x 800 window leaves about
// 1060 x 740 for the design pages and 1280 x 740 for the start page. The boxes a user sees broken
// when a width or a padding is wrong: the date picker round its calendar, the pop-ups of the System
// Parameters page, one fieldset width and one input column per page. Each state is also saved as a
// screenshot.
#include <gtest/gtest.h>

#include <QRectF>
#include <QVariantMap>
#include <array>

#include "page_test_host.h"

namespace quorel::pagetest {
namespace {

const QSize kDesignPane(1060, 740);
const QSize kStartPane(1280, 740);

std::string S(const QString& s) {
  return s.toStdString();
}

// Prints a rectangle the way the failure messages show it, for example "(10, 20, 730 x 50)": left,
// top, then width by height.
std::string S(const QRectF& r) {
  return QStringLiteral("(%1, %2, %3 x %4)")
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height())
      .toStdString();
}

// Page-side helpers of these tests; selectors and ids reach them as data.
const char kLayoutHelpers[] = R"JS(
window.__layoutBox = function (e) {
  var r = e.getBoundingClientRect();
  return [r.left + window.pageXOffset, r.top + window.pageYOffset, r.width, r.height];
};
window.__layoutShown = function (e) {
  return e.getClientRects().length > 0 && window.getComputedStyle(e, null).visibility !== 'hidden';
};
// Boxes of the rendered elements that match a selector, in document order.
window.__layoutBoxes = function (selector) {
  var all = document.querySelectorAll(selector), r = [];
  for (var i = 0; i < all.length; i++) if (__layoutShown(all[i])) r.push(__layoutBox(all[i]));
  return r;
};
// The rendered elements whose content sticks out of their box (a box that scrolls holds its
// content), named for the message.
window.__layoutOverflowing = function (selector) {
  var all = document.querySelectorAll(selector), r = [];
  for (var i = 0; i < all.length; i++) {
    var scrolls = /^(auto|scroll)$/.test(window.getComputedStyle(all[i], null).overflowX);
    if (__layoutShown(all[i]) && !scrolls && all[i].scrollWidth > all[i].clientWidth)
      r.push((all[i].id || all[i].tagName) + ' "' + all[i].textContent.replace(/\s+/g, ' ').substr(0, 40) +
             '" ' + all[i].scrollWidth + ' > ' + all[i].clientWidth);
  }
  return r;
};
// Whether a point of the page, scrolled into view, shows the element or something inside it (and
// not the page behind it, or nothing where a box clips it).
window.__layoutShows = function (id, x, y) {
  var e = document.getElementById(id);
  window.scrollTo(Math.max(0, x - document.documentElement.clientWidth / 2),
                  Math.max(0, y - document.documentElement.clientHeight / 2));
  var hit = document.elementFromPoint(x - window.pageXOffset, y - window.pageYOffset);
  return !!hit && (hit === e || e.contains(hit));
};
// The visible part of the page.
window.__layoutViewport = function () {
  return [window.pageXOffset, window.pageYOffset, document.documentElement.clientWidth,
          document.documentElement.clientHeight];
};
// A pop-up layer: its box, its data table, the box that scrolls the table sideways (its visible
// area; none when nothing scrolls), its close control and the last heading of its table. With
// `toEnd`, the scrolling box is first scrolled as far right as it goes.
window.__layoutPopUp = function (id, toEnd) {
  var layer = document.getElementById(id), table = layer.getElementsByClassName('tbdata')[0];
  var scroller = null;
  for (var e = table; e && e !== layer.parentNode; e = e.parentNode) {
    var overflow = window.getComputedStyle(e, null).overflowX;
    if ((overflow === 'auto' || overflow === 'scroll') && e.scrollWidth > e.clientWidth) { scroller = e; break; }
  }
  if (scroller && toEnd) scroller.scrollLeft = scroller.scrollWidth;
  var headings = table.getElementsByTagName('th');
  var r = {layer: __layoutBox(layer), table: __layoutBox(table),
           close: __layoutBox(layer.getElementsByClassName('close')[0]),
           lastHeading: __layoutBox(headings[headings.length - 1])};
  if (scroller) {
    var b = __layoutBox(scroller);
    r.scroller = [b[0] + scroller.clientLeft, b[1] + scroller.clientTop, scroller.clientWidth, scroller.clientHeight];
    r.scrollLeft = scroller.scrollLeft;
  }
  return r;
};
)JS";

// Turns the [left, top, width, height] array of the page helpers into a rectangle; [10, 20, 730,
// 50] has its right edge at 740. Anything that isn't four entries long becomes an empty rectangle,
// which Inside refuses as its inner box, so a failed call can't pass as a box that fits.
QRectF RectOf(const QVariant& v) {
  const QVariantList r = v.toList();
  return r.size() == 4 ? QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble())
                       : QRectF();
}

// Within, to a pixel of rounding.
bool Inside(const QRectF& inner, const QRectF& outer) {
  // An empty box has to be refused first, since a box of no size would fit almost anywhere. Each
  // edge may then be half a pixel out: against an outer edge at 738, 738.4 passes and 738.6 fails.
  return !inner.isEmpty() && inner.left() >= outer.left() - 0.5 && inner.right() <= outer.right() + 0.5 &&
         inner.top() >= outer.top() - 0.5 && inner.bottom() <= outer.bottom() + 0.5;
}

// Loads a page at the program's size and measures it through the script helpers above. The
// measuring methods work only on a page that Load has opened, because Load puts the helpers there.
class PageLayout : public ::testing::Test {
 protected:
  void Load(int page, bool expanded = false) {
    // The size is set before the page loads, so that its first layout already has the width the
    // program gives it.
    host.Resize(page == 199 ? kStartPane : kDesignPane);
    ASSERT_TRUE(host.LoadPage(page));
    // The helpers are properties of the page's window and go with it, so they must be put in again
    // after each load.
    host.Eval(kLayoutHelpers);
    if (expanded) host.Click("expand_tip");
    // Stands after the helpers and the expanding click so that a script error in either is
    // reported here and not as a puzzling measurement later.
    ASSERT_TRUE(host.ConsoleMessages().isEmpty()) << S(host.ConsoleMessages().join("\n"));
  }
  // Elements that are not rendered are left out, and a selector that matches nothing gives an
  // empty list. Callers must check for that before looping, or the loop would pass without having
  // looked at anything.
  QList<QRectF> Boxes(const QString& selector) {
    QList<QRectF> boxes;
    for (const QVariant& v : host.Call("__layoutBoxes", {selector}).toList()) boxes << RectOf(v);
    return boxes;
  }
  // Its rectangles are compared with those of Boxes and Viewport, so all three have to use page
  // coordinates, with the scroll offset included.
  QRectF Box(const QString& id) { return host.PageRect(id); }
  // Follows the scroll position: after a call of Shows, which scrolls, the answer is a different
  // part of the page.
  QRectF Viewport() { return RectOf(host.Call("__layoutViewport")); }
  // Each entry names the element and gives the two widths, content first, so "740 > 730" means ten
  // pixels too many. An empty list is the good result.
  QStringList Overflowing(const QString& selector) {
    return host.Call("__layoutOverflowing", {selector}).toStringList();
  }
  // Scrolls the page as a side effect. The coordinates travel as text, which works because the
  // script only subtracts from them and so turns them into numbers; an addition there would join
  // the strings.
  bool Shows(const QString& id, const QPointF& p) {
    return host.Call("__layoutShows", {id, QString::number(p.x()), QString::number(p.y())}).toBool();
  }
  // The flag travels as text, and in script any text but the empty one counts as true, "0" and
  // "false" included. The map has "scroller" and "scrollLeft" only if some box scrolls the table.
  QVariantMap PopUp(const QString& id, bool toEnd) {
    return host.Call("__layoutPopUp", {id, toEnd ? "1" : ""}).toMap();
  }

  PageTestHost host;
};

// A page as the program shows it: the program's writes (element, property, value) give the widest
// unit captions, so that the labels are as long as they get, and show the rows that start hidden.
struct PageState {
  int page;
  bool expanded;
  std::vector<std::array<const char*, 3>> writes;
};

// gtest finds this by the type's namespace and uses it in failure messages; without it the
// parameter would be printed as raw bytes.
void PrintTo(const PageState& s, std::ostream* os) {
  *os << "page " << s.page << (s.expanded ? " expanded" : "");
}

// The local static is built on the first call, so the list is ready whenever the instantiation
// below asks for it. Pages 113 and 202 come twice, folded and expanded. Page 199 is not among
// them, as it has its own pane size and its own test.
const std::vector<PageState>& DesignPageStates() {
  static const std::vector<PageState> states = {
      {200, false, {}},
      {113, false, {}},
      {113, true, {}},
      {201, false, {{"minttemptunit", "value", "1"}, {"avgttemptunit", "value", "1"}}},
      {202, false, {{"flowunit", "value", "9"}, {"fluxunit", "value", "0"}, {"pressureunit", "value", "8"}}},
      {202,
       true,
       {{"flowunit", "value", "9"},
        {"fluxunit", "value", "0"},
        {"pressureunit", "value", "8"},
        {"velocityunit", "value", "0"},
        {"moneyunit", "value", "1"},
        {"powerunit", "value", "1"}}},
      {154, false, {{"largesystem", "checked", "true"}}},
  };
  return states;
}

// PageLayout is already a gtest fixture, so the parameter comes in through a second base;
// TestWithParam would bring a second Test with it.
class DesignPageLayout : public PageLayout, public ::testing::WithParamInterface<PageState> {
 protected:
  void SetUp() override {
    // If the load fails here, gtest skips the test body, unlike in the tests that call Load
    // themselves.
    Load(GetParam().page, GetParam().expanded);
    // The writes must follow the load, which replaces the document and would drop them.
    for (const auto& [id, property, value] : GetParam().writes) host.Write(id, property, value);
  }
  // Expanded states get their own name, "pane-202-expanded" beside "pane-202", so that one picture
  // doesn't overwrite the other.
  QString Name() const {
    return QStringLiteral("pane-%1%2").arg(GetParam().page).arg(GetParam().expanded ? "-expanded" : "");
  }
};

TEST_P(DesignPageLayout, EveryFieldsetHasTheOneWidthAndHoldsItsContent) {
  const QList<QRectF> fieldsets = Boxes("fieldset");
  ASSERT_FALSE(fieldsets.isEmpty());
  const QRectF content = Box("content");
  for (const QRectF& f : fieldsets) {
    EXPECT_EQ(f.width(), 730) << S(f);
    EXPECT_TRUE(f.left() >= content.left() && f.right() <= content.right())
        << "outside the page's column: " << S(f);
  }
  // Takes in each element inside the fieldsets as well, so the message names the one that is too
  // wide and not just the fieldset round it.
  const QStringList overflowing = Overflowing("fieldset, fieldset *");
  EXPECT_TRUE(overflowing.isEmpty()) << S(overflowing.join("\n"));
  // The checks in the loop and above are not fatal, so the picture is saved for a broken layout
  // too, when it is needed most.
  host.SaveScreenshot(Name());
}

TEST_P(DesignPageLayout, TheInputColumnStandsAtOnePlace) {
  const QList<QRectF> inputs = Boxes("fieldset td.input");
  ASSERT_FALSE(inputs.isEmpty());
  // Each cell is measured against the first one. The column as a whole may move without a failure
  // here, but no cell may leave it.
  for (const QRectF& cell : inputs) EXPECT_EQ(cell.left(), inputs.first().left()) << S(cell);
  // The labels fit their column: none runs into its input.
  const QStringList labels = Overflowing("fieldset table.blur th");
  EXPECT_TRUE(labels.isEmpty()) << S(labels.join("\n"));
}

INSTANTIATE_TEST_SUITE_P(DesignPane, DesignPageLayout, ::testing::ValuesIn(DesignPageStates()),
                         [](const auto& info) {
                           // Test names must be unique and hold only letters, digits and
                           // underscores. Without the suffix, pages 113 and 202 would each give
                           // the same name twice.
                           return std::to_string(info.param.page) + (info.param.expanded ? "Expanded" : "");
                         });

TEST_F(PageLayout, TheStartPageBlocksHoldTheirItems) {
  Load(199);
  const QList<QRectF> blocks = Boxes("#startpage table.blur");
  // Fatal, because the first block is used below as the frame for the three items.
  ASSERT_EQ(blocks.size(), 2);
  for (const QRectF& block : blocks) EXPECT_EQ(block.width(), 738) << S(block);
  for (const char* selector : {".NewUFFile", ".OpenUFFile", ".FloderSetting"}) {
    const QList<QRectF> item = Boxes(selector);
    // Exactly one rendered element may match; with none, taking the first would be invalid.
    ASSERT_EQ(item.size(), 1) << selector;
    EXPECT_TRUE(Inside(item.first(), blocks.first())) << selector << " " << S(item.first());
  }
  // The bottom edge band closes each block right under its last item, with no white line between.
  const QList<QRectF> edges = Boxes("#startpage table.blur > tbody > tr:last-child");
  // The child combinators keep the rows of tables nested inside a block out of the result, which
  // leaves one closing row for each block.
  ASSERT_EQ(edges.size(), 2);
  for (const QRectF& edge : edges) EXPECT_EQ(edge.height(), 9) << S(edge);
  // The start page has to fit its pane whole, so that it needs no scrolling.
  EXPECT_TRUE(Inside(Box("wrapper"), Viewport()));
  host.SaveScreenshot("pane-199");
}

// The list keeps its columns seven pixels a heading letter wide and scrolls sideways to them.
TEST_F(PageLayout, TheConfigurationListKeepsItsColumnWidthsAndScrollsSideways) {
  Load(154);
  host.Call("AddNewItem", {"configurationlist", "40", "5", "4", "1", "200", "1"});
  // Gives for each heading its number of letters and its width in pixels, spaces in the heading
  // counted as letters.
  const QVariantList headings =
      host.Eval(
              "(function(){ var r = [], h = "
              "document.getElementById('configurationlist').getElementsByTagName('th');"
              " for (var i = 0; i < h.length; i++) r.push([h[i].textContent.length, h[i].offsetWidth]);"
              " return r; })()")
          .toList();
  ASSERT_EQ(headings.size(), 7);
  // The first column is not held to the rule. For the others, a heading of 12 letters needs at
  // least 84 pixels.
  for (int c = 1; c < headings.size(); ++c) {
    const QVariantList h = headings[c].toList();
    EXPECT_GE(h[1].toInt(), 7 * h[0].toInt()) << "column " << c;
  }
  EXPECT_EQ(Box("configurationlist").width(), 710);
  EXPECT_EQ(S(host.ComputedStyle("configurationlist", "overflow-x")), "auto");
  // Completes the two checks before it: a list of the right width that may scroll would also pass
  // with its columns squeezed. Content wider than the visible area shows that they were not.
  EXPECT_GT(host.Eval("document.getElementById('configurationlist').scrollWidth").toInt(),
            host.Eval("document.getElementById('configurationlist').clientWidth").toInt());
}

TEST_F(PageLayout, TheDatePickerGoesRoundItsWholeCalendar) {
  Load(200);
  // A fixed and valid date goes in before the picker opens; 2008 is a leap year, so 29 February
  // exists.
  host.WriteValue("designdate", "2008-2-29");
  host.Click("datepickerimg");
  host.Wait(20);
  // Fatal, since a layer that is not shown has no box worth measuring.
  ASSERT_TRUE(host.IsShown("calendarlayer"));
  const QRectF layer = Box("calendarlayer");
  const QRectF calendar = Box("calendartable");
  // The layer's 2-pixel border and grey background go round the calendar.
  EXPECT_GE(layer.width(), calendar.width() + 4) << S(layer) << " " << S(calendar);
  // The 4 pixels above are 2 on the left and 2 on the right, and the same 2 are taken off each
  // edge here. Width alone would let a calendar pass that is wide enough but stands shifted over
  // the border.
  EXPECT_TRUE(Inside(calendar, layer.adjusted(2, 2, -2, -2))) << S(layer) << " " << S(calendar);
  EXPECT_TRUE(Inside(layer, Viewport())) << S(layer);
  host.SaveScreenshot("pane-200-datepicker");
}

// The pop-up's data table fits it, or scrolls sideways inside it with the close control in view.
class PopUpLayout : public PageLayout, public ::testing::WithParamInterface<const char*> {};

TEST_P(PopUpLayout, ShowsItsWholeTableWithTheCloseControlInView) {
  const QString id = GetParam();
  Load(202);
  // Opens the layer by the page's own function. The click that does so for a user is tested with
  // the page's content.
  host.Call("Show", {id});
  host.Wait(700);
  ASSERT_TRUE(host.IsShown(id));
  // A snapshot from before anything scrolls. Positions that depend on the table's scrolling have
  // to be read again later.
  const QVariantMap shown = PopUp(id, false);
  const QRectF layer = RectOf(shown["layer"]);
  EXPECT_EQ(layer.width(), 738);
  // Seen whole: no box of the page clips a corner of it.
  const QRectF corners = layer.adjusted(3, 3, -3, -3);
  // The points lie 3 pixels inside the corners, clear of the edge itself. All four are tried
  // because a box that clips may cut off just one side.
  for (const QPointF& p :
       {corners.topLeft(), corners.topRight(), corners.bottomLeft(), corners.bottomRight()})
    EXPECT_TRUE(Shows(id, p)) << "cut off at (" << p.x() << ", " << p.y() << ") of " << S(layer);
  // Shows has scrolled the page to reach the corners. The viewport checks below, and the click at
  // a point further down, count on the page standing at its origin again.
  host.Eval("window.scrollTo(0, 0)");
  EXPECT_TRUE(Inside(RectOf(shown["close"]), layer));
  EXPECT_TRUE(Inside(RectOf(shown["close"]), Viewport()));
  host.SaveScreenshot(QStringLiteral("pane-202-%1").arg(id));

  const QRectF table = RectOf(shown["table"]);
  // No scrolling box means that the table has to fit as it is, and there is nothing more to try.
  // Either pop-up may take either way, so a table that grows or shrinks needs no change here.
  if (!shown.contains("scroller")) {
    EXPECT_TRUE(Inside(table, layer)) << S(table) << " in " << S(layer);
    return;
  }
  // This is the visible area without the scroll bar, so the click 7 pixels below its bottom and 7
  // in from its right lands on the far end of the bar, where a click moves the table's right part
  // into view.
  const QRectF scroller = RectOf(shown["scroller"]);
  EXPECT_TRUE(Inside(scroller, layer)) << S(scroller) << " in " << S(layer);
  // The scroll bar below the table scrolls it; using it is no click on the pop-up, which stays.
  host.ClickAt(QPoint(int(scroller.right()) - 7, int(scroller.bottom()) + 7));
  host.Wait(50);
  EXPECT_TRUE(host.IsShown(id));
  // Measured afresh, as the first snapshot still has the old position. Anything above 0 proves
  // that the bar took the click.
  EXPECT_GT(PopUp(id, false)["scrollLeft"].toInt(), 0);
  // Setting scrollLeft to the full content width is more than it can take, and the browser stops
  // at the end. The scrolling box itself stays in place, so the earlier rectangle still serves as
  // the frame.
  const QVariantMap scrolled = PopUp(id, true);
  EXPECT_TRUE(Inside(RectOf(scrolled["lastHeading"]), scroller))
      << "the last column comes into view: " << S(RectOf(scrolled["lastHeading"]));
  // The close control must not travel with the columns: scrolled to the end, it still has to lie
  // on the layer.
  EXPECT_TRUE(Inside(RectOf(scrolled["close"]), layer));
  EXPECT_TRUE(host.IsShown(id));
  host.SaveScreenshot(QStringLiteral("pane-202-%1-scrolled").arg(id));
}

// The layer's id doubles as the test name, which works because it has only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(SystemParameters, PopUpLayout,
                         ::testing::Values("recomdwp_poplod", "modulespec_poplod"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace quorel::pagetest
