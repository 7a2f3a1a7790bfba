// Locale-independent reading and printing of decimal numbers.
//
// The C library follows LC_NUMERIC, which a Qt program sets from the environment; the files this
// system writes and reads must not change with it. Printing rounds exact decimal ties half away
// from zero and never yields "-0".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorel {

struct NumberScan {
  size_t length = 0;      // bytes taken from the text; 0 when no number starts it
  double value = 0.0;     // 0 when length is 0
  bool overflow = false;  // the number is beyond the range of a double (value is 0)
};

// Reads a number at the start of text as the C library's strtod reads a decimal one: optional
// white space, an optional sign, digits with an optional point (at least one digit), an optional
// exponent. Hexadecimal, "inf", "nan" and "infinity" are not numbers. A value too small for a
// double reads as 0.
NumberScan ScanNumber(std::string_view text);

// "%.*f": fixed point with the given number of decimals (negative counts as 0).
std::string FormatFixed(double value, int decimals);

// FormatFixed's text held in the object itself, for a caller that only copies it on: a value of
// everyday size needs no string of its own.
class FixedDigits {
 public:
  FixedDigits(double value, int decimals);
  std::string_view view() const {
    return large_.empty() ? std::string_view(digits_ + begin_, kDigitsBytes - begin_)
                          : std::string_view(large_);
  }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }

  // Room for the values the integer arithmetic covers: 39 digits, a point, a sign.
  static constexpr size_t kDigitsBytes = 48;

 private:
  char digits_[kDigitsBytes];
  size_t begin_ = kDigitsBytes;
  std::string large_;  // any other value
};

// "%.*g": the shorter of fixed and exponent form with the given significant digits, trailing
// zeros removed. exponentDigits is the least number of exponent digits (2 as in C, 3 as in
// "1e+008").
std::string FormatGeneral(double value, int significant, int exponentDigits = 2);

}  // namespace quorel
