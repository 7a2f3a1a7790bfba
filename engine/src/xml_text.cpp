#include "xml_text.h"

namespace veskal {
namespace {

bool IsForbiddenControl(unsigned char c) {
  return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// The UTF-8 forms of U+FFFE and U+FFFF: EF BF BE and EF BF BF.
bool IsNonCharacterAt(std::string_view text, size_t i) {
  return i + 2 < text.size() && static_cast<unsigned char>(text[i]) == 0xEF &&
         static_cast<unsigned char>(text[i + 1]) == 0xBF &&
         (static_cast<unsigned char>(text[i + 2]) == 0xBE || static_cast<unsigned char>(text[i + 2]) == 0xBF);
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
  // Controls first, so that removing one cannot join the bytes around it into a non-character.
  std::string controlsGone;
  controlsGone.reserve(text.size());
  for (char c : text)
    if (!IsForbiddenControl(static_cast<unsigned char>(c))) controlsGone.push_back(c);
  std::string out;
  out.reserve(controlsGone.size());
  for (size_t i = 0; i < controlsGone.size(); ++i) {
    if (IsNonCharacterAt(controlsGone, i))
      i += 2;
    else
      out.push_back(controlsGone[i]);
  }
  return out;
}

std::string FormatXmlText(std::string_view text) {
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
  std::string out = DropForbiddenXmlCharacters(text);
  ReplaceCharWithText(out, '&', "&amp;");
  ReplaceCharWithText(out, '<', "&lt;");
  ReplaceCharWithText(out, '>', "&gt;");
  ReplaceCharWithText(out, '\'', "&apos;");
  ReplaceCharWithText(out, '"', "&quot;");
  return out;
}

}  // namespace veskal
