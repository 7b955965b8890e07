/*
 * Turns tokens into typed values in strict order, with a failure that sticks. Every value read
 * takes its token through next(), which refuses once ok_ is false. The checked reads build on the
 * plain ones: they note the position, read, and on a bad value step back before failing, so that
 * failedAt() names the offending token and not the one after it.
 */
#include "core/protocol/ReplyReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/rules/Arithmetic.h"
#include "core/state/LeadingNumber.h"

namespace vantorra {

bool isCalendarDateTime(DateTime value) {
  // Four digits of year at most: the server's clock and the game's dates live in years 1..9999.
  if (value < kFirstDateTime || value > 99'991'231'235'959) return false;
  DateTimeFields f = splitDateTime(value);
  // The month is tested before getDayForMonth is called, so that is asked only about months 1 to
  // 12.
  return f.month >= 1 && f.month <= 12 && f.day >= 1 && f.day <= getDayForMonth(f.month, f.year) &&
         f.hour < 24 && f.minute < 60 && f.second < 60;
}

void ReplyReader::fail() {
  // Only the first failure sets the position; later calls leave it alone.
  if (ok_) failedAt_ = at_;
  ok_ = false;
}

bool ReplyReader::next(std::string_view& token) {
  if (!ok_) return false;
  if (at_ >= tokens_.size()) {
    fail();
    return false;
  }
  token = tokens_[at_++];
  return true;
}

std::int32_t ReplyReader::int32() {
  std::string_view token;
  return next(token) ? leadingInt(token) : 0;
}

std::int64_t ReplyReader::int64() {
  std::string_view token;
  return next(token) ? leadingInt64(token) : 0;
}

float ReplyReader::real() {
  return toSingle(real64());
}

double ReplyReader::real64() {
  std::string_view token;
  return next(token) ? leadingReal(token) : 0.0;
}

std::string_view ReplyReader::text() {
  std::string_view token;
  return next(token) ? token : std::string_view();
}

void ReplyReader::skip(std::size_t tokens) {
  if (!ok_) return;
  // All or nothing: when too few tokens remain, the position does not move.
  if (tokens > remaining()) {
    fail();
    return;
  }
  at_ += tokens;
}

std::int32_t ReplyReader::int32Within(std::int32_t low, std::int32_t high) {
  std::size_t start = at_;
  std::int32_t value = int32();
  if (ok_ && (value < low || value > high)) {
    at_ = start;
    fail();
  }
  return ok_ ? value : 0;
}

std::int32_t ReplyReader::index(std::size_t size) {
  // Handled apart because size - 1 would wrap round to a huge bound.
  if (size == 0) {
    fail();
    return 0;
  }
  constexpr std::size_t kLargest = std::numeric_limits<std::int32_t>::max();
  return int32Within(0, static_cast<std::int32_t>(std::min(size - 1, kLargest)));
}

std::int32_t ReplyReader::count(std::size_t limit, std::size_t tokensPerRecord) {
  std::int32_t surplus = 0;
  std::size_t start = at_;
  std::int32_t value = countCutTo(limit, tokensPerRecord, surplus);
  if (ok_ && surplus > 0) {
    at_ = start;
    fail();
  }
  return ok_ ? value : 0;
}

std::int32_t ReplyReader::countCutTo(std::size_t keep, std::size_t tokensPerRecord,
                                     std::int32_t& surplus) {
  surplus = 0;
  std::size_t start = at_;
  std::int32_t value = int32();
  if (!ok_) return 0;
  // Widened so the product below cannot wrap at 32 bits: 2,000,000,000 records of 45 tokens make
  // 90,000,000,000. A negative value turns huge here, but the test for it comes first.
  auto records = static_cast<std::uint64_t>(value);
  if (value < 0 || records * tokensPerRecord > remaining()) {
    at_ = start;
    fail();
    return 0;
  }
  // A count of 120 with keep 100 returns 100 and a surplus of 20.
  if (records > keep) {
    surplus = static_cast<std::int32_t>(records - keep);
    return static_cast<std::int32_t>(keep);
  }
  return value;
}

DateTime ReplyReader::dateTime() {
  std::size_t start = at_;
  DateTime value = int64();
  if (ok_ && !isCalendarDateTime(value)) {
    at_ = start;
    fail();
  }
  return ok_ ? value : 0;
}

DateTime ReplyReader::dateTimeOrNone() {
  std::size_t start = at_;
  DateTime value = int64();
  // A token without a number also reads 0 and so passes as none.
  if (ok_ && value != 0 && !isCalendarDateTime(value)) {
    at_ = start;
    fail();
  }
  return ok_ ? value : 0;
}

float ReplyReader::speed() {
  std::size_t start = at_;
  float value = real();
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // too.
  if (ok_ && !(value > 0 && std::isfinite(value))) {
    at_ = start;
    fail();
  }
  return ok_ ? value : 0;
}

}  // namespace vantorra
