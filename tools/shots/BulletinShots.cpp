// The world news with every kind of item, the notices and alarms, and the notification settings,
// each over the hub's map and status bar.
#include <memory>
#include <vector>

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

// Builds the news, alarm and notification screens over the hub's map and bar. world() resets the
// shared Global to a fixed company and date, the scene function adds its own items to it, and only
// then is the screen created and placed by overHub(). The news and alarm tables are split into
// pages, one for each entry, because a single screen cannot show every kind at once. Their turns
// are counted back from the current turn defined here.
constexpr int kTurn = 365;  // June 1990

// The two times are packed decimal digits down to the second, so the next turn is due 45 minutes
// after now, at 12:45. Text tables and logo frames are loaded here too, before a screen is
// created.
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

// The caller picks the depth: the news goes in at kFirstLevelZ, the alarms and the settings at
// kOverTopBarZ.
std::shared_ptr<Scene> overHub(const std::shared_ptr<Node>& screen, int z) {
  auto scene = mapAndBarScene();
  scene->addChild(screen, z);
  return scene;
}

// Supplies what the news items refer to. The traveler index is higher at position 0 and the fuel
// price is higher at position 1, so the panel has one change in each direction.
void fillNewsPanel(Global& g) {
  g.travelerIndexHistory[0] = 2134.7f;
  g.travelerIndexHistory[1] = 2131.6f;
  g.fuelPriceHistory[0] = 101.3f;
  g.fuelPriceHistory[1] = 104.4f;
  g.allianceCount = 1;
  // Id 3 is the only alliance. The last news page names 3 and 9, so one is found and the other is
  // not.
  g.alliances[0].id = 3;
  g.allianceNames[0] = "Star Meridian";
  // These levels belong to airports named by the news: place 0 of city 128, place 1 of city 51 and
  // place 2 of city 210. The index is city * 3 + place, and level 0 is the place just founded.
  g.airports[128 * 3].level = 4;
  g.airports[51 * 3 + 1].level = 6;
  g.airports[210 * 3 + 2].level = 0;
}

// The list shows three rows and a half: each page holds three kinds, the first of this month
// (drawn large) and the others older, so that every kind of item is seen in its row.
using NewsPage = std::vector<NewsItem>;
// Together the pages hold kinds 0 to 15. Fields left out keep their defaults. In kinds 4 to 7 the
// detail is a later turn, such as kTurn + 26, while in kind 13 it is the place within the city. A
// new kind needs a row here to be seen.
const NewsPage kNewsPages[] = {
    {{.kind = 1, .subject = 77, .turn = kTurn},
     {.kind = 13, .subject = 51, .detail = 1, .turn = kTurn},
     {.kind = 4, .subject = 300, .detail = kTurn + 26, .turn = kTurn},
     {.kind = 2, .subject = 60, .turn = kTurn - 1}},
    {{.kind = 0, .subject = 95, .turn = kTurn},
     {.kind = 2, .subject = 60, .turn = kTurn - 1},
     {.kind = 3, .turn = kTurn - 1}},
    {{.kind = 5, .subject = 42, .detail = kTurn + 31, .turn = kTurn},
     {.kind = 6, .subject = 17, .detail = kTurn + 40, .turn = kTurn - 1},
     {.kind = 7, .subject = 388, .detail = kTurn + 50, .turn = kTurn - 2}},
    {{.kind = 8, .turn = kTurn}, {.kind = 9, .turn = kTurn - 1}, {.kind = 10, .turn = kTurn - 2}},
    {{.kind = 11, .turn = kTurn},
     {.kind = 12, .subject = 210, .turn = kTurn - 1},
     {.kind = 14, .subject = 128, .detail = 0, .turn = kTurn - 2}},
    // The last: an alliance that is gone, and an airport place just founded.
    {{.kind = 15, .subject = 3, .turn = kTurn},
     {.kind = 15, .subject = 9, .turn = kTurn - 1},
     {.kind = 13, .subject = 210, .detail = 2, .turn = kTurn - 2}},
};

std::shared_ptr<Scene> news(const NewsPage& page) {
  Global& g = world();
  fillNewsPanel(g);
  // The count starts at 0 and serves as the write position, so it ends as the number of rows; an
  // empty page leaves it at 0, whatever items the array still holds. A page must fit into the
  // array.
  g.newsCount = 0;
  for (const NewsItem& item : page) g.newsItems[static_cast<std::size_t>(g.newsCount++)] = item;
  auto screen = News::create();
  screen->setOpacity(150);
  return overHub(screen, kFirstLevelZ);
}

// Five rows fit: every kind of alarm on one of the three pages, the first with those of a format.
using AlarmPage = std::vector<AlarmItem>;
// Between them the pages hold kinds 0 to 14. The dbIndex falls from row to row and the turns never
// rise within a page, so the order is newest first. The first page has six rows, one more than
// fits.
const AlarmPage kAlarmPages[] = {
    {{.dbIndex = 91, .kind = 5, .subject = 77, .turn = kTurn},
     {.dbIndex = 90, .kind = 7, .subject = 128, .detail = 0, .turn = kTurn},
     {.dbIndex = 88, .kind = 10, .turn = kTurn - 1},
     {.dbIndex = 87, .kind = 1, .subject = 12, .turn = kTurn - 1},
     {.dbIndex = 85, .kind = 12, .turn = kTurn - 2},
     {.dbIndex = 80, .kind = 0, .subject = 40, .turn = kTurn - 3}},
    {{.dbIndex = 79, .kind = 2, .subject = 60, .turn = kTurn},
     {.dbIndex = 78, .kind = 3, .subject = 95, .turn = kTurn},
     {.dbIndex = 77, .kind = 4, .subject = 31, .turn = kTurn - 1},
     {.dbIndex = 76, .kind = 8, .subject = 397, .detail = 0, .turn = kTurn - 1},
     {.dbIndex = 75, .kind = 6, .turn = kTurn - 2}},
    {{.dbIndex = 74, .kind = 9, .turn = kTurn},
     {.dbIndex = 73, .kind = 11, .turn = kTurn},
     {.dbIndex = 72, .kind = 13, .turn = kTurn - 1},
     {.dbIndex = 71, .kind = 14, .turn = kTurn - 1},
     {.dbIndex = 70, .kind = 0, .subject = 136, .turn = kTurn - 2}},
};

std::shared_ptr<Scene> alarms(const AlarmPage& page) {
  Global& g = world();
  // Both notices are present on every alarm page, also on the empty one, where only the alarms are
  // missing.
  g.noticeCount = 2;
  g.noticeTexts[0] =
      "Maintenance on 18 June from 02:00 to 04:00 (server time). Turns due in those hours are "
      "settled when the servers return.";
  g.noticeTimes[0] = 19900614080000;
  g.noticeTexts[1] = "Season 4 begins in July: new channels open on both servers.";
  g.noticeTimes[1] = 19900601090000;
  // Filled in the same way as the news: the count is reset and then doubles as the write position.
  g.alarmCount = 0;
  for (const AlarmItem& item : page) g.alarms[static_cast<std::size_t>(g.alarmCount++)] = item;
  auto screen = Alarm::create();
  screen->setOpacity(150);
  return overHub(screen, kOverTopBarZ);
}

// Three switches are on and one is off, so that both states are seen in one picture.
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

// The pages are defined above this table and live as long as the program, so the lambdas can refer
// to them without capturing. The empty entries pass a temporary page, which lasts for the whole
// call, and its rows are copied into the Global.
const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"News", [] { return news(kNewsPages[0]); }}},
    ShotRegistrar{Shot{"News-2", [] { return news(kNewsPages[1]); }}},
    ShotRegistrar{Shot{"News-3", [] { return news(kNewsPages[2]); }}},
    ShotRegistrar{Shot{"News-4", [] { return news(kNewsPages[3]); }}},
    ShotRegistrar{Shot{"News-5", [] { return news(kNewsPages[4]); }}},
    ShotRegistrar{Shot{"News-6", [] { return news(kNewsPages[5]); }}},
    ShotRegistrar{Shot{"News-empty", [] { return news({}); }}},
    ShotRegistrar{Shot{"Alarm", [] { return alarms(kAlarmPages[0]); }}},
    ShotRegistrar{Shot{"Alarm-2", [] { return alarms(kAlarmPages[1]); }}},
    ShotRegistrar{Shot{"Alarm-3", [] { return alarms(kAlarmPages[2]); }}},
    ShotRegistrar{Shot{"Alarm-empty", [] { return alarms({}); }}},
    ShotRegistrar{Shot{"PushAlarm", [] { return pushAlarm(); }}},
};

}  // namespace
}  // namespace vantorra
