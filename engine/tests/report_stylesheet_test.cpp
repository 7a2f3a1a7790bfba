// The report style sheets: the sections they show, the sentence of every design warning, the
// diagrams.
#include <string>
#include <vector>

#include "report_test_support.h"
#include "report_transform.h"

namespace veskal_test {
namespace {

// The result file of a golden case with its warnings replaced by one line per given name.
std::string WithWarnings(const ScratchDir& dir, const std::vector<std::string>& names) {
  std::string xml = ReadFile(DataPath("report_si.xml"));
  size_t start = xml.find("<designwarnings>"), end = xml.find("</designwarnings>");
  std::string warnings = "<designwarnings>\n";
  for (const std::string& name : names)
    warnings += "\t<warning normal='1' lowlimit='2' highlimit='3' unit='s'>" + name + "</warning>\n";
  xml = xml.substr(0, start) + warnings + xml.substr(end);
  std::string path = dir.Path("warnings.xml");
  WriteFile(path, xml);
  CheckResultFile(path);
  return path;
}

std::vector<std::string> Headings(const std::string& html) {
  std::vector<std::string> headings;
  size_t at = 0;
  while ((at = html.find("<h2>", at)) != std::string::npos) {
    at += 4;
    headings.push_back(html.substr(at, html.find("</h2>", at) - at));
  }
  return headings;
}

TEST(VeskalStyleSheets, ASectionThatIsNotShownIsLeftOut) {
  const std::vector<std::string> all = {"Process flow diagram",
                                        "Feed water",
                                        "Product water",
                                        "System",
                                        "Backwash",
                                        "Chemically enhanced backwash (CEB)",
                                        "Clean in place (CIP)",
                                        "Flows",
                                        "Tanks",
                                        "Automatic valves",
                                        "Chemicals",
                                        "Power",
                                        "Running cost: energy",
                                        "Running cost: chemicals",
                                        "Total running cost",
                                        "Cleaning intervals",
                                        "Operation sequence of a backwash",
                                        "Design warnings"};
  const std::vector<std::string> always = {"Process flow diagram", "Backwash",
                                           "Chemically enhanced backwash (CEB)", "Clean in place (CIP)",
                                           "Design warnings"};
  TransformOutcome shown = TransformReport(DataPath("report_si.xml"), kEnglishStyleSheet);
  ASSERT_TRUE(shown.ok) << shown.errors;
  EXPECT_EQ(Headings(shown.html), all);
  TransformOutcome hidden = TransformReport(DataPath("report_us.xml"), kEnglishStyleSheet);
  ASSERT_TRUE(hidden.ok) << hidden.errors;
  EXPECT_EQ(Headings(hidden.html), always);

  TransformOutcome chineseShown = TransformReport(DataPath("report_si.xml"), kChineseStyleSheet);
  TransformOutcome chineseHidden = TransformReport(DataPath("report_us.xml"), kChineseStyleSheet);
  ASSERT_TRUE(chineseShown.ok && chineseHidden.ok);
  EXPECT_EQ(Headings(chineseShown.html).size(), all.size());
  EXPECT_EQ(
      Headings(chineseHidden.html),
      (std::vector<std::string>{"工艺流程图", "反洗", "化学加强反洗（CEB）", "化学清洗（CIP）", "设计警告"}));
}

TEST(VeskalStyleSheets, EveryCheckReadsAsASentence) {
  std::vector<std::string> names = {"filtratefluxlow",
                                    "filtratefluxhigh",
                                    "bwfluxlow",
                                    "bwfluxhigh",
                                    "cebfluxhigh",
                                    "gasflowlow",
                                    "gasflowhigh",
                                    "ffflowlow",
                                    "ffflowhigh",
                                    "prodpresslow",
                                    "prodpresshigh",
                                    "mintemplow",
                                    "mintemphigh",
                                    "dgntemplow",
                                    "dgntemphigh",
                                    "feedntu",
                                    "feedtoc",
                                    "feedtss",
                                    "bwfreqexceeded",
                                    "bw1durexceeded",
                                    "bw2durexceeded",
                                    "gasfreqexceeded",
                                    "bleeddurexceeded",
                                    "airinletdurexceeded",
                                    "ffdurexceeded",
                                    "valveactdurexceeded",
                                    "cebsoakdurexceeded",
                                    "cipfrqexceeded",
                                    "cipdurexceeded",
                                    "cipflowlow",
                                    "cipflowhigh",
                                    "tmphigh",
                                    "feedpresshigh",
                                    "bwpresshigh",
                                    "gaspresshigh"};
  for (const char* valve :
       {"feedvalve", "permeatevalve", "bwvalve", "bwcontvalve", "ffvalve", "ffcontvalve", "airvalve"})
    for (const char* side : {"low", "high"}) names.push_back(std::string(valve) + side);
  ScratchDir dir;
  std::string path = WithWarnings(dir, names);
  for (const char* sheet : {kEnglishStyleSheet, kChineseStyleSheet}) {
    SCOPED_TRACE(sheet);
    TransformOutcome html = TransformReport(path, sheet);
    ASSERT_TRUE(html.ok) << html.errors;
    std::string body = HtmlBodyText(html.html);
    for (const std::string& name : names)
      EXPECT_EQ(body.find(name), std::string::npos) << name << " has no sentence";
  }
}

TEST(VeskalStyleSheets, BothDiagramsAreShown) {
  for (const char* sheet : {kEnglishStyleSheet, kChineseStyleSheet}) {
    TransformOutcome html = TransformReport(DataPath("report_si.xml"), sheet);
    ASSERT_TRUE(html.ok) << html.errors;
    EXPECT_EQ(HtmlCount(html.html, "//img[@src='/opt/quorel/pfd_coag_ceb_oxdatsource_cip.gif']"), 1) << sheet;
    EXPECT_EQ(HtmlCount(html.html, "//img[@src='/opt/quorel/ceb_oxdatsource_cip.gif']"), 1) << sheet;
  }
}

}  // namespace
}  // namespace veskal_test
