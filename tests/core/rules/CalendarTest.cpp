/*
 * Checks calendar arithmetic on moments stored as one decimal number, year first and seconds last.
 * Such numbers sort in time order but cannot be added or subtracted directly, so the tests go
 * through functions that split them, carry and build them again. Fixed tables cover the known
 * edges, and a second group compares many sums with the C library. The last groups feed in
 * impossible digits, extreme integers and negative turns, where results have to carry or stop at
 * the ends of the range.
 */
#include "core/rules/Calendar.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <vector>

namespace vantorra {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr DateTime kMin64 = std::numeric_limits<DateTime>::min();
constexpr DateTime kMax64 = std::numeric_limits<DateTime>::max();

// A month outside 1 to 12 has 0 days instead of failing. 1900 and 2100 are common years and 2000
// is a leap year, which separates the century rule from the plain division by four.
TEST(CalendarTest, DaysOfEachMonth) {
  struct Case {
    int month;
    int year;
    int days;
  };
  const std::vector<Case> cases{
      {2, 1960, 29},  {2, 1900, 28},  {2, 2000, 29}, {2, 1961, 28}, {2, 2100, 28},
      {1, 1961, 31},  {4, 1961, 30},  {7, 1961, 31}, {8, 1961, 31}, {9, 1961, 30},
      {11, 1959, 30}, {12, 1959, 31}, {13, 1960, 0}, {0, 1960, 0},  {-1, 1960, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getDayForMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
  }
}

TEST(CalendarTest, DigitsSplitIntoFields) {
  EXPECT_EQ(splitDateTime(19600229123456), (DateTimeFields{1960, 2, 29, 12, 34, 56}));
  EXPECT_EQ(splitDateTime(19600101000000), (DateTimeFields{1960, 1, 1, 0, 0, 0}));
}

// One second can carry through every field, as at the end of 1960, and a negative count has to
// borrow the same way: one second before 1 March 1960 lies on the leap day.
TEST(CalendarTest, AddingSecondsCarriesThroughTheCalendar) {
  struct Case {
    DateTime from;
    int seconds;
    DateTime expected;
  };
  const std::vector<Case> cases{
      {19601231235959, 1, 19610101000000},
      {19600228235959, 1, 19600229000000},
      {19600229235959, 1, 19600301000000},
      {19610228235959, 1, 19610301000000},
      {19000228235959, 1, 19000301000000},
      {20000228235959, 1, 20000229000000},
      {19600515123456, 0, 19600515123456},
      {19600101000059, 1, 19600101000100},
      {19600101005959, 1, 19600101010000},
      {20130115235959, 1801, 20130116003000},   // a delivery
      {20131231235000, 901, 20140101000501},    // a slot request over the new year
      {20130131120000, 43200, 20130201000000},  // construction
      {20130630230000, 7200, 20130701010000},   // an upgrade
      // Back in time, over the turn of 1959/1960 and a leap day.
      {19600101000000, -1, 19591231235959},
      {19600301000000, -1, 19600229235959},
      {19610301000000, -86400, 19610228000000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getTimeSince(c.from, c.seconds), c.expected) << c.from << " + " << c.seconds;
  }
}

// The sign follows the order of the arguments. 1960 to 1962 spans 366 + 365 = 731 days, or
// 63'158'400 seconds, and a century needs 3'155'760'000, more than a signed 32-bit value holds.
TEST(CalendarTest, IntervalsBetweenMoments) {
  struct Case {
    DateTime from;
    DateTime to;
    std::int64_t seconds;
  };
  const std::vector<Case> cases{
      {19600131235959, 19600201000001, 2},
      {19600201000001, 19600131235959, -2},
      {19601231000000, 19610101000000, 86400},
      {19600101000000, 19620101000000, 63'158'400},
      {19600515123456, 19600515123456, 0},
      {19600228000000, 19600301000000, 2 * 86400},
      {19610228000000, 19610301000000, 86400},
      {18990101000000, 19010101000000, 730 * 86400},  // 1900 is no leap year
      {19990101000000, 20010101000000, 731 * 86400},  // 2000 is one
      {19591231235959, 19600101000000, 1},
      {19600101000000, 20600101000000, 36525LL * 86400},  // beyond 32 bits
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getTimeInterval(c.from, c.to), c.seconds) << c.from << " to " << c.to;
  }
}

// The C library's calendar, as an independent reckoning of the same Gregorian arithmetic.
std::int64_t librarySeconds(DateTime value) {
  const DateTimeFields f = splitDateTime(value);
  std::tm t{};
  // A tm counts years from 1900 and months from 0, so both need shifting here and shifting back in
  // libraryDateTime.
  t.tm_year = f.year - 1900;
  t.tm_mon = f.month - 1;
  t.tm_mday = f.day;
  t.tm_hour = f.hour;
  t.tm_min = f.minute;
  t.tm_sec = f.second;
  // timegm reads the fields as UTC; mktime would apply the machine's time zone and daylight
  // saving, and the results would vary between machines.
  return timegm(&t);
}

DateTime libraryDateTime(std::int64_t seconds) {
  const std::time_t time = seconds;
  std::tm t{};
  gmtime_r(&time, &t);
  // The 64-bit constants matter: the year times 10'000'000'000 does not fit in 32 bits.
  return (t.tm_year + 1900LL) * 10'000'000'000 + (t.tm_mon + 1LL) * 100'000'000 +
         t.tm_mday * 1'000'000LL + t.tm_hour * 10'000LL + t.tm_min * 100LL + t.tm_sec;
}

TEST(CalendarTest, AgreesWithTheCLibraryForwardAndBack) {
  const std::vector<DateTime> starts{
      18991231235959, 19000228235959, 19591231235959, 19600101000000,
      19600228235959, 19600229000000, 19601231235959, 19610228120000,
      19991231235959, 20000228235959, 20131031224510, 20991231235959,
  };
  const std::vector<int> steps{
      0,    1,     59,    60,    61,    901,       1801,       3599,       3600,
      7200, 43200, 86399, 86400, 86401, 2'592'000, 31'536'000, 31'622'400, kIntMax,
  };
  for (DateTime start : starts) {
    for (int step : steps) {
      // Both directions are tried for every step. The largest step is kIntMax and not kIntMin,
      // because negating kIntMin would overflow.
      for (int seconds : {step, -step}) {
        SCOPED_TRACE(testing::Message() << start << " + " << seconds);
        const DateTime later = getTimeSince(start, seconds);
        // The interval checks below use this moment, so a wrong one ends the test here instead of
        // adding follow-up failures.
        ASSERT_EQ(later, libraryDateTime(librarySeconds(start) + seconds));
        EXPECT_EQ(getTimeInterval(start, later), seconds);
        EXPECT_EQ(getTimeInterval(later, start), -static_cast<std::int64_t>(seconds));
      }
    }
  }
}

TEST(CalendarTest, ImpossibleMomentsCarryIntoRealOnes) {
  struct Case {
    DateTime from;
    DateTime expected;
  };
  // Each field that is too large or too small passes its excess upwards: hour 24 with minute 60 is
  // 25 hours, hence 01:00 on the next day. Values beyond either end are clamped to the first or
  // last moment.
  const std::vector<Case> cases{
      {19601301000000, 19610101000000},  // month 13
      {19600001000000, 19591201000000},  // month 0
      {19600100000000, 19591231000000},  // day 0
      {19610229000000, 19610301000000},  // no 29 February in 1961
      {19600132000000, 19600201000000},  {19600101246000, 19600102010000},  // hour 24, minute 60
      {19600101000099, 19600101000139},  {0, kFirstDateTime},
      {-19600101000000, kFirstDateTime}, {kMin64, kFirstDateTime},
      {kMax64, kLastDateTime},
  };
  for (const auto& c : cases) EXPECT_EQ(getTimeSince(c.from, 0), c.expected) << c.from;

  // Whatever the digits, the result is a real moment, and adding stops at the ends of the form.
  for (DateTime odd : std::vector<DateTime>{19609999999999, 99999999999999, 10, kMax64, kMin64}) {
    const DateTimeFields f = splitDateTime(getTimeSince(odd, 1));
    EXPECT_TRUE(f.month >= 1 && f.month <= 12 && f.day >= 1 &&
                f.day <= getDayForMonth(f.month, f.year) && f.hour < 24 && f.minute < 60 &&
                f.second < 60)
        << odd;
  }
  EXPECT_EQ(getTimeSince(kLastDateTime, kIntMax), kLastDateTime);
  // Subtracting from the number itself works here only because the step stays within the seconds
  // digits.
  EXPECT_EQ(getTimeSince(kLastDateTime, -1), kLastDateTime - 1);
  EXPECT_EQ(getTimeSince(kFirstDateTime, kIntMin), kFirstDateTime);
  EXPECT_EQ(getTimeSince(kFirstDateTime, 1), kFirstDateTime + 1);
  // The full 64-bit range must neither overflow nor flip the sign of the interval.
  EXPECT_GT(getTimeInterval(kMin64, kMax64), 0);
  EXPECT_EQ(getTimeInterval(kMax64, kMin64), -getTimeInterval(kMin64, kMax64));
}

TEST(CalendarTest, MomentsAreBuiltFromCarriedFields) {
  struct Case {
    DateTime built;
    DateTime expected;
  };
  const std::vector<Case> cases{
      {makeDateTime(1960, 1, 1), 19600101000000},
      {makeDateTime(1960, 2, 29, 23, 59, 59), 19600229235959},
      {makeDateTime(1960, 13, 1), 19610101000000},
      {makeDateTime(1960, 3, 0), 19600229000000},
      {makeDateTime(1960, 1, 1, 0, 0, -1), 19591231235959},
      {makeDateTime(1960, -11, 1), 19590101000000},
      {makeDateTime(kIntMax, kIntMax, kIntMax, kIntMax, kIntMax, kIntMax), kLastDateTime},
      {makeDateTime(kIntMin, kIntMin, kIntMin, kIntMin, kIntMin, kIntMin), kFirstDateTime},
  };
  for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

// Negative turns need division that rounds down, while C++ rounds towards zero. Turn -1 must give
// December 1959; plain / and % would give year 1960 and month 0.
TEST(CalendarTest, TurnsCountMonthsFromJanuary1960) {
  struct Case {
    int turn;
    int year;
    int month;
  };
  const std::vector<Case> cases{
      {0, 1960, 1},
      {1, 1960, 2},
      {11, 1960, 12},
      {12, 1961, 1},
      {637, 2013, 2},
      {-1, 1959, 12},
      {-11, 1959, 2},
      {-12, 1959, 1},
      {-13, 1958, 12},
      {kIntMax, 1960 + kIntMax / 12, kIntMax % 12 + 1},
      {kIntMin, 1960 - 178'956'971, 5},  // -2147483648 = 12 x -178956971 + 4
  };
  for (const auto& c : cases) {
    EXPECT_EQ(turnYear(c.turn), c.year) << c.turn;
    EXPECT_EQ(turnMonth(c.turn), c.month) << c.turn;
  }
}

}  // namespace
}  // namespace vantorra
