// CQuorelView: the design pages view, the right pane of the workspace. It shows the five design
// pages (Project Information, Project Setting, Feed Water Data, System Parameters, System
// Configuration) and, as page 0, the HTML report; binds each page's elements to the project and to
// the application's settings; handles the pages' events and runs the commands they offer.
//
// Pages change only through the control panel: Previous, Next and the pages' own buttons select
// its item by caption (design_page_ring.h), and the panel's selection loads the page. The one
// exception is "Set Recommended Working Parameters", which reloads the page shown.
//
// Showing a value never changes it: a read of the page keeps a stored value while the page still
// shows what writing it showed (shown_values.h), so visiting the pages and saving stores what was
// opened.
//
// Where things live:
//   quorel_view.cpp           the event map, the page completion, the handlers and the commands
//   quorel_view_bindings.cpp  DoDataExchange: each page's elements with their values
//   report_display.cpp        ShowReport: the design run and the HTML report
#pragma once

#include <string>
#include <vector>

#include "dhtml_view.h"
#include "document_ui.h"

namespace quorel {

class CAppSettings;
class CQuorelDoc;

class CQuorelView : public CDHTMLView, public IPageExchange, public IConfigListSink {
  Q_OBJECT
 public:
  explicit CQuorelView(QWidget* parent = nullptr);

  // Previous and Next.
  bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;

  // The base's initial update, then the control panel's "Project Information".
  void OnInitialUpdate() override;
  // The element events and the page id, then on page 202 the chemical options and on page 154 the
  // configuration list, then the values into the page (on page 113 followed by the page's units
  // script, so that a stored "By User" system has its unit selects enabled).
  void OnDocumentComplete(const QString& url) override;
  const DHtmlEventMapEntry* GetDHtmlEventMap() const override;

  // Page events; each returns S_OK unless stated, S_FALSE cancelling the browser's default action.
  HRESULT OnValueChanged(const CHtmlElement& source);
  // S_FALSE when the skid split failed.
  HRESULT OnTotalSkidsBlur(const CHtmlElement& source);
  HRESULT OnModuleTypeChange(const CHtmlElement& source);
  HRESULT OnFeedWaterChange(const CHtmlElement& source);
  HRESULT OnPageButton(const CHtmlElement& source);
  HRESULT OnSaveDefaultSettings(const CHtmlElement& source);
  // S_FALSE when the settings could not all be loaded or the page has no document.
  HRESULT OnLoadDefaultSettings(const CHtmlElement& source);
  HRESULT OnChemicalLibrary(const CHtmlElement& source);
  HRESULT OnReportSettings(const CHtmlElement& source);
  // Always S_OK, so that the check box shows what was stored even when the skid split failed.
  HRESULT OnLargeSystemClick(const CHtmlElement& source);
  HRESULT OnRefreshConfig(const CHtmlElement& source);
  HRESULT OnLoadRecommended(const CHtmlElement& source);
  // S_FALSE when the designer could not be stored.
  HRESULT OnSetDefaultDesigner(const CHtmlElement& source);

  // The menu's Previous and Next (also from the control panel while it is active).
  void OnPrevPage();
  void OnNextPage();

  // The library's chemicals as options of the nine chemical name selects of page 202.
  void FillChemicalOptions();
  // The skid split of the System Configuration page: -1 when the page values could not be taken,
  // else the engine status.
  int32_t ComputeSkidSplit();
  // The configuration list of the System Configuration page; nothing without a page document.
  void RefreshConfigurationList();
  // Runs the design and shows its report (report_display.cpp).
  void ShowReport();

  // The page exchange around the skid split.
  bool TakePageValues() override;
  void PutPageValues() override;
  // The configuration list through the page's script.
  void DeleteAllItems() override;
  void AddNewItem(const ConfigurationRow& row) override;

 protected:
  // The page's elements with the document and settings values (quorel_view_bindings.cpp).
  void DoDataExchange(CDataExchange* pDX) override;
  // The browser paints the whole client area.
  void paintEvent(QPaintEvent*) override {}

 private:
  CQuorelDoc* Document() const;
  CAppSettings* Settings() const;
  // Selects the control panel item with that caption; false without a control panel.
  bool SelectControlPanelItem(const char* caption);
  // Calls a function of the page's script; ignored without a document or when it fails.
  bool CallPageScript(const std::string& function, const std::vector<std::string>& arguments = {});
  // A question with OK and Cancel, captioned "Quorel"; true for OK.
  bool Confirm(const std::string& question, bool ownedByView);

  // The exchange of each page (quorel_view_bindings.cpp).
  void ExchangeProjectInformation(CDataExchange* pDX);
  void ExchangeProjectSetting(CDataExchange* pDX);
  void ExchangeFeedWaterData(CDataExchange* pDX);
  void ExchangeSystemParameters(CDataExchange* pDX);
  void ExchangeSystemConfiguration(CDataExchange* pDX);
};

}  // namespace quorel
