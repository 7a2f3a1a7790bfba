// Result codes, page event ids and the event map of the HTML page views.
#pragma once

#include <cstdint>

namespace quorel {

class CDHTMLView;
class CHtmlElement;

// Result of a page event handler and of the page host's operations.
using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006u);
constexpr HRESULT DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009u);

// The page events a map can name.
using DISPID = int32_t;
constexpr DISPID DISPID_ONCLICK = -600;
constexpr DISPID DISPID_ONCHANGE = 1001;
constexpr DISPID DISPID_ONBLUR = static_cast<DISPID>(0x80010000u);
constexpr DISPID DISPID_ONMOUSEOVER = static_cast<DISPID>(0x80010008u);
constexpr DISPID DISPID_ONMOUSEOUT = static_cast<DISPID>(0x80010009u);

// How an entry names the elements it serves.
enum DHtmlEventMapEntryType : int32_t {
  DHTMLEVENTMAPENTRY_NAME = 0,     // bubbling event whose source element has this id (exact)
  DHTMLEVENTMAPENTRY_CLASS = 1,    // bubbling event whose source element's whole class attribute is this
  DHTMLEVENTMAPENTRY_TAG = 2,      // bubbling event whose source element has this tag (any case)
  DHTMLEVENTMAPENTRY_ELEMENT = 3,  // any event of the element with this id, through a sink on it
  DHTMLEVENTMAPENTRY_CONTROL = 4,  // events of an embedded object; no page uses them, never connected
  DHTMLEVENTMAPENTRY_END = 5,
};

// A handler gets the event's source element; S_OK lets the browser's default action happen, any
// other value cancels it.
using DHtmlEventHandler = HRESULT (CDHTMLView::*)(const CHtmlElement& source);

struct DHtmlEventMapEntry {
  DHtmlEventMapEntryType nType;
  DISPID dispId;
  const char* szName;
  DHtmlEventHandler pfnEventFunc;
};

// A derived view's handler as a map entry's handler.
template <class View>
constexpr DHtmlEventHandler DHtmlHandler(HRESULT (View::*handler)(const CHtmlElement&)) {
  return static_cast<DHtmlEventHandler>(handler);
}

}  // namespace quorel
