/*
 * Tests the bar that shows the viewed company's name, logo, value and funds with the game month
 * and the time to the next turn. The month and time texts are checked first as plain functions of
 * numbers. The bar tests then fill the global state, create the bar under a hub that records its
 * calls, and read the labels and marks. After a later change of state they call updateView or
 * updateTurnoverLeftTime before they read again.
 */
#include "core/rules/Calendar.h"
#include "main/Money.h"

#include <string>
#include <vector>

#include "HubScreenFixture.h"
#include "core/protocol/LogoCache.h"
#include "core/rules/Calendar.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

TEST(MoneyTextTest, TheMonthAndTheTimeLeftRoundedUpToWholeMinutes) {
  EXPECT_EQ(turnDateText(0), "1960.01");
  EXPECT_EQ(turnDateText(12), "1961.01");
  // 155 = 12 * 12 + 11, so twelve years and eleven months after January 1960.
  EXPECT_EQ(turnDateText(155), "1972.12");

  // The digits are year, month, day, hour, minute and second: here 30 seconds before 2024.
  const DateTime now = 20231231235930;
  // A started minute counts as a whole one: 61 seconds give 0:02 and 3599 give 1:00. A time
  // already past stays at 0:00 instead of going negative.
  struct Case {
    int secondsLeft;
    const char* shown;
  } cases[] = {
      {3599, "1:00"}, {61, "0:02"}, {60, "0:01"},    {30, "0:01"},   {1, "0:01"},
      {0, "0:00"},    {-1, "0:00"}, {-3600, "0:00"}, {3660, "1:01"}, {36000, "10:00"},
  };
  for (const Case& c : cases) {
    // The turn lies across the new year, so the calendar carries the count.
    EXPECT_EQ(turnLeftTimeText(now, getTimeSince(now, c.secondsLeft)), c.shown) << c.secondsLeft;
  }
}

class MoneyTest : public test::HubScreenFixture {
 protected:
  // The state is filled before bar() creates the bar, as the first checks read the labels without
  // calling updateView.
  void SetUp() override {
    HubScreenFixture::SetUp();
    // The test dereferences the frame logo_7.png, so the sheet that holds it must be in the cache.
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist"));
    Global& g = global();
    g.viewedCompany = 0;
    g.channel = 4;
    g.companyNames = {"Skyline Air", "Nordic Jet"};
    // Company 0 shows logo 7 of the sheet. The -1 of company 1 sends the bar to the stored
    // pictures instead.
    g.logoIds = {7, -1};
    g.cash = 1'234'567;
    g.credits = 85;
    // The two values cover both units: 9,876,543,210 shows as 9,876,543M and 42,000 as 42,000K.
    g.companyValue = {9'876'543'210, 42'000};
    g.currentTurn = 155;
    g.hasNewMail = false;
    g.hasNewAlarm = true;
    g.serverNow = 20240612205900;
    g.nextTurnTime = 20240612220000;
  }

  Money& bar() { return underHub(Money::create(), Money::kZOrder, TAG_MONEY_BAR); }
};

TEST_F(MoneyTest, ShowsTheOwnCompanyAndOnlyTheNameLogoAndValueOfAnotherAirline) {
  Money& money = bar();
  EXPECT_EQ(money.tag(), TAG_MONEY_BAR);
  EXPECT_EQ(money.companyNameLabel->string(), "Skyline Air");
  EXPECT_EQ(money.creditsLabel->string(), "85");
  EXPECT_EQ(money.cashLabel->string(), "1,234,567K");
  EXPECT_EQ(money.companyValueLabel->string(), "9,876,543M");
  EXPECT_EQ(money.dateLabel->string(), "1972.12");
  EXPECT_TRUE(money.logo->isVisible());
  EXPECT_TRUE(money.logo->isFrameDisplayed(*SpriteFrameCache::instance().frame("logo_7.png")));
  EXPECT_FALSE(money.newMailMark->isVisible());
  EXPECT_TRUE(money.newNoticeMark->isVisible());
  EXPECT_FALSE(money.leftTimeLabel->isVisible()) << "hidden until the first second ticks";

  // Another airline with its own picture in the cache.
  Image picture(100, 100, std::vector<uint8_t>(100 * 100 * 4, 200));
  // Channel 4 and the name match the global state, which is how the bar finds the picture. Its
  // width of 100 identifies it below.
  LogoCache::inWritableFolder().store(4, "Nordic Jet", picture);
  Global& g = global();
  g.viewedCompany = 1;
  g.hasNewMail = true;
  g.hasNewAlarm = false;
  money.updateView();
  EXPECT_EQ(money.companyNameLabel->string(), "Nordic Jet");
  EXPECT_EQ(money.creditsLabel->string(), "");
  EXPECT_EQ(money.cashLabel->string(), "");
  EXPECT_EQ(money.companyValueLabel->string(), "42,000K");
  EXPECT_TRUE(money.logo->isVisible());
  EXPECT_EQ(money.logo->textureRect().size.width, 100);
  EXPECT_TRUE(money.newMailMark->isVisible());
  EXPECT_FALSE(money.newNoticeMark->isVisible());

  // Without the picture a neutral mark stands in, rather than the last company's.
  g.companyNames[1] = "Cargo King";
  money.updateView();
  EXPECT_TRUE(money.logo->isVisible());
  EXPECT_EQ(money.logo->texture(),
            Director::instance().textureCache().find("Image/Logo/logo_unknown.png"));
}

TEST_F(MoneyTest, CountsDownOnceASecondAndItsButtonsCallTheHub) {
  Money& money = bar();
  money.updateTurnoverLeftTime();
  EXPECT_TRUE(money.leftTimeLabel->isVisible());
  EXPECT_EQ(money.leftTimeLabel->string(), "1:01");
  // 59 seconds before the turn, which still shows as one minute.
  global().serverNow = 20240612215901;
  money.updateTurnoverLeftTime();
  EXPECT_EQ(money.leftTimeLabel->string(), "0:01");

  // A long name is kept to its well.
  global().companyNames[0] = "Transcontinental Skyways Incorporated";
  money.updateView();
  EXPECT_LE(money.companyNameLabel->boundingBox().size.width, 130.5f);

  tap(Vec2(940, 610));
  tap(Vec2(1002, 610));
  // The whole list is compared, so a tap that called twice or reached the other button would fail.
  EXPECT_EQ(hub->calls, (std::vector<std::string>{"MailAction", "AlarmAction"}));
}

}  // namespace
}  // namespace vantorra
