/*
 * Turns the state held by the game and the rows held by the server into two lists of text lines
 * that a test can compare with one equality check. Small formatters in the unnamed namespace write
 * each kind of record, and both public functions go through them, so a difference in a line comes
 * from the data and not from the wording. Order counts as much as content: the summary line first,
 * then aircraft, routes, holdings and owned airports. The client side walks its arrays as they
 * lie, while the server side sorts its queries to match that walk.
 */
#include "Holdings.h"

#include <fmt/format.h>

#include "core/state/Global.h"
#include "standin/Database.h"

namespace vantorra::test {

namespace {

// The formatters take 64-bit integers, so narrower client fields and database integers print
// alike.
std::string head(std::int64_t turn, std::int64_t cash, std::int64_t credits, std::int64_t value) {
  return fmt::format("turn {} cash {} credits {} value {}", turn, cash, credits, value);
}

std::string plane(std::int64_t id, std::int64_t model, std::int64_t status, std::int64_t value,
                  std::int64_t lifespan, std::int64_t satisfaction, std::int64_t seats0,
                  std::int64_t seats1, std::int64_t seats2, std::int64_t route) {
  return fmt::format(
      "plane {} model {} status {} value {} lifespan {} satisfaction {} seats {}/{}/{} "
      "route {}",
      id, model, status, value, lifespan, satisfaction, seats0, seats1, seats2, route);
}

// The aircraft arrive as ready-made text because each side builds the list differently. The
// service figures are cabin service, meal, service cost and service level, in that order.
std::string route(std::int64_t id, std::int64_t classify, std::int64_t status, std::int64_t city0,
                  std::int64_t airport0, std::int64_t city1, std::int64_t airport1,
                  std::int64_t schedule, std::int64_t fare0, std::int64_t fare1, std::int64_t fare2,
                  const std::string& planes, const std::int64_t (&service)[4]) {
  return fmt::format(
      "route {} classify {} status {} {}/{}-{}/{} schedule {} fares {}/{}/{} planes {} service "
      "{}/{}/{}/{}",
      id, classify, status, city0, airport0, city1, airport1, schedule, fare0, fare1, fare2, planes,
      service[0], service[1], service[2], service[3]);
}

// The ten figures are identified by position alone, so both callers must fill the array in the
// order of these labels.
std::string holding(std::int64_t city, std::int64_t place, const std::int64_t (&v)[10]) {
  return fmt::format(
      "holding {}/{} slots {} counters {} offices {} lounge {} tanks {} depot {} storage {} "
      "hotel {} agency {} limousine {}",
      city, place, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
}

// An airport the company owns: its level, name, code, banner, the next month's prices (slot,
// office, counter, lounge, warehouse) and whether its construction or upgrade runs.
std::string owned(std::int64_t city, std::int64_t place, std::int64_t level,
                  const std::string& name, const std::string& code, const std::string& banner,
                  const std::int64_t (&next)[5], bool working) {
  // The flag prints as true or false, so both sides must reduce their own notion of running work
  // to a bool first.
  return fmt::format("airport {}/{} level {} name {} code {} banner {} next {}/{}/{}/{}/{} work {}",
                     city, place, level, name, code, banner, next[0], next[1], next[2], next[3],
                     next[4], working);
}

// The client has an entry for every place in every city, used or not. Both sides skip entries
// whose ten figures are all zero, so a blank client entry matches either a missing row or a row of
// zeros.
bool empty(const std::int64_t (&v)[10]) {
  for (std::int64_t x : v)
    if (x != 0) return false;
  return true;
}

}  // namespace

// Index 0 of the per-company arrays is the player's own company. Aircraft and routes are not
// sorted here, so they match the server's list only if the game keeps them in ascending id order.
std::vector<std::string> clientHoldings(const Global& g) {
  std::vector<std::string> lines{head(g.currentTurn, g.cash, g.credits, g.companyValue[0])};
  for (std::int32_t i = 0; i < g.planeCount[0]; ++i) {
    const PlaneRecord& p = g.planes[0][static_cast<std::size_t>(i)];
    lines.push_back(plane(p.id, p.model, p.status, p.value, p.lifespan, p.satisfaction, p.seats[0],
                          p.seats[1], p.seats[2], p.routeId));
  }
  for (std::int32_t i = 0; i < g.routeCount[0]; ++i) {
    const RouteRecord& r = g.routes[0][static_cast<std::size_t>(i)];
    std::string planes;
    // Every place of the route is written, including unfilled ones, so the server side has to pad
    // its list to the same length.
    for (std::int32_t id : r.planeIds) planes += (planes.empty() ? "" : ",") + std::to_string(id);
    lines.push_back(route(r.id, r.classify, r.status, r.city0, r.airport0, r.city1, r.airport1,
                          r.schedule, r.fares[0], r.fares[1], r.fares[2], planes,
                          {r.cabinService, r.meal, r.serviceCost, r.serviceLevel}));
  }
  for (std::size_t city = 0; city < kCityCount; ++city) {
    for (std::size_t place = 0; place < kPlacesPerCity; ++place) {
      const AirportPresence& a = g.myAirports[city][place];
      const std::int64_t v[10] = {a.slotsHeld,    a.counters,         a.offices,      a.lounge,
                                  a.fuelTanks,    a.maintenanceDepot, a.cargoStorage, a.hotel,
                                  a.travelAgency, a.limousine};
      if (!empty(v)) lines.push_back(holding(city, place, v));
    }
  }
  // The game records one running airport work, flattened here to the index used by the loop below.
  // With 3 places per city, city 2 and place 1 give 7, which the loop splits back into 7 / 3 = 2
  // and 7 % 3 = 1. With no work running, -1 matches no airport.
  const int working =
      g.airportWorkDoneTime != 0
          ? g.airportWorkCity * static_cast<int>(kPlacesPerCity) + g.airportWorkAirport
          : -1;
  for (std::size_t i = 0; i < kAirportCount; ++i) {
    const AirportRecord& a = g.airports[i];
    // Owner 0 is ruled out separately, otherwise unowned airports would match while the player's
    // company id is itself 0.
    if (a.ownerCompanyId == 0 || a.ownerCompanyId != g.companyIds[0]) continue;
    const std::int64_t next[5] = {a.slotCostNext, a.officeCostNext, a.counterCostNext,
                                  a.loungeCostNext, a.warehouseCostNext};
    lines.push_back(owned(static_cast<std::int64_t>(i / kPlacesPerCity),
                          static_cast<std::int64_t>(i % kPlacesPerCity), a.level, g.airportNames[i],
                          g.airportCodes[i], g.airportBanners[i], next,
                          static_cast<int>(i) == working));
  }
  return lines;
}

std::vector<std::string> serverHoldings(const std::string& dataFolder, const std::string& userid) {
  standin::Database db(dataFolder + "/standin.sqlite");
  // One transaction spans all the queries, so a write by the running server cannot leave the lines
  // describing two different moments.
  db.execute("BEGIN");
  std::vector<std::string> lines;
  // Joining on the user's channel picks the company of the current game, and the turn comes from
  // that channel's row.
  standin::Statement company = db.query(
      "SELECT c.id, h.current_turn, c.cash, c.credits, c.value FROM users u JOIN companies c ON "
      "c.user_id = u.id AND c.channel = u.channel JOIN channels h ON h.number = c.channel WHERE "
      "u.userid = ?",
      userid);
  // This is the result for a player who has withdrawn from the channel, and tests compare against
  // the exact text.
  if (!company.step()) return {"no company"};
  const std::int64_t id = company.integer(0);
  lines.push_back(
      head(company.integer(1), company.integer(2), company.integer(3), company.integer(4)));
  standin::Statement planes = db.query(
      "SELECT id, model, status, value, lifespan, satisfaction, seats0, seats1, seats2, route_id "
      "FROM planes WHERE company_id = ? ORDER BY id",
      id);
  while (planes.step()) {
    lines.push_back(plane(planes.integer(0), planes.integer(1), planes.integer(2),
                          planes.integer(3), planes.integer(4), planes.integer(5),
                          planes.integer(6), planes.integer(7), planes.integer(8),
                          planes.integer(9)));
  }
  // The inner query sorts by place on the route, with id breaking ties, before the ids are joined
  // by commas. Its limit of five has to agree with kPlanesPerRoute.
  standin::Statement routes = db.query(
      "SELECT r.id, r.classify, r.city0, r.airport0, r.city1, r.airport1, r.schedule, r.fare0, "
      "r.fare1, r.fare2, (SELECT group_concat(id) FROM (SELECT id FROM planes p WHERE "
      "p.company_id = r.company_id AND p.route_id = r.id ORDER BY route_place, id LIMIT 5)), "
      "r.cabin_service, "
      "r.meal, r.service_cost, r.service_level, r.status FROM routes r "
      "WHERE r.company_id = ? ORDER BY r.id",
      id);
  while (routes.step()) {
    std::string flying = routes.text(10);
    // Ids are counted by their commas: "3,7" has one comma, hence two aircraft. The empty case is
    // separate because it would otherwise count as one.
    const std::size_t count =
        flying.empty() ? 0 : 1 + std::count(flying.begin(), flying.end(), ',');
    // Fills the remaining places with -1, so with five places "3,7" becomes "3,7,-1,-1,-1".
    for (std::size_t k = count; k < kPlanesPerRoute; ++k)
      flying += (flying.empty() ? "" : ",") + std::string("-1");
    // The status is the last column selected, 15, but the third argument of the line.
    lines.push_back(
        route(routes.integer(0), routes.integer(1), routes.integer(15), routes.integer(2),
              routes.integer(3), routes.integer(4), routes.integer(5), routes.integer(6),
              routes.integer(7), routes.integer(8), routes.integer(9), flying,
              {routes.integer(11), routes.integer(12), routes.integer(13), routes.integer(14)}));
  }
  // Sorting by city and then place follows the client's nested loops.
  standin::Statement held = db.query(
      "SELECT city, place, slots, counters, offices, lounge, fuel_tanks, maintenance_depot, "
      "cargo_storage, hotel, travel_agency, limousine FROM presence WHERE company_id = ? "
      "ORDER BY city, place",
      id);
  while (held.step()) {
    std::int64_t v[10];
    for (int k = 0; k < 10; ++k) v[k] = held.integer(2 + k);
    if (!empty(v)) lines.push_back(holding(held.integer(0), held.integer(1), v));
  }
  standin::Statement airports = db.query(
      "SELECT city, place, level, name, code, banner, slot_cost_next, office_cost_next, "
      "counter_cost_next, lounge_cost_next, warehouse_cost_next, work_due FROM airports WHERE "
      "owner_company_id = ? ORDER BY city, place",
      id);
  while (airports.step()) {
    std::int64_t next[5];
    // Columns 6 to 10 hold the prices in the order slot, office, counter, lounge, warehouse, the
    // same as the client's array.
    for (int k = 0; k < 5; ++k) next[k] = airports.integer(6 + k);
    lines.push_back(owned(airports.integer(0), airports.integer(1), airports.integer(2),
                          airports.text(3), airports.text(4), airports.text(5), next,
                          airports.integer(11) > 0));
  }
  db.execute("COMMIT");
  return lines;
}

}  // namespace vantorra::test
