// The world news with every kind of item, the notices and alarms, and the notification settings,
// each over the hub's map and status bar.
#include <memory>

#include "HubShot.h"
#include "ShotCatalogue.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/text/TextTables.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "main/Alarm.h"
#include "main/News.h"
#include "main/PushAlarm.h"
#include "main/SubScreens.h"

namespace vantorra {
namespace {

constexpr int kTurn = 365;  // June 1990

Global& world() {
  Global& g = useShotWorld();
  fillTextTables(g);
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
  g.viewedCompany = 0;
  g.companyNames = {"Skyline Air", "Nordic Jet"};
  g.logoIds = {7, 42};
  g.cash = 845'300;
  g.credits = 62;
  g.companyValue = {2'145'900'000, 7'654'321};
  g.currentTurn = kTurn;
  g.endTurn = 600;
  g.serverNow = 19900614120000;
  g.nextTurnTime = 19900614124500;
  return g;
}

std::shared_ptr<Scene> overHub(const std::shared_ptr<Node>& screen, int z) {
  auto scene = mapAndBarScene();
  scene->addChild(screen, z);
  return scene;
}

void fillNews(Global& g) {
  g.travelerIndexHistory[0] = 2134.7f;
  g.travelerIndexHistory[1] = 2131.6f;
  g.fuelPriceHistory[0] = 101.3f;
  g.fuelPriceHistory[1] = 104.4f;
  g.allianceCount = 1;
  g.alliances[0].id = 3;
  g.allianceNames[0] = "Star Meridian";
  g.airports[128 * 3].level = 4;
  g.airports[51 * 3 + 1].level = 6;
  const NewsItem items[] = {
      {.kind = 1, .subject = 77, .turn = kTurn},
      {.kind = 13, .subject = 51, .detail = 1, .turn = kTurn},
      {.kind = 4, .subject = 300, .detail = kTurn + 26, .turn = kTurn},
      {.kind = 2, .subject = 60, .turn = kTurn - 1},
      {.kind = 8, .turn = kTurn - 1},
      {.kind = 15, .subject = 3, .turn = kTurn - 1},
      {.kind = 14, .subject = 128, .detail = 0, .turn = kTurn - 1},
      {.kind = 12, .subject = 210, .turn = kTurn - 2},
      {.kind = 0, .subject = 95, .turn = kTurn - 2},
      {.kind = 11, .turn = kTurn - 3},
      {.kind = 6, .subject = 17, .detail = kTurn + 40, .turn = kTurn - 3},
  };
  g.newsCount = 0;
  for (const NewsItem& item : items) g.newsItems[static_cast<std::size_t>(g.newsCount++)] = item;
}

std::shared_ptr<Scene> news(bool empty) {
  Global& g = world();
  fillNews(g);
  if (empty) g.newsCount = 0;
  auto screen = News::create();
  screen->setOpacity(150);
  return overHub(screen, kFirstLevelZ);
}

std::shared_ptr<Scene> alarms(bool empty) {
  Global& g = world();
  g.noticeCount = 2;
  g.noticeTexts[0] =
      "Maintenance on 18 June from 02:00 to 04:00 (server time). Turns due in those hours are "
      "settled when the servers return.";
  g.noticeTimes[0] = 19900614080000;
  g.noticeTexts[1] = "Season 4 begins in July: new channels open on both servers.";
  g.noticeTimes[1] = 19900601090000;
  const AlarmItem items[] = {
      {.dbIndex = 91, .kind = 5, .subject = 77, .turn = kTurn},
      {.dbIndex = 90, .kind = 7, .subject = 128, .detail = 0, .turn = kTurn},
      {.dbIndex = 88, .kind = 10, .turn = kTurn - 1},
      {.dbIndex = 87, .kind = 1, .subject = 12, .turn = kTurn - 1},
      {.dbIndex = 85, .kind = 12, .turn = kTurn - 2},
      {.dbIndex = 80, .kind = 0, .subject = 40, .turn = kTurn - 3},
  };
  g.alarmCount = 0;
  if (!empty)
    for (const AlarmItem& item : items) g.alarms[static_cast<std::size_t>(g.alarmCount++)] = item;
  auto screen = Alarm::create();
  screen->setOpacity(150);
  return overHub(screen, kOverTopBarZ);
}

std::shared_ptr<Scene> pushAlarm() {
  Global& g = world();
  g.pushSlotOn = true;
  g.pushAirplaneOn = true;
  g.pushAirportOn = false;
  g.pushTurnoverOn = true;
  auto screen = PushAlarm::create();
  screen->setOpacity(150);
  return overHub(screen, kOverTopBarZ);
}

const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"News", [] { return news(false); }}},
    ShotRegistrar{Shot{"News-empty", [] { return news(true); }}},
    ShotRegistrar{Shot{"Alarm", [] { return alarms(false); }}},
    ShotRegistrar{Shot{"Alarm-empty", [] { return alarms(true); }}},
    ShotRegistrar{Shot{"PushAlarm", [] { return pushAlarm(); }}},
};

}  // namespace
}  // namespace vantorra
