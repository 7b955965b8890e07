/*
 * Works out what a route may charge, how many flights it can hold and what its cabin services and
 * meals cost and score. Fares form a chain: the base fare gives a default per class, each default
 * gives a range, and clampFare moves a chosen fare into that range. Slots and aircraft set two
 * separate flight limits. Cabin services and meals each yield a cost and a score, which
 * getServiceCost and getServiceLevel join into integers. No state is kept here, so the caller
 * carries each result to the next step.
 */
#include "core/rules/RouteRules.h"

#include <algorithm>

#include "core/rules/Arithmetic.h"
#include "core/rules/Formulas.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

constexpr std::int32_t kSupersonicFareFactor = 3;
constexpr float kBusinessFareFactor = 2.5f;
constexpr std::int32_t kFirstFareFactor = 5;
constexpr float kLowestFareFactor = 0.3f;
constexpr float kHighestFareFactor = 1.7f;

constexpr float kServiceDistanceOffset = 1000.0f;
constexpr float kServiceDistanceFull = 10000.0f;
constexpr float kHighestScore = 40.0f;

constexpr float kOneMealDistance = 5000.0f;
constexpr float kTwoMealDistance = 10000.0f;
constexpr float kMealNormDistance = 15000.0f;
constexpr float kMealNormCost = 50.0f;

constexpr double kBaseSatisfaction = 20.0;
constexpr int kMealBits = 5;
constexpr std::int32_t kMealMask = (1 << kMealBits) - 1;

// A product of a fare and a factor in single precision, truncated.
std::int32_t scaledFare(std::int32_t fare, float factor) {
  return truncateToInt(static_cast<float>(fare) * factor);
}

std::int32_t mealPrice(std::int32_t code) {
  // A five-bit meal code can reach 31 while the table ends at 19, so the index is checked before
  // the read.
  if (code < 0 || code >= static_cast<std::int32_t>(kMealKinds)) return 0;
  return kMealPrices[static_cast<std::size_t>(code)];
}

}  // namespace

std::int32_t getRouteBaseFare(std::int32_t basicFare, bool supersonic) {
  return supersonic ? basicFare * kSupersonicFareFactor : basicFare;
}

std::int32_t getRouteBaseFare(const Global& global, std::int32_t cityA, std::int32_t cityB,
                              std::int32_t classify, std::int32_t firstModel) {
  // Model -1, for no aircraft, differs from kSupersonicModel and so leaves the basic fare
  // untripled.
  return getRouteBaseFare(getBasicFare(global, cityA, cityB, classify),
                          firstModel == kSupersonicModel);
}

FareArray<std::int32_t> getDefaultFares(std::int32_t baseFare) {
  // A base of 101 gives 101, 252 (252.5 truncated) and 505.
  return {baseFare, scaledFare(baseFare, kBusinessFareFactor), baseFare * kFirstFareFactor};
}

FareRange getFareRange(std::int32_t defaultFare) {
  // Both limits come from the default fare, not from the base: a default of 100 allows 30 to 170.
  return {scaledFare(defaultFare, kLowestFareFactor), scaledFare(defaultFare, kHighestFareFactor)};
}

FareArray<FareRange> getFareRanges(std::int32_t baseFare) {
  const auto defaults = getDefaultFares(baseFare);
  return {getFareRange(defaults[0]), getFareRange(defaults[1]), getFareRange(defaults[2])};
}

std::int32_t clampFare(std::int32_t fare, FareRange range) {
  // The lower limit is applied last, so it wins if a range ever has min above max.
  return std::max(range.min, std::min(fare, range.max));
}

std::int32_t getSlotCap(std::int32_t freeSlotsA, std::int32_t freeSlotsB,
                        std::int32_t currentSchedule) {
  return std::min(freeSlotsA, freeSlotsB) + currentSchedule;
}

std::int32_t getPlaneCap(std::int32_t distance, std::span<const float> speeds) {
  std::int32_t flights = 0;
  for (const float speed : speeds) flights += getMaxScheduleForDistance(distance, speed);
  return flights;
}

bool isEligibleForRoute(const PlaneRecord& plane, const AircraftModel& model, std::int32_t distance,
                        std::int32_t classify) {
  const bool freighter = model.classCount < 1;
  // Comparing the two flags rejects both mismatches: a freighter on a passenger route and a
  // passenger aircraft on a cargo route.
  return plane.range >= distance && plane.routeId == -1 && plane.status == 0 &&
         plane.lifespan >= 1 && freighter == (classify == kClassifyCargo);
}

float getCabinServiceCost(std::int32_t serviceMask) {
  double cost = 0;
  for (std::size_t i = 0; i < kCabinServiceCount; ++i) {
    if ((serviceMask & (1 << i)) == 0) continue;
    // Dividing by 100.0 keeps the fraction; integer division would turn each rate below 100 into
    // 0. Services 1 and 2 (mask 6) cost 8 + 0.25 = 8.25.
    cost += kCabinServices[i].rate / 100.0 * kCabinServices[i].cost;
  }
  return static_cast<float>(cost);
}

float getServiceScore(std::int32_t serviceMask, float routeDistance) {
  std::int32_t points = 0;
  for (std::size_t i = 0; i < kCabinServiceCount; ++i) {
    if ((serviceMask & (1 << i)) != 0) points += kCabinServices[i].points;
  }
  const float share =
      std::min((routeDistance + kServiceDistanceOffset) / kServiceDistanceFull, 1.0f);
  // At 4000 km the share is 0.5, so 9 points score 18. All services together have 40 points, which
  // makes the cap matter below 9000 km.
  return std::min(static_cast<float>(points) / share, kHighestScore);
}

std::int32_t getMealTimes(float routeDistance) {
  if (routeDistance <= kOneMealDistance) return 1;
  if (routeDistance <= kTwoMealDistance) return 2;
  return 3;
}

std::int32_t getMealCost(const MealCodes& codes) {
  std::int32_t cost = 0;
  for (std::size_t time = 0; time < kMealSlots; time += 2) {
    const std::int32_t first = mealPrice(codes[time]);
    const std::int32_t second = mealPrice(codes[time + 1]);
    const bool firstNone = codes[time] == 0;
    const bool secondNone = codes[time + 1] == 0;
    if (firstNone && !secondNone) {
      cost += second;
    } else if (!firstNone && secondNone) {
      cost += first;
    } else {
      // Codes {4, 0, 1, 2, 0, 0} cost 8 + (4 + 6) / 2 + 0 = 13.
      cost += (first + second) / 2;
    }
  }
  return cost;
}

float getMealNorm(float routeDistance) {
  return routeDistance / kMealNormDistance * kMealNormCost;
}

float getMealScore(std::int32_t mealCost, float mealNorm) {
  // Leaving early on a zero cost also avoids 0 / 0 when the distance, and with it the norm, is 0.
  if (mealCost == 0) return 0;
  const float cost = static_cast<float>(mealCost);
  if (cost / mealNorm > 1.0f) return kHighestScore;
  return kHighestScore * cost / mealNorm;
}

std::int32_t packMeals(const MealCodes& codes) {
  std::int32_t meal = 0;
  // Six codes take 30 bits, so the result stays non-negative in 32 bits. The mask keeps a larger
  // code from spilling into its neighbour.
  for (const std::int32_t code : codes) meal = (meal << kMealBits) | (code & kMealMask);
  return meal;
}

MealCodes unpackMeals(std::int32_t meal) {
  MealCodes codes{};
  // The last code packed sits in the lowest bits, so the array is filled from its end.
  for (std::size_t i = kMealSlots; i-- > 0;) {
    codes[i] = meal & kMealMask;
    meal >>= kMealBits;
  }
  return codes;
}

std::int32_t getServiceCost(std::int32_t mealCost, float cabinServiceCost) {
  return truncateToInt(static_cast<float>(mealCost) + cabinServiceCost);
}

std::int32_t getServiceLevel(float serviceScore, float mealScore) {
  return truncateToInt(static_cast<double>(serviceScore) + static_cast<double>(mealScore) +
                       kBaseSatisfaction);
}

}  // namespace vantorra
