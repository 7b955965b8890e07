// The world map of the game hub with a believable airline: a network from three hubs among the
// other airlines' routes, its slots and airports, a pending slot request, aircraft in flight, the
// city popup and a route being marked; at several scales, in every map style; a rival airline
// loaded and viewed.
#include <cstdint>
#include <functional>
#include <string>

#include "HubShot.h"
#include "ShotCatalogue.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/WorldData.h"
#include "core/text/TextTables.h"
#include "core/ui/MessageBox.h"
#include "engine/MenuItemToggle.h"
#include "engine/Scene.h"
#include "main/GameMain.h"
#include "main/GameMainV.h"

namespace vantorra {
namespace {

constexpr std::int32_t kOwnId = 7001;
constexpr std::int32_t kRivalId = 7002;

int cityNamed(const Global& g, const std::string& name) {
  for (std::size_t i = 0; i < g.cityNames.size(); ++i)
    if (g.cityNames[i] == name) return static_cast<int>(i);
  return 0;
}

// The same airline in every shot: hubs at Frankfurt, Singapore and New York.
void fillAirline(Global& g) {
  static bool worldRead = false;
  if (!worldRead) {
    DataInit(g);
    worldRead = true;
  }
  fillTextTables(g);
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) & 0x7fffff);
  };
  g.companyIds = {kOwnId, kRivalId};
  g.viewedCompany = 0;
  g.currentTurn = 30;
  g.endTurn = 480;
  g.tutorialDone = 1;
  g.tutorialMode = false;
  g.tutorialStep = -1;
  g.mapInputEnabled = true;
  g.mailPanelClosed = true;
  g.shownRouteClass = 0;
  g.showOtherRoutes = true;
  g.routeMarkState = -1;
  g.cityInfoShown = false;
  g.myAirports = {};
  g.slotRequestSecondsLeft = {};
  for (std::size_t city = 0; city < kCityCount; ++city) {
    // The server's figures: a few cities still without an airport.
    CityRecord& record = g.cities[city];
    record.hasAirport = city % 23 == 11 ? 0 : 1;
    record.businessLevel = 1 + next() % 9;
    record.tourLevel = 1 + next() % 9;
    const bool open = record.hasAirport == 1;
    for (std::size_t place = 0; place < kPlacesPerCity; ++place) {
      AirportRecord& airport = g.airports[city * kPlacesPerCity + place];
      const bool here = open && (place == 0 || (place == 1 && city % 5 == 0));
      airport.level = here ? 1 + next() % 5 : -3;
      airport.slotCapacity = here ? 120 + 40 * (next() % 8) : 0;
      airport.slotsTaken = here ? airport.slotCapacity * (40 + next() % 61) / 100 : 0;
      airport.ownerCompanyId = 0;
      if (here && place == 1)
        g.airportCodes[city * kPlacesPerCity + place] =
            g.airportCodes[city * kPlacesPerCity].substr(0, 2) + "X";
    }
  }
  const int hubs[] = {cityNamed(g, "Frankfurt"), cityNamed(g, "Singapore"),
                      cityNamed(g, "New York")};
  g.hubCities = {hubs[0], cityNamed(g, "Chicago")};
  g.airports[hubs[0] * kPlacesPerCity].ownerCompanyId = kOwnId;

  // The own network: routes from the hubs to cities within a long day's flight, passengers and
  // a few freighters.
  int count = 0;
  auto addRoute = [&](int a, int b, int classify) {
    if (a == b || count >= 160) return;
    RouteRecord& route = g.routes[0][count];
    route = RouteRecord{};
    route.id = count + 1;
    route.city0 = a;
    route.city1 = b;
    route.classify = classify;
    ++count;
    for (int city : {a, b}) {
      AirportPresence& presence = g.myAirports[city][0];
      presence.slotsHeld += 6;
      presence.slotsUsed += 4;
    }
  };
  for (int hub : hubs) {
    for (int tries = 0; tries < 4000 && count < 150; ++tries) {
      const int city = next() % static_cast<int>(kCityCount);
      if (g.cities[city].hasAirport != 1) continue;
      const int km = getDistance(g, hub, city);
      if (km < 300 || km > (hub == hubs[0] ? 3200 : 5200)) continue;
      if (next() % 3 != 0) continue;
      addRoute(hub, city, next() % 9 == 0 ? 1 : 0);
      if ((count % 50) == 49) break;
    }
  }
  addRoute(hubs[0], hubs[1], 0);
  addRoute(hubs[0], hubs[2], 0);
  addRoute(hubs[1], cityNamed(g, "Los Angeles"), 0);
  addRoute(hubs[2], cityNamed(g, "Tokyo"), 0);
  g.routeCount = {count, 0};

  // The other airlines: some 700 city pairs, mostly regional.
  auto& others = g.cityPairOthers[0];
  for (auto& row : others) row.fill(CityPairStat{});
  for (int pairs = 0; pairs < 700;) {
    const int a = next() % static_cast<int>(kCityCount);
    const int b = next() % static_cast<int>(kCityCount);
    if (a == b || getDistance(g, a, b) > 2600 + (pairs % 10 == 0 ? 6000 : 0)) continue;
    for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
      others[x][y].routeCounts[0] = 1 + next() % 3;
      if (pairs % 4 == 0) others[x][y].routeCounts[1] = 1;
    }
    ++pairs;
  }
  // A slot request at Frankfurt with seven and a half minutes to go.
  g.slotRequestSecondsLeft[0] = 450;
  g.slotRequestAirports[0] = {hubs[0], 0};
}

// The map with its centre on a city.
std::shared_ptr<Scene> mapAt(int style, float scale, const std::string& city,
                             const std::function<void(GameMainV&, Global&)>& extra = {}) {
  useShotLanguage();
  Global& g = Global::sharedGlobal();
  fillAirline(g);
  g.mapStyle = style;
  auto scene = Scene::create();
  auto map = GameMainV::create();
  scene->addChild(map, -1, TAG_WORLD_MAP);
  const CityRecord& centre = g.cities[cityNamed(g, city)];
  g.mapScale = scale;
  g.mapCenter =
      Vec2(568 - scale * centre.mapX + scale * 1024, 320 - scale * centre.mapY + scale * 512);
  map->drawMap();
  if (extra) extra(*map, g);
  map->showCityLabels();
  map->showCityInfo();
  map->showRouteCityMark();
  map->showRouteCityPannel();
  map->drawRoute();
  map->drawOtherRoute();
  map->updateRequestSlotDisplay();
  map->assignFlyingPlane(0);
  map->showFlyingPlane();
  map->startTimerAnimation();
  return scene;
}

}  // namespace

// The whole hub over the same airline: the status bar, the bottom bar and the map under them.
std::shared_ptr<Scene> hubAt(float scale, const std::string& city) {
  useShotLanguage();
  Global& g = Global::sharedGlobal();
  fillAirline(g);
  g.mapStyle = 0;
  g.companyNames[0] = "Skyline Air";
  g.logoIds[0] = 7;
  g.cash = 2'345'678;
  g.credits = 140;
  g.companyValue[0] = 18'345'678'901;
  g.serverNow = 20240612205900;
  g.nextTurnTime = 20240612221500;
  g.preChannel = 0;
  auto scene = Scene::create();
  auto hub = GameMain::create();
  scene->addChild(hub, 0, TAG_MAIN_SCREEN);
  GameMainV& map = *hub->worldMap();
  const CityRecord& centre = g.cities[cityNamed(g, city)];
  g.mapScale = scale;
  g.mapCenter =
      Vec2(568 - scale * centre.mapX + scale * 1024, 320 - scale * centre.mapY + scale * 512);
  map.drawMap();
  hub->updateAllScreen();
  map.updateRequestSlotDisplay();
  map.assignFlyingPlane(0);
  map.showFlyingPlane();
  map.startTimerAnimation();
  return scene;
}

namespace {

// A rival based at Chicago loaded for viewing: its switch in the bottom bar, and with `switched`
// its network on the map in place of the player's (under a name as long as names go).
std::shared_ptr<Scene> rivalViewed(bool switched) {
  auto scene = hubAt(1.6f, switched ? "Chicago" : "Frankfurt");
  auto* hub = dynamic_cast<GameMain*>(scene->childByTag(TAG_MAIN_SCREEN));
  Global& g = Global::sharedGlobal();
  g.companyNames[1] = switched ? "Transpacific Air" : "Nordic Jet";
  g.companyCodes[1] = "NJT";
  g.logoIds[1] = 42;
  g.companyValue[1] = 7'654'321'000;
  const int hubCity = g.hubCities[1];
  int count = 0;
  for (std::size_t city = 0; city < kCityCount && count < 36; city += 7) {
    const int km = getDistance(g, hubCity, static_cast<int>(city));
    if (g.cities[city].hasAirport != 1 || km < 400 || km > 4200) continue;
    RouteRecord& route = g.routes[1][count];
    route = RouteRecord{};
    route.id = count + 1;
    route.city0 = hubCity;
    route.city1 = static_cast<int>(city);
    route.classify = count % 8 == 5 ? 1 : 0;
    route.schedule = 7;
    ++count;
  }
  g.routeCount[1] = count;
  g.cityPairOthers[1] = g.cityPairOthers[0];
  hub->showCompanyChange(1);
  showMessageVC(false, false);
  if (switched) {
    hub->companyToggle()->setSelectedIndex(1);
    hub->updateChangeCompany();
  }
  return scene;
}


void openCity(GameMainV& map, Global& g, const std::string& name) {
  const int city = cityNamed(g, name);
  g.mapSelectedCity = city;
  g.mapSelectedAirport = 0;
  g.cityInfoShown = true;
  (void)map;
}

const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"GameMain", [] { return hubAt(kMinMapScale, "Cairo"); }}},
    ShotRegistrar{Shot{"GameMain-Europe", [] { return hubAt(3, "Frankfurt"); }}},
    ShotRegistrar{Shot{"GameMain-RivalLoaded", [] { return rivalViewed(false); }}},
    ShotRegistrar{Shot{"GameMain-RivalViewed", [] { return rivalViewed(true); }}},
    ShotRegistrar{Shot{"GameMainV", [] { return mapAt(0, kMinMapScale, "Cairo"); }}},
    ShotRegistrar{Shot{"GameMainV-Europe",
                       [] {
                         return mapAt(0, 8, "Frankfurt", [](GameMainV& map, Global& g) {
                           openCity(map, g, "Frankfurt");
                         });
                       }}},
    ShotRegistrar{Shot{"GameMainV-Marking",
                       [] {
                         return mapAt(3, 3, "Rome", [](GameMainV& map, Global& g) {
                           g.routeMarkState = 0;
                           g.routeCities = {cityNamed(g, "Frankfurt"), 0};
                           g.routeAirports = {0, 0};
                           openCity(map, g, "Madrid");
                           map.showSelectRouteType(1);
                         });
                       }}},
    ShotRegistrar{Shot{"GameMainV-Style1-Asia", [] { return mapAt(1, 2, "Singapore"); }}},
    ShotRegistrar{Shot{"GameMainV-Style3-SouthAmerica", [] { return mapAt(3, 3, "Brasília"); }}},
    ShotRegistrar{Shot{"GameMainV-Style2-America", [] { return mapAt(2, 1.6f, "Chicago"); }}},
    ShotRegistrar{Shot{"GameMainV-Style4-DateLine", [] { return mapAt(4, 1.2f, "Honolulu"); }}},
};

}  // namespace
}  // namespace vantorra
