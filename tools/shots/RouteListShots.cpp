// The route list, a route's detail and its revenue trend, and the change to all routes, over a
// believable network from London.
#include <array>
#include <memory>

#include "ShotCatalogue.h"
#include "core/rules/ListOrder.h"
#include "core/state/Global.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "routes/RouteDetail.h"
#include "routes/RouteList.h"
#include "routes/RouteTrend.h"
#include "routes/SetAllRoute.h"

namespace vantorra {
namespace {

// Builds a fixed network of thirty aircraft and eighteen routes in the shared game state, then
// opens the route screens on it. Each shot starts by calling network(), which also resets sorting,
// scrolling and the way the detail was opened, so shots don't inherit from one another. Choices
// particular to a shot are therefore written after that call and before the screen is created. The
// finished screen goes through under(), which hangs it below a node tagged as the main screen.
constexpr int kLondon = 397;

// Eighteen routes from London and between the company's other airports, a few new, one waiting
// for a partner, a couple shared, some cargo.
Global& network() {
  Global& g = useShotAirline();
  g.currentTurn = 363;
  g.endTurn = 600;
  g.classifyMode = 0;
  g.routeListType = g.savedRouteListType = 0;
  g.routeListFromAirport = false;
  g.routeDetailFromMap = g.routeDetailFromPlane = g.routeDetailFromAllianceMail = false;
  g.listSorts = {};
  g.savedListSorts = {};
  // Each list's saved scroll position is put back as well, or a list scrolled in an earlier shot
  // could open part way down.
  for (ListScrollState& s : g.listScrolls) s = {0, Vec2(0, kListOpensAtTop)};
  // Clearing the whole table leaves the four pairs filled at the end as the only ones with rivals.
  for (auto& row : g.cityPairOthers[0]) row.fill(CityPairStat{});
  // Both counts start at 0 because the loops below append through them: each step uses the count
  // as the index and then raises it, ending at 30 aircraft and 18 routes.
  g.planeCount[0] = 0;
  g.routeCount[0] = 0;
  // The six models repeat through the fleet, so model 90, in the fifth place, falls to ids 5, 11,
  // 17, 23 and 29. The cargo routes below pick their aircraft by that pattern, so a change to this
  // order or to the length must be matched there.
  const std::array<int, 6> models{96, 96, 40, 12, 90, 96};
  for (int i = 0; i < 30; ++i) {
    PlaneRecord& p = g.planes[0][static_cast<std::size_t>(g.planeCount[0]++)];
    p = PlaneRecord{};
    p.id = i + 1;
    p.model = models[static_cast<std::size_t>(i % 6)];
    p.speed = 0.78f;
    p.lifespan = 180;
    // A model without cabin classes puts all its 45 seats in the first slot. The others get 138
    // and 16, and one aircraft in three also has 8 in the third class.
    p.seats = g.aircraftModels[static_cast<std::size_t>(p.model)].classCount == 0
                  ? std::array<std::int32_t, 3>{45, 0, 0}
                  : std::array<std::int32_t, 3>{138, 16, i % 3 == 0 ? 8 : 0};
  }
  struct Row {
    int city0, city1, classify, status, planes, schedule, sat, occupancy, traffic, profit;
    bool opened;
  };
  // The shots address these rows by position: 0 and 1 are passenger details, 14 and 15 cargo ones.
  // New rows belong at the end, or the indices passed to detailOf must move too.
  const std::array<Row, 18> rows{{
      {kLondon, 403, 0, 0, 3, 21, 82, 86, 12'480, 2'310, false},
      {kLondon, 129, 0, 0, 2, 28, 74, 91, 9'870, 1'260, false},
      {kLondon, 200, 0, 4, 1, 14, 66, 72, 4'320, 410, false},
      {kLondon, 300, 0, 0, 2, 20, 18, 48, 3'100, -220, false},
      {403, 129, 0, 0, 2, 12, 71, 79, 6'400, 950, false},
      {kLondon, 12, 0, 0, 1, 9, 0, 0, 0, 0, true},
      {kLondon, 45, 0, 2, 0, 7, 58, 64, 1'900, 180, false},
      {kLondon, 88, 0, 1, 0, 0, 0, 0, 0, 0, false},
      {129, 200, 0, 0, 1, 10, 63, 70, 2'760, 320, false},
      {kLondon, 150, 0, 0, 3, 24, 88, 94, 11'200, 2'840, false},
      {kLondon, 260, 0, 0, 2, 16, 45, 57, 3'980, 140, false},
      {kLondon, 310, 0, 0, 1, 8, 52, 61, 1'720, 90, false},
      {kLondon, 355, 0, 0, 2, 18, 77, 83, 5'100, 1'020, false},
      {kLondon, 430, 0, 0, 1, 6, 34, 42, 980, -80, false},
      {kLondon, 403, 1, 0, 1, 7, 0, 76, 1'820, 640, false},
      {kLondon, 129, 1, 0, 1, 10, 0, 68, 2'260, 510, false},
      {403, 300, 1, 0, 1, 5, 0, 55, 940, 120, false},
      {kLondon, 201, 1, 0, 1, 4, 0, 0, 0, 0, true},
  }};
  // The counter runs on across all rows, so aircraft are dealt in turn. The first route takes ids
  // 1, 2 and 3 and the second goes on with 4. The passenger routes use up 21, so the first cargo
  // route gets 5 + 6 * (21 % 5) = 11.
  int plane = 0;
  for (const Row& row : rows) {
    const auto index = static_cast<std::size_t>(g.routeCount[0]++);
    RouteRecord& r = g.routes[0][index];
    r = RouteRecord{};
    r.id = static_cast<int>(index) + 1;
    r.classify = row.classify;
    r.status = row.status;
    r.city0 = row.city0;
    r.city1 = row.city1;
    // -1 marks an empty slot, as real ids start at 1. A row with no planes keeps all its slots
    // empty.
    r.planeIds.fill(-1);
    for (int k = 0; k < row.planes; ++k) {
      // Cargo routes fly the freighters (every sixth aircraft from the fifth).
      const int id = row.classify == 1 ? 5 + 6 * (plane++ % 5) : 1 + (plane++ % 30);
      r.planeIds[static_cast<std::size_t>(k)] = id;
    }
    r.schedule = row.schedule;
    // The fare grows with the row so that the list shows different figures. Row 0 gets 180 and
    // 450; row 14, a cargo route, has a basic of 334 and charges a quarter of it, 83 after
    // rounding down.
    const int basic = 180 + 11 * static_cast<int>(index);
    r.fares = row.classify == 1 ? std::array<std::int32_t, 3>{basic / 4, 0, 0}
                                : std::array<std::int32_t, 3>{basic, basic * 5 / 2, 0};
    r.cabinService = 0b1011'0110'0101;
    // Five values are packed into one number, five bits apart, with the lowest five bits left at
    // 0. Each value must stay below 32 or it would spill into its neighbour.
    r.meal = row.classify == 1 ? 0 : (3 << 25) | (7 << 20) | (10 << 15) | (2 << 10) | (12 << 5);
    r.satisfaction = row.sat;
    // The second class is shown 12 points emptier than the first, but not below 0: 86 gives 74,
    // and an unflown route stays at 0.
    r.classOccupancy = {row.occupancy, std::max(0, row.occupancy - 12), 0};
    r.recentOccupancy = {row.occupancy, row.occupancy - 3, row.occupancy - 8, row.occupancy - 2,
                         row.occupancy - 10};
    // The first entry is the row's own figure and the rest are derived from it, so the trend has a
    // shape: 12,480 is followed by 11,232, 9,984, 11,232 and 8,736.
    r.recentPassengers = {row.traffic, row.traffic * 9 / 10, row.traffic * 8 / 10,
                          row.traffic * 9 / 10, row.traffic * 7 / 10};
    r.recentProfits = {row.profit, row.profit - 120, row.profit / 2, row.profit - 300,
                       row.profit / 3};
    // A new route carries the current turn, 363, so currentTurn has to be set before this loop.
    r.openedTurn = row.opened ? g.currentTurn : 300;
    // Last turn's figures differ slightly from the present ones, so there is a change to show:
    // route 0 goes from 19 flights to 21 and from a fare of 170 to 180.
    g.prevTurnRoutes[0][index] = PrevTurnRoute{row.schedule - 2, {r.fares[0] - 10, r.fares[1], 0}};
  }
  // Rivals on the busiest pairs.
  for (auto [a, b, n, s] : std::array<std::array<int, 4>, 4>{{{kLondon, 403, 3, 64},
                                                              {kLondon, 129, 1, 21},
                                                              {kLondon, 200, 2, 30},
                                                              {kLondon, 150, 1, 12}}}) {
    // Each pair is written in both directions, so the figures are found whichever city a route
    // names first.
    g.cityPairOthers[0][a][b].routeCounts[0] = n;
    g.cityPairOthers[0][b][a].routeCounts[0] = n;
    g.cityPairOthers[0][a][b].scheduleSums[0] = s;
    g.cityPairOthers[0][b][a].scheduleSums[0] = s;
  }
  return g;
}

// A null screen is accepted and gives a scene with only the empty main node, so callers may pass
// on a failed create without a check.
std::shared_ptr<Scene> under(const std::shared_ptr<VTLayer>& screen) {
  auto scene = Scene::create();
  auto main = std::make_shared<Node>();
  main->setTag(TAG_MAIN_SCREEN);
  scene->addChild(main);
  if (screen) {
    screen->setOpacity(150);
    main->addChild(screen);
  }
  return scene;
}

std::shared_ptr<Scene> listShot(int classify, int fareMode, int key) {
  Global& g = network();
  g.classifyMode = classify;
  // The sort goes into the saved set, since network() has just cleared it and the list is created
  // afterwards.
  g.savedListSorts[LIST_ROUTES] = {key, false};
  auto list = RouteList::create();
  // Fare() is pressed only when the list did not open in the wanted mode, so the result doesn't
  // depend on the mode it starts in.
  if (list && fareMode != list->fareMode) list->Fare();
  return under(list);
}

// The detail of one route, opened from the map.
std::shared_ptr<RouteDetail> detailOf(int route) {
  // The route is an index into the table above, not an id: 1 opens the route whose id is 2.
  Global& g = network();
  g.currentRoute = route;
  g.routeDetailFromMap = true;
  return RouteDetail::create();
}

// Takes the edit step as a member function, prepares the fleet for it and leaves the call to the
// scheduler, because the step has to open over a detail that is already in its scene.
std::shared_ptr<Scene> editShot(void (RouteDetail::*action)()) {
  auto detail = detailOf(1);
  // The aircraft know their routes and reach far, so that the aircraft step lists the route's
  // own and the free ones.
  Global& g = Global::sharedGlobal();
  // All aircraft are first set free with -1, then the routes claim theirs, so none keeps an
  // assignment from before.
  for (int i = 0; i < g.planeCount[0]; ++i) {
    g.planes[0][static_cast<std::size_t>(i)].routeId = -1;
    g.planes[0][static_cast<std::size_t>(i)].range = 15000;
  }
  for (int route = 0; route < g.routeCount[0]; ++route) {
    const RouteRecord& r = g.routes[0][static_cast<std::size_t>(route)];
    for (std::int32_t id : r.planeIds) {
      if (id > 0) g.planes[0][static_cast<std::size_t>(id - 1)].routeId = r.id;
    }
  }
  // The route shown flies two airliners of its own.
  RouteRecord& shown = g.routes[0][1];
  shown.planeIds = {1, 7, -1, -1, -1};
  for (std::int32_t id : {1, 7}) g.planes[0][static_cast<std::size_t>(id - 1)].routeId = shown.id;
  // The callback is kept by the detail's own schedule. A strong pointer in it would make the
  // detail hold itself alive while the call is pending; with the weak one, the call does nothing
  // if the detail is gone.
  std::weak_ptr<RouteDetail> held = detail;
  if (detail) {
    detail->scheduleOnce(
        "edit",
        [held, action](float) {
          if (auto shown = held.lock()) ((*shown).*action)();
        },
        0);
  }
  return under(detail);
}

const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"RouteList", [] { return listShot(0, 0, kRouteByTable); }}},
    ShotRegistrar{Shot{"RouteList-ratios", [] { return listShot(0, 1, kRouteByProfit); }}},
    ShotRegistrar{Shot{"RouteList-cargo", [] { return listShot(1, 0, kRouteByCity); }}},
    ShotRegistrar{Shot{"RouteDetail", [] { return under(detailOf(0)); }}},
    ShotRegistrar{Shot{"RouteDetail-cargo", [] { return under(detailOf(14)); }}},
    ShotRegistrar{Shot{"RouteTrend",
                       [] {
                         auto detail = detailOf(15);
                         if (detail) {
                           detail->loadRouteTrendVC();
                           // The trend needs its own opacity, as under() sets only that of the
                           // detail.
                           detail->routeTrend()->setOpacity(150);
                         }
                         return under(detail);
                       }}},
    // The steps that change the route, over its detail: they are made once the detail is the
    // hub's screen, as when its edit buttons are touched.
    ShotRegistrar{
        Shot{"RouteDetail-planes", [] { return editShot(&RouteDetail::SelectPlaneAction); }, 1.0f}},
    ShotRegistrar{
        Shot{"RouteDetail-fares", [] { return editShot(&RouteDetail::OpenRouteAction); }, 1.0f}},
    ShotRegistrar{Shot{"RouteDetail-service",
                       [] { return editShot(&RouteDetail::SelectServiceAction); }, 1.0f}},
    ShotRegistrar{Shot{"SetAllRoute",
                       [] {
                         Global& g = network();
                         g.savedListSorts[LIST_ROUTES] = {kRouteByTable, false};
                         auto list = RouteList::create();
                         if (list) {
                           // The panel is loaded first, because setAllRoute() is read right after
                           // it. Its fields are then written directly, and updateView() is what
                           // brings them on screen.
                           list->loadSetAllRouteVC();
                           SetAllRoute* all = list->setAllRoute();
                           all->setOpacity(150);
                           all->scheduleChange = -5;
                           all->fareChanges = {8, kMaxFare, 0};
                           all->minOccupancy = 40;
                           all->maxOccupancy = 95;
                           all->updateView();
                         }
                         return under(list);
                       }}},
};

}  // namespace
}  // namespace vantorra
