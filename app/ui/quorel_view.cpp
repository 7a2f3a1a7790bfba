/*
 * Turns the events of the design pages into changes of the project and the settings. Each event
 * finds its handler through one table; a typical handler reads the page into storage with
 * UpdateData(true), lets the document work on the values and marks it modified. Handlers whose
 * work changes what the page shows then write it back or load the page again. Filling a fresh page
 * waits for OnDocumentComplete, because nothing can be written before the page exists. For the
 * skid split and the configuration list the document calls back into the view, which passes itself
 * as the interface.
 */
#include "quorel_view.h"

#include "control_view.h"
#include "design_page_ring.h"
#include "frame_resources.h"
#include "language_package.h"
#include "msgbox.h"
#include "page_option_chemical.h"
#include "page_option_report.h"
#include "project_snapshot.h"
#include "quorel_app.h"
#include "string_table.h"
#include "web_page.h"

namespace quorel {
namespace {

// The fixed texts of the Project Setting and Project Information commands (never translated).
constexpr const char kSaveSuccessfully[] = "Save Successfully!";
constexpr const char kLoadSuccessfully[] = "Load Successfully!";
constexpr const char kFailedToWriteRegister[] = "Failed to write to register!";
constexpr const char kFailedToLoadDefaults[] = "Failed to load default settings!";

// The page scripts the view calls.
constexpr const char kAddOption[] = "AddOption";
constexpr const char kUnitsFormLoad[] = "fUnitsformLoad";
constexpr const char kDeleteAllItem[] = "deleteAllItem";
constexpr const char kAddNewItem[] = "AddNewItem";

using V = CQuorelView;
// Short names that keep each table row on one line. In the table the click rows use N, and the
// blur and change rows use E.
constexpr auto E = DHTMLEVENTMAPENTRY_ELEMENT;
constexpr auto N = DHTMLEVENTMAPENTRY_NAME;
constexpr DISPID kClick = DISPID_ONCLICK;
constexpr DISPID kBlur = DISPID_ONBLUR;
constexpr DISPID kChange = DISPID_ONCHANGE;

// Handlers shared by many rows. An element that only needs its page read and the project marked
// takes kValue; one with a further effect, such as moduletype, has a handler of its own.
const DHtmlEventHandler kValue = DHtmlHandler(&V::OnValueChanged);
const DHtmlEventHandler kButton = DHtmlHandler(&V::OnPageButton);

}  // namespace

CQuorelView::CQuorelView(QWidget* parent) : CDHTMLView(parent) {
  setObjectName(QStringLiteral("designPagesView"));
}

// Null without a document and also for a document of another class, so callers test the result
// before using it.
CQuorelDoc* CQuorelView::Document() const {
  return dynamic_cast<CQuorelDoc*>(GetDocument());
}

CAppSettings* CQuorelView::Settings() const {
  // The document's settings are the application's.
  CQuorelDoc* doc = Document();
  return doc ? &doc->App() : nullptr;
}

const DHtmlEventMapEntry* CQuorelView::GetDHtmlEventMap() const {
  // One table for every page, built once; an element the page shown lacks gets no sink.
  static const DHtmlEventMapEntry map[] = {
      // 1-4: Project Information
      {E, kBlur, "projectname", kValue},
      {E, kBlur, "designdate", kValue},
      {E, kBlur, "designer", kValue},
      {E, kBlur, "prjnotes", kValue},
      // 5-13: the pages' previous and next buttons
      {N, kClick, "fpinext", kButton},
      {N, kClick, "funitprev", kButton},
      {N, kClick, "funitnext", kButton},
      {N, kClick, "ffwdprev", kButton},
      {N, kClick, "ffwdnext", kButton},
      {N, kClick, "sysparamnext", kButton},
      {N, kClick, "sysparamprev", kButton},
      {N, kClick, "syscfgprev", kButton},
      {N, kClick, "syscfgnext", kButton},
      // 14
      {N, kClick, "settoregister", DHtmlHandler(&V::OnSetDefaultDesigner)},
      // 15-34: Project Setting
      {N, kClick, "metricunits", kValue},
      {N, kClick, "usunits", kValue},
      {N, kClick, "byuser", kValue},
      {E, kChange, "pressureunits", kValue},
      {E, kChange, "flowunits", kValue},
      {E, kChange, "fluxunits", kValue},
      {E, kChange, "temperatureunits", kValue},
      {E, kChange, "velocityunits", kValue},
      {E, kChange, "lengthunits", kValue},
      {E, kChange, "cubageunits", kValue},
      {E, kChange, "massunits", kValue},
      {E, kChange, "moneyunits", kValue},
      {E, kChange, "timeunits", kValue},
      {E, kChange, "powerunits", kValue},
      {N, kClick, "saveasdefaultunits", DHtmlHandler(&V::OnSaveDefaultSettings)},
      {N, kClick, "loaddefaultunits", DHtmlHandler(&V::OnLoadDefaultSettings)},
      {N, kClick, "chemicallib", DHtmlHandler(&V::OnChemicalLibrary)},
      {N, kClick, "reportsetting", DHtmlHandler(&V::OnReportSettings)},
      {N, kClick, "constpressure", kValue},
      {N, kClick, "constfiltrateflux", kValue},
      // 35-37
      {E, kBlur, "daysofchemrefill", kValue},
      {E, kBlur, "strainrecov", kValue},
      {E, kBlur, "strainporesize", kValue},
      // 38-44: Feed Water Data
      {E, kBlur, "feedwatertype", DHtmlHandler(&V::OnFeedWaterChange)},
      {E, kBlur, "feedwaterntu", DHtmlHandler(&V::OnFeedWaterChange)},
      {E, kBlur, "feedwatertoc", kValue},
      {E, kBlur, "feedwatertss", kValue},
      {E, kBlur, "mint", kValue},
      {E, kBlur, "avgt", kValue},
      {E, kBlur, "dgnotes", kValue},
      // 45-50: System Parameters
      {N, kClick, "doseacidinfw", kValue},
      {N, kClick, "dosecoaginfw", kValue},
      {N, kClick, "doseinceb", kValue},
      {N, kClick, "dosealkincip", kValue},
      {N, kClick, "doseacidincip", kValue},
      {E, kChange, "moduletype", DHtmlHandler(&V::OnModuleTypeChange)},
      // 51-76
      {E, kBlur, "feedflow", kValue},
      {E, kBlur, "netfiltrateflow", kValue},
      {E, kBlur, "rorecovery", kValue},
      {E, kBlur, "ropermeateflow", kValue},
      {E, kBlur, "filtrateflux", kValue},
      {E, kBlur, "backwashflux", kValue},
      {E, kBlur, "cebflux", kValue},
      {E, kBlur, "backwashfreq", kValue},
      {E, kBlur, "airscourfreq", kValue},
      {E, kBlur, "filtratepress", kValue},
      {E, kBlur, "airinletflow", kValue},
      {E, kBlur, "ffflow", kValue},
      {E, kBlur, "feedflowvelocity", kValue},
      {E, kBlur, "permeatevelocity", kValue},
      {E, kBlur, "bwinletvelocity", kValue},
      {E, kBlur, "bwoutletvelocity", kValue},
      {E, kBlur, "ffinletvelocity", kValue},
      {E, kBlur, "ffoutletvelocity", kValue},
      {E, kBlur, "airinletvelocity", kValue},
      {E, kBlur, "bwtimes", kValue},
      {E, kBlur, "airinletdur", kValue},
      {E, kBlur, "draindur", kValue},
      {E, kBlur, "bw1dur", kValue},
      {E, kBlur, "bw2dur", kValue},
      {E, kBlur, "ffdur", kValue},
      {E, kBlur, "vopendur", kValue},
      // 77-86
      {E, kChange, "ffwatertype", kValue},
      {E, kChange, "bwwatertype", kValue},
      {E, kBlur, "cebalkfreq", kValue},
      {E, kBlur, "cebacidfreq", kValue},
      {E, kBlur, "chemsoakdur", kValue},
      {E, kBlur, "cipfreq", kValue},
      {E, kBlur, "cipcleandur", kValue},
      {E, kBlur, "cipcleanflow", kValue},
      {E, kBlur, "cipreusetime", kValue},
      {E, kBlur, "cipskids", kValue},
      // 87-105: the chemicals
      {E, kChange, "regacidname", kValue},
      {E, kBlur, "regaciddosage", kValue},
      {E, kChange, "regcoagname", kValue},
      {E, kBlur, "regcoagdosage", kValue},
      {E, kChange, "regoxidname", kValue},
      {E, kChange, "regoxidloc", kValue},
      {E, kBlur, "regoxiddosage", kValue},
      {E, kChange, "cebacidname", kValue},
      {E, kBlur, "cebaciddosage", kValue},
      {E, kChange, "cebalkname", kValue},
      {E, kBlur, "cebalkdosage", kValue},
      {E, kChange, "ceboxidname", kValue},
      {E, kBlur, "ceboxiddosage", kValue},
      {E, kChange, "cipacidname", kValue},
      {E, kBlur, "cipaciddosage", kValue},
      {E, kChange, "cipalkname", kValue},
      {E, kBlur, "cipalkdosage", kValue},
      {E, kChange, "cipoxidname", kValue},
      {E, kBlur, "cipoxiddosage", kValue},
      // 106-120: cost and power
      {E, kBlur, "elecprice", kValue},
      {E, kBlur, "feedpeffic", kValue},
      {E, kBlur, "feedmeffic", kValue},
      {E, kBlur, "recpeffic", kValue},
      {E, kBlur, "recmeffic", kValue},
      {E, kBlur, "bwpeffic", kValue},
      {E, kBlur, "bwmeffic", kValue},
      {E, kBlur, "cippeffic", kValue},
      {E, kBlur, "cipmeffic", kValue},
      {E, kBlur, "oxidpeffic", kValue},
      {E, kBlur, "oxidmeffic", kValue},
      {E, kBlur, "acidpeffic", kValue},
      {E, kBlur, "acidmeffic", kValue},
      {E, kBlur, "alkpeffic", kValue},
      {E, kBlur, "alkmeffic", kValue},
      // 121-127: System Configuration
      {N, kClick, "largesystem", DHtmlHandler(&V::OnLargeSystemClick)},
      {N, kClick, "refreshconfig", DHtmlHandler(&V::OnRefreshConfig)},
      {E, kBlur, "totalskids", DHtmlHandler(&V::OnTotalSkidsBlur)},
      {E, kBlur, "skidsnumber", kValue},
      {E, kBlur, "backupskids", kValue},
      {E, kBlur, "perskidmodulenumber", kValue},
      {E, kBlur, "bwracks", kValue},
      // 128
      {N, kClick, "loadrecommend", DHtmlHandler(&V::OnLoadRecommended)},
      {DHTMLEVENTMAPENTRY_END, 0, nullptr, nullptr},
  };
  // The extra one is the end row: 128 entries and the terminator make 129. Adding an element means
  // raising the number here and moving the ranges in the section comments.
  static_assert(std::size(map) == 128 + 1, "the event map has 128 entries");
  return map;
}

bool CQuorelView::OnCmdMsg(unsigned id, CCmdUI* pCmdUI) {
  if (id != ID_PAGE_PREVIOUS && id != ID_PAGE_NEXT) return false;
  // With a pCmdUI the caller asks for the command's state and does not run it, so the page stays
  // and only the true result claims the command.
  if (!pCmdUI) id == ID_PAGE_NEXT ? OnNextPage() : OnPrevPage();
  return true;
}

void CQuorelView::OnInitialUpdate() {
  CDHTMLView::OnInitialUpdate();
  // This selection is what brings up the first page. Without a control panel it returns false,
  // which is ignored here, and the view keeps the page of the base's update.
  SelectControlPanelItem(DesignPageCaption(PAGE_PROJECT_INFORMATION));
}

void CQuorelView::OnDocumentComplete(const QString& url) {
  CDHTMLView::OnDocumentComplete(url);
  // The blank page of an initial update holds nothing to fill, and the project it blanks for
  // must not run the engine for the page that was shown before.
  if (url == GetInitialUrl()) return;
  // Options must exist before UpdateData(false) selects among them. In the other order each stored
  // chemical name would be missing from its select and be added as an extra option by the
  // exchange.
  if (m_nPageId == PAGE_SYSTEM_PARAMETERS) FillChemicalOptions();
  if (m_nPageId == PAGE_SYSTEM_CONFIGURATION) RefreshConfigurationList();
  UpdateData(false);
  // The page's units script ran at load, before the stored unit system was written.
  if (m_nPageId == PAGE_PROJECT_SETTING) CallPageScript(kUnitsFormLoad);
}

bool CQuorelView::SelectControlPanelItem(const char* caption) {
  CQuorelApp* app = CQuorelApp::Get();
  CSDIDocTemplate* panel = app ? app->GetTemplateByViewClass(&CControlView::staticMetaObject) : nullptr;
  auto* view = panel ? qobject_cast<CControlView*>(panel->m_pView.data()) : nullptr;
  // A null caption is refused here, so the callers can hand over the result of the caption
  // functions untested.
  if (!view || !caption) return false;
  view->GetControlBox().SelectItemByName(QString::fromUtf8(caption));
  // True says that a panel was there to ask; whether it has an item of that name is not looked at.
  return true;
}

// Binds a new CWebPage to the current document on each call, so no reference to a page that has
// since been replaced is kept between calls.
bool CQuorelView::CallPageScript(const std::string& function, const std::vector<std::string>& arguments) {
  CHtmlDocument document;
  if (GetDHtmlDocument(&document) != S_OK) return false;
  CWebPage page;
  return page.SetDocument(document) && page.CallJScript(function, arguments);
}

bool CQuorelView::Confirm(const std::string& question, bool ownedByView) {
  const uint32_t style = MB_OKCANCEL | MB_ICONINFORMATION;
  const int answer = ownedByView ? MessageBox(question, kAppCaption, style)
                                 : ShowMessageBox(nullptr, question, kAppCaption, style);
  // An answer other than OK counts as Cancel, so callers leave everything as it was unless the
  // user agreed.
  return answer == IDOK;
}

HRESULT CQuorelView::OnValueChanged(const CHtmlElement&) {
  // A value that did not convert has been told; the values before it are stored all the same.
  UpdateData(true);
  CQuorelDoc* doc = Document();
  if (!doc) return S_OK;
  doc->SetModifiedFlag();
  // Only this page holds the unit selects. The factors are computed before the rescaling because
  // the project's values are converted to the units these factors describe.
  if (m_nPageId == PAGE_PROJECT_SETTING) {
    // The unit choices just read: when none changed, the factors stay and nothing is rescaled.
    doc->App().SystemUnit.ComputeFactors();
    doc->RescaleToCurrentUnits();
  }
  return S_OK;
}

HRESULT CQuorelView::OnTotalSkidsBlur(const CHtmlElement&) {
  // Zero is the only success. A missing document or an unreadable page gives -1 and the engine
  // gives its own status; both end as S_FALSE, which cancels the event's default action.
  return ComputeSkidSplit() == 0 ? S_OK : S_FALSE;
}

HRESULT CQuorelView::OnLargeSystemClick(const CHtmlElement&) {
  // The read stores the new state of the check box first, so that the list and the split below
  // work with the option just clicked and not with the one before it.
  UpdateData(true);
  if (CQuorelDoc* doc = Document()) doc->SetModifiedFlag();
  RefreshConfigurationList();
  // Never cancelled: the check box must keep showing the option just stored, split or not.
  ComputeSkidSplit();
  return S_OK;
}

HRESULT CQuorelView::OnRefreshConfig(const CHtmlElement&) {
  RefreshConfigurationList();
  return S_OK;
}

HRESULT CQuorelView::OnModuleTypeChange(const CHtmlElement&) {
  // The read puts the newly chosen model into the document before the suggestions are worked out,
  // and the write at the end shows them. Without that write the page would keep the old numbers,
  // and the next read would store them over the suggestions.
  UpdateData(true);
  if (CQuorelDoc* doc = Document()) {
    doc->ApplyCatalogueSuggestions();
    doc->SetModifiedFlag();
  }
  UpdateData(false);
  return S_OK;
}

// Reached from feedwatertype and feedwaterntu only. The feedwatertoc and feedwatertss rows go to
// OnValueChanged and leave the suggested values alone.
HRESULT CQuorelView::OnFeedWaterChange(const CHtmlElement&) {
  UpdateData(true);
  // The suggested values show on System Parameters the next time it loads.
  if (CQuorelDoc* doc = Document()) {
    doc->ApplyCatalogueSuggestions();
    doc->SetModifiedFlag();
  }
  return S_OK;
}

HRESULT CQuorelView::OnPageButton(const CHtmlElement& source) {
  // The buttons exchange nothing: the page's values were stored as its fields were left.
  SelectControlPanelItem(PageButtonCaption(source.GetId().toStdString()));
  return S_OK;
}

void CQuorelView::OnPrevPage() {
  // A menu command can arrive while a field still has the focus and has not sent its blur event,
  // so the page is read before it goes away. The result is not tested: a value that fails to
  // convert does not hold the user on the page.
  UpdateData(true);
  SelectControlPanelItem(PreviousPageCaption(m_nPageId));
}

void CQuorelView::OnNextPage() {
  UpdateData(true);
  SelectControlPanelItem(NextPageCaption(m_nPageId));
}

HRESULT CQuorelView::OnSaveDefaultSettings(const CHtmlElement&) {
  std::string question;
  LoadAppString(IDS_STORE_DEFAULTS_QUESTION, question);
  if (!Confirm(question, true)) return S_OK;
  // Read after the question, so Cancel touches nothing, and before the save, so the choices now on
  // the page are the ones stored as defaults.
  UpdateData(true);
  CQuorelApp* app = CQuorelApp::Get();
  // A missing application object is reported with the same text as a failed save.
  AfxMessageBox(app && app->SaveAllSettings() ? kSaveSuccessfully : kFailedToWriteRegister);
  return S_OK;
}

HRESULT CQuorelView::OnLoadDefaultSettings(const CHtmlElement&) {
  std::string question;
  LoadAppString(IDS_LOAD_DEFAULTS_QUESTION, question);
  if (!Confirm(question, true)) return S_OK;
  CQuorelApp* app = CQuorelApp::Get();
  CQuorelDoc* doc = Document();
  // The page is not read first, since the loaded settings replace what it shows. A failure is only
  // noted here, because the steps up to the page script must run either way.
  const bool loaded = app && app->LoadAllSettings();
  // The loads have set the unit factors, also those of a load that failed part of the way: the
  // project's values follow them in every case, and the page shows the settings now held.
  if (doc) {
    doc->RescaleToCurrentUnits();
    doc->SetModifiedFlag();
  }
  // The values go in before the units script runs, as that script works from the unit system the
  // page shows.
  UpdateData(false);
  const bool hasDocument = GetDHtmlDocument(nullptr) == S_OK;
  if (hasDocument) CallPageScript(kUnitsFormLoad);
  if (!loaded) {
    AfxMessageBox(kFailedToLoadDefaults);
    return S_FALSE;
  }
  // Settings loaded but no page to show them: the handler returns S_FALSE without a message. A
  // failed load has already been reported above, whether or not there is a page.
  if (!hasDocument) return S_FALSE;
  AfxMessageBox(kLoadSuccessfully);
  return S_OK;
}

HRESULT CQuorelView::OnChemicalLibrary(const CHtmlElement&) {
  CQuorelDoc* doc = Document();
  if (!doc) return S_OK;
  // The dialog works directly on the library held by the settings. Comparing the project's file
  // bytes before and after tells whether a save would now store something different, however the
  // dialog was closed; opening it and changing nothing leaves the project unmarked.
  const std::vector<uint8_t> before = ProjectFileBytes(*doc);
  CPageOptionChemical dialog(doc->App().ChemicalLibrary, doc->App().SystemUnit, this);
  dialog.DoModal();
  // The selects of page 202 take the new names when it next loads.
  if (ProjectFileBytes(*doc) != before) doc->SetModifiedFlag();
  return S_OK;
}

HRESULT CQuorelView::OnReportSettings(const CHtmlElement&) {
  CQuorelDoc* doc = Document();
  if (!doc) return S_OK;
  const std::vector<uint8_t> before = ProjectFileBytes(*doc);
  CPageOptionReport dialog(doc->App().ReportSettings, this);
  dialog.DoModal();
  // The same byte comparison as for the chemical library, here for the report settings.
  if (ProjectFileBytes(*doc) != before) doc->SetModifiedFlag();
  return S_OK;
}

HRESULT CQuorelView::OnLoadRecommended(const CHtmlElement&) {
  std::string question;
  LoadAppString(IDS_LOAD_RECOMMENDED_QUESTION, question);
  if (!Confirm(question, true)) return S_OK;
  if (CQuorelDoc* doc = Document()) doc->ApplyRecommended();
  // The page is loaded again, and written when it completes.
  LoadFromResource(m_nPageId);
  return S_OK;
}

HRESULT CQuorelView::OnSetDefaultDesigner(const CHtmlElement&) {
  // Read before the question, so after Cancel the typed designer is still in the project and only
  // the stored default is unchanged.
  UpdateData(true);
  CQuorelApp* app = CQuorelApp::Get();
  CQuorelDoc* doc = Document();
  if (!app || !app->m_pProjectSettings || !doc) return S_OK;
  if (!Confirm(TranslatedText(IDS_CHANGE_DESIGNER_QUESTION), false)) return S_OK;
  app->m_pProjectSettings->Designer = doc->Designer;
  // Stores this one settings object. The assignment above stands even when the store fails, so the
  // run goes on with the new designer while the saved default may still be the old one.
  if (!app->m_pProjectSettings->SaveToRegistry(doc->App().Registry())) {
    MessageBox(kFailedToWriteRegister, kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    return S_FALSE;
  }
  return S_OK;
}

void CQuorelView::FillChemicalOptions() {
  CAppSettings* settings = Settings();
  CHtmlDocument document;
  if (!settings || GetDHtmlDocument(&document) != S_OK) return;
  // One page object serves all the calls below, where CallPageScript would fetch and bind the
  // document again for each option.
  CWebPage page;
  if (!page.SetDocument(document)) return;
  const CChemicalLibrary& library = settings->ChemicalLibrary;
  std::vector<std::string> acids, oxidants, alkalis, coagulants;
  library.GetNamesOfType(kChemicalAcid, acids);
  library.GetNamesOfType(kChemicalOxidant, oxidants);
  library.GetNamesOfType(kChemicalAlkali, alkalis);
  library.GetNamesOfType(kChemicalCoagulant, coagulants);
  // The script adds an option only once per value, however often the page is filled.
  const auto add = [&page](const std::vector<std::string>& names,
                           std::initializer_list<const char*> selects) {
    // The name is passed twice, as the option's value and as its text. Two acids, for example,
    // make six calls, one for each acid in each of the three acid selects.
    for (const std::string& name : names)
      for (const char* select : selects) page.CallJScript(kAddOption, name, name, select);
  };
  add(coagulants, {"regcoagname"});
  add(acids, {"regacidname", "cebacidname", "cipacidname"});
  add(alkalis, {"cebalkname", "cipalkname"});
  add(oxidants, {"regoxidname", "ceboxidname", "cipoxidname"});
}

int32_t CQuorelView::ComputeSkidSplit() {
  CQuorelDoc* doc = Document();
  // The view passes itself as the page exchange: the document calls TakePageValues before the
  // split and PutPageValues to show the result. Without a document the result is -1, the same as
  // for a page that could not be read.
  return doc ? doc->ComputeSkidSplit(this) : -1;
}

void CQuorelView::RefreshConfigurationList() {
  CQuorelDoc* doc = Document();
  if (!doc || GetDHtmlDocument(nullptr) != S_OK) return;
  // Here the view is the list's sink: the document calls DeleteAllItems and AddNewItem on it, and
  // these go on to the page's script.
  doc->RefreshConfigurationList(*this);
}

bool CQuorelView::TakePageValues() {
  // The result must be passed on, because false is how the document learns that the page values
  // could not be taken.
  return UpdateData(true);
}

void CQuorelView::PutPageValues() {
  UpdateData(false);
}

void CQuorelView::DeleteAllItems() {
  CallPageScript(kDeleteAllItem);
}

void CQuorelView::AddNewItem(const ConfigurationRow& row) {
  // Each column of the row becomes one script argument, in the row's order, so the script's
  // parameters must follow the same order.
  CallPageScript(kAddNewItem, std::vector<std::string>(row.begin(), row.end()));
}

}  // namespace quorel
