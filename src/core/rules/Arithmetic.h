#pragma once

#include <concepts>
#include <limits>

namespace vantorra {

// Division rounding toward negative infinity, for counts that may fall before their origin
// (months before the first turn, seconds before midnight). The divisor must be positive.
template <std::integral T>
constexpr T floorDiv(T a, T b) {
  T q = a / b;
  if (a % b < 0) --q;
  return q;
}

// The remainder that goes with floorDiv: always in [0, b).
template <std::integral T>
constexpr T floorMod(T a, T b) {
  T r = a % b;
  return r < 0 ? r + b : r;
}

// The game's conversion of a real to an integer: toward zero. A value beyond int's range takes
// the nearest end of it and NaN gives 0, where a plain cast would be undefined.
constexpr int truncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max()) + 1.0) return Limits::max();
  if (value <= static_cast<double>(Limits::min()) - 1.0) return Limits::min();
  return static_cast<int>(value);
}

// A double narrowed to single precision, taking infinity where it is beyond float's range.
constexpr float toSingle(double value) {
  using Limits = std::numeric_limits<float>;
  if (value > static_cast<double>(Limits::max())) return Limits::infinity();
  if (value < -static_cast<double>(Limits::max())) return -Limits::infinity();
  return static_cast<float>(value);
}

}  // namespace vantorra
