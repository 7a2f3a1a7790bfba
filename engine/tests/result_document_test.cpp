// The result document line by line: whole files for complete designs, the shown flags, the texts
// a user types, the rules for small values, the image names and the file failures.
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include "engine_state.h"
#include "report_test_support.h"
#include "report_transform.h"
#include "result_sections.h"
#include "veskal.h"

namespace veskal_test {
namespace {

using veskal::GlobalState;

// Compares as far as both texts reach and then the counts, so a difference is reported with its
// line number, counted from 1. One line missing in the middle makes the lines after it differ too.
void ExpectSameLines(const std::string& actual, const std::string& expected) {
  std::vector<std::string> a = Lines(actual), e = Lines(expected);
  for (size_t i = 0; i < a.size() && i < e.size(); ++i) EXPECT_EQ(a[i], e[i]) << "line " << i + 1;
  EXPECT_EQ(a.size(), e.size());
}

// Returns the first match, or an empty string if there is none, which tests use to expect that a
// line is absent. A prefix should end in a quote or a space where a longer name could also match:
// "\t<chemical id='2'" does not find id 20.
std::string LineStartingWith(const std::string& report, const std::string& start) {
  for (const std::string& line : Lines(report))
    if (line.compare(0, start.size(), start) == 0) return line;
  return "";
}

class VeskalResultDocument : public ReportTest {};

// Each golden file was checked line by line against the element list: formats, decimals, factors,
// unit labels, row conditions, the small-unit fallbacks and the warnings.
struct GoldenCase {
  const char* input;
  bool hideAll;  // a report content mask of 0
  const char* golden;
};

class VeskalGoldenResult : public ReportTest, public testing::WithParamInterface<GoldenCase> {};

TEST_P(VeskalGoldenResult, MatchesTheCheckedFile) {
  const GoldenCase& c = GetParam();
  ASSERT_EQ(OpenFixture(c.input), VESKAL_OK);
  if (c.hideAll) {
    ASSERT_EQ(EXSetRunTime(RUNTIME_REPORT_CONTENT, 0), VESKAL_OK);
  }
  // Filled after opening, because opening creates the state that the values go into.
  FillSolvedResults(GlobalState());
  std::string report = WriteReport();
  ExpectSameLines(report, ReadFile(DataPath(c.golden)));
  EXPECT_EQ(report.find('\r'), std::string::npos);
  // Checked separately, since Lines gives the same result with and without a final line feed.
  EXPECT_EQ(report.back(), '\n');
}

// SI units with every treatment chosen; US units with none of them, a single skid, a Chinese
// report and every section hidden.
INSTANTIATE_TEST_SUITE_P(VeskalDesigns, VeskalGoldenResult,
                         testing::Values(GoldenCase{"report_si.inp", false, "report_si.xml"},
                                         GoldenCase{"report_us.inp", true, "report_us.xml"}),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                           return info.param.hideAll ? std::string("UsUnitsAllHidden")
                                                     : std::string("SiUnits");
                         });

// Writes the same state twice, with full content and with a content of 0, and derives the second
// file from the first. This also shows that writing a report leaves the results as they were.
TEST_F(VeskalResultDocument, AReportContentOfZeroChangesOnlyTheShownFlags) {
  ASSERT_EQ(OpenFixture("report_si.inp"), VESKAL_OK);
  FillSolvedResults(GlobalState());
  std::string all = dir_.Path("all.xml"), none = dir_.Path("none.xml");
  ASSERT_EQ(EXReport(all.c_str()), VESKAL_OK);
  ASSERT_EQ(EXSetRunTime(RUNTIME_REPORT_CONTENT, 0), VESKAL_OK);
  ASSERT_EQ(EXReport(none.c_str()), VESKAL_OK);
  CheckResultFile(all);
  CheckResultFile(none);
  std::vector<std::string> shown = Lines(ReadFile(all)), hidden = Lines(ReadFile(none));
  // Equal counts are required first, because the loop uses one index for both files.
  ASSERT_EQ(hidden.size(), shown.size());
  int flipped = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    std::string expected = shown[i];
    size_t at = expected.find("shown='true'");
    // The project information keeps its flag even with a content of 0, so its line is expected
    // unchanged. The 13 is the length of "<projectinfo " and the 12 below that of "shown='true'".
    if (at != std::string::npos && expected.compare(0, 13, "<projectinfo ") != 0) {
      expected.replace(at, 12, "shown='false'");
      ++flipped;
    }
    EXPECT_EQ(hidden[i], expected);
  }
  // feedwater, productwater, systeminfo, five tables, the three cost tables and the two empty ones
  EXPECT_EQ(flipped, 13);
}

TEST_F(VeskalResultDocument, TextsOfTheUserAreEscapedAndStayWellFormed) {
  ASSERT_EQ(OpenFixture("report_si.inp"), VESKAL_OK);
  veskal::EngineState& s = GlobalState();
  FillSolvedResults(s);
  s.kept.Designer = "O'Brien & Sons";
  // Project name and design basis are escaped twice: "<b>" becomes "&lt;b&gt;" as HTML and then
  // "&amp;lt;b&amp;gt;" as XML, while a line feed becomes "<br />" and then "&lt;br /&gt;". An
  // ampersand typed by the user is escaped once. Designer, model and product names get the XML
  // step alone.
  s.kept.Project = "O'Brien & Sons\n<b>bold</b> \"quoted\" 100%";
  // The two control characters and U+FFFE are not allowed in XML 1.0, even as references. They are
  // dropped, which leaves 2024-05-06.
  s.kept.DesignDate = "2024\x01-05\x1f-06\xEF\xBF\xBE";
  s.kept.ModelName = "A<'&\">";
  s.kept.Path = "/tmp/o'neil & co #1 100%/";
  s.tables->chemicals[CHEMICAL_OXIDANT].ProductName = "H&S 'x' <y>";
  ASSERT_EQ(EXSetOption(OPTION_DESIGN_BASIS, "Line 1 & <b>\nLine 2 > 'x'\r\nEnd"), VESKAL_OK);
  std::string report = WriteReport();

  EXPECT_EQ(
      LineStartingWith(report, "<projectinfo"),
      "<projectinfo shown='true' designer='O&apos;Brien &amp; Sons' name='O&apos;Brien &amp; Sons&lt;br "
      "/&gt;&amp;lt;b&amp;gt;bold&amp;lt;/b&amp;gt; &quot;quoted&quot; 100%' date='2024-05-06'>");
  EXPECT_EQ(LineStartingWith(report, "<designbasis>"),
            "<designbasis>Line 1 &amp; &amp;lt;b&amp;gt;&lt;br /&gt;Line 2 &amp;gt; &apos;x&apos;\r&lt;br "
            "/&gt;End</designbasis>");
  EXPECT_EQ(LineStartingWith(report, "<module "), "<module name='A&lt;&apos;&amp;&quot;&gt;'>");
  EXPECT_EQ(LineStartingWith(report, "<pfdimgpath"),
            "<pfdimgpath url='/tmp/o&apos;neil &amp; co #1 100%/pfd_coag_ceb_oxdatsource_cip.gif' />");
  EXPECT_EQ(LineStartingWith(report, "\t<chemical id='2'"),
            "\t<chemical id='2' type='bwoxidant' name='H&amp;S &apos;x&apos; &lt;y&gt;'>");

  // The report shows the characters as text, the line breaks as line breaks, the image by its path.
  for (const char* sheet : {kEnglishStyleSheet, kChineseStyleSheet}) {
    SCOPED_TRACE(sheet);
    TransformOutcome html = TransformReport(ReportPath(), sheet);
    ASSERT_TRUE(html.ok) << html.errors;
    std::string body = HtmlBodyText(html.html);
    for (const char* text : {"O'Brien & Sons", "<b>bold</b> \"quoted\" 100%", "A<'&\">", "H&S 'x' <y>",
                             "Line 1 & <b>", "Line 2 > 'x'"})
      EXPECT_NE(body.find(text), std::string::npos) << text;
    // The basis has three lines and so two breaks; the carriage return before the second line feed
    // adds none.
    EXPECT_EQ(HtmlCount(html.html, "//div[@class='basis']/br"), 2);
    EXPECT_EQ(HtmlCount(html.html, "//h1/br"), 1);  // the project name's line break
    // The Chinese report shows the Chinese drawing of the first diagram, beside the English one.
    const std::string image =
        std::string(sheet == kChineseStyleSheet ? "cn_" : "") + "pfd_coag_ceb_oxdatsource_cip.gif";
    // A space becomes %20, # becomes %23 and % becomes %25, while & stays. The apostrophe may be
    // written as %27 or left as it is, so both forms are accepted; the second literal uses double
    // quotes because the address then contains a single one.
    EXPECT_EQ(HtmlCount(html.html, "//img[@src='/tmp/o%27neil%20&%20co%20%231%20100%25/" + image + "' or "
                                   "@src=\"/tmp/o'neil%20&%20co%20%231%20100%25/" + image + "\"]"),
              1)
        << html.html.substr(html.html.find("<img"), 200);
  }
}

// 5120 bytes of nothing but escapes: the style sheets' text handling must not recurse per character.
TEST_F(VeskalResultDocument, ALongDesignBasisFullOfEscapesTransforms) {
  ASSERT_EQ(OpenFixture("report_si.inp"), VESKAL_OK);
  FillSolvedResults(GlobalState());
  std::string basis;
  while (basis.size() < 5120) basis += "&<>\n";
  ASSERT_EQ(EXSetOption(OPTION_DESIGN_BASIS, basis.c_str()), VESKAL_OK);
  // The checks inside WriteReport already put this text through both sheets. The transformation
  // below is repeated to count the breaks.
  WriteReport();
  TransformOutcome html = TransformReport(ReportPath(), kEnglishStyleSheet);
  ASSERT_TRUE(html.ok) << html.errors;
  // The text grows by 4 bytes a round, so 5120 / 4 = 1280 rounds give as many line feeds, each
  // shown as one break.
  EXPECT_EQ(HtmlCount(html.html, "//div[@class='basis']/br"), 1280);
}

// The flux while the skids cleaned in place are off line: Racks / (Racks - CIPRacks) times the
// flux, 0 when no skid is left; counts at the ends of their range must not overflow.
TEST_F(VeskalResultDocument, TheFluxDuringCleaningInPlaceScalesByTheSkidsLeft) {
  struct Case {
    int32_t racks, cipRacks;
    const char* line;
  };
  // With 1 of 6 skids off line the factor is 6 / 5: 52 becomes 62.4 and 65 becomes 78. With 6 or 7
  // off line nothing is left and both are 0. The last two rows have a difference outside 32 bits:
  // INT32_MAX + 1 gives a factor of practically 1, and INT32_MIN - 1 counts as no skid left.
  const Case cases[] = {
      {6, 1, "<filtratefluxdurcip valuem='62.4' valuea='78.0' unit='L/m&amp;sup2;/h' />"},
      {6, 6, "<filtratefluxdurcip valuem='0.0' valuea='0.0' unit='L/m&amp;sup2;/h' />"},
      {6, 7, "<filtratefluxdurcip valuem='0.0' valuea='0.0' unit='L/m&amp;sup2;/h' />"},
      {INT32_MAX, -1, "<filtratefluxdurcip valuem='52.0' valuea='65.0' unit='L/m&amp;sup2;/h' />"},
      {INT32_MIN, 1, "<filtratefluxdurcip valuem='0.0' valuea='0.0' unit='L/m&amp;sup2;/h' />"},
  };
  ASSERT_EQ(OpenFixture("report_si.inp"), VESKAL_OK);
  veskal::EngineState& s = GlobalState();
  FillSolvedResults(s);
  // The engine stays open across the cases, and each report overwrites the file of the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    s.kept.Racks = c.racks;
    s.in.CIPRacks = c.cipRacks;
    std::string path = dir_.Path("cip.xml");
    ASSERT_EQ(EXReport(path.c_str()), VESKAL_OK);
    EXPECT_EQ(LineStartingWith(ReadFile(path), "<filtratefluxdurcip"), c.line);
  }
}

TEST_F(VeskalResultDocument, InvalidUtf8BecomesTheReplacementCharacter) {
  ASSERT_EQ(OpenFixture("report_si.inp"), VESKAL_OK);
  FillSolvedResults(GlobalState());
  // The byte E9 starts a three-byte sequence in UTF-8 but nothing follows it here. It must come
  // out as one U+FFFD, the bytes EF BF BD, and the file must still pass xmllint.
  GlobalState().kept.Designer = "Caf\xE9";
  std::string report = WriteReport();
  EXPECT_NE(report.find("designer='Caf\xEF\xBF\xBD'"), std::string::npos);
}

// In these cases a code one below a limit reads as less than it, 4 as "<5", and a code one above
// as at least that limit, 41 as "≥40". A code of 0.5 stands for at least 0, while zero and
// negative codes give a plain "0". The texts come back already escaped for both HTML and XML.
TEST(VeskalWaterQualityText, ClassCodesGiveTheirTexts) {
  struct Case {
    float code;
    const char* text;
  } cases[] = {{4, "&amp;lt;5"}, {49, "&amp;lt;50"},  {41, "&amp;ge;40"}, {99, "&amp;lt;100"},
               {6, "&amp;ge;5"}, {0.5f, "&amp;ge;0"}, {0, "0"},           {-1, "0"}};
  for (const Case& c : cases) EXPECT_EQ(veskal::WaterQualityClassText(c.code), c.text) << c.code;
}

// The volume of one tank in the capacity unit, or in litres or gallons when below one unit.
struct TankCase {
  const char* capacityUnit;
  float volume;      // m3
  const char* line;  // empty: the tank is not written
};

class VeskalTankVolume : public ReportTest, public testing::WithParamInterface<TankCase> {};

TEST_P(VeskalTankVolume, UsesTheSmallUnitBelowOneUnit) {
  const TankCase& c = GetParam();
  ASSERT_EQ(
      OpenText(std::string("[Option]\n CapcUnit ") + c.capacityUnit + "\n ReportLangue ENGLISH\n[END]\n"),
      VESKAL_OK);
  FillSolvedResults(GlobalState());
  // Replaces the volume that FillSolvedResults has just set, so it has to follow that call.
  GlobalState().tables->tanks[TANK_OXIDANT].Volume = c.volume;
  EXPECT_EQ(LineStartingWith(WriteReport(), "\t<tank id='0'"), c.line);
}

// Half a cubic metre is below one, so it is written as 500.00 L, while exactly 1.0 keeps the
// larger unit. The gallons are US gallons for UKG too: 0.001 m3 gives 0.26, where UK gallons would
// give 0.22. A volume of zero, or one as tiny as 1e-10, leaves the tank out.
INSTANTIATE_TEST_SUITE_P(
    VeskalUnits, VeskalTankVolume,
    testing::Values(
        TankCase{"M3", 0.5f, "\t<tank id='0' type='oxdtank' amount='1' cubage='500.00' unit='L' />"},
        TankCase{"G", 0.5f, "\t<tank id='0' type='oxdtank' amount='1' cubage='132.10' unit='gal' />"},
        TankCase{"L", 0.0005f, "\t<tank id='0' type='oxdtank' amount='1' cubage='0.50' unit='L' />"},
        TankCase{"UKG", 0.001f, "\t<tank id='0' type='oxdtank' amount='1' cubage='0.26' unit='gal' />"},
        TankCase{"M3", 1.0f, "\t<tank id='0' type='oxdtank' amount='1' cubage='1.00' unit='m&amp;sup3;' />"},
        TankCase{"M3", 0.0f, ""}, TankCase{"L", 1e-10f, ""}));

// A dosing flow below one display unit is written in L/h for the metric flow units, in gpm for the
// others.
struct DoseFlowCase {
  const char* flowUnit;
  float doseFlow;  // m3/h
  const char* line;
};

class VeskalDoseFlow : public ReportTest, public testing::WithParamInterface<DoseFlowCase> {};

TEST_P(VeskalDoseFlow, UsesTheSmallFlowUnitBelowOneUnit) {
  const DoseFlowCase& c = GetParam();
  ASSERT_EQ(OpenText(std::string("[Option]\n FlowUnit ") + c.flowUnit + "\n ReportLangue ENGLISH\n[END]\n"),
            VESKAL_OK);
  FillSolvedResults(GlobalState());
  GlobalState().tables->chemicals[CHEMICAL_OXIDANT].DoseFlow = c.doseFlow;
  std::string report = WriteReport();
  // Other chemicals have a doseflow line as well, so the search starts at this chemical and takes
  // the first one after it.
  size_t chemical = report.find("\t<chemical id='2'");
  ASSERT_NE(chemical, std::string::npos);
  EXPECT_EQ(LineStartingWith(report.substr(chemical), "\t\t<doseflow"), c.line);
}

// The comparison is made in the display unit, not in m3/h: 0.02 m3/h is 0.48 m3 a day, below one,
// and so becomes 20.0 L/h. In the same way 0.5 m3/h is about 0.14 L/s. For GPM the small unit is
// gpm itself, so 0.1 m3/h is simply written as 0.4.
INSTANTIATE_TEST_SUITE_P(
    VeskalUnits, VeskalDoseFlow,
    testing::Values(DoseFlowCase{"CMH", 0.5f, "\t\t<doseflow value='500.0' unit='L/h' />"},
                    DoseFlowCase{"LPS", 0.5f, "\t\t<doseflow value='500.0' unit='L/h' />"},
                    DoseFlowCase{"CMD", 0.02f, "\t\t<doseflow value='20.0' unit='L/h' />"},
                    DoseFlowCase{"GPM", 0.1f, "\t\t<doseflow value='0.4' unit='gpm' />"},
                    DoseFlowCase{"GPM", 1.0f, "\t\t<doseflow value='4.4' unit='gpm' />"},
                    DoseFlowCase{"CMH", 1.0f, "\t\t<doseflow value='1.0' unit='m&amp;sup3;/h' />"}));

TEST_F(VeskalResultDocument, WithoutAnyChemicalRowTheTotalsAreStillWritten) {
  ASSERT_EQ(OpenText("[Option]\n ReportLangue ENGLISH\n[END]\n"), VESKAL_OK);
  FillSolvedResults(GlobalState());
  // The input chooses no other treatment, which leaves the oxidant as the last chemical with rows
  // of its own. The dose governs its row in the chemical table and the quantity its row in the
  // cost table, so both are cleared.
  GlobalState().tables->chemicals[CHEMICAL_OXIDANT].Dose = 0;
  GlobalState().tables->runCosts[RUNCOST_BW_OXIDANT].Quantity = 0;
  std::string report = WriteReport();
  std::string table = report.substr(report.find("<chemicaltable"));
  EXPECT_EQ(table.substr(0, table.find("</chemicaltable>")),
            "<chemicaltable shown='true'>\n"
            "\t<chemical id='9' type='total' name=''>\n"
            "\t\t<wastage value='0.000' unit='kg/day' />\n"
            "\t</chemical>\n");
  std::string costs = report.substr(report.find("<chemcosttable"));
  // The costs come from the filled totals and not from the rows written, so they remain although
  // no row is left. The float nearest to 0.0325 lies slightly below it, which is why three
  // decimals give 0.032.
  EXPECT_EQ(costs.substr(0, costs.find("</chemcosttable>")),
            "<chemcosttable shown='true'>\n"
            "   <totalchemicalcost knownprice='true' value='351.360' unit='RMB/day' />\n"
            "  <unitchemicalcost knownprice='true' value='0.032' unit='RMB/1000 L' />\n");
}

// Which image names a design gets.
struct DiagramCase {
  const char* options;
  float cebOxidantDose, cebAlkaliDose;
  const char* first;
  const char* second;
};

class VeskalDiagramNames : public ReportTest, public testing::WithParamInterface<DiagramCase> {};

TEST_P(VeskalDiagramNames, FollowTheTreatmentsChosen) {
  const DiagramCase& c = GetParam();
  ASSERT_EQ(OpenText(std::string("[DesignInform]\n Path \"/p/\"\n[Option]\n") + c.options + "[END]\n"),
            VESKAL_OK);
  FillSolvedResults(GlobalState());
  // FillSolvedResults does not touch the doses, so the values the input led to are replaced here
  // directly.
  GlobalState().tables->chemicals[CHEMICAL_CEB_OXIDANT].Dose = c.cebOxidantDose;
  GlobalState().tables->chemicals[CHEMICAL_CEB_ALKALI].Dose = c.cebAlkaliDose;
  std::string report = WriteReport();
  EXPECT_EQ(LineStartingWith(report, "<pfdimgpath"), std::string("<pfdimgpath url='/p/") + c.first + "' />");
  EXPECT_EQ(LineStartingWith(report, "<pfd1imgpath"),
            std::string("<pfd1imgpath url='/p/") + c.second + "' />");
}

// The first name lists coagulation, the CEB variant, the place of the oxidant and CIP; the second
// leaves out coagulation and the variant. With CEBChemical ALK the doses decide: oxidant without
// alkali gives ceboxd, alkali without oxidant gives cebalk. Without a CEBChemical option the doses
// of 1 add nothing. A Chinese report puts "cn_" before the second name, and the first stays
// without it because the style sheet adds it there.
INSTANTIATE_TEST_SUITE_P(
    VeskalConditions, VeskalDiagramNames,
    testing::Values(DiagramCase{" ReportLangue ENGLISH\n", 1, 1, "pfd_oxdatbw.gif", "oxdatbw.gif"},
                    // The example of the naming rules: both CEB doses zero give the acid variant.
                    DiagramCase{" ReportLangue CHINESE\n AddSFLC TRUE\n CEBChemical BOTH\n OxidDose "
                                "ATSOURCE\n CIPChemical ACID\n",
                                0, 0, "pfd_coag_cebacd_oxdatsource_cip.gif", "cn_ceb_oxdatsource_cip.gif"},
                    DiagramCase{" ReportLangue ENGLISH\n CEBChemical ACID\n", 1, 1, "pfd_cebacd_oxdatbw.gif",
                                "ceb_oxdatbw.gif"},
                    DiagramCase{" ReportLangue ENGLISH\n CEBChemical ALK\n", 1, 0, "pfd_ceboxd_oxdatbw.gif",
                                "ceb_oxdatbw.gif"},
                    DiagramCase{" ReportLangue JAPANESE\n CEBChemical ALK\n CIPChemical ALK\n", 0, 1,
                                "pfd_cebalk_oxdatbw_cip.gif", "ceb_oxdatbw_cip.gif"},
                    DiagramCase{" ReportLangue CHINESE\n AddSFLC TRUE\n", 1, 1, "pfd_coag_oxdatbw.gif",
                                "cn_oxdatbw.gif"}));

TEST_F(VeskalResultDocument, AReportToAPathLeavesTheOpenReportCurrent) {
  ASSERT_EQ(OpenFixture("report_si.inp"), VESKAL_OK);
  FillSolvedResults(GlobalState());
  std::string other = dir_.Path("saved.xml");
  EXPECT_EQ(EXReport(other.c_str()), VESKAL_OK);
  std::string saved = dir_.Path("saved-input.xml");
  EXPECT_EQ(EXSaveinpfile(saved.c_str()), VESKAL_OK);
  CheckResultFile(other);
  CheckResultFile(saved);
  // Has to be looked at before WriteReport below, which is the call that fills the open report.
  EXPECT_EQ(Report(), "");
  ExpectSameLines(ReadFile(other), ReadFile(DataPath("report_si.xml")));
  // Given a path, EXSaveinpfile writes the result document and not the input, so both files are
  // the same byte for byte.
  EXPECT_EQ(ReadFile(saved), ReadFile(other));
  std::string open = WriteReport();
  EXPECT_EQ(open, ReadFile(other));
}

// Writes beyond a file size fail (EFBIG) as on a full disk, instead of raising SIGXFSZ. A device
// such as /dev/full is refused as a result file, so a regular file has to fail.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default the signal would end the whole test process before a write could return its
    // error.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    // Lowering the soft limit alone lets the destructor raise it again without special rights. The
    // limit covers the whole process, so files a test needs are written before such an object
    // exists.
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

 private:
  rlimit old_{};
};

// Small enough to stop a report partway, yet with room for the one-line error message that the
// last test expects in the open report.
constexpr rlim_t kLessThanADocument = 1024;

TEST(VeskalReportFailures, AFailedWriteGives306) {
  ScratchDir dir;
  WriteFile(dir.Path("in.inp"), ReadFile(DataPath("report_si.inp")));
  ASSERT_EQ(
      EXOpen(dir.Path("in.inp").c_str(), dir.Path("quorelresult.xml").c_str(), dir.Path("err.txt").c_str()),
      VESKAL_OK);
  FillSolvedResults(GlobalState());
  // Set after the input has been copied and opened. One failure must not spoil the next call, so
  // the open report, a report to a path and a saved file are tried in turn on the same engine.
  FileSizeLimit limit(kLessThanADocument);
  EXPECT_EQ(EXReport(""), VESKAL_REPORT_WRITE_FAILED);
  EXPECT_EQ(EXReport(dir.Path("saved.xml").c_str()), VESKAL_REPORT_WRITE_FAILED);
  EXPECT_EQ(EXSaveinpfile(dir.Path("saved.xml").c_str()), VESKAL_REPORT_WRITE_FAILED);
  EXClose();
}

TEST(VeskalReportFailures, AFailedWriteToAnotherFileLeavesItsMessageInTheOpenReport) {
  ScratchDir dir;
  WriteFile(dir.Path("in.inp"), ReadFile(DataPath("report_si.inp")));
  std::string report = dir.Path("quorelresult.xml");
  ASSERT_EQ(EXOpen(dir.Path("in.inp").c_str(), report.c_str(), dir.Path("err.txt").c_str()), VESKAL_OK);
  FillSolvedResults(GlobalState());
  {
    FileSizeLimit limit(kLessThanADocument);
    EXPECT_EQ(EXReport(dir.Path("saved.xml").c_str()), VESKAL_REPORT_WRITE_FAILED);
    // Closing happens while the limit still holds, and the open report is read after that. The
    // failed file was another one, so the open report must contain the message line and nothing
    // else.
    EXClose();
  }
  EXPECT_EQ(ReadFile(report), English(VESKAL_REPORT_WRITE_FAILED) + "\n");
}

}  // namespace
}  // namespace veskal_test
