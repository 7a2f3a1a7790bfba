// The report style sheets: the sections they show, the sentence of every design warning, the
// diagrams, the numbers, the language sheets around the shared body, and the reports of whole
// designs (report_design_*.inp) in both languages.
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "report_test_support.h"
#include "report_transform.h"
#include "veskal.h"

namespace veskal_test {
namespace {

// The result file of a golden case with its warnings replaced by one line per given name.
std::string WithWarnings(const ScratchDir& dir, const std::vector<std::string>& names) {
  // The SI case serves as the frame, so the page built from the edited file still holds its other
  // sections and only the warnings differ.
  std::string xml = ReadFile(DataPath("report_si.xml"));
  // The fixture must hold this element with attribute-free tags spelled just like this, because
  // both offsets are used directly to cut the text.
  size_t start = xml.find("<designwarnings>"), end = xml.find("</designwarnings>");
  std::string warnings = "<designwarnings>\n";
  // Each line gets the same figures and unit, so only the name can decide which sentence the style
  // sheet picks.
  for (const std::string& name : names)
    warnings += "\t<warning normal='1' lowlimit='2' highlimit='3' unit='s'>" + name + "</warning>\n";
  // The first cut ends before the opening tag, which the new text brings along. The second begins
  // at the closing tag, which is kept from the fixture.
  xml = xml.substr(0, start) + warnings + xml.substr(end);
  std::string path = dir.Path("warnings.xml");
  WriteFile(path, xml);
  CheckResultFile(path);
  return path;
}

// The values an XPath expression selects in a style sheet of the program folder.
std::set<std::string> SheetValues(const std::string& sheet, const char* xpath) {
  // A set drops order and repeats: callers learn which values occur, not how often or where.
  std::set<std::string> values;
  // XML_PARSE_NONET keeps the parser from fetching anything over the network.
  xmlDoc* doc = xmlReadFile(ProgramFile(sheet).c_str(), nullptr, XML_PARSE_NONET);
  // ADD_FAILURE marks the test as failed but lets it run on. The fatal ASSERT macros only work in
  // functions returning void, so the empty set goes back to the caller.
  if (!doc) {
    ADD_FAILURE() << sheet << " does not parse";
    return values;
  }
  xmlXPathContext* ctx = xmlXPathNewContext(doc);
  // XPath does not take prefixes from the document. Without this registration an expression such
  // as //xsl:variable/@name could not be evaluated.
  xmlXPathRegisterNs(ctx, BAD_CAST "xsl", BAD_CAST "http://www.w3.org/1999/XSL/Transform");
  xmlXPathObject* obj = xmlXPathEvalExpression(BAD_CAST xpath, ctx);
  // A failed evaluation gives no object, and a result without nodes may come with a null node set.
  // Both leave the set empty.
  if (obj && obj->nodesetval) {
    for (int i = 0; i < obj->nodesetval->nodeNr; ++i) {
      // For an attribute this is its value, for an element all the text inside it. The string is a
      // copy owned by the caller, hence the xmlFree below.
      xmlChar* text = xmlNodeGetContent(obj->nodesetval->nodeTab[i]);
      values.insert(text ? reinterpret_cast<const char*>(text) : "");
      xmlFree(text);
    }
  }
  // The result goes before the document, since its node set points into the document's tree.
  xmlXPathFreeObject(obj);
  xmlXPathFreeContext(ctx);
  xmlFreeDoc(doc);
  return values;
}

// The variables an XPath expression or an attribute value template refers to.
std::set<std::string> VariableReferences(const std::string& text) {
  // Dots and hyphens belong to a name, so txt.flux.min is read as one variable. The cast is needed
  // because isalnum is undefined for negative char values, which UTF-8 bytes can be.
  auto inName = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("_.-").find(c) != std::string_view::npos;
  };
  std::set<std::string> names;
  // In "{$txt.cip}" the sign is at 1 and the scan stops at the brace at 9, so the 7 characters
  // from 2 on give "txt.cip". The search then resumes just after the sign, which finds further
  // variables in the same expression.
  for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
    size_t end = at + 1;
    while (end < text.size() && inName(text[end])) ++end;
    // A dollar sign with no name character behind it adds nothing.
    if (end > at + 1) names.insert(text.substr(at + 1, end - at - 1));
  }
  return names;
}

// Set difference: what is in the first set but not in the second. The order of the arguments
// matters, and the language test calls it both ways round to find missing texts as well as
// superfluous ones.
std::set<std::string> Without(const std::set<std::string>& all, const std::set<std::string>& some) {
  std::set<std::string> rest;
  for (const std::string& name : all)
    if (!some.count(name)) rest.insert(name);
  return rest;
}

// Collects the section titles in page order. Only a bare h2 tag without attributes is recognised,
// so giving the headings a class in the style sheet would empty this list.
std::vector<std::string> Headings(const std::string& html) {
  std::vector<std::string> headings;
  size_t at = 0;
  while ((at = html.find("<h2>", at)) != std::string::npos) {
    // Steps over the four characters of the tag, so that the title starts here and the next search
    // cannot find the same tag again.
    at += 4;
    headings.push_back(html.substr(at, html.find("</h2>", at) - at));
  }
  return headings;
}

TEST(VeskalStyleSheets, ASectionThatIsNotShownIsLeftOut) {
  // The order counts as well: the lists are compared as vectors, so a section that is moved or
  // doubled fails just like a missing one.
  const std::vector<std::string> all = {"Design summary",
                                        "Design warnings",
                                        "Process flow diagram",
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
                                        "Operation sequence of a backwash"};
  // The summary, warnings and diagrams are always shown; the US case chooses no CEB and no CIP.
  const std::vector<std::string> always = {"Design summary", "Design warnings", "Process flow diagram",
                                           "Backwash"};
  TransformOutcome shown = TransformReport(DataPath("report_si.xml"), kEnglishStyleSheet);
  ASSERT_TRUE(shown.ok) << shown.errors;
  EXPECT_EQ(Headings(shown.html), all);
  TransformOutcome hidden = TransformReport(DataPath("report_us.xml"), kEnglishStyleSheet);
  ASSERT_TRUE(hidden.ok) << hidden.errors;
  EXPECT_EQ(Headings(hidden.html), always);

  TransformOutcome chineseShown = TransformReport(DataPath("report_si.xml"), kChineseStyleSheet);
  TransformOutcome chineseHidden = TransformReport(DataPath("report_us.xml"), kChineseStyleSheet);
  ASSERT_TRUE(chineseShown.ok && chineseHidden.ok);
  // For the full Chinese report only the number of sections is compared with the English list. The
  // Chinese wording itself is checked on the short report below.
  EXPECT_EQ(Headings(chineseShown.html).size(), all.size());
  EXPECT_EQ(Headings(chineseHidden.html),
            (std::vector<std::string>{"设计概要", "设计警告", "工艺流程图", "反洗"}));
}

TEST(VeskalStyleSheets, EveryCheckReadsAsASentence) {
  // The identifiers as they stand in a warning element of the result file. A new check needs an
  // entry here, or its sentence goes untested in both languages.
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
  // Seven valves with two sides each add 14 names, from feedvalvelow to airvalvehigh, to the 35
  // above.
  for (const char* valve :
       {"feedvalve", "permeatevalve", "bwvalve", "bwcontvalve", "ffvalve", "ffcontvalve", "airvalve"})
    for (const char* side : {"low", "high"}) names.push_back(std::string(valve) + side);
  ScratchDir dir;
  // One file carries all the warnings at once, so each sheet is run a single time and still meets
  // every name.
  std::string path = WithWarnings(dir, names);
  for (const char* sheet : {kEnglishStyleSheet, kChineseStyleSheet}) {
    SCOPED_TRACE(sheet);
    TransformOutcome html = TransformReport(path, sheet);
    ASSERT_TRUE(html.ok) << html.errors;
    std::string body = HtmlBodyText(html.html);
    // A name that turns up in the page text was printed raw in place of a sentence. EXPECT lets
    // the loop go on, so one run lists all such names.
    for (const std::string& name : names)
      EXPECT_EQ(body.find(name), std::string::npos) << name << " has no sentence";
  }
}

// The result file names English first images only: the Chinese page puts "cn_" before the name,
// wherever the folder is and whatever it is written with.
struct FirstImageCase {
  // The first text is written into the result file; the other two are the src values expected on
  // the English and the Chinese page, in the escaped form the page uses.
  const char* url;
  const char* english;
  const char* chinese;
};

class VeskalFirstImage : public testing::TestWithParam<FirstImageCase> {};

// Puts the case's URL into the SI result file in place of the fixture's first image, then compares
// the image sources of both pages.
TEST_P(VeskalFirstImage, TheChinesePageShowsTheChineseLabelledImage) {
  const FirstImageCase& c = GetParam();
  std::string xml = ReadFile(DataPath("report_si.xml"));
  const std::string named = "<pfdimgpath url='/opt/quorel/pfd_coag_ceb_oxdatsource_cip.gif' />";
  // The element must match the fixture to the letter. The assertion comes before the replacement,
  // as replacing at npos would throw.
  ASSERT_NE(xml.find(named), std::string::npos);
  // The URL goes into a single-quoted attribute without XML escaping, so a case must not contain
  // an apostrophe, an ampersand or a less-than sign.
  xml.replace(xml.find(named), named.size(), std::string("<pfdimgpath url='") + c.url + "' />");
  ScratchDir dir;
  WriteFile(dir.Path("result.xml"), xml);
  for (const char* sheet : {kEnglishStyleSheet, kChineseStyleSheet}) {
    SCOPED_TRACE(sheet);
    TransformOutcome html = TransformReport(dir.Path("result.xml"), sheet);
    ASSERT_TRUE(html.ok) << html.errors;
    const std::vector<std::string> images = HtmlTexts(html.html, "//img/@src");
    // Fatal, because both entries are indexed right below.
    ASSERT_EQ(images.size(), 2u);
    // This compares addresses, not text. It works because the loop takes its value from this same
    // constant.
    EXPECT_EQ(images[0], sheet == kEnglishStyleSheet ? c.english : c.chinese);
    // The second image was not edited and has to come out unchanged in both languages: the Chinese
    // sheet adds its prefix to the first image only.
    EXPECT_EQ(images[1], "/opt/quorel/ceb_oxdatsource_cip.gif");
  }
}

// The cases differ in where the folder ends: a slash, no folder at all, a backslash. In the last
// one a folder is itself called pfd_x, so the prefix must go after the last separator and not
// before the first "pfd_"; its percent sign also has to come out as %25.
INSTANTIATE_TEST_SUITE_P(
    Folders, VeskalFirstImage,
    testing::Values(FirstImageCase{"/opt/quorel/pfd_oxdatbw.gif", "/opt/quorel/pfd_oxdatbw.gif",
                                   "/opt/quorel/cn_pfd_oxdatbw.gif"},
                    FirstImageCase{"pfd_oxdatbw.gif", "pfd_oxdatbw.gif", "cn_pfd_oxdatbw.gif"},
                    // A backslash ends the folder too (the page's URL escapes it).
                    FirstImageCase{"C:\\Quorel\\pfd_ceb_oxdatbw.gif", "C:%5CQuorel%5Cpfd_ceb_oxdatbw.gif",
                                   "C:%5CQuorel%5Ccn_pfd_ceb_oxdatbw.gif"},
                    FirstImageCase{"/home/a%b/pfd_x/pfd_oxdatbw.gif", "/home/a%25b/pfd_x/pfd_oxdatbw.gif",
                                   "/home/a%25b/pfd_x/cn_pfd_oxdatbw.gif"}));

// A text the body shows but one language sheet lacks would only fail once a result file reaches
// it (a tank table without tanks, one water class): every language sheet gives exactly the
// variables the body uses without declaring them, and every template it calls but lacks.
TEST(VeskalStyleSheets, EveryLanguageGivesEveryTextOfTheBody) {
  // Every attribute of the body is scanned, since select and test expressions and attribute value
  // templates all refer to variables there.
  std::set<std::string> used;
  for (const std::string& value : SheetValues(kStyleSheetBody, "//@*"))
    for (const std::string& name : VariableReferences(value)) used.insert(name);
  // Declarations at any depth are taken away, local variables and parameters included. What
  // remains can only come from the sheet that imports the body.
  const std::set<std::string> texts =
      Without(used, SheetValues(kStyleSheetBody, "//xsl:variable/@name | //xsl:param/@name"));
  // The same idea for templates: those called by name but not defined at the top level of the
  // body.
  const std::set<std::string> hooks =
      Without(SheetValues(kStyleSheetBody, "//xsl:call-template/@name"),
              SheetValues(kStyleSheetBody, "/xsl:stylesheet/xsl:template/@name"));
  // If the body did not parse or no reference was recognised, the set would be empty and the check
  // for missing texts would pass without comparing anything.
  ASSERT_FALSE(texts.empty());

  const std::set<std::string> none;
  for (const char* sheet : {kEnglishStyleSheet, kChineseStyleSheet}) {
    SCOPED_TRACE(sheet);
    // The body has to be the only import and be named without a folder, which is what lets the
    // sheets move together to another place.
    EXPECT_EQ(SheetValues(sheet, "/xsl:stylesheet/xsl:import/@href"),
              (std::set<std::string>{kStyleSheetBody}));
    const std::set<std::string> given = SheetValues(sheet, "/xsl:stylesheet/xsl:variable/@name");
    EXPECT_EQ(Without(texts, given), none) << "missing";
    EXPECT_EQ(Without(given, texts), none) << "never shown";
    // Templates are checked one way only, so a language sheet may define further ones of its own.
    EXPECT_EQ(Without(hooks, SheetValues(sheet, "/xsl:stylesheet/xsl:template/@name")), none);
  }
}

// The program folder can be anywhere: the body is found beside the language sheet, also in a
// folder whose name has blanks, "%41", "#" and a non-ASCII letter.
TEST(VeskalStyleSheets, TheBodyIsFoundBesideTheLanguageSheetInAnyFolder) {
  ScratchDir dir;
  // Each odd part breaks a different shortcut in turning a path into a URL: "%41" would become "A"
  // if it were unescaped without being escaped first, "#" would start a fragment, and the last two
  // bytes are a UTF-8 letter.
  const std::string folder = dir.Path("Program Files %41 #1 \xc3\xbc");
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  // All three files are needed, because each language sheet imports the body.
  for (const char* file : {kEnglishStyleSheet, kChineseStyleSheet, kStyleSheetBody})
    std::filesystem::copy_file(ProgramFile(file), folder + "/" + file);
  for (const char* sheet : {kEnglishStyleSheet, kChineseStyleSheet}) {
    SCOPED_TRACE(sheet);
    // Here the sheet is given with its full path; the run it is compared with passes the bare
    // name.
    TransformOutcome moved = TransformReport(DataPath("report_si.xml"), folder + "/" + sheet);
    ASSERT_TRUE(moved.ok) << moved.errors;
    TransformOutcome installed = TransformReport(DataPath("report_si.xml"), sheet);
    ASSERT_TRUE(installed.ok) << installed.errors;
    // The pages must be equal byte for byte, so nothing of the folder may find its way into the
    // HTML.
    EXPECT_EQ(moved.html, installed.html);
  }
}

// Numbers keep the decimals of the result file and gain thousands separators in their whole part,
// exactly, however long; what is not a plain number stands as it is.
struct GroupingCase {
  // The value is written into the result file as it stands. One expected text serves both
  // languages, so the Chinese page groups by thousands too.
  const char* value;
  const char* shown;
};

class VeskalNumbers : public testing::TestWithParam<GroupingCase> {};

TEST_P(VeskalNumbers, ShowTheFilesDecimalsWithThousandsSeparators) {
  std::string xml = ReadFile(DataPath("report_si.xml"));
  // The unit is escaped twice in the file: once parsed, the attribute reads "m&sup3;/h". The
  // pattern therefore has to spell out the inner "&amp;".
  const std::string net = "average='450.0' aunit='m&amp;sup3;/h'";
  ASSERT_NE(xml.find(net), std::string::npos);
  xml.replace(xml.find(net), net.size(),
              std::string("average='") + GetParam().value + "' aunit='m&amp;sup3;/h'");
  ScratchDir dir;
  WriteFile(dir.Path("result.xml"), xml);
  for (const char* sheet : {kEnglishStyleSheet, kChineseStyleSheet}) {
    TransformOutcome html = TransformReport(dir.Path("result.xml"), sheet);
    ASSERT_TRUE(html.ok) << html.errors;
    // The net filtrate capacity of the summary is the average of the net filtrate flow.
    const std::vector<std::string> capacity =
        HtmlTexts(html.html, "//div[@id='summary']//td[1]/div[2]/span[1]");
    ASSERT_FALSE(capacity.empty()) << sheet;
    EXPECT_EQ(capacity[0], GetParam().shown) << sheet;
  }
}

// "999.9" and "1000" lie on either side of the first separator. The value with 24 whole digits is
// far beyond what a double holds exactly, so it only comes out right if the sheet groups the
// digits as text and never converts them to a number.
INSTANTIATE_TEST_SUITE_P(
    Values, VeskalNumbers,
    testing::Values(GroupingCase{"145312.563", "145,312.563"}, GroupingCase{"999.9", "999.9"},
                    GroupingCase{"1000", "1,000"}, GroupingCase{"-12345.6", "-12,345.6"},
                    GroupingCase{"0.0125", "0.0125"},
                    GroupingCase{"123456789012345678901234.5", "123,456,789,012,345,678,901,234.5"},
                    GroupingCase{"-", "-"}, GroupingCase{"1e+008", "1e+008"}));

// ------------------------------------------------------------------ the reports of whole designs

// A label of a language sheet (a txt.* variable) as the page shows it.
std::string SheetText(const std::string& sheet, const std::string& name) {
  // The name is placed in a quoted XPath literal, so it must not contain an apostrophe.
  const std::set<std::string> values =
      SheetValues(sheet, ("/xsl:stylesheet/xsl:variable[@name='" + name + "']").c_str());
  // A label that is missing gives no value. The failure is recorded and an empty text returned, as
  // this function cannot use the fatal macros.
  EXPECT_EQ(values.size(), 1u) << name;
  return values.empty() ? "" : *values.begin();
}

// Section headings, row labels of the two-column tables and first cells of the data tables that
// read exactly the label.
int LabelCount(const std::string& html, const std::string& label) {
  // Blanks around the cell's text are ignored, but the rest must be equal. A cell that merely
  // contains the label, such as a longer label starting with it, does not count. The label sits in
  // single quotes and must not have an apostrophe.
  return HtmlCount(html, "//*[self::h2 or self::th or self::td][normalize-space(.)='" + label + "']");
}

std::string FileName(const std::string& url) {
  // Without a separator find_last_of gives npos, and adding 1 wraps it to 0, so a bare file name
  // comes back whole.
  return url.substr(url.find_last_of("/\\") + 1);
}

double Sum(const std::vector<std::string>& values) {
  double sum = 0;
  for (const std::string& v : values) sum += std::stod(v);
  return sum;
}

// The precision is passed as an argument, which printf requires to be an int. Trailing zeros stay:
// 0.3 with 2 decimals gives "0.30".
std::string Decimals(double value, size_t decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", static_cast<int>(decimals), value);
  return text;
}

// A design of the report fixtures, with the rows and sections its report must and must not show
// (by the label variables of the language sheets).
struct DesignCase {
  // Also becomes part of the test's name, where GoogleTest allows only letters, digits and
  // underscores.
  const char* name;  // report_design_<name>.inp
  std::vector<const char*> shown;
  std::vector<const char*> absent;
};

// Runs one design in one language. SetUp repeats the whole way from input text to page for every
// test, so with five tests, six designs and two languages the solver runs 60 times. The tests then
// compare html_ with the result file that the page was made from.
class VeskalDesignReport : public ReportTest,
                           public testing::WithParamInterface<std::tuple<DesignCase, bool>> {
 protected:
  // The design run as the desktop program runs it, in the page's language; the result file.
  void SetUp() override {
    const std::string language =
        chinese() ? " ReportLangue         CHINESE" : " ReportLangue         ENGLISH";
    std::string input = ReadFile(DataPath(std::string("report_design_") + design().name + ".inp"));
    // The fixture's language line is replaced up to, but not including, its line break, so the
    // next line of the input stays intact.
    const size_t at = input.find(" ReportLangue");
    ASSERT_NE(at, std::string::npos);
    input.replace(at, input.find('\n', at) - at, language);
    // The order is fixed, as each step uses what the one before left behind: open, solve, write
    // the result file, transform it. A fatal failure here keeps the test body from running on an
    // empty page.
    ASSERT_EQ(OpenText(input), VESKAL_OK);
    ASSERT_EQ(EXSolve(), VESKAL_OK);
    WriteReport();
    // The sheet has to match the language set in the input, because the result file already
    // depends on it: its second image is a different one for Chinese.
    TransformOutcome html = TransformReport(ReportPath(), sheet());
    ASSERT_TRUE(html.ok) << html.errors;
    html_ = html.html;
  }
  const DesignCase& design() const { return std::get<0>(GetParam()); }
  bool chinese() const { return std::get<1>(GetParam()); }
  const char* sheet() const { return chinese() ? kChineseStyleSheet : kEnglishStyleSheet; }
  // Expects exactly one match below the root element. An expression that could match several nodes
  // needs a predicate, as the net flow has in the summary test.
  std::string Xml(const std::string& xpath) const {
    std::vector<std::string> values = XmlTexts(ReportPath(), "/quorelresult/" + xpath);
    EXPECT_EQ(values.size(), 1u) << xpath;
    return values.empty() ? "" : values[0];
  }

  std::string html_;
};

TEST_P(VeskalDesignReport, SummarisesThePlantFromTheResultFile) {
  // at() throws when the page has no summary, so the test fails there and does not read past the
  // end of the list.
  const std::string summary = HtmlTexts(html_, "//div[@id='summary']").at(0);
  std::vector<std::string> figures = {Xml("flowtable/flow[@type='filtratenetflow']/@average"),
                                      Xml("skids/@number"),
                                      Xml("skids/@backupnumber"),
                                      Xml("moduleperskid/@number"),
                                      Xml("totalmodule/@number"),
                                      Xml("totalmodule/@backupnumber"),
                                      Xml("filtrateflux/@valuea"),
                                      Xml("recovery/@value"),
                                      Xml("totalcosttable/unitcost/@value")};
  // One total specific energy: the energy cost rows (every consumer) added up as printed.
  const std::vector<std::string> energy =
      XmlTexts(ReportPath(), "//powercosttable/powercost/powerconsumption/@value");
  ASSERT_FALSE(energy.empty());
  // The decimals are taken from the first printed value: for "0.125" this is 5 - 1 - 1 = 3. It
  // relies on that value having a decimal point and on the rows sharing one number of decimals.
  const std::string total = Decimals(Sum(energy), energy[0].size() - energy[0].find('.') - 1);
  figures.push_back(total);
  // The figures are still in the form of the result file. ShownNumber brings each into the page's
  // form before the search, or those with thousands separators would not be found.
  for (const std::string& figure : figures)
    EXPECT_NE(summary.find(ShownNumber(figure)), std::string::npos) << figure;

  const std::string named = SheetText(sheet(), "txt.specificenergy.total");
  // Comparing whole lists also proves that there is just one such row with one number in its
  // second cell.
  EXPECT_EQ(HtmlTexts(html_, "//tr[td[1][normalize-space(.)='" + named + "']]/td[2]/span[@class='n']"),
            std::vector<std::string>{ShownNumber(total)});
  // The power table's total adds only the pumps it lists, and says so.
  EXPECT_EQ(LabelCount(html_, SheetText(sheet(), "txt.specificenergy.listed")), 1);

  // A result file without warnings holds the entry "-None-", which must not be counted.
  const int warnings =
      static_cast<int>(XmlTexts(ReportPath(), "//designwarnings/warning[. != '-None-']").size());
  // One link to the warnings section is there in any case; a second one appears as soon as there
  // is a warning.
  EXPECT_EQ(HtmlCount(html_, "//div[@id='summary']//a[@href='#warnings']"), warnings > 0 ? 2 : 1);
  EXPECT_EQ(HtmlCount(html_, "//*[@id='warnings']"), 1);
  if (warnings > 0) {
    EXPECT_NE(summary.find(std::to_string(warnings)), std::string::npos);
  }
  // A running cost that used default prices says so.
  EXPECT_EQ(HtmlCount(html_, "//div[@id='summary']//div[@class='kf-note estimate']"),
            Xml("totalcosttable/@knownprice") == "true" ? 0 : 1);
}

TEST_P(VeskalDesignReport, ShowsOnlyTheQuantitiesThatApply) {
  // At least one, since the same label may serve as a heading and as a row label. An absent label
  // must not occur in any of these places.
  for (const char* label : design().shown)
    EXPECT_GE(LabelCount(html_, SheetText(sheet(), label)), 1) << label << " is missing";
  for (const char* label : design().absent)
    EXPECT_EQ(LabelCount(html_, SheetText(sheet(), label)), 0) << label << " does not apply";
}

TEST_P(VeskalDesignReport, ShowsTwoDifferentImagesThatExist) {
  const std::vector<std::string> images = HtmlTexts(html_, "//img/@src");
  ASSERT_EQ(images.size(), 2u);
  const std::string first = FileName(Xml("pfdimgpath/@url")), second = FileName(Xml("pfd1imgpath/@url"));
  // The sheet adds the prefix to the first image, while the second is named with it in the result
  // file already. So the first is compared with an altered name and the second with the name as it
  // stands.
  EXPECT_EQ(FileName(images[0]), chinese() ? "cn_" + first : first);
  EXPECT_EQ(FileName(images[1]), second);
  EXPECT_EQ(second.rfind("cn_", 0) == 0, chinese());
  const std::string detail = ReadFile(ProgramFile(FileName(images[0])));
  const std::string overview = ReadFile(ProgramFile(FileName(images[1])));
  EXPECT_FALSE(detail.empty()) << images[0] << " is not in the program folder";
  EXPECT_FALSE(overview.empty()) << images[1] << " is not in the program folder";
  // Compares the contents of the files, so one picture stored under two names would fail as well.
  EXPECT_NE(detail, overview);
}

TEST_P(VeskalDesignReport, MarksEveryWarningBesideItsValue) {
  const std::vector<std::string> names = XmlTexts(ReportPath(), "//designwarnings/warning[. != '-None-']");
  for (size_t i = 0; i < names.size(); ++i) {
    // Warnings are numbered from 1 in the order of the result file. The first has the row id
    // "warning-1", and the flags beside its value link to "#warning-1".
    const std::string link = "#warning-" + std::to_string(i + 1);
    EXPECT_EQ(HtmlCount(html_, "//tr[@id='" + link.substr(1) + "']"), 1);
    // More than one flag is allowed, because a value can be shown in several places.
    EXPECT_GE(HtmlCount(html_, "//a[@class='flag'][@href='" + link + "']"), 1)
        << names[i] << " is not marked";
  }
}

TEST_P(VeskalDesignReport, PrintsOnA4) {
  // The print rules must be in the page's first style element; rules in a linked sheet would not
  // be seen here.
  const std::string style = HtmlTexts(html_, "//style").at(0);
  EXPECT_NE(style.find("@media print"), std::string::npos);
  EXPECT_NE(style.find("size: A4 portrait"), std::string::npos);
  EXPECT_NE(style.find("page-break-inside: avoid"), std::string::npos);
  // Every number of the tables has its thousands separated.
  for (const std::string& number : HtmlTexts(html_, "//span[@class='n']")) {
    const std::string whole = number.substr(number[0] == '-' ? 1 : 0, number.find('.'));
    // "1234.5" has the whole part "1234", four characters and all digits, so it fails. "1,234.5"
    // passes because of its comma, and a text such as "1e+008" is not taken for an ungrouped
    // number.
    EXPECT_FALSE(whole.size() > 3 && whole.find_first_not_of("0123456789") == std::string::npos) << number;
  }
}

// Both parts are needed to keep the names unique, as in "flux_English" and "flux_Chinese".
std::string DesignName(const testing::TestParamInfo<std::tuple<DesignCase, bool>>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Chinese" : "_English");
}

// Combine pairs each of the six designs with false and true, that is English and Chinese. A label
// in neither list of a design is not checked: "large", for one, says nothing about
// txt.ceb.alkaline. When a row is added to the report, list it as shown in a design that has it
// and as absent in one that does not.
INSTANTIATE_TEST_SUITE_P(
    Designs, VeskalDesignReport,
    testing::Combine(
        testing::Values(
            // Constant flux without CEB: no flux at the minimum temperature, no CEB rows.
            DesignCase{
                "flux",
                {"txt.flux.design", "txt.cip", "txt.cipflux.design", "txt.cleaninplace"},
                {"txt.flux.min", "txt.cipflux.min", "txt.ceb", "txt.cebflux", "txt.flowname.cebwasteflow",
                 "txt.alkinterval", "txt.acdinterval", "txt.ceb.alkaline", "txt.ceb.acid"}},
            DesignCase{
                "alkali_ceb",
                {"txt.ceb", "txt.alkinterval", "txt.ceb.alkaline", "txt.flowname.cebwasteflow", "txt.cip"},
                {"txt.acdinterval", "txt.ceb.acid", "txt.flux.min", "txt.cipflux.min"}},
            DesignCase{"acid_ceb",
                       {"txt.ceb", "txt.acdinterval", "txt.ceb.acid"},
                       {"txt.alkinterval", "txt.ceb.alkaline", "txt.cip", "txt.cipflux.design",
                        "txt.cleaninplace", "txt.flowname.cipwasteflow", "txt.flux.min"}},
            DesignCase{"coagulant",
                       {"txt.ceb", "txt.alkinterval", "txt.acdinterval", "txt.ceb.alkaline", "txt.ceb.acid",
                        "txt.cip", "txt.cipflux.design"},
                       {"txt.flux.min", "txt.cipflux.min"}},
            // Constant pressure: the flux at the minimum temperature is computed.
            DesignCase{"pressure",
                       {"txt.flux.min", "txt.cipflux.min", "txt.ceb", "txt.alkinterval", "txt.cip"},
                       {"txt.acdinterval", "txt.ceb.acid"}},
            DesignCase{"large",
                       {"txt.ceb", "txt.alkinterval", "txt.acdinterval", "txt.cip", "txt.cipflux.design"},
                       {"txt.flux.min", "txt.cipflux.min"}}),
        testing::Bool()),
    DesignName);

}  // namespace
}  // namespace veskal_test
