// The report style sheets applied to result files as the report display applies them (libxslt,
// no network, nothing written), and the checks every transformed report must pass. Built as a
// library of its own: the report renderer (tests/reportrender) transforms with it too.
#pragma once

#include <string>
#include <vector>

namespace veskal_test {

constexpr const char* kEnglishStyleSheet = "reporten.xslt";
constexpr const char* kChineseStyleSheet = "report_cn.xslt";
// The templates both language sheets import from their own folder.
constexpr const char* kStyleSheetBody = "report_body.xsl";

// The program folder: the build's output folder with the data files and diagram images.
std::string ProgramFile(const std::string& name);

struct TransformOutcome {
  bool ok = false;
  std::string html;
  std::string errors;
};

// The result file at xmlPath transformed with a style sheet of the program folder, or with the
// style sheet at a full path.
TransformOutcome TransformReport(const std::string& xmlPath, const std::string& styleSheet);

// Both style sheets turn the result file into HTML that parses without an error, shows every
// line of the project name as text, holds one warning row per design warning (or the row that
// says there is none) with its value as the report shows it, and has no markup that came from a
// text of the file.
void CheckReportTransforms(const std::string& xmlPath);

// A number of the result file as the report shows it: its whole part in groups of three digits
// ("145312.563" reads "145,312.563"); anything else as it stands.
std::string ShownNumber(const std::string& number);

// A water-quality class text of the result file ("&ge;300" once read) as the report shows it.
std::string ShownClassText(const std::string& text);

// The text of the HTML's body, the number of elements an XPath expression selects in it, and
// the text of each of them.
std::string HtmlBodyText(const std::string& html);
int HtmlCount(const std::string& html, const std::string& xpath);
std::vector<std::string> HtmlTexts(const std::string& html, const std::string& xpath);

// The text of each node an XPath expression selects in the XML file at xmlPath.
std::vector<std::string> XmlTexts(const std::string& xmlPath, const std::string& xpath);

}  // namespace veskal_test
