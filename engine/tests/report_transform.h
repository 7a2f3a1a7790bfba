// The report style sheets applied to result files as the report display applies them (libxslt,
// no network, nothing written), and the checks every transformed report must pass.
#pragma once

#include <string>

namespace veskal_test {

constexpr const char* kEnglishStyleSheet = "reporten.xslt";
constexpr const char* kChineseStyleSheet = "report_cn.xslt";
// The templates both language sheets import from their own folder.
constexpr const char* kStyleSheetBody = "report_body.xsl";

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
// says there is none) with its value, and has no markup that came from a text of the file.
void CheckReportTransforms(const std::string& xmlPath);

// The text of the HTML's body, and the number of elements an XPath expression selects in it.
std::string HtmlBodyText(const std::string& html);
int HtmlCount(const std::string& html, const std::string& xpath);

}  // namespace veskal_test
