#include "input_lines.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "numbers.h"
#include "veskal.h"

namespace veskal {
namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n';
}

// Eight bytes at a time: 0x80 in each byte of the word that is a separator, 0 in the others.
// Every separator is at most ',', and most words hold either no such byte or only blanks, so the
// five exact comparisons are seldom needed.
uint64_t SeparatorBytes(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101u, kLow7 = 0x7F7F7F7F7F7F7F7Fu, kHighBits = ~kLow7;
  // Exact per byte, without a carry from one byte into the next: 0x80 where x has a zero byte.
  auto zeros = [](uint64_t x) { return ~(((x & kLow7) + kLow7) | x | kLow7); };
  const uint64_t low = ~(((word & kLow7) + kOnes * (0x7F - ',')) | word) & kHighBits;  // bytes <= ','
  if (low == 0) return 0;
  const uint64_t blanks = zeros(word ^ (kOnes * ' '));
  if (blanks == low) return blanks;
  uint64_t separators = blanks;
  for (unsigned char c : {',', '\t', '\r', '\n'}) separators |= zeros(word ^ (kOnes * c));
  return separators;
}

// The first byte from i on that is (separator false) or is not (separator true) a separator.
size_t SkipWhile(std::string_view text, size_t i, bool separator) {
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  for (uint64_t word; i + sizeof word <= text.size(); i += sizeof word) {
    std::memcpy(&word, text.data() + i, sizeof word);
    const uint64_t stop = separator ? ~SeparatorBytes(word) & kHighBits : SeparatorBytes(word);
    if (stop) return i + static_cast<size_t>(__builtin_ctzll(stop)) / 8;  // the first byte is the lowest
  }
  while (i < text.size() && IsSeparator(text[i]) == separator) ++i;
  return i;
}

}  // namespace

bool LineReader::Fill() {
  if (pos_ < end_) return true;
  if (lastBlock_) {
    failed_ = readError_;
    return false;
  }
  pos_ = 0;
  end_ = std::fread(block_.data(), 1, kBlockBytes, file_);
  // A short block is the last: the bytes before an error are still handed out.
  if (end_ < kBlockBytes) {
    lastBlock_ = true;
    readError_ = std::ferror(file_) != 0;
  }
  if (end_ > 0) return true;
  failed_ = readError_;
  return false;
}

bool LineReader::Next(std::string* piece) {
  piece->clear();
  while (piece->size() < kMaxLinePiece && Fill()) {
    const char* start = block_.data() + pos_;
    const size_t avail = std::min(end_ - pos_, kMaxLinePiece - piece->size());
    const char* lineFeed = static_cast<const char*>(std::memchr(start, '\n', avail));
    const size_t before = lineFeed ? static_cast<size_t>(lineFeed - start) : avail;
    const char* carriageReturn = static_cast<const char*>(std::memchr(start, '\r', before));
    if (!carriageReturn) {
      piece->append(start, before);
      pos_ += before;
      if (!lineFeed) continue;
      ++pos_;
      piece->push_back('\n');
      break;
    }
    const size_t n = static_cast<size_t>(carriageReturn - start);
    piece->append(start, n);
    pos_ += n + 1;
    // A carriage return: one line feed when a line feed follows, else kept as it is.
    if (Fill() && block_[pos_] == '\n') {
      ++pos_;
      piece->push_back('\n');
      break;
    }
    piece->push_back('\r');
  }
  if (failed_) return false;
  return !piece->empty();
}

bool LineReader::Next(std::string_view* piece) {
  // A piece that lies in the block and ends at its line feed, without a carriage return to drop.
  if (Fill()) {
    const char* start = block_.data() + pos_;
    const size_t avail = std::min(end_ - pos_, kMaxLinePiece);
    if (const char* lineFeed = static_cast<const char*>(std::memchr(start, '\n', avail))) {
      const size_t length = static_cast<size_t>(lineFeed - start) + 1;
      // Only a carriage return right before the line feed is dropped; any other stays, so the
      // piece is the block's bytes as they are.
      if (length < 2 || lineFeed[-1] != '\r') {
        pos_ += length;
        *piece = std::string_view(start, length);
        return true;
      }
    }
  }
  if (!Next(&assembled_)) return false;
  *piece = assembled_;
  return true;
}

std::string_view CutAtZeroByte(std::string_view line) {
  return line.substr(0, line.find('\0'));
}

std::string_view StripComment(std::string_view line) {
  return line.substr(0, line.find(';'));
}

void Tokenize(std::string_view text, Tokens* tokens) {
  tokens->clear();
  size_t i = 0;
  while (tokens->size() < kMaxTokens) {
    i = SkipWhile(text, i, true);
    if (i >= text.size()) break;
    if (text[i] == '"') {
      size_t start = i + 1;
      size_t end = start;
      while (end < text.size() && text[end] != '"' && text[end] != '\r') ++end;
      tokens->push_back(text.substr(start, end - start));  // unclosed: the line break stays in
      if (end == text.size()) break;
      i = end + 1;
    } else {
      size_t start = i;
      i = SkipWhile(text, i, false);
      tokens->push_back(text.substr(start, i - start));
    }
  }
}

std::vector<std::string> Tokenize(std::string_view text) {
  Tokens views;
  Tokenize(text, &views);
  std::vector<std::string> tokens;
  for (size_t i = 0; i < views.size(); ++i) tokens.emplace_back(views[i]);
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
