// The route area: the other airlines on a city pair, opening a route, and adding duty-free to a
// route later. The checks are the game's own (its fare ranges, schedule limits, service and meal
// figures come from the same rules), so that a client that works them out wrongly is refused
// rather than believed.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/rules/Formulas.h"
#include "core/rules/RouteRules.h"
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

std::vector<Aircraft> aircraftFor(Call& call, std::int64_t company, const Pair& pair,
                                  std::int32_t distance) {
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
    plane.routeId = row.int32(3);
    const economy::Performance flies =
        economy::performance(model.values, row.int32(4), row.int32(5));
    plane.range = flies.range;
    if (!isEligibleForRoute(plane, model.values, distance, pair.classify)) {
      throw RequestError("plane_not_free");
    }
    chosen.push_back({id, row.int32(0), {row.int32(6), row.int32(7), row.int32(8)}, flies.speed});
  }
  if (chosen.empty()) throw RequestError("no_plane");
  const bool supersonic = chosen.front().model == kSupersonicModel;
  for (const Aircraft& a : chosen) {
    if ((a.model == kSupersonicModel) != supersonic) throw RequestError("supersonic_mixed");
  }
  return chosen;
}

// Free weekly slots of the company at a place, and whether its desks serve the class there.
std::int32_t freeSlotsAt(Call& call, std::int64_t company, std::int32_t city, std::int32_t place,
                         std::int32_t classify) {
  Statement row = call.db.query(
      "SELECT p.slots - (SELECT ifnull(sum(r.schedule), 0) FROM routes r WHERE r.company_id = "
      "p.company_id AND ((r.city0 = p.city AND r.airport0 = p.place) OR (r.city1 = p.city AND "
      "r.airport1 = p.place))), p.counters, p.counter_usage, p.offices, p.office_usage, "
      "p.cargo_storage FROM presence p WHERE p.company_id = ? AND p.city = ? AND p.place = ?",
      company, city, place);
  if (!row.step()) throw RequestError("no_slot");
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
  std::vector<float> speeds;
  for (const Aircraft& a : aircraft) speeds.push_back(a.speed);
  if (schedule > std::min(getSlotCap(freeA, freeB, 0), getPlaneCap(distance, speeds))) {
    throw RequestError("schedule_too_high");
  }

  // The fares: each class some aircraft offers within its range, the others none.
  const std::int32_t base = getRouteBaseFare(getBasicFareForDistance(distance, pair.classify),
                                             aircraft.front().model == kSupersonicModel);
  const FareArray<FareRange> ranges = getFareRanges(base);
  const std::array<const char*, kClassCount> fareKeys{"e_fare", "b_fare", "f_fare"};
  FareArray<std::int32_t> fares{};
  for (std::size_t c = 0; c < kClassCount; ++c) {
    fares[c] = call.form.int32(fareKeys[c], 0, 1'000'000);
    const bool offered = (pair.classify == kClassifyCargo ? c == 0 : true) &&
                         std::any_of(aircraft.begin(), aircraft.end(),
                                     [c](const Aircraft& a) { return a.seats[c] > 0; });
    const bool fits =
        offered ? fares[c] >= ranges[c].min && fares[c] <= ranges[c].max : fares[c] == 0;
    if (!fits) throw RequestError("bad_fare");
  }

  // The service: a passenger route's cost and level follow from its services and meals.
  const std::int32_t services = call.form.int32("cabin_service", 0, kAllServices);
  const std::int32_t meal = call.form.int32("meal", 0, (1 << 30) - 1);
  const std::int32_t serviceCost = call.form.int32("service_cost", 0, 1'000'000);
  const std::int32_t serviceLevel = call.form.int32("service_level", 0, 1'000'000);
  if (pair.classify == kClassifyCargo) {
    if (services != 0 || meal != 0 || serviceCost != 0 || serviceLevel != 0) {
      throw RequestError("bad_service");
    }
  } else {
    const auto km = static_cast<float>(distance);
    MealCodes codes = unpackMeals(meal);
    const std::int32_t times = getMealTimes(km);
    for (std::size_t k = 0; k < kMealSlots; ++k) {
      const bool served = static_cast<std::int32_t>(k / 2) < times;
      if (codes[k] >= static_cast<std::int32_t>(kMealKinds) || (!served && codes[k] != 0)) {
        throw RequestError("bad_meal");
      }
    }
    const std::int32_t mealCost = getMealCost(codes);
    if (serviceCost != getServiceCost(mealCost, getCabinServiceCost(services)) ||
        serviceLevel != getServiceLevel(getServiceScore(services, km),
                                        getMealScore(mealCost, getMealNorm(km)))) {
      throw RequestError("bad_service");
    }
  }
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
      fares[2], schedule, services, meal, serviceCost, serviceLevel, player.channel->currentTurn);
  // The aircraft keep the order they were given in, as the game lists them.
  Statement assign = call.db.query(
      "UPDATE planes SET route_id = ?, route_place = ? WHERE company_id = ? AND id = ?", 0, 0, 0,
      0);
  std::int32_t place = 0;
  for (const Aircraft& a : aircraft) assign.runWith(id, place++, company, a.id);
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

}  // namespace

void addRouteArea(Router& router) {
  router.add(path("get_competitor_4.php"), Access::kPassword, competitors);
  router.add(path("add_route_1.php"), Access::kPassword, addRoute);
  router.add(path("add_dutyfree.php"), Access::kPassword, addDutyFree);
}

}  // namespace vantorra::standin
