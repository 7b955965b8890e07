#pragma once

#include <array>
#include <cstdint>

#include "core/state/Records.h"

namespace vantorra::standin {

struct City;
class World;

// The stand-in's own figures: what a new company gets, what airports and city businesses cost,
// how an aircraft's upgrades change what it flies. Money in K$.
namespace economy {

// Enough for a new passenger aircraft of 1960 with its cabin, and the slots, counters and offices
// of a first route.
inline constexpr std::int64_t kStartCash = 100'000;
// Nothing sells credits here; the urgent order and the urgent slot request of the tutorial cost
// one each.
inline constexpr std::int32_t kStartCredits = 100;
// Of the start credits, this many may be exchanged for cash, at most kExchangePerTurn a turn at
// kCreditRate K$ each.
inline constexpr std::int32_t kStartExchangeableCredits = 20;
inline constexpr std::int32_t kExchangePerTurn = 10;
inline constexpr std::int32_t kCreditRate = 1000;
// What the tutorial's end gives, once.
inline constexpr std::int32_t kTutorialCredits = 10;
// What the tutorial promises at the main airport.
inline constexpr std::int32_t kHubSlots = 20;
inline constexpr std::int32_t kHubCounters = 1;
inline constexpr std::int32_t kHubOffices = 1;
inline constexpr float kStartNameValue = 10.0f;
inline constexpr float kStartServiceIndex = 10.0f;

// Built-in company logos are numbered 0 to this.
inline constexpr std::int32_t kLastLogo = 199;
inline constexpr std::int32_t kLastAllianceLogo = 31;
// A new aircraft's lifespan in months.
inline constexpr std::int32_t kNewLifespan = 240;
// The fare of each cabin class against the route's basic fare: economy, business, first.
inline constexpr std::array<std::int32_t, 3> kClassFareFactors{1, 2, 3};

// A rank change above 30000 marks a new entry; a rank above 30000 is no place at all.
inline constexpr std::int32_t kNewEntry = 30001;

// The highest airport level (shown as 8).
inline constexpr std::int32_t kTopLevel = 7;

// What a company founded in the turn starts with: kStartCash, or the price of the dearest new
// passenger aircraft then on sale with the cabin an order starts from, so that the tutorial's
// first aircraft may be any of them.
std::int64_t startCash(const World& world, std::int32_t turn);

// A state airport's level 0..7, from its city's business and tourism.
std::int32_t airportLevel(const City& city);
std::int32_t slotCapacity(std::int32_t level);
// Runway pictures: min(3, (level + 2) / 2).
std::int32_t runways(std::int32_t level);

// Monthly prices at an airport of that level.
struct AirportPrices {
  std::int32_t slot = 0;
  std::int32_t office = 0;
  std::int32_t counter = 0;
  std::int32_t lounge = 0;
  std::int32_t fuelTank = 0;
  std::int32_t maintenance = 0;
  std::int32_t cargoStorage = 0;
};
AirportPrices airportPrices(std::int32_t level);

// What an airport of that level is worth, in cash and in credits: the state's price when it is
// bought, the value whose 90 % it sells for.
std::int32_t airportPrice(std::int32_t level);
std::int32_t airportCredits(std::int32_t level);
// Raising an airport from that level by one.
std::int32_t upgradeCost(std::int32_t level);
// A new airport on an empty place of the city: cash and credits.
std::int32_t buildCost(const City& city);
inline constexpr std::int32_t kBuildCredits = 5;

// A custom logo chosen after the company was founded.
inline constexpr std::int32_t kCustomLogoCredits = 10;
// A new nickname with a new company name.
inline constexpr std::int32_t kRenameCredits = 5;
// Seeing another airline's lists.
inline constexpr std::int32_t kCompetitorDetailCredits = 1;
// Staff, advertising and customer-service levels run from 0 to this.
inline constexpr std::int32_t kTopInvestLevel = 4;

// The prices of a city's three side businesses.
struct CityBusinessPrices {
  std::int32_t hotel = 0;
  std::int32_t travelAgency = 0;
  std::int32_t limousine = 0;
};
CityBusinessPrices cityBusinessPrices(const City& city);

// A city's levels as the client reads them: business = business factor x multiplier, tourism
// likewise. The multiplier stays 1 until the world's growth moves it.
struct CityLevels {
  float business = 0;
  float tour = 0;
  float multiplier = 1;
};
CityLevels cityLevels(const City& city);

// An aircraft's seats and pitches: first and business class where the model has them, the rest
// economy, at the base pitches; a freighter's payload in tons in entry 0.
struct Cabin {
  std::array<std::int32_t, 3> seats{};
  std::array<std::int32_t, 3> pitches{};
};
Cabin defaultCabin(const AircraftModel& model);

// The fares of a route at its basic fare: each class the cabin offers at its factor, 0 for the
// others.
std::array<std::int32_t, 3> basicFares(const Cabin& cabin, std::int32_t basicFare);

// What an aircraft of a model flies with its upgrades: the fuel-efficient or super engine adds a
// tenth of the model's range and fuel efficiency, the coating another tenth of each; the power-up
// or super engine a tenth of its speed.
struct Performance {
  std::int32_t range = 0;
  float speed = 0;
  float fuelEfficiency = 0;
};
Performance performance(const AircraftModel& model, std::int32_t engine, std::int32_t coating);

}  // namespace economy
}  // namespace vantorra::standin
