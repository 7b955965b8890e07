/*
 * Signs a player in, empties company 0's route and aircraft tables and brings up the game hub, so
 * that a test starts from a known state and adds just the records it needs. The records go into
 * the shared `Global`, which the screens read. The screens are then reached through the hub, and a
 * message box is answered with `yes`.
 */
#pragma once

// The route screens under the real hub against a scripted game server: a player with routes from
// London, another airline on one of their pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/ui/Message.h"
#include "main/GameMain.h"
#include "routes/RouteDetail.h"
#include "routes/RouteList.h"
#include "support/RootFixture.h"

namespace vantorra {

using test::SeenRequest;

inline constexpr char kClosePath[] = "RU_Dodove/route/close_route_2.php";
inline constexpr char kSwapPath[] = "RU_Dodove/route/swap_cities.php";
inline constexpr char kChangeAllPath[] = "RU_Dodove/route/change_fare_schedule_all_3.php";

inline constexpr int kLondon = 397;
inline constexpr int kParis = 129;
inline constexpr int kRome = 200;
inline constexpr int kMadrid = 300;

class RouteFixture : public test::RootFixture {
 protected:
  void SetUp() override {
    RootFixture::SetUp();
    startPlaying("mina", "pw", 20240612120000);
    Global& g = global();
    g.companyIds = {501, 0};
    g.viewedCompany = 0;
    g.classifyMode = 0;
    g.routeListType = g.savedRouteListType = 0;
    g.routeListFromAirport = false;
    g.listSorts = {};
    g.savedListSorts = {};
    for (ListScrollState& scroll : g.listScrolls) scroll = {0, Vec2(0, kListOpensAtTop)};
    // With no rival counted on a pair, a test that wants competition has to put it there itself.
    for (auto& row : g.cityPairOthers[0]) row.fill(CityPairStat{});
    for (auto& city : g.myAirports) city.fill(AirportPresence{});
    g.cityNames[kParis] = "Paris";
    g.cityNames[kRome] = "Rome";
    g.cityNames[kMadrid] = "Madrid";
    g.routeCount = {0, 0};
    g.planeCount = {0, 0};
    root->loadGameMainVC();
    root->showGameMainVC(1);
    runFor(1);
    main = root->gameMain();
    ASSERT_NE(main, nullptr);
  }

  // Takes the next free row, so the index of a plane is the count before the call and need not
  // match its id.
  PlaneRecord& addPlane(int id, int model = 3) {
    Global& g = global();
    PlaneRecord& p = g.planes[0][static_cast<std::size_t>(g.planeCount[0]++)];
    p = PlaneRecord{};
    p.id = id;
    p.model = model;
    p.speed = 0.8f;
    p.seats = {150, 20, 0};
    p.lifespan = 200;
    return p;
  }
  // Ids run one above the index: the first route sits in row 0 with id 1. The same row of
  // `prevTurnRoutes` is cleared too, as the two tables are kept in step.
  RouteRecord& addRoute(int city0, int city1, int classify = 0) {
    Global& g = global();
    const auto index = static_cast<std::size_t>(g.routeCount[0]++);
    RouteRecord& r = g.routes[0][index];
    r = RouteRecord{};
    r.id = static_cast<int>(index) + 1;
    r.classify = classify;
    r.city0 = city0;
    r.city1 = city1;
    r.planeIds.fill(-1);
    r.schedule = 10;
    r.openedTurn = 90;
    g.prevTurnRoutes[0][index] = PrevTurnRoute{};
    return r;
  }

  // The null check is an EXPECT because a fatal ASSERT compiles only in a function returning void.
  RouteList& openList() {
    main->RouteListAction();
    runFor(0.5f);
    auto* list = main->subScreen<RouteList>(SubScreen::RouteList);
    EXPECT_NE(list, nullptr);
    return *list;
  }
  RouteDetail* detail() const { return main->subScreen<RouteDetail>(SubScreen::RouteDetail); }
  // A different box fails here before anything is pressed. The ASSERT leaves only this helper, so
  // the calling test runs on.
  void yes(int id) {
    ASSERT_EQ(shownBox(), id);
    frames(10);
    sceneMessageBox()->Yes(nullptr);
    frames(1);
  }

  GameMain* main = nullptr;
};

}  // namespace vantorra
