// Matching of keys, section names, keywords and labels.
//
// A token matches a word when the word is a prefix of the token once blanks at the token's start
// are skipped, ASCII letters compared without regard to case and every other byte exactly; an
// empty word matches nothing. Lists of keys are tried in order (the first match wins); within a
// list of keywords or labels the longest matching entry wins.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "input_vocabulary.h"

namespace veskal {

// Locale-free: only ASCII letters fold.
constexpr char FoldAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The token as matching sees it: without the blanks at its start. The lists below skip them once
// for all their words, as the reader tries every key of a list on each line.
inline std::string_view MatchText(std::string_view token) {
  size_t start = 0;
  while (start < token.size() && (token[start] == ' ' || token[start] == '\t')) ++start;
  return token.substr(start);
}

// Eight bytes with their ASCII capitals made small, every other byte kept.
inline uint64_t FoldAsciiWord(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101u, kLow7 = 0x7F7F7F7F7F7F7F7Fu, kHighBits = ~kLow7;
  const uint64_t low7 = word & kLow7;
  // Per byte without a carry into the next: at least 'A', and above 'Z'.
  const uint64_t atLeastA = (low7 + kOnes * (0x80 - 'A')) & kHighBits;
  const uint64_t aboveZ = (low7 + kOnes * (0x7F - 'Z')) & kHighBits;
  const uint64_t capitals = atLeastA & ~aboveZ & ~word;  // a byte of 128 or more is no capital
  return word | (capitals >> 2);                         // 0x80 >> 2 is the case bit 0x20
}

// StartsWithNoCase on a token whose leading blanks are already skipped. A long word is compared
// eight bytes at a time, the last eight overlapping the ones before them.
inline bool MatchesWord(std::string_view text, std::string_view word) {
  const size_t n = word.size();
  if (n == 0 || text.size() < n) return false;
  if (n < 8) {
    for (size_t i = 0; i < n; ++i)
      if (FoldAscii(text[i]) != FoldAscii(word[i])) return false;
    return true;
  }
  for (size_t i = 0;; i += 8) {
    if (i + 8 > n) i = n - 8;
    uint64_t a, b;
    std::memcpy(&a, text.data() + i, 8);
    std::memcpy(&b, word.data() + i, 8);
    if (FoldAsciiWord(a) != FoldAsciiWord(b)) return false;
    if (i + 8 == n) return true;
  }
}

inline bool StartsWithNoCase(std::string_view token, std::string_view word) {
  return MatchesWord(MatchText(token), word);
}

// Equal texts, ASCII letters compared without regard to case, every other byte exactly.
bool EqualsNoCase(std::string_view a, std::string_view b);

// A keyword of the input file's vocabulary and the value it stands for.
using Keyword = quorel::input::Keyword;

// The words of a list (at most 64) by their first byte, ASCII letters folded: bit i of entry c
// is set when word i begins with c. With it a key list is tried in its order on the few words
// that can match, rather than on all of them.
using FirstByteIndex = std::array<uint64_t, 256>;

template <typename T, size_t N, typename WordOf>
constexpr FirstByteIndex IndexByFirstByte(const T (&list)[N], WordOf wordOf) {
  static_assert(N <= 64, "a first-byte index holds at most 64 words");
  FirstByteIndex index{};
  for (size_t i = 0; i < N; ++i) {
    const std::string_view word = wordOf(list[i]);
    if (!word.empty()) index[static_cast<unsigned char>(FoldAscii(word[0]))] |= uint64_t{1} << i;
  }
  return index;
}

// Index of the first word of the list, in list order, that text (blanks already skipped) begins
// with, or -1: FirstMatch through the list's first-byte index.
template <typename T, size_t N, typename WordOf>
int FirstIndexedMatch(std::string_view text, const T (&list)[N], const FirstByteIndex& index, WordOf wordOf) {
  if (text.empty()) return -1;
  for (uint64_t candidates = index[static_cast<unsigned char>(FoldAscii(text[0]))]; candidates;
       candidates &= candidates - 1) {
    const int i = __builtin_ctzll(candidates);
    if (MatchesWord(text, wordOf(list[i]))) return i;
  }
  return -1;
}

// Index of the first word of the list that the token matches, or -1.
template <size_t N>
int FirstMatch(std::string_view token, const std::string_view (&words)[N]) {
  const std::string_view text = MatchText(token);
  for (size_t i = 0; i < N; ++i)
    if (MatchesWord(text, words[i])) return static_cast<int>(i);
  return -1;
}

// Index of the longest word among wordAt(0) .. wordAt(count - 1) that the token matches, or -1.
template <typename WordAt>
int LongestMatchIndex(std::string_view token, size_t count, WordAt wordAt) {
  const std::string_view text = MatchText(token);
  int best = -1;
  size_t bestLength = 0;
  for (size_t i = 0; i < count; ++i) {
    std::string_view word = wordAt(i);
    if (MatchesWord(text, word) && (best < 0 || word.size() > bestLength)) {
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
