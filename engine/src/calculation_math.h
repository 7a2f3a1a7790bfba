// Arithmetic shared by the calculation steps: the pinned reciprocals, guarded division, the
// narrowing of results to the stored 32-bit floats and the integer conversions.
//
// Intermediates are doubles; results are stored as floats. A quantity whose divisor is 0, or that
// would not be a finite float, is 0, so no NaN or infinity is ever stored.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "value_checks.h"

namespace veskal {

// Divisions by 86400 and 3600 are multiplications by these single-precision reciprocals.
constexpr float kPerDay = 0.0000115740741f;
constexpr float kPerHour = 0.000277777785f;
// Litres per hour over a number of seconds to cubic metres: 1 / (3600 x 1000).
constexpr double kCubicMetresPerLitreHourSecond = 1.0 / 3600000.0;

// A chain of steps goes on while the status is at most this; the first status above it ends it.
constexpr int32_t kHighestPassingStatus = 100;

constexpr double kSecondsPerDay = 86400;
constexpr double kCubicMetresPerLitre = 0.001;  // the "x 0.001" of fluxes, doses and masses

inline double Quotient(double numerator, double denominator) {
  if (denominator == 0) return 0;
  double q = numerator / denominator;
  return std::isfinite(q) ? q : 0;
}

inline float StoredFloat(double v) {
  return std::isfinite(v) && std::fabs(v) <= FLT_MAX ? static_cast<float>(v) : 0.0f;
}

// The real power with both operands finite, else 0 (a negative base with a fractional exponent).
inline double FinitePower(double base, double exponent) {
  double p = std::pow(base, exponent);
  return std::isfinite(p) ? p : 0;
}

inline bool FitsInt32(double v) {
  return std::isfinite(v) && v >= static_cast<double>(INT32_MIN) && v <= static_cast<double>(INT32_MAX);
}

// The nearest integer, halves away from zero; false when it does not fit an int32_t.
inline bool RoundHalfAway(double x, int32_t* out) {
  if (!std::isfinite(x)) return false;
  double r = x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
  if (!FitsInt32(r)) return false;
  *out = static_cast<int32_t>(r);
  return true;
}

}  // namespace veskal
