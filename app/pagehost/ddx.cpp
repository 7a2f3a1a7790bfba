/*
 * Moves values between page elements and program variables, with one operation per kind of
 * control. An operation gets its view from ExchangeView and does nothing when that is null;
 * otherwise it finds its element and follows m_bSaveAndValidate, where true reads the page and
 * false writes to it. Text crosses between UTF-8 and QString in small helpers, and the select
 * operations share one lookup that hides missing and wrong elements alike. Only the integer and
 * real exchanges report a parse failure, through DDX_DHtml_Fail; the failed state it leaves in the
 * exchange is what links one operation to the next.
 */
#include "ddx.h"

#include <QPointer>
#include <cstring>
#include <memory>

#include "dhtml_view.h"
#include "utf8.h"

namespace quorel {
namespace {

const QString kValue = QStringLiteral("value");
const QString kChecked = QStringLiteral("checked");
const QString kIndeterminate = QStringLiteral("indeterminate");
const QString kSelectedIndex = QStringLiteral("selectedIndex");

// The view of an exchange that goes on, null when there is nothing to exchange with.
CDHTMLView* ExchangeView(CDataExchange* pDX) {
  if (!pDX || pDX->HasFailed()) return nullptr;
  // The cast gives null for a window of another class, so callers need just one null test before
  // using the view.
  auto* view = qobject_cast<CDHTMLView*>(pDX->m_pDlgWnd);
  return view && view->GetDHtmlDocument(nullptr) == S_OK ? view : nullptr;
}

QString Id(const char* id) {
  return QString::fromUtf8(id);
}

// The length is passed along, so a zero byte inside the text does not end it early.
QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string ToUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string ReadText(CDHTMLView* view, const char* id, const char* property) {
  const QVariant v = view->GetElementProperty(Id(id), QString::fromUtf8(property));
  return v.isValid() && !v.isNull() ? ToUtf8(v.toString()) : std::string();
}

void WriteText(CDHTMLView* view, const char* id, const char* property, const std::string& text) {
  view->SetElementProperty(Id(id), QString::fromUtf8(property), FromUtf8(text));
}

bool IsCheckable(const CHtmlElement& e) {
  const QString type = e.GetType();
  return type == QLatin1String("checkbox") || type == QLatin1String("radio");
}

// Case is ignored because a page may report tag names in upper or lower case, depending on its
// document type.
bool IsSelect(const CHtmlElement& e) {
  return e.GetTagName().compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0;
}

// An element of another kind comes back as a null element, just like a missing one, so callers
// test IsNull alone.
CHtmlElement FindSelect(CDHTMLView* view, const char* id) {
  CHtmlElement e = view->GetElementInterface(Id(id));
  return IsSelect(e) ? e : CHtmlElement();
}

int SelectedIndex(const CHtmlElement& select) {
  const QVariant v = select.GetProperty(kSelectedIndex);
  return v.isValid() ? v.toInt() : -1;
}

// The selected option's text, "" when none is selected or there is no such select.
std::string SelectedText(CDHTMLView* view, const char* id) {
  CHtmlElement select = FindSelect(view, id);
  if (select.IsNull()) return std::string();
  const int index = SelectedIndex(select);
  const QStringList texts = select.GetOptionTexts();
  // The index and the texts are two separate reads of the page, so the index is checked against
  // the list, which also catches -1.
  return index >= 0 && index < texts.size() ? ToUtf8(texts[index]) : std::string();
}

// A text that matches no option sets the index to -1, which clears the selection instead of
// leaving the previous option on show.
void SelectText(CDHTMLView* view, const char* id, const std::string& text) {
  CHtmlElement select = FindSelect(view, id);
  if (!select.IsNull()) select.SetProperty(kSelectedIndex, FindSelectOptionByText(select, text));
}

// Bits 1 checked, 2 indeterminate; false when the element is no check box (nothing exchanged).
bool ExchangeCheckBox(CDHTMLView* view, const char* id, int32_t& bits, bool read) {
  CHtmlElement box = view->GetElementInterface(Id(id));
  if (!IsCheckable(box)) return false;
  if (read) {
    // A box both checked and indeterminate reads as 3; writing 2 shows it unchecked but
    // indeterminate.
    bits = (box.GetProperty(kChecked).toBool() ? 1 : 0) | (box.GetProperty(kIndeterminate).toBool() ? 2 : 0);
  } else {
    box.SetProperty(kChecked, (bits & 1) != 0);
    box.SetProperty(kIndeterminate, (bits & 2) != 0);
  }
  // The result tells a caller whether bits came from the page, which matters on a read: on false
  // they still hold the caller's own value.
  return true;
}

void ExchangeInteger(CDataExchange* pDX, const char* id, int32_t& value, const char* format,
                     ClassLibraryPrompt prompt) {
  CDHTMLView* view = ExchangeView(pDX);
  if (!view) return;
  if (!pDX->m_bSaveAndValidate) return WriteText(view, id, kValueProperty, DHtmlFormatInteger(value, format));
  if (!DHtmlSimpleScanf(ReadText(view, id, kValueProperty), format, value)) DDX_DHtml_Fail(pDX, id, prompt);
}

// Serves float and double alike; digits affects only the written text, while a read parses
// whatever the user typed.
template <typename Real>
void ExchangeReal(CDataExchange* pDX, const char* id, Real& value, int digits) {
  CDHTMLView* view = ExchangeView(pDX);
  if (!view) return;
  if (!pDX->m_bSaveAndValidate) return WriteText(view, id, kValueProperty, DHtmlFormatReal(value, digits));
  if (!DHtmlSimpleFloatParse(ReadText(view, id, kValueProperty), value))
    DDX_DHtml_Fail(pDX, id, IDP_PARSE_REAL);
}

}  // namespace

void DDX_DHtml_ElementText(CDataExchange* pDX, const char* id, std::string& value, const char* property) {
  CDHTMLView* view = ExchangeView(pDX);
  if (!view) return;
  if (pDX->m_bSaveAndValidate)
    value = ReadText(view, id, property);
  else
    WriteText(view, id, property, value);
}

void DDX_DHtml_ElementText(CDataExchange* pDX, const char* id, int32_t& value) {
  ExchangeInteger(pDX, id, value, "%d", IDP_PARSE_INT);
}

void DDX_DHtml_ElementText(CDataExchange* pDX, const char* id, float& value) {
  ExchangeReal(pDX, id, value, kFloatDigits);
}

void DDX_DHtml_ElementText(CDataExchange* pDX, const char* id, double& value) {
  ExchangeReal(pDX, id, value, kDoubleDigits);
}

void DDX_DHtml_ElementTextWithFormat(CDataExchange* pDX, const char* id, int32_t& value, const char* format,
                                     ClassLibraryPrompt prompt) {
  ExchangeInteger(pDX, id, value, format, prompt);
}

void DDX_DHtml_CheckBox(CDataExchange* pDX, const char* id, int32_t& value) {
  if (CDHTMLView* view = ExchangeView(pDX)) ExchangeCheckBox(view, id, value, pDX->m_bSaveAndValidate);
}

void DDX_DHtml_Radio(CDataExchange* pDX, const char* id, int32_t& index) {
  CDHTMLView* view = ExchangeView(pDX);
  if (!view) return;
  CHtmlElementCollection group;
  bool several = false;
  // A single element is no group: nothing is exchanged.
  if (view->GetElement(Id(id), &group, &several) != S_OK || !several) return;
  if (pDX->m_bSaveAndValidate) {
    int checked = -1;
    // Stops at the first checked element. The index counts every element of the group, checkable
    // or not: with a hidden input first and two radios after it, the second radio is 2.
    for (size_t i = 0; i < group.size() && checked < 0; ++i)
      if (IsCheckable(group[i]) && group[i].GetProperty(kChecked).toBool()) checked = static_cast<int>(i);
    index = checked;
  } else if (index >= 0 && static_cast<size_t>(index) < group.size() &&
             IsCheckable(group[static_cast<size_t>(index)])) {
    // Only the chosen radio is set, as the browser clears the others of its group. An index of -1
    // or past the end leaves the page's present choice standing.
    group[static_cast<size_t>(index)].SetProperty(kChecked, true);
  }
}

void DDX_DHtml_SelectIndex(CDataExchange* pDX, const char* id, int32_t& index) {
  CDHTMLView* view = ExchangeView(pDX);
  if (!view) return;
  CHtmlElement select = FindSelect(view, id);
  // A missing select leaves index untouched, whereas a select with nothing chosen reads as -1.
  if (select.IsNull()) return;
  if (pDX->m_bSaveAndValidate)
    index = SelectedIndex(select);
  else
    select.SetProperty(kSelectedIndex, index);
}

void DDX_SelectIndexInt(CDataExchange* pDX, const char* id, int32_t& value) {
  DDX_DHtml_SelectIndex(pDX, id, value);
}

void DDX_DHtml_SelectString(CDataExchange* pDX, const char* id, std::string& value) {
  CDHTMLView* view = ExchangeView(pDX);
  if (!view) return;
  // SelectedText gives "" for a missing select too, so without this test a read would wipe value
  // when the page lacks the element.
  if (FindSelect(view, id).IsNull()) return;
  if (pDX->m_bSaveAndValidate)
    value = SelectedText(view, id);
  else
    SelectText(view, id, value);
}

void DDX_SelectStringBuffer(CDataExchange* pDX, const char* id, char* buffer, size_t capacity) {
  CDHTMLView* view = ExchangeView(pDX);
  if (!view || !buffer || capacity == 0) return;
  if (pDX->m_bSaveAndValidate) {
    // One byte is kept for the terminator: a capacity of 16 holds at most 15 bytes of text.
    const std::string text = Utf8Cut(SelectedText(view, id), capacity - 1);
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
  } else {
    // strnlen keeps the read inside the buffer even when no terminator is there. A text that was
    // cut on reading selects an option only if one has exactly the shortened text.
    SelectText(view, id, std::string(buffer, strnlen(buffer, capacity)));
  }
}

void DDX_ElecPrice(CDataExchange* pDX, float& price, int32_t& known) {
  CDHTMLView* view = ExchangeView(pDX);
  if (!view) return;
  if (pDX->m_bSaveAndValidate)
    ReadElecPrice(ReadText(view, kElecPriceId, kValueProperty), price, known);
  else
    WriteText(view, kElecPriceId, kValueProperty, FormatElecPrice(price, known));
}

void DDX_LargeSystem(CDataExchange* pDX, uint8_t& flag) {
  CDHTMLView* view = ExchangeView(pDX);
  if (!view) return;
  int32_t bits = flag;
  // The flag changes only on a read that found a check box. The indeterminate bit is dropped, so 3
  // becomes 1 and 2 becomes 0.
  if (ExchangeCheckBox(view, kLargeSystemId, bits, pDX->m_bSaveAndValidate) && pDX->m_bSaveAndValidate)
    flag = (bits & 1) ? 1 : 0;
}

void DDX_LargeSystem(CDataExchange* pDX, bool& flag) {
  // The byte starts from flag, so flag keeps its value when nothing is exchanged.
  uint8_t byte = flag ? 1 : 0;
  DDX_LargeSystem(pDX, byte);
  flag = byte != 0;
}

void DDX_CheckBoxFlag(CDataExchange* pDX, const char* id, int32_t& word, int32_t mask) {
  CDHTMLView* view = ExchangeView(pDX);
  if (!view) return;
  CHtmlElement box = view->GetElementInterface(Id(id));
  if (!IsCheckable(box)) return;
  if (pDX->m_bSaveAndValidate) {
    // An indeterminate box counts as on here, unlike in DDX_LargeSystem, where only the checked
    // bit decides.
    const bool on = box.GetProperty(kChecked).toBool() || box.GetProperty(kIndeterminate).toBool();
    word = CheckBoxFlagRead(word, mask, on);
  } else {
    box.SetProperty(kChecked, CheckBoxFlagShown(word, mask));
  }
}

void DDX_ModuleType(CDataExchange* pDX, std::string& code) {
  CDHTMLView* view = ExchangeView(pDX);
  if (!view) return;
  CHtmlElement select = FindSelect(view, kModuleTypeId);
  if (select.IsNull()) return;
  if (pDX->m_bSaveAndValidate) {
    const int index = SelectedIndex(select);
    // The options must stand in the order of kModuleTypeCodes, since the position alone picks the
    // code. An index beyond the table keeps the old code, as -1 does.
    if (index >= 0 && static_cast<size_t>(index) < kModuleTypeCodes.size())
      code = kModuleTypeCodes[static_cast<size_t>(index)];
  } else {
    select.SetProperty(kSelectedIndex, ModuleTypeIndex(code));
  }
}

void DDX_RangeSelect(CDataExchange* pDX, const char* id, float& value) {
  CDHTMLView* view = ExchangeView(pDX);
  if (!view) return;
  if (pDX->m_bSaveAndValidate) {
    char text[16];
    // This goes through the buffer version, so a missing select yields "" and value is still
    // assigned, unlike in DDX_DHtml_SelectString.
    DDX_SelectStringBuffer(pDX, id, text, sizeof text);
    value = RangeValueFromOptionText(text);
  } else {
    SelectText(view, id, RangeOptionTextForValue(value));
  }
}

void DDX_StrainerPoreSize(CDataExchange* pDX, double& size, const StrainerPoreSizeTable& sizes) {
  CDHTMLView* view = ExchangeView(pDX);
  if (!view) return;
  CHtmlElement select = FindSelect(view, kStrainerPoreSizeId);
  if (select.IsNull()) return;
  if (pDX->m_bSaveAndValidate)
    size = StrainerPoreSizeAt(SelectedIndex(select), sizes);
  else
    select.SetProperty(kSelectedIndex, StrainerPoreSizeIndex(size, sizes));
}

// The comparison is exact, including case and spaces, and the first of several equal texts wins.
int FindSelectOptionByText(const CHtmlElement& select, const std::string& text) {
  const QStringList texts = select.GetOptionTexts();
  const QString wanted = FromUtf8(text);
  for (int i = 0; i < texts.size(); ++i)
    if (texts[i] == wanted) return i;
  return -1;
}

void DHtmlSetFocusToElement(CDHTMLView* view, const char* id) {
  CHtmlElement e = view->GetElementInterface(Id(id));
  if (e.IsNull()) return;
  static const char* const kFormControls[] = {"INPUT", "SELECT", "TEXTAREA", "BUTTON", "A"};
  for (const char* tag : kFormControls)
    if (e.GetTagName().compare(QLatin1String(tag), Qt::CaseInsensitive) == 0) return e.Focus();
  // Other elements, such as a div, do not normally take the focus, so they are only brought into
  // view.
  e.ScrollIntoView(true);
}

void DDX_DHtml_Fail(CDataExchange* pDX, const char* id, ClassLibraryPrompt prompt) {
  // The message box runs its own event loop, in which the view may be destroyed; QPointer then
  // turns null, which is why view is tested again after the box.
  QPointer<CDHTMLView> view = qobject_cast<CDHTMLView*>(pDX->m_pDlgWnd);
  {
    // The box and the focus change must not start another exchange through the page's events.
    std::unique_ptr<CDHTMLView::EventHold> hold(view ? new CDHTMLView::EventHold(view) : nullptr);
    AfxMessageBox(prompt, MB_OK | MB_ICONEXCLAMATION);
    if (view) {
      DHtmlSetFocusToElement(view, id);
      if (CHtmlEvent* event = view->GetEvent()) event->CancelBubble();
    }
  }
  // Comes after the inner block, so the event hold has ended by the time the exchange is marked as
  // failed.
  pDX->Fail();
}

}  // namespace quorel
