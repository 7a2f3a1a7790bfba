// What the pages hold before the program writes anything: option lists, resource values of the
// hidden fields, captions, and the pop-up layers of the System Parameters page. Also screenshots of
// the design pages filled the way the program fills them.
#include <gtest/gtest.h>

#include "page_test_host.h"

namespace quorel::pagetest {
namespace {

// Gives gtest a std::string, so that a failed comparison prints readable text on both sides. The
// conversion yields UTF-8, which is what literals such as "m³/hr" below hold.
std::string S(const QString& s) {
  return s.toStdString();
}

// gtest builds a new fixture for each test, so a value written or a layer opened in one test can't
// reach the next. The host has no page of ours until Load has run, so each test starts with it.
class PageContent : public ::testing::Test {
 protected:
  // A fatal assertion needs a void function and leaves only that function. After a failed load the
  // calling test therefore still runs on, and its later failures are consequences of this one.
  void Load(int page) { ASSERT_TRUE(host.LoadPage(page)); }
  PageTestHost host;
};

TEST_F(PageContent, ProjectSettingUnitOptions) {
  Load(113);
  // QStringList compares entry by entry, so an option that only changes its place fails just as a
  // renamed or added one does.
  const std::vector<std::pair<const char*, QStringList>> values = {
      {"pressureunits", {"BAR", "PSI", "PAR", "KPA", "MPA", "ATM", "MHO", "MHG", "MMHG"}},
      {"flowunits", {"CFS", "CFH", "GPM", "UKGPM", "MGD", "AFD", "BPD", "LPS", "LPM", "MLD", "CMH", "CMD"}},
      {"fluxunits", {"GFD", "LMD", "LMH"}},
      {"temperatureunits", {"C", "F"}},
      {"velocityunits", {"FPS", "MPS"}},
      {"lengthunits", {"CM", "MM", "M", "FT", "INCH", "ML"}},
      {"cubageunits", {"L", "M3", "G", "UKG (uk)"}},
      {"massunits", {"MG", "GM", "KG", "T", "LB", "OZ"}},
      {"moneyunits", {"RMB", "USA"}},
      {"timeunits", {"SEC", "MINU", "HOUR", "DAY", "MONTH", "YEAR"}},
      {"powerunits", {"KW", "HP"}},
      {"strainporesize", {"100", "130", "150", "200", "250"}},
  };
  // EXPECT lets the loop go on, so one run reports all the lists that differ, each named by its
  // select.
  for (const auto& [select, expected] : values) EXPECT_EQ(host.OptionValues(select), expected) << select;
  // Position ties a caption to its value: CFS and "ft³/s" are both at 0, CMH and "m³/hr" both at
  // 10. A caption moved without its value fails here. The parentheses round the QStringList are
  // needed because the preprocessor would split the macro's arguments at the commas inside bare
  // braces.
  EXPECT_EQ(host.OptionTexts("flowunits"),
            (QStringList{"ft³/s", "ft³/h", "gpm", "gpm (uk)", "mgd", "a-f/day", "lb/day", "l/s", "l/min",
                         "mile³/day", "m³/hr", "m³/day"}));
  EXPECT_EQ(host.OptionTexts("cubageunits"), (QStringList{"l", "m³", "gallons", "gallons (uk)"}));
  EXPECT_EQ(host.OptionTexts("timeunits"),
            (QStringList{"second(s)", "minute(s)", "hour(s)", "day(s)", "month(s)", "year(s)"}));
  // Metric units start chosen, but neither of the two mode controls does. A page that preselects
  // one of them fails here.
  EXPECT_TRUE(host.Checked("metricunits"));
  EXPECT_FALSE(host.Checked("constpressure"));
  EXPECT_FALSE(host.Checked("constfiltrateflux"));
  EXPECT_EQ(S(host.Value("daysofchemrefill")), "1");
  EXPECT_EQ(S(host.Value("strainrecov")), "99.5");
  // Members of a group share a name and differ in id, so counting by name notices a control that
  // lost its name or one too many.
  EXPECT_EQ(host.Eval("document.getElementsByName('unitssystem').length").toInt(), 3);
  EXPECT_EQ(host.Eval("document.getElementsByName('analysismode').length").toInt(), 2);
  // The comparison is exact, leading blank included.
  EXPECT_EQ(S(host.Text("chemicallib")), " -- Click Here to Edit Chemicals --");
}

TEST_F(PageContent, FeedWaterRangeOptions) {
  Load(201);
  EXPECT_EQ(host.OptionTexts("feedwatertype"),
            (QStringList{"Waste Water", "Surface Water", "Sea Water", "Pretreated Surface Water",
                         "Municipal Water", "Ground Water"}));
  const QStringList ntu = host.OptionTexts("feedwaterntu");
  // Fatal, because the lines below index into the list and reading entry 10 of a shorter one would
  // be out of range.
  ASSERT_EQ(ntu.size(), 15);
  EXPECT_EQ(S(ntu.first()), "Unknown");
  // "Unknown" takes index 0, so index 10 is the tenth range.
  EXPECT_EQ(S(ntu.at(10)), "<50");
  // The sign is the single character U+2265. This last of 15 entries has index 14, the one
  // FilledPagesScreenshots selects.
  EXPECT_EQ(ntu.last(), QString(QChar(0x2265)) + "300");
  EXPECT_EQ(host.OptionTexts("feedwatertoc"), (QStringList{"Unknown", "<5", "<10", "<15", "<20", "<25", "<30",
                                                           "<35", "<40", QString(QChar(0x2265)) + "40"}));
  const QStringList tss = host.OptionTexts("feedwatertss");
  // Only the end of this list is fixed, counted from the back. Its length may change as long as
  // two entries remain.
  EXPECT_EQ(S(tss.at(tss.size() - 2)), "<90");
  EXPECT_EQ(tss.last(), QString(QChar(0x2265)) + "100");
  // The value differs from the caption: the sign shown to the user is spelled "ge" in what the
  // page hands over.
  EXPECT_EQ(host.OptionValues("feedwatertss").last().toStdString(), "ge100");
  // The limits in these two notes are the figures of the last options above, 40 and 100, so a
  // change to one list has to reach its note too.
  EXPECT_EQ(S(host.Text("feedwatertocrange")), "TOC Range: < 40 ppm.");
  EXPECT_EQ(S(host.Text("feedwatertssrange")), "TSS Range: < 100 ppm.");
}

TEST_F(PageContent, SystemParametersResourceValues) {
  Load(202);
  EXPECT_EQ(host.OptionValues("moduletype"), (QStringList{"MA20", "MA30", "MB20", "MB30"}));
  // Values are compared as text, so "2.50" in place of "2.5" fails although the number is the
  // same.
  const std::pair<const char*, const char*> hidden[] = {
      {"minbackwashflux", "100"}, {"maxbackwashflux", "150"}, {"maxcebflux", "150"},
      {"minffflow", "1"},         {"maxffflow", "2.5"},       {"maxfiltratepress", "2.5"},
      {"minbackwashfreq", "15"},  {"maxbackwashfreq", "60"},  {"recomdbackwashfreq", "60"},
      {"minairscourfreq", "0.5"}, {"maxairscourfreq", "12"},  {"flowtype", "1"},
      {"minairinletdur", "20"},   {"maxairinletdur", "60"},   {"minvopendur", "5"},
      {"maxvopendur", "20"},      {"minchemsoakdur", "5"},    {"maxchemsoakdur", "30"},
      {"mincipfreq", "30"},       {"maxcipfreq", "120"},      {"mincipcleandur", "30"},
      {"maxcipcleandur", "150"},  {"maxcipcleanflow", "3.5"},
  };
  for (const auto& [id, value] : hidden) {
    EXPECT_EQ(S(host.Value(id)), value) << id;
    // A field's value can be read whether or not it is rendered, so the check above would pass for
    // a field the user can see. This one keeps the limits out of sight.
    EXPECT_FALSE(host.IsShown(id)) << id;
  }
  // The caption is already on the page before any unit is written to it.
  EXPECT_EQ(S(host.UnitCaption("netfiltrateflowlabel")), "m³/hr");
  EXPECT_EQ(host.OptionValues("regoxidloc"), (QStringList{"_ATBW", "_ATSOURCE"}));
  EXPECT_EQ(host.OptionTexts("bwwatertype"),
            (QStringList{"UF Filtrate Water", "1st RO Concentrate Water", "1st RO Permeate Water"}));
  EXPECT_EQ(host.OptionTexts("ffwatertype"),
            (QStringList{"Feed Water", "UF Filtrate Water", "Other Water Sources"}));
  EXPECT_EQ(S(host.Eval("document.getElementById('regcoagname').title").toString()), "Acid Name");
}

TEST_F(PageContent, PopUpLayersComeAndGoAndHidingRoundsAgain) {
  Load(202);
  for (const char* layer : {"recomdwp_poplod", "modulespec_poplod"})
    EXPECT_FALSE(host.IsShown(layer)) << layer;
  // Takes the second "declare" element in document order and the first span in it. Another such
  // element placed earlier on the page would send this click elsewhere.
  host.Eval("document.getElementsByClassName('declare')[1].getElementsByTagName('span')[0].click()");
  // The layer needs time to finish appearing: the opacity below has to read exactly 1.
  host.Wait(700);
  EXPECT_TRUE(host.IsShown("recomdwp_poplod"));
  EXPECT_EQ(S(host.ComputedStyle("recomdwp_poplod", "opacity")), "1");
  EXPECT_EQ(S(host.ComputedStyle("recomdwp_poplod", "width")), "738px");
  host.SaveScreenshot("page-202-recommended");
  // Written while the layer is open and read after it closes, so the rounding can only come from
  // what happens in between: 0.123457 comes back as 0.12. Written before the layer opened, the
  // value could not tell opening from closing.
  host.WriteValue("filtrateflux", "0.123457");
  // A click on the layer itself closes it. The second layer below is closed by its close control
  // instead, so both ways are covered.
  host.Click("recomdwp_poplod");
  host.Wait(700);
  EXPECT_FALSE(host.IsShown("recomdwp_poplod"));
  EXPECT_EQ(S(host.Value("filtrateflux")), "0.12");

  // The control that opens this layer is found from the layer: the first span under their common
  // parent. Moving the layer in the markup breaks this path.
  host.Eval(
      "document.getElementById('modulespec_poplod').parentNode.getElementsByTagName('span')[0].click()");
  host.Wait(700);
  EXPECT_TRUE(host.IsShown("modulespec_poplod"));
  // Looks for pieces of the table's text, so rows and columns may be rearranged while the figures
  // must stay.
  const QString table = host.Text("modulespec_poplod");
  for (const char* text : {"Module Properties", "MA20", "MA30", "MB20", "MB30", "SI units", "US units",
                           "Fibers per Module", "Housing", "1856 mm", "33 m²", "77 m²", "225 mm"})
    EXPECT_TRUE(table.contains(QString::fromUtf8(text))) << text;
  // naturalWidth is the picture's own width and stays 0 if it could not be loaded. The width a
  // style gives the element would not show that.
  EXPECT_EQ(
      host.Eval("document.getElementById('modulespec_poplod').getElementsByTagName('img')[0].naturalWidth")
          .toInt(),
      680);
  host.SaveScreenshot("page-202-modules");
  host.Eval("document.getElementById('modulespec_poplod').getElementsByClassName('close')[0].click()");
  host.Wait(700);
  EXPECT_FALSE(host.IsShown("modulespec_poplod"));
}

// The design pages as the program leaves them after writing a project's values (for a look).
TEST_F(PageContent, FilledPagesScreenshots) {
  Load(201);
  // The list type is written out because a bare nested brace list gives a range-for nothing to
  // deduce a pair from.
  for (auto [id, value] : std::initializer_list<std::pair<const char*, const char*>>{{"minttemptunit", "0"},
                                                                                     {"mintmaxtlimit", "35"},
                                                                                     {"mintmintlimit", "1"},
                                                                                     {"avgttemptunit", "0"},
                                                                                     {"avgtmaxtlimit", "35"},
                                                                                     {"avgtmintlimit", "1"},
                                                                                     {"mint", "15"},
                                                                                     {"avgt", "10"}})
    host.WriteValue(id, value);
  // selectedIndex counts from zero: 1 is "Surface Water" and 14 the last turbidity entry, as
  // FeedWaterRangeOptions lists them.
  host.Write("feedwatertype", "selectedIndex", "1");
  host.Write("feedwaterntu", "selectedIndex", "14");
  host.SaveScreenshot("filled-201");

  Load(202);
  // Opens the collapsible part first, so that the picture includes the fields in it.
  host.Eval("changeExpand('expand_tip', 'expand_info', 'expand_title')");
  // The flows agree with each other: a recovery of 75 per cent of the net filtrate flow 100 gives
  // the permeate flow 75. A field may also take a word, as elecprice does here.
  for (auto [id, value] : std::initializer_list<std::pair<const char*, const char*>>{
           {"flowunit", "10"},           {"fluxunit", "2"},
           {"pressureunit", "0"},        {"velocityunit", "1"},
           {"moneyunit", "1"},           {"powerunit", "0"},
           {"maxfiltrateflux", "100"},   {"minbackwashflux", "100"},
           {"maxbackwashflux", "150"},   {"maxcebflux", "150"},
           {"minffflow", "1"},           {"maxffflow", "2.5"},
           {"maxfiltratepress", "2.5"},  {"minbackwashfreq", "15"},
           {"maxbackwashfreq", "60"},    {"minairscourfreq", "0.5"},
           {"maxairscourfreq", "12"},    {"recomdfiltrateflux", "60"},
           {"recomdbackwashfreq", "30"}, {"recomdairscourfreq", "6"},
           {"recomdairinletflow", "8"},  {"recomdffflow", "1.5"},
           {"feedflow", "105.26"},       {"netfiltrateflow", "100"},
           {"rorecovery", "75"},         {"ropermeateflow", "75"},
           {"filtrateflux", "130"},      {"backwashflux", "100"},
           {"cebflux", "100"},           {"backwashfreq", "30"},
           {"airscourfreq", "6"},        {"filtratepress", "1.5"},
           {"airinletflow", "8"},        {"ffflow", "1.5"},
           {"airinletdur", "30"},        {"elecprice", "Unknown"}})
    host.WriteValue(id, value);
  host.SaveScreenshot("filled-202");

  Load(154);
  // Write sets a named property where WriteValue sets the value; a check box needs its checked
  // property.
  host.Write("largesystem", "checked", "true");
  // The counts follow from each other: 4 skids and 1 backup make 5, 5 times 40 modules make 200,
  // and the 4 skids without the backup make 160.
  for (auto [id, value] :
       std::initializer_list<std::pair<const char*, const char*>>{{"skidsnumber", "4"},
                                                                  {"backupskids", "1"},
                                                                  {"perskidmodulenumber", "40"},
                                                                  {"totalskids", "5"},
                                                                  {"totalmodules", "200"},
                                                                  {"caltotalmodules", "160"},
                                                                  {"bwracks", "1"}})
    host.WriteValue(id, value);
  // The row repeats the figures just written, in the order of the list's columns, so fields and
  // list agree in the picture.
  host.Call("AddNewItem", {"configurationlist", "40", "5", "4", "1", "200", "1"});
  host.SaveScreenshot("filled-154");
  // Comes last so that the pictures are already saved when it fails. Nothing compares them; script
  // messages are the only thing this test judges.
  EXPECT_TRUE(host.ConsoleMessages().isEmpty()) << S(host.ConsoleMessages().join("\n"));
}

}  // namespace
}  // namespace quorel::pagetest
