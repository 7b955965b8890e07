/*
 * Works out the vertical range of line graphs, the text of their labels and the trimming of months
 * before a history began. Values stay in 64-bit integers throughout, so the axis steps guard
 * against overflow.
 */
#include "core/rules/GraphScale.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/rules/Calendar.h"

namespace vantorra {
namespace {

constexpr std::int64_t kSmallestAxis = 100;
constexpr int kMostDecades = 20;

}  // namespace

GraphRange graphRange(std::span<const GraphSeries> series, std::int32_t points) {
  GraphRange range;
  if (series.empty()) return range;
  // Starting from a real point rather than 0 keeps the range right when all values are negative or
  // all positive.
  range.max = range.min = series[0][0];
  // Clamped so that the loops stay inside the fixed-size arrays.
  const auto n = static_cast<std::size_t>(std::clamp(points, 0, static_cast<int>(kHistoryMonths)));
  for (const GraphSeries& s : series) {
    for (std::size_t k = 0; k < n; ++k) {
      range.max = std::max(range.max, s[k]);
      range.min = std::min(range.min, s[k]);
    }
  }
  return range;
}

std::int64_t graphAxisMaximum(std::int64_t dataMax, std::int64_t fixedMaximum) {
  if (fixedMaximum != 0) return fixedMaximum;
  const std::int64_t max = std::max(dataMax, kSmallestAxis);
  // The unit climbs until it passes the maximum, then goes back one power: 350 stops at 1000,
  // returns to 100, and 350 / 100 + 1 = 4 steps give 400.
  std::int64_t unit = 10;
  for (int i = 0; i < kMostDecades; ++i) {
    if (max < unit) {
      unit /= 10;
      break;
    }
    // 10^19 is beyond 64 bits: the largest power that fits is the unit then.
    if (unit > INT64_MAX / 10) break;
    unit *= 10;
  }
  // Beyond 9 x 10^18 the next step passes 64 bits: the axis stops at the largest value then.
  const std::int64_t steps = max / unit + 1;
  if (steps > INT64_MAX / unit) return INT64_MAX;
  return steps * unit;
}

std::int64_t graphAxisMinimum(std::int64_t dataMin) {
  return dataMin < 0 ? dataMin : 0;
}

std::string graphValueText(std::int64_t value, std::int64_t axisMaximum) {
  if (axisMaximum >= 1'000'000'000) return fmt::sprintf("%dT", value / 1'000'000'000);
  if (axisMaximum >= 1'000'000) return fmt::sprintf("%dM", value / 1'000'000);
  if (axisMaximum >= 1'000) return fmt::sprintf("%dK", value / 1'000);
  return fmt::sprintf("%d", value);
}

std::string graphMonthText(std::int32_t currentTurn, std::int32_t points, std::int32_t point,
                           std::int32_t tickInterval) {
  // With 12 points and current turn 12, point 1 is turn 0 and point 12 is turn 11.
  const int turn = currentTurn - 1 - (points - point);
  const int month = turnMonth(turn);
  // At an interval of 3, January 1960 reads "1/1960" and April "4".
  if (month > tickInterval) return fmt::sprintf("%d", month);
  return fmt::sprintf("%d/%d", month, turnYear(turn));
}

std::int32_t dropLeadingEmptyMonths(std::span<GraphSeries> series) {
  if (series.empty()) return 0;
  const GraphSeries& first = series[0];
  const auto empty = static_cast<std::size_t>(
      std::find_if(first.begin(), first.end(), [](std::int64_t v) { return v != 0; }) -
      first.begin());
  const std::size_t left = kHistoryMonths - empty;
  // Nothing moves when the first series starts at once or is all zero; the latter returns 0.
  if (empty == 0 || left == 0) return static_cast<std::int32_t>(left);
  // Copying forward is sound although the ranges overlap, because the destination starts before
  // the source.
  for (GraphSeries& s : series) std::copy(s.begin() + empty, s.end(), s.begin());
  return static_cast<std::int32_t>(left);
}

}  // namespace vantorra
