// The route area: the other airlines on a city pair, opening a route, and changing one later:
// its aircraft, schedule and fares, service, and adding duty-free. The checks are the game's own
// (its fare ranges, schedule limits, service and meal figures come from the same rules), so that a
// client that works them out wrongly is refused rather than believed.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/rules/Formulas.h"
#include "core/rules/RouteRules.h"
#include "core/state/Ids.h"
#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "route/" + script;
}

constexpr std::int32_t kLastPlace = 2;
constexpr std::int32_t kShortestRouteKm = 150;
constexpr std::int64_t kMaxRoutes = 4000;
constexpr std::size_t kMostCompetitors = 20;
constexpr std::int32_t kAllServices = (1 << kCabinServiceCount) - 1;
constexpr std::int32_t kDutyFreeCredits = 1;

struct Pair {
  std::int32_t classify = 0;
  std::int32_t cityA = 0;
  std::int32_t cityB = 0;
};

Pair pairOf(const Call& call) {
  const auto cities = static_cast<std::int32_t>(call.services.world.cities().size());
  Pair pair{call.form.int32("classify", 0, 1), call.form.int32("city0", 0, cities - 1),
            call.form.int32("city1", 0, cities - 1)};
  if (pair.cityA == pair.cityB) throw RequestError("same_city");
  return pair;
}

// Other airlines' routes of the class between the two cities, either way round, in the
// company's channel; the table the game keeps holds 20.
Answer competitors(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const Pair pair = pairOf(call);
  Statement routes = call.db.query(
      "SELECT r.company_id, r.id, c.name, u.nickname, c.alliance_id, r.status, r.schedule, "
      "r.fare0, r.fare1, r.fare2, r.satisfaction, "
      "ifnull((SELECT m.occupancy FROM route_months m WHERE m.company_id = r.company_id AND "
      "m.route_id = r.id ORDER BY m.turn DESC LIMIT 1), 0), "
      "ifnull((SELECT m.passengers FROM route_months m WHERE m.company_id = r.company_id AND "
      "m.route_id = r.id ORDER BY m.turn DESC LIMIT 1), 0), "
      "ifnull((SELECT m.profit FROM route_months m WHERE m.company_id = r.company_id AND "
      "m.route_id = r.id ORDER BY m.turn DESC LIMIT 1), 0) "
      "FROM routes r JOIN companies c ON c.id = r.company_id JOIN users u ON u.id = c.user_id "
      "WHERE c.channel = ? AND r.company_id <> ? AND r.classify = ? AND "
      "((r.city0 = ? AND r.city1 = ?) OR (r.city0 = ? AND r.city1 = ?)) "
      "ORDER BY c.name, r.id LIMIT ?",
      player.channel->number, *player.company, pair.classify, pair.cityA, pair.cityB, pair.cityB,
      pair.cityA, static_cast<std::int64_t>(kMostCompetitors));
  Statement models = call.db.query(
      "SELECT model FROM planes WHERE company_id = ? AND route_id = ? ORDER BY route_place, id "
      "LIMIT ?",
      0, 0, static_cast<std::int64_t>(kPlanesPerRoute));
  ReplyWriter rows;
  std::int32_t count = 0;
  while (routes.step()) {
    ++count;
    rows.addText(routes.text(2)).addText(routes.text(3));
    rows.add(routes.integer(4)).add(routes.integer(5));
    models.reset().bindAll(routes.integer(0), routes.integer(1),
                           static_cast<std::int64_t>(kPlanesPerRoute));
    std::size_t listed = 0;
    while (models.step()) {
      rows.add(models.integer(0));
      ++listed;
    }
    for (; listed < kPlanesPerRoute; ++listed) rows.add(-1);
    for (int column = 6; column <= 13; ++column) rows.add(routes.integer(column));
  }
  ReplyWriter reply;
  reply.add(count).append(std::move(rows));
  return {reply.finish("load_competitor_ok")};
}

// One of the aircraft named for a new route, as the route's checks need it.
struct Aircraft {
  std::int64_t id = 0;
  std::int32_t model = 0;
  std::array<std::int32_t, kClassCount> seats{};
  float speed = 0;
};

// The aircraft named plane0..plane4. Those of `route` (0 for a new one) count as free for it; a
// new route needs at least one.
std::vector<Aircraft> aircraftFor(Call& call, std::int64_t company, const Pair& pair,
                                  std::int32_t distance, std::int64_t route = 0) {
  std::vector<Aircraft> chosen;
  Statement row = call.db.query(
      "SELECT model, status, lifespan, route_id, engine, coating, seats0, seats1, seats2 FROM "
      "planes WHERE company_id = ? AND id = ?",
      company, 0);
  for (std::size_t k = 0; k < kPlanesPerRoute; ++k) {
    const std::int64_t id = call.form.integer("plane" + std::to_string(k), -1, 1'000'000'000);
    if (id <= 0) continue;
    for (const Aircraft& earlier : chosen) {
      if (earlier.id == id) throw RequestError("plane_twice");
    }
    row.reset().bindAll(company, id);
    if (!row.step()) throw RequestError("no_plane");
    const Model& model = call.services.world.model(row.int32(0));
    PlaneRecord plane;
    plane.status = row.int32(1);
    plane.lifespan = row.int32(2);
    plane.routeId = route != 0 && row.integer(3) == route ? -1 : row.int32(3);
    const economy::Performance flies =
        economy::performance(model.values, row.int32(4), row.int32(5));
    plane.range = flies.range;
    if (!isEligibleForRoute(plane, model.values, distance, pair.classify)) {
      throw RequestError("plane_not_free");
    }
    chosen.push_back({id, row.int32(0), {row.int32(6), row.int32(7), row.int32(8)}, flies.speed});
  }
  if (chosen.empty()) {
    if (route == 0) throw RequestError("no_plane");
    return chosen;
  }
  const bool supersonic = chosen.front().model == kSupersonicModel;
  for (const Aircraft& a : chosen) {
    if ((a.model == kSupersonicModel) != supersonic) throw RequestError("supersonic_mixed");
  }
  return chosen;
}

// Free weekly slots of the company at a place, and (for a new route) whether its desks serve the
// class there.
std::int32_t freeSlotsAt(Call& call, std::int64_t company, std::int32_t city, std::int32_t place,
                         std::int32_t classify, bool desksNeeded = true) {
  Statement row = call.db.query(
      "SELECT p.slots - (SELECT ifnull(sum(r.schedule), 0) FROM routes r WHERE r.company_id = "
      "p.company_id AND ((r.city0 = p.city AND r.airport0 = p.place) OR (r.city1 = p.city AND "
      "r.airport1 = p.place))), p.counters, p.counter_usage, p.offices, p.office_usage, "
      "p.cargo_storage FROM presence p WHERE p.company_id = ? AND p.city = ? AND p.place = ?",
      company, city, place);
  if (!row.step()) throw RequestError("no_slot");
  if (!desksNeeded) return row.int32(0);
  const bool offices = row.integer(3) > 0 && row.real(4) < 100.0;
  const bool desks =
      classify == kClassifyCargo ? row.integer(5) == 1 : row.integer(1) > 0 && row.real(2) < 100.0;
  if (!offices || !desks) throw RequestError("no_facility");
  return row.int32(0);
}

// A member of the company's alliance on the pair keeps it out unless the alliance allows it.
void checkAlliance(Call& call, std::int64_t company, const Pair& pair) {
  Statement own = call.db.query(
      "SELECT c.alliance_id, a.option0 FROM companies c JOIN alliances a ON a.id = c.alliance_id "
      "WHERE c.id = ?",
      company);
  if (!own.step() || own.integer(1) == 1) return;
  const std::int64_t partners = call.db.count(
      "SELECT count(*) FROM routes r JOIN companies c ON c.id = r.company_id WHERE "
      "c.alliance_id = ? AND r.company_id <> ? AND r.classify = ? AND ((r.city0 = ? AND r.city1 "
      "= ?) OR (r.city0 = ? AND r.city1 = ?))",
      own.integer(0), company, pair.classify, pair.cityA, pair.cityB, pair.cityB, pair.cityA);
  if (partners > 0) throw RequestError("alliance_route");
}

std::vector<float> speedsOf(const std::vector<Aircraft>& aircraft) {
  std::vector<float> speeds;
  for (const Aircraft& a : aircraft) speeds.push_back(a.speed);
  return speeds;
}

// A route's economy base with these aircraft: tripled when the first is supersonic.
std::int32_t baseFareFor(std::int32_t classify, std::int32_t distance,
                         const std::vector<Aircraft>& aircraft) {
  return getRouteBaseFare(getBasicFareForDistance(distance, classify),
                          !aircraft.empty() && aircraft.front().model == kSupersonicModel);
}

// The classes the aircraft sell: those some of them seat (cargo: the payload, the first).
FareArray<bool> classesOffered(std::int32_t classify, const std::vector<Aircraft>& aircraft) {
  FareArray<bool> offered{};
  for (std::size_t c = 0; c < kClassCount; ++c) {
    offered[c] = (classify == kClassifyCargo ? c == 0 : true) &&
                 std::any_of(aircraft.begin(), aircraft.end(),
                             [c](const Aircraft& a) { return a.seats[c] > 0; });
  }
  return offered;
}

// The fares e_fare, b_fare, f_fare: each class the aircraft offer within its range, the others
// none.
FareArray<std::int32_t> checkedFares(const Call& call, std::int32_t classify, std::int32_t distance,
                                     const std::vector<Aircraft>& aircraft) {
  const FareArray<FareRange> ranges = getFareRanges(baseFareFor(classify, distance, aircraft));
  const FareArray<bool> offered = classesOffered(classify, aircraft);
  const std::array<const char*, kClassCount> fareKeys{"e_fare", "b_fare", "f_fare"};
  FareArray<std::int32_t> fares{};
  for (std::size_t c = 0; c < kClassCount; ++c) {
    fares[c] = call.form.int32(fareKeys[c], 0, 1'000'000);
    const bool fits =
        offered[c] ? fares[c] >= ranges[c].min && fares[c] <= ranges[c].max : fares[c] == 0;
    if (!fits) throw RequestError("bad_fare");
  }
  return fares;
}

struct Service {
  std::int32_t cabinService = 0;
  std::int32_t meal = 0;
  std::int32_t cost = 0;
  std::int32_t level = 0;
};

// cabin_service, meal, service_cost, service_level: a passenger route's cost and level follow
// from its services and meals; a cargo route has none.
Service checkedService(const Call& call, std::int32_t classify, std::int32_t distance) {
  Service s;
  s.cabinService = call.form.int32("cabin_service", 0, kAllServices);
  s.meal = call.form.int32("meal", 0, (1 << 30) - 1);
  s.cost = call.form.int32("service_cost", 0, 1'000'000);
  s.level = call.form.int32("service_level", 0, 1'000'000);
  if (classify == kClassifyCargo) {
    if (s.cabinService != 0 || s.meal != 0 || s.cost != 0 || s.level != 0) {
      throw RequestError("bad_service");
    }
    return s;
  }
  const auto km = static_cast<float>(distance);
  MealCodes codes = unpackMeals(s.meal);
  const std::int32_t times = getMealTimes(km);
  for (std::size_t k = 0; k < kMealSlots; ++k) {
    const bool served = static_cast<std::int32_t>(k / 2) < times;
    if (codes[k] >= static_cast<std::int32_t>(kMealKinds) || (!served && codes[k] != 0)) {
      throw RequestError("bad_meal");
    }
  }
  const std::int32_t mealCost = getMealCost(codes);
  if (s.cost != getServiceCost(mealCost, getCabinServiceCost(s.cabinService)) ||
      s.level != getServiceLevel(getServiceScore(s.cabinService, km),
                                 getMealScore(mealCost, getMealNorm(km)))) {
    throw RequestError("bad_service");
  }
  return s;
}

// The aircraft fly the route, keeping the order they were given in, as the game lists them.
void fly(Call& call, std::int64_t company, std::int64_t route,
         const std::vector<Aircraft>& aircraft) {
  Statement assign = call.db.query(
      "UPDATE planes SET route_id = ?, route_place = ? WHERE company_id = ? AND id = ?", 0, 0, 0,
      0);
  std::int32_t place = 0;
  for (const Aircraft& a : aircraft) assign.runWith(route, place++, company, a.id);
}

void writeScheduleAndFares(Call& call, std::int64_t company, std::int64_t route,
                           std::int32_t schedule, const FareArray<std::int32_t>& fares) {
  call.db.run(
      "UPDATE routes SET schedule = ?, fare0 = ?, fare1 = ?, fare2 = ? WHERE company_id = ? AND "
      "id = ?",
      schedule, fares[0], fares[1], fares[2], company, route);
}

Answer addRoute(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  const std::int64_t company = *player.company;
  const Pair pair = pairOf(call);
  const std::array<std::int32_t, 2> places{call.form.int32("airport0", 0, kLastPlace),
                                           call.form.int32("airport1", 0, kLastPlace)};
  const std::int32_t distance = call.services.world.distance(pair.cityA, pair.cityB);
  if (distance < kShortestRouteKm) throw RequestError("route_too_short");
  if (call.db.count("SELECT count(*) FROM routes WHERE company_id = ?", company) >= kMaxRoutes) {
    throw RequestError("route_limit");
  }
  if (call.db.count("SELECT count(*) FROM routes WHERE company_id = ? AND classify = ? AND "
                    "((city0 = ? AND city1 = ?) OR (city0 = ? AND city1 = ?))",
                    company, pair.classify, pair.cityA, pair.cityB, pair.cityB, pair.cityA) > 0) {
    throw RequestError("route_exists");
  }
  checkAlliance(call, company, pair);
  const std::vector<Aircraft> aircraft = aircraftFor(call, company, pair, distance);

  // The schedule: what the slots at both ends and the aircraft allow.
  const std::int32_t schedule = call.form.int32("schedule", 1, 10'000);
  const std::int32_t freeA = freeSlotsAt(call, company, pair.cityA, places[0], pair.classify);
  const std::int32_t freeB = freeSlotsAt(call, company, pair.cityB, places[1], pair.classify);
  if (schedule > std::min(getSlotCap(freeA, freeB, 0), getPlaneCap(distance, speedsOf(aircraft)))) {
    throw RequestError("schedule_too_high");
  }

  const FareArray<std::int32_t> fares = checkedFares(call, pair.classify, distance, aircraft);
  const Service service = checkedService(call, pair.classify, distance);
  const std::int32_t services = service.cabinService;
  if ((services & kDutyFreeBit) != 0) {
    const std::int64_t credits =
        call.db.count("SELECT credits FROM companies WHERE id = ?", company);
    if (credits < kDutyFreeCredits) throw RequestError("not_enough_credits");
    call.db.run("UPDATE companies SET credits = credits - ? WHERE id = ?", kDutyFreeCredits,
                company);
  }

  const std::int64_t id =
      call.db.count("SELECT ifnull(max(id), 0) FROM routes WHERE company_id = ?", company) + 1;
  call.db.run(
      "INSERT INTO routes (company_id, id, classify, city0, airport0, city1, airport1, fare0, "
      "fare1, fare2, schedule, cabin_service, meal, prev_fare0, prev_fare1, prev_fare2, "
      "prev_schedule, service_cost, service_level, opened_turn) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
      "?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?, ?)",
      company, id, pair.classify, pair.cityA, places[0], pair.cityB, places[1], fares[0], fares[1],
      fares[2], schedule, services, service.meal, service.cost, service.level,
      player.channel->currentTurn);
  fly(call, company, id, aircraft);
  return {"add_route_ok"};
}

// Duty-free is started on a passenger route for a credit, once: a route that has it already is
// not charged again.
Answer addDutyFree(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t company = *player.company;
  const std::int64_t route = call.form.integer("route_idx", 1, 1'000'000'000);
  const std::int32_t services = call.form.int32("cabin_service", 0, kAllServices);
  if ((services & kDutyFreeBit) == 0) throw RequestError("bad_service");
  Statement row = call.db.query(
      "SELECT classify, cabin_service FROM routes WHERE company_id = ? AND id = ?", company, route);
  if (!row.step()) throw RequestError("no_route");
  if (row.int32(0) != kClassifyPassenger) throw RequestError("bad_service");
  if ((row.int32(1) & kDutyFreeBit) != 0) return {"add_dutyfree_ok"};
  if (call.db.count("SELECT credits FROM companies WHERE id = ?", company) < kDutyFreeCredits) {
    throw RequestError("not_enough_credits");
  }
  call.db.run("UPDATE companies SET credits = credits - ? WHERE id = ?", kDutyFreeCredits, company);
  // Only duty-free is started here; the other services change with the route's service change.
  call.db.run("UPDATE routes SET cabin_service = cabin_service | ? WHERE company_id = ? AND id = ?",
              kDutyFreeBit, company, route);
  return {"add_dutyfree_ok"};
}

// --- changing a route --------------------------------------------------------------------------

// An own route as its changes read it; one waiting for a code share or flown on a partner's
// route is not the company's to change.
struct OwnRoute {
  std::int64_t id = 0;
  Pair pair;
  std::array<std::int32_t, 2> places{};
  std::int32_t schedule = 0;
  FareArray<std::int32_t> fares{};
  std::int32_t cabinService = 0;
  std::int32_t distance = 0;
};

OwnRoute ownRoute(Call& call, std::int64_t company) {
  OwnRoute r;
  r.id = call.form.integer("route_idx", 1, 1'000'000'000);
  Statement row = call.db.query(
      "SELECT classify, status, city0, airport0, city1, airport1, schedule, fare0, fare1, fare2, "
      "cabin_service FROM routes WHERE company_id = ? AND id = ?",
      company, r.id);
  if (!row.step()) throw RequestError("no_route");
  const std::int32_t status = row.int32(1);
  if (status == ROUTE_STATUS_CODESHARE_PENDING || status == ROUTE_STATUS_CODESHARE_GUEST) {
    throw RequestError("code_share_route");
  }
  r.pair = {row.int32(0), row.int32(2), row.int32(4)};
  r.places = {row.int32(3), row.int32(5)};
  r.schedule = row.int32(6);
  r.fares = {row.int32(7), row.int32(8), row.int32(9)};
  r.cabinService = row.int32(10);
  r.distance = call.services.world.distance(r.pair.cityA, r.pair.cityB);
  return r;
}

// The aircraft flying a route, in the order the route lists them.
std::vector<Aircraft> aircraftOf(Call& call, std::int64_t company, std::int64_t route) {
  std::vector<Aircraft> flying;
  Statement row = call.db.query(
      "SELECT id, model, engine, coating, seats0, seats1, seats2 FROM planes WHERE company_id = ? "
      "AND route_id = ? ORDER BY route_place, id",
      company, route);
  while (row.step()) {
    const Model& model = call.services.world.model(row.int32(1));
    flying.push_back({row.integer(0),
                      row.int32(1),
                      {row.int32(4), row.int32(5), row.int32(6)},
                      economy::performance(model.values, row.int32(2), row.int32(3)).speed});
  }
  return flying;
}

// A new schedule and fares: the schedule within what the free slots at both ends (with the
// route's own) and its aircraft allow, or as it was; the fares within their classes' ranges.
Answer changeFareSchedule(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t company = *player.company;
  const OwnRoute r = ownRoute(call, company);
  const std::vector<Aircraft> aircraft = aircraftOf(call, company, r.id);
  const FareArray<std::int32_t> fares = checkedFares(call, r.pair.classify, r.distance, aircraft);
  const std::int32_t schedule = call.form.int32("schedule", aircraft.empty() ? 0 : 1, 10'000);
  if (schedule != r.schedule) {
    const std::int32_t free0 =
        freeSlotsAt(call, company, r.pair.cityA, r.places[0], r.pair.classify, false);
    const std::int32_t free1 =
        freeSlotsAt(call, company, r.pair.cityB, r.places[1], r.pair.classify, false);
    const std::int32_t cap =
        std::min(getSlotCap(free0, free1, r.schedule), getPlaneCap(r.distance, speedsOf(aircraft)));
    if (schedule > cap) throw RequestError("schedule_too_high");
  }
  writeScheduleAndFares(call, company, r.id, schedule, fares);
  return {"change_fare_schedule_ok"};
}

// New aircraft for a route, none to five: its own and free ones that can fly it. The schedule
// sent is what they fly a week, at most what the route flies now; the fares are brought into the
// ranges of the new aircraft as the game brings its copy, 0 for a class none of them seats.
Answer changePlane(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t company = *player.company;
  const OwnRoute r = ownRoute(call, company);
  const std::vector<Aircraft> aircraft = aircraftFor(call, company, r.pair, r.distance, r.id);
  const std::int32_t schedule = call.form.int32("schedule", 0, 10'000);
  if (schedule != std::min(getPlaneCap(r.distance, speedsOf(aircraft)), r.schedule)) {
    throw RequestError("bad_value:schedule");
  }
  const FareArray<FareRange> ranges =
      getFareRanges(baseFareFor(r.pair.classify, r.distance, aircraft));
  const FareArray<bool> offered = classesOffered(r.pair.classify, aircraft);
  FareArray<std::int32_t> fares{};
  for (std::size_t c = 0; c < kClassCount; ++c) {
    fares[c] = offered[c] ? clampFare(r.fares[c], ranges[c]) : 0;
  }
  call.db.run(
      "UPDATE planes SET route_id = -1, route_place = 0 WHERE company_id = ? AND "
      "route_id = ?",
      company, r.id);
  fly(call, company, r.id, aircraft);
  writeScheduleAndFares(call, company, r.id, schedule, fares);
  return {"change_plane_ok"};
}

// A passenger route's services and meals, their cost and level following from them. Duty-free
// is started for a credit on its own and cannot be taken off, so it must stand as it is.
Answer changeService(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t company = *player.company;
  const OwnRoute r = ownRoute(call, company);
  if (r.pair.classify != kClassifyPassenger) throw RequestError("bad_service");
  const Service service = checkedService(call, r.pair.classify, r.distance);
  if (((service.cabinService ^ r.cabinService) & kDutyFreeBit) != 0) {
    throw RequestError("bad_service");
  }
  call.db.run(
      "UPDATE routes SET cabin_service = ?, meal = ?, service_cost = ?, service_level = ? WHERE "
      "company_id = ? AND id = ?",
      service.cabinService, service.meal, service.cost, service.level, company, r.id);
  return {"change_service_ok"};
}

}  // namespace

void addRouteArea(Router& router) {
  router.add(path("get_competitor_4.php"), Access::kPassword, competitors);
  router.add(path("add_route_1.php"), Access::kPassword, addRoute);
  router.add(path("add_dutyfree.php"), Access::kPassword, addDutyFree);
  router.add(path("change_fare_schedule.php"), Access::kPassword, changeFareSchedule);
  router.add(path("change_plane.php"), Access::kPassword, changePlane);
  router.add(path("change_service.php"), Access::kPassword, changeService);
}

}  // namespace vantorra::standin
