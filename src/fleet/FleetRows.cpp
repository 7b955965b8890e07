/*
 * Turns the viewed company's plane table into the fleet lists: rows grouped by model, or single
 * aircraft filtered and sorted. Sorting reduces each aircraft to one integer key, with names
 * replaced by their ranks, and writes list positions into the shared listOrder, which is indexed
 * by table row. Looking up an aircraft by position reads that array back, so an ordering must have
 * run for the current filter first. Renovation and removal work on slot 0 instead of the viewed
 * company.
 */
#include "fleet/FleetRows.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <string_view>

#include "core/rules/Cabin.h"
#include "core/rules/ListOrder.h"

namespace vantorra {
namespace {

int slotCount(const Global& g) {
  // The stored count is clamped so that loops over the fixed plane table stay inside it.
  const int n = g.planeCount[g.viewedCompany];
  return std::clamp(n, 0, static_cast<int>(kMaxPlanes));
}

const AircraftModel* modelOf(const Global& g, const PlaneRecord& plane) {
  if (plane.model < 0 || plane.model >= static_cast<int>(kModelCount)) return nullptr;
  return &g.aircraftModels[static_cast<std::size_t>(plane.model)];
}

// Each name's place in ascending byte order; equal names share one.
template <std::size_t N>
std::array<std::int32_t, N> rankNames(const std::array<std::string, N>& names) {
  std::array<int, N> sorted{};
  std::iota(sorted.begin(), sorted.end(), 0);
  std::sort(sorted.begin(), sorted.end(),
            [&](int a, int b) { return std::string_view(names[a]) < std::string_view(names[b]); });
  std::array<std::int32_t, N> ranks{};
  std::int32_t rank = 0;
  for (std::size_t i = 0; i < N; ++i) {
    // The rank rises only where the name changes. The names B, A, B get ranks 1, 0, 1.
    if (i > 0 && names[sorted[i]] != names[sorted[i - 1]]) ++rank;
    ranks[static_cast<std::size_t>(sorted[i])] = rank;
  }
  return ranks;
}

// The same, kept for the names last ranked: the world's city and model names change only with
// the language, and every sort of the list needs them. Comparing the names costs far less than
// sorting them.
template <std::size_t N>
const std::array<std::int32_t, N>& nameRanks(const std::array<std::string, N>& names) {
  struct Kept {
    std::array<std::string, N> names;
    std::array<std::int32_t, N> ranks{};
    bool filled = false;
  };
  // There is one cache per array length, and callers get a reference into it. A later call of the
  // same length with other names overwrites the ranks they still hold.
  static Kept kept;
  if (!kept.filled || kept.names != names) {
    kept.names = names;
    kept.ranks = rankNames(names);
    kept.filled = true;
  }
  return kept.ranks;
}

std::int32_t modelNameRank(const std::array<std::int32_t, kModelCount>& ranks, int model) {
  // An aircraft with a model outside the table gets -1, below every real rank.
  return model >= 0 && model < static_cast<int>(kModelCount) ? ranks[model] : -1;
}

// The route key: the state's group first, and for an aircraft on a route the names of its two
// cities. A route that cannot be found sorts before every city.
class RouteKeys {
 public:
  explicit RouteKeys(const Global& g) {
    const std::array<std::int32_t, kCityCount>& cityRanks = nameRanks(g.cityNames);
    auto cityRank = [&](int city) -> std::int32_t {
      return city >= 0 && city < static_cast<int>(kCityCount) ? cityRanks[city] : -1;
    };
    const int slot = g.viewedCompany;
    const int count = std::clamp(g.routeCount[slot], 0, static_cast<int>(kMaxRoutes));
    // Without routes the table stays empty, and key() falls back to the group alone.
    if (count == 0) return;
    const auto& routes = g.routes[slot];
    std::int32_t lowest = routes[0].id, highest = routes[0].id;
    for (int row = 1; row < count; ++row) {
      lowest = std::min(lowest, routes[row].id);
      highest = std::max(highest, routes[row].id);
    }
    // Route ids run from 1 with few gaps: a table by id, the first route of an id winning.
    if (static_cast<std::int64_t>(highest) - lowest >= kMaxIdSpan) lowest = highest = 0;
    firstId_ = lowest;
    byId_.assign(static_cast<std::size_t>(highest - lowest + 1), kNoRoute);
    // Walking from the last row to the first lets the earliest route overwrite later ones with the
    // same id. If the id span was too wide, both bounds are now 0 and routes with other ids are
    // skipped.
    for (int row = count - 1; row >= 0; --row) {
      const RouteRecord& route = routes[row];
      if (route.id < lowest || route.id > highest) continue;
      // Ranks 2 and 5 give (3 << 10) + 6 = 3078. The added 1 leaves 0 for a city index outside the
      // table.
      byId_[static_cast<std::size_t>(route.id - lowest)] =
          ((cityRank(route.city0) + 1) << kCityShift) + cityRank(route.city1) + 1;
    }
  }

  std::int32_t key(const PlaneRecord& plane) const {
    const PlaneUse use = planeUse(plane);
    const std::int32_t group = static_cast<std::int32_t>(use) << kGroupShift;
    if (use != PlaneUse::kOnRoute) return group;
    // The subtraction is done in 64 bits so that an extreme route id cannot overflow before the
    // range check.
    const std::int64_t at = static_cast<std::int64_t>(plane.routeId) - firstId_;
    if (at < 0 || at >= static_cast<std::int64_t>(byId_.size())) return group;
    const std::int32_t cities = byId_[static_cast<std::size_t>(at)];
    return cities == kNoRoute ? group : group + cities;
  }

 private:
  // The state's group above the first city's name above the second's (460 cities, 10 bits).
  static constexpr int kCityShift = 10;
  // The two city parts fill the low 20 bits, so no pair of names can carry into the group. An
  // aircraft on a route has group 3, and with cities 3078 its key is 3145728 + 3078 = 3148806.
  static constexpr int kGroupShift = 2 * kCityShift;
  static constexpr std::int32_t kNoRoute = -1;
  static constexpr std::int64_t kMaxIdSpan = 1 << 20;
  std::int32_t firstId_ = 0;
  std::vector<std::int32_t> byId_;  // the two cities' names of route firstId_ + i
};

}  // namespace

bool modelOfMode(const AircraftModel& model, int classifyMode) {
  // Mode 1 selects cargo; any other value is treated as passenger.
  return classifyMode == 1 ? model.classCount == 0 : model.classCount > 0;
}

std::vector<ModelGroup> groupPlanesByModel(Global& g) {
  const int n = slotCount(g);
  const auto& planes = g.planes[g.viewedCompany];
  const auto& ranks = nameRanks(g.aircraftModelNames);
  std::vector<int> all(static_cast<std::size_t>(n));
  std::iota(all.begin(), all.end(), 0);
  std::vector<std::int32_t> keys(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) keys[k] = modelNameRank(ranks, planes[k].model);
  std::span<std::int32_t> order(g.listOrder.data(), static_cast<std::size_t>(n));
  rankListOrder<std::int32_t>(order, all, keys, KeyDirection::kSmallestFirst, TieOrder::kIndexOrder,
                              false);

  std::vector<ModelGroup> groups;
  // Maps a model to its index in groups, with -1 until its first aircraft turns up. The aircraft
  // are visited in name order, so the groups come out in that order without a sort of their own.
  std::array<int, kModelCount> groupOfModel;
  groupOfModel.fill(-1);
  for (int k : entriesByRow(order, all)) {
    if (k < 0) continue;
    const PlaneRecord& plane = planes[k];
    const AircraftModel* model = modelOf(g, plane);
    if (!model || !modelOfMode(*model, g.classifyMode)) continue;
    // Held by reference, so that opening a group also records its index for the model's later
    // aircraft.
    int& group = groupOfModel[static_cast<std::size_t>(plane.model)];
    if (group < 0) {
      group = static_cast<int>(groups.size());
      groups.push_back({plane.model, 0, 0, 0});
    }
    ModelGroup& row = groups[static_cast<std::size_t>(group)];
    // Aircraft on order stay out of the other two counts. One ordered, one flying a route and one
    // without a route give onOrder 1, inService 2 and idle 1.
    if (plane.status > 0) {
      ++row.onOrder;
    } else {
      ++row.inService;
      if (plane.routeId == -1) ++row.idle;
    }
  }
  return groups;
}

bool planeListed(const Global& g, int k) {
  const PlaneRecord& plane = g.planes[g.viewedCompany][k];
  if (g.planeListAll) {
    const AircraftModel* model = modelOf(g, plane);
    return model && modelOfMode(*model, g.classifyMode);
  }
  return plane.model == g.planeListModel;
}

std::vector<int> listedPlanes(const Global& g) {
  std::vector<int> listed;
  const int n = slotCount(g);
  listed.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    if (planeListed(g, k)) listed.push_back(k);
  }
  return listed;
}

PlaneUse planeUse(const PlaneRecord& plane) {
  // Status is tested before the route, so an ordered or offered aircraft without a route does not
  // count as idle. The enumerators' order is also the sort order of the groups in the route key.
  if (plane.status > 0) return PlaneUse::kOnOrder;
  if (plane.status < 0) return PlaneUse::kOnMarket;
  if (plane.routeId == -1) return PlaneUse::kIdle;
  return PlaneUse::kOnRoute;
}

namespace {

// Calls `use` with the function that gives an aircraft's key for the sort key.
template <class Use>
void withKeyOf(const Global& g, std::int32_t key, Use use) {
  // Every path calls `use` exactly once, even for an unknown key. orderPlaneList relies on this,
  // because its filter and reset run inside that call. Choosing the key function here keeps the
  // switch out of the loop over aircraft.
  switch (key) {
    case kSortByModel:
      // One model keeps table order: every key is the same.
      if (g.planeListAll) {
        const auto& ranks = nameRanks(g.aircraftModelNames);
        use([&](const PlaneRecord& p) -> std::int32_t { return modelNameRank(ranks, p.model); });
        return;
      }
      break;
    case kSortByRoute: {
      // Built once per sort and kept alive through the call, since the key function refers to it.
      const RouteKeys routes(g);
      use([&](const PlaneRecord& p) { return routes.key(p); });
      return;
    }
    case kSortByRange:
      use([](const PlaneRecord& p) -> std::int32_t { return p.range; });
      return;
    case kSortByLife:
      use([](const PlaneRecord& p) -> std::int32_t { return p.lifespan; });
      return;
    case kSortByValue:
      use([](const PlaneRecord& p) -> std::int32_t { return p.value; });
      return;
    case kSortBySatisfaction:
      use([](const PlaneRecord& p) -> std::int32_t { return p.satisfaction; });
      return;
    default:
      break;
  }
  use([](const PlaneRecord&) -> std::int32_t { return 0; });
}

}  // namespace

std::vector<std::int32_t> planeSortKeys(const Global& g, const std::vector<int>& listed,
                                        std::int32_t key) {
  const auto& planes = g.planes[g.viewedCompany];
  std::vector<std::int32_t> keys(listed.size());
  withKeyOf(g, key, [&](auto keyOf) {
    // keys[i] belongs to listed[i], not to table row i.
    for (std::size_t i = 0; i < listed.size(); ++i) keys[i] = keyOf(planes[listed[i]]);
  });
  return keys;
}

std::vector<int> orderPlaneList(Global& g, std::int32_t key, bool descending) {
  const int n = slotCount(g);
  const auto& planes = g.planes[g.viewedCompany];
  std::vector<int> listed;
  std::vector<std::int32_t> keys;
  listed.reserve(static_cast<std::size_t>(n));
  keys.reserve(static_cast<std::size_t>(n));
  // One pass over the table: the filter, the reset of every row and the keys of those listed.
  withKeyOf(g, key, [&](auto keyOf) {
    for (int k = 0; k < n; ++k) {
      // Reset before the filter, so that aircraft left out do not keep a position from an earlier
      // sort.
      g.listOrder[k] = 0;
      if (!planeListed(g, k)) continue;
      listed.push_back(k);
      keys.push_back(keyOf(planes[k]));
    }
  });
  // Model and route start with the smallest key, and the numeric columns from range onwards with
  // the largest. This depends on the numbering of PlaneSortKey: 2 is smallest first, 3 is largest
  // first.
  const KeyDirection direction =
      key >= kSortByRange ? KeyDirection::kLargestFirst : KeyDirection::kSmallestFirst;
  rankListOrder<std::int32_t>(std::span<std::int32_t>(g.listOrder.data(), kMaxPlanes), listed, keys,
                              direction, TieOrder::kIndexOrder, descending);
  return listed;
}

bool renovationEligible(const Global& g, int k) {
  // k indexes the own fleet in slot 0, whichever company is being viewed.
  const PlaneRecord& plane = g.planes[0][k];
  const AircraftModel* model = modelOf(g, plane);
  if (!model) return false;
  // Listing every model, each aircraft is measured against its own.
  const std::int32_t listed = g.planeListModel == -1 ? plane.model : g.planeListModel;
  return passesRenovationFilter(plane, listed, g.renovationThreshold, model->classCount);
}

void removeOwnPlane(Global& g, int i) {
  const int n = std::clamp(g.planeCount[0], 0, static_cast<int>(kMaxPlanes));
  if (i < 0 || i >= n) return;
  // The positions must be closed up before the rows move, while i still names the departing
  // aircraft. With positions 2, 0, 1 and i = 1, they become 1, 0, 0 and, after the move, 1, 0.
  const std::int32_t gone = g.listOrder[i];
  for (int k = 0; k < n; ++k) {
    if (g.listOrder[k] > gone) --g.listOrder[k];
  }
  auto& planes = g.planes[0];
  // These four arrays are parallel by table index and must shift together, or captains, delivery
  // times and positions would belong to the wrong aircraft. For the last row the ranges are empty
  // and nothing moves.
  std::move(planes.begin() + i + 1, planes.begin() + n, planes.begin() + i);
  std::move(g.captainNames.begin() + i + 1, g.captainNames.begin() + n, g.captainNames.begin() + i);
  std::move(g.planeDeliveryTimes.begin() + i + 1, g.planeDeliveryTimes.begin() + n,
            g.planeDeliveryTimes.begin() + i);
  std::move(g.listOrder.begin() + i + 1, g.listOrder.begin() + n, g.listOrder.begin() + i);
  // The freed last row holds nothing.
  planes[n - 1] = PlaneRecord{};
  g.captainNames[n - 1].clear();
  g.planeDeliveryTimes[n - 1] = 0;
  g.listOrder[n - 1] = 0;
  g.planeCount[0] = n - 1;
}

int planeAtListPosition(const Global& g, int position) {
  const int n = slotCount(g);
  for (int k = 0; k < n; ++k) {
    // Aircraft outside the list hold position 0 after a sort, so the position alone would confuse
    // them with the first listed one.
    if (g.listOrder[k] == position && planeListed(g, k)) return k;
  }
  return -1;
}

}  // namespace vantorra
