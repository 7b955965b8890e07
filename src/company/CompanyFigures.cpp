/*
 * Derives figures for reports, staffing, investment and fuel from the global state and words the
 * change marks shown with them. Fleet and route figures walk index 0 of the plane and route
 * tables, with the stored counts clamped to the arrays and unknown aircraft or models tolerated.
 * Only fillMonthlySeats writes to the state; staffBasisOf reads the seats it stores in the routes,
 * so they must be filled first. A change mark pairs an arrow, which gives the direction, with a
 * colour chosen by what the change means for that figure.
 */
#include "company/CompanyFigures.h"

#include <fmt/printf.h>

#include <algorithm>
#include <unordered_map>

#include "core/rules/Money.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

// A negative count becomes 0 and one above the capacity becomes the capacity, so the loops below
// stay inside their arrays.
int clampedCount(std::int32_t count, std::size_t capacity) {
  return std::clamp(count, 0, static_cast<int>(capacity));
}

// Null for a model index outside the table. Callers differ in what they do then: reportFigures
// still counts the aircraft, the staff and investment figures leave it out.
const AircraftModel* modelOf(const Global& g, const PlaneRecord& plane) {
  if (plane.model < 0 || plane.model >= static_cast<int>(kModelCount)) return nullptr;
  return &g.aircraftModels[plane.model];
}

// The own aircraft by id, built once for a walk over every route: a scan of the fleet for each
// of a route's aircraft would cost routes x planes comparisons.
class PlanesById {
 public:
  // The map points into g.planes, so it is good only while the fleet table stays as it is; it is
  // built anew for each walk.
  explicit PlanesById(const Global& g) {
    const int count = clampedCount(g.planeCount[0], kMaxPlanes);
    byId_.reserve(static_cast<std::size_t>(count));
    // The first aircraft of an id wins, as a scan from the top would find it.
    for (int i = count - 1; i >= 0; --i) byId_[g.planes[0][i].id] = &g.planes[0][i];
  }
  const PlaneRecord* find(std::int32_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<std::int32_t, const PlaneRecord*> byId_;
};

// Visits every place of every city, also those where the company holds nothing, so the visitor has
// to test the fields it needs.
template <class Visit>
void forEachPresence(const Global& g, Visit visit) {
  for (const auto& city : g.myAirports) {
    for (const AirportPresence& place : city) visit(place);
  }
}

std::string oneDecimal(const char* format, float value) {
  return fmt::sprintf(format, static_cast<double>(value));
}

}  // namespace

ReportFigures reportFigures(const Global& g) {
  ReportFigures f;
  for (int i = 0; i < clampedCount(g.planeCount[0], kMaxPlanes); ++i) {
    const PlaneRecord& plane = g.planes[0][i];
    f.airplaneValue += plane.value;
    const AircraftModel* model = modelOf(g, plane);
    // Aircraft without passenger classes count as cargo, and so do those whose model is unknown,
    // so the two counts add up to the fleet.
    if (model && model->classCount >= 1) {
      ++f.passengerPlanes;
    } else {
      ++f.cargoPlanes;
    }
  }
  for (std::size_t c = 0; c < kCityCount; ++c) {
    const auto& places = g.myAirports[c];
    // A business counts once a city, however many of its places have it: hotels at two places of
    // one city add hotelPrice once.
    auto any = [&places](std::int32_t AirportPresence::*field) {
      return std::any_of(places.begin(), places.end(),
                         [field](const AirportPresence& p) { return p.*field > 0; });
    };
    if (any(&AirportPresence::hotel)) f.subBusinessValue += g.cities[c].hotelPrice;
    if (any(&AirportPresence::limousine)) f.subBusinessValue += g.cities[c].limousinePrice;
    if (any(&AirportPresence::travelAgency)) f.subBusinessValue += g.cities[c].travelAgencyPrice;
  }
  forEachPresence(g, [&f](const AirportPresence& p) {
    // Tanks are added up by number, while depots count the places that have one.
    f.fuelTanks += p.fuelTanks;
    if (p.maintenanceDepot > 0) ++f.maintenanceDepots;
  });
  for (int i = 0; i < clampedCount(g.routeCount[0], kMaxRoutes); ++i) {
    const RouteRecord& route = g.routes[0][i];
    if (route.status == ROUTE_STATUS_CODESHARE_PENDING) continue;
    // The condition picks which counter is raised: classify 0 is a passenger route, any other
    // value a cargo route. Pending codeshares have been left out above.
    ++(route.classify == 0 ? f.passengerRoutes : f.cargoRoutes);
  }
  return f;
}

std::int32_t heldFuelTanks(const Global& g) {
  std::int32_t tanks = 0;
  forEachPresence(g, [&tanks](const AirportPresence& p) { tanks += p.fuelTanks; });
  return tanks;
}

FuelStock fuelStockOf(const Global& g) {
  // The values are matched by position, so their order must follow the fields of FuelStock.
  return {g.fuelHeld, g.fuelAvgPrice, g.cash};
}

std::int32_t ownedAirportCount(const Global& g) {
  // The owner is the company at g.viewedCompany, so the result changes with that index.
  const std::int32_t owner = g.companyIds[g.viewedCompany];
  return static_cast<std::int32_t>(
      std::count_if(g.airports.begin(), g.airports.end(),
                    [owner](const AirportRecord& a) { return a.ownerCompanyId == owner; }));
}

// Overwrites monthlySeats of each route from its schedule and aircraft. It has to run again after
// a change of either, or readers such as staffBasisOf work with old seats.
void fillMonthlySeats(Global& g) {
  const PlanesById planes(g);
  std::vector<SeatedPlane> seated;
  for (int i = 0; i < clampedCount(g.routeCount[0], kMaxRoutes); ++i) {
    RouteRecord& route = g.routes[0][i];
    seated.clear();
    for (std::int32_t id : route.planeIds) {
      // The first id of 0 or less ends the route's list. A positive id that is not in the fleet is
      // only skipped, and the aircraft after it still count.
      if (id <= 0) break;
      const PlaneRecord* plane = planes.find(id);
      if (!plane) continue;
      // The schedule limit is worked out for each aircraft by its own speed, so a fast and a slow
      // one on the same route get different limits.
      seated.push_back({getMaxSchedule(g, route.city0, route.city1, plane->speed), plane->seats});
    }
    route.monthlySeats = monthlySeats(route.schedule, seated);
  }
}

StaffBasis staffBasisOf(const Global& g) {
  StaffBasis basis;
  for (int i = 0; i < clampedCount(g.planeCount[0], kMaxPlanes); ++i) {
    const PlaneRecord& plane = g.planes[0][i];
    // Aircraft with a status above 0 add no crew.
    if (plane.status > 0) continue;
    const AircraftModel* model = modelOf(g, plane);
    if (!model) continue;
    // The second value marks a cargo aircraft, one whose model has no passenger class.
    basis.planes.push_back({model->crew, model->classCount < 1});
  }
  forEachPresence(g, [&basis](const AirportPresence& p) {
    if (p.slotsHeld > 0) ++basis.placesWithSlots;
  });
  for (int i = 0; i < clampedCount(g.routeCount[0], kMaxRoutes); ++i) {
    const auto& seats = g.routes[0][i].monthlySeats;
    basis.routeMonthlySeats.push_back(seats[0] + seats[1] + seats[2]);
  }
  basis.ownedAirports = ownedAirportCount(g);
  basis.employeeLevel = g.employeeLevel;
  basis.salaryLevel = g.salaryLevel;
  return basis;
}

// Fills the caller's vector with one entry for each aircraft found on a route, after clearing what
// it held. The figure is the model's maxSeats, not the seats fitted in the aircraft.
InvestmentBasis investmentBasisOf(const Global& g, std::vector<std::int32_t>& seats) {
  const PlanesById planes(g);
  seats.clear();
  InvestmentBasis basis;
  basis.routes = clampedCount(g.routeCount[0], kMaxRoutes);
  for (int i = 0; i < basis.routes; ++i) {
    for (std::int32_t id : g.routes[0][i].planeIds) {
      const PlaneRecord* plane = id >= 0 ? planes.find(id) : nullptr;
      const AircraftModel* model = plane ? modelOf(g, *plane) : nullptr;
      if (model) seats.push_back(model->maxSeats);
    }
  }
  forEachPresence(g, [&basis](const AirportPresence& p) {
    if (p.slotsHeld > 0) ++basis.placesWithSlots;
  });
  basis.ownedAirports = ownedAirportCount(g);
  // Assigned last, when the vector is complete: a later push_back could still move its elements.
  basis.routePlaneSeats = seats;
  return basis;
}

// 12.5 after 10.0 gives "▲ 2.5" in green, the reverse "▼ 2.5" in red.
ChangeMark travelerChangeMark(float now, float lastMonth) {
  const float d = now - lastMonth;
  if (d > 0) return {oneDecimal("▲ %.1f", d), kRiseGreen};
  if (d < 0) return {oneDecimal("▼ %.1f", -d), kFallRed};
  return {"-", kNoChangeWhite};
}

ChangeMark reportFuelChangeMark(float now, float lastMonth) {
  // Counted from last month down to now, because cheaper fuel is the good news here: 75.5 after
  // 80.0 gives 4.5 and a green "▼4.5".
  const float e = lastMonth - now;
  if (e > 0) return {oneDecimal("▼%.1f", e), kRiseGreen};
  if (e < 0) return {oneDecimal("▲%.1f", -e), kFallRed};
  return {"   -", kNoChangeWhite};
}

ChangeMark purchaseFuelChangeMark(float now, float lastMonth) {
  ChangeMark mark = reportFuelChangeMark(now, lastMonth);
  // The second test must be an else: as a separate if it would turn the new red back to green.
  // White stays as it is.
  if (mark.colour == kRiseGreen) {
    mark.colour = kFallRed;
  } else if (mark.colour == kFallRed) {
    mark.colour = kRiseGreen;
  }
  return mark;
}

ChangeMark statementChangeMark(std::int32_t change, bool expense) {
  if (change == 0) return {"    -", kNoChangeWhite};
  const bool rise = change > 0;
  // The most negative change has no positive 32-bit counterpart: its digits are written whole.
  const std::string digits = rise ? Currency(change) : Currency(change).substr(1);
  // A rise is good for income and bad for an expense. An expense up by 500 has rise and expense
  // both true, so it is red; one that falls is green. For a fall, substr(1) above drops the
  // leading minus, as the arrow already tells the direction.
  const bool good = rise != expense;
  return {(rise ? "▲" : "▼") + digits, good ? kRiseGreen : kFallRed};
}

}  // namespace vantorra
