// Designs run through the exports as the desktop program runs them, then written and transformed.
#include <algorithm>
#include <string>
#include <vector>

#include "numbers.h"
#include "report_test_support.h"
#include "veskal.h"

namespace veskal_test {
namespace {

// The start tag names of the document in order, each run of a repeated row element counted once.
std::vector<std::string> ElementOrder(const std::string& report) {
  // Only the first tag of a line counts, and end tags and the declaration are skipped. Just
  // neighbouring repeats merge, so the names a, a, b, a give a, b, a.
  std::vector<std::string> order;
  for (const std::string& line : Lines(report)) {
    size_t lt = line.find('<');
    if (lt == std::string::npos || line.compare(lt, 2, "</") == 0 || line.compare(lt, 2, "<?") == 0) continue;
    size_t end = line.find_first_of(" >/", lt + 1);
    std::string name = line.substr(lt + 1, end - lt - 1);
    if (order.empty() || order.back() != name) order.push_back(name);
  }
  return order;
}

// The value is taken from the first line that begins with start, leading tabs included. A missing
// line or attribute gives an empty string, which equals no formatted number, so the comparisons
// below then fail.
std::string Attribute(const std::string& report, const std::string& start, const std::string& attribute) {
  for (const std::string& line : Lines(report)) {
    if (line.compare(0, start.size(), start) != 0) continue;
    // The space in front keeps a longer attribute name with the same ending from matching.
    size_t at = line.find(" " + attribute + "='");
    if (at == std::string::npos) return "";
    // Steps over the space, the name, the equals sign and the quote: for number that is 6 + 3 = 9
    // characters.
    at += attribute.size() + 3;
    return line.substr(at, line.find('\'', at) - at);
  }
  return "";
}

// The modulesPerSkid of a case is both fed into the design and expected back in the report.
struct RunCase {
  const char* name;
  const char* input;
  int32_t modulesPerSkid;
};

class VeskalWholeRun : public ReportTest, public testing::WithParamInterface<RunCase> {};

// The settings go in before EXSolve, and the report content is chosen between solving and writing.
// An ASSERT ends the case at the first failed step, while the EXPECTs let one run show several
// mismatches.
TEST_P(VeskalWholeRun, GivesACompleteWellFormedReport) {
  ASSERT_EQ(OpenFixture(GetParam().input), VESKAL_OK);
  ASSERT_EQ(EXSetOption(OPTION_CALCULATION_WAY, "ADJUSTMODELS"), VESKAL_OK);
  ASSERT_EQ(EXSetSystemDesgnParam(DESIGN_MODULES_PER_SKID, static_cast<float>(GetParam().modulesPerSkid)),
            VESKAL_OK);
  // Holds an ampersand and angle brackets, which would break the XML if written raw, and a line
  // break.
  ASSERT_EQ(EXSetOption(OPTION_DESIGN_BASIS, "Basis: river intake & settling.\nSecond line <checked>."),
            VESKAL_OK);
  ASSERT_EQ(EXSolve(), VESKAL_OK);
  ASSERT_EQ(EXSetRunTime(RUNTIME_REPORT_CONTENT, REPORT_CONTENT_ALL), VESKAL_OK);
  std::string report = WriteReport();

  // With the opening quote in the pattern, only attribute values that start this way are caught,
  // not words inside a text.
  for (const char* notANumber : {"='nan", "='-nan", "='inf", "='-inf"})
    EXPECT_EQ(report.find(notANumber), std::string::npos) << notANumber;
  std::vector<std::string> order = ElementOrder(report);
  // The first seven names must match in this order; the sections below may stand anywhere.
  std::vector<std::string> head(order.begin(), order.begin() + 7);
  EXPECT_EQ(head, (std::vector<std::string>{"quorelresult", "projectinfo", "pfdimgpath", "pfd1imgpath",
                                            "backwash", "flux", "airflow"}));
  for (const char* section : {"ceb",
                              "cip",
                              "feedwater",
                              "designbasis",
                              "productwater",
                              "systeminfo",
                              "skids",
                              "module",
                              "strainer",
                              "chemstorage",
                              "flowtable",
                              "tanktable",
                              "valvetable",
                              "oxdlocation",
                              "chemicaltable",
                              "powertable",
                              "powercosttable",
                              "chemcosttable",
                              "totalcosttable",
                              "bwparamtable",
                              "opctable",
                              "designwarnings"})
    EXPECT_NE(std::find(order.begin(), order.end(), section), order.end()) << section;
  EXPECT_EQ(Lines(report).back(), "</quorelresult>");

  // The file and the getters tell the same numbers.
  float feed = 0;
  ASSERT_EQ(EXGetFlowValue(FLOW_FEED, FLOW_FIELD_AVERAGE, &feed), VESKAL_OK);
  // Both sides are compared as text, with the getter's float formatted to one decimal.
  EXPECT_EQ(Attribute(report, "\t<flow id='0'", "average"), quorel::FormatFixed(feed, 1));
  float skids = 0;
  ASSERT_EQ(EXGetSystemDesgnParam(DESIGN_SKIDS, &skids), VESKAL_OK);
  EXPECT_EQ(Attribute(report, "<skids ", "number"), quorel::FormatFixed(skids, 0));
  EXPECT_EQ(Attribute(report, "<moduleperskid ", "number"), std::to_string(GetParam().modulesPerSkid));
}

// The last argument names each test after its case, so the names must be unique and valid in a
// test name.
INSTANTIATE_TEST_SUITE_P(VeskalFixtures, VeskalWholeRun,
                         testing::Values(RunCase{"Si", "report_si.inp", 12},
                                         RunCase{"Us", "report_us.inp", 20},
                                         RunCase{"WithinLimits", "warnings_base.inp", 10}),
                         [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

}  // namespace
}  // namespace veskal_test
