/*
 * Shows the start page and turns mouse events on its elements into application commands. Each
 * completed load triggers FillRecentFileList, which writes the recent paths into the page as spans
 * of one class. The event map ties that class, and those of the fixed links, to handlers for
 * hover, leave and click. A click on a recent path reads the path back from the element's text, so
 * the table must carry it unaltered.
 */
#include "start_page_view.h"

#include "control_view.h"
#include "frame_resources.h"
#include "quorel_app.h"
#include "sdi_frame.h"

namespace quorel {
namespace {

// Shared by the generated spans and their event map entries; a span with another class would get
// no hover or click handling.
constexpr const char kRecentFileClass[] = "file";

}  // namespace

// Escaping lasts only until the page parses the table: the path R&D is written with an entity for
// the ampersand, yet OnRecentFile reads R&D again. The apostrophe is replaced after the general
// escaping, since the other order would escape the ampersand of its own entity. No paths give a
// table without rows.
QString RecentFileTableHtml(const std::vector<std::string>& paths) {
  QString html = QStringLiteral("<table class='tbitem'>\n");
  for (const std::string& path : paths) {
    // A file name may hold anything but '/' and NUL: it is text, never markup.
    const QString shown = QString::fromStdString(path).toHtmlEscaped().replace('\'', QLatin1String("&#39;"));
    // Both values go into a single arg call, which substitutes in one pass, so a path containing
    // %1 or %2 keeps those characters.
    html += QStringLiteral(
                "<tr><td width=20><img src='res:/images/#176'></td><td><span class=%1>%2</span></td></tr>")
                .arg(QLatin1String(kRecentFileClass), shown);
  }
  html += QStringLiteral("</TABLE>");
  return html;
}

CStartPageView::CStartPageView(QWidget* parent) : CDHTMLView(parent) {
  setObjectName(QStringLiteral("startPageView"));
}

void CStartPageView::OnInitialUpdate() {
  CDHTMLView::OnInitialUpdate();
  LoadFromResource(IDR_HTML_STARTPAGE);
}

// The list is filled here and not in OnInitialUpdate because the element can be found only once
// the page has loaded. A reload discards the written table, so it is written again each time.
void CStartPageView::OnDocumentComplete(const QString& url) {
  CDHTMLView::OnDocumentComplete(url);
  FillRecentFileList();
}

const DHtmlEventMapEntry* CStartPageView::GetDHtmlEventMap() const {
  // Static, because the caller receives a pointer to the table. The END entry marks where it stops
  // and must stay last. Elements of class hotElement get only the hover effect; the other classes
  // also have a click handler.
  static const DHtmlEventMapEntry map[] = {
      {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONMOUSEOVER, "hotElement",
       DHtmlHandler(&CStartPageView::OnHotElementOver)},
      {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONMOUSEOUT, "hotElement",
       DHtmlHandler(&CStartPageView::OnHotElementOut)},
      {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONMOUSEOVER, "OpenUFFile",
       DHtmlHandler(&CStartPageView::OnHotElementOver)},
      {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONMOUSEOUT, "OpenUFFile",
       DHtmlHandler(&CStartPageView::OnHotElementOut)},
      {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONCLICK, "OpenUFFile", DHtmlHandler(&CStartPageView::OnOpenProject)},
      {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONMOUSEOVER, "NewUFFile",
       DHtmlHandler(&CStartPageView::OnHotElementOver)},
      {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONMOUSEOUT, "NewUFFile",
       DHtmlHandler(&CStartPageView::OnHotElementOut)},
      {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONCLICK, "NewUFFile", DHtmlHandler(&CStartPageView::OnNewProject)},
      {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONMOUSEOVER, kRecentFileClass,
       DHtmlHandler(&CStartPageView::OnHotElementOver)},
      {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONMOUSEOUT, kRecentFileClass,
       DHtmlHandler(&CStartPageView::OnHotElementOut)},
      {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONCLICK, kRecentFileClass,
       DHtmlHandler(&CStartPageView::OnRecentFile)},
      {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONMOUSEOVER, "FloderSetting",
       DHtmlHandler(&CStartPageView::OnHotElementOver)},
      {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONMOUSEOUT, "FloderSetting",
       DHtmlHandler(&CStartPageView::OnHotElementOut)},
      {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONCLICK, "FloderSetting",
       DHtmlHandler(&CStartPageView::OnFolderSettings)},
      {DHTMLEVENTMAPENTRY_END, 0, nullptr, nullptr},
  };
  return map;
}

void CStartPageView::FillRecentFileList() {
  CHtmlElement list = GetElementInterface(QStringLiteral("fileList"));
  // The completed page may have no such element, as the URL is not checked before the call.
  if (list.IsNull()) return;
  std::vector<std::string> paths;
  if (CQuorelApp* app = CQuorelApp::Get()) app->GetRecentFileList(paths);
  // Replaces the element's whole content, so repeated calls do not pile up rows. Without an
  // application object the table is empty.
  list.SetInnerHtml(RecentFileTableHtml(paths));
}

HRESULT CStartPageView::OnHotElementOver(const CHtmlElement& source) {
  CHtmlElement element = source;
  element.SetStyle(QStringLiteral("text-decoration"), QStringLiteral("underline"));
  element.SetStyle(QStringLiteral("color"), QStringLiteral("#ff0000"));
  element.SetStyle(QStringLiteral("cursor"), QStringLiteral("pointer"));
  return S_OK;
}

// The cursor style can stay, as it matters only while the mouse is over the element. The colour is
// set to black, not to a remembered value.
HRESULT CStartPageView::OnHotElementOut(const CHtmlElement& source) {
  CHtmlElement element = source;
  element.SetStyle(QStringLiteral("text-decoration"), QStringLiteral("none"));
  element.SetStyle(QStringLiteral("color"), QStringLiteral("#000000"));
  return S_OK;
}

HRESULT CStartPageView::OnNewProject(const CHtmlElement&) {
  if (CQuorelApp* app = CQuorelApp::Get()) app->OnFileNew();
  return S_OK;
}

HRESULT CStartPageView::OnOpenProject(const CHtmlElement&) {
  if (CQuorelApp* app = CQuorelApp::Get()) app->OnFileOpen();
  return S_OK;
}

HRESULT CStartPageView::OnRecentFile(const CHtmlElement& source) {
  // The text as written, blanks included: the rendered text would collapse runs of them.
  const std::string path = source.GetProperty(QStringLiteral("textContent")).toString().toStdString();
  CQuorelApp* app = CQuorelApp::Get();
  // A row without text, or no application, makes the click do nothing.
  if (path.empty() || app == nullptr) return S_OK;
  app->OpenDocumentFile(path);
  // The view is switched after the open call; with another kind of main frame the switch is
  // skipped.
  if (auto* frame = dynamic_cast<CSDIFrameWnd*>(app->MainFrame()))
    frame->SwitchView(&CControlView::staticMetaObject);
  return S_OK;
}

HRESULT CStartPageView::OnFolderSettings(const CHtmlElement&) {
  if (CQuorelApp* app = CQuorelApp::Get()) app->ShowFolderSettings();
  return S_OK;
}

}  // namespace quorel
