// The status bar over the map, the turn card of a month near the end of a channel, and the three
// acts of the closing show: the figures, the rolling routes and the thanks.
#include <memory>
#include <string>

#include "HubShot.h"
#include "ShotCatalogue.h"
#include "ShotMap.h"
#include "core/state/Global.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "main/EndingVC.h"
#include "main/Money.h"
#include "main/TurnOver.h"

namespace vantorra {
namespace {

// Routes between a few of the world's cities, with the aircraft that fly them.
constexpr int kRouteCities[][2] = {{397, 128}, {397, 51},  {128, 300}, {51, 210}, {300, 17},
                                   {17, 397},  {210, 128}, {88, 397},  {51, 88},  {300, 210}};

// The player's airline as the last months of a channel find it, `routes` of them flown.
Global& airline(int routes) {
  Global& g = useShotWorld();
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
  g.viewedCompany = 0;
  g.channel = 12;
  g.companyNames = {"Skyline Air", "Nordic Jet"};
  g.logoIds = {7, 42};
  g.cash = 2'345'678;
  g.credits = 140;
  g.companyValue = {18'345'678'901, 7'654'321};
  g.currentTurn = 563;
  g.endTurn = 600;
  g.serverNow = 20240612205900;
  g.nextTurnTime = 20240612221500;
  g.hasNewMail = true;
  g.hasNewAlarm = false;
  g.turnBonusCash = 1;
  g.turnBonusCredit = 1;
  g.myRanks[0] = 3;
  g.endingBonusDivisor = 2;
  g.planeCount[0] = 6;
  const int models[] = {12, 40, 77, 95, 101, 60};
  for (int i = 0; i < 6; ++i) g.planes[0][i] = {.id = i + 1, .model = models[i]};
  g.routeCount[0] = routes;
  for (int i = 0; i < routes; ++i) {
    RouteRecord& r = g.routes[0][i];
    r = RouteRecord{};
    r.city0 = kRouteCities[i % 10][0] + i / 10;
    r.city1 = kRouteCities[i % 10][1];
    r.planeIds = {i % 7 == 3 ? 0 : 1 + i % 6, i % 3 == 0 ? 2 + i % 4 : 0, i % 5 == 0 ? 3 : 0, 0, 0};
  }
  return g;
}

std::shared_ptr<Scene> money(int viewed, int rivalLogo = 42) {
  Global& g = airline(0);
  g.viewedCompany = viewed;
  g.logoIds[1] = rivalLogo;
  auto scene = Scene::create();
  addMapAndBar(*scene);
  return scene;
}

std::shared_ptr<Scene> turnCard(int cash, int credit) {
  Global& g = airline(0);
  g.turnBonusCash = cash;
  g.turnBonusCredit = credit;
  auto scene = Scene::create();
  addMapAndBar(*scene);
  auto card = TurnOver::create();
  card->appear(0.5f);
  scene->addChild(card, TurnOver::kZOrder);
  return scene;
}

std::shared_ptr<Scene> ending(int routes) {
  airline(routes);
  auto scene = Scene::create();
  addMapTiles(*scene, 0);
  auto show = EndingVC::create();
  show->fadeIn(0.2f);
  scene->addChild(show, EndingVC::kZOrder);
  return scene;
}

const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"Money", [] { return money(0); }}},
    ShotRegistrar{Shot{"Money-another", [] { return money(1); }}},
    // A rival's custom logo that could not be had.
    ShotRegistrar{Shot{"Money-another-nologo", [] { return money(1, -1); }}},
    ShotRegistrar{Shot{"TurnOver", [] { return turnCard(1, 1); }, 1.0f}},
    ShotRegistrar{Shot{"TurnOver-cash", [] { return turnCard(1, 0); }, 1.0f}},
    ShotRegistrar{Shot{"EndingVC-figures", [] { return ending(40); }, 13.2f}},
    ShotRegistrar{Shot{"EndingVC-credits", [] { return ending(40); }, 26.0f}},
    ShotRegistrar{Shot{"EndingVC-thanks", [] { return ending(3); }, 29.0f}},
};

}  // namespace
}  // namespace vantorra
