// Small helpers the harness commands share.
#pragma once

#include <cstdint>
#include <string>

#include "msgbox.h"

namespace quorel::uiharness {

inline bool ParseInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  size_t used = 0;
  try {
    value = std::stoi(text, &used);
  } catch (...) {
    return false;
  }
  return used == text.size();
}

inline bool ParseFlag(const std::string& text, bool& value) {
  if (text != "0" && text != "1") return false;
  value = text == "1";
  return true;
}

// The buttons of a box as the script names them.
inline const char* ButtonsName(uint32_t style) {
  switch (style & MB_BUTTONMASK) {
    case MB_OKCANCEL: return "OKCancel";
    case MB_YESNOCANCEL: return "YesNoCancel";
    case MB_YESNO: return "YesNo";
    default: return "OK";
  }
}

}  // namespace quorel::uiharness
