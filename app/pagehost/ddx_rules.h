// The text rules of the page field exchange, free of any page: reading integers and reals typed
// into fields, writing them back, and the mappings of the special selects and fields. Numbers never
// go through the C locale: the point is the decimal separator everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorel {

// The integer rule: blanks and tabs around an optional sign and decimal digits. A zero written
// with anything but a leading '0' ("+0", "-0", "") and a value beyond 32 bits are refused. The
// format is "%d" or "%ld"; both read the same. On refusal `value` is unchanged.
bool DHtmlSimpleScanf(std::string_view text, const char* format, int32_t& value);

// The real rule: blanks and tabs around a decimal real (sign, digits, point, exponent). A zero
// not written with a leading '0' (".0", "-0", ""), hexadecimal, "inf", "nan" and an overflow of the
// target type are refused. On refusal `value` is unchanged.
bool DHtmlSimpleFloatParse(std::string_view text, double& value);
bool DHtmlSimpleFloatParse(std::string_view text, float& value);

// "%d" / "%ld" (any other format is written as "%d").
std::string DHtmlFormatInteger(int32_t value, const char* format = "%d");
// "%.*g" with the given significant digits and a three-digit exponent ("1e+008"); empty for a
// value that is not finite, so that a field never shows one.
std::string DHtmlFormatReal(double value, int significantDigits);

// The significant digits a real is exchanged with.
constexpr int kFloatDigits = 6;
constexpr int kDoubleDigits = 15;

// The electricity price field: "%f" when known, else "Unknown".
constexpr const char kUnknownPrice[] = "Unknown";
std::string FormatElecPrice(float price, int32_t known);
// "Unknown", a number followed by anything, an overflowing number or no number at all make the
// price unknown (known 0, the price kept); an empty text is the price 0, known.
void ReadElecPrice(std::string_view text, float& price, int32_t& known);

// The range selects: options "Unknown", "<N" and, for the top range, "≥N".
constexpr const char kGreaterOrEqualSign[] = "\xE2\x89\xA5";  // U+2265
constexpr const char kUnknownRange[] = "Unknown";
float RangeValueFromOptionText(std::string_view text);  // "<N" N - 1, "≥N" N + 1, else 0
std::string RangeOptionTextForValue(float value);       // 4 "<5", 301 "≥300", <= 0 "Unknown"

// The module model select: option index to model code.
constexpr std::array<const char*, 4> kModuleTypeCodes = {"MA20", "MA30", "MB20", "MB30"};
int ModuleTypeIndex(std::string_view code);  // -1 for a code the select does not offer

// The strainer pore size select: option index to micrometres.
using StrainerPoreSizeTable = std::array<double, 5>;
constexpr StrainerPoreSizeTable kStrainerPoreSizes = {100, 130, 150, 200, 250};
int StrainerPoreSizeIndex(double size, const StrainerPoreSizeTable& sizes);  // index 0 when none is near
double StrainerPoreSizeAt(int index, const StrainerPoreSizeTable& sizes);    // 0 outside the table

// A check box standing for the bits of `mask` in a flag word.
bool CheckBoxFlagShown(int32_t word, int32_t mask);
int32_t CheckBoxFlagRead(int32_t word, int32_t mask, bool checked);

}  // namespace quorel
