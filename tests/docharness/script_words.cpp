/*
 * Cuts a script line into words in one left-to-right scan; a single index is moved on by the blank
 * skipping, the word reading and the escapes.
 */
#include "script_words.h"

namespace quorel::harness {

bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    // A quote counts at the start of a word; in a"b it is an ordinary character, and "" gives an
    // empty word.
    const bool quoted = line[i] == '"';
    if (quoted) ++i;
    std::string word;
    bool closed = !quoted;
    for (; i < line.size(); ++i) {
      const char c = line[i];
      if (quoted && c == '"') {
        closed = true;
        ++i;
        break;
      }
      if (!quoted && (c == ' ' || c == '\t')) break;
      // Both characters are consumed here, so \" does not end a quoted word; a backslash that ends
      // the line stays literal.
      if (c == '\\' && i + 1 < line.size()) {
        const char e = line[++i];
        word.push_back(e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e);
        continue;
      }
      word.push_back(c);
    }
    if (!closed) {
      error = "unterminated quote";
      return false;
    }
    words.push_back(std::move(word));
  }
  return true;
}

}  // namespace quorel::harness
