// CQuorelView::ShowReport: the report item of the control panel runs a design and shows the
// engine's result file as an HTML page, written into the Project folder as "<title>.html".
#include <QByteArray>

#include "msgbox.h"
#include "quorel_app.h"
#include "quorel_doc.h"
#include "quorel_view.h"
#include "report_transform.h"

namespace quorel {
namespace {

// A page shown from memory: no file is written, and no earlier report is touched.
QString InlinePageUrl(const std::string& html) {
  const QByteArray bytes(html.data(), static_cast<int>(html.size()));
  return QStringLiteral("data:text/html;charset=utf-8;base64,") + QString::fromLatin1(bytes.toBase64());
}

}  // namespace

void CQuorelView::ShowReport() {
  CQuorelDoc* doc = Document();
  CQuorelApp* app = CQuorelApp::Get();
  if (!doc) return;
  const CAppSettings& settings = doc->App();
  const int32_t language = settings.ReportSettings.ReportLanguage;
  // The run has shown its own message when the engine refused the design.
  if (doc->RunDesign() != 0) {
    // The result file holds no report now, and an earlier one must not pass for this design's.
    Navigate(InlinePageUrl(DesignFailedPage(doc->LastRunMessage())));
    return;
  }
  const std::string html = ReportHtmlPath(settings.FilePathSettings.GetProjectDir(), doc->GetTitle());
  const std::string programFolder = app ? app->ProgramFolder() : GetExeFolder();
  const ReportOutcome outcome = TransformXmlToHtml(doc->WorkFiles[WORK_FILE_RESULT],
                                                   programFolder + ReportStyleSheetName(language), html);
  if (!outcome.written) AfxMessageBox(outcome.message);
  Navigate(QString::fromStdString(html));
}

}  // namespace quorel
