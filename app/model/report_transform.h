// The HTML report: the engine's result file turned into a page by a report style sheet and
// written into the Project folder, and the page shown instead when the design run failed.
//
// Nothing here shows a box: each failure comes back as the text the report display shows in the
// class library's message box with an OK button.
//
// The style sheets are trusted data files beside the program, but the result file carries the
// user's texts, so neither document may reach outside: no external entity or DTD is loaded, no
// network is used, and a sheet may read local files (its imports) but never write or create one.
#pragma once

#include <cstdint>
#include <string>

namespace quorel {

// The report display's fixed texts (English in every language).
constexpr const char kFailedToCreateXmlFile[] = "Failed to create XML flie!";
constexpr const char kFailedToLoadXmlDomFile[] = "Failed to load xml dom file.";
constexpr const char kFailedToCreateXslDomFile[] = "Failed to create XSL dom flie.";
constexpr const char kFailedToLoadXslFile[] = "Failed to load xsl file.";
// A style sheet that loaded but whose transformation stopped with an error.
constexpr const char kFailedToTransformReport[] = "Failed to transform the design result into the report.";

// The style sheets in the program folder: Chinese for report language 0, English otherwise.
constexpr const char kChineseReportStyleSheet[] = "report_cn.xslt";
constexpr const char kEnglishReportStyleSheet[] = "reporten.xslt";

struct ReportOutcome {
  bool written = false;  // the HTML file holds the whole new report
  std::string message;   // the text to show when not written; empty otherwise
};

// The style sheet's file name for a report language (CReportSettings::ReportLanguage).
const char* ReportStyleSheetName(int32_t reportLanguage);

// "<project folder>/<title>.html": the folder as stored, joined with one '/' (none added when it
// already ends in one; a '\' in it becomes '/').
std::string ReportHtmlPath(const std::string& projectFolder, const std::string& title);

// The class library's message for a file operation on `path` that failed with `error` (errno).
std::string FileErrorMessage(int error, const std::string& path);

// Transforms the result file at `xmlPath` with the style sheet at `xslPath` (its xsl:import and
// xsl:include resolve beside it) and writes the page to `htmlPath`: the file is created when
// missing, emptied, then written in UTF-8 whatever encoding the sheet names. A result file or a
// style sheet that does not load, or a transformation that fails, leaves the HTML file untouched.
ReportOutcome TransformXmlToHtml(const std::string& xmlPath, const std::string& xslPath,
                                 const std::string& htmlPath);

// Empties the file at `path` (creating it when missing) and writes `text` into it; on failure the
// outcome carries FileErrorMessage.
ReportOutcome WriteReportFile(const std::string& path, const std::string& text);

// The page shown after a failed design run in place of any earlier report: it says that the
// design failed and shows the engine's message as text (HTML-escaped, line breaks kept). UTF-8.
std::string DesignFailedPage(const std::string& engineMessage);

}  // namespace quorel
