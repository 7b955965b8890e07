#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/rules/Fuel.h"
#include "core/rules/Investment.h"
#include "core/rules/Staff.h"
#include "engine/Geometry.h"

namespace vantorra {

class Global;

// The figures the company screens work out from the own company's tables (slot 0).

// What the management report computes once, when it is built.
struct ReportFigures {
  std::int64_t airplaneValue = 0;  // K$, leased aircraft at 0
  std::int32_t passengerPlanes = 0;
  std::int32_t cargoPlanes = 0;
  std::int64_t subBusinessValue = 0;  // K$, each business of a city counted once
  std::int32_t fuelTanks = 0;
  std::int32_t maintenanceDepots = 0;
  std::int32_t passengerRoutes = 0;  // not waiting for a code share
  std::int32_t cargoRoutes = 0;
};
ReportFigures reportFigures(const Global& global);

// Fuel tanks held at every airport place.
std::int32_t heldFuelTanks(const Global& global);
// The fuel stock and cash as Global holds them.
FuelStock fuelStockOf(const Global& global);
// Airports whose owner is the viewed company.
std::int32_t ownedAirportCount(const Global& global);

// Writes monthlySeats of every own route: its aircraft, looked up by id, fill the weekly schedule
// in their order, each with at most what it can fly between the route's cities.
void fillMonthlySeats(Global& global);
// What decides the staff needed: the own fleet not on order, the places with slots, the routes'
// monthly seats as monthlySeats holds them, the airports owned and the two levels.
StaffBasis staffBasisOf(const Global& global);

// What decides the investment costs; the seats of every aircraft flying an own route are kept in
// `seats`, which the basis points into.
InvestmentBasis investmentBasisOf(const Global& global, std::vector<std::int32_t>& seats);

// A change beside a figure: its text and colour.
struct ChangeMark {
  std::string text;
  Color3B colour;
  bool operator==(const ChangeMark&) const = default;
};
inline constexpr Color3B kRiseGreen{0, 255, 0};
inline constexpr Color3B kFallRed{255, 0, 0};
inline constexpr Color3B kNoChangeWhite{255, 255, 255};

// The world traveler index against last month: "▲ 0.2" green, "▼ 0.2" red, "-" white.
ChangeMark travelerChangeMark(float now, float lastMonth);
// The fuel price against last month as the report shows it: a fall "▼0.2" in green, a rise
// "▲0.2" in red, "   -" white.
ChangeMark reportFuelChangeMark(float now, float lastMonth);
// The same texts as the fuel panel shows them, a fall in red and a rise in green.
ChangeMark purchaseFuelChangeMark(float now, float lastMonth);
// A statement change: "▲1,200" for a rise, "▼80" for a fall, "    -" white for none; a rise is
// green for income and red for an expense.
ChangeMark statementChangeMark(std::int32_t change, bool expense);

}  // namespace vantorra
