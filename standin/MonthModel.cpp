/*
 * Turns numbers handed in by the caller into one month's demand, costs, satisfaction and drift.
 * Nothing is stored or changed here, so the functions can be called in any order and the same
 * arguments give the same result. The drift functions take this month's figure and return the
 * next, rounded to tenths, so the caller has to feed each result back in.
 */
#include "standin/MonthModel.h"

#include <algorithm>
#include <cmath>

#include "standin/Economy.h"
#include "standin/World.h"

namespace vantorra::standin::month {

namespace {

constexpr double kPassengersPerLevel = 40;
constexpr double kTonsPerLevel = 8;

double tenths(double value) {
  return std::round(value * 10) / 10;
}

}  // namespace

double passengerDemand(const City& a, const City& b, double travelerIndex) {
  return kPassengersPerLevel * (a.business + a.tour) * (b.business + b.tour) * travelerIndex / 100;
}

double cargoDemand(const City& a, const City& b, double travelerIndex) {
  return kTonsPerLevel * a.business * b.business * travelerIndex / 100;
}

double frequentFlyerFactor(std::int64_t members) {
  constexpr std::int64_t kMostMembers = 12;
  return 1.0 + 0.01 * static_cast<double>(std::clamp<std::int64_t>(members, 0, kMostMembers));
}

// The guard keeps a missing basic fare from dividing by zero and gives no demand. A fare of 150
// against 100 gives 0.5.
double fareAppeal(std::int32_t fare, std::int32_t basicFare) {
  if (basicFare <= 0) return 0;
  return std::clamp(2.0 - static_cast<double>(fare) / basicFare, 0.0, 2.0);
}

std::array<double, 3> classShares(const City& a, const City& b, bool lounge,
                                  const std::array<std::int32_t, 3>& seats) {
  double business = (a.business + b.business) / 100.0 * (lounge ? 1.2 : 1.0);
  // Taken before business is zeroed, so first keeps its share when only business is missing.
  // Cities at 20 and 30 with a lounge give business 0.6, first 0.15 and economy 0.25.
  double first = business / 4;
  if (seats[1] <= 0) business = 0;
  if (seats[2] <= 0) first = 0;
  return {1 - business - first, business, first};
}

double litresPerKm(const AircraftModel& model, float fuelEfficiency) {
  const double perUnit = model.classCount > 0 ? 0.12 : 0.55;
  return perUnit * model.maxSeats / (1.0 + fuelEfficiency);
}

double maintenance(const AircraftModel& model, std::int32_t lifespan, bool depot) {
  return model.price * 0.002 * (lifespan <= 0 ? 3.0 : 1.0) * (depot ? 0.7 : 1.0);
}

double lease(const AircraftModel& model) {
  return model.price * 0.01;
}

// For owned aircraft only: the floor would lift a leased one's value of 0 to a tenth of the price.
std::int32_t depreciated(const AircraftModel& model, std::int32_t value) {
  return std::max(model.price / 10, value - model.price / economy::kNewLifespan);
}

double nextNameValue(double nameValue, std::int32_t adLevel) {
  return tenths(std::clamp(nameValue * 0.98 + 0.5 * adLevel + 0.3, 0.0, 100.0));
}

double nextServiceIndex(double serviceIndex, std::int32_t customerServiceLevel,
                        std::int32_t employeeLevel, bool staffContent) {
  const double target = std::clamp(
      10.0 + 10 * customerServiceLevel + 5 * (employeeLevel - 2) - (staffContent ? 0 : 10), 0.0,
      100.0);
  // A sixth of the gap closes each month; a gap under 0.3 rounds away, so 39.8 stays put against a
  // target of 40.
  return tenths(serviceIndex + (target - serviceIndex) / 6);
}

std::int32_t expectedSalaryLevel(std::int64_t income) {
  // Whole division, so 39,999 still gives 3; a loss gives 2.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(2 + income / 20'000, 2, 4));
}

std::int32_t routeSatisfaction(double planeSatisfaction, double serviceIndex, double nameValue,
                               std::int32_t serviceLevel, std::int32_t shortages) {
  constexpr std::int32_t kNoService = 20;
  const double value = 0.06 * planeSatisfaction + 0.2 * serviceIndex + 0.2 * nameValue +
                       0.25 * std::max(0, serviceLevel - kNoService) - 10.0 * shortages;
  return static_cast<std::int32_t>(std::lround(std::clamp(value, 0.0, 100.0)));
}

double deskLimit(std::int32_t employeeLevel) {
  return 80.0 + 5.0 * employeeLevel;
}

double nextTravelerIndex(double travelerIndex) {
  return tenths(travelerIndex * 1.002);
}

double nextFuelPrice(double fuelPrice, std::int32_t turn) {
  // Turns 0 to 4 give -1, 0, 1, -0.5 and 0.5, which sum to zero; dividing by 2.0 keeps the halves.
  const double swing = ((turn * 7) % 5 - 2) / 2.0;  // -1, -0.5, 0, 0.5 or 1
  return tenths(fuelPrice * (1 + 0.02 * swing));
}

}  // namespace vantorra::standin::month
