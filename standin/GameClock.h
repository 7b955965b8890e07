#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "core/rules/Calendar.h"

namespace vantorra::standin {

// Seconds since 1970 (UTC) on the stand-in's one clock.
using Moment = std::int64_t;

// The stand-in's clock: the real time plus an offset, so that the clock can be moved without
// touching the system's. Every moment it hands out, stores or sends is on this clock.
class GameClock {
 public:
  // The real time source; a test may put in its own.
  using Source = std::function<Moment()>;

  explicit GameClock(Source source = systemSeconds) : source_(std::move(source)) {}

  Moment now() const { return source_() + offset_.load(); }
  DateTime nowDateTime() const { return toDateTime(now()); }

  std::int64_t offset() const { return offset_.load(); }
  void setOffset(std::int64_t seconds) { offset_.store(seconds); }

  // The calendar reading of a moment, in UTC: YYYYMMDDhhmmss.
  static DateTime toDateTime(Moment moment);
  // The same, with 0 for none.
  static DateTime toDateTimeOrNone(Moment moment) { return moment > 0 ? toDateTime(moment) : 0; }
  static Moment systemSeconds();

 private:
  Source source_;
  std::atomic<std::int64_t> offset_{0};
};

}  // namespace vantorra::standin
