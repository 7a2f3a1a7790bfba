// The report style sheets: the sections they show, the sentence of every design warning, the
// diagrams, and the language sheets around the shared body.
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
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

// The values an XPath expression selects in a style sheet of the program folder.
std::set<std::string> SheetValues(const std::string& sheet, const char* xpath) {
  std::set<std::string> values;
  xmlDoc* doc = xmlReadFile(ProgramFile(sheet).c_str(), nullptr, XML_PARSE_NONET);
  if (!doc) {
    ADD_FAILURE() << sheet << " does not parse";
    return values;
  }
  xmlXPathContext* ctx = xmlXPathNewContext(doc);
  xmlXPathRegisterNs(ctx, BAD_CAST "xsl", BAD_CAST "http://www.w3.org/1999/XSL/Transform");
  xmlXPathObject* obj = xmlXPathEvalExpression(BAD_CAST xpath, ctx);
  if (obj && obj->nodesetval) {
    for (int i = 0; i < obj->nodesetval->nodeNr; ++i) {
      xmlChar* text = xmlNodeGetContent(obj->nodesetval->nodeTab[i]);
      values.insert(text ? reinterpret_cast<const char*>(text) : "");
      xmlFree(text);
    }
  }
  xmlXPathFreeObject(obj);
  xmlXPathFreeContext(ctx);
  xmlFreeDoc(doc);
  return values;
}

// The variables an XPath expression or an attribute value template refers to.
std::set<std::string> VariableReferences(const std::string& text) {
  auto inName = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("_.-").find(c) != std::string_view::npos;
  };
  std::set<std::string> names;
  for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
    size_t end = at + 1;
    while (end < text.size() && inName(text[end])) ++end;
    if (end > at + 1) names.insert(text.substr(at + 1, end - at - 1));
  }
  return names;
}

std::set<std::string> Without(const std::set<std::string>& all, const std::set<std::string>& some) {
  std::set<std::string> rest;
  for (const std::string& name : all)
    if (!some.count(name)) rest.insert(name);
  return rest;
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

// A text the body shows but one language sheet lacks would only fail once a result file reaches
// it (a tank table without tanks, one water class): every language sheet gives exactly the
// variables the body uses without declaring them, and every template it calls but lacks.
TEST(VeskalStyleSheets, EveryLanguageGivesEveryTextOfTheBody) {
  std::set<std::string> used;
  for (const std::string& value : SheetValues(kStyleSheetBody, "//@*"))
    for (const std::string& name : VariableReferences(value)) used.insert(name);
  const std::set<std::string> texts =
      Without(used, SheetValues(kStyleSheetBody, "//xsl:variable/@name | //xsl:param/@name"));
  const std::set<std::string> hooks =
      Without(SheetValues(kStyleSheetBody, "//xsl:call-template/@name"),
              SheetValues(kStyleSheetBody, "/xsl:stylesheet/xsl:template/@name"));
  ASSERT_FALSE(texts.empty());

  const std::set<std::string> none;
  for (const char* sheet : {kEnglishStyleSheet, kChineseStyleSheet}) {
    SCOPED_TRACE(sheet);
    EXPECT_EQ(SheetValues(sheet, "/xsl:stylesheet/xsl:import/@href"),
              (std::set<std::string>{kStyleSheetBody}));
    const std::set<std::string> given = SheetValues(sheet, "/xsl:stylesheet/xsl:variable/@name");
    EXPECT_EQ(Without(texts, given), none) << "missing";
    EXPECT_EQ(Without(given, texts), none) << "never shown";
    EXPECT_EQ(Without(hooks, SheetValues(sheet, "/xsl:stylesheet/xsl:template/@name")), none);
  }
}

// The program folder can be anywhere: the body is found beside the language sheet, also in a
// folder whose name has blanks, "%41", "#" and a non-ASCII letter.
TEST(VeskalStyleSheets, TheBodyIsFoundBesideTheLanguageSheetInAnyFolder) {
  ScratchDir dir;
  const std::string folder = dir.Path("Program Files %41 #1 \xc3\xbc");
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  for (const char* file : {kEnglishStyleSheet, kChineseStyleSheet, kStyleSheetBody})
    std::filesystem::copy_file(ProgramFile(file), folder + "/" + file);
  for (const char* sheet : {kEnglishStyleSheet, kChineseStyleSheet}) {
    SCOPED_TRACE(sheet);
    TransformOutcome moved = TransformReport(DataPath("report_si.xml"), folder + "/" + sheet);
    ASSERT_TRUE(moved.ok) << moved.errors;
    TransformOutcome installed = TransformReport(DataPath("report_si.xml"), sheet);
    ASSERT_TRUE(installed.ok) << installed.errors;
    EXPECT_EQ(moved.html, installed.html);
  }
}

}  // namespace
}  // namespace veskal_test
