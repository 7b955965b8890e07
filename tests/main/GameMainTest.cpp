/*
 * Drives the hub on the real root scene, mostly by taps at fixed places, and checks what the
 * player then sees and what is kept in Global and UserDefault. The fixture sets the turn before it
 * builds the hub, and tests that need a hub built from other state leave the current one, change
 * the globals and enter again. Fans and panels move or fade over time, so a test lets frames run
 * before it checks where they end up. Flags such as mapInputEnabled are checked without that wait,
 * because they change with the call.
 */
#include "main/GameMain.h"

#include <memory>

#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/ui/VTLayer.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/UserDefault.h"
#include "main/EndingVC.h"
#include "main/Money.h"
#include "support/AppFixture.h"

namespace vantorra {
namespace {

// Centres of the buttons in scene coordinates, with y growing upwards. A fan's items rest at its
// button's place while folded, so these also serve as expected positions.
constexpr Vec2 kInvestFan{246, 42};
constexpr Vec2 kAirportFan{338, 42};
constexpr Vec2 kPlaneFan{522, 42};
constexpr Vec2 kAllianceFan{614, 42};
constexpr Vec2 kSettingButton{176, 558};
constexpr Vec2 kRouteClassButton{276, 556};

// The hub on the real root scene, in place of the title, over the built pictures.
class GameMainTest : public test::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    startRoot();
    // Turn 100 lies past the alliances' start at 60 and before the end turn, so neither limit
    // applies unless a test asks for it.
    global().currentTurn = 100;
    global().endTurn = 480;
    enterGame();
  }

  void enterGame() {
    root->showTitleVC(0);
    enterHub();
  }

  // A tap, then the fans' animations to their end.
  void tapAndSettle(Vec2 at) {
    tap(at);
    runFor(0.5f);
  }
};

TEST_F(GameMainTest, AFanLiftsItsTwoItemsAndOpeningAnotherFoldsItAway) {
  // A reference into the hub, so the later checks see the fan's current state without fetching it
  // again.
  const GameMain::Fan& invest = hub->fan(GameMain::kInvestFan);
  const float h = invest.button->contentSize().height;
  tapAndSettle(kInvestFan);
  ASSERT_TRUE(invest.open);
  // The items stack upwards by the button's height h: from (246, 42) the first goes to y = 42 + h
  // and the second to 42 + 2h.
  EXPECT_EQ(invest.items[0]->position(), Vec2(kInvestFan.x, kInvestFan.y + h));
  EXPECT_EQ(invest.items[1]->position(), Vec2(kInvestFan.x, kInvestFan.y + 2 * h));
  EXPECT_TRUE(invest.items[1]->isVisible());

  // Owning an airport, the company gets the airport fan; the investment fan folds.
  global().airports[17].ownerCompanyId = global().companyIds[0] = 4242;
  tapAndSettle(kAirportFan);
  EXPECT_TRUE(hub->fan(GameMain::kAirportFan).open);
  EXPECT_FALSE(invest.open);
  EXPECT_FALSE(invest.items[0]->isVisible());
  // Folded means back at the button's place as well as hidden, ready to be lifted again.
  EXPECT_EQ(invest.items[0]->position(), kInvestFan);

  tapAndSettle(kAirportFan);
  EXPECT_FALSE(hub->fan(GameMain::kAirportFan).open);
}

TEST_F(GameMainTest, AnAirportButtonWithoutAnAirportOpensNoFan) {
  // With all owners cleared, the company needs an id other than 0, or it would match the airports
  // nobody owns.
  for (auto& place : global().airports) place.ownerCompanyId = 0;
  global().companyIds[0] = 4242;
  tapAndSettle(kAirportFan);
  EXPECT_FALSE(hub->fan(GameMain::kAirportFan).open);
}

TEST_F(GameMainTest, TheAllianceFanWaitsForJanuary1965AndOffersManagementOnlyToMembers) {
  // A turn is a month and turn 0 is January 1960, so 59 is December 1964 and 60, five years on, is
  // January 1965.
  global().currentTurn = 59;
  tapAndSettle(kAllianceFan);
  EXPECT_EQ(shownBox(), MSG_ALLIANCE_NOT_YET);
  EXPECT_FALSE(hub->fan(GameMain::kAllianceFan).open);
  // Puts the box away so that the next tap is not made under it.
  showMessageVC(false, false);

  global().currentTurn = 60;
  // An alliance id of 0 stands for no membership: the fan still opens, but with its first item
  // disabled.
  global().myAllianceId = 0;
  tapAndSettle(kAllianceFan);
  const GameMain::Fan& alliance = hub->fan(GameMain::kAllianceFan);
  ASSERT_TRUE(alliance.open);
  EXPECT_FALSE(alliance.items[0]->isEnabled()) << "the management item";
  EXPECT_TRUE(alliance.items[1]->isEnabled());
}

TEST_F(GameMainTest, OrderingWithAFullFleetShowsThePlaneLimit) {
  global().planeCount[0] = 8000;
  tapAndSettle(kPlaneFan);
  const GameMain::Fan& planes = hub->fan(GameMain::kPlaneFan);
  ASSERT_TRUE(planes.open);
  // The item can be tapped at its own position only because the fan has finished lifting; before
  // that it is still on its way up from the button.
  tapAndSettle(planes.items[0]->position());
  EXPECT_EQ(shownBox(), MSG_PLANE_LIMIT);
}

TEST_F(GameMainTest, TheSettingFanSpreadsItsFiveItemsAlongTheRowOfTheRouteButtons) {
  tapAndSettle(kSettingButton);
  ASSERT_TRUE(hub->settingFanOpen());
  for (int i = 0; i < GameMain::kSettingItems; ++i) {
    // The items land at x = 276, 376, 476, 576 and 676. The first falls on the route class button
    // at (276, 556), which is why the route controls have to hide while the fan is open.
    EXPECT_EQ(hub->settingItem(i)->position(), Vec2(176 + 100 * (i + 1), 558));
    EXPECT_TRUE(hub->settingItem(i)->isVisible());
  }
  EXPECT_FALSE(hub->routeClassButton()->isVisible());
  EXPECT_FALSE(hub->otherRoutesToggle()->isVisible());

  tapAndSettle(kSettingButton);
  EXPECT_FALSE(hub->settingFanOpen());
  EXPECT_FALSE(hub->settingItem(4)->isVisible());
  EXPECT_TRUE(hub->routeClassButton()->isVisible());
}

TEST_F(GameMainTest, TheRouteClassCyclesAndBothRouteChoicesOutliveARestart) {
  EXPECT_EQ(global().shownRouteClass, 0);
  EXPECT_TRUE(global().showOtherRoutes) << "a fresh installation shows other airlines' routes";
  // Goes once round and one step further, to end on 1. Ending on 0 would not tell a restored
  // choice from the starting value.
  for (int expected : {1, 2, 0, 1}) {
    tapAndSettle(kRouteClassButton);
    EXPECT_EQ(global().shownRouteClass, expected);
    EXPECT_EQ(UserDefault::instance().getInt("SHOW_CARGO_ROUTE"), expected);
  }
  tapAndSettle(hub->otherRoutesToggle()->position());
  EXPECT_FALSE(global().showOtherRoutes);
  // Because of the negation, a key that reads false means the routes are shown, which is also the
  // state of a fresh installation.
  EXPECT_TRUE(UserDefault::instance().getBool("SHOW_OTHER_ROUTE")) << "stored negated";

  root->showGameMainVC(0);
  runFor(1);
  // Both globals are set against what was stored, so the values checked after entering can only
  // have come from UserDefault.
  global().shownRouteClass = 0;
  global().showOtherRoutes = true;
  enterGame();
  EXPECT_EQ(global().shownRouteClass, 1);
  EXPECT_FALSE(global().showOtherRoutes);
  EXPECT_EQ(hub->otherRoutesToggle()->selectedIndex(), 0u);
}

TEST_F(GameMainTest, TheWithdrawButtonShowsOnlyAtTheEndTurnOfTheCurrentChannel) {
  struct Case {
    int turn;
    int preChannel;
    bool shown;
  };
  // The first case meets both conditions; the others break one each, by a turn short of 480 or by
  // a preChannel other than 0.
  for (const Case& c : {Case{480, 0, true}, Case{479, 0, false}, Case{480, 1, false}}) {
    // The hub is left and built anew for each case, with the turn and channel set before it is
    // entered.
    root->showGameMainVC(0);
    runFor(1);
    global().currentTurn = c.turn;
    global().preChannel = c.preChannel;
    enterGame();
    EXPECT_EQ(hub->withdrawButton()->isVisible(), c.shown) << c.turn << " " << c.preChannel;
  }
}

TEST_F(GameMainTest, TheEndingOpensOnceOverTheBarAndGoesAtTheEndOfItsFade) {
  ASSERT_NE(hub->childByTag(TAG_MONEY_BAR), nullptr);
  hub->EndingAction();
  // The second call must add nothing. subScreen() would show a single ending either way, so the
  // children are counted by type.
  hub->EndingAction();
  EXPECT_FALSE(global().mapInputEnabled);
  VTLayer* ending = hub->subScreen(SubScreen::EndingVC);
  ASSERT_NE(ending, nullptr);
  EXPECT_EQ(ending->zOrder(), 10010);
  int endings = 0;
  for (const auto& child : hub->children())
    endings += dynamic_cast<EndingVC*>(child.get()) != nullptr;
  EXPECT_EQ(endings, 1);

  hub->CloseEnding();
  EXPECT_TRUE(global().mapInputEnabled);
  runFor(0.1f);
  // 0.1 s into the fade the ending is still a child of the hub; at 0.4 s it is gone. From then on
  // the raw pointer must not be used, so the last checks go through the hub.
  EXPECT_EQ(ending->parent(), hub) << "it stays while it fades";
  runFor(0.3f);
  EXPECT_EQ(hub->subScreen(SubScreen::EndingVC), nullptr);
  for (const auto& child : hub->children())
    EXPECT_EQ(dynamic_cast<EndingVC*>(child.get()), nullptr);
}

TEST_F(GameMainTest, TheMailButtonOpensThePanelOverTheBarAndItsBackClosesIt) {
  global().hasNewMail = true;
  // The flag alone does not change the bar; updateView() brings it up to date before the tap.
  hub->money()->updateView();
  tap({940, 610});
  runFor(0.2f);
  VTLayer* mail = hub->subScreen(SubScreen::Mail);
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(mail->zOrder(), 10001);
  EXPECT_EQ(mail->tag(), TAG_INBOX);
  EXPECT_TRUE(hub->mailOpen());
  EXPECT_FALSE(global().mailPanelClosed) << "the map takes no touches meanwhile";
  EXPECT_FALSE(global().hasNewMail);

  hub->CloseMail();
  // The panel counts as closed at once, though it leaves the hub only after its closing time, as
  // the wait below allows for.
  EXPECT_FALSE(hub->mailOpen());
  EXPECT_TRUE(global().mailPanelClosed);
  EXPECT_FALSE(hub->money()->newMailMark->isVisible()) << "the bar is refreshed as it closes";
  runFor(0.3f);
  EXPECT_EQ(hub->subScreen(SubScreen::Mail), nullptr);
}

}  // namespace
}  // namespace vantorra
