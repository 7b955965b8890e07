/*
 * Checks the lookups that search the tables of a Global by city, id or name. Each test fills rows
 * by hand, sets the matching count, and then asks for values inside the count, just past it and
 * absent altogether. The count decides which rows exist, so rows beyond it are filled on purpose
 * to show that they are ignored. Slots that do not exist and counts that are negative or too large
 * must neither fail nor read outside a table. What a miss returns differs between the lookups: -1,
 * 0 or a null pointer.
 */
#include "core/rules/TableLookups.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "core/rules/Formulas.h"

namespace vantorra {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

class TableLookupsTest : public testing::Test {
 protected:
  // Held on the heap because a Global is too large to place comfortably on a stack. The fixture is
  // built anew for each test, so rows filled by one test never reach another.
  std::unique_ptr<Global> owned = std::make_unique<Global>();
  // Bound to the object above, so it has to be declared after it: members are initialised in the
  // order of their declaration.
  Global& global = *owned;
};

TEST_F(TableLookupsTest, CityFormulasReadTheCitiesOfTheWorldTable) {
  // Latitude and longitude differ, so a city read with the two exchanged lies elsewhere.
  const Coordinates london{.latitude = 0.898993f, .longitude = -0.002195f};
  const Coordinates newYork{.latitude = 0.710598f, .longitude = -1.291648f};
  global.cities[5] = {.longitude = london.longitude, .latitude = london.latitude};
  // 459 is the last valid city; the loop below starts its upper misses at 460.
  global.cities[459] = {.longitude = newYork.longitude, .latitude = newYork.latitude};

  const int distance = getDistance(london, newYork);
  EXPECT_EQ(getDistance(global, 5, 459), distance);
  EXPECT_EQ(getDistance(global, 459, 5), distance);
  EXPECT_EQ(getDistance(global, 459, 459), 0);
  // The lookups by city must agree with the formulas by distance, so the expected values come from
  // those formulas and not from fixed numbers.
  EXPECT_EQ(getFlightTime(global, 5, 459, 0.8f), getFlightTimeForDistance(distance, 0.8f));
  EXPECT_EQ(getMaxSchedule(global, 5, 459, 0.8f), getMaxScheduleForDistance(distance, 0.8f));
  EXPECT_EQ(getBasicFare(global, 5, 459, kClassifyCargo),
            getBasicFareForDistance(distance, kClassifyCargo));

  // A city outside the table lies at no distance from anywhere.
  for (int outside : {-1, 460, kIntMax, kIntMin}) {
    SCOPED_TRACE(outside);
    EXPECT_EQ(getDistance(global, 5, outside), 0);
    EXPECT_EQ(getDistance(global, outside, 459), 0);
    // A distance of 0 still goes through the formula, so a missing city yields the figures of a
    // zero-length route: a time of 25 here, and 42 and 108 below.
    EXPECT_EQ(getFlightTime(global, outside, 5, 1.0f), 25);
    EXPECT_EQ(getMaxSchedule(global, 5, outside, 1.0f), 42);
    EXPECT_EQ(getBasicFare(global, outside, outside, kClassifyPassenger), 108);
  }
}

TEST_F(TableLookupsTest, RouteCountersCountTheSlotsFilledRoutesOfTheirKind) {
  // Slot 1 is filled and slot 0 left empty, so a counter that ignored its slot argument would
  // show.
  auto& routes = global.routes[1];
  // city0, place0, city1, place1
  routes[0] = {
      .classify = kClassifyPassenger, .city0 = 10, .city1 = 20, .airport0 = 0, .airport1 = 1};
  routes[1] = {
      .classify = kClassifyPassenger, .city0 = 30, .city1 = 10, .airport0 = 2, .airport1 = 0};
  routes[2] = {.classify = kClassifyCargo, .city0 = 10, .city1 = 30, .airport0 = 1, .airport1 = 2};
  routes[3] = {
      .classify = kClassifyPassenger, .city0 = 20, .city1 = 30, .airport0 = 1, .airport1 = 0};
  // Left over from a longer list.
  routes[4] = {
      .classify = kClassifyPassenger, .city0 = 10, .city1 = 20, .airport0 = 0, .airport1 = 1};
  // Takes in rows 0 to 3. Row 4 repeats row 0 and would raise the counts for city 10 from 2 to 3
  // if it were read.
  global.routeCount[1] = 4;

  struct Case {
    int city;
    int airport;
    int classify;
    int inCity;
    int atAirport;
  };
  const std::vector<Case> cases{
      {10, 0, kClassifyPassenger, 2, 2}, {10, 1, kClassifyPassenger, 2, 0},
      {10, 1, kClassifyCargo, 1, 1},     {20, 1, kClassifyPassenger, 2, 2},
      {30, 0, kClassifyPassenger, 2, 1}, {30, 2, kClassifyPassenger, 2, 1},
      {30, 2, kClassifyCargo, 1, 1},     {40, 0, kClassifyPassenger, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "city " << c.city << " place " << c.airport << " classify " << c.classify);
    EXPECT_EQ(getRouteNuminCity(global, 1, c.city, c.classify), c.inCity);
    // The place has to belong to the same end as the city. Route 0 joins city 10, place 0 with
    // city 20, place 1, so it does not count for city 10, place 1.
    EXPECT_EQ(getRouteNuminAirport(global, 1, c.city, c.airport, c.classify), c.atAirport);
    EXPECT_EQ(getRouteNuminCity(global, 0, c.city, c.classify), 0) << "the other slot";
  }

  for (int slot : {-1, 2, kIntMax}) {
    EXPECT_EQ(getRouteNuminCity(global, slot, 10, kClassifyPassenger), 0) << slot;
    EXPECT_EQ(getRouteNuminAirport(global, slot, 10, 0, kClassifyPassenger), 0) << slot;
  }
  // A negative count reads as an empty list.
  global.routeCount[1] = -3;
  EXPECT_EQ(getRouteNuminCity(global, 1, 10, kClassifyPassenger), 0);
  // A count beyond the table's capacity reads the whole table and no further.
  global.routeCount[1] = kIntMax;
  // Row 4 now falls within the count and joins rows 0 and 1, which makes 3.
  EXPECT_EQ(getRouteNuminCity(global, 1, 10, kClassifyPassenger), 3);
  EXPECT_EQ(getRouteNuminAirport(global, 1, 10, 0, kClassifyPassenger), 3);
}

TEST_F(TableLookupsTest, PlanesAndRoutesAreFoundInTheViewedSlot) {
  // The shift by one row makes the answer depend on the slot: id 7 is in row 0 of slot 0 but in
  // row 1 of slot 1.
  for (int slot : {0, 1}) {
    // The same ids in both slots, one row apart.
    const std::vector<int> ids{7, 3, 9, 3, 11};
    for (int row = 0; row < static_cast<int>(ids.size()); ++row) {
      global.planes[slot][row + slot].id = ids[row];
      global.routes[slot][row + slot].id = ids[row];
    }
    // The count ends just before the row with id 11. In slot 1 the ids fill rows 1 to 5 and the
    // count of 5 covers rows 0 to 4.
    global.planeCount[slot] = 4 + slot;
    global.routeCount[slot] = 4 + slot;
  }
  global.viewedCompany = 1;

  struct Case {
    int id;
    int planeRow;
    int routeRow;
    int foundRouteRow;  // routeWithId's row, -1 for none: unlike the index, no stand-in row 0
  };
  const std::vector<Case> cases{
      {7, 1, 1, 1},    {3, 2, 2, 2},     // the first of two rows with the id
      {9, 3, 3, 3},    {11, -1, 0, -1},  // left over from a longer list
      {-1, -1, 0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getPlaneArrayIndex(global, c.id), c.planeRow) << c.id;
    // A route that is not found gives 0, which is also a valid row, so this result alone cannot
    // tell a miss from a hit in row 0; routeWithId can, through its null pointer.
    EXPECT_EQ(getRouteArrayIndex(global, c.id), c.routeRow) << c.id;
    EXPECT_EQ(routeWithId(global, 1, c.id),
              c.foundRouteRow < 0 ? nullptr : &global.routes[1][c.foundRouteRow])
        << c.id;
  }
  // The slot is named, not the viewed one; a slot that does not exist has no routes.
  EXPECT_EQ(routeWithId(global, 0, 7), &global.routes[0][0]);
  EXPECT_EQ(routeWithId(global, 2, 7), nullptr);
  EXPECT_EQ(routeWithId(global, -1, 7), nullptr);
  global.viewedCompany = 0;
  EXPECT_EQ(getPlaneArrayIndex(global, 7), 0);
  EXPECT_EQ(getRouteArrayIndex(global, 9), 2);

  // No such slot: the two lookups give the same results as for an id that is not found, -1 and 0.
  global.viewedCompany = 2;
  EXPECT_EQ(getPlaneArrayIndex(global, 7), -1);
  EXPECT_EQ(getRouteArrayIndex(global, 9), 0);

  // Counts beyond the capacities search the whole table and no further.
  global.viewedCompany = 0;
  global.planeCount[0] = kIntMax;
  global.routeCount[0] = kIntMax;
  global.planes[0][kMaxPlanes - 1].id = 500;
  global.routes[0][kMaxRoutes - 1].id = 500;
  // The last row is found, so the clamped search covers the full capacity.
  EXPECT_EQ(getPlaneArrayIndex(global, 500), static_cast<int>(kMaxPlanes) - 1);
  EXPECT_EQ(getRouteArrayIndex(global, 500), static_cast<int>(kMaxRoutes) - 1);
  // An absent id makes the search run to the very end of the table, where it has to stop.
  EXPECT_EQ(getPlaneArrayIndex(global, 501), -1);
}

TEST_F(TableLookupsTest, AlliancesAndMembersAreFoundAmongTheFilledRows) {
  // Nothing is found in empty tables, even where the leftover rows hold the value.
  global.alliances[0].id = 4;
  global.allianceMembers[0] = {.companyId = 50, .passengers = 1, .cargo = 2};
  // Names are kept in a table of their own, tied to the member records by row number, so both have
  // to be filled at the same index.
  global.allianceMemberNames[0] = "Skyway";
  EXPECT_EQ(getAllianceArrayIndex(global, 4), -1);
  EXPECT_EQ(getAllianceMemberArrayIndex(global, 50), 0);
  // The result is the member's companyId and not its row, so 0 stands for not found; a hit on this
  // leftover row would give 50.
  EXPECT_EQ(getAllianceMemberIdx(global, "Skyway"), 0);
  EXPECT_EQ(getAllianceMemberPassenger(global, "Skyway"), 0);
  EXPECT_EQ(getAllianceMemberCargo(global, "Skyway"), 0);

  global.alliances[1].id = 8;
  global.alliances[2].id = 12;  // left over
  global.allianceCount = 2;
  global.allianceMembers[1] = {.companyId = 60, .passengers = 300, .cargo = 40};
  global.allianceMembers[2] = {.companyId = 70, .passengers = 500, .cargo = 60};
  global.allianceMembers[3] = {.companyId = 80, .passengers = 700, .cargo = 80};  // left over
  global.allianceMemberNames[1] = "Blue Wing";
  global.allianceMemberNames[2] = "Blue Wing";
  global.allianceMemberNames[3] = "Coastline";
  global.allianceMemberCount = 3;

  EXPECT_EQ(getAllianceArrayIndex(global, 4), 0);
  EXPECT_EQ(getAllianceArrayIndex(global, 8), 1);
  EXPECT_EQ(getAllianceArrayIndex(global, 12), -1);
  EXPECT_EQ(getAllianceMemberArrayIndex(global, 70), 2);
  // Row 3 lies outside the count of 3, and a member that is not found gives 0, not the -1 of an
  // unknown alliance.
  EXPECT_EQ(getAllianceMemberArrayIndex(global, 80), 0);

  struct Case {
    const char* name;
    int companyId;
    int passengers;
    int cargo;
  };
  const std::vector<Case> cases{
      {"Skyway", 50, 1, 2},   {"Blue Wing", 60, 300, 40},  // the first of two rows with the name
      {"Coastline", 0, 0, 0},                              // outside the count
      {"blue wing", 0, 0, 0}, {"Blue Wing ", 0, 0, 0},    {"", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Names are compared exactly: another case or a trailing space is a miss, and a miss gives 0
    // in all three lookups.
    EXPECT_EQ(getAllianceMemberIdx(global, c.name), c.companyId);
    EXPECT_EQ(getAllianceMemberPassenger(global, c.name), c.passengers);
    EXPECT_EQ(getAllianceMemberCargo(global, c.name), c.cargo);
  }

  // Counts beyond the capacities search the whole table and no further.
  global.allianceCount = kIntMax;
  global.allianceMemberCount = kIntMax;
  global.alliances[kMaxAlliances - 1].id = 99;
  global.allianceMemberNames[kMaxAllianceMembers - 1] = "Last";
  global.allianceMembers[kMaxAllianceMembers - 1].companyId = 99;
  EXPECT_EQ(getAllianceArrayIndex(global, 99), static_cast<int>(kMaxAlliances) - 1);
  EXPECT_EQ(getAllianceMemberIdx(global, "Last"), 99);
  EXPECT_EQ(getAllianceMemberArrayIndex(global, 99), static_cast<int>(kMaxAllianceMembers) - 1);
  // No row has this name, so the whole table is searched before the 0 comes back.
  EXPECT_EQ(getAllianceMemberIdx(global, "Nobody"), 0);
}

}  // namespace
}  // namespace vantorra
