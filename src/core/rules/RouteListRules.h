#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/rules/RouteRules.h"
#include "core/state/Capacities.h"
#include "core/state/Records.h"

namespace vantorra {

class Global;

// --- competition and the route list's filters

// Routes of other airlines on a route's ordered city pair in its class, for the company slot shown.
std::int32_t pairOthers(const Global& global, const RouteRecord& route);
// A route competes when two or more others fly its pair, or one does and the route is not part of
// a code share; every other route is a monopoly.
bool isCompetitionRoute(std::int32_t pairOthers, std::int32_t status);

// The route list's one rule: the class of Global::classifyMode, the competition filter of
// Global::routeListType and, while the list is filtered to an airport, one end at
// Global::routeListCity / routeListAirport.
bool passesRouteListFilters(const Global& global, const RouteRecord& route);
// The route indices of the viewed company that pass the filters, in table order.
std::vector<int> listedRoutes(const Global& global);

// The list's sort keys, the sort buttons' tags.
enum RouteListKey : std::int32_t {
  kRouteByTable = 0,
  kRouteByCity = 1,
  kRouteBySatisfaction = 2,
  kRouteByTraffic = 3,
  kRouteByOccupancy = 4,
  kRouteByProfit = 5,
  kRouteByPlane = 6,
};
// Writes the display row of every listed route into Global::listOrder (other entries are left
// alone) and returns the listed routes. City and plane names run A to Z, the figures largest
// first, equal keys in table order; `descending` turns the whole list round.
std::vector<int> orderRouteList(Global& global, int key, bool descending);
// The listed route at each display row, as the list shows it from Global::listOrder.
std::vector<int> routeListRows(const Global& global);

// --- fares

// The economy base of a route as it stands: its pair's basic fare, tripled when its first
// aircraft (of the company shown) is supersonic.
std::int32_t routeBaseFare(const Global& global, const RouteRecord& route);

// The detail screen's fare check on every refresh: which classes the route's aircraft seat
// (Global::routeClassOffered) and the route's fares brought into the band, 0 for a class without
// seats. A code-share guest's route keeps its host's fares: only its offered classes are marked.
void checkClassSeat(Global& global, RouteRecord& route);

// --- the detail's changes

// A closed route as the client keeps it: its aircraft fly no route, its schedule leaves the slots
// used at both ends (a partner's route holds none), and every later route moves down one place
// with its previous turn and its code-share text.
void closeRouteAt(Global& global, int slot, int index);
// The route turned round: the ends exchanged, the rest as it was.
void swapRouteEnds(RouteRecord& route);

// The weekly flights a route keeps with new aircraft (rows of the company's aircraft table, -1
// for an empty place): what they can fly, at most what it flies now.
std::int32_t planeChangeSchedule(const Global& global, const RouteRecord& route,
                                 std::span<const int> planeRows);
// A new schedule and fares as the client keeps them: the slots used at both ends of an own route
// follow the schedule.
void changeFareSchedule(Global& global, int slot, int index, std::int32_t schedule,
                        const FareArray<std::int32_t>& fares);
// New aircraft (ids, -1 for an empty place): the old ones fly no route, the new ones this one,
// and a lower schedule gives its slots back at both ends of an own route.
void changeRoutePlanes(Global& global, int slot, int index,
                       const std::array<std::int32_t, kPlanesPerRoute>& planeIds,
                       std::int32_t schedule);

// --- the change to all routes

// The reach of each change: flights or percent of the schedule, percent or dollars (in steps) of
// a class's fare.
inline constexpr std::int32_t kBulkScheduleLimit = 50;
inline constexpr std::int32_t kBulkPercentLimit = 50;
inline constexpr std::int32_t kBulkDollarStep = 5;
inline constexpr std::array<std::int32_t, kClassCount> kBulkDollarLimits{300, 600, 900};
// Fare levels in place of a change.
inline constexpr std::int32_t kMinFare = 10000;
inline constexpr std::int32_t kDefaultFare = 10001;
inline constexpr std::int32_t kMaxFare = 10002;

struct BulkChange {
  std::int32_t classify = 0;
  std::int32_t routeListType = 0;
  std::int32_t scheduleChange = 0;
  bool scheduleInFlights = false;
  std::array<std::int32_t, kClassCount> fareChanges{};  // or kMinFare, kDefaultFare, kMaxFare
  bool fareInDollars = false;
  std::int32_t minOccupancy = 0;
  std::int32_t maxOccupancy = 100;
  std::int32_t fareClass = -1;  // -1 the overall occupancy, else the class's
};

// Whether the change reaches a route: its class, the competition filter, its occupancy above the
// minimum and at most the maximum, and not a code share waiting or flown on a partner's route.
bool bulkChangeReaches(const BulkChange& change, const RouteRecord& route, std::int32_t pairOthers);
// The new weekly schedule: a number of flights or a percentage rounded up, at most `cap` and at
// least 1 below that.
std::int32_t bulkSchedule(std::int32_t schedule, const BulkChange& change, std::int32_t cap);
// A class's new fare: 0 stays 0; a level (the range's ends or the default fare) or a change of
// dollars or percent (rounded up), within the class's range.
std::int32_t bulkFare(std::int32_t fare, std::int32_t change, bool inDollars, FareRange range,
                      std::int32_t defaultFare);

// The client's copy of a change the server accepted: every own route it reaches gets its new
// schedule (within the free slots of both ends and what its aircraft can fly) and fares, and
// the slots used at both ends follow. Returns how many routes changed.
int applyBulkChange(Global& global, const BulkChange& change);

}  // namespace vantorra
