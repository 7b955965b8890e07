#pragma once

#include <array>
#include <cstdint>

#include "core/state/Capacities.h"

namespace vantorra {

struct PlaneRecord;

// The pitch a new cabin starts from: 1.2 times the class's base pitch, truncated (33, 55 and 74
// inches).
std::int32_t defaultSeatPitch(int travelClass);

// An aircraft's pitch as the cabin arithmetic reads it. An aircraft bought on the used market
// carries no pitches (0), and a pitch of 0 divides by zero in the price and the seat diagram:
// it stands for the default pitch of its class.
std::int32_t seatPitchOrDefault(std::int32_t pitch, int travelClass);
std::array<std::int32_t, kClassCount> seatPitchesOf(const PlaneRecord& plane);

}  // namespace vantorra
