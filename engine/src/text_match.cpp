#include "text_match.h"

namespace veskal {
namespace {

// Locale-free: only ASCII letters fold.
char FoldAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool StartsWithNoCase(std::string_view token, std::string_view word) {
  if (word.empty()) return false;
  size_t start = token.find_first_not_of(" \t");
  if (start == std::string_view::npos) return false;
  token.remove_prefix(start);
  if (token.size() < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (FoldAscii(token[i]) != FoldAscii(word[i])) return false;
  return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

const Keyword* LongestMatch(std::string_view token, const Keyword* list, size_t count) {
  int i = LongestMatchIndex(token, count, [list](size_t k) { return list[k].word; });
  return i < 0 ? nullptr : &list[i];
}

}  // namespace veskal
