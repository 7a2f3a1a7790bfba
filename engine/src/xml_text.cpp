#include "xml_text.h"

#include <algorithm>
#include <array>

namespace veskal {
namespace {

bool IsForbiddenControl(unsigned char c) {
  return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// The text ends in the UTF-8 form of U+FFFE or U+FFFF: EF BF BE or EF BF BF.
bool EndsWithNonCharacter(const std::string& text) {
  size_t n = text.size();
  return n >= 3 && static_cast<unsigned char>(text[n - 3]) == 0xEF &&
         static_cast<unsigned char>(text[n - 2]) == 0xBF &&
         (static_cast<unsigned char>(text[n - 1]) == 0xBE || static_cast<unsigned char>(text[n - 1]) == 0xBF);
}

// The bytes that either escaping replaces or may drop; a text without them is copied as it is.
constexpr std::array<bool, 256> kNeedsWork = [] {
  std::array<bool, 256> table{};
  for (size_t c = 0; c < 0x20; ++c) table[c] = true;
  for (unsigned char c : {'&', '<', '>', '\'', '"'}) table[c] = true;
  table[0xEF] = true;  // the lead byte of U+FFFE and U+FFFF
  return table;
}();

bool NeedsWork(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return kNeedsWork[static_cast<unsigned char>(c)]; });
}

}  // namespace

void ReplaceCharWithText(std::string& buffer, char c, std::string_view text) {
  if (buffer.find(c) == std::string::npos) return;
  std::string out;
  out.reserve(buffer.size() + text.size() * 4);
  for (char b : buffer) {
    if (b == c)
      out.append(text);
    else
      out.push_back(b);
  }
  buffer.swap(out);
}

std::string DropForbiddenXmlCharacters(std::string_view text) {
  // Without a control byte or the lead byte of U+FFFE and U+FFFF nothing is dropped.
  auto mayDrop = [](char c) {
    auto b = static_cast<unsigned char>(c);
    return IsForbiddenControl(b) || b == 0xEF;
  };
  if (std::none_of(text.begin(), text.end(), mayDrop)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (IsForbiddenControl(static_cast<unsigned char>(c))) continue;
    out.push_back(c);
    // Tested on what is kept, so that no removal can join the bytes around it into another.
    if (EndsWithNonCharacter(out)) out.resize(out.size() - 3);
  }
  return out;
}

std::string FormatXmlText(std::string_view text) {
  if (!NeedsWork(text)) return std::string(text);
  std::string out = DropForbiddenXmlCharacters(text);
  ReplaceCharWithText(out, '&', "&amp;");
  ReplaceCharWithText(out, '<', "&amp;lt;");
  ReplaceCharWithText(out, '>', "&amp;gt;");
  ReplaceCharWithText(out, '\n', "&lt;br /&gt;");
  ReplaceCharWithText(out, '\'', "&apos;");
  ReplaceCharWithText(out, '"', "&quot;");
  return out;
}

std::string EscapeXmlValue(std::string_view text) {
  if (!NeedsWork(text)) return std::string(text);
  std::string out = DropForbiddenXmlCharacters(text);
  ReplaceCharWithText(out, '&', "&amp;");
  ReplaceCharWithText(out, '<', "&lt;");
  ReplaceCharWithText(out, '>', "&gt;");
  ReplaceCharWithText(out, '\'', "&apos;");
  ReplaceCharWithText(out, '"', "&quot;");
  return out;
}

}  // namespace veskal
