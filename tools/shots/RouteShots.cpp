// The route-opening wizard: the overview of a passenger pair with airlines on it and of a cargo
// pair short of storage, the aircraft choice, the schedule and fares, the cabin service with its
// meal chooser, the airlines on the pair, and the route opened during its take-off.
#include <memory>
#include <string>

#include "HubShot.h"
#include "ShotCatalogue.h"
#include "core/state/Global.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "routes/EndMakeRoute.h"
#include "routes/MakeRoute.h"
#include "routes/OpenRoute.h"
#include "routes/RouteOpening.h"
#include "routes/SelectMenu.h"
#include "routes/SelectPlanes.h"
#include "routes/SelectService.h"
#include "routes/ViewCompetitor.h"

namespace vantorra {
namespace {

// Sets up one airline with seven aircraft and three airports, then opens each step of the route
// wizard on that state over the hub's map. airline() chooses the city pair by the kind of route,
// and the later steps add what the earlier ones would have left behind, such as the chosen
// aircraft. Server answers are supplied as text and read by the game's own reader, so the overview
// and the list of airlines draw from parsed data. State a screen reads on creation must be in
// place before its create() call.
constexpr int kLondon = 397;
constexpr int kNewYork = 403;
constexpr int kManchester = 398;
// The position in this list is the aircraft's index and its id less one. The fourth entry, index
// 3, is the one given a value of 0, as a leased aircraft has.
constexpr int kModels[] = {96, 96, 117, 25, 90, 101, 12};

Global& airline(int classify) {
  Global& g = useShotWorld();
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
  g.viewedCompany = 0;
  g.companyNames = {"Skyline Air", "Nordic Jet"};
  g.logoIds = {7, 42};
  g.planeStyle = 2;
  g.planeColors = {{{20, 60, 120}, {255, 194, 61}, {240, 240, 240}}};
  g.cash = 2'345'678;
  g.credits = 140;
  g.currentTurn = 263;
  g.serverNow = 20240612205900;
  g.nextTurnTime = 20240612221500;
  g.makingNewRoute = true;
  g.classifyMode = classify;
  // A passenger route runs from New York to London and a cargo one from London to Manchester.
  g.routeCities = classify == 0 ? std::array<std::int32_t, 2>{kNewYork, kLondon}
                                : std::array<std::int32_t, 2>{kLondon, kManchester};
  g.routeAirports = {0, 0};
  g.routeCount[0] = 3;
  // The three existing routes join two other cities, so the company has no route of its own yet on
  // the pair being opened.
  for (int i = 0; i < 3; ++i) g.routes[0][i] = RouteRecord{.id = i + 1, .city0 = 51, .city1 = 17};
  const int count = static_cast<int>(std::size(kModels));
  g.planeCount[0] = count;
  for (int i = 0; i < count; ++i) {
    const AircraftModel& m = g.aircraftModels[kModels[i]];
    // Range, speed and fuel use come from the model table, so they suit the aircraft. Lifespan and
    // satisfaction vary with the index, from 230 down to 128 and from 620 up to 866.
    PlaneRecord p{.id = i + 1,
                  .model = kModels[i],
                  .value = i == 3 ? 0 : m.price / 2,
                  .lifespan = 230 - i * 17,
                  .satisfaction = 620 + i * 41,
                  .engine = i % 4,
                  .coating = i % 2,
                  .routeId = -1,
                  .range = m.range,
                  .speed = m.cruiseSpeed,
                  .fuelEfficiency = m.fuelEfficiency};
    // A model without classes gives all its seats to the first slot. Otherwise whole-number shares
    // are taken: 180 seats in two classes would give 126, 15 and 0.
    p.seats = m.classCount == 0 ? std::array<std::int32_t, 3>{m.maxSeats, 0, 0}
                                : std::array<std::int32_t, 3>{m.maxSeats * 7 / 10, m.maxSeats / 12,
                                                              m.classCount > 2 ? 8 : 0};
    g.planes[0][i] = p;
  }
  for (int city : {kLondon, kNewYork, kManchester}) {
    g.myAirports[city][0] = AirportPresence{.slotsHeld = 30,
                                            .slotsUsed = 12,
                                            .counters = 2,
                                            .counterUsage = 62.5f,
                                            .offices = 1,
                                            .officeUsage = 40};
  }
  // These exceptions follow the loop because it writes whole records. Manchester now uses all 30
  // of its slots, and London gets the storage that the cargo overview finds short.
  g.myAirports[kManchester][0].slotsUsed = 30;
  g.myAirports[kLondon][0].cargoStorage = 1;
  return g;
}

// Ownership moves on with the screen, so the raw pointer returned is good only while the scene
// holds the screen. Callers use it to drive the screen before handing the scene back.
template <class Screen>
Screen* place(Scene& scene, std::shared_ptr<Screen> screen) {
  screen->setOpacity(150);
  return addOverMap(scene, std::move(screen));
}

std::shared_ptr<Scene> overview(int classify) {
  Global& g = airline(classify);
  auto scene = mapAndBarScene();
  MakeRoute* step = place(*scene, MakeRoute::create());
  // Creating the step starts its own request. Its reply is dropped and the connecting overlay
  // closed, so that only the text below fills the overview.
  step->dropPendingReplies();
  step->showConnectingVC(0);
  // The reply opens with the number of airlines, followed by 17 fields for each, every field ended
  // by a backtick, and closes with the result word. The count must match the groups; the cargo
  // pair has 0 and no groups.
  const std::string reply =
      classify == 0 ? "2` Nordic Jet` vikingfly` 0` 0` 96` 96` -1` -1` -1` 14` 540` 1350` 0` 71` "
                      "83` 9120` 412` Cobaltwing Air` wingleader` 0` 0` 25` -1` -1` -1` -1` 7` "
                      "610` 1500` 2900` 66` 74` 4210` -90` load_competitor_ok"
                    : "0` load_competitor_ok";
  readCompetitorReply(g, reply, editedPair(g));
  // The flag tells the step that the answer has arrived, so it is set before the refresh.
  step->competitorsKnown = true;
  step->updateView();
  return scene;
}

// The airlines on the pair over the overview: a member of the own alliance offers a code share.
std::shared_ptr<Scene> competitors() {
  Global& g = airline(0);
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo_alliance.plist");
  // Nordic Jet's third field in the reply below is 7, the same as this alliance, while two others
  // carry 3 and one 0. That makes it the one partner on the pair.
  g.myAllianceId = 7;
  g.allianceCount = 2;
  g.alliances[0] = AllianceRecord{.id = 7, .logoIndex = 12};
  g.alliances[1] = AllianceRecord{.id = 3, .logoIndex = 5};
  g.competitorFromMakeRoute = true;
  auto scene = mapAndBarScene();
  MakeRoute* step = place(*scene, MakeRoute::create());
  step->dropPendingReplies();
  step->showConnectingVC(0);
  readCompetitorReply(
      g,
      "4` Nordic Jet` vikingfly` 7` 0` 96` 96` -1` -1` -1` 14` 540` 1350` 0` 71` 83` 9120` 412` "
      "Cobaltwing Air` wingleader` 3` 4` 25` -1` -1` -1` -1` 7` 610` 1500` 2900` 66` 74` 4210` "
      "-90` Hangang Air` 준` 0` 0` 117` 117` 117` -1` -1` 21` 498` 1290` 2610` 58` 91` 15230` "
      "1830` Iberia Sol` lucia` 3` 2` -1` -1` -1` -1` -1` 7` 610` 1500` 2900` 66` 74` 1840` -12` "
      "load_competitor_ok",
      editedPair(g));
  step->competitorsKnown = true;
  step->updateView();
  // The list of airlines is created after the reply has been read, and goes over the overview that
  // stays beneath it.
  place(*scene, ViewCompetitor::create());
  return scene;
}

std::shared_ptr<Scene> planes() {
  Global& g = airline(0);
  auto scene = mapAndBarScene();
  SelectPlanes* step = place(*scene, SelectPlanes::create());
  // Rows 0 and 1 are tapped near the left edge, then row 1 again at 200, the position that
  // leasedPlane uses to open the detail panel.
  step->tapRow(0, 20);
  step->tapRow(1, 20);
  step->tapRow(1, 200);
  (void)g;
  return scene;
}

// A leased aircraft in the detail panel: its mark instead of the Renovation button.
std::shared_ptr<Scene> leasedPlane() {
  Global& g = airline(0);
  auto scene = mapAndBarScene();
  SelectPlanes* step = place(*scene, SelectPlanes::create());
  // The row is turned into a fleet index through candidates, as the list need not follow the
  // fleet's order. The value is cleared before the tap, so the panel already meets a leased
  // aircraft.
  g.planes[0][static_cast<std::size_t>(step->candidates[2])].value = 0;
  step->tapRow(2, 200);
  return scene;
}

std::shared_ptr<Scene> schedule() {
  Global& g = airline(0);
  // These are fleet indices, so 0 is a real aircraft and -1 an empty slot, unlike the ids of a
  // saved route, which start at 1. routePlaneCount must agree with the filled slots.
  g.routePlanes = {0, 1, -1, -1, -1};
  g.routePlaneCount = 2;
  auto scene = mapAndBarScene();
  OpenRoute* step = place(*scene, OpenRoute::create());
  // The fares are shifted after the step exists, relative to what it holds then, so the shot shows
  // fares a player has altered.
  g.routeFares[0] -= 40;
  g.routeFares[1] += 120;
  step->updateView();
  // The flag is up for a single refresh, which lets the sliders move to the altered fares, and is
  // then lowered again.
  step->slidersFollow = true;
  step->updateView();
  step->slidersFollow = false;
  return scene;
}

std::shared_ptr<Scene> service(bool chooser) {
  Global& g = airline(0);
  g.routePlanes = {0, 1, -1, -1, -1};
  g.routePlaneCount = 2;
  auto scene = mapAndBarScene();
  SelectService* step = place(*scene, SelectService::create());
  for (int s : {1, 3, 6, 11}) step->selectServiceAction(s);
  // SelectFood fills whichever slot mealSlot names, so the slot is set before each call: slots 0,
  // 1 and 2 receive 13, 19 and 6.
  step->mealSlot = 0;
  step->SelectFood(13);
  step->mealSlot = 1;
  step->SelectFood(19);
  step->mealSlot = 2;
  step->SelectFood(6);
  if (chooser) step->Menu(3);
  return scene;
}

std::shared_ptr<Scene> opened(int classify) {
  Global& g = airline(classify);
  // The new route replaces the second of the three existing records, so routeCount already covers
  // it. currentRoute is its index, 1, while its id is 2.
  g.currentRoute = 1;
  g.routes[0][1] = RouteRecord{
      .id = 2, .classify = classify, .city0 = g.routeCities[0], .city1 = g.routeCities[1]};
  auto scene = mapAndBarScene();
  place(*scene, EndMakeRoute::create());
  return scene;
}

const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"MakeRoute", [] { return overview(0); }}},
    ShotRegistrar{Shot{"MakeRoute-cargo", [] { return overview(1); }}},
    ShotRegistrar{Shot{"ViewCompetitor", [] { return competitors(); }}},
    ShotRegistrar{Shot{"SelectPlanes", [] { return planes(); }}},
    ShotRegistrar{Shot{"SelectPlanes-leased", [] { return leasedPlane(); }}},
    ShotRegistrar{Shot{"OpenRoute", [] { return schedule(); }}},
    ShotRegistrar{Shot{"SelectService", [] { return service(false); }, 0.6f}},
    ShotRegistrar{Shot{"SelectService-meals", [] { return service(true); }, 0.6f}},
    ShotRegistrar{Shot{"EndMakeRoute", [] { return opened(0); }, 2.4f}},
    ShotRegistrar{Shot{"EndMakeRoute-cargo", [] { return opened(1); }, 4.0f}},
};

}  // namespace
}  // namespace vantorra
