// Every page loads from the resources with its style sheet, scripts and images and without a script
// error, carries every element the program binds, and behaves as a page of the program must:
// no context menu, no navigation on Enter, buttons that take a click anywhere on their label.
#include <gtest/gtest.h>

#include <QWebFrame>

#include "page_test_host.h"

namespace quorel::pagetest {
namespace {

// What one page must look like from outside. Each test of EveryPage runs once for each of these,
// so a page added to the table gets all the checks without new code.
struct PageCase {
  int id;
  const char* title;
  // Compared after non-breaking spaces have become ordinary ones, so write plain spaces here.
  const char* heading;
  // An empty string, as for page 199, means that no form is expected; it must not be null, since
  // its first character is read.
  const char* form;
  // Elements the program binds or handles on this page (event map and exchange tables).
  std::vector<const char*> ids;
};

// The number alone is enough to find the entry; gtest would otherwise print the bytes of the
// structure.
void PrintTo(const PageCase& c, std::ostream* os) {
  *os << "page " << c.id;
}

// An id renamed on a page has to be renamed here and in the program's binding as well. The page
// numbers must be unique, because they become the test names.
const std::vector<PageCase>& Pages() {
  static const std::vector<PageCase> pages = {
      {199, "Quorel Start Page", "Quorel V3.0 (Ultrafiltration Plant Design)", "", {"filelist"}},
      {200,
       "Project Information",
       "Project Information",
       "fpi",
       {"projectname", "designdate", "designer", "prjnotes", "fpinext", "settoregister", "datepickerimg"}},
      {113,
       "Project Setting",
       "Project Setting",
       "funits",
       {"funitprev",     "funitnext",          "metricunits",      "usunits",          "byuser",
        "pressureunits", "flowunits",          "fluxunits",        "temperatureunits", "velocityunits",
        "lengthunits",   "cubageunits",        "massunits",        "moneyunits",       "timeunits",
        "powerunits",    "saveasdefaultunits", "loaddefaultunits", "chemicallib",      "reportsetting",
        "constpressure", "constfiltrateflux",  "daysofchemrefill", "strainrecov",      "strainporesize",
        "expand_tip",    "expand_info",        "expand_title"}},
      {201,
       "Feed Water Data",
       "Feed Water Data",
       "ffwd",
       {"ffwdprev",         "ffwdnext",      "feedwatertype", "feedwaterntu",      "feedwatertoc",
        "feedwatertss",     "mint",          "avgt",          "dgnotes",           "minttemptunit",
        "mintmaxtlimit",    "mintmintlimit", "avgttemptunit", "avgtmaxtlimit",     "avgtmintlimit",
        "mintlabel",        "avgtlabel",     "avgtrange",     "feedwaternturange", "feedwatertocrange",
        "feedwatertssrange"}},
      {202,
       "System Parameters",
       "System Parameters",
       "sysparam",
       {"sysparamnext",
        "sysparamprev",
        "doseacidinfw",
        "dosecoaginfw",
        "doseinceb",
        "dosealkincip",
        "doseacidincip",
        "moduletype",
        "feedflow",
        "netfiltrateflow",
        "rorecovery",
        "ropermeateflow",
        "filtrateflux",
        "backwashflux",
        "cebflux",
        "backwashfreq",
        "airscourfreq",
        "filtratepress",
        "airinletflow",
        "ffflow",
        "feedflowvelocity",
        "permeatevelocity",
        "bwinletvelocity",
        "bwoutletvelocity",
        "ffinletvelocity",
        "ffoutletvelocity",
        "airinletvelocity",
        "bwtimes",
        "airinletdur",
        "draindur",
        "bw1dur",
        "bw2dur",
        "ffdur",
        "vopendur",
        "ffwatertype",
        "bwwatertype",
        "cebalkfreq",
        "cebacidfreq",
        "chemsoakdur",
        "cipfreq",
        "cipcleandur",
        "cipcleanflow",
        "cipreusetime",
        "cipskids",
        "regacidname",
        "regaciddosage",
        "regcoagname",
        "regcoagdosage",
        "regoxidname",
        "regoxidloc",
        "regoxiddosage",
        "cebacidname",
        "cebaciddosage",
        "cebalkname",
        "cebalkdosage",
        "ceboxidname",
        "ceboxiddosage",
        "cipacidname",
        "cipaciddosage",
        "cipalkname",
        "cipalkdosage",
        "cipoxidname",
        "cipoxiddosage",
        "elecprice",
        "feedpeffic",
        "feedmeffic",
        "recpeffic",
        "recmeffic",
        "bwpeffic",
        "bwmeffic",
        "cippeffic",
        "cipmeffic",
        "oxidpeffic",
        "oxidmeffic",
        "acidpeffic",
        "acidmeffic",
        "alkpeffic",
        "alkmeffic",
        "loadrecommend",
        "flowunit",
        "fluxunit",
        "pressureunit",
        "velocityunit",
        "moneyunit",
        "powerunit",
        "maxfiltrateflux",
        "minbackwashflux",
        "maxbackwashflux",
        "maxcebflux",
        "minffflow",
        "maxffflow",
        "maxfiltratepress",
        "minbackwashfreq",
        "maxbackwashfreq",
        "minairscourfreq",
        "maxairscourfreq",
        "recomdfiltrateflux",
        "recomdbackwashfreq",
        "recomdairscourfreq",
        "recomdairinletflow",
        "recomdffflow",
        "flowtype",
        "modulespec_poplod",
        "recomdwp_poplod",
        "expand_tip",
        "expand_info",
        "expand_title",
        "feedflowlabel",
        "netfiltrateflowlabel",
        "ropermeateflowlabel",
        "ffflowlabel",
        "cipcleanflowlabel",
        "filtratefluxlabel",
        "backwashfluxlabel",
        "cebfluxlabel",
        "filtratepresslabel",
        "elecpricelabel",
        "maxcipcleanflow",
        "airinletflowlabel"}},
      {154,
       "System Configuration",
       "System Configuration",
       "syscfg",
       {"syscfgprev", "syscfgnext", "largesystem", "refreshconfig", "totalskids", "skidsnumber",
        "backupskids", "perskidmodulenumber", "bwracks", "totalmodules", "caltotalmodules",
        "configurationlist", "configlistheadtable", "largesystemnote", "operatingskidtr", "backupskidtr"}},
  };
  return pages;
}

class EveryPage : public ::testing::TestWithParam<PageCase> {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so the tests below can count on a
  // loaded page. Each of them gets its own host and a fresh page.
  void SetUp() override { ASSERT_TRUE(host.LoadPage(GetParam().id)); }
  PageTestHost host;
};

TEST_P(EveryPage, LoadsWithEveryResourceAndNoScriptError) {
  const PageCase& c = GetParam();
  // The joined messages are printed on failure, which shows the script error itself and not only
  // that there was one.
  EXPECT_TRUE(host.ConsoleMessages().isEmpty()) << host.ConsoleMessages().join("\n").toStdString();
  EXPECT_TRUE(host.FailedRequests().isEmpty()) << host.FailedRequests().join("\n").toStdString();
  EXPECT_EQ(host.Eval("document.title").toString().toStdString(), c.title);
  // Headings on the pages may contain U+00A0, which looks like a space but doesn't compare equal
  // to one.
  EXPECT_EQ(host.Eval("document.getElementsByTagName('h1')[0].textContent")
                .toString()
                .replace(QChar(0xA0), ' ')
                .toStdString(),
            c.heading);
  // Both conditions are needed: an image still loading is not complete, while one that failed can
  // be complete and have a width of 0.
  EXPECT_EQ(host.Eval("(function(){ var n = 0, im = document.images;"
                      " for (var i = 0; i < im.length; i++) if (!im[i].complete || !im[i].naturalWidth) n++;"
                      " return n; })()")
                .toInt(),
            0)
      << "an image did not load";
  // Without the style sheet the wrapper would simply take the width the window leaves it, so a
  // fixed 760 pixels shows that the rules arrived.
  EXPECT_EQ(host.ComputedStyle("wrapper", "width").toStdString(), "760px") << "the style sheet did not apply";
  if (*c.form) {
    EXPECT_TRUE(host.Exists(c.form));
  }
  host.SaveScreenshot(QStringLiteral("page-%1").arg(c.id));
}

TEST_P(EveryPage, HoldsEveryBoundElementExactlyOnce) {
  // A count is stronger than a lookup: 0 means the element is gone, and 2 means a duplicate, which
  // a lookup by id would hide by returning the first.
  for (const char* id : GetParam().ids) EXPECT_EQ(host.CountById(id), 1) << id;
}

// The program looks elements up by id or name without regard to case, so no two elements may share
// a key that way, except the radios of one group.
TEST_P(EveryPage, IdsAndNamesAreUniqueIgnoringCase) {
  // The keys of one element are collected first, so an element whose id and name are equal doesn't
  // clash with itself. The name of a radio group counts once, with its first radio, while the id
  // of each radio still counts. An id "MinT" on one element and a name "mint" on another would be
  // reported as "mint".
  const QStringList clashes =
      host.Eval(
              "(function(){ var seen = {}, groups = {}, clashes = [], all = "
              "document.getElementsByTagName('*');"
              " for (var i = 0; i < all.length; i++) {"
              "   var keys = {}; if (all[i].id) keys[all[i].id.toLowerCase()] = 1;"
              "   var grouped = all[i].type === 'radio' && groups[all[i].name];"
              "   if (all[i].name && !grouped) keys[all[i].name.toLowerCase()] = 1;"
              "   if (all[i].type === 'radio') groups[all[i].name] = 1;"
              "   for (var k in keys) { if (seen[k]) clashes.push(k); seen[k] = 1; } }"
              " return clashes; })()")
          .toStringList();
  EXPECT_TRUE(clashes.isEmpty()) << clashes.join(", ").toStdString();
}

TEST_P(EveryPage, CancelsTheContextMenu) {
  // dispatchEvent returns false when a handler has called preventDefault, hence the negation. The
  // event must be created as cancelable, or that call would have no effect, and as bubbling, so
  // that a handler further up than the heading sees it.
  const bool prevented =
      host.Eval(
              "(function(){ var e = document.createEvent('MouseEvents');"
              " e.initMouseEvent('contextmenu', true, true, window, 1, 10, 10, 10, 10, false, false, false,"
              "                  false, 2, null);"
              " var target = document.getElementsByTagName('h1')[0];"
              " return !target.dispatchEvent(e); })()")
          .toBool();
  EXPECT_TRUE(prevented);
}

TEST_P(EveryPage, EnterInATextFieldNeverNavigates) {
  // Keeps the fields a user can type in: text inputs that are rendered with some width, are not
  // read-only and don't carry the hidden class. A page without such a field passes.
  const QStringList fields = host.Eval(
                                     "(function(){ var r = [], all = document.getElementsByTagName('input');"
                                     " for (var i = 0; i < all.length; i++)"
                                     "   if (all[i].type === 'text' && "
                                     "all[i].className.indexOf('hiddentext') < 0 && !all[i].readOnly"
                                     "       && all[i].offsetWidth > 0) r.push(all[i].id);"
                                     " return r; })()")
                                 .toStringList();
  // Taken before the first key, as the address to return to for comparison.
  const QUrl before = host.Url();
  for (const QString& id : fields) {
    host.PressEnter(id);
    // Gives a navigation that Enter has set off time to be requested before the next field is
    // tried.
    host.Wait(5);
  }
  // A request that was refused leaves the address as it was, so the address alone would not reveal
  // it.
  EXPECT_EQ(host.NavigationRequestCount(), 0);
  EXPECT_EQ(host.Url(), before);
}

// The page number alone makes a valid test name.
INSTANTIATE_TEST_SUITE_P(AllPages, EveryPage, ::testing::ValuesIn(Pages()),
                         [](const auto& info) { return std::to_string(info.param.id); });

TEST(PageButtons, AClickOnTheUnderlinedLetterIsAClickOnTheButton) {
  // Each page gets a new host, so clicks and navigation requests of one page are not counted for
  // the next.
  for (int page : {200, 113, 201, 202, 154}) {
    PageTestHost host;
    ASSERT_TRUE(host.LoadPage(page));
    // Listens on the document, where clicks from all the buttons arrive by bubbling, and records
    // what was hit: the id, or the tag name for an element without one. A click that stops at the
    // underlined letter would be recorded as "U".
    host.Eval(
        "window.__clicks = []; document.addEventListener('click',"
        " function (e) { window.__clicks.push(e.target.id || e.target.tagName); }, false);");
    const QStringList buttons =
        host.Eval(
                "(function(){ var r = [], b = document.getElementsByTagName('button');"
                " for (var i = 0; i < b.length; i++) r.push(b[i].id); return r; })()")
            .toStringList();
    ASSERT_FALSE(buttons.isEmpty());
    for (const QString& id : buttons) {
      QWebElement letter = host.Element(id).findFirst("u");
      // Fatal because there would be nothing to click: each button must have its underlined
      // letter.
      ASSERT_FALSE(letter.isNull()) << id.toStdString();
      host.ClickElement(letter);
    }
    // The buttons are clicked in document order, so the two lists must be equal entry for entry. A
    // lost click makes the record shorter, and a click counted twice makes it longer.
    EXPECT_EQ(host.Eval("window.__clicks").toStringList(), buttons) << page;
    EXPECT_EQ(host.NavigationRequestCount(), 0) << page;
  }
}

TEST(PageButtons, NextAndPreviousSitAtTheirSides) {
  PageTestHost host;
  ASSERT_TRUE(host.LoadPage(201));
  EXPECT_EQ(host.ComputedStyle("ffwdnext", "float").toStdString(), "right");
  EXPECT_EQ(host.ComputedStyle("ffwdprev", "float").toStdString(), "left");
  // A button without a type is a submit button, and inside a form a click on it would send the
  // form and navigate away.
  EXPECT_EQ(host.Eval("document.getElementById('ffwdnext').type").toString().toStdString(), "button");
}

TEST(PageAddresses, PageZeroAndUnknownPagesShowAnEmptyPage) {
  // Both numbers must count as a successful load with an empty body: 0 as the page that is meant
  // to be blank, 4242 as one that doesn't exist. Neither may leave a failed request behind.
  for (int id : {0, 4242}) {
    PageTestHost host;
    ASSERT_TRUE(host.LoadPage(id));
    EXPECT_EQ(host.Eval("document.body.children.length").toInt(), 0) << id;
    EXPECT_TRUE(host.FailedRequests().isEmpty()) << id;
  }
}

TEST(PageText, TextareasTakeLineBreaksFromEnter) {
  PageTestHost host;
  ASSERT_TRUE(host.LoadPage(200));
  host.Type("prjnotes", "a");
  // PressKey is told no element, so the key goes where the typing before it left the focus. The
  // order of these three steps matters.
  host.PressKey(Qt::Key_Return);
  host.Type("prjnotes", "b");
  // The second piece of text must be added behind the line break and not replace what is there. A
  // textarea reports its line breaks as "\n" on all platforms.
  EXPECT_EQ(host.Value("prjnotes").toStdString(), "a\nb");
  // The counterpart of the test for single-line fields: here Enter has an effect, but still no
  // navigation.
  EXPECT_EQ(host.NavigationRequestCount(), 0);
}

}  // namespace
}  // namespace quorel::pagetest
