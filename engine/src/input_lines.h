// The design input file's lexical rules: line pieces, comments, tokens and numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "input_vocabulary.h"

namespace veskal {

constexpr size_t kMaxLinePiece = quorel::input::kLinePieceBytes;
constexpr size_t kMaxTokens = 40;

// Reads the file as the C library's line reader in text mode does: pieces of at most 8191 bytes,
// each ending after its line feed when it reaches one; a carriage return before a line feed is
// dropped.
class LineReader {
 public:
  explicit LineReader(std::FILE* file) : file_(file) {}
  // The next piece, false at the end of the file or on a read error.
  bool Next(std::string* piece);
  bool failed() const { return failed_; }

 private:
  std::FILE* file_;
  bool failed_ = false;
};

// The line as the reader's string functions see it: up to its first zero byte.
std::string_view CutAtZeroByte(std::string_view line);

// The line without everything from its first ';'.
std::string_view StripComment(std::string_view line);

// Splits at blanks, commas, tabs, carriage returns and line feeds (runs count as one). A token
// that begins with a double quote runs, without the quote, to the next double quote or carriage
// return, else to the end of the line. At most 40 tokens.
std::vector<std::string> Tokenize(std::string_view text);

// Reads a token as a number: a decimal number must start it and no ASCII byte may follow the
// number. 0 with the value, 202 when it is not a number, 204 when it does not fit a float.
int32_t ReadNumber(std::string_view token, float* value);

}  // namespace veskal
