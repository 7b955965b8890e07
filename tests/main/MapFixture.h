/*
 * Sets up the world map for tests: fills the shared Global with a known world, hangs a GameMainV
 * under a recording hub and runs one frame. Tests change Global through global() and then call the
 * map or centreOn, which redraws what depends on the view. The helpers convert between cities, map
 * points and screen points with the view as it is at the call.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/state/Global.h"
#include "core/state/WorldData.h"
#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "main/GameMainV.h"
#include "support/EngineFixture.h"
#include "support/RecordingHub.h"

namespace vantorra::test {

// The world map under a recording hub, over the built pictures and the world's cities. Every city
// has an airport at place 0 (100 slots, 50 taken); the player is in view with no routes, and
// anything missing fails the test.
class MapFixture : public EngineFixture {
 protected:
  static constexpr std::int32_t kOwnId = 101;
  static constexpr std::int32_t kRivalId = 202;

  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_FALSE(FileUtils::instance().useResourceFolder(VANTORRA_BUILT_RESOURCES));
    // Installed before the map is made, so a picture missing during its creation already fails the
    // test.
    previous_ = setMissingReporter([](Missing kind, const std::string& what) {
      ADD_FAILURE() << "missing " << missingKindName(kind) << ": " << what;
    });
    // A constant source makes the map's random choices repeatable; a test may set its own.
    setRandomSource([] { return 0; });
    Global& g = global();
    // Must come first: the lines below overwrite parts of what it loads.
    DataInit(g);
    for (std::size_t city = 0; city < kCityCount; ++city) {
      g.cities[city].hasAirport = 1;
      g.cities[city].businessLevel = 3;
      g.cities[city].tourLevel = 2;
      for (std::size_t place = 0; place < kPlacesPerCity; ++place) {
        AirportRecord& airport = g.airports[city * kPlacesPerCity + place];
        airport = AirportRecord{};
        // Level -3 marks an empty place, and its capacity of 0 keeps it from offering slots.
        airport.level = place == 0 ? 2 : -3;
        airport.slotCapacity = place == 0 ? 100 : 0;
        airport.slotsTaken = place == 0 ? 50 : 0;
      }
    }
    // Ids and the view are separate: viewedCompany is an index into this pair, so 0 means the
    // company with kOwnId.
    g.companyIds = {kOwnId, kRivalId};
    g.viewedCompany = 0;
    g.hubCities = {city("Frankfurt"), 0};
    g.soundOn = false;
    g.mapInputEnabled = true;
    g.mailPanelClosed = true;
    g.tutorialMode = false;
    g.tutorialStep = -1;
    g.tutorialPointerOffsetX = 0;
    g.shownRouteClass = 0;
    g.showOtherRoutes = true;
    g.currentTurn = 10;
    g.endTurn = 100;
    g.airportWorkSecondsLeft = 0;
    g.routeCount = {0, 0};
    g.myAirports = {};
    g.slotRequestSecondsLeft = {};
    g.slotRequestAirports = {};
    g.planes[0][0].range = 5000;
    for (auto& company : g.cityPairOthers)
      for (auto& row : company) row.fill(CityPairStat{});
    hub_ = std::make_shared<RecordingHub>();
    scene().addChild(hub_, 0, TAG_MAIN_SCREEN);
    map_ = GameMainV::create();
    ASSERT_TRUE(map_);
    hub_->addChild(map_, -1, TAG_WORLD_MAP);
    frames(1);
  }

  // Lets go of the map and hub before the engine is taken down, and puts the reporter back last,
  // so missing items are still reported meanwhile.
  void TearDown() override {
    map_.reset();
    hub_.reset();
    EngineFixture::TearDown();
    setRandomSource({});
    setMissingReporter(previous_);
  }

  Global& global() { return Global::sharedGlobal(); }
  GameMainV& map() { return *map_; }
  RecordingHub& hub() { return *hub_; }

  int city(const std::string& name) {
    const Global& g = global();
    for (std::size_t i = 0; i < kCityCount; ++i)
      if (g.cityNames[i] == name) return static_cast<int>(i);
    // Fails the test but returns a valid index, so the caller can run on without reading outside
    // the tables.
    ADD_FAILURE() << "no city " << name;
    return 0;
  }

  MapView view() { return MapView{global().mapScale, global().mapCenter}; }
  Vec2 screenOf(int c) { return mapToScreen(cityMapPoint(global().cities[c]), view()); }
  // The map point under a screen point.
  Vec2 mapPointAt(Vec2 screen) {
    const MapView v = view();
    // The inverse of mapToScreen, whose centre is the screen place of map point (1024, 512). The
    // result is not wrapped, so x may lie outside the map's width.
    return Vec2((screen.x - v.centre.x) / v.scale + 1024, (screen.y - v.centre.y) / v.scale + 512);
  }

  // The city at the screen's centre at that scale, everything shown for it.
  void centreOn(int c, float scale) {
    Global& g = global();
    g.mapScale = scale;
    // Solved so that the city lands on (568, 320). With scale 8 and mapX 1100 the centre is 568 -
    // 8800 + 8192 = -40, and the city is 76 * 8 = 608 to its right, at 568.
    g.mapCenter = Vec2(568 - scale * g.cities[c].mapX + scale * 1024,
                       320 - scale * g.cities[c].mapY + scale * 512);
    map().drawMap();
    map().showCityLabels();
    map().showCityInfo();
    map().showRouteCityMark();
    map().drawRoute();
    map().drawOtherRoute();
    frames(1);
  }

  RouteRecord& addRoute(int a, int b, int classify = 0) {
    Global& g = global();
    // The count is raised here, so ids start at 1. Nothing is drawn until drawRoute or centreOn is
    // called.
    RouteRecord& route = g.routes[0][g.routeCount[0]++];
    route = RouteRecord{};
    route.id = g.routeCount[0];
    route.city0 = a;
    route.city1 = b;
    route.classify = classify;
    return route;
  }

  void addOtherPair(int a, int b, int classify = 0) {
    auto& pairs = global().cityPairOthers[0];
    // Written in both orders, so the pair is found from either city.
    pairs[a][b].routeCounts[classify] = pairs[b][a].routeCounts[classify] = 1;
  }

  // A button's centre on the screen.
  static Vec2 centreOf(const Node* node) {
    // This is the middle only for a node anchored at its middle.
    return node->convertToWorldSpace(node->anchorPointInPoints());
  }

  // Long enough for the zoom animation and for the double-tap counter to forget.
  void settle() { frames(30); }

 private:
  std::shared_ptr<RecordingHub> hub_;
  std::shared_ptr<GameMainV> map_;
  std::function<void(Missing, const std::string&)> previous_;
};

}  // namespace vantorra::test
