#pragma once

#include <cstdint>
#include <string>

namespace vantorra {

// A moment of the Gregorian calendar as the server sends it: the decimal digits of the value read
// YYYYMMDDhhmmss, so 19600101000000 is 1 January 1960, 00:00:00.
using DateTime = std::int64_t;

struct DateTimeFields {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const DateTimeFields&) const = default;
};

// The latest moment the form can hold: 31 December of year 922337203, 23:59:59. The earliest is
// 1 January of year 0, 00:00:00 (101000000).
inline constexpr DateTime kLastDateTime = 9'223'372'031'231'235'959;
inline constexpr DateTime kFirstDateTime = 101'000'000;

// The fields as the digits give them; nothing is checked or carried.
DateTimeFields splitDateTime(DateTime value);

// The value of a moment. Fields beyond their range carry into the next larger field: second 60 is
// the next minute, day 0 the last day of the month before, month 13 January of the next year. A
// moment outside the form's range takes its nearest end.
DateTime makeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// A year divisible by 4, and either not by 100 or by 400.
bool isLeapYear(int year);

// Days of a month of a year; 0 for a month number outside 1..12.
int getDayForMonth(int month, int year);

// The moment that many seconds after `from`, carried through the calendar. A negative count goes
// back in time. A value whose fields are out of range is carried first (see makeDateTime), so
// adding 0 returns a real value unchanged and puts an impossible one right.
DateTime getTimeSince(DateTime from, int seconds);

// Seconds from the first moment to the second, negative when the second is earlier. Fields out of
// range are carried as in makeDateTime; the result never overflows.
std::int64_t getTimeInterval(DateTime from, DateTime to);

// Turns are game months counted from January 1960 (turn 0); turns before it count back, so turn
// -1 is December 1959.
inline constexpr int kFirstTurnYear = 1960;
int turnYear(int turn);
// 1 for January to 12 for December.
int turnMonth(int turn);
// The game month of a turn as the game writes it, "1960.01" for turn 0.
std::string turnDateText(int turn);

}  // namespace vantorra
