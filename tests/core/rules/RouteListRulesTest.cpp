/*
 * Exercises the route list on a game state built by hand: which routes are listed, in what order,
 * and how fares, aircraft and schedules change singly or in bulk. Routes name aircraft by id, and
 * the fleet table supplies the speed, seats and model behind flight limits and fares. Some calls
 * leave their results in the shared state, such as the row order and the offered classes, so they
 * must run before those are read. A schedule change has to be matched by the slots used at both
 * ends.
 */
#include "core/rules/RouteListRules.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"

namespace vantorra {
namespace {

class RouteListRulesTest : public testing::Test {
 protected:
  // Declared before g, since members are built in this order and g refers to the object held here.
  // The fixture is built anew for each test, so changes do not carry over.
  std::unique_ptr<Global> owned = std::make_unique<Global>();
  Global& g = *owned;

  RouteRecord& addRoute(int city0, int city1, int classify = 0) {
    // The record is filled in place, so references from earlier calls stay usable while routes are
    // added. Its id is one above its table index: the first route has index 0 and id 1.
    RouteRecord& r = g.routes[0][static_cast<std::size_t>(g.routeCount[0]++)];
    r = RouteRecord{};
    r.id = g.routeCount[0];
    r.classify = classify;
    r.city0 = city0;
    r.city1 = city1;
    r.planeIds.fill(-1);
    return r;
  }
  PlaneRecord& addPlane(int id, int model, float speed) {
    // Routes refer to a plane by id, not by this table position, so the tests can use an id that
    // was never added for an aircraft that is gone.
    PlaneRecord& p = g.planes[0][static_cast<std::size_t>(g.planeCount[0]++)];
    p = PlaneRecord{};
    p.id = id;
    p.model = model;
    p.speed = speed;
    p.seats = {100, 0, 0};
    return p;
  }
  void others(int city0, int city1, int count, int classify = 0) {
    // The count is stored for this order of the cities alone; a route running the other way reads
    // a different entry.
    g.cityPairOthers[0][city0][city1].routeCounts[classify] = count;
  }
  // Two cities some 5,500 km apart.
  void placeCities() {
    // Coordinates are in radians. City 3 lies some 340 km from city 1.
    g.cities[1] = {.longitude = -0.002195f, .latitude = 0.898993f};
    g.cities[2] = {.longitude = -1.291648f, .latitude = 0.710598f};
    g.cities[3] = {.longitude = 0.0400f, .latitude = 0.8530f};
  }
};

TEST_F(RouteListRulesTest, EveryRouteIsCompetitionOrMonopolyByItsRivalsAndItsShare) {
  struct Case {
    int others;
    int status;
    bool competing;
  };
  const Case cases[] = {
      {0, ROUTE_STATUS_NORMAL, false},
      {-1, ROUTE_STATUS_NORMAL, false},
      {1, ROUTE_STATUS_NORMAL, true},
      {1, ROUTE_STATUS_3, true},
      {1, ROUTE_STATUS_CODESHARE_PENDING, false},
      {1, ROUTE_STATUS_CODESHARE_GUEST, false},
      {1, ROUTE_STATUS_CODESHARE_HOST, false},
      {2, ROUTE_STATUS_CODESHARE_GUEST, true},
      {2, ROUTE_STATUS_CODESHARE_HOST, true},
  };
  // A single counted rival is not competition for a code-share guest or host, but two are. On a
  // normal route one is enough, and a negative count is treated like none.
  for (const Case& c : cases) {
    EXPECT_EQ(isCompetitionRoute(c.others, c.status), c.competing)
        << c.others << " others, status " << c.status;
  }
}

TEST_F(RouteListRulesTest, TheFiltersTakeClassCompetitionAndOneAirport) {
  addRoute(1, 2);                                          // 0: monopoly
  addRoute(1, 3).status = ROUTE_STATUS_CODESHARE_PENDING;  // 1: one rival, waiting: monopoly
  addRoute(2, 3);                                          // 2: competition
  addRoute(1, 2, 1);                                       // 3: cargo
  addRoute(3, 1).airport1 = 1;                             // 4: the other airport of city 1
  others(1, 3, 1);
  others(2, 3, 1);

  g.classifyMode = 0;
  // The results are table indexes, not route ids.
  EXPECT_EQ(listedRoutes(g), (std::vector<int>{0, 1, 2, 4}));
  g.routeListType = 1;
  EXPECT_EQ(listedRoutes(g), (std::vector<int>{2}));
  g.routeListType = 2;
  // Route 4 runs from 3 to 1 while the rival was counted for 1 to 3, so it stays a monopoly.
  EXPECT_EQ(listedRoutes(g), (std::vector<int>{0, 1, 4}));
  g.routeListType = 0;
  g.routeListFromAirport = true;
  g.routeListCity = 1;
  g.routeListAirport = 0;
  EXPECT_EQ(listedRoutes(g), (std::vector<int>{0, 1}));
  g.routeListAirport = 1;
  // City 1 is the second end of route 4, so the airport filter has to look at both ends.
  EXPECT_EQ(listedRoutes(g), (std::vector<int>{4}));
  g.routeListFromAirport = false;
  g.classifyMode = 1;
  EXPECT_EQ(listedRoutes(g), (std::vector<int>{3}));
}

TEST_F(RouteListRulesTest, KeysOrderNamesFromAAndFiguresFromTheLargestTiesInTableOrder) {
  g.cityNames[1] = "Berlin";
  g.cityNames[2] = "Athens";
  g.cityNames[3] = "Cairo";
  g.aircraftModelNames[4] = "B707";
  g.aircraftModelNames[5] = "A300";
  addPlane(11, 4, 0.8f);
  addPlane(12, 5, 0.8f);
  RouteRecord& berlinCairo = addRoute(1, 3);
  RouteRecord& athensCairo = addRoute(2, 3);
  RouteRecord& berlinAthens = addRoute(1, 2);
  RouteRecord& berlinCairo2 = addRoute(1, 3);
  // Routes 0 and 2 tie at 50: table order puts 0 first, and the descending list, an exact reverse,
  // puts 2 first.
  berlinCairo.recentProfits[0] = 50;
  athensCairo.recentProfits[0] = 90;
  berlinAthens.recentProfits[0] = 50;
  berlinCairo2.recentProfits[0] = -5;
  berlinCairo.planeIds[0] = 11;
  athensCairo.planeIds[0] = 12;
  berlinAthens.planeIds[0] = 99;  // not in the fleet: sorts as a blank
  berlinCairo2.planeIds[0] = 11;

  struct Case {
    int key;
    bool descending;
    std::vector<int> rows;  // route index by display row
  };
  const Case cases[] = {
      {kRouteByTable, false, {0, 1, 2, 3}},  {kRouteByTable, true, {3, 2, 1, 0}},
      {kRouteByCity, false, {1, 2, 0, 3}},   {kRouteByCity, true, {3, 0, 2, 1}},
      {kRouteByProfit, false, {1, 0, 2, 3}}, {kRouteByProfit, true, {3, 2, 0, 1}},
      {kRouteByPlane, false, {2, 1, 0, 3}},
  };
  for (const Case& c : cases) {
    // The order is kept in g, where routeListRows finds it, so the rows can be read only after
    // this call.
    orderRouteList(g, c.key, c.descending);
    EXPECT_EQ(routeListRows(g), c.rows) << "key " << c.key << (c.descending ? " down" : " up");
  }
}

TEST_F(RouteListRulesTest, TheFareCheckBringsFaresIntoTheBandAndZeroesClassesWithoutSeats) {
  placeCities();
  const int basic = getBasicFare(g, 1, 2, 0);
  const FareArray<FareRange> ranges = getFareRanges(basic);
  PlaneRecord& plane = addPlane(7, 3, 0.8f);
  plane.seats = {120, 20, 0};
  RouteRecord& r = addRoute(1, 2);
  r.planeIds[0] = 7;
  r.fares = {1, 1'000'000, 400};
  checkClassSeat(g, r);
  EXPECT_EQ(g.routeClassOffered, (PerClass<std::int32_t>{1, 1, 0}));
  // Fare 1 rises to the first class's minimum, 1,000,000 falls to the second's maximum, and 400
  // becomes 0 because the third class has no seats.
  EXPECT_EQ(r.fares, (std::array<std::int32_t, 3>{ranges[0].min, ranges[1].max, 0}));

  // The supersonic model earns three basic fares.
  plane.model = kSupersonicModel;
  EXPECT_EQ(routeBaseFare(g, r), basic * 3);

  // A partner's route keeps its fares; its classes are those it sells.
  r.status = ROUTE_STATUS_CODESHARE_GUEST;
  r.fares = {5, 0, 7};
  // The seats would give 1, 1, 0; with this status a class is offered when its fare is not zero.
  checkClassSeat(g, r);
  EXPECT_EQ(g.routeClassOffered, (PerClass<std::int32_t>{1, 0, 1}));
  EXPECT_EQ(r.fares, (std::array<std::int32_t, 3>{5, 0, 7}));
}

TEST_F(RouteListRulesTest, NewAircraftFreeTheOldOnesAndOnlyAFallingScheduleGivesSlotsBack) {
  placeCities();
  addPlane(7, 3, 0.8f).routeId = 1;
  addPlane(8, 3, 0.8f);
  RouteRecord& r = addRoute(1, 2);
  r.planeIds = {7, 99, -1, -1, -1};  // 99 is no longer in the table
  r.schedule = 500;
  g.myAirports[1][0].slotsUsed = 600;
  g.myAirports[2][0].slotsUsed = 550;
  // These are positions in the fleet table, with -1 for none: row 1 is aircraft 8. The call to
  // changeRoutePlanes takes ids instead.
  const std::array<int, 2> newRows{1, -1};
  const std::int32_t flies = planeChangeSchedule(g, r, newRows);
  EXPECT_EQ(flies, getMaxSchedule(g, 1, 2, 0.8f)) << "what one aircraft flies, below 500";

  changeRoutePlanes(g, 0, 0, {8, 99, -1, -1, -1}, flies);
  EXPECT_EQ(g.planes[0][0].routeId, -1);
  // An aircraft stores the route's id, here 1, not its index 0, and -1 marks it as free.
  EXPECT_EQ(g.planes[0][1].routeId, 1);
  EXPECT_EQ(r.planeIds[0], 8);
  EXPECT_EQ(r.planeIds[1], -1) << "an aircraft not in the table is not kept";
  EXPECT_EQ(r.schedule, flies);
  // Both ends give back what the schedule lost, which is 500 less the new figure.
  EXPECT_EQ(g.myAirports[1][0].slotsUsed, 600 + flies - 500);
  EXPECT_EQ(g.myAirports[2][0].slotsUsed, 550 + flies - 500);

  // More aircraft never raise the schedule.
  changeRoutePlanes(g, 0, 0, {8, 7, -1, -1, -1}, flies + 5);
  EXPECT_EQ(r.schedule, flies);
  EXPECT_EQ(g.myAirports[1][0].slotsUsed, 600 + flies - 500);
}

TEST_F(RouteListRulesTest, ABulkScheduleRoundsPercentUpAndStaysWithinItsCap) {
  struct Case {
    int schedule;
    int change;
    bool flights;
    int cap;
    int expected;
  };
  const Case cases[] = {
      {15, -10, false, 99, 14},  // ceil(-1.5) = -1
      {15, 10, false, 99, 17},   // ceil(1.5) = 2
      {15, 10, true, 99, 25},   {15, 10, true, 20, 20},
      {3, -50, true, 99, 1},    {1, -50, false, 99, 1},  // ceil(-0.5) = 0: stays 1
      {10, 5, true, 0, 0},                               // no aircraft: no flights
      {10, -50, false, 99, 5},
  };
  // A percentage change is rounded up, so a cut shrinks and a rise grows. A result below one
  // flight becomes 1, as for 3 - 50, but a cap of 0 still brings it to 0.
  for (const Case& c : cases) {
    BulkChange change;
    change.scheduleChange = c.change;
    change.scheduleInFlights = c.flights;
    EXPECT_EQ(bulkSchedule(c.schedule, change, c.cap), c.expected)
        << c.schedule << (c.flights ? " + " : " % ") << c.change << " cap " << c.cap;
  }
}

TEST_F(RouteListRulesTest, ABulkFareTakesALevelOrAChangeWithinTheClassBounds) {
  struct Case {
    int fare;
    int change;
    bool dollars;
    int expected;
  };
  // Bounds 30..170, base 100.
  const Case cases[] = {
      {0, 50, false, 0},           {0, kMaxFare, false, 0},
      {120, kMinFare, false, 30},  {120, kDefaultFare, true, 100},
      {120, kMaxFare, false, 170}, {101, 10, false, 112},
      {101, -10, false, 91},       {150, 50, false, 170},
      {100, -300, true, 30},       {100, 45, true, 145},
  };
  // A class with fare 0 stays at 0 even for the highest level. Levels arrive in the same number as
  // ordinary changes and act whichever unit is set. Percentages round up: 101 plus 10 percent is
  // 111.1 and gives 112, minus 10 percent is 90.9 and gives 91.
  for (const Case& c : cases) {
    EXPECT_EQ(bulkFare(c.fare, c.change, c.dollars, FareRange{30, 170}, 100), c.expected)
        << c.fare << " by " << c.change << (c.dollars ? " $" : " %");
  }
}

TEST_F(RouteListRulesTest, TheBulkChangeReachesRoutesByOccupancyAndStatusAndMovesTheSlots) {
  placeCities();
  const float mach = 2.0f;
  addPlane(1, 3, mach);
  addPlane(2, 3, mach);
  // City 1 has 10 free slots and city 2 has 90, so city 1 is what holds route a back.
  g.myAirports[1][0] = AirportPresence{.slotsHeld = 40, .slotsUsed = 30};
  g.myAirports[2][0] = AirportPresence{.slotsHeld = 100, .slotsUsed = 10};
  g.myAirports[3][0] = AirportPresence{.slotsHeld = 100, .slotsUsed = 20};
  RouteRecord& a = addRoute(1, 2);
  a.schedule = 10;
  a.planeIds = {1, 2, -1, -1, -1};
  a.recentOccupancy[0] = 50;
  a.fares = {100, 0, 0};
  RouteRecord& b = addRoute(3, 1);
  b.schedule = 20;
  b.planeIds = {99, -1, -1, -1, -1};  // its aircraft is not found: it can fly nothing
  b.recentOccupancy[0] = 60;
  RouteRecord& low = addRoute(2, 3);
  low.schedule = 5;
  low.recentOccupancy[0] = 20;
  RouteRecord& guest = addRoute(1, 3);
  guest.status = ROUTE_STATUS_CODESHARE_GUEST;
  guest.schedule = 7;
  guest.recentOccupancy[0] = 50;

  BulkChange change;
  change.scheduleChange = 50;
  change.scheduleInFlights = true;
  change.fareChanges = {kMaxFare, 10, 10};
  change.minOccupancy = 20;  // above 20 ...
  change.maxOccupancy = 60;  // ... and at most 60

  const int perPlane = getMaxSchedule(g, 1, 2, mach);
  // The two aircraft must be able to fly more than 20, so that slots and not aircraft stop route a
  // at 20.
  ASSERT_GT(perPlane * 2, 20);
  // Two routes change: low sits on the excluded lower bound, and guest is passed over for its
  // status although its occupancy fits. Route a is handled before b frees slots at city 1, so it
  // cannot use them.
  EXPECT_EQ(applyBulkChange(g, change), 2);
  // Route a: 10 more free slots at its tighter end.
  EXPECT_EQ(a.schedule, 20);
  EXPECT_EQ(a.fares[0], getFareRanges(routeBaseFare(g, a))[0].max);
  // A class with no fare stays that way despite its change of 10.
  EXPECT_EQ(a.fares[1], 0);
  // Route b took its end's slots back down to none flown.
  EXPECT_EQ(b.schedule, 0);
  // Both routes end at city 1: 30 used, 10 more for a and 20 fewer for b leave 20.
  EXPECT_EQ(g.myAirports[1][0].slotsUsed, 30 + 10 - 20);
  EXPECT_EQ(g.myAirports[2][0].slotsUsed, 20);
  EXPECT_EQ(g.myAirports[3][0].slotsUsed, 0);
  EXPECT_EQ(low.schedule, 5);
  EXPECT_EQ(guest.schedule, 7);
}

}  // namespace
}  // namespace vantorra
