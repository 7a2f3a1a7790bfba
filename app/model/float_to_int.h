// Float to integer conversions that are defined for every input.
//
// A C++ cast of NaN or of a value outside the int range is undefined; values from a project file
// or the catalogue may be either. These saturate at the int range and give `nanValue` for NaN.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace quorel {

// Truncated toward zero, as a cast of an in-range value.
inline int32_t SaturatingTrunc(double value, int32_t nanValue = 0) {
  if (std::isnan(value)) return nanValue;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Rounded to the nearest whole number, halves away from zero.
inline int32_t SaturatingRound(double value, int32_t nanValue = 0) {
  return SaturatingTrunc(std::isnan(value) ? value : std::round(value), nanValue);
}

// A 64-bit product or sum brought back into the int range.
inline int32_t SaturatingNarrow(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace quorel
