#pragma once

#include <cstdint>

namespace vantorra::standin {

// The kinds of world news the stand-in writes (subject: a model, a city or an alliance; detail:
// an airport place or the turn of an event). It writes none of kind 3, which has no text.
namespace news {
inline constexpr std::int32_t kTestFlight = 0;
inline constexpr std::int32_t kOnSale = 1;
inline constexpr std::int32_t kProductionEnded = 2;
inline constexpr std::int32_t kSummerGames = 4;
inline constexpr std::int32_t kWorldCup = 6;
inline constexpr std::int32_t kAirportOpen = 13;
inline constexpr std::int32_t kAirportEnlarged = 14;
inline constexpr std::int32_t kNewAlliance = 15;
}  // namespace news

// The kinds of a company's alarms it writes (subject: a model or a city; detail: an airport
// place). It writes none of kinds 6, 9, 11, 13 and 14, which have no text.
namespace alarm {
inline constexpr std::int32_t kLifespanEnding = 1;
inline constexpr std::int32_t kPastLifespan = 2;
inline constexpr std::int32_t kDecommissioned = 3;
inline constexpr std::int32_t kOfferEnded = 4;
inline constexpr std::int32_t kCounters = 7;
inline constexpr std::int32_t kOffices = 8;
inline constexpr std::int32_t kSalaries = 10;
inline constexpr std::int32_t kFuelEmpty = 12;
}  // namespace alarm

}  // namespace vantorra::standin
