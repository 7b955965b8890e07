#include <benchmark/benchmark.h>

#include "company/Human.h"
#include "core/state/Global.h"
#include "engine/Director.h"

namespace vantorra::bench {
namespace {

// An airline of `routes` routes and `planes` aircraft; each route names five aircraft by id,
// spread over the fleet, between cities around the world.
void fillAirline(int routes, int planes) {
  Global& g = Global::sharedGlobal();
  g.viewedCompany = 0;
  g.companyIds[0] = 7;
  for (int c = 0; c < 60; ++c) {
    g.cities[c].longitude = static_cast<float>(c) * 0.1f;
    g.cities[c].latitude = static_cast<float>(c % 7) * 0.1f;
  }
  g.aircraftModels[1] = {.classCount = 3, .maxSeats = 400, .crew = 18};
  g.aircraftModels[2] = {.classCount = 0, .maxSeats = 90, .crew = 6};
  g.planeCount[0] = planes;
  for (int i = 0; i < planes; ++i) {
    PlaneRecord& p = g.planes[0][i];
    p = PlaneRecord{.id = i + 1, .model = 1 + i % 2};
    p.seats = {300, 60, 12};
    p.speed = 0.82f;
  }
  g.routeCount[0] = routes;
  for (int r = 0; r < routes; ++r) {
    RouteRecord& route = g.routes[0][r];
    route = RouteRecord{.id = r + 1, .city0 = r % 60, .city1 = (r * 7 + 3) % 60};
    route.schedule = 21;
    for (int k = 0; k < 5; ++k) route.planeIds[k] = 1 + (r * 5 + k * 977) % planes;
  }
  for (int c = 0; c < 60; ++c) g.myAirports[c][0].slotsHeld = 40;
}

void openStaff(benchmark::State& state, int routes, int planes) {
  fillAirline(routes, planes);
  for (auto _ : state) {
    auto screen = Human::create();
    benchmark::DoNotOptimize(screen.get());
  }
  Director::instance().stepFrame(0);
}

void openFull(benchmark::State& state) {
  openStaff(state, 4000, 8000);
}
void openSmall(benchmark::State& state) {
  openStaff(state, 20, 20);
}

// Opening the staff screen works out every route's monthly seats from its aircraft: looked up by
// id once, a full fleet costs little more than a small one.
[[maybe_unused]] const auto* kFull =
    benchmark::RegisterBenchmark("staff_open_full_vs_small/full", openFull)
        -> Unit(benchmark::kMillisecond);
[[maybe_unused]] const auto* kSmall =
    benchmark::RegisterBenchmark("staff_open_full_vs_small/small", openSmall)
        -> Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorra::bench
