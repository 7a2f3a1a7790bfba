/*
 * Dispatched page events end up in Record, which logs the call, runs the test's hook and then
 * picks the result to hand back to the dispatcher. The navigation overrides log their step before
 * passing it to the base class, so a step that the base class causes in turn is logged after it.
 * Tests read both logs and set the hook and the results between events.
 */
#include "events_view.h"

namespace quorel::test {

const DHtmlEventMapEntry* EventsView::GetDHtmlEventMap() const {
  // The table is static because the returned pointer must outlive the call. "field" has its blur
  // under both a name entry and an element entry, so the logged handler name tells which of the
  // two was served.
  static const DHtmlEventMapEntry map[] = {
      {DHTMLEVENTMAPENTRY_NAME, DISPID_ONCLICK, "fpinext", DHtmlHandler(&EventsView::OnNameClick)},
      {DHTMLEVENTMAPENTRY_NAME, DISPID_ONCLICK, "box", DHtmlHandler(&EventsView::OnBoxClick)},
      {DHTMLEVENTMAPENTRY_NAME, DISPID_ONCLICK, "link", DHtmlHandler(&EventsView::OnLinkClick)},
      {DHTMLEVENTMAPENTRY_NAME, DISPID_ONCLICK, "ffwdnext", DHtmlHandler(&EventsView::OnButtonClick)},
      {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONCLICK, "NewUFFile", DHtmlHandler(&EventsView::OnClassClick)},
      {DHTMLEVENTMAPENTRY_TAG, DISPID_ONCLICK, "span", DHtmlHandler(&EventsView::OnTagClick)},
      {DHTMLEVENTMAPENTRY_NAME, DISPID_ONBLUR, "field", DHtmlHandler(&EventsView::OnNameBlur)},
      {DHTMLEVENTMAPENTRY_ELEMENT, DISPID_ONBLUR, "field", DHtmlHandler(&EventsView::OnFieldBlur)},
      {DHTMLEVENTMAPENTRY_ELEMENT, DISPID_ONCHANGE, "field", DHtmlHandler(&EventsView::OnFieldChange)},
      {DHTMLEVENTMAPENTRY_ELEMENT, DISPID_ONBLUR, "rounded", DHtmlHandler(&EventsView::OnRoundedBlur)},
      {DHTMLEVENTMAPENTRY_ELEMENT, DISPID_ONCHANGE, "sel", DHtmlHandler(&EventsView::OnSelChange)},
      {DHTMLEVENTMAPENTRY_NAME, DISPID_ONMOUSEOVER, "hover", DHtmlHandler(&EventsView::OnHoverOver)},
      {DHTMLEVENTMAPENTRY_NAME, DISPID_ONMOUSEOUT, "hover", DHtmlHandler(&EventsView::OnHoverOut)},
      {DHTMLEVENTMAPENTRY_ELEMENT, DISPID_ONBLUR, "OTHER", DHtmlHandler(&EventsView::OnOtherBlur)},
      {DHTMLEVENTMAPENTRY_NAME, DISPID_ONCLICK, "guarded", DHtmlHandler(&EventsView::OnGuardedClick)},
      {DHTMLEVENTMAPENTRY_END, 0, nullptr, nullptr},
  };
  return map;
}

void EventsView::OnBeforeNavigate(const QString& url) {
  navigation.push_back("before " + url.toStdString());
  CDHTMLView::OnBeforeNavigate(url);
}

void EventsView::OnNavigateComplete(const QString& url) {
  navigation.push_back("navigated " + url.toStdString());
  CDHTMLView::OnNavigateComplete(url);
}

void EventsView::OnDocumentComplete(const QString& url) {
  navigation.push_back("completed " + url.toStdString());
  CDHTMLView::OnDocumentComplete(url);
}

// The value at the moment of the blur becomes part of the handler name: 3 gives "rounded-blur=3".
// The hook gets this name, and results must be keyed by it too.
HRESULT EventsView::OnRoundedBlur(const CHtmlElement& e) {
  return Record("rounded-blur=" + e.GetProperty("value").toString().toStdString(), e);
}

HRESULT EventsView::Record(const std::string& handler, const CHtmlElement& source) {
  calls.push_back(handler + ":" + source.GetId().toStdString());
  if (inside) inside(handler);
  // The lookup comes after the hook, so a hook can still change the result of the handler it runs
  // in.
  auto it = results.find(handler);
  return it == results.end() ? S_OK : it->second;
}

}  // namespace quorel::test
