#pragma once

#include <string>
#include <utility>

namespace vantorra::bench {

// The budget of one iteration: a fixed time, or a multiple of another benchmark of the same run
// (so that both sides of a comparison are measured on the same machine at the same time); for a
// memory figure, megabytes.
struct Limit {
  double ms = 0;  // 0 for none; megabytes for a memory figure
  double times = 0;
  std::string of;  // the benchmark `times` applies to
};

inline Limit milliseconds(double ms) {
  return {ms, 0, {}};
}
inline Limit megabytes(double mb) {
  return {mb, 0, {}};
}
inline Limit timesOf(double times, std::string other) {
  return {0, times, std::move(other)};
}

Limit limitFor(const std::string& name);

}  // namespace vantorra::bench
