// Opening the route list sorted by city with a full route table and fleet, against opening it
// with 20 routes.
#include <benchmark/benchmark.h>

#include <string>

#include "OpenScreen.h"
#include "core/rules/RouteListRules.h"
#include "core/state/Global.h"
#include "routes/RouteList.h"

namespace vantorra::bench {
namespace {

constexpr int kFullRoutes = 4000;
constexpr int kSmallRoutes = 20;
constexpr int kFullFleet = 8000;

// `routes` passenger routes over every city, with ties on names, two aircraft each, the rest of
// a full fleet idle.
void fillRoutes(Global& g, int routes) {
  // Multiplying by 37 scatters the names out of index order, and the remainder makes cities 300
  // apart share one: cities 1 and 301 both become "City 37".
  for (int c = 0; c < static_cast<int>(kCityCount); ++c) {
    g.cityNames[c] = "City " + std::to_string(c * 37 % 300);
  }
  for (int m = 0; m < static_cast<int>(kModelCount); ++m) {
    g.aircraftModelNames[m] = "M" + std::to_string(m);
  }
  g.planeCount[0] = kFullFleet;
  for (int k = 0; k < kFullFleet; ++k) {
    // Must agree with the planeIds written below: k 0 and 1 become aircraft 1 and 2 on route 1.
    // With 4000 routes all 8000 aircraft are assigned; with 20 only the first 40 are and the other
    // 7960 get route -1.
    g.planes[0][k] = PlaneRecord{.id = k + 1,
                                 .model = k % static_cast<int>(kModelCount),
                                 .seats = {150, 12, 0},
                                 .routeId = k / 2 < routes ? k / 2 + 1 : -1,
                                 .speed = 0.8f};
  }
  g.routeCount[0] = routes;
  for (int r = 0; r < routes; ++r) {
    RouteRecord& route = g.routes[0][r];
    // The two ends never coincide: they would need 6r + 3 to be a multiple of 460, but 6r + 3 is
    // odd. Route index 100 joins cities 100 and 243.
    route = RouteRecord{.id = r + 1, .city0 = r % 460, .city1 = (r * 7 + 3) % 460};
    route.planeIds = {2 * r + 1, 2 * r + 2, -1, -1, -1};
    route.schedule = 10 + r % 20;
    route.fares = {200, 500, 0};
    route.recentProfits = {r % 500, r % 300, 0, 0, 0};
    route.openedTurn = 0;
  }
  // Global is shared by all the benchmarks, so the view and sort settings are written on each fill
  // rather than taken from whatever ran before.
  g.viewedCompany = 0;
  g.classifyMode = 0;
  g.routeListType = g.savedRouteListType = 0;
  g.routeListFromAirport = false;
  g.currentTurn = 10;
  g.endTurn = 479;
  g.savedListSorts[LIST_ROUTES] = {kRouteByCity, false};
}

void openList(benchmark::State& state, int routes) {
  Global& g = Global::sharedGlobal();
  // Filling happens before openScreen enters its timed loop, so its cost stays out of the figure.
  fillRoutes(g, routes);
  openScreen<RouteList>(state);
}

[[maybe_unused]] const auto* kOpenFull =
    benchmark::RegisterBenchmark("route_open_full_vs_small/full", [](benchmark::State& state) {
      openList(state, kFullRoutes);
    }) -> Unit(benchmark::kMillisecond);
[[maybe_unused]] const auto* kOpenSmall =
    benchmark::RegisterBenchmark("route_open_full_vs_small/small", [](benchmark::State& state) {
      openList(state, kSmallRoutes);
    }) -> Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorra::bench
