#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/state/Capacities.h"

namespace vantorra {

// The arithmetic of the line graphs: their axis, value labels, month labels and the months a
// history leaves empty before it begins.

using GraphSeries = std::array<std::int64_t, kHistoryMonths>;

// The highest and lowest of the first `points` points of the series, both starting from point 0
// of the first series.
struct GraphRange {
  std::int64_t max = 0;
  std::int64_t min = 0;
};
GraphRange graphRange(std::span<const GraphSeries> series, std::int32_t points);

// The top of the axis: the fixed maximum when it is not 0; otherwise the next step of the
// largest power of ten not above the data's maximum (which counts as at least 100): 100 gives
// 200, 350 400, 999 1000, 1000 2000.
std::int64_t graphAxisMaximum(std::int64_t dataMax, std::int64_t fixedMaximum);
// The bottom of the axis: the data's minimum when it is negative, else 0.
std::int64_t graphAxisMinimum(std::int64_t dataMin);

// A value label by the axis maximum's size: "3T" from 10^9, "4M" from 10^6, "8K" from 1000,
// else the number; quotients truncated toward zero.
std::string graphValueText(std::int64_t value, std::int64_t axisMaximum);

// The label of an x tick at point `point` (1 for the first) of `points`, the last being the month
// before `currentTurn`: the month, or month/year where the month is not above the interval, so
// that each year is named once.
std::string graphMonthText(std::int32_t currentTurn, std::int32_t points, std::int32_t point,
                           std::int32_t tickInterval);

// Drops the months before a history began: the points of the first series that are exactly 0
// from the oldest up to the first that is not are cut from the front of every series given, the
// rest moving up. Returns the points left. Points behind them keep what they held.
std::int32_t dropLeadingEmptyMonths(std::span<GraphSeries> series);

}  // namespace vantorra
