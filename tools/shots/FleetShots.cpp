// The owned fleet: the list by model, the list by aircraft with the renovation pop-up, an
// aircraft's detail (on a route, leased) and the captain editor.
#include <memory>
#include <string>

#include "HubShot.h"
#include "ShotCatalogue.h"
#include "core/rules/CaptainFace.h"
#include "core/state/Global.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "fleet/PlaneDetail.h"
#include "fleet/PlaneList.h"
#include "fleet/PlaneListDetail.h"
#include "fleet/SetCaptain.h"
#include "fleet/SetRenovation.h"

namespace vantorra {
namespace {

// A grown airline: aircraft of several makers and both kinds, most flying, some idle, leased,
// on order or on the used market.
constexpr int kModels[] = {96, 96, 25, 96, 12, 40, 25, 77, 90, 96, 25, 101, 96, 60, 25, 96, 40};
// Six pairs of city indices. fleet() has the number 6 written out in the route count, the loop and
// the route ids it hands to aircraft.
constexpr int kCities[][2] = {{397, 128}, {397, 51}, {128, 300}, {51, 210}, {300, 17}, {17, 397}};

// Builds the whole state afresh, so a shot has to make its own changes after this call and before
// it creates its screen.
Global& fleet() {
  Global& g = useShotWorld();
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
  g.viewedCompany = 0;
  g.companyNames = {"Skyline Air", "Nordic Jet"};
  g.logoIds = {7, 42};
  g.cash = 2'345'678;
  g.credits = 140;
  g.currentTurn = 263;
  g.endTurn = 600;
  g.serverNow = 20240612205900;
  g.nextTurnTime = 20240612221500;
  g.classifyMode = 0;
  g.routeCount[0] = 6;
  for (int i = 0; i < 6; ++i) {
    g.routes[0][i] = RouteRecord{.id = i + 1, .city0 = kCities[i][0], .city1 = kCities[i][1]};
  }
  const int count = static_cast<int>(std::size(kModels));
  g.planeCount[0] = count;
  for (int i = 0; i < count; ++i) {
    const AircraftModel& m = g.aircraftModels[kModels[i]];
    // The remainders spread the figures without chance, so each run gives the same fleet. Value
    // runs from 60 to 93 % of the price: aircraft 11 has 33 added, and aircraft 12 starts again at
    // 61. Every third aircraft, from index 2, has no route.
    PlaneRecord p{.id = i + 1,
                  .model = kModels[i],
                  .value = m.price * (60 + i * 3 % 35) / 100,
                  .lifespan = 240 - i * 13 % 190,
                  .satisfaction = 480 + i * 37 % 420,
                  .engine = i % 4,
                  .coating = i % 3 == 0 ? 1 : 0,
                  .routeId = i % 3 == 2 ? -1 : 1 + i % 6,
                  .captainFace = -1,
                  .range = m.range,
                  .speed = m.cruiseSpeed,
                  .fuelEfficiency = m.fuelEfficiency};
    // A model without classes puts its full capacity in the first slot and leaves the pitches
    // unset.
    if (m.classCount == 0) {
      p.seats = {m.maxSeats, 0, 0};
    } else {
      // For 300 seats in three classes this gives 210, 25 and 7. A two-class model gets 0 in the
      // last slot.
      p.seats = {m.maxSeats * 7 / 10, m.maxSeats / 12, m.classCount > 2 ? m.maxSeats / 40 : 0};
      p.seatPitches = {33, 55, 74};
    }
    // Indices 5, 11 and 14 all leave 2 when divided by 3, so these special cases are also aircraft
    // without a route.
    if (i == 5) p.value = 0;      // leased
    if (i == 11) p.status = 1;    // on order
    if (i == 14) p.status = -12;  // on the market
    // The remainder stays below a million, so the leading digits remain 10: aircraft 1 gets
    // 10234567.
    if (i % 4 == 1) p.captainFace = 10000000 + i * 1234567 % 1000000;
    g.planes[0][i] = p;
    g.captainNames[i] = i % 4 == 1 ? "Alex Moreau" : "";
  }
  // The faces drawn above hold digits a captain may carry.
  for (int i = 0; i < count; ++i) {
    std::int32_t& face = g.planes[0][i].captainFace;
    // A negative face stands for no captain and must not be unpacked.
    if (face < 0) continue;
    CaptainFace f = unpackCaptainFace(face);
    for (int part = 0; part < CaptainFace::kPartCount; ++part) {
      // The remainder by maximum + 1 keeps the maximum itself possible: with a maximum of 3, a 7
      // becomes 3 and a 4 becomes 0.
      f.parts[part] %= captainPartMaximum(f.sex, part) + 1;
    }
    face = packCaptainFace(f);
  }
  // Set after the loops, which would otherwise overwrite this face and name.
  g.planes[0][1].captainFace = packCaptainFace({CaptainFace::kFemale, {1, 2, 3, 1, 3, 2, 1}});
  g.captainNames[1] = "Hana Kim";
  g.listSorts[LIST_PLANES] = {};
  g.savedListSorts[LIST_PLANES] = {kSortByRoute, false};
  g.listScrolls[LIST_PLANES] = {0, Vec2(0, kListOpensAtTop)};
  return g;
}

// Hands back the screen under its own type, so byAircraft can reach the members of the list
// without a cast.
template <class Screen>
Screen* place(Scene& scene, std::shared_ptr<Screen> screen) {
  screen->fadeIn(0.2f);
  return addOverMap(scene, std::move(screen));
}

// The mode is set after fleet(), which puts it back to 0, and before the list is created.
std::shared_ptr<Scene> byModel(int mode) {
  fleet().classifyMode = mode;
  auto scene = mapAndBarScene();
  place(*scene, PlaneList::create());
  return scene;
}

std::shared_ptr<Scene> byAircraft(bool renovation) {
  Global& g = fleet();
  g.planeListAll = true;
  g.planeListModel = -1;
  auto scene = mapAndBarScene();
  PlaneListDetail* list = place(*scene, PlaneListDetail::create());
  if (renovation) {
    g.renovationThreshold = 55;
    list->setRenovation = SetRenovation::create();
    list->addChild(list->setRenovation, 2, TAG_SCREEN_2);
    // Set again after create(), so updateView() runs with 55 whatever happened in between.
    g.renovationThreshold = 55;
    list->setRenovation->updateView();
    list->setRenovation->fadeIn(0.2f);
  }
  return scene;
}

std::shared_ptr<Scene> detail(int index) {
  Global& g = fleet();
  g.planeListAll = false;
  g.planeListModel = g.planes[0][index].model;
  // The filter fields are set first, and listOrder is read only once this call has sorted the
  // list.
  orderPlaneList(g, kSortByModel, false);
  g.listPosition = g.listOrder[index];
  g.listCount = static_cast<int>(listedPlanes(g).size());
  auto scene = mapAndBarScene();
  place(*scene, PlaneDetail::create());
  return scene;
}

std::shared_ptr<Scene> captain() {
  Global& g = fleet();
  g.planeListAll = false;
  g.planeListModel = 96;
  g.currentPlaneIndex = 1;
  g.listPosition = 0;
  g.listCount = 1;
  // detail() runs fleet() again and then sets the list fields itself, so its model, position and
  // count replace those above. The model stays 96, that of aircraft 1.
  auto scene = detail(1);
  place(*scene, SetCaptain::create());
  return scene;
}

// Aircraft 1 has a route and a named captain, which both the plain detail and the captain editor
// need. Aircraft 5 is the one whose value is 0.
const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"PlaneList", [] { return byModel(0); }}},
    ShotRegistrar{Shot{"PlaneList-cargo", [] { return byModel(1); }}},
    ShotRegistrar{Shot{"PlaneListDetail", [] { return byAircraft(false); }}},
    ShotRegistrar{Shot{"PlaneListDetail-renovation", [] { return byAircraft(true); }}},
    ShotRegistrar{Shot{"PlaneDetail", [] { return detail(1); }}},
    ShotRegistrar{Shot{"PlaneDetail-leased", [] { return detail(5); }}},
    ShotRegistrar{Shot{"SetCaptain", [] { return captain(); }}},
};

}  // namespace
}  // namespace vantorra
