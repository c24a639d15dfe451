// Arithmetic rules of the programs: plain C++, usable by the numeric models without Qt.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace forms {

// A double-precision expression stored into a 32-bit float variable.
inline float single(double value) { return static_cast<float>(value); }

// Nearest integer, halves to the even one (the rule of every float-to-integer store).
inline double roundHalfEven(double value) {
  double r = std::nearbyint(value);  // default rounding mode: to nearest, ties to even
  if (std::fabs(value - std::trunc(value)) == 0.5) {
    double down = std::floor(value);
    r = std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
  }
  return r;
}

// Store into a 16-bit integer: rounded half to even, saturated at the type's bounds,
// and 0 for a value that is not a number.
inline std::int16_t toInt16(double value) {
  if (std::isnan(value)) return 0;
  double r = roundHalfEven(value);
  if (r > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (r < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(r);
}

// Store into a 32-bit integer, with the same rules.
inline std::int32_t toInt32(double value) {
  if (std::isnan(value)) return 0;
  double r = roundHalfEven(value);
  if (r > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (r < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

// The integer part as the programs take it: the largest integer not above the value.
inline double intPart(double value) { return std::floor(value); }

// The range of a model's values: a run stops once one passes 1e15 in magnitude or is no longer a
// number, long before a 32-bit float overflows, with sums of hundreds of such values still finite.
constexpr double kModelBound = 1e15;
inline bool withinModelBound(float value) { return std::fabs(value) <= kModelBound; }  // false for NaN

// Truth values of the programs: True is -1, False is 0.
constexpr std::int16_t True = -1;
constexpr std::int16_t False = 0;
inline std::int16_t truth(bool b) { return b ? True : False; }

}  // namespace forms
