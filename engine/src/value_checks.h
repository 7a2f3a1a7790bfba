// Range checks for values that cross the interface or come from the input file.
//
// Every comparison is written so that NaN fails it, and no non-finite value is ever stored: a
// value that would be infinite or NaN is refused where a status can say so, and reads as 0 in a
// getter.
#pragma once

#include <cmath>
#include <cstdint>

namespace veskal {

// The smallest value the checks and the calculation count as positive.
constexpr float kSmallestPositive = 0.000001f;

inline bool AtLeast(float v, float min) {
  return std::isfinite(v) && v >= min;
}
inline bool Above(float v, float min) {
  return std::isfinite(v) && v > min;
}
inline bool Within(float v, float low, float high) {
  return std::isfinite(v) && v >= low && v <= high;
}

// Cuts v towards zero into an int32_t; false when the result would not fit (or v is not finite).
inline bool CutToInt32(double v, int32_t* out) {
  if (!std::isfinite(v)) return false;
  double cut = std::trunc(v);
  if (cut < static_cast<double>(INT32_MIN) || cut > static_cast<double>(INT32_MAX)) return false;
  *out = static_cast<int32_t>(cut);
  return true;
}

constexpr float kMaxRowId = 255;  // ids are 8 bits wide

// Cuts a non-negative v towards zero into a row id.
inline bool CutToRowId(float v, uint8_t* out) {
  if (!AtLeast(v, 0)) return false;
  float cut = std::trunc(v);
  if (cut > kMaxRowId) return false;
  *out = static_cast<uint8_t>(cut);
  return true;
}

inline float FiniteOrZero(float v) {
  return std::isfinite(v) ? v : 0.0f;
}

}  // namespace veskal
