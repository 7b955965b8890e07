/*
 * Converts between the packed decimal DateTime and a count of seconds from year 0, and does its
 * date arithmetic on that count. splitDateTime takes the digits apart, toSeconds carries fields
 * that are out of range, and fromSeconds clamps the count and builds the digits again, so a date
 * that passes through both comes out real. The turn functions stand apart and count whole months.
 */
#include "core/rules/Calendar.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/rules/Arithmetic.h"

namespace vantorra {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

constexpr bool isLeap(std::int64_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int daysInMonth(int month, std::int64_t year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Tested before the table is read, since the month is used as its index.
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

// Days from 1 January of year 0 to 1 January of the year; negative before year 0.
constexpr std::int64_t daysBeforeYear(std::int64_t year) {
  // Leap years in [0, year): year 0 itself is one.
  const std::int64_t leaps = floorDiv<std::int64_t>(year + 3, 4) -
                             floorDiv<std::int64_t>(year + 99, 100) +
                             floorDiv<std::int64_t>(year + 399, 400);
  // Year 1 gives 365 + (1 - 1 + 1) = 366, the length of leap year 0; year 0 gives 0.
  return 365 * year + leaps;
}

constexpr std::int64_t daysBeforeMonth(int month, std::int64_t year) {
  std::int64_t days = 0;
  for (int m = 1; m < month; ++m) days += daysInMonth(m, year);
  return days;
}

// Seconds from 1 January of year 0, 00:00:00, with every field carried into the next. The fields
// come from at most 19 digits or from int arguments, so nothing here can overflow 64 bits.
constexpr std::int64_t toSeconds(std::int64_t year, std::int64_t month, std::int64_t day,
                                 std::int64_t hour, std::int64_t minute, std::int64_t second) {
  // Floor division makes months below 1 borrow a year: month 0 of 1960 gives -1 and remainder 11,
  // so December 1959.
  year += floorDiv<std::int64_t>(month - 1, 12);
  const int monthOfYear = static_cast<int>(floorMod<std::int64_t>(month - 1, 12)) + 1;
  // The day is simply added, so day 0 or day 32 runs into the neighbouring month without a special
  // case.
  const std::int64_t days = daysBeforeYear(year) + daysBeforeMonth(monthOfYear, year) + day - 1;
  return days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

constexpr std::int64_t toSeconds(const DateTimeFields& f) {
  return toSeconds(f.year, f.month, f.day, f.hour, f.minute, f.second);
}

// The same moment as kLastDateTime; one year more, times 10^10, would pass 64 bits.
constexpr std::int64_t kLastSecond = toSeconds(922'337'203, 12, 31, 23, 59, 59);

DateTime fromSeconds(std::int64_t seconds) {
  // Clamping comes first: the divisions below then see no negative count, and the digits built at
  // the end fit.
  seconds = std::clamp<std::int64_t>(seconds, 0, kLastSecond);
  const std::int64_t days = seconds / kSecondsPerDay;
  const std::int64_t secondOfDay = seconds % kSecondsPerDay;

  // 146097 days make 400 years; the estimate is at most a year off either way.
  std::int64_t year = days * 400 / 146'097;
  while (daysBeforeYear(year + 1) <= days) ++year;
  while (daysBeforeYear(year) > days) --year;
  std::int64_t dayOfYear = days - daysBeforeYear(year);
  std::int64_t month = 1;
  // Day 59 counted from 0 leaves 28 after January: 29 February in 1960, but 1 March in 1961.
  while (dayOfYear >= daysInMonth(static_cast<int>(month), year)) {
    dayOfYear -= daysInMonth(static_cast<int>(month++), year);
  }

  return year * 10'000'000'000 + month * 100'000'000 + (dayOfYear + 1) * 1'000'000 +
         secondOfDay / 3600 * 10'000 + secondOfDay % 3600 / 60 * 100 + secondOfDay % 60;
}

}  // namespace

DateTimeFields splitDateTime(DateTime value) {
  return {
      .year = static_cast<int>(value / 10'000'000'000),
      .month = static_cast<int>(value % 10'000'000'000 / 100'000'000),
      .day = static_cast<int>(value % 100'000'000 / 1'000'000),
      .hour = static_cast<int>(value % 1'000'000 / 10'000),
      .minute = static_cast<int>(value % 10'000 / 100),
      .second = static_cast<int>(value % 100),
  };
}

DateTime makeDateTime(int year, int month, int day, int hour, int minute, int second) {
  return fromSeconds(toSeconds(year, month, day, hour, minute, second));
}

bool isLeapYear(int year) {
  return isLeap(year);
}

int getDayForMonth(int month, int year) {
  return daysInMonth(month, year);
}

DateTime getTimeSince(DateTime from, int seconds) {
  // The sum is taken in 64 bits; one second after 19591231235959 is 19600101000000.
  return fromSeconds(toSeconds(splitDateTime(from)) + seconds);
}

std::int64_t getTimeInterval(DateTime from, DateTime to) {
  // Neither end is clamped here, unlike in the functions that return a DateTime.
  return toSeconds(splitDateTime(to)) - toSeconds(splitDateTime(from));
}

int turnYear(int turn) {
  // Floor division keeps turn -1 in 1959, where plain division would give 1960.
  return kFirstTurnYear + floorDiv(turn, 12);
}

int turnMonth(int turn) {
  return floorMod(turn, 12) + 1;
}

std::string turnDateText(int turn) {
  return fmt::sprintf("%d.%02d", turnYear(turn), turnMonth(turn));
}

}  // namespace vantorra
