/*
 * Reads the system's clock in whole seconds and turns a moment into its UTC calendar reading.
 */
#include "standin/GameClock.h"

#include <chrono>
#include <ctime>

namespace vantorra::standin {

DateTime GameClock::toDateTime(Moment moment) {
  const std::time_t seconds = static_cast<std::time_t>(moment);
  std::tm fields{};
  // Fills the caller's own tm, so threads converting at once share no buffer.
  gmtime_r(&seconds, &fields);
  // tm counts years from 1900 and months from 0.
  return makeDateTime(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
                      fields.tm_min, fields.tm_sec);
}

Moment GameClock::systemSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace vantorra::standin
