// The fleet lists with a full fleet: every sort of 8000 aircraft against one stable sort of the
// same number of ready keys (and each checked against counting pairs, the lists' definition), and
// opening the list by aircraft with 8000 aircraft against opening it with 20.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "Airline.h"
#include "OpenScreen.h"
#include "core/state/Global.h"
#include "fleet/FleetRows.h"
#include "fleet/PlaneListDetail.h"

namespace vantorra::bench {
namespace {

constexpr int kFullFleet = 8000;
constexpr int kSmallFleet = 20;

Global& fleetOf(int count) {
  Global& g = Global::sharedGlobal();
  if (g.planeCount[0] != count) fillFleet(g, count);
  return g;
}

// The rows by counting pairs: the list's own definition, slow, run once per key.
bool matchesPairwise(const Global& g, const std::vector<int>& listed, std::int32_t key,
                     bool descending) {
  const std::vector<std::int32_t> keys = planeSortKeys(g, listed, key);
  const bool largestFirst = key >= kSortByRange;
  std::vector<int> rows(listed.size(), 0);
  for (std::size_t i = 0; i < listed.size(); ++i) {
    for (std::size_t j = i + 1; j < listed.size(); ++j) {
      const bool iLater = largestFirst ? keys[i] < keys[j] : keys[i] > keys[j];
      ++rows[iLater ? i : j];
    }
  }
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const int expected = descending ? static_cast<int>(listed.size()) - rows[i] - 1 : rows[i];
    if (g.listOrder[listed[i]] != expected) return false;
  }
  return true;
}

void sortFleet(benchmark::State& state, std::int32_t key) {
  Global& g = fleetOf(kFullFleet);
  const bool descending = key % 2 == 0;
  if (!matchesPairwise(g, orderPlaneList(g, key, descending), key, descending)) {
    state.SkipWithError("the order differs from counting pairs");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(orderPlaneList(g, key, descending).size());
}

// What any sort of the fleet needs at least: one stable sort of indices on keys made beforehand.
void stableSortReadyKeys(benchmark::State& state) {
  const Global& g = fleetOf(kFullFleet);
  std::vector<std::int32_t> keys(kFullFleet);
  for (int k = 0; k < kFullFleet; ++k) keys[k] = g.planes[0][k].range;
  std::vector<int> order(kFullFleet);
  for (auto _ : state) {
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] > keys[b]; });
    benchmark::DoNotOptimize(order.data());
  }
}

// The list by aircraft made, added and drawn once.
void openList(benchmark::State& state, int count) {
  fleetOf(count);
  openScreen<PlaneListDetail>(state);
}

[[maybe_unused]] const auto* kStableSort =
    benchmark::RegisterBenchmark("sort_vs_stable_sort/stable_sort", stableSortReadyKeys)
        -> Unit(benchmark::kMillisecond);
constexpr std::array<const char*, 6> kKeyNames{"model", "route", "range",
                                               "life",  "value", "satisfaction"};
[[maybe_unused]] const bool kSorts = [] {
  for (int key = kSortByModel; key <= kSortBySatisfaction; ++key) {
    benchmark::RegisterBenchmark(("sort_vs_stable_sort/" + std::string(kKeyNames[key - 1])).c_str(),
                                 [key](benchmark::State& state) { sortFleet(state, key); })
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();
[[maybe_unused]] const auto* kOpenFull =
    benchmark::RegisterBenchmark("fleet_open_full_vs_small/full", [](benchmark::State& state) {
      openList(state, kFullFleet);
    }) -> Unit(benchmark::kMillisecond);
[[maybe_unused]] const auto* kOpenSmall =
    benchmark::RegisterBenchmark("fleet_open_full_vs_small/small", [](benchmark::State& state) {
      openList(state, kSmallFleet);
    }) -> Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorra::bench
