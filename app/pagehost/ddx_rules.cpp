/*
 * Turns text typed into page fields into numbers and back, and maps the values of the special
 * selects and check boxes. The field readers take a number off the front of the text, through
 * ScanNumber or a digit loop, look at what is left behind it, and store the number only once it
 * has passed. No function here keeps state, so they can be called in any order.
 */
#include "ddx_rules.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "numbers.h"

namespace quorel {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsCSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

size_t SkipBlanks(std::string_view text, size_t i) {
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

// Nothing but blanks and tabs from i on.
bool OnlyBlanksFrom(std::string_view text, size_t i) {
  return SkipBlanks(text, i) == text.size();
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The number at the start of text as the C library's atoi-like readers take it (0 when none).
double LeadingNumber(std::string_view text) {
  const NumberScan scan = ScanNumber(text);
  return scan.length > 0 && !scan.overflow ? scan.value : 0.0;
}

}  // namespace

bool DHtmlSimpleScanf(std::string_view text, const char*, int32_t& value) {
  size_t i = SkipBlanks(text, 0);
  // This is the character after blanks and tabs only, taken before the wider C white space is
  // skipped. So "\n5" reads as 5, while "\n0" is refused because its first character is the line
  // break.
  const char first = i < text.size() ? text[i] : '\0';
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t magnitude = 0;
  bool overflow = false;
  size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
    magnitude = magnitude * 10 + (text[i] - '0');
    // The clamp keeps the next multiplication by ten well inside 64 bits, however many digits
    // follow. It sits one above INT32_MAX so that "-2147483648" still passes, while "2147483648"
    // fails the range check below.
    if (magnitude > int64_t{INT32_MAX} + 1) overflow = true, magnitude = int64_t{INT32_MAX} + 1;
  }
  const int64_t v = negative ? -magnitude : magnitude;
  if (digits == 0 || (v == 0 && first != '0')) return false;
  if (overflow || v > INT32_MAX || v < INT32_MIN) return false;
  if (!OnlyBlanksFrom(text, i)) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool DHtmlSimpleFloatParse(std::string_view text, double& value) {
  const size_t start = SkipBlanks(text, 0);
  const char first = start < text.size() ? text[start] : '\0';
  const NumberScan scan = ScanNumber(text.substr(start));
  if (scan.length == 0 || scan.overflow || !std::isfinite(scan.value)) return false;
  if (scan.value == 0.0 && first != '0') return false;
  if (!OnlyBlanksFrom(text, start + scan.length)) return false;
  value = scan.value;
  return true;
}

bool DHtmlSimpleFloatParse(std::string_view text, float& value) {
  double v = 0.0;
  if (!DHtmlSimpleFloatParse(text, v)) return false;
  // 1e39 is finite as a double but beyond a float, so the value is checked again after narrowing.
  const float f = static_cast<float>(v);
  if (!std::isfinite(f)) return false;
  value = f;
  return true;
}

std::string DHtmlFormatInteger(int32_t value, const char*) {
  // "%d" and "%ld" print the same decimal digits; no other format is ever interpreted.
  return std::to_string(value);
}

std::string DHtmlFormatReal(double value, int significantDigits) {
  if (!std::isfinite(value)) return std::string();
  return FormatGeneral(value, significantDigits, 3);
}

std::string FormatElecPrice(float price, int32_t known) {
  if (!known) return kUnknownPrice;
  if (!std::isfinite(price)) return std::string();
  return FormatFixed(price, 6);
}

void ReadElecPrice(std::string_view text, float& price, int32_t& known) {
  if (text == kUnknownPrice) {
    known = 0;
    return;
  }
  if (text.empty()) {
    price = 0.0f;
    known = 1;
    return;
  }
  const NumberScan scan = ScanNumber(text);
  const float f = static_cast<float>(scan.value);
  // The scan has to cover the whole text and nothing is trimmed at the end: "1.5 " scans 3
  // characters of 4, so the price becomes unknown.
  if (scan.length == 0 || scan.length != text.size() || scan.overflow || !std::isfinite(f)) {
    known = 0;
    return;
  }
  price = f;
  known = 1;
}

float RangeValueFromOptionText(std::string_view text) {
  if (StartsWith(text, "<")) return static_cast<float>(LeadingNumber(text.substr(1)) - 1.0);
  if (StartsWith(text, kGreaterOrEqualSign))
    return static_cast<float>(LeadingNumber(text.substr(std::strlen(kGreaterOrEqualSign))) + 1.0);
  return 0.0f;
}

std::string RangeOptionTextForValue(float value) {
  if (!std::isfinite(value) || !(value > 0.0f)) return kUnknownRange;
  // The sign is worked out from the value alone: 4 gives e = 3 and "<5", while 301 gives e = 300,
  // a multiple of five, and "≥300". A "<N" option therefore comes back as itself only when N - 2
  // is not a multiple of five.
  const double e = std::trunc(static_cast<double>(value) - 1.0);
  if (std::fmod(e, 5.0) != 0.0) return "<" + FormatFixed(std::trunc(static_cast<double>(value) + 1.0), 0);
  return kGreaterOrEqualSign + FormatFixed(e, 0);
}

int ModuleTypeIndex(std::string_view code) {
  for (size_t i = 0; i < kModuleTypeCodes.size(); ++i)
    if (code == kModuleTypeCodes[i]) return static_cast<int>(i);
  return -1;
}

// A caller cannot tell "not in the table" from the first entry: with kStrainerPoreSizes, 175 gives
// index 0, which StrainerPoreSizeAt turns into 100.
int StrainerPoreSizeIndex(double size, const StrainerPoreSizeTable& sizes) {
  for (size_t i = 0; i < sizes.size(); ++i)
    if (std::fabs(sizes[i] - size) < 1e-6) return static_cast<int>(i);
  return 0;
}

double StrainerPoreSizeAt(int index, const StrainerPoreSizeTable& sizes) {
  return index >= 0 && index < static_cast<int>(sizes.size()) ? sizes[static_cast<size_t>(index)] : 0.0;
}

bool CheckBoxFlagShown(int32_t word, int32_t mask) {
  return (word & mask) != 0;
}

// All bits of the mask are set or cleared together, though one set bit is enough for
// CheckBoxFlagShown: word 2 with mask 6 shows checked, and reading it back checked gives 6. Bits
// outside the mask are kept.
int32_t CheckBoxFlagRead(int32_t word, int32_t mask, bool checked) {
  return checked ? (word | mask) : (word & ~mask);
}

}  // namespace quorel
