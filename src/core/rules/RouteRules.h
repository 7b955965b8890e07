#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/state/Capacities.h"
#include "core/state/Records.h"

namespace vantorra {

class Global;

// The figures of a route while it is opened or changed: its fares and their limits, its weekly
// schedule, its cabin services and meals. Each function works in the precision it states (single
// or double), and every conversion to an integer is toward zero, as the server works them out.

template <typename T>
using FareArray = std::array<T, kClassCount>;  // economy (cargo: per ton), business, first

// The supersonic model flies at three times the fares of the others and cannot share a route.
inline constexpr std::int32_t kSupersonicModel = 117;

// The economy base of a route: its basic fare, tripled when its first aircraft is supersonic.
std::int32_t getRouteBaseFare(std::int32_t basicFare, bool supersonic);

// The same for a route between two cities of the world table, given its class and the model of
// its first aircraft (-1 none).
std::int32_t getRouteBaseFare(const Global& global, std::int32_t cityA, std::int32_t cityB,
                              std::int32_t classify, std::int32_t firstModel);

// The default fare of each class from the economy base: the base, 2.5 times it (single
// precision) and 5 times it.
FareArray<std::int32_t> getDefaultFares(std::int32_t baseFare);

// A class's fare may lie from 0.3 to 1.7 times its default fare (single precision).
struct FareRange {
  std::int32_t min = 0;
  std::int32_t max = 0;

  bool operator==(const FareRange&) const = default;
};
FareRange getFareRange(std::int32_t defaultFare);
FareArray<FareRange> getFareRanges(std::int32_t baseFare);

// A fare moved into its class's range.
std::int32_t clampFare(std::int32_t fare, FareRange range);

// Weekly flights the slots allow: the fewer free slots of the two ends, plus the flights the
// route already holds when it is being changed (0 for a new route).
std::int32_t getSlotCap(std::int32_t freeSlotsA, std::int32_t freeSlotsB,
                        std::int32_t currentSchedule);

// Weekly flights a set of aircraft can fly over that distance: the sum of each one's
// getMaxScheduleForDistance at its speed.
std::int32_t getPlaneCap(std::int32_t distance, std::span<const float> speeds);

// Whether an own aircraft may be given to a new route of that class and distance: it reaches,
// flies no route, is in service with life left, and is a freighter exactly for cargo.
bool isEligibleForRoute(const PlaneRecord& plane, const AircraftModel& model, std::int32_t distance,
                        std::int32_t classify);

// Cabin services, by their bit in a route's cabinService; service 0 is duty-free, which costs a
// credit to start.
struct CabinService {
  std::int32_t rate = 0;  // percent of passengers who take it
  std::int32_t cost = 0;  // dollars per passenger who takes it
  std::int32_t points = 0;
};
inline constexpr std::size_t kCabinServiceCount = 14;
inline constexpr std::int32_t kDutyFreeService = 0;
inline constexpr std::array<CabinService, kCabinServiceCount> kCabinServices{{
    {20, 0, 3},
    {100, 8, 5},
    {5, 5, 1},
    {100, 4, 4},
    {40, 3, 2},
    {40, 5, 3},
    {100, 7, 4},
    {100, 5, 3},
    {100, 3, 2},
    {60, 3, 2},
    {60, 7, 4},
    {80, 2, 3},
    {20, 12, 2},
    {100, 0, 2},
}};
inline constexpr std::int32_t kDutyFreeBit = 1 << kDutyFreeService;

// Dollars per passenger of the services in the mask: the sum of rate / 100 x cost, in double
// precision, as a float.
float getCabinServiceCost(std::int32_t serviceMask);

// The services' score, 0..40: their points over min((distance + 1000) / 10000, 1), so that a short
// route is pleased by fewer services (single precision).
float getServiceScore(std::int32_t serviceMask, float routeDistance);

// Meals, by code; 0 is "None". Prices in dollars.
inline constexpr std::size_t kMealKinds = 20;
inline constexpr std::array<std::int32_t, kMealKinds> kMealPrices{
    0, 4, 6, 8, 8, 8, 7, 8, 10, 12, 12, 14, 14, 18, 18, 17, 17, 15, 15, 16};

// Two choices at each of three meal times: time 1 first and second, time 2, time 3.
inline constexpr std::size_t kMealSlots = 6;
using MealCodes = std::array<std::int32_t, kMealSlots>;

// Meal times served: 1 up to 5000 km, 2 up to 10000, else 3.
std::int32_t getMealTimes(float routeDistance);

// Dollars per passenger: at each time the price of the one meal chosen, or the mean (integer
// division) of both, or of none. Codes outside the table count as "None".
std::int32_t getMealCost(const MealCodes& codes);

// The meal cost that earns the whole score: distance / 15000 x 50 (single precision).
float getMealNorm(float routeDistance);

// The meals' score, 0..40 (single precision).
float getMealScore(std::int32_t mealCost, float mealNorm);

// A route's meal field: five bits a code, the first choice of time 1 highest.
std::int32_t packMeals(const MealCodes& codes);
MealCodes unpackMeals(std::int32_t meal);

// What a route stores and sends for its service: cost int(meal cost + service cost); level
// int(service score + meal score + 20), the sum in double precision.
std::int32_t getServiceCost(std::int32_t mealCost, float cabinServiceCost);
std::int32_t getServiceLevel(float serviceScore, float mealScore);

}  // namespace vantorra
