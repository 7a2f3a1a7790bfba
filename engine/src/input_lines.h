// The design input file's lexical rules: line pieces, comments, tokens and numbers.
#pragma once

#include <array>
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

// Reads the file from its current position as the C library's line reader in text mode does:
// pieces of at most 8191 bytes, each ending after its line feed when it reaches one; a carriage
// return before a line feed is dropped. The file is read in large blocks, so a stream without a
// buffer of its own costs one read per block.
class LineReader {
 public:
  // A typical input file in one read; on the stack, as the reader runs once per EXOpen.
  static constexpr size_t kBlockBytes = 16 * 1024;

  explicit LineReader(std::FILE* file) : file_(file) {}
  // The next piece, false at the end of the file or on a read error.
  bool Next(std::string* piece);
  // The same as a view, valid until the next call: most pieces are handed out from the block
  // they were read in, without a copy.
  bool Next(std::string_view* piece);
  bool failed() const { return failed_; }

 private:
  // Reads the next block once the current one is used up; false at the end or on an error.
  bool Fill();

  std::FILE* file_;
  std::array<char, kBlockBytes> block_;
  size_t pos_ = 0;
  size_t end_ = 0;
  std::string assembled_;   // a piece that could not be handed out from the block
  bool lastBlock_ = false;  // no read after this block
  bool readError_ = false;  // the last block ended in a read error
  bool failed_ = false;
};

// The line as the reader's string functions see it: up to its first zero byte.
std::string_view CutAtZeroByte(std::string_view line);

// The line without everything from its first ';'.
std::string_view StripComment(std::string_view line);

// The tokens of one line, viewing the line as read.
class Tokens {
 public:
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  std::string_view operator[](size_t i) const { return items_[i]; }
  void clear() { count_ = 0; }
  void push_back(std::string_view token) { items_[count_++] = token; }

 private:
  std::array<std::string_view, kMaxTokens> items_;
  size_t count_ = 0;
};

// Splits at blanks, commas, tabs, carriage returns and line feeds (runs count as one). A token
// that begins with a double quote runs, without the quote, to the next double quote or carriage
// return, else to the end of the line. At most 40 tokens.
std::vector<std::string> Tokenize(std::string_view text);
// The same as views of text.
void Tokenize(std::string_view text, Tokens* tokens);

// Reads a token as a number: a decimal number must start it and no ASCII byte may follow the
// number. 0 with the value, 202 when it is not a number, 204 when it does not fit a float.
int32_t ReadNumber(std::string_view token, float* value);

}  // namespace veskal
