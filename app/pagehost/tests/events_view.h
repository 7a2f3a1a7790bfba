// A page view for the events fixture page: each handler records its call, and its result can be
// chosen per handler.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dhtml_view.h"

namespace quorel::test {

// Both logs grow until a test clears them, so a test that compares a whole log first clears what
// earlier loads and clicks left in it.
class EventsView : public CDHTMLView {
 public:
  std::vector<std::string> calls;       // "handler:source id"
  std::vector<std::string> navigation;  // "before|navigated|completed url"
  // Keyed by the handler name given to Record, such as "box-click". A name without an entry
  // returns S_OK, and an entry stays in force until a test changes it.
  std::map<std::string, HRESULT> results;
  // It is called after the call is logged and before the handler returns, so script it evaluates
  // acts on the page in the middle of a dispatch. An empty function is skipped.
  std::function<void(const std::string& handler)> inside;  // runs inside every handler

  const DHtmlEventMapEntry* GetDHtmlEventMap() const override;

  void OnBeforeNavigate(const QString& url) override;
  void OnNavigateComplete(const QString& url) override;
  void OnDocumentComplete(const QString& url) override;

  // The fixed name is the handler's key everywhere: it starts the entry in calls, is the argument
  // of inside and selects the entry in results.
  HRESULT OnNameClick(const CHtmlElement& e) { return Record("name-click", e); }
  HRESULT OnBoxClick(const CHtmlElement& e) { return Record("box-click", e); }
  HRESULT OnLinkClick(const CHtmlElement& e) { return Record("link-click", e); }
  HRESULT OnButtonClick(const CHtmlElement& e) { return Record("button-click", e); }
  HRESULT OnClassClick(const CHtmlElement& e) { return Record("class-click", e); }
  HRESULT OnTagClick(const CHtmlElement& e) { return Record("tag-click", e); }
  HRESULT OnNameBlur(const CHtmlElement& e) { return Record("name-blur", e); }
  HRESULT OnFieldBlur(const CHtmlElement& e) { return Record("field-blur", e); }
  HRESULT OnFieldChange(const CHtmlElement& e) { return Record("field-change", e); }
  HRESULT OnRoundedBlur(const CHtmlElement& e);
  HRESULT OnSelChange(const CHtmlElement& e) { return Record("sel-change", e); }
  HRESULT OnHoverOver(const CHtmlElement& e) { return Record("hover-over", e); }
  HRESULT OnHoverOut(const CHtmlElement& e) { return Record("hover-out", e); }
  HRESULT OnOtherBlur(const CHtmlElement& e) { return Record("other-blur", e); }
  HRESULT OnGuardedClick(const CHtmlElement& e) { return Record("guarded-click", e); }

 private:
  HRESULT Record(const std::string& handler, const CHtmlElement& source);
};

}  // namespace quorel::test
