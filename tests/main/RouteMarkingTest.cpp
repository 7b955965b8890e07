/*
 * Tests how two cities are marked on the map for a new route, and how an existing route between
 * them is found. A tap stores the selected city and airport in the global state and calls
 * markRouteCity, which reads them and moves routeMarkState: -1 with nothing marked, 0 with a first
 * city marked. markedRoute then looks for the marked pair among the own routes.
 */
#include "main/RouteMarking.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/state/Global.h"

namespace vantorra {
namespace {

class RouteMarkingTest : public testing::Test {
 protected:
  void SetUp() override {
    // Cities 1 and 2 lie about 50 km apart, city 3 far from both.
    g.cities[1] = {.longitude = 0.0f, .latitude = 0.90f};
    // The coordinates are in radians: 0.008 on the same meridian, times an earth radius of 6371
    // km, is about 51 km.
    g.cities[2] = {.longitude = 0.0f, .latitude = 0.908f};
    g.cities[3] = {.longitude = -1.29f, .latitude = 0.71f};
    g.routeMarkState = -1;
  }
  MarkOutcome tap(int city, int airport = 0) {
    g.mapSelectedCity = city;
    g.mapSelectedAirport = airport;
    return markRouteCity(g);
  }
  std::unique_ptr<Global> owned = std::make_unique<Global>();
  Global& g = *owned;
};

TEST_F(RouteMarkingTest, MarksTwoCitiesUnmarksTheFirstTappedAgainAndRefusesShortRoutes) {
  EXPECT_EQ(tap(1, 2), MarkOutcome::kFirstMarked);
  EXPECT_EQ(g.routeMarkState, 0);
  EXPECT_EQ(g.routeCities[0], 1);
  EXPECT_EQ(g.routeAirports[0], 2);

  EXPECT_EQ(tap(1), MarkOutcome::kUnmarked);
  EXPECT_EQ(g.routeMarkState, -1);

  tap(1);
  EXPECT_EQ(tap(2), MarkOutcome::kTooShort);
  EXPECT_EQ(g.routeMarkState, 0);
  EXPECT_EQ(g.routeCities[0], 1) << "the first city stays marked";

  EXPECT_EQ(tap(3, 1), MarkOutcome::kChooseClass);
  // The second city is stored but the state stays at 0, as the class is still to be chosen.
  EXPECT_EQ(g.routeMarkState, 0);
  EXPECT_EQ(g.routeCities[1], 3);
  EXPECT_EQ(g.routeAirports[1], 1);
}

TEST_F(RouteMarkingTest, FindsTheOwnRouteOfTheClassEitherWayRound) {
  g.routeCities = {1, 3};
  g.routeCount[0] = 3;
  // Stored as 3 to 1 while the marks are 1 and 3, so a match must ignore direction. Route 1 has
  // the right class but another pair, which leaves route 2 for class 0.
  g.routes[0][0] = {.classify = 1, .city0 = 3, .city1 = 1};
  g.routes[0][1] = {.classify = 0, .city0 = 2, .city1 = 3};
  g.routes[0][2] = {.classify = 0, .city0 = 3, .city1 = 1};
  g.routes[0][3] = {.classify = 0, .city0 = 1, .city1 = 3};  // beyond the count
  EXPECT_EQ(markedRoute(g, 1), 0);
  EXPECT_EQ(markedRoute(g, 0), 2);
  // With the count at 2, route 2 is no longer searched although its record is still there.
  g.routeCount[0] = 2;
  EXPECT_EQ(markedRoute(g, 0), std::nullopt);
}

}  // namespace
}  // namespace vantorra
