/*
 * Works out prices, levels, cabins and fares from an airport level, a city or an aircraft model.
 * The functions keep no state of their own and write nothing back; callers store the results.
 * startCash builds on defaultCabin, whose seats and pitches are ordered economy, business, first,
 * the same order basicFares reads them in.
 */
#include "standin/Economy.h"

#include <algorithm>

#include "core/rules/Arithmetic.h"
#include "core/rules/Cabin.h"
#include "core/rules/Upgrades.h"
#include "core/state/BuiltInTables.h"
#include "standin/World.h"

namespace vantorra::standin::economy {

std::int64_t startCash(const World& world, std::int32_t turn) {
  std::int64_t cash = kStartCash;
  for (const Model& model : world.models()) {
    // If no model passes both tests, the result stays at kStartCash.
    if (!model.onSaleAt(turn) || !model.carriesPassengers()) continue;
    const CabinModel cabin{model.values.makerIndex, model.values.classCount, model.values.price,
                           model.values.maxSeats};
    cash = std::max<std::int64_t>(
        cash, fullQuote(cabin, defaultCabin(cabin), CabinUse::kPurchase, kNewLifespan).price);
  }
  return cash;
}

std::int32_t airportLevel(const City& city) {
  // Whole-number division: business 9 and tourism 8 give 17 / 3 = 5.
  return std::clamp((city.business + city.tour) / 3, 0, kTopLevel);
}

std::int32_t slotCapacity(std::int32_t level) {
  return 200 + 150 * level;
}

std::int32_t runways(std::int32_t level) {
  // Levels 0 and 1 give one runway, 2 and 3 give two, 4 and above three.
  return std::min(3, (level + 2) / 2);
}

AirportPrices airportPrices(std::int32_t level) {
  return {
      .slot = 3 + level,
      .office = 40 + 10 * level,
      .counter = 20 + 5 * level,
      .lounge = 150 + 30 * level,
      .fuelTank = 200 + 20 * level,
      .maintenance = 300 + 50 * level,
      .cargoStorage = 100 + 20 * level,
  };
}

std::int32_t airportPrice(std::int32_t level) {
  // An airport under construction has a negative level and is priced like level 0.
  return 50'000 + 25'000 * std::max(level, 0);
}

std::int32_t airportCredits(std::int32_t level) {
  return 5 + std::max(level, 0);
}

std::int32_t upgradeCost(std::int32_t level) {
  return 20'000 * (std::max(level, 0) + 1);
}

std::int32_t buildCost(const City& city) {
  return 40'000 + 5'000 * (city.business + city.tour);
}

CityBusinessPrices cityBusinessPrices(const City& city) {
  return {
      .hotel = 2000 + 500 * city.tour,
      .travelAgency = 1000 + 300 * city.business,
      .limousine = 500 + 200 * city.business,
  };
}

CityLevels cityLevels(const City& city) {
  return {static_cast<float>(city.business), static_cast<float>(city.tour), 1.0f};
}

Cabin defaultCabin(const AircraftModel& model) {
  Cabin cabin;
  // A model without classes keeps its whole capacity in entry 0, and its pitches stay 0.
  if (model.classCount == 0) {
    cabin.seats = {model.maxSeats, 0, 0};
    return cabin;
  }
  // With 200 seats and three classes, first gets 5 and business 20; with 60 seats, 60 / 40 is 1,
  // so the minimum of 2 applies.
  const std::int32_t first = model.classCount >= 3 ? std::max(2, model.maxSeats / 40) : 0;
  const std::int32_t business = model.classCount >= 2 ? model.maxSeats / 10 : 0;
  // Economy gets what is left once each first and business seat has taken its class's space;
  // truncating drops a part seat, so the cabin never exceeds the model's space.
  const float space = static_cast<float>(model.maxSeats) -
                      kClassSeatSpace[2] * static_cast<float>(first) -
                      kClassSeatSpace[1] * static_cast<float>(business);
  cabin.seats = {truncateToInt(space), business, first};
  for (std::size_t k = 0; k < 3; ++k)
    cabin.pitches[k] = cabin.seats[k] > 0 ? kClassBasePitch[k] : 0;
  return cabin;
}

std::array<std::int32_t, 3> basicFares(const Cabin& cabin, std::int32_t basicFare) {
  std::array<std::int32_t, 3> fares{};
  for (std::size_t k = 0; k < fares.size(); ++k) {
    // A basic fare of 100 gives 100, 200 and 300 when all three classes have seats.
    if (cabin.seats[k] > 0) fares[k] = basicFare * kClassFareFactors[k];
  }
  return fares;
}

// The client's own arithmetic, so that its records and a download agree.
Performance performance(const AircraftModel& model, std::int32_t engine, std::int32_t coating) {
  // The core type has the same name as this namespace's own, hence the full qualification and the
  // copy field by field. Any coating other than 0 counts as 1.
  const vantorra::Performance upgraded = upgradedPerformance(
      {model.range, model.cruiseSpeed, model.fuelEfficiency}, engine, coating != 0 ? 1 : 0);
  return {upgraded.range, upgraded.speed, upgraded.fuelEfficiency};
}

}  // namespace vantorra::standin::economy
