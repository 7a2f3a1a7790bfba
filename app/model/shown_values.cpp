/*
 * Decides which select option or field text stands for a stored value that the page may be unable
 * to show exactly. Both option searches try an exact text match over the whole list before any
 * looser match, and return an index or -1.
 */
#include "shown_values.h"

#include <cmath>
#include <cstdint>

#include "utf8.h"

namespace quorel {
namespace {

constexpr std::string_view kLessThan = "<";
constexpr std::string_view kGreaterOrEqual = "\xE2\x89\xA5";  // U+2265, as the page writes it

// The whole number after `sign` at the start of `text`; false when the text has another form.
bool BoundAfter(std::string_view text, std::string_view sign, int64_t& bound) {
  if (text.substr(0, sign.size()) != sign || text.size() == sign.size()) return false;
  bound = 0;
  for (char c : text.substr(sign.size())) {
    // The size test comes before the multiplication, so the largest result is 10000000009, which
    // fits in int64_t.
    if (c < '0' || c > '9' || bound > 1000000000) return false;
    bound = bound * 10 + (c - '0');
  }
  return true;
}

}  // namespace

int RangeOptionToShow(float code, std::string_view exactText, const std::vector<std::string>& optionTexts) {
  for (size_t i = 0; i < optionTexts.size(); ++i)
    if (optionTexts[i] == exactText) return static_cast<int>(i);
  // Written as a negation so that NaN is refused too.
  if (!(code > 0)) return -1;
  int topRange = -1;
  for (size_t i = 0; i < optionTexts.size(); ++i) {
    int64_t bound;
    // With "<5", "<10" and "≥300", code 7 gives index 1 and code 301 falls through to index 2.
    if (BoundAfter(optionTexts[i], kLessThan, bound) && static_cast<double>(bound) > code)
      return static_cast<int>(i);
    if (topRange < 0 && BoundAfter(optionTexts[i], kGreaterOrEqual, bound)) topRange = static_cast<int>(i);
  }
  return topRange;
}

int ChemicalOptionToShow(std::string_view name, const std::vector<std::string>& optionTexts,
                         size_t capacity) {
  if (name.empty()) return -1;
  for (size_t i = 0; i < optionTexts.size(); ++i)
    if (optionTexts[i] == name) return static_cast<int>(i);
  for (size_t i = 0; i < optionTexts.size(); ++i)
    if (optionTexts[i].size() > capacity && Utf8Cut(optionTexts[i], capacity) == name)
      return static_cast<int>(i);
  return -1;
}

std::string TextAsShown(std::string_view text, bool multiLine) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // In CR LF only the LF writes a break, so the pair does not count twice.
    if (c != '\r' && c != '\n') {
      shown.push_back(c);
    } else if (multiLine && (c == '\n' || i + 1 >= text.size() || text[i + 1] != '\n')) {
      shown.push_back('\n');
    }
  }
  return shown;
}

}  // namespace quorel
