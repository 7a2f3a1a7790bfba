// Calls of the page's script functions by name. A caller attaches the document of its view, makes
// its calls and may look at the outcome; a failure only leaves its text in the object.
#pragma once

#include <QVariant>
#include <string>
#include <vector>

#include "dhtml_event_map.h"
#include "html_element.h"

namespace quorel {

class CWebPage {
 public:
  CWebPage();
  virtual ~CWebPage();

  bool SetDocument(const CHtmlDocument& document);

  // Calls the page's global function `func` with the texts (UTF-8) as its arguments, in order.
  // They reach the script as data: quotes, backslashes, line breaks and any other character
  // arrive exactly as given. The function's return value goes to `result` when one is given.
  bool CallJScript(const std::string& func);
  bool CallJScript(const std::string& func, const std::string& a1, const std::string& a2,
                   const std::string& a3);
  bool CallJScript(const std::string& func, const std::vector<std::string>& params,
                   QVariant* result = nullptr);

  // Sets the error text to "JSCall Error:\n" followed by `text`.
  void ShowError(const std::string& text);
  const std::string& GetErrorText() const { return m_strError; }

  // The text for a result code of a call; "FormatMessage Netive Error" for codes without one.
  static std::string GetSystemErrorMessage(HRESULT code);

 private:
  CHtmlDocument m_document;
  std::string m_strError;
};

}  // namespace quorel
