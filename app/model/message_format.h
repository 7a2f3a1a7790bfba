// Message texts with values filled in: the program's format texts ("%s Units:  %s", "%s must be
// between %.*f and %.*f.") filled by our own code, without the C library's printf and its locale,
// so that neither a package's text nor a user's text can make a format read what it was not given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// One value for a format: a text for "%s", or a number with its decimals for "%.*f".
struct FormatArg {
  static FormatArg Text(std::string_view text) { return {false, std::string(text), 0, 0.0}; }
  static FormatArg Fixed(int decimals, double value) { return {true, {}, decimals, value}; }

  bool fixed;
  std::string text;
  int decimals;
  double value;
};

// `format` with its "%s" and "%.*f" replaced by `args` in order and "%%" by '%'. False, with `out`
// emptied, when the format holds another conversion or its conversions do not match `args`.
bool FillFormat(std::string_view format, const std::vector<FormatArg>& args, std::string& out);

// String `id` through the language package (LoadAppString) filled with `args`; the built-in text
// when the translation cannot be filled with them.
std::string LoadFormattedString(uint32_t id, const std::vector<FormatArg>& args);

}  // namespace quorel
