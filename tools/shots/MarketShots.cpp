// Selling an aircraft and the used-aircraft market, over the hub's map and status bar: the two
// ways to sell, the asking price being set, the market's list and one offer's particulars.
#include <memory>
#include <string>

#include "HubShot.h"
#include "ShotCatalogue.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "fleet/SellPlane.h"
#include "fleet/SetSellPrice.h"
#include "fleet/UsedPlaneList.h"

namespace vantorra {
namespace {

// Offers of a channel in 1990: sellers, models by name, and their figures; each asking price
// lies above 60 % and at most 80 % of the value, as the market takes them.
struct Listed {
  const char* seller;
  const char* model;
  int value, lifespan, satisfaction, economy, business, first, price;
};
constexpr Listed kListed[] = {
    {"Veltrin Air", "B737-300", 18'400, 142, 612, 118, 12, 0, 14'100},
    {"Skyline Air", "A320", 31'250, 171, 703, 138, 12, 0, 24'900},
    {"Orla Jet", "B747-200B", 52'800, 96, 548, 310, 48, 16, 40'200},
    {"Keystrel", "MD-82", 14'900, 118, 590, 140, 12, 0, 11'700},
    {"Aurelian Wings", "DC-10-30", 27'600, 104, 575, 230, 32, 8, 21'300},
    {"Nordic Jet", "B757-200", 29'900, 160, 661, 178, 16, 0, 23'800},
    {"Corvane", "A300B4", 21'700, 88, 530, 220, 26, 0, 16'900},
    {"Halcyon Air", "B767-200", 38'300, 150, 640, 190, 24, 0, 29'400},
    {"Meridian Cargo", "B747-200F", 44'100, 112, 486, 110, 0, 0, 33'800},
};

int modelNamed(const Global& g, const std::string& name) {
  for (std::size_t m = 0; m < g.aircraftModelNames.size(); ++m) {
    if (g.aircraftModelNames[m] == name) return static_cast<int>(m);
  }
  return 0;
}

Global& airline() {
  Global& g = useShotWorld();
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
  g.viewedCompany = 0;
  g.channel = 1001;
  g.companyNames = {"Skyline Air", ""};
  g.logoIds = {7, 0};
  g.cash = 84'250;
  g.credits = 62;
  g.companyValue = {1'245'600, 0};
  g.currentTurn = 371;
  g.endTurn = 719;
  g.serverNow = 20240612205900;
  g.nextTurnTime = 20240612221500;
  g.planeCount[0] = 3;
  g.planes[0][0] = {.id = 1, .model = modelNamed(g, "B737-300"), .value = 21'500, .lifespan = 212};
  g.planes[0][1] = {
      .id = 2, .model = modelNamed(g, "A320"), .value = 31'250, .lifespan = 171, .routeId = -1};
  g.planes[0][2] = {.id = 3, .model = modelNamed(g, "MD-82"), .value = 12'345, .lifespan = 150};
  g.currentPlaneIndex = 1;
  return g;
}

// The hub's map and bar, with the first-level screen's cover that the pop-ups stand in.
std::shared_ptr<Scene> hubScene(Layer*& screen) {
  auto scene = mapAndBarScene();
  auto first = std::make_shared<Layer>();
  screen = first.get();
  scene->addChild(first, 0, TAG_SCREEN_1);
  return scene;
}

std::shared_ptr<Scene> sellPlane(bool price) {
  airline();
  Layer* screen = nullptr;
  auto scene = hubScene(screen);
  auto sell = SellPlane::create();
  sell->fadeIn(0.2f);
  SellPlane& raw = *sell;
  screen->addChild(std::move(sell), 1, TAG_SCREEN_2);
  if (price) {
    raw.RegisterOnMarket();
    raw.setSellPrice()->Minus();
    raw.setSellPrice()->Minus();
  }
  return scene;
}

std::string listReply(const Global& g) {
  std::string reply = std::to_string(std::size(kListed));
  int seller = 3;
  for (const Listed& o : kListed) {
    for (const std::string& token :
         {std::to_string(seller++), std::string(o.seller), std::to_string(seller * 3),
          std::to_string(modelNamed(g, o.model)), std::to_string(o.value),
          std::to_string(o.lifespan), std::to_string(o.satisfaction), std::to_string(o.economy),
          std::to_string(o.business), std::to_string(o.first), std::to_string(o.price)}) {
      reply += "` " + token;
    }
  }
  return reply + "` used_plane_list_ok";
}

std::shared_ptr<Scene> market(int row) {
  Global& g = airline();
  Layer* screen = nullptr;
  auto scene = hubScene(screen);
  auto list = UsedPlaneList::create();
  // The list comes from this reply, not the network.
  list->dropPendingReplies();
  list->requestTag = 0;
  list->responseFromServer(listReply(g));
  list->fadeIn(0.2f);
  UsedPlaneList& raw = *list;
  screen->addChild(std::move(list), 1, TAG_SCREEN_2);
  if (row >= 0) {
    raw.selectRow(row);
  }
  return scene;
}

const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"SellPlane", [] { return sellPlane(false); }}},
    ShotRegistrar{Shot{"SellPlane-price", [] { return sellPlane(true); }}},
    ShotRegistrar{Shot{"UsedPlaneList", [] { return market(-1); }}},
    ShotRegistrar{Shot{"UsedPlaneDetail", [] { return market(0); }}},
    ShotRegistrar{Shot{"UsedPlaneDetail-own", [] { return market(1); }}},
    ShotRegistrar{Shot{"UsedPlaneDetail-cargo", [] { return market(8); }}},
};

}  // namespace
}  // namespace vantorra
