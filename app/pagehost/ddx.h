// The page field exchange: each operation moves one value between an element of the page shown in
// an HTML page view and a program variable, in the direction of the exchange (write: variable into
// the page; read: page into the variable, with validation). The exchange's window must be a
// CDHTMLView. Program texts are UTF-8.
//
// A read that does not parse shows "Please enter an integer." or "Please enter a number.", puts the
// focus on the element, stops the page event being handled from bubbling and fails the exchange;
// every later operation of the same exchange then does nothing. Without a page document no
// operation exchanges anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ddx_rules.h"
#include "html_element.h"
#include "msgbox.h"
#include "wnd.h"

namespace quorel {

class CDHTMLView;

// The element property a text operation exchanges unless told otherwise.
constexpr const char kValueProperty[] = "value";

// Elements of the design pages with an operation of their own.
constexpr const char kElecPriceId[] = "elecprice";
constexpr const char kLargeSystemId[] = "largesystem";
constexpr const char kModuleTypeId[] = "moduletype";
constexpr const char kStrainerPoreSizeId[] = "strainporesize";

// Text of a property (a missing element or property reads as "").
void DDX_DHtml_ElementText(CDataExchange* pDX, const char* id, std::string& value,
                           const char* property = kValueProperty);
// "%d", integer rule.
void DDX_DHtml_ElementText(CDataExchange* pDX, const char* id, int32_t& value);
// "%.*g" with 6 significant digits, real rule.
void DDX_DHtml_ElementText(CDataExchange* pDX, const char* id, float& value);
// "%.*g" with 15 significant digits, real rule.
void DDX_DHtml_ElementText(CDataExchange* pDX, const char* id, double& value);
// Integer with the caller's format ("%d" or "%ld") and prompt.
void DDX_DHtml_ElementTextWithFormat(CDataExchange* pDX, const char* id, int32_t& value, const char* format,
                                     ClassLibraryPrompt prompt = IDP_PARSE_INT);

// Bits: 1 checked, 2 indeterminate.
void DDX_DHtml_CheckBox(CDataExchange* pDX, const char* id, int32_t& value);
// The index of the checked radio of the group that shares the id or name; -1 when none is checked.
void DDX_DHtml_Radio(CDataExchange* pDX, const char* id, int32_t& index);
// The selected index; -1 when none.
void DDX_DHtml_SelectIndex(CDataExchange* pDX, const char* id, int32_t& index);
void DDX_SelectIndexInt(CDataExchange* pDX, const char* id, int32_t& value);
// The selected option's text; writing selects the first option with exactly that text, or none.
void DDX_DHtml_SelectString(CDataExchange* pDX, const char* id, std::string& value);
// The same into a zero-terminated buffer of `capacity` bytes, cut at a character boundary; a
// select the page lacks reads as "".
void DDX_SelectStringBuffer(CDataExchange* pDX, const char* id, char* buffer, size_t capacity);

// "elecprice": the price and whether it is known (1) or not (0).
void DDX_ElecPrice(CDataExchange* pDX, float& price, int32_t& known);
// "largesystem": 1 checked, 0 not.
void DDX_LargeSystem(CDataExchange* pDX, uint8_t& flag);
void DDX_LargeSystem(CDataExchange* pDX, bool& flag);
// A check box for the bits of `mask`: shown checked when any is set; read sets or clears them all.
void DDX_CheckBoxFlag(CDataExchange* pDX, const char* id, int32_t& word, int32_t mask);
// "moduletype": the model code. A code the select does not offer selects no option, and reading
// with no option selected keeps the code.
void DDX_ModuleType(CDataExchange* pDX, std::string& code);
// A range select of the feed water page.
void DDX_RangeSelect(CDataExchange* pDX, const char* id, float& value);
// "strainporesize": the pore size in micrometres, by the caller's table.
void DDX_StrainerPoreSize(CDataExchange* pDX, double& size,
                          const StrainerPoreSizeTable& sizes = kStrainerPoreSizes);

// Supporting operations.
int FindSelectOptionByText(const CHtmlElement& select, const std::string& text);
void DHtmlSetFocusToElement(CDHTMLView* view, const char* id);
void DDX_DHtml_Fail(CDataExchange* pDX, const char* id, ClassLibraryPrompt prompt);

}  // namespace quorel
