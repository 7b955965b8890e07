// The route area's changes from the route detail and the route list: turning a route round,
// closing it or cancelling its code share, and the change to all routes, which follows the
// game's own rule so that the client's copy and the server's agree.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/rules/Formulas.h"
#include "core/rules/RouteListRules.h"
#include "core/rules/RouteRules.h"
#include "core/state/Ids.h"
#include "standin/Areas.h"
#include "standin/CodeShare.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/Players.h"
#include "standin/RequestError.h"
#include "standin/Router.h"
#include "standin/World.h"

namespace vantorra::standin {
namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "route/" + script;
}

constexpr std::int32_t kLastPlace = 2;
constexpr std::int64_t kLargestId = 1'000'000'000;

// A route is named by its class and its two ends, in its own direction: a company has one route
// of a class between two cities.
Answer swapCities(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const auto cities = static_cast<std::int32_t>(call.services.world.cities().size());
  const std::int32_t classify = call.form.int32("classify", 0, 1);
  const std::int32_t city0 = call.form.int32("city0", 0, cities - 1);
  const std::int32_t city1 = call.form.int32("city1", 0, cities - 1);
  const std::int32_t airport0 = call.form.int32("airport0", 0, kLastPlace);
  const std::int32_t airport1 = call.form.int32("airport1", 0, kLastPlace);
  const std::int64_t route = call.db.count(
      "SELECT ifnull((SELECT id FROM routes WHERE company_id = ? AND classify = ? AND city0 = ? "
      "AND city1 = ? AND airport0 = ? AND airport1 = ?), 0)",
      *player.company, classify, city0, city1, airport0, airport1);
  if (route == 0) throw RequestError("no_route");
  call.db.run(
      "UPDATE routes SET city0 = ?, airport0 = ?, city1 = ?, airport1 = ? WHERE company_id = ? "
      "AND id = ?",
      city1, airport1, city0, airport0, *player.company, route);
  return {"swap_cities_ok"};
}

// A shared route keeps flying with its code share cancelled; any other route is closed: its
// aircraft are free and its months go with it.
Answer closeRoute(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t company = *player.company;
  const std::int64_t route = call.form.integer("route_idx", 1, kLargestId);
  Statement row =
      call.db.query("SELECT status FROM routes WHERE company_id = ? AND id = ?", company, route);
  if (!row.step()) throw RequestError("no_route");
  if (row.int32(0) == ROUTE_STATUS_CODESHARE_HOST) {
    call.db.run(
        "UPDATE routes SET status = 0, share_info1 = 0, share_info2 = 0, share_text = '' WHERE "
        "company_id = ? AND id = ?",
        company, route);
    return {"close_route_ok"};
  }
  endShareWithGuest(call.db, company, route);
  call.db.run("UPDATE planes SET route_id = -1 WHERE company_id = ? AND route_id = ?", company,
              route);
  call.db.run("DELETE FROM route_months WHERE company_id = ? AND route_id = ?", company, route);
  call.db.run("DELETE FROM routes WHERE company_id = ? AND id = ?", company, route);
  return {"close_route_ok"};
}

std::int32_t fareChange(const Call& call, const char* key) {
  return call.form.int32(key, -kBulkDollarLimits.back(), kMaxFare);
}

// The change to all routes: the routes it reaches take the new schedule and fares, in the order
// of their ids as the game holds them, each within what the slots left by those before it and its
// aircraft allow. "is_schedule_percent" and "is_fare_percent" = 1 mean flights and dollars.
Answer changeAll(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t company = *player.company;
  BulkChange change;
  change.classify = call.form.int32("classify", 0, 1);
  change.fareChanges = {fareChange(call, "e_fare"), fareChange(call, "b_fare"),
                        fareChange(call, "f_fare")};
  change.scheduleChange = call.form.int32("schedule", -kBulkScheduleLimit, kBulkScheduleLimit);
  change.routeListType = call.form.int32("route_list_type", 0, 2);
  change.minOccupancy = call.form.int32("min_occupancy", 0, 99);
  change.maxOccupancy = call.form.int32("max_occupancy", 1, 100);
  change.fareClass = call.form.int32("fare_class", -1, 2);
  change.scheduleInFlights = call.form.int32("is_schedule_percent", 0, 1) == 1;
  change.fareInDollars = call.form.int32("is_fare_percent", 0, 1) == 1;
  if (change.minOccupancy >= change.maxOccupancy) throw RequestError("bad_value:max_occupancy");
  for (std::size_t c = 0; c < kClassCount; ++c) {
    const std::int32_t f = change.fareChanges[c];
    const bool level = f >= kMinFare;
    const std::int32_t limit = change.fareInDollars ? kBulkDollarLimits[c] : kBulkPercentLimit;
    if (!level && (f < -limit || f > limit)) throw RequestError("bad_value:fare");
  }

  // Free slots by place, as the routes leave them.
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> freeSlots;
  Statement places = call.db.query(
      "SELECT p.city, p.place, p.slots - (SELECT ifnull(sum(r.schedule), 0) FROM routes r WHERE "
      "r.company_id = p.company_id AND ((r.city0 = p.city AND r.airport0 = p.place) OR (r.city1 = "
      "p.city AND r.airport1 = p.place))) FROM presence p WHERE p.company_id = ?",
      company);
  while (places.step()) freeSlots[{places.int32(0), places.int32(1)}] = places.int32(2);

  // Other airlines' routes of a class on each pair, as the game counts them.
  std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::int32_t> rivals;
  Statement pairs = call.db.query(
      "SELECT min(r.city0, r.city1), max(r.city0, r.city1), r.classify, count(*) FROM routes r "
      "JOIN companies c ON c.id = r.company_id WHERE c.channel = ? AND r.company_id <> ? AND "
      "r.schedule > 0 GROUP BY 1, 2, 3",
      player.channel->number, company);
  while (pairs.step()) rivals[{pairs.int32(0), pairs.int32(1), pairs.int32(2)}] = pairs.int32(3);

  // The last settled occupancy of each route.
  std::unordered_map<std::int64_t, std::int32_t> lastOccupancy;
  Statement months = call.db.query(
      "SELECT route_id, occupancy FROM route_months WHERE company_id = ? ORDER BY route_id, turn "
      "DESC",
      company);
  while (months.step()) lastOccupancy.try_emplace(months.integer(0), months.int32(1));

  // The aircraft of each route in the order the route lists them, read once.
  struct Flying {
    std::int32_t model;
    float speed;
  };
  std::unordered_map<std::int64_t, std::vector<Flying>> aircraft;
  Statement planes = call.db.query(
      "SELECT route_id, model, engine, coating FROM planes WHERE company_id = ? AND route_id > 0 "
      "ORDER BY route_place, id",
      company);
  while (planes.step()) {
    const Model& model = call.services.world.model(planes.int32(1));
    aircraft[planes.integer(0)].push_back(
        {planes.int32(1),
         economy::performance(model.values, planes.int32(2), planes.int32(3)).speed});
  }

  Statement routes = call.db.query(
      "SELECT id, classify, status, city0, airport0, city1, airport1, schedule, fare0, fare1, "
      "fare2, occupancy0, occupancy1, occupancy2 FROM routes WHERE company_id = ? ORDER BY id",
      company);
  Statement update = call.db.query(
      "UPDATE routes SET schedule = ?, fare0 = ?, fare1 = ?, fare2 = ? WHERE company_id = ? AND "
      "id = ?",
      0, 0, 0, 0, 0, 0);
  while (routes.step()) {
    RouteRecord r;
    const std::int64_t id = routes.integer(0);
    r.classify = routes.int32(1);
    r.status = routes.int32(2);
    r.city0 = routes.int32(3);
    r.airport0 = routes.int32(4);
    r.city1 = routes.int32(5);
    r.airport1 = routes.int32(6);
    r.schedule = routes.int32(7);
    r.fares = {routes.int32(8), routes.int32(9), routes.int32(10)};
    r.classOccupancy = {routes.int32(11), routes.int32(12), routes.int32(13)};
    const auto last = lastOccupancy.find(id);
    r.recentOccupancy[0] = last == lastOccupancy.end() ? 0 : last->second;
    const auto rival =
        rivals.find({std::min(r.city0, r.city1), std::max(r.city0, r.city1), r.classify});
    if (!bulkChangeReaches(change, r, rival == rivals.end() ? 0 : rival->second)) continue;

    const std::vector<Flying>& flying = aircraft[id];
    const std::int32_t distance = call.services.world.distance(r.city0, r.city1);
    const std::int32_t base =
        getRouteBaseFare(getBasicFareForDistance(distance, r.classify),
                         !flying.empty() && flying.front().model == kSupersonicModel);
    const FareArray<std::int32_t> defaults = getDefaultFares(base);
    const FareArray<FareRange> ranges = getFareRanges(base);
    std::vector<float> speeds;
    for (const Flying& f : flying) speeds.push_back(f.speed);
    std::int32_t& free0 = freeSlots[{r.city0, r.airport0}];
    std::int32_t& free1 = freeSlots[{r.city1, r.airport1}];
    const std::int32_t cap =
        std::min(getSlotCap(free0, free1, r.schedule), getPlaneCap(distance, speeds));
    const std::int32_t schedule = bulkSchedule(r.schedule, change, cap);
    for (std::size_t c = 0; c < kClassCount; ++c) {
      r.fares[c] =
          bulkFare(r.fares[c], change.fareChanges[c], change.fareInDollars, ranges[c], defaults[c]);
    }
    free0 -= schedule - r.schedule;
    free1 -= schedule - r.schedule;
    update.runWith(schedule, r.fares[0], r.fares[1], r.fares[2], company, id);
  }
  return {"change_fare_schedule_all_ok"};
}

}  // namespace

void addRouteListArea(Router& router) {
  router.add(path("swap_cities.php"), Access::kPassword, swapCities);
  router.add(path("close_route_2.php"), Access::kPassword, closeRoute);
  router.add(path("change_fare_schedule_all_3.php"), Access::kPassword, changeAll);
}

}  // namespace vantorra::standin
