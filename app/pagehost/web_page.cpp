/*
 * Calls a page's script functions by name through an attached document and turns each failure into
 * a stored text. The short overloads of CallJScript all end in the one taking a vector, which asks
 * for the document's frame anew at each call, so a document replaced after SetDocument is noticed
 * then. Success leaves an earlier error text in place, so the text describes the last call only
 * after a false return.
 */
#include "web_page.h"

#include <QStringList>

#include "page_host_internal.h"

namespace quorel {
namespace {

struct CodeText {
  HRESULT code;
  const char* text;
};

// A code without a row here gets the general text of GetSystemErrorMessage.
constexpr CodeText kCodeTexts[] = {
    {DISP_E_UNKNOWNNAME, "Unknown name."},
    {DISP_E_EXCEPTION, "Exception occurred."},
};

}  // namespace

CWebPage::CWebPage() = default;
CWebPage::~CWebPage() = default;

bool CWebPage::SetDocument(const CHtmlDocument& document) {
  if (document.IsNull()) {
    ShowError("NULL pointer");
    return false;
  }
  // Dropped before the check, so a stale document leaves the object with none. A null one has
  // already returned above and leaves the former document attached.
  m_document = CHtmlDocument();
  if (!document.IsCurrent()) {
    ShowError("Failed to get HTML document COM object");
    return false;
  }
  m_document = document;
  return true;
}

bool CWebPage::CallJScript(const std::string& func) {
  return CallJScript(func, std::vector<std::string>{}, nullptr);
}

bool CWebPage::CallJScript(const std::string& func, const std::string& a1, const std::string& a2,
                           const std::string& a3) {
  return CallJScript(func, std::vector<std::string>{a1, a2, a3}, nullptr);
}

bool CWebPage::CallJScript(const std::string& func, const std::vector<std::string>& params,
                           QVariant* result) {
  // Null without a document, and for one the view has since replaced.
  QWebFrame* frame = PageHostAccess::Frame(m_document);
  if (!frame) {
    ShowError("Cannot GetScript");
    return false;
  }
  // Converted by length, so a zero byte inside an argument does not cut it short.
  QStringList arguments;
  for (const std::string& p : params)
    arguments.append(QString::fromUtf8(p.data(), static_cast<int>(p.size())));
  const ScriptCallResult call = CallPageFunction(frame, QString::fromUtf8(func.c_str()), arguments);
  switch (call.status) {
    case ScriptCallResult::kOk:
      if (result) *result = call.value;
      return true;
    case ScriptCallResult::kNoScript: ShowError("Cannot GetScript"); return false;
    case ScriptCallResult::kUnknownName: ShowError(GetSystemErrorMessage(DISP_E_UNKNOWNNAME)); return false;
    case ScriptCallResult::kException: ShowError(GetSystemErrorMessage(DISP_E_EXCEPTION)); return false;
  }
  return false;
}

void CWebPage::ShowError(const std::string& text) {
  m_strError = "JSCall Error:\n" + text;
}

std::string CWebPage::GetSystemErrorMessage(HRESULT code) {
  for (const CodeText& c : kCodeTexts)
    if (c.code == code) return c.text;
  return "FormatMessage Netive Error";
}

}  // namespace quorel
