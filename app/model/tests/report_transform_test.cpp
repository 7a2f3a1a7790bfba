// The HTML report: both report style sheets on the engine's result files, the fixed failure
// texts, the file written into the Project folder, the page of a failed design, and the limits a
// result file or style sheet cannot get past (external entities, file writes).
#include "report_transform.h"

#include <gtest/gtest.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "report_settings.h"
#include "utf8.h"

namespace quorel {
namespace {

namespace fs = std::filesystem;

// The slash is added here, so every use below appends a bare file name and a missing slash cannot
// merge folder and name.
const std::string kProgramDir = std::string(QUOREL_PROGRAM_DIR) + "/";
const std::string kEngineData = std::string(QUOREL_ENGINE_TEST_DATA) + "/";

// Reads in binary mode, so the byte checks see what is really in the file. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream is closed at the end of the statement, so the text is in the file before
// the next line of a test uses it. An existing file is cut to the new text.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Invalid bytes are what a repair changes.
bool IsValidUtf8(const std::string& text) {
  return Utf8Repair(text) == text;
}

// A style sheet that shows every text of the document it is given.
const char kAllTextSheet[] =
    "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
    "<xsl:output method='html' encoding='UTF-8'/>"
    "<xsl:template match='/'><html><body><p><xsl:value-of select='.'/></p></body></html></xsl:template>"
    "</xsl:stylesheet>";

// Gives each test its own new folder and deletes it with its contents afterwards. The path in root
// ends in a slash, so tests append names to it directly.
class ReportTransformTest : public testing::Test {
 protected:
  ReportTransformTest() {
    // mkdtemp replaces the six X characters in place, so the template must be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/quorel-report-XXXXXX";
    root = std::string(mkdtemp(tmpl)) + "/";
  }
  ~ReportTransformTest() override {
    // The overloads that take an error code report failures through it and do not throw. An
    // exception leaving a destructor would end the whole test program.
    std::error_code ignored;
    // The folder gets its write permission back before the removal, so entries inside it could be
    // deleted. Only one test makes this folder; in the others the call fails and the error is
    // dropped.
    fs::permissions(root + "readonly", fs::perms::owner_all, ignored);
    fs::remove_all(root, ignored);
  }

  std::string Sheet(int32_t language) const { return kProgramDir + ReportStyleSheetName(language); }

  std::string root;
};

// One run: the language and result file that go in, and three texts the page must then contain.
// The heading and language attribute depend on the sheet, the project on the result file.
struct SheetCase {
  int32_t language;
  const char* resultFile;
  const char* heading;
  const char* langAttribute;
  const char* project;
};

TEST_F(ReportTransformTest, EachLanguageUsesItsSheetOnTheEngineResultFiles) {
  // Both sheets meet both result files. Japanese has no sheet of its own, so its row expects the
  // English heading and lang="en".
  const SheetCase cases[] = {
      {kReportLanguageChinese, "report_si.xml", "超滤系统设计报告", "lang=\"zh-CN\"", "Harbour Road Plant"},
      {kReportLanguageEnglish, "report_si.xml", "Ultrafiltration System Design Report", "lang=\"en\"",
       "Harbour Road Plant"},
      {kReportLanguageJapanese, "report_us.xml", "Ultrafiltration System Design Report", "lang=\"en\"",
       "Well Field 3"},
      {kReportLanguageChinese, "report_us.xml", "超滤系统设计报告", "lang=\"zh-CN\"", "Well Field 3"},
  };
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(std::string(c.resultFile) + " language " + std::to_string(c.language));
    // Every case writes to the same path, which has a space in it. Neighbouring cases differ in
    // heading or project, so a page left over from the case before would fail the checks.
    const std::string html = root + "Harbour Road.html";
    const ReportOutcome out = TransformXmlToHtml(kEngineData + c.resultFile, Sheet(c.language), html);
    // Stops here on failure, because the checks below would otherwise read an old page or none.
    ASSERT_TRUE(out.written) << out.message;
    EXPECT_EQ(out.message, "");
    const std::string page = ReadFile(html);
    EXPECT_NE(page.find(c.heading), std::string::npos);
    EXPECT_NE(page.find(c.langAttribute), std::string::npos);
    // The imported body sheet did the work: the project's name and a result table are there.
    EXPECT_NE(page.find(c.project), std::string::npos);
    EXPECT_NE(page.find("<table"), std::string::npos);
    EXPECT_TRUE(IsValidUtf8(page));
    EXPECT_NE(page.find("charset=UTF-8"), std::string::npos);
    // A page written in a two-byte encoding would hold a zero byte beside each ASCII character.
    EXPECT_EQ(page.find('\0'), std::string::npos);
    EXPECT_NE(page.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
  }
}

TEST_F(ReportTransformTest, StyleSheetChoiceAndHtmlPath) {
  // Only 0 selects the Chinese sheet. Values outside the known languages, here -1 and 7, get the
  // English one and not a null name.
  const std::pair<int32_t, const char*> sheets[] = {{0, "report_cn.xslt"},
                                                    {1, "reporten.xslt"},
                                                    {2, "reporten.xslt"},
                                                    {-1, "reporten.xslt"},
                                                    {7, "reporten.xslt"}};
  for (const auto& [language, name] : sheets) EXPECT_STREQ(ReportStyleSheetName(language), name) << language;

  struct PathCase {
    const char* folder;
    const char* title;
    const char* path;
  };
  // A folder without a final slash gets one, a folder that has one gets no second, and a backslash
  // becomes a slash. Spaces and non-ASCII letters of the title pass unchanged.
  const PathCase paths[] = {
      {"/home/li/.local/share/Quorel/Projects", "MyProject",
       "/home/li/.local/share/Quorel/Projects/MyProject.html"},
      {"/data/projects/", "Plant A", "/data/projects/Plant A.html"},
      {"/data\\projects", "水厂", "/data/projects/水厂.html"},
  };
  for (const PathCase& p : paths) EXPECT_EQ(ReportHtmlPath(p.folder, p.title), p.path) << p.folder;
}

// An output file opened before both inputs were accepted would already have lost the earlier
// report, so each case also checks that the old text is still there.
TEST_F(ReportTransformTest, FilesThatDoNotLoadGiveTheirTextAndLeaveTheHtmlFileAlone) {
  const std::string html = root + "MyProject.html";
  const std::string engineErrors = root + "quorelresult.xml";
  // Plain text where XML is expected, so the parser rejects it and the message must name the xml
  // file, although the style sheet is good.
  WriteFile(engineErrors, "Error 201: the design flow is missing.\n");
  const std::string notXslt = root + "plain.xslt";
  // Well-formed XML that is no style sheet: it gets through the parser and must be refused when it
  // is compiled as a sheet.
  WriteFile(notXslt, "<html><body>not a style sheet</body></html>");
  const std::string brokenImport = root + "broken_import.xslt";
  // This sheet parses on its own and fails only when its import is looked up. An import that fails
  // must count as a failed sheet, not as a sheet with fewer templates.
  WriteFile(brokenImport,
            "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
            "<xsl:import href='no_such_body.xsl'/></xsl:stylesheet>");
  const std::string truncated = root + "truncated.xslt";
  // The first 400 bytes of the real English sheet end before its closing tag, so this one already
  // fails in the parser.
  WriteFile(truncated, ReadFile(Sheet(kReportLanguageEnglish)).substr(0, 400));

  struct Case {
    std::string xml;
    std::string xsl;
    const char* message;
  };
  const Case cases[] = {
      {engineErrors, Sheet(kReportLanguageEnglish), kFailedToLoadXmlDomFile},
      {root + "missing.xml", Sheet(kReportLanguageEnglish), kFailedToLoadXmlDomFile},
      {kEngineData + "report_si.xml", root + "missing.xslt", kFailedToLoadXslFile},
      {kEngineData + "report_si.xml", notXslt, kFailedToLoadXslFile},
      {kEngineData + "report_si.xml", brokenImport, kFailedToLoadXslFile},
      {kEngineData + "report_si.xml", truncated, kFailedToLoadXslFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml + " with " + c.xsl);
    // The earlier text is written again for each case, so damage done by one case cannot be
    // mistaken for that of another.
    WriteFile(html, "earlier report");
    const ReportOutcome out = TransformXmlToHtml(c.xml, c.xsl, html);
    EXPECT_FALSE(out.written);
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(ReadFile(html), "earlier report");
  }
  // The loop compares against the constants themselves, so a changed wording would pass there.
  // These two lines fix the wording.
  EXPECT_STREQ(kFailedToLoadXslFile, "Failed to load xsl file.");
  EXPECT_STREQ(kFailedToLoadXmlDomFile, "Failed to load xml dom file.");
}

TEST_F(ReportTransformTest, AnHtmlPathThatCannotBeWrittenGivesTheFileErrorMessage) {
  // A folder stands where the report file should go, so opening it for writing gives EISDIR.
  fs::create_directories(root + "folder.html");
  // An ordinary file used as a folder in the middle of a path gives ENOTDIR, which differs from
  // the ENOENT of a folder that does not exist.
  WriteFile(root + "plainfile", "x");
  // Opening a pipe for writing without a reader blocks unless the open is non-blocking, in which
  // case it fails with ENXIO. A blocking open would hang this test.
  ASSERT_EQ(mkfifo((root + "pipe.html").c_str(), 0600), 0);
  struct Case {
    std::string path;
    int error;
  };
  std::vector<Case> cases = {
      {root + "no such folder/MyProject.html", ENOENT},
      {root + "plainfile/MyProject.html", ENOTDIR},
      {root + "folder.html", EISDIR},
      {root + "pipe.html", ENXIO},  // a pipe nobody reads: refused at once, never waited on
  };
  if (geteuid() != 0) {  // the superuser writes into any folder
    fs::create_directories(root + "readonly");
    // Read and execute without write: the folder can be entered and listed, but creating a file in
    // it gives EACCES.
    fs::permissions(root + "readonly", fs::perms::owner_read | fs::perms::owner_exec);
    cases.push_back({root + "readonly/MyProject.html", EACCES});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const ReportOutcome out = TransformXmlToHtml(kEngineData + "report_si.xml", Sheet(1), c.path);
    EXPECT_FALSE(out.written);
    // This checks which error number reaches the message. The wording for each number is fixed in
    // the next test.
    EXPECT_EQ(out.message, FileErrorMessage(c.error, c.path));
    EXPECT_NE(out.message.find(c.path), std::string::npos);
  }
}

// A missing folder, a denied access and a full disk have their own sentences. EIO gets the general
// one.
TEST_F(ReportTransformTest, FileErrorMessagesNameTheFileAndTheCause) {
  const std::string path = "/p/MyProject.html";
  EXPECT_EQ(FileErrorMessage(ENOENT, path),
            "/p/MyProject.html could not be created: its folder was not found.");
  EXPECT_EQ(FileErrorMessage(EACCES, path), "Access to /p/MyProject.html was denied.");
  EXPECT_EQ(FileErrorMessage(ENOSPC, path), "The disk is full while writing /p/MyProject.html.");
  EXPECT_EQ(FileErrorMessage(EIO, path), "An error occurred while writing /p/MyProject.html.");
}

TEST_F(ReportTransformTest, ASecondShorterReportLeavesNoTailOfTheFirst) {
  const std::string html = root + "MyProject.html";
  // The longer report goes first and the shorter one over it. The same shorter report is also
  // written to a new file, which serves as the reference.
  ASSERT_TRUE(TransformXmlToHtml(kEngineData + "report_si.xml", Sheet(1), html).written);
  const std::string longer = ReadFile(html);
  ASSERT_TRUE(TransformXmlToHtml(kEngineData + "report_us.xml", Sheet(1), html).written);
  ASSERT_TRUE(TransformXmlToHtml(kEngineData + "report_us.xml", Sheet(1), root + "fresh.html").written);
  const std::string shorter = ReadFile(root + "fresh.html");
  // Without this difference in size the comparison below would prove nothing, since no tail could
  // be left.
  ASSERT_LT(shorter.size(), longer.size());
  EXPECT_EQ(ReadFile(html), shorter);

  // The same holds for any text written over a longer one, an empty one included.
  ASSERT_TRUE(WriteReportFile(html, "<p>short</p>").written);
  EXPECT_EQ(ReadFile(html), "<p>short</p>");
  // Empty text counts as a successful write and must still cut the file, here from 12 bytes to 0.
  ASSERT_TRUE(WriteReportFile(html, "").written);
  EXPECT_EQ(fs::file_size(html), 0u);
}

TEST_F(ReportTransformTest, ImportsResolveBesideASheetInAFolderWithAnAwkwardName) {
  // The name has characters with a meaning in a URI: # starts a fragment and % an escape. Import
  // references are resolved as URIs against the sheet's own address, so a path passed on unescaped
  // would point to another place.
  const std::string folder = root + "program 报告 #1 100%/";
  fs::create_directories(folder);
  // The two main sheets are copied together with the body sheet, because an import is looked up
  // beside the sheet that names it.
  for (const char* name : {"reporten.xslt", "report_cn.xslt", "report_body.xsl"})
    fs::copy_file(kProgramDir + name, folder + name);
  // The working folder holds no copy the import could find by mistake.
  ASSERT_FALSE(fs::exists("report_body.xsl"));
  const std::string html = folder + "MyProject.html";
  const ReportOutcome out = TransformXmlToHtml(kEngineData + "report_si.xml", folder + "reporten.xslt", html);
  ASSERT_TRUE(out.written) << out.message;
  EXPECT_NE(ReadFile(html).find("Ultrafiltration System Design Report"), std::string::npos);
}

TEST_F(ReportTransformTest, TheReportIsUtf8WhateverEncodingTheSheetNames) {
  const std::string xml = root + "result.xml";
  // Latin-1 has é but neither Ω nor the Chinese characters. Output in that encoding would give é
  // as one byte and the others as numeric references, so the search for the plain UTF-8 text below
  // would fail.
  WriteFile(xml, "<?xml version='1.0' encoding='UTF-8'?><r>水厂 Ω é</r>");
  const std::string sheet = root + "latin1.xslt";
  WriteFile(sheet,
            "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
            "<xsl:output method='html' encoding='ISO-8859-1'/>"
            "<xsl:template match='/'><html><head><title>t</title></head><body><p><xsl:value-of "
            "select='r'/></p></body></html></xsl:template></xsl:stylesheet>");
  const std::string html = root + "out.html";
  ASSERT_TRUE(TransformXmlToHtml(xml, sheet, html).written);
  const std::string page = ReadFile(html);
  EXPECT_NE(page.find("水厂 Ω é"), std::string::npos) << page;
  // The declared encoding must agree with the bytes. A page of UTF-8 bytes that still named
  // ISO-8859-1 would be shown garbled.
  EXPECT_NE(page.find("charset=UTF-8"), std::string::npos) << page;
  EXPECT_EQ(page.find("ISO-8859-1"), std::string::npos) << page;
}

TEST_F(ReportTransformTest, NoExternalEntityOfAResultFileOrSheetIsRead) {
  const std::string secret = root + "secret.txt";
  WriteFile(secret, "TOP-SECRET-CONTENT");
  const std::string xml = root + "entities.xml";
  // Two routes to the file in one document: a general entity used in the text, and a parameter
  // entity expanded inside the document type itself. The document must still load, with nothing in
  // their place.
  WriteFile(xml, "<?xml version='1.0'?>\n<!DOCTYPE r [\n<!ENTITY leak SYSTEM 'file://" + secret +
                     "'>\n<!ENTITY % remote SYSTEM 'file://" + secret +
                     "'>\n%remote;\n]>\n<r>before &leak; after</r>");
  const std::string withDtd = root + "dtd.xml";
  // A third route: the whole document type is an external file.
  WriteFile(withDtd, "<?xml version='1.0'?>\n<!DOCTYPE r SYSTEM 'file://" + secret + "'>\n<r>plain</r>");
  const std::string sheet = root + "all_text.xslt";
  WriteFile(sheet, kAllTextSheet);
  const std::string leakySheet = root + "leaky.xslt";
  // Here the entity stands in the sheet, so its content would become literal page text. An empty
  // paragraph is the expected result.
  WriteFile(leakySheet, "<?xml version='1.0'?>\n<!DOCTYPE xsl:stylesheet [<!ENTITY leak SYSTEM 'file://" +
                            secret +
                            "'>]>\n"
                            "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                            "<xsl:template match='/'><html><body><p>&leak;</p></body></html></xsl:template>"
                            "</xsl:stylesheet>");
  // An imported sheet is read by the style sheet processor itself, under the same rules.
  const std::string importer = root + "importer.xslt";
  WriteFile(importer,
            "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
            "<xsl:import href='leaky.xslt'/></xsl:stylesheet>");
  struct Run {
    std::string xml;
    std::string xsl;
    const char* shown;  // what the page does show
  };
  // The two spaces in "before  after" are those on either side of the entity reference, which left
  // nothing between them.
  const Run runs[] = {{xml, sheet, "before  after"},
                      {withDtd, sheet, "plain"},
                      {xml, leakySheet, "<p></p>"},
                      {xml, importer, "<p></p>"}};
  for (const Run& r : runs) {
    SCOPED_TRACE(r.xml + " with " + r.xsl);
    const std::string html = root + "out.html";
    // Emptied before each run, so the page checked below can only come from this run.
    WriteFile(html, "");
    const ReportOutcome out = TransformXmlToHtml(r.xml, r.xsl, html);
    ASSERT_TRUE(out.written) << out.message;
    const std::string page = ReadFile(html);
    EXPECT_NE(page.find(r.shown), std::string::npos) << page;
    // Searching for the first part of the text also catches a page that holds only a piece of the
    // file.
    EXPECT_EQ(page.find("TOP-SECRET"), std::string::npos) << page;
  }
}

TEST_F(ReportTransformTest, ASheetCannotWriteFilesAndTheProcessorSettingsAreRestored) {
  // Loader and security preferences are process-wide settings of libxslt. They are noted before
  // the run and compared after a transform that fails, so the failure path must restore them too.
  const xsltDocLoaderFunc loaderBefore = xsltDocDefaultLoader;
  const xsltSecurityPrefsPtr prefsBefore = xsltGetDefaultSecurityPrefs();
  const std::string written = root + "written_by_sheet.txt";
  const std::string sheet = root + "writer.xslt";
  // xsl:document makes libxslt write a second output file during the transform. The target is an
  // absolute path in the test's folder, so a write would be found there.
  WriteFile(sheet,
            "<xsl:stylesheet version='1.1' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
            "<xsl:template match='/'><xsl:document href='" +
                written +
                "' method='text'>planted</xsl:document>"
                "<html><body>x</body></html></xsl:template></xsl:stylesheet>");
  const std::string html = root + "out.html";
  WriteFile(html, "earlier report");
  const ReportOutcome out = TransformXmlToHtml(kEngineData + "report_si.xml", sheet, html);
  EXPECT_FALSE(fs::exists(written));
  // A refused write fails the whole transform: the page is not delivered without it, and the
  // earlier report stays.
  EXPECT_FALSE(out.written);
  EXPECT_EQ(out.message, kFailedToTransformReport);
  EXPECT_EQ(ReadFile(html), "earlier report");
  EXPECT_EQ(xsltDocDefaultLoader, loaderBefore);
  EXPECT_EQ(xsltGetDefaultSecurityPrefs(), prefsBefore);
}

TEST(DesignFailedPageTest, ShowsTheEngineMessageAsText) {
  // The message holds all five characters with a meaning in HTML. They become &lt; &gt; &amp;
  // &#39; and &quot;, each escaped once: an ampersand replaced last would turn &lt; into &amp;lt;.
  // The line break and the Chinese text stay as they are.
  const std::string page = DesignFailedPage("Error 201: <b>&'\"\nsecond line 设计流量");
  EXPECT_NE(page.find("&lt;b&gt;&amp;&#39;&quot;\nsecond line 设计流量"), std::string::npos) << page;
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  EXPECT_NE(page.find("The design failed"), std::string::npos);
  EXPECT_NE(page.find("charset=\"UTF-8\""), std::string::npos);
  // A message that tries to end the paragraph or open a script stays inside it as text.
  const std::string hostile = DesignFailedPage("</p><script>alert(1)</script>");
  EXPECT_EQ(hostile.find("<script>"), std::string::npos);
  EXPECT_NE(hostile.find("&lt;/p&gt;&lt;script&gt;"), std::string::npos);
}

}  // namespace
}  // namespace quorel
