#include "numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <system_error>

namespace quorel {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsCSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The powers of ten that a double holds exactly, and the integers it holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr uint64_t kExactIntegerLimit = uint64_t{1} << 53;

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

// The exact arithmetic below covers the values of everyday size; the rest goes through the full
// decimal expansion.
using Wide = unsigned __int128;

constexpr int kMaxFastPower = 27;  // 5^27 still fits in 64 bits

constexpr uint64_t PowerOf(uint64_t base, int n) {
  uint64_t p = 1;
  for (int i = 0; i < n; ++i) p *= base;
  return p;
}

uint64_t PowerOfFive(int n) {
  static constexpr auto kTable = [] {
    std::array<uint64_t, kMaxFastPower + 1> t{};
    for (int i = 0; i <= kMaxFastPower; ++i) t[static_cast<size_t>(i)] = PowerOf(5, i);
    return t;
  }();
  return kTable[static_cast<size_t>(n)];
}

uint64_t PowerOfTen(int n) {
  static constexpr auto kTable = [] {
    std::array<uint64_t, 20> t{};
    for (int i = 0; i < 20; ++i) t[static_cast<size_t>(i)] = PowerOf(10, i);
    return t;
  }();
  return kTable[static_cast<size_t>(n)];
}

int BitLength(Wide x) {
  const uint64_t high = static_cast<uint64_t>(x >> 64), low = static_cast<uint64_t>(x);
  if (high) return 128 - __builtin_clzll(high);
  return low ? 64 - __builtin_clzll(low) : 0;
}

// |value| = mantissa * 2^exponent, mantissa an integer of at most 53 bits without trailing zero
// bits (so the float values of the engine keep to 24).
struct Binary {
  uint64_t mantissa;
  int exponent;
};

Binary BinaryOf(double magnitude) {
  uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  constexpr uint64_t kFractionMask = (uint64_t{1} << 52) - 1;
  const int field = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t mantissa = bits & kFractionMask;
  int exponent = -1074;  // subnormal
  if (field != 0) {
    mantissa |= uint64_t{1} << 52;
    exponent = field - 1075;
  }
  if (mantissa == 0) return {0, 0};
  const int zeros = __builtin_ctzll(mantissa);
  return {mantissa >> zeros, exponent + zeros};
}

// mantissa * 2^exponent * 10^power cut to an integer, and whether the part cut off is at least
// one half. False when the numbers do not fit the wide integers.
struct Scaled {
  Wide truncated;
  bool roundsUp;
};

// ScaleByPowerOfTen within 64 bits, for the common case of a short mantissa and few decimals.
bool ScaleWithin64Bits(Binary b, int power, Scaled* out) {
  constexpr int kMaxShortPower = 13;  // 5^13 is below 2^31
  if (power < 0 || power > kMaxShortPower || (b.mantissa >> 32) != 0) return false;
  const uint64_t numerator = b.mantissa * PowerOfFive(power);  // below 2^63
  const int twos = b.exponent + power;
  const int bits = 64 - __builtin_clzll(numerator | 1);
  if (twos >= 0) {
    if (bits + twos > 63) return false;
    *out = {Wide{numerator << twos}, false};
    return true;
  }
  const int shift = -twos;
  if (bits < shift) {
    *out = {0, false};
    return true;
  }
  const uint64_t half = uint64_t{1} << (shift - 1);  // shift is at most 63 here
  *out = {Wide{numerator >> shift}, (numerator & ((half << 1) - 1)) >= half};
  return true;
}

bool ScaleByPowerOfTen(Binary b, int power, Scaled* out) {
  if (ScaleWithin64Bits(b, power, out)) return true;
  if (power > kMaxFastPower || power < -kMaxFastPower) return false;
  Wide numerator = b.mantissa;
  if (power >= 0) numerator *= PowerOfFive(power);
  const int twos = b.exponent + power;  // the power of two left over
  if (twos < 0 && BitLength(numerator) < -twos) {
    *out = {0, false};  // below half of 2^-twos, so below half of any denominator below
    return true;
  }
  if (twos >= 0) {
    if (BitLength(numerator) + twos > 127) return false;
    numerator <<= twos;
  }
  if (power >= 0) {
    if (twos >= 0) {
      *out = {numerator, false};
    } else {
      const int shift = -twos;  // below 117: the numerator has at least as many bits
      const Wide half = Wide{1} << (shift - 1);
      *out = {numerator >> shift, (numerator & ((half << 1) - 1)) >= half};
    }
    return true;
  }
  Wide denominator = PowerOfFive(-power);
  if (twos < 0) {
    if (BitLength(denominator) - twos > 127) return false;
    denominator <<= -twos;
  }
  const Wide remainder = numerator % denominator;
  *out = {numerator / denominator, remainder >= denominator - remainder};
  return true;
}

// "00" to "99", for two digits at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the decimal digits of n backwards, ending at end, with a point before the last
// `decimals` digits and at least one digit before it; returns the first character.
template <typename Unsigned>
char* DigitsBackwards(char* end, Unsigned n, int decimals) {
  char* p = end;
  // The fraction first, two digits at a time, so that its zeros come out of the digits themselves.
  int fraction = decimals;
  for (; fraction >= 2; fraction -= 2) {
    p -= 2;
    std::memcpy(p, &kDigitPairs[static_cast<size_t>(n % 100) * 2], 2);
    n /= 100;
  }
  if (fraction == 1) {
    *--p = static_cast<char>('0' + static_cast<int>(n % 10));
    n /= 10;
  }
  if (decimals > 0) *--p = '.';
  while (n >= 100) {
    p -= 2;
    std::memcpy(p, &kDigitPairs[static_cast<size_t>(n % 100) * 2], 2);
    n /= 100;
  }
  if (n >= 10) {
    p -= 2;
    std::memcpy(p, &kDigitPairs[static_cast<size_t>(n) * 2], 2);
  } else {
    *--p = static_cast<char>('0' + static_cast<int>(n));
  }
  return p;
}

// The decimal digits of n.
void AppendDigits(std::string& out, uint64_t n) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, n);
  out.append(buf, res.ptr);
}

// FormatFixed on the wide integers into buf, backwards from its end; the first character, or
// nullptr when the integers do not hold the value. 39 digits at most (or 28 with 27 decimals), a
// point and a sign fit in kFixedBufferBytes.
constexpr size_t kFixedBufferBytes = FixedDigits::kDigitsBytes;
static_assert(kFixedBufferBytes >= 39 + 2 && kFixedBufferBytes >= kMaxFastPower + 1 + 2);

char* FastFixed(double value, int decimals, char (&buf)[kFixedBufferBytes]) {
  Scaled scaled{};
  if (!ScaleByPowerOfTen(BinaryOf(std::fabs(value)), decimals, &scaled)) return nullptr;
  const Wide n = scaled.truncated + (scaled.roundsUp ? 1 : 0);
  char* end = buf + kFixedBufferBytes;
  char* p =
      n >> 64 ? DigitsBackwards(end, n, decimals) : DigitsBackwards(end, static_cast<uint64_t>(n), decimals);
  if (std::signbit(value) && n != 0) *--p = '-';
  return p;
}

// The value rounded to `significant` digits as ExactDecimal and RoundAtPosition give it; false
// when the wide integers do not hold it.
bool FastRoundedDecimal(double value, int significant, Decimal* d) {
  if (significant > 17) return false;
  const double magnitude = std::fabs(value);
  const Binary b = BinaryOf(magnitude);
  const uint64_t lowest = PowerOfTen(significant - 1), limit = PowerOfTen(significant);
  // The estimate of the leading digit's position may be one off; the digits cut at it say so.
  int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  for (int attempt = 0; attempt < 3; ++attempt) {
    Scaled scaled{};
    if (!ScaleByPowerOfTen(b, significant - 1 - exponent, &scaled)) return false;
    if (scaled.truncated >= limit) {
      ++exponent;
      continue;
    }
    if (scaled.truncated < lowest) {
      --exponent;
      continue;
    }
    uint64_t n = static_cast<uint64_t>(scaled.truncated) + (scaled.roundsUp ? 1 : 0);
    if (n == limit) {
      n = lowest;
      ++exponent;
    }
    while (n % 10 == 0) n /= 10;
    d->negative = std::signbit(value);
    d->digits.clear();
    AppendDigits(d->digits, n);
    d->exponent = exponent;
    return true;
  }
  return false;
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
  // The digits as an integer while they fit (wrapping beyond is harmless: it is used only for
  // nineteen digits or fewer).
  uint64_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++intDigits)
    digits = digits * 10 + static_cast<uint64_t>(text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    size_t j = i + 1;
    for (; j < text.size() && IsDigit(text[j]); ++j, ++fracDigits)
      digits = digits * 10 + static_cast<uint64_t>(text[j] - '0');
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
  scan.length = i;
  // At most 2^53 over an exact power of ten: one division rounds it correctly, as from_chars
  // does, at a fraction of the cost. Most numbers of the design input file are of this kind.
  constexpr size_t kMaxExactDigits = 19;  // below 2^64
  static_assert(kMaxExactDigits < std::size(kExactPowersOfTen));
  if (i == mantissaEnd && intDigits + fracDigits <= kMaxExactDigits && digits <= kExactIntegerLimit) {
    const double magnitude = static_cast<double>(digits) / kExactPowersOfTen[fracDigits];
    scan.value = negative ? -magnitude : magnitude;
    return scan;
  }
  // From after the sign (from_chars takes no leading '+'); the mantissa and exponent are already
  // validated.
  double value = 0.0;
  auto res = std::from_chars(text.data() + mantissaStart, text.data() + i, value, std::chars_format::general);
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

namespace {

// FormatFixed beyond the integer arithmetic: the exact decimal expansion, or the library's
// correctly rounded digits with exact ties rounded away from zero.
std::string LargeFixed(double value, int decimals) {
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

}  // namespace

FixedDigits::FixedDigits(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (!std::isfinite(value)) value = 0.0;
  if (const char* text = FastFixed(value, decimals, digits_)) {
    begin_ = static_cast<size_t>(text - digits_);
    return;
  }
  large_ = LargeFixed(value, decimals);
}

std::string FormatFixed(double value, int decimals) {
  return FixedDigits(value, decimals).str();
}

std::string FormatGeneral(double value, int significant, int exponentDigits) {
  if (significant <= 0) significant = 1;
  Decimal d;
  if (std::isfinite(value) && value != 0.0 && !FastRoundedDecimal(value, significant, &d)) {
    d = ExactDecimal(value);
    RoundAtPosition(d, d.exponent - significant + 1);
  }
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
