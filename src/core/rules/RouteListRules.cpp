/*
 * Filters and sorts a company's route table for display, and applies route changes to the local
 * game state. The filters yield table indices; orderRouteList stores a display row for each of
 * them in Global::listOrder, and routeListRows later reads those rows back under the same filters.
 * The changing functions keep three things in step: the route records, the route id held by each
 * aircraft, and the slots used at the airports of company slot 0. The display functions work on
 * the viewed company, the changing ones on a slot passed in, and applyBulkChange on slot 0.
 */
#include "core/rules/RouteListRules.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "core/rules/ListOrder.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"

namespace vantorra {
namespace {

bool isCity(std::int32_t city) {
  return city >= 0 && static_cast<std::size_t>(city) < kCityCount;
}

bool isPlace(std::int32_t place) {
  return place >= 0 && static_cast<std::size_t>(place) < kPlacesPerCity;
}

// The viewed company is forced into the valid slots, so callers can index the per-company tables
// with the result without a check of their own.
int slotOf(const Global& g) {
  return std::clamp<int>(g.viewedCompany, 0, static_cast<int>(kCompanySlots) - 1);
}

int routesOf(const Global& g, int slot) {
  return std::clamp<int>(g.routeCount[static_cast<std::size_t>(slot)], 0,
                         static_cast<int>(kMaxRoutes));
}

// Plane ids to their rows, made once for a whole table instead of a search per route.
std::unordered_map<std::int32_t, int> planeRowsById(const Global& g, int slot) {
  // The stored count is clamped to the table's capacity, so a bad count cannot carry the loop past
  // the last row.
  const int count = std::clamp<int>(g.planeCount[static_cast<std::size_t>(slot)], 0,
                                    static_cast<int>(kMaxPlanes));
  std::unordered_map<std::int32_t, int> rows;
  rows.reserve(static_cast<std::size_t>(count));
  // emplace keeps the first entry, so if an id occurs twice the lower row wins.
  for (int i = 0; i < count; ++i) rows.emplace(g.planes[static_cast<std::size_t>(slot)][i].id, i);
  return rows;
}

// Gives -1 both for an empty place (id 0 or below) and for an id the company does not have, so
// callers need one test for the two cases.
int rowOf(const std::unordered_map<std::int32_t, int>& rows, std::int32_t id) {
  if (id <= 0) return -1;
  const auto found = rows.find(id);
  return found == rows.end() ? -1 : found->second;
}

// Null when the city or place is out of range; callers then skip that end of the route. The
// pointer leads into Global, so writes through it change the game state.
AirportPresence* presenceAt(Global& g, std::int32_t city, std::int32_t place) {
  if (!isCity(city) || !isPlace(place)) return nullptr;
  return &g.myAirports[static_cast<std::size_t>(city)][static_cast<std::size_t>(place)];
}

// Builds one key per listed route, in the order of the list, so that keys[i] belongs to listed[i],
// and leaves the ranking to rankListOrder. The result goes into Global::listOrder, which is
// indexed by route, not by display row.
template <class Key, class Value>
void rankRoutes(Global& g, const std::vector<int>& listed, Value value, KeyDirection direction,
                bool descending) {
  std::vector<Key> keys;
  keys.reserve(listed.size());
  for (int route : listed) keys.push_back(value(route));
  rankListOrder<Key>(std::span<std::int32_t>(g.listOrder.data(), kMaxRoutes), listed, keys,
                     direction, TieOrder::kIndexOrder, descending);
}

std::int32_t othersOn(const Global& g, int slot, const RouteRecord& route) {
  // City numbers and class index the table directly, so a route with any of them out of range
  // counts as having no others.
  if (!isCity(route.city0) || !isCity(route.city1) || route.classify < 0 ||
      static_cast<std::size_t>(route.classify) >= kTransportKinds) {
    return 0;
  }
  return g
      .cityPairOthers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(route.city0)]
                     [static_cast<std::size_t>(route.city1)]
      .routeCounts[static_cast<std::size_t>(route.classify)];
}

}  // namespace

// Bound to the viewed company. The pair is ordered, so after swapRouteEnds the count is read from
// a different entry.
std::int32_t pairOthers(const Global& g, const RouteRecord& route) {
  return othersOn(g, slotOf(g), route);
}

bool isCompetitionRoute(std::int32_t others, std::int32_t status) {
  if (others >= 2) return true;
  // With exactly one other route the status decides: one other and ROUTE_STATUS_NORMAL competes,
  // one other and ROUTE_STATUS_CODESHARE_GUEST does not.
  return others == 1 && (status == ROUTE_STATUS_NORMAL || status == ROUTE_STATUS_3);
}

bool passesRouteListFilters(const Global& g, const RouteRecord& route) {
  if (route.classify != g.classifyMode) return false;
  // Type 1 keeps the competing routes and type 2 the rest; any other value switches this filter
  // off.
  if (g.routeListType == 1 || g.routeListType == 2) {
    const bool competing = isCompetitionRoute(pairOthers(g, route), route.status);
    if (competing != (g.routeListType == 1)) return false;
  }
  if (g.routeListFromAirport) {
    // City and airport must match at the same end. The city of one end with the airport number of
    // the other does not pass.
    const bool first = route.city0 == g.routeListCity && route.airport0 == g.routeListAirport;
    const bool second = route.city1 == g.routeListCity && route.airport1 == g.routeListAirport;
    if (!first && !second) return false;
  }
  return true;
}

std::vector<int> listedRoutes(const Global& g) {
  const int slot = slotOf(g);
  const int count = routesOf(g, slot);
  std::vector<int> listed;
  listed.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (passesRouteListFilters(g, g.routes[static_cast<std::size_t>(slot)][i])) {
      listed.push_back(i);
    }
  }
  return listed;
}

std::vector<int> orderRouteList(Global& g, int key, bool descending) {
  const int slot = slotOf(g);
  const auto& routes = g.routes[static_cast<std::size_t>(slot)];
  std::vector<int> listed = listedRoutes(g);
  // Only the entries of listed routes are reset. Those of filtered-out routes keep their old rows,
  // so listOrder has meaning only together with the list it was made for.
  for (int route : listed) g.listOrder[static_cast<std::size_t>(route)] = 0;
  auto cityName = [&g](std::int32_t city) -> const std::string& {
    // Static because the lambda returns a reference: a local string would be gone by the time the
    // caller reads it.
    static const std::string none;
    return isCity(city) ? g.cityNames[static_cast<std::size_t>(city)] : none;
  };
  switch (key) {
    case kRouteByCity:
      rankRoutes<std::pair<std::string, std::string>>(
          g, listed,
          [&](int r) {
            return std::pair(cityName(routes[static_cast<std::size_t>(r)].city0),
                             cityName(routes[static_cast<std::size_t>(r)].city1));
          },
          KeyDirection::kSmallestFirst, descending);
      break;
    case kRouteBySatisfaction:
      rankRoutes<std::int32_t>(
          g, listed, [&](int r) { return routes[static_cast<std::size_t>(r)].satisfaction; },
          KeyDirection::kLargestFirst, descending);
      break;
    case kRouteByTraffic:
      rankRoutes<std::int32_t>(
          g, listed, [&](int r) { return routes[static_cast<std::size_t>(r)].recentPassengers[0]; },
          KeyDirection::kLargestFirst, descending);
      break;
    case kRouteByOccupancy:
      rankRoutes<std::int32_t>(
          g, listed, [&](int r) { return routes[static_cast<std::size_t>(r)].recentOccupancy[0]; },
          KeyDirection::kLargestFirst, descending);
      break;
    case kRouteByProfit:
      rankRoutes<std::int32_t>(
          g, listed, [&](int r) { return routes[static_cast<std::size_t>(r)].recentProfits[0]; },
          KeyDirection::kLargestFirst, descending);
      break;
    case kRouteByPlane: {
      // A route whose first aircraft is not found sorts as a blank.
      const auto planeRows = planeRowsById(g, slot);
      rankRoutes<std::string>(
          g, listed,
          [&](int r) -> std::string {
            const int plane = rowOf(planeRows, routes[static_cast<std::size_t>(r)].planeIds[0]);
            if (plane < 0) return " ";
            const std::int32_t model =
                g.planes[static_cast<std::size_t>(slot)][static_cast<std::size_t>(plane)].model;
            if (model < 0 || static_cast<std::size_t>(model) >= kModelCount) return " ";
            return g.aircraftModelNames[static_cast<std::size_t>(model)];
          },
          KeyDirection::kSmallestFirst, descending);
      break;
    }
    default: {
      // The table's own order.
      const int count = static_cast<int>(listed.size());
      // This branch also takes any unknown key. With routes 2, 5 and 7 listed, they get rows 0, 1,
      // 2, or 2, 1, 0 when descending.
      for (int row = 0; row < count; ++row) {
        g.listOrder[static_cast<std::size_t>(listed[static_cast<std::size_t>(row)])] =
            descending ? count - row - 1 : row;
      }
      break;
    }
  }
  return listed;
}

std::vector<int> routeListRows(const Global& g) {
  // The filters are run afresh here, while the rows come from the last ordering. After a change of
  // filter or of the route table, orderRouteList has to run first, or routes are placed by
  // outdated rows.
  const std::vector<int> listed = listedRoutes(g);
  return entriesByRow(std::span<const std::int32_t>(g.listOrder.data(), kMaxRoutes), listed);
}

// --- fares -----------------------------------------------------------------------------------

std::int32_t routeBaseFare(const Global& g, const RouteRecord& route) {
  // Stays -1 when the first place is empty or its aircraft is not found; the fare is then worked
  // out without a model. Aircraft in the later places have no influence.
  std::int32_t firstModel = -1;
  if (route.planeIds[0] > 0) {
    const int plane = getPlaneArrayIndex(g, route.planeIds[0]);
    if (plane >= 0) {
      firstModel =
          g.planes[static_cast<std::size_t>(slotOf(g))][static_cast<std::size_t>(plane)].model;
    }
  }
  return getRouteBaseFare(g, route.city0, route.city1, route.classify, firstModel);
}

// Works on the viewed company's aircraft and overwrites the route's fares, so a fare set for a
// class that has lost its last seat is not kept.
void checkClassSeat(Global& g, RouteRecord& route) {
  if (route.status == ROUTE_STATUS_CODESHARE_GUEST) {
    // A guest's offered classes are read off the fares, where 0 means not offered, and the
    // function returns before any fare is altered.
    for (std::size_t c = 0; c < kClassCount; ++c) g.routeClassOffered[c] = route.fares[c] != 0;
    return;
  }
  const FareArray<FareRange> ranges = getFareRanges(routeBaseFare(g, route));
  const auto& planes = g.planes[static_cast<std::size_t>(slotOf(g))];
  for (std::size_t c = 0; c < kClassCount; ++c) {
    bool seated = false;
    for (std::int32_t id : route.planeIds) {
      if (id <= 0) continue;
      const int plane = getPlaneArrayIndex(g, id);
      // One aircraft with seats in the class is enough for the whole route to offer it.
      if (plane >= 0 && planes[static_cast<std::size_t>(plane)].seats[c] > 0) seated = true;
    }
    g.routeClassOffered[c] = seated ? 1 : 0;
    route.fares[c] = seated ? clampFare(route.fares[c], ranges[c]) : 0;
  }
}

// --- the detail's changes -------------------------------------------------------------------

void closeRouteAt(Global& g, int slot, int index) {
  // An invalid slot or index leaves everything unchanged.
  if (slot < 0 || static_cast<std::size_t>(slot) >= kCompanySlots) return;
  const int count = routesOf(g, slot);
  if (index < 0 || index >= count) return;
  auto& routes = g.routes[static_cast<std::size_t>(slot)];
  RouteRecord& r = routes[static_cast<std::size_t>(index)];
  const auto planeRows = planeRowsById(g, slot);
  // The aircraft and slots are released before the rows move: r refers to the row at index, which
  // the shift below overwrites with the next route.
  for (std::int32_t id : r.planeIds) {
    const int plane = rowOf(planeRows, id);
    if (plane >= 0)
      g.planes[static_cast<std::size_t>(slot)][static_cast<std::size_t>(plane)].routeId = -1;
  }
  // Only slot 0 has its use of airport slots tracked in myAirports, so closing another company's
  // route must not touch it.
  if (slot == 0 && r.status != ROUTE_STATUS_CODESHARE_GUEST) {
    for (AirportPresence* end :
         {presenceAt(g, r.city0, r.airport0), presenceAt(g, r.city1, r.airport1)}) {
      if (end) end->slotsUsed -= r.schedule;
    }
  }
  auto& before = g.prevTurnRoutes[static_cast<std::size_t>(slot)];
  auto& texts = g.routeCodeShareTexts[static_cast<std::size_t>(slot)];
  // The three tables are parallel and must shift together. With 5 routes and index 2, rows 3 and 4
  // move to 2 and 3, row 4 is blanked and the count becomes 4. Route indices kept from before the
  // call, such as those in a displayed list, no longer fit. Aircraft need no update, because they
  // hold the route's id and not its row.
  for (int i = index; i + 1 < count; ++i) {
    routes[static_cast<std::size_t>(i)] = routes[static_cast<std::size_t>(i + 1)];
    before[static_cast<std::size_t>(i)] = before[static_cast<std::size_t>(i + 1)];
    texts[static_cast<std::size_t>(i)] = std::move(texts[static_cast<std::size_t>(i + 1)]);
  }
  routes[static_cast<std::size_t>(count - 1)] = RouteRecord{};
  before[static_cast<std::size_t>(count - 1)] = PrevTurnRoute{};
  texts[static_cast<std::size_t>(count - 1)].clear();
  g.routeCount[static_cast<std::size_t>(slot)] = count - 1;
}

void swapRouteEnds(RouteRecord& route) {
  // City and airport go together, since an airport number has meaning only within its city.
  std::swap(route.city0, route.city1);
  std::swap(route.airport0, route.airport1);
}

std::int32_t planeChangeSchedule(const Global& g, const RouteRecord& route,
                                 std::span<const int> planeRows) {
  const auto& planes = g.planes[static_cast<std::size_t>(slotOf(g))];
  const int count = std::clamp<int>(g.planeCount[static_cast<std::size_t>(slotOf(g))], 0,
                                    static_cast<int>(kMaxPlanes));
  std::vector<float> speeds;
  for (int row : planeRows) {
    // Rows outside the viewed company's table, including the -1 of an empty place, add no speed.
    if (row >= 0 && row < count) speeds.push_back(planes[static_cast<std::size_t>(row)].speed);
  }
  const std::int32_t distance =
      isCity(route.city0) && isCity(route.city1) ? getDistance(g, route.city0, route.city1) : 0;
  // The present schedule is the upper bound, so faster aircraft never raise it: if 14 flights are
  // flown and 20 are possible, the result is 14.
  return std::min(getPlaneCap(distance, speeds), route.schedule);
}

namespace {

// The slots used at both ends of an own route move with its schedule.
void moveSlotsUsed(Global& g, int slot, const RouteRecord& r, std::int32_t schedule) {
  if (slot != 0) return;
  for (AirportPresence* end :
       {presenceAt(g, r.city0, r.airport0), presenceAt(g, r.city1, r.airport1)}) {
    if (end) end->slotsUsed += schedule - r.schedule;
  }
}

// Null for an invalid slot or index, which the callers treat as nothing to do. The pointer refers
// to a table row and stops matching its route once closeRouteAt shifts the rows.
RouteRecord* routeAt(Global& g, int slot, int index) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= kCompanySlots) return nullptr;
  if (index < 0 || index >= routesOf(g, slot)) return nullptr;
  return &g.routes[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
}

}  // namespace

// Schedule and fares are stored as given, with no clamping here, so the caller has to pass values
// already within their limits.
void changeFareSchedule(Global& g, int slot, int index, std::int32_t schedule,
                        const FareArray<std::int32_t>& fares) {
  RouteRecord* r = routeAt(g, slot, index);
  if (!r) return;
  moveSlotsUsed(g, slot, *r, schedule);
  r->schedule = schedule;
  r->fares = fares;
}

void changeRoutePlanes(Global& g, int slot, int index,
                       const std::array<std::int32_t, kPlanesPerRoute>& planeIds,
                       std::int32_t schedule) {
  RouteRecord* r = routeAt(g, slot, index);
  if (!r) return;
  auto& planes = g.planes[static_cast<std::size_t>(slot)];
  const auto planeRows = planeRowsById(g, slot);
  // The old aircraft are released first and the new ones assigned after. An aircraft that stays on
  // the route is freed and then taken again; in the reverse order it would end up without a route.
  for (std::int32_t id : r->planeIds) {
    const int plane = rowOf(planeRows, id);
    if (plane >= 0) planes[static_cast<std::size_t>(plane)].routeId = -1;
  }
  for (std::size_t i = 0; i < kPlanesPerRoute; ++i) {
    const int plane = rowOf(planeRows, planeIds[i]);
    // An id the company does not have is stored as -1, so the route never refers to an aircraft
    // that is missing from the table.
    r->planeIds[i] = plane < 0 ? -1 : planeIds[i];
    if (plane >= 0) planes[static_cast<std::size_t>(plane)].routeId = r->id;
  }
  // A change of aircraft can only lower the schedule; an equal or higher value is ignored.
  if (schedule < r->schedule) {
    moveSlotsUsed(g, slot, *r, schedule);
    r->schedule = schedule;
  }
}

// --- the change to all routes ----------------------------------------------------------------

bool bulkChangeReaches(const BulkChange& change, const RouteRecord& route, std::int32_t others) {
  if (route.classify != change.classify) return false;
  if (route.status == ROUTE_STATUS_CODESHARE_PENDING ||
      route.status == ROUTE_STATUS_CODESHARE_GUEST) {
    return false;
  }
  if (change.routeListType == 1 || change.routeListType == 2) {
    if (isCompetitionRoute(others, route.status) != (change.routeListType == 1)) return false;
  }
  std::int32_t occupancy = route.recentOccupancy[0];
  // A fare class outside the valid range, such as the default -1, leaves the overall occupancy in
  // use.
  if (change.fareClass >= 0 && change.fareClass < static_cast<std::int32_t>(kClassCount)) {
    occupancy = route.classOccupancy[static_cast<std::size_t>(change.fareClass)];
  }
  // The lower bound is excluded and the upper included: with 50 to 70, a route at 50 is left out
  // and one at 70 is reached. Adjoining ranges therefore never reach a route twice.
  return change.minOccupancy < occupancy && occupancy <= change.maxOccupancy;
}

std::int32_t bulkSchedule(std::int32_t schedule, const BulkChange& change, std::int32_t cap) {
  std::int32_t next = 0;
  if (change.scheduleInFlights) {
    next = schedule + change.scheduleChange;
  } else {
    // Rounding is upward for cuts too, which makes them smaller: 7 flights at +10 % gain 0.7,
    // rounded to 1, and become 8; at -50 % they lose 3.5, rounded to 3, and become 4.
    const float step = std::ceil(static_cast<float>(schedule) *
                                 static_cast<float>(change.scheduleChange) / 100.0f);
    next = static_cast<std::int32_t>(static_cast<float>(schedule) + step);
  }
  // With a cap of 5, a result of 8 becomes 5 and a result of -3 becomes 1.
  if (next > cap) return cap;
  if (next <= 0) return 1;
  return next;
}

std::int32_t bulkFare(std::int32_t fare, std::int32_t change, bool inDollars, FareRange range,
                      std::int32_t defaultFare) {
  // A fare of 0 marks a class that is not sold, so not even a fare level may give it a price.
  if (fare <= 0) return 0;
  std::int32_t next = 0;
  // The level codes share the parameter with ordinary changes and are told apart by value alone,
  // so an ordinary change must never reach 10000; the bulk limits of 50 percent and 900 dollars
  // stay far below.
  switch (change) {
    case kMinFare:
      next = range.min;
      break;
    case kDefaultFare:
      next = defaultFare;
      break;
    case kMaxFare:
      next = range.max;
      break;
    default:
      if (inDollars) {
        next = fare + change;
      } else {
        // Rounded up as in bulkSchedule: a fare of 333 at +10 % rises by 34 to 367, at -10 % it
        // falls by 33 to 300.
        const float step =
            std::ceil(static_cast<float>(fare) * static_cast<float>(change) / 100.0f);
        next = static_cast<std::int32_t>(static_cast<float>(fare) + step);
      }
      break;
  }
  return clampFare(next, range);
}

// Works on company slot 0 whatever company is viewed, which is why it uses othersOn with a fixed
// slot instead of pairOthers. Routes are handled in table order and each one updates the slots
// used at once, so an earlier route can take free slots that a later one at the same airport would
// have needed.
int applyBulkChange(Global& g, const BulkChange& change) {
  auto& routes = g.routes[0];
  const auto& planes = g.planes[0];
  const auto planeRows = planeRowsById(g, 0);
  const int count = routesOf(g, 0);
  int changed = 0;
  for (int i = 0; i < count; ++i) {
    RouteRecord& r = routes[static_cast<std::size_t>(i)];
    if (!bulkChangeReaches(change, r, othersOn(g, 0, r))) continue;

    const int first = rowOf(planeRows, r.planeIds[0]);
    const std::int32_t base =
        getRouteBaseFare(g, r.city0, r.city1, r.classify,
                         first >= 0 ? planes[static_cast<std::size_t>(first)].model : -1);
    // Default fares and ranges come from the same base, so a reset to the default and the clamping
    // that follows rest on one price level.
    const FareArray<std::int32_t> defaults = getDefaultFares(base);
    const FareArray<FareRange> ranges = getFareRanges(base);

    AirportPresence* end0 = presenceAt(g, r.city0, r.airport0);
    AirportPresence* end1 = presenceAt(g, r.city1, r.airport1);
    std::array<float, kPlanesPerRoute> speeds{};
    std::size_t flying = 0;
    for (std::int32_t id : r.planeIds) {
      const int plane = rowOf(planeRows, id);
      // Speeds are packed to the front, so empty places between aircraft leave no zero speeds in
      // the span passed on below.
      if (plane >= 0) speeds[flying++] = planes[static_cast<std::size_t>(plane)].speed;
    }
    // The tighter of two limits: the free slots, held minus used, at the two ends, and what the
    // aircraft can fly. An end without a presence record counts as having no free slots.
    const std::int32_t cap =
        std::min(getSlotCap(end0 ? end0->slotsHeld - end0->slotsUsed : 0,
                            end1 ? end1->slotsHeld - end1->slotsUsed : 0, r.schedule),
                 getPlaneCap(getDistance(g, r.city0, r.city1),
                             std::span<const float>(speeds.data(), flying)));
    const std::int32_t schedule = bulkSchedule(r.schedule, change, cap);

    for (std::size_t c = 0; c < kClassCount; ++c) {
      r.fares[c] =
          bulkFare(r.fares[c], change.fareChanges[c], change.fareInDollars, ranges[c], defaults[c]);
    }
    // The slots used are moved while r.schedule still holds the old value; storing the new
    // schedule first would make the difference 0.
    if (end0) end0->slotsUsed += schedule - r.schedule;
    if (end1) end1->slotsUsed += schedule - r.schedule;
    r.schedule = schedule;
    // Counts routes reached, including those whose schedule and fares come out the same as before.
    ++changed;
  }
  return changed;
}

}  // namespace vantorra
