/*
 * Checks the small aircraft that fly along the routes on the map: how they are assigned to routes,
 * when their sprites show, and what replaces one that arrives or drifts away. Assigning fills the
 * entries of flyingPlanes, moving advances or refills them in place, and showing carries them over
 * to the sprites. Positions are map points, so they can be compared with cityMapPoint directly.
 */
#include <set>

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "main/MapFixture.h"

namespace vantorra::test {
namespace {

class GameMainVFlyingTest : public MapFixture {
 protected:
  // Routes from the centre city to its neighbours, all with an end on screen.
  void fly(int routes) {
    // The list holds 12 cities, so routes may be at most 12. Routes are appended to those already
    // there; set routeCount back to 0 first for an exact number.
    const int frankfurt = city("Frankfurt");
    const char* others[] = {"Paris", "London", "Amsterdam", "Brussels",   "Zurich", "Munich",
                            "Milan", "Vienna", "Prague",    "Copenhagen", "Berlin", "Hamburg"};
    for (int i = 0; i < routes; ++i) addRoute(frankfurt, city(others[i]));
    centreOn(frankfurt, 4);
  }
  int active() {
    int n = 0;
    for (const auto& plane : map().flyingPlanes) n += plane.active;
    return n;
  }
};

TEST_F(GameMainVFlyingTest, EachRouteCarriesOneAircraftShownAbove1Point5) {
  int draw = 0;
  // Draws run 0, 7, 14 and so on in place of the fixture's constant 0, so the choices vary yet
  // repeat from run to run.
  setRandomSource([&draw] { return draw++ * 7; });
  fly(4);
  map().assignFlyingPlane(0);
  EXPECT_EQ(active(), 4) << "four routes, four aircraft";
  std::set<int> routes;
  for (const auto& plane : map().flyingPlanes)
    if (plane.active) routes.insert(plane.route);
  EXPECT_EQ(routes.size(), 4u) << "never two on one route";
  map().showFlyingPlane();
  int visible = 0;
  for (const Sprite* sprite : map().planeSprites) visible += sprite->isVisible();
  EXPECT_EQ(visible, 4);
  global().mapScale = 1.5f;
  map().showFlyingPlane();
  for (const Sprite* sprite : map().planeSprites) EXPECT_FALSE(sprite->isVisible());

  map().resetFlyingPlane();
  // addRoute made routes of class 0, so class 1 has nothing to carry an aircraft.
  global().shownRouteClass = 1;
  map().assignFlyingPlane(0);
  EXPECT_EQ(active(), 0) << "no cargo route";
}

TEST_F(GameMainVFlyingTest, AnArrivalIsReplacedAtARouteEndAndADriftOutOfViewWithManyRoutes) {
  fly(2);
  map().assignFlyingPlane(0);
  auto& plane = map().flyingPlanes[0];
  ASSERT_TRUE(plane.active);
  const float along = distanceTwoPoint(plane.start, plane.destination);
  EXPECT_GT(along, 0);
  // Started 20 % of the way with the source's zeros; arrives, and starts again at an end.
  plane.current = plane.destination - (plane.destination - plane.start) * (0.05f / along);
  map().moveFlyingPlane();
  ASSERT_TRUE(plane.active);
  const Global& g = global();
  const RouteRecord& route = g.routes[0][plane.route];
  const Vec2 ends[] = {cityMapPoint(g.cities[route.city0]), cityMapPoint(g.cities[route.city1])};
  EXPECT_TRUE(plane.start == ends[0] || plane.start == ends[1]) << "exactly at an end";
  EXPECT_EQ(plane.current, plane.start);

  // With 10 routes an aircraft out of view flies on; with 11 it is replaced.
  map().resetFlyingPlane();
  for (int routes : {10, 11}) {
    // Starts the route table over, so the count is exactly 10 or 11 and not a sum.
    global().routeCount[0] = 0;
    fly(routes);
    map().resetFlyingPlane();
    map().assignFlyingPlane(0);
    auto& first = map().flyingPlanes[0];
    ASSERT_TRUE(first.active);
    // Far below the map, heading east.
    first.current = first.start = Vec2(first.start.x, -3000);
    first.destination = first.start + Vec2(500, 0);
    first.heading = 0;
    map().moveFlyingPlane();
    ASSERT_TRUE(first.active);
    // A replaced aircraft starts at a city, with y above 0; one that flies on keeps its start at
    // -3000. The goal 500 units away keeps an arrival from being mistaken for a replacement.
    EXPECT_EQ(first.start.y > 0, routes > 10) << routes << " routes";
  }
}

}  // namespace
}  // namespace vantorra::test
