#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/rules/Calendar.h"

namespace vantorra {

// A cursor over the tokens of a reply. Numbers read as the C library reads them (a token without
// a number reads 0), but without the locale. The checked reads (an index into a table, a count of
// records, a date-time, a speed) and every read past the last token fail the reader; once it has
// failed, every read returns 0 or an empty text and the reply as a whole is unexpected. Readers
// fill a staging copy first and write Global only when ok() holds at the end, so a bad reply
// changes nothing.
class ReplyReader {
 public:
  explicit ReplyReader(std::span<const std::string_view> tokens) : tokens_(tokens) {}

  bool ok() const { return ok_; }
  // Where the first failed read was (or the position now, while ok).
  std::size_t failedAt() const { return ok_ ? at_ : failedAt_; }
  std::size_t position() const { return at_; }
  std::size_t remaining() const { return tokens_.size() - at_; }
  // True when every token has been read and nothing failed: a reply longer than its layout is as
  // wrong as a short one, since it means the layout was misread.
  bool finished() const { return ok_ && at_ == tokens_.size(); }
  void fail();

  std::int32_t int32();
  std::int64_t int64();
  float real();  // single precision, as the game stores its reals
  double real64();
  std::string_view text();
  void skip(std::size_t tokens);

  // An int32 that must lie in [low, high].
  std::int32_t int32Within(std::int32_t low, std::int32_t high);
  // An int32 that must lie in [0, size): an index into a table of that size.
  std::int32_t index(std::size_t size);
  // A count of records that must lie in [0, limit] and whose records, each at least
  // tokensPerRecord long, must fit in the tokens that remain.
  std::int32_t count(std::size_t limit, std::size_t tokensPerRecord);
  // A count the game cuts to keep (the surplus records are skipped by the caller); it must not be
  // negative and all of its records must still fit in what remains.
  std::int32_t countCutTo(std::size_t keep, std::size_t tokensPerRecord, std::int32_t& surplus);
  // A moment of the calendar, YYYYMMDDhhmmss with every field in its range.
  DateTime dateTime();
  // 0 for none, else a moment as above.
  DateTime dateTimeOrNone();
  // A speed in Mach: a real above 0 (the flight time divides by it).
  float speed();

 private:
  // The next token, or nothing (and failed) when there is none.
  bool next(std::string_view& token);

  std::span<const std::string_view> tokens_;
  std::size_t at_ = 0;
  std::size_t failedAt_ = 0;
  bool ok_ = true;
};

// True for a value whose digits read a real moment: month 1..12, a day of that month, hour 0..23,
// minute and second 0..59. Negative values and values of more than four year digits are not.
bool isCalendarDateTime(DateTime value);

}  // namespace vantorra
