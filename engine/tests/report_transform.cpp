/*
 * Applies the XSLT style sheets to result files with libxslt and examines the HTML that comes out.
 * TransformReport turns a file into HTML text; the helpers for HTML parse that text again on each
 * call and select nodes by XPath. CheckReportTransforms joins the two: it reads from the XML what
 * the report has to show, then looks for it in the output of both language sheets. The error
 * handlers of libxml and libxslt are shared state that points at a local string during a call, so
 * they are reset before that string goes away.
 */
#include "report_transform.h"

#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <vector>

namespace veskal_test {
namespace {

struct DocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;

// The libraries may deliver one message in several calls, so the pieces are appended. A piece
// longer than 1023 characters is cut to fit the buffer.
void CollectError(void* ctx, const char* format, ...) {
  auto* out = static_cast<std::string*>(ctx);
  char buf[1024];
  va_list args;
  va_start(args, format);
  vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  out->append(buf);
}

void CollectStructuredError(void* ctx, xmlError* error) {
  auto* out = static_cast<std::string*>(ctx);
  if (error && error->message) out->append(error->message);
}

// Gives the text content of the selected nodes, attributes included. An expression that is
// invalid, matches nothing or yields a number instead of nodes gives an empty list, so a caller
// cannot tell these cases apart.
std::vector<std::string> XPathStrings(xmlDoc* doc, const char* expr) {
  std::vector<std::string> values;
  xmlXPathContext* ctx = xmlXPathNewContext(doc);
  xmlXPathObject* obj = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expr), ctx);
  if (obj && obj->nodesetval) {
    for (int i = 0; i < obj->nodesetval->nodeNr; ++i) {
      // xmlNodeGetContent returns a copy that belongs to the caller, hence the xmlFree once the
      // string has been taken.
      xmlChar* text = xmlNodeGetContent(obj->nodesetval->nodeTab[i]);
      values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
      xmlFree(text);
    }
  }
  xmlXPathFreeObject(obj);
  xmlXPathFreeContext(ctx);
  return values;
}

// The HTML parser repairs bad markup and still returns a document, so a non-null result proves
// little; the collected errors tell whether the HTML was well formed.
DocPtr ParseHtml(const std::string& html, std::string* errors) {
  xmlSetStructuredErrorFunc(errors, CollectStructuredError);
  DocPtr doc(htmlReadMemory(html.data(), static_cast<int>(html.size()), "report.html", "UTF-8",
                            HTML_PARSE_NONET | HTML_PARSE_NOBLANKS));
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  return doc;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// A text escaped once more by the engine reads as HTML source: its lines are split by <br />,
// and the characters <, > and & stand as references.
std::vector<std::string> VisibleLines(const std::string& source) {
  std::vector<std::string> lines;
  std::string rest = source;
  for (;;) {
    size_t br = rest.find("<br />");
    std::string line = rest.substr(0, br);
    Replace(line, "&lt;", "<");
    Replace(line, "&gt;", ">");
    // The ampersand comes last: "&amp;lt;" has to end as the visible text "&lt;", and decoding it
    // first would turn it into "<".
    Replace(line, "&amp;", "&");
    Replace(line, "\r", "");
    // An empty line is left out because a search for it would succeed in any text and check
    // nothing.
    if (!line.empty()) lines.push_back(line);
    if (br == std::string::npos) break;
    rest = rest.substr(br + 6);
  }
  return lines;
}

}  // namespace

std::string ProgramFile(const std::string& name) {
  return std::string(QUOREL_PROGRAM_DIR) + "/" + name;
}

// Splits off the sign and the part from the point on, and groups the digits between them:
// "-1234.5" becomes "-", "1234" and ".5", then "-1,234.5". Up to three characters before the
// point, or a character that is not a digit, return the input unchanged.
std::string ShownNumber(const std::string& number) {
  const size_t sign = !number.empty() && number[0] == '-' ? 1 : 0;
  const size_t point = number.find('.');
  const std::string whole =
      number.substr(sign, point == std::string::npos ? std::string::npos : point - sign);
  const std::string rest = point == std::string::npos ? "" : number.substr(point);
  auto digits = [](const std::string& t, size_t from) {
    return t.find_first_not_of("0123456789", from) == std::string::npos;
  };
  if (whole.size() <= 3 || !digits(whole, 0) || !digits(rest, rest.empty() ? 0 : 1)) return number;
  std::string grouped;
  for (size_t i = 0; i < whole.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: for "1234" that is
    // at i = 1, with three left.
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  return number.substr(0, sign) + grouped + rest;
}

// The file holds "&amp;ge;300", the XML parser makes it "&ge;300", and this turns it into the
// single UTF-8 character followed by 300, as a browser would show it.
std::string ShownClassText(const std::string& text) {
  std::string shown = text;
  Replace(shown, "&ge;", "\xe2\x89\xa5");
  Replace(shown, "&le;", "\xe2\x89\xa4");
  Replace(shown, "&lt;", "<");
  return shown;
}

TransformOutcome TransformReport(const std::string& xmlPath, const std::string& styleSheet) {
  TransformOutcome out;
  xmlSetGenericErrorFunc(&out.errors, CollectError);
  xsltSetGenericErrorFunc(&out.errors, CollectError);
  DocPtr xml(xmlReadFile(xmlPath.c_str(), nullptr, XML_PARSE_NONET));
  const std::string sheetPath =
      !styleSheet.empty() && styleSheet[0] == '/' ? styleSheet : ProgramFile(styleSheet);
  xsltStylesheet* sheet = xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(sheetPath.c_str()));
  if (xml && sheet) {
    // Reading local files stays allowed. The preferences have to be attached to the context before
    // the transformation starts, or they would not apply to it.
    xsltSecurityPrefs* prefs = xsltNewSecurityPrefs();
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
    xsltTransformContext* ctx = xsltNewTransformContext(sheet, xml.get());
    xsltSetCtxtSecurityPrefs(prefs, ctx);
    DocPtr result(xsltApplyStylesheetUser(sheet, xml.get(), nullptr, nullptr, nullptr, ctx));
    // libxslt can hand back a partial document after an error or a terminating message, so the
    // state of the context decides as well.
    if (result && ctx->state == XSLT_STATE_OK) {
      xmlChar* text = nullptr;
      int length = 0;
      // Saving needs the sheet because its output settings choose the method and encoding. An
      // empty result can succeed with a null text, and ok then stays false.
      if (xsltSaveResultToString(&text, &length, result.get(), sheet) == 0 && text) {
        out.html.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(length));
        out.ok = true;
      }
      xmlFree(text);
    }
    // The context refers to the preferences and the sheet, so it is freed before them.
    xsltFreeTransformContext(ctx);
    xsltFreeSecurityPrefs(prefs);
  }
  if (sheet) xsltFreeStylesheet(sheet);
  xmlSetGenericErrorFunc(nullptr, nullptr);
  xsltSetGenericErrorFunc(nullptr, nullptr);
  return out;
}

std::string HtmlBodyText(const std::string& html) {
  std::string errors;
  DocPtr doc = ParseHtml(html, &errors);
  if (!doc) return "";
  std::vector<std::string> body = XPathStrings(doc.get(), "//body");
  return body.empty() ? "" : body[0];
}

// Returns -1 when the HTML gives no document, so that this cannot pass for a count of 0.
int HtmlCount(const std::string& html, const std::string& xpath) {
  std::string errors;
  DocPtr doc = ParseHtml(html, &errors);
  if (!doc) return -1;
  return static_cast<int>(XPathStrings(doc.get(), xpath.c_str()).size());
}

std::vector<std::string> HtmlTexts(const std::string& html, const std::string& xpath) {
  std::string errors;
  DocPtr doc = ParseHtml(html, &errors);
  return doc ? XPathStrings(doc.get(), xpath.c_str()) : std::vector<std::string>();
}

std::vector<std::string> XmlTexts(const std::string& xmlPath, const std::string& xpath) {
  DocPtr xml(xmlReadFile(xmlPath.c_str(), nullptr, XML_PARSE_NONET));
  return xml ? XPathStrings(xml.get(), xpath.c_str()) : std::vector<std::string>();
}

void CheckReportTransforms(const std::string& xmlPath) {
  DocPtr xml(xmlReadFile(xmlPath.c_str(), nullptr, XML_PARSE_NONET));
  ASSERT_TRUE(xml) << "the result file does not parse";
  std::vector<std::string> project = XPathStrings(xml.get(), "/quorelresult/projectinfo/@name");
  // The lists are paired by index, so every warning needs a normal attribute, the "-None-" entry
  // included.
  std::vector<std::string> names = XPathStrings(xml.get(), "/quorelresult/designwarnings/warning");
  std::vector<std::string> normals = XPathStrings(xml.get(), "/quorelresult/designwarnings/warning/@normal");
  ASSERT_EQ(project.size(), 1u);
  bool none = names.size() == 1 && names[0] == "-None-";
  // The feed quality checks compare class codes; the report shows the class the user chose.
  for (size_t i = 0; i < names.size(); ++i) {
    std::vector<std::string> quality;
    if (names[i] == "feedntu" || names[i] == "feedtoc" || names[i] == "feedtss")
      quality = XPathStrings(xml.get(), ("/quorelresult/feedwater/" + names[i] + "/@value").c_str());
    // From here on normals holds what the row should show: the class text for the three feed
    // quality names if the feed water has a value, otherwise the number with its digits grouped.
    normals[i] = quality.empty() ? ShownNumber(normals[i]) : ShownClassText(quality[0]);
  }

  for (const char* sheet : {kEnglishStyleSheet, kChineseStyleSheet}) {
    SCOPED_TRACE(sheet);
    TransformOutcome report = TransformReport(xmlPath, sheet);
    ASSERT_TRUE(report.ok) << report.errors;
    std::string errors;
    DocPtr html = ParseHtml(report.html, &errors);
    ASSERT_TRUE(html);
    EXPECT_EQ(errors, "") << report.html;

    std::vector<std::string> body = XPathStrings(html.get(), "//body");
    ASSERT_EQ(body.size(), 1u);
    for (const std::string& line : VisibleLines(project[0]))
      EXPECT_NE(body[0].find(line), std::string::npos) << line;
    // Texts of the result file never become elements.
    EXPECT_TRUE(XPathStrings(html.get(), "//b | //script | //i | //iframe | //object").empty());

    std::vector<std::string> rows = XPathStrings(html.get(), "//tr[@class='warning']");
    if (none) {
      EXPECT_TRUE(rows.empty());
      EXPECT_EQ(XPathStrings(html.get(), "//tr[@class='nowarning']").size(), 1u);
    } else {
      // The counts must agree before the loop, which compares row and warning by position.
      ASSERT_EQ(rows.size(), names.size());
      for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_NE(rows[i].find(normals[i]), std::string::npos) << rows[i] << " lacks " << normals[i];
    }
  }
}

}  // namespace veskal_test
