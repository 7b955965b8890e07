/*
 * Supplies usable seat pitches: a stored pitch above zero is kept, and anything else gives way to
 * its class's default.
 */
#include "core/rules/SeatPitch.h"

#include "core/state/BuiltInTables.h"
#include "core/state/Records.h"

namespace vantorra {

std::int32_t defaultSeatPitch(int travelClass) {
  constexpr double kDefaultShare = 1.2;
  // The class indexes the table unchecked, so it must lie from 0 to kClassCount - 1.
  return static_cast<std::int32_t>(kClassBasePitch[static_cast<std::size_t>(travelClass)] *
                                   kDefaultShare);
}

std::int32_t seatPitchOrDefault(std::int32_t pitch, int travelClass) {
  return pitch > 0 ? pitch : defaultSeatPitch(travelClass);
}

std::array<std::int32_t, kClassCount> seatPitchesOf(const PlaneRecord& plane) {
  std::array<std::int32_t, kClassCount> pitches{};
  for (std::size_t c = 0; c < kClassCount; ++c) {
    pitches[c] = seatPitchOrDefault(plane.seatPitches[c], static_cast<int>(c));
  }
  return pitches;
}

}  // namespace vantorra
