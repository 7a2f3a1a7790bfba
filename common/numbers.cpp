#include "numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace quorel {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsCSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// value = 0.d1 d2 d3 ... x 10^(exponent + 1), that is d1 stands at 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  int exponent = 0;
};

Decimal ExactDecimal(double value) {
  Decimal d;
  if (!std::isfinite(value) || value == 0.0) return d;
  d.negative = std::signbit(value);
  // 767 significant digits hold any double exactly, so the expansion below is not rounded.
  char buf[832];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 780);
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (IsDigit(c)) d.digits.push_back(c);
  int exp = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exp);
  d.exponent = exp;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps the digits standing at 10^lowest and above; the magnitude rounds up when the first dropped
// digit is 5 or more (half away from zero on the exact expansion).
void RoundAtPosition(Decimal& d, int lowest) {
  if (d.digits.empty()) return;
  int keep = d.exponent - lowest + 1;
  if (keep >= static_cast<int>(d.digits.size())) return;
  bool up = keep >= 0 && d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(keep > 0 ? static_cast<size_t>(keep) : 0);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

char DigitAt(const Decimal& d, int position) {
  int i = d.exponent - position;
  return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
}

std::string Sign(const Decimal& d) {
  return d.negative && !d.digits.empty() ? "-" : "";
}

std::string FixedText(const Decimal& d, int decimals) {
  std::string out = Sign(d);
  for (int p = d.exponent > 0 ? d.exponent : 0; p >= 0; --p) out.push_back(DigitAt(d, p));
  if (decimals > 0) {
    out.push_back('.');
    for (int p = -1; p >= -decimals; --p) out.push_back(DigitAt(d, p));
  }
  return out;
}

void StripFractionZeros(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
}

}  // namespace

NumberScan ScanNumber(std::string_view text) {
  NumberScan scan;
  size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  size_t mantissaStart = i;
  size_t intDigits = 0, fracDigits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++intDigits;
  if (i < text.size() && text[i] == '.') {
    size_t j = i + 1;
    while (j < text.size() && IsDigit(text[j])) ++j, ++fracDigits;
    if (intDigits + fracDigits > 0) i = j;
  }
  if (intDigits + fracDigits == 0) return scan;
  size_t mantissaEnd = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expStart = j;
    while (j < text.size() && IsDigit(text[j])) ++j;
    if (j > expStart) i = j;
  }
  // from_chars takes no leading '+'; the mantissa and exponent are already validated.
  std::string number(text.substr(mantissaStart, i - mantissaStart));
  double value = 0.0;
  auto res = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
  scan.length = i;
  if (res.ec == std::errc::result_out_of_range) {
    // Overflow or underflow: the position of the first significant digit decides which.
    std::string_view mantissa = text.substr(mantissaStart, mantissaEnd - mantissaStart);
    size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return scan.value = 0.0, scan;
    size_t point = mantissa.find('.');
    if (point == std::string_view::npos) point = mantissa.size();
    long magnitude = static_cast<long>(point) - static_cast<long>(first) - (first > point ? 0 : 1);
    std::string_view expText = text.substr(mantissaEnd, i - mantissaEnd);
    long exp = 0;
    if (!expText.empty()) {
      size_t k = 1;
      bool expNegative = expText[k] == '-';
      if (expText[k] == '+' || expText[k] == '-') ++k;
      for (; k < expText.size() && exp < 100000; ++k) exp = exp * 10 + (expText[k] - '0');
      if (expNegative) exp = -exp;
    }
    if (magnitude + exp > 0) {
      scan.overflow = true;
      scan.value = 0.0;
    } else {
      scan.value = negative ? -0.0 : 0.0;
    }
    return scan;
  }
  scan.value = negative ? -value : value;
  return scan;
}

std::string FormatFixed(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (!std::isfinite(value)) value = 0.0;
  if (decimals > 300) {
    Decimal d = ExactDecimal(value);
    RoundAtPosition(d, -decimals);
    return FixedText(d, decimals);
  }
  // A tie needs a value without bits below 2^-(decimals+1). Any other value lies strictly between
  // two ties, where the library's correctly rounded output is already right.
  const double scaled = std::ldexp(value, decimals + 1);
  const bool mayTie = scaled == std::trunc(scaled);
  std::string text;
  char buf[700];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed,
                           mayTie ? decimals + 1 : decimals);
  std::string digits;
  for (const char* p = buf; p != res.ptr; ++p)
    if (*p != '.') digits.push_back(*p);
  if (mayTie) {
    // Printed exactly with one digit more: round that digit away from zero.
    const bool up = digits.back() >= '5';
    digits.pop_back();
    if (up) {
      size_t i = digits.size();
      while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
      if (i == 0)
        digits.insert(digits.begin(), '1');
      else
        ++digits[i - 1];
    }
  }
  const size_t intDigits = digits.size() - static_cast<size_t>(decimals);
  text = digits.substr(0, intDigits);
  if (decimals > 0) text += "." + digits.substr(intDigits);
  if (std::signbit(value) && digits.find_first_not_of('0') != std::string::npos)
    text.insert(text.begin(), '-');
  return text;
}

std::string FormatGeneral(double value, int significant, int exponentDigits) {
  if (significant <= 0) significant = 1;
  Decimal d = ExactDecimal(value);
  if (!d.digits.empty()) RoundAtPosition(d, d.exponent - significant + 1);
  int x = d.exponent;
  std::string out;
  if (x < significant && x >= -4) {
    out = FixedText(d, significant - 1 - x);
  } else {
    out = Sign(d);
    out.push_back(DigitAt(d, x));
    out.push_back('.');
    for (int p = x - 1; p > x - significant; --p) out.push_back(DigitAt(d, p));
    StripFractionZeros(out);
    std::string exp = std::to_string(x < 0 ? -x : x);
    while (static_cast<int>(exp.size()) < exponentDigits) exp.insert(exp.begin(), '0');
    out += (x < 0 ? "e-" : "e+") + exp;
    return out;
  }
  StripFractionZeros(out);
  return out;
}

}  // namespace quorel
