#pragma once

#include <array>
#include <cstdint>

#include "core/state/Records.h"

namespace vantorra::standin {

struct City;

// The figures of the monthly settlement that need nothing but numbers: demand, fares, fuel,
// upkeep and the company's own drift. docs/SETTLEMENT.md gives the whole model.
namespace month {

// Passengers a month between two cities, both ways together, at the basic fare:
// 40 x (business + tourism of a) x (business + tourism of b) x traveler index / 100.
double passengerDemand(const City& a, const City& b, double travelerIndex);
// Tons a month: 8 x business of a x business of b x traveler index / 100.
double cargoDemand(const City& a, const City& b, double travelerIndex);

// The frequent flyer programme of a launched alliance: a hundredth more passengers for each of
// its members, at most twelve.
double frequentFlyerFactor(std::int64_t members);

// How a fare moves demand against the class's basic fare: 2 - fare / basic, between 0 and 2. At
// the basic fare demand is as it is; at twice the basic fare nobody flies; the basic fare brings
// the most money as long as seats are left.
double fareAppeal(std::int32_t fare, std::int32_t basicFare);

// The parts of a route's passengers by class, economy, business, first: business is
// (business of a + business of b) / 100, a fifth more with a lounge at either end, first a
// quarter of business. A class the aircraft do not offer flies economy.
std::array<double, 3> classShares(const City& a, const City& b, bool lounge,
                                  const std::array<std::int32_t, 3>& seats);

// Litres an aircraft burns a kilometre: 0.12 a seat, or 0.55 a ton of a freighter's payload,
// over (1 + its fuel efficiency with upgrades).
double litresPerKm(const AircraftModel& model, float fuelEfficiency);

// K$ a month of one aircraft's maintenance: 0.2 % of its model's price, three times as much
// past its lifespan, 30 % less with a maintenance depot at an end of its route.
double maintenance(const AircraftModel& model, std::int32_t lifespan, bool depot);
// K$ a month of a leased aircraft: 1 % of its model's price.
double lease(const AircraftModel& model);
// An owned aircraft's value after a month: a 240th of its model's price less, never below a
// tenth of it.
std::int32_t depreciated(const AircraftModel& model, std::int32_t value);

// The company's own figures after a month. The name value grows with advertising and fades
// without it; the service index follows customer service, the employee rate and content staff.
double nextNameValue(double nameValue, std::int32_t adLevel);
double nextServiceIndex(double serviceIndex, std::int32_t customerServiceLevel,
                        std::int32_t employeeLevel, bool staffContent);
// The salary level the staff expect from the month's income (K$): 2, and one more for every
// 20,000 K$ up to 4.
std::int32_t expectedSalaryLevel(std::int64_t income);

// A route's passenger satisfaction in percent: 0.06 x the aircraft's satisfaction (tenths of a
// percent) + a fifth of the service index + a fifth of the name value + a quarter of the route's
// cabin-service level above the 20 of a route without service, less 10 for each end that lacks
// its desks or whose desks were overused and 10 for discontent staff.
std::int32_t routeSatisfaction(double planeSatisfaction, double serviceIndex, double nameValue,
                               std::int32_t serviceLevel, std::int32_t shortages);

// The usage in percent above which counters or offices are overused: 80 + 5 x the employee
// level, where the game marks them red. More staff for the airline's size handle more.
double deskLimit(std::int32_t employeeLevel);

// The world's next month: the traveler index grows 0.2 %; the fuel price swings by up to 2 % on a
// fixed five-month pattern. Both in tenths.
double nextTravelerIndex(double travelerIndex);
double nextFuelPrice(double fuelPrice, std::int32_t turn);

}  // namespace month
}  // namespace vantorra::standin
