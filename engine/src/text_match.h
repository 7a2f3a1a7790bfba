// Matching of keys, section names, keywords and labels.
//
// A token matches a word when the word is a prefix of the token once blanks at the token's start
// are skipped, ASCII letters compared without regard to case and every other byte exactly; an
// empty word matches nothing. Lists of keys are tried in order (the first match wins); within a
// list of keywords or labels the longest matching entry wins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "input_vocabulary.h"

namespace veskal {

bool StartsWithNoCase(std::string_view token, std::string_view word);

// Equal texts, ASCII letters compared without regard to case, every other byte exactly.
bool EqualsNoCase(std::string_view a, std::string_view b);

// A keyword of the input file's vocabulary and the value it stands for.
using Keyword = quorel::input::Keyword;

// Index of the first word of the list that the token matches, or -1.
template <size_t N>
int FirstMatch(std::string_view token, const std::string_view (&words)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (StartsWithNoCase(token, words[i])) return static_cast<int>(i);
  return -1;
}

// Index of the longest word among wordAt(0) .. wordAt(count - 1) that the token matches, or -1.
template <typename WordAt>
int LongestMatchIndex(std::string_view token, size_t count, WordAt wordAt) {
  int best = -1;
  size_t bestLength = 0;
  for (size_t i = 0; i < count; ++i) {
    std::string_view word = wordAt(i);
    if (StartsWithNoCase(token, word) && (best < 0 || word.size() > bestLength)) {
      best = static_cast<int>(i);
      bestLength = word.size();
    }
  }
  return best;
}

// The longest keyword of the list that the token matches, or nullptr.
const Keyword* LongestMatch(std::string_view token, const Keyword* list, size_t count);

template <size_t N>
const Keyword* LongestMatch(std::string_view token, const Keyword (&list)[N]) {
  return LongestMatch(token, list, N);
}

}  // namespace veskal
