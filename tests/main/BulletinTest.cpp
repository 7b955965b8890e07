// The news, the notices and alarms and the notification settings, opened and closed from the hub
// by touch, against a scripted server.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageInMail.h"
#include "core/ui/RecycledList.h"
#include "engine/Label.h"
#include "engine/MenuItemToggle.h"
#include "engine/UserDefault.h"
#include "main/Alarm.h"
#include "main/GameMain.h"
#include "main/News.h"
#include "main/PushAlarm.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

// These points go to tap() as they stand, so the tests depend on the layout: move a button and its
// tap misses, and the check for the opened or closed panel fails. kPushItem can only be hit once a
// tap on kSettingButton has brought it up.
constexpr Vec2 kNewsButton{798, 42};
constexpr Vec2 kNoticeButton{1002, 610};
constexpr Vec2 kSettingButton{176, 558};
constexpr Vec2 kPushItem{476, 556};
constexpr Vec2 kNewsExit{936, 554};
constexpr Vec2 kAlarmBack{136, 36};
constexpr Vec2 kPushBack{244, 84};
constexpr char kRemoveAlarm[] = "RU_Dodove/info/remove_alarm.php";

class BulletinTest : public test::RootFixture {
 protected:
  // The base fixture comes first and the hub last, so that the hub is entered with the player and
  // the turn limit already in place. Two later checks lean on these values: the password holds an
  // ampersand, which a request must escape, and the age of a notice is counted from noon of 12
  // June 2024.
  void SetUp() override {
    RootFixture::SetUp();
    startPlaying("mina", "p&ss", 20240612120000);
    global().endTurn = 480;
    enterHub();
  }

  Label* label(Node& row, int tag) { return row.childByTag<Label>(tag); }
};

// The arrow follows the number and the colour follows the meaning: dearer fuel is bad news, so a
// rise in its price is red and a fall green, the reverse of the traveler index.
TEST(NewsTextTest, ChangesAreColouredByWhatTheyMeanToAnAirline) {
  struct Case {
    float now, before;
    bool fuel;
    const char* text;
    Color3B colour;
  };
  const Color3B green{0, 128, 0}, red{153, 0, 0};
  // The text is the size of the change to one decimal, without a sign: 2134.7 after 2131.6 gives
  // 3.1 with the up arrow, 90.0 after 92.5 gives 2.5 with the down arrow.
  const Case cases[] = {
      {2134.7f, 2131.6f, false, "▲3.1", green},
      {90.0f, 92.5f, false, "▼2.5", red},
      {101.3f, 104.4f, true, "▼3.1", green},
      {104.4f, 101.3f, true, "▲3.1", red},
  };
  for (const Case& c : cases) {
    const NewsChange change =
        c.fuel ? fuelPriceChange(c.now, c.before) : travelerIndexChange(c.now, c.before);
    EXPECT_EQ(change.text, c.text);
    EXPECT_EQ(change.colour, c.colour);
  }
  // No change gives a dash in place of an arrow and 0.0. The padding differs, two spaces for the
  // index and three for fuel, and is compared exactly.
  EXPECT_EQ(travelerIndexChange(5, 5).text, "  -");
  EXPECT_EQ(fuelPriceChange(5, 5).text, "   -");
}

TEST(NewsTextTest, EachKindFillsItsSentenceAndPictureFromTheRightTables) {
  // The text functions take the Global to read from, so this test fills one of its own and needs
  // neither the fixture nor the shared global().
  auto held = std::make_unique<Global>();
  Global& g = *held;
  g.aircraftModelNames[7] = "Comet 4";
  g.cityNames[20] = "Lima";
  g.cities[20].countryIndex = 3;
  g.countryNames[3] = "Peru";
  g.monthNames[7] = "Aug";
  // Airports lie three to a city, at city * 3 + place: place 2 of city 20 is entry 62.
  g.airportNames[20 * 3 + 2] = "Callao Field";
  g.airports[20 * 3 + 2].level = 5;
  g.airports[20 * 3 + 1].level = 12;  // beyond the pictures drawn
  g.alarmFormats[7] = "Short of counters at %s in %s, %s";
  g.alarmFormats[1] = "Lifespan ends soon. - %s";
  struct Case {
    NewsItem item;
    const char* format;
    const char* body;
    const char* picture;
  };
  // A date in detail counts months from January 1960: 32 * 12 + 7 is month index 7 of year 32, Aug
  // 1992. For kinds 13 and 14 the picture's suffix is the airport's level, and level 12 is held to
  // 7. City 19 with place 5 would also reach entry 62 (19 * 3 + 5), whose level is 5, so the
  // suffix 0 shows that the place is checked before the index is used.
  const Case cases[] = {
      {{.kind = 1, .subject = 7}, "New %s.", "New Comet 4.", "Image/News/news1.png"},
      {{.kind = 4, .subject = 20, .detail = 32 * 12 + 7},
       "Games in %s, %s in %s %d.",
       "Games in Lima, Peru in Aug 1992.",
       "Image/News/news4.png"},
      {{.kind = 13, .subject = 20, .detail = 2},
       "Opened in %s, %s.",
       "Opened in Lima, Peru.",
       "Image/News/news13_5.png"},
      {{.kind = 14, .subject = 20, .detail = 2},
       "%s in %s grew.",
       "Callao Field in Lima grew.",
       "Image/News/news14_5.png"},
      {{.kind = 14, .subject = 20, .detail = 1}, "%s", "", "Image/News/news14_7.png"},
      // A place past the city's three names no airport of the next city.
      {{.kind = 13, .subject = 19, .detail = 5}, "%s", "", "Image/News/news13_0.png"},
      {{.kind = 9}, "Oil is cheaper.", "Oil is cheaper.", "Image/News/news9.png"},
  };
  for (const Case& c : cases) {
    // Set anew for each case, since kinds 13 and 14 come twice with different formats.
    g.newsFormats[static_cast<std::size_t>(c.item.kind)] = c.format;
    EXPECT_EQ(newsBody(g, c.item), c.body) << c.format;
    EXPECT_EQ(newsPicture(g, c.item), c.picture) << c.format;
  }
  EXPECT_EQ(alarmText(g, {.kind = 7, .subject = 20, .detail = 2}),
            "Short of counters at Callao Field in Lima, Peru");
  EXPECT_EQ(alarmText(g, {.kind = 1, .subject = 7}), "Lifespan ends soon. - Comet 4");
  EXPECT_EQ(alarmText(g, {.kind = 6}), "");
}

TEST_F(BulletinTest, TheNewsOpenFromTheBarShowTheItemsAndCloseBackToTheMap) {
  Global& g = global();
  g.newsFormats[15] = "A new airline alliance %s has been just established.";
  g.newsTitles[15] = "New Airline Alliance";
  g.newsTitles[8] = "Oil Price Shock";
  g.newsFormats[8] = "Oil prices are skyrocketing.";
  g.allianceCount = 1;
  // A news item names its alliance by id, not by place in the table: subject 5 finds entry 0,
  // because that entry's id is 5.
  g.alliances[0].id = 5;
  g.allianceNames[0] = "Meridian";
  g.newsCount = 3;
  g.newsItems[0] = {.kind = 15, .subject = 5, .turn = 100};
  g.newsItems[1] = {.kind = 8, .turn = 99};
  // The alliance of this item is gone: it names none, not the first one of the table.
  g.newsItems[2] = {.kind = 15, .subject = 9, .turn = 97};
  g.hasNewNews = true;

  tap(kNewsButton);
  runFor(0.5f);
  auto* news = hub->subScreen<News>(SubScreen::News);
  ASSERT_NE(news, nullptr);
  EXPECT_FALSE(g.hasNewNews);
  EXPECT_FALSE(g.mapInputEnabled);
  EXPECT_FALSE(news->noNewsLabel()->isVisible());
  EXPECT_EQ(newsTitle(g, g.newsItems[0]), "New Airline Alliance");
  // Turn 99 is 8 * 12 + 3, the fourth month of 1968. The item of turn 100 above carries no date.
  EXPECT_EQ(newsTitle(g, g.newsItems[1]), "Oil Price Shock (1968.04)");
  EXPECT_EQ(newsBody(g, g.newsItems[0]),
            "A new airline alliance Meridian has been just established.");
  // When there is no name to put in, one space beside the placeholder goes with it, or two spaces
  // would be left here and one before the full stop in the Russian sentence. The Japanese sentence
  // has no space there, and loses nothing but the placeholder.
  EXPECT_EQ(newsBody(g, g.newsItems[2]), "A new airline alliance has been just established.");
  g.newsFormats[15] = "Только что создан альянс %s.";
  EXPECT_EQ(newsBody(g, g.newsItems[2]), "Только что создан альянс.");
  g.newsFormats[15] = "新しい航空アライアンス%sが設立されました。";
  EXPECT_EQ(newsBody(g, g.newsItems[2]), "新しい航空アライアンスが設立されました。");
  EXPECT_EQ(news->list()->rowCount(), 3);
  Node* first = news->list()->nodeOfRow(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(label(*first, 2)->string(), "New Airline Alliance");

  tap(kNewsExit);
  runFor(0.5f);
  EXPECT_EQ(hub->subScreen(SubScreen::News), nullptr);
  EXPECT_TRUE(g.mapInputEnabled);
}

TEST_F(BulletinTest, WithoutNewsTheListIsEmptyAndSaysSo) {
  global().newsCount = 0;
  tap(kNewsButton);
  runFor(0.5f);
  auto* news = hub->subScreen<News>(SubScreen::News);
  ASSERT_NE(news, nullptr);
  EXPECT_TRUE(news->noNewsLabel()->isVisible());
  EXPECT_EQ(news->list()->rowCount(), 0);
}

TEST_F(BulletinTest, AnAlarmRemovedOnTheServerLeavesTheListAndARefusalKeepsIt) {
  Global& g = global();
  g.alarmFormats[10] = "Staff are unhappy.";
  g.alarmFormats[12] = "Fuel storage is empty now.";
  g.alarmCount = 2;
  g.alarms[0] = {.dbIndex = 41, .kind = 10, .turn = 100};
  g.alarms[1] = {.dbIndex = 42, .kind = 12, .turn = 99};
  g.hasNewAlarm = true;
  // A notice of 86,399 seconds ago is new; the page of one of a day ago is not.
  g.noticeCount = 2;
  g.noticeTexts[0] = "Maintenance tonight.";
  g.noticeTimes[0] = 20240611120001;
  // Longer than the notice box holds at its size.
  std::string season;
  for (int i = 0; i < 8; ++i) season += "Season 4 opens new channels on both servers in July. ";
  g.noticeTexts[1] = season;
  g.noticeTimes[1] = 20240611120000;

  tap(kNoticeButton);
  runFor(0.5f);
  auto* alarm = hub->subScreen<Alarm>(SubScreen::Alarm);
  ASSERT_NE(alarm, nullptr);
  EXPECT_FALSE(g.hasNewAlarm);
  EXPECT_FALSE(g.mailPanelClosed);
  EXPECT_TRUE(alarm->newMark()->isVisible());
  alarm->Right();
  EXPECT_EQ(alarm->noticeLabel()->string(), season);
  // A long notice is shown whole in a smaller font, not cut.
  EXPECT_LT(alarm->noticeLabel()->fontSize(), 24);
  EXPECT_FALSE(alarm->newMark()->isVisible());
  // The first Left undoes the Right above; the second goes back past the first page and wraps
  // round to page 4, for which no notice was set.
  alarm->Left();
  alarm->Left();
  EXPECT_EQ(alarm->page(), 4);
  EXPECT_EQ(alarm->noticeLabel()->string(), "");

  server->answer(kRemoveAlarm, "Sorry. Now the turn is changing");
  alarm->AlarmCheck(0);
  // In the panel's own box: the panel takes touches before the scene's box would.
  ASSERT_TRUE(waitFor([&] { return alarm->messageBox() != nullptr; }));
  EXPECT_EQ(alarm->messageBox()->id(), MSG_TURNOVER_RUNNING);
  EXPECT_EQ(sceneMessageBox(), nullptr);
  EXPECT_EQ(g.alarmCount, 2);
  // The refusal's box is dealt with, and a frame run, before the same alarm is tried again.
  alarm->showMessageVC(false, false);
  frames(1);

  server->answer(kRemoveAlarm, "remove_alarm_ok");
  alarm->AlarmCheck(0);
  ASSERT_TRUE(waitFor([&] { return g.alarmCount == 1; }));
  EXPECT_EQ(g.alarms[0].dbIndex, 42);
  // The row number is turned into the alarm's own dbIndex for the request: row 0 sends 41. Once it
  // is removed, alarm 42 moves down to entry 0.
  EXPECT_NE(server->seen().back().body.find("db_index=41"), std::string::npos);
  EXPECT_NE(server->seen().back().body.find("passwd=p%26ss"), std::string::npos);
  EXPECT_FALSE(alarm->emptyLabel()->isVisible());

  // The scripted answer stays in force until another replaces it, so this second removal needs no
  // new one.
  alarm->AlarmCheck(0);
  ASSERT_TRUE(waitFor([&] { return g.alarmCount == 0; }));
  EXPECT_TRUE(alarm->emptyLabel()->isVisible());

  tap(kAlarmBack);
  runFor(0.5f);
  EXPECT_EQ(hub->subScreen(SubScreen::Alarm), nullptr);
  EXPECT_TRUE(g.mailPanelClosed);
}

TEST_F(BulletinTest, ARemovedAlarmLeavesTheRowsAboveItWhereTheyStood) {
  Global& g = global();
  g.alarmFormats[12] = "Fuel storage is empty now.";
  g.alarmCount = 12;
  for (int i = 0; i < g.alarmCount; ++i)
    g.alarms[static_cast<std::size_t>(i)] = {.dbIndex = 100 + i, .kind = 12, .turn = 99};
  server->answer(kRemoveAlarm, "remove_alarm_ok");
  tap(kNoticeButton);
  runFor(0.5f);
  auto* alarm = hub->subScreen<Alarm>(SubScreen::Alarm);
  ASSERT_NE(alarm, nullptr);
  RecycledList* list = alarm->list();
  // The row must have a node at that moment, as the result of nodeOfRow is used unchecked; the
  // rows asked for below are therefore ones in view.
  const auto at = [&](int row) { return list->nodeOfRow(row)->convertToWorldSpace(Vec2(0, 0)).y; };
  // At the top, and scrolled three rows down.
  for (const float down : {0.0f, 3 * Alarm::kRowHeight}) {
    list->scrollToTop();
    ScrollView* view = list->scrollView();
    view->setContentOffset(view->contentOffset() + Vec2(0, down));
    // Scrolled three rows down, rows 0 to 2 are out of sight, so row 5 is removed and row 4 above
    // it is watched. At the top row 0 goes, and there is no row above to compare.
    const int removed = down > 0 ? 5 : 0;
    const int above = removed - 1;
    const float aboveAt = above >= 0 ? at(above) : 0;
    // Positions and the next alarm's dbIndex are taken before the removal, since afterwards the
    // same row number stands for the alarm that followed.
    const float removedAt = at(removed);
    const int next = g.alarms[static_cast<std::size_t>(removed + 1)].dbIndex;
    const int count = g.alarmCount;
    alarm->AlarmCheck(removed);
    ASSERT_TRUE(waitFor([&] { return g.alarmCount == count - 1; }));
    if (above >= 0) {
      EXPECT_FLOAT_EQ(at(above), aboveAt);
    }
    // The following alarm closes the gap: it takes over both the row number and the height of the
    // removed one, and the list does not jump back to its top.
    EXPECT_FLOAT_EQ(at(removed), removedAt);
    EXPECT_EQ(g.alarms[static_cast<std::size_t>(removed)].dbIndex, next);
  }
}

TEST_F(BulletinTest, TheNotificationSwitchesFollowTheAllSwitchAndAreStoredNegatedOnClose) {
  Global& g = global();
  g.pushSlotOn = g.pushAirplaneOn = g.pushAirportOn = g.pushTurnoverOn = true;
  tap(kSettingButton);
  runFor(0.5f);
  tap(kPushItem);
  runFor(0.2f);
  auto* panel = hub->subScreen<PushAlarm>(SubScreen::PushAlarm);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->allOn());
  // Index 0 of a switch is ON and 1 is OFF. Switch 0 is the one for all; the single ones follow
  // it.
  EXPECT_EQ(panel->switchAt(0)->selectedIndex(), 0u);

  panel->AllOnOff();  // all four off
  EXPECT_FALSE(g.pushSlotOn || g.pushAirplaneOn || g.pushAirportOn || g.pushTurnoverOn);
  EXPECT_EQ(panel->switchAt(3)->selectedIndex(), 1u);
  panel->SlotOnOff();
  panel->AirplaneOnOff();
  panel->AirportOnOff();
  EXPECT_FALSE(panel->allOn());
  panel->TurnoverOnOff();  // the fourth on makes the all switch ON
  EXPECT_TRUE(panel->allOn());
  EXPECT_EQ(panel->switchAt(0)->selectedIndex(), 0u);
  panel->AirportOnOff();  // one off: the all switch shows OFF and its press turns all on
  EXPECT_EQ(panel->switchAt(0)->selectedIndex(), 1u);
  // With three of four on, the press does not flip each setting: it turns on the one that was off
  // and leaves the others on.
  panel->AllOnOff();
  EXPECT_TRUE(g.pushAirportOn);
  // Airport is left off and slot on, so that the stored values checked below differ from each
  // other.
  panel->AirportOnOff();

  tap(kPushBack);
  runFor(0.2f);
  EXPECT_EQ(hub->subScreen(SubScreen::PushAlarm), nullptr);
  EXPECT_TRUE(g.mapInputEnabled);
  UserDefault& settings = UserDefault::instance();
  // Stored negated: slot is on and reads false, airport is off and reads true. Each default is the
  // opposite of the value expected, so a key that was never written fails the check.
  EXPECT_FALSE(settings.getBool("PUSH_SLOT_1", true));
  EXPECT_TRUE(settings.getBool("PUSH_AIRPORT_1", false));
}

}  // namespace
}  // namespace vantorra
