/*
 * Compares whole texts and picks the longest matching keyword of a list, folding only ASCII
 * letters.
 */
#include "text_match.h"

namespace veskal {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

// The result points into the caller's list, so it is valid only as long as that list.
const Keyword* LongestMatch(std::string_view token, const Keyword* list, size_t count) {
  int i = LongestMatchIndex(token, count, [list](size_t k) { return list[k].word; });
  return i < 0 ? nullptr : &list[i];
}

}  // namespace veskal
