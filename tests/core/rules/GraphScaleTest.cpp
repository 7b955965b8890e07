/*
 * Checks the figures behind a history graph: the ends of its value axis, the label texts, and the
 * trimming of months before a history began. The trimming changes the series in place and returns
 * how many months remain, which is the count the range lookup then needs.
 */
#include "core/rules/GraphScale.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantorra {
namespace {

TEST(GraphScaleTest, TheAxisTopsTheDataByOneStepOfItsDecade) {
  struct Case {
    std::int64_t max, fixed, axis;
  } cases[] = {
      {0, 0, 200},
      {99, 0, 200},
      {100, 0, 200},
      {350, 0, 400},
      {999, 0, 1000},
      {1000, 0, 2000},
      {7300, 0, 8000},
      {2'500'000'000, 0, 3'000'000'000},
      {-50, 0, 200},
      {5000, 100, 100},
      {INT64_MAX / 2, 0, 5'000'000'000'000'000'000},
      {INT64_MAX, 0, INT64_MAX},
  };
  // The step is added even when the maximum sits exactly on one, so 1000 gives 2000, while small
  // or negative data get 200. A nonzero fixed value replaces the result, and a top that would pass
  // 64 bits stays at INT64_MAX.
  for (const Case& c : cases) {
    EXPECT_EQ(graphAxisMaximum(c.max, c.fixed), c.axis) << c.max << " " << c.fixed;
  }
  EXPECT_EQ(graphAxisMinimum(-300), -300);
  EXPECT_EQ(graphAxisMinimum(300), 0);
}

// The axis picks the unit, not the value, and the division cuts toward zero: -1500 gives -1K.
TEST(GraphScaleTest, ValueLabelsTakeTheUnitOfTheAxis) {
  EXPECT_EQ(graphValueText(100, 200), "100");
  EXPECT_EQ(graphValueText(4000, 8000), "4K");
  EXPECT_EQ(graphValueText(1'500'000'000, 3'000'000'000), "1T");
  EXPECT_EQ(graphValueText(2'500'000, 5'000'000), "2M");
  EXPECT_EQ(graphValueText(-1500, 2000), "-1K");
}

TEST(GraphScaleTest, MonthLabelsCountBackFromTheLastClosedMonth) {
  // Turn 18: the last closed month is June 1961, at point 60.
  EXPECT_EQ(graphMonthText(18, 60, 60, 6), "6/1961");
  EXPECT_EQ(graphMonthText(18, 60, 54, 6), "12");
  EXPECT_EQ(graphMonthText(18, 60, 48, 6), "6/1960");
  EXPECT_EQ(graphMonthText(18, 60, 42, 6), "12");
  EXPECT_EQ(graphMonthText(18, 60, 36, 6), "6/1959");
  // Before 1960 the months count back whole: turn 0 closed December 1959.
  EXPECT_EQ(graphMonthText(0, 12, 12, 12), "12/1959");
  EXPECT_EQ(graphMonthText(-6, 6, 6, 6), "6/1959");
}

TEST(GraphScaleTest, MonthsBeforeAHistoryBeganAreDropped) {
  std::vector<GraphSeries> series(2);
  for (std::size_t i = 55; i < kHistoryMonths; ++i) series[0][i] = 10 + i;
  series[0][57] = 0;  // a month of nothing after the start stays
  series[1][55] = 7;
  series[1][3] = 99;  // the second series goes with the first
  // The 99 lies before the first series starts, so it counts here but not after the trim.
  EXPECT_EQ(graphRange(series, 60).max, 99);
  EXPECT_EQ(dropLeadingEmptyMonths(series), 5);
  EXPECT_EQ(series[0][0], 65);
  EXPECT_EQ(series[0][2], 0);
  EXPECT_EQ(series[0][4], 69);
  EXPECT_EQ(series[1][0], 7);
  EXPECT_EQ(graphRange(series, 5).max, 69);
  EXPECT_EQ(graphRange(series, 5).min, 0);

  std::vector<GraphSeries> empty(1);
  EXPECT_EQ(dropLeadingEmptyMonths(empty), 0);
  std::vector<GraphSeries> full(1);
  full[0].fill(-3);
  // A negative month counts as data, so nothing is dropped.
  EXPECT_EQ(dropLeadingEmptyMonths(full), 60);
  EXPECT_EQ(graphRange(full, 60).min, -3);
}

}  // namespace
}  // namespace vantorra
