#include "input_lines.h"

#include <cfloat>
#include <cmath>

#include "numbers.h"
#include "veskal.h"

namespace veskal {
namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

bool LineReader::Next(std::string* piece) {
  piece->clear();
  while (piece->size() < kMaxLinePiece) {
    int c = std::getc(file_);
    if (c == EOF) break;
    if (c == '\r') {
      int next = std::getc(file_);
      if (next == '\n') {
        c = '\n';
      } else if (next != EOF) {
        std::ungetc(next, file_);
      }
    }
    piece->push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  if (std::ferror(file_)) {
    failed_ = true;
    return false;
  }
  return !piece->empty();
}

std::string_view CutAtZeroByte(std::string_view line) {
  return line.substr(0, line.find('\0'));
}

std::string_view StripComment(std::string_view line) {
  return line.substr(0, line.find(';'));
}

std::vector<std::string> Tokenize(std::string_view text) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (tokens.size() < kMaxTokens) {
    while (i < text.size() && IsSeparator(text[i])) ++i;
    if (i >= text.size()) break;
    if (text[i] == '"') {
      size_t start = i + 1;
      size_t end = text.find_first_of("\"\r", start);
      if (end == std::string_view::npos) {
        tokens.emplace_back(text.substr(start));  // the line break stays in the token
        break;
      }
      tokens.emplace_back(text.substr(start, end - start));
      i = end + 1;
    } else {
      size_t start = i;
      while (i < text.size() && !IsSeparator(text[i])) ++i;
      tokens.emplace_back(text.substr(start, i - start));
    }
  }
  return tokens;
}

int32_t ReadNumber(std::string_view token, float* value) {
  quorel::NumberScan scan = quorel::ScanNumber(token);
  if (scan.length == 0) return VESKAL_ILLEGAL_NUMBER;
  if (scan.length < token.size()) {
    unsigned char next = static_cast<unsigned char>(token[scan.length]);
    if (next >= 1 && next <= 127) return VESKAL_ILLEGAL_NUMBER;
  }
  if (scan.overflow || std::fabs(scan.value) > FLT_MAX) return VESKAL_BEYOND_LIMITS;
  *value = static_cast<float>(scan.value);
  return VESKAL_OK;
}

}  // namespace veskal
