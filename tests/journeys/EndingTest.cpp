// A channel reaches its end turn: the card names it, the ending plays and is left, and the player
// withdraws from the finished channel and is back on the title, with no game there any more.
#include "JourneyFixture.h"
#include "core/state/MessageIds.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "engine/MenuItemSprite.h"
#include "main/EndingVC.h"
#include "main/GameMain.h"
#include "main/TurnOver.h"

namespace vantorra::test {
namespace {

class EndingJourney : public JourneyFixture {};

TEST_F(EndingJourney, TheEndTurnsCardOpensTheEndingAndTheWithdrawalLeavesTheChannel) {
  TestPlayer p;
  join(p);
  ASSERT_EQ(control("fill", "userid=pilot01&planes=3&routes=2"), "3` 2` fill_ok");
  ASSERT_EQ(tokensOf(control("set_turn", "channel=1&turn=479"))[0], "479");
  ASSERT_TRUE(logIn(p));
  const Global& g = global();
  ASSERT_EQ(g.currentTurn, g.endTurn);

  TurnOver* card = root->turnOver();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->titleLabel->string(), "1999.12  End Turn");
  player.play(1);
  ASSERT_TRUE(player.tap(card->titleLabel));

  GameMain* hub = root->gameMain();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(player.waitFor([&] { return hub->subScreen(SubScreen::EndingVC) != nullptr; }));
  auto* ending = hub->subScreen<EndingVC>(SubScreen::EndingVC);
  EXPECT_FALSE(g.mapInputEnabled);
  // The figures, the rank and the bonus play, then the routes roll under the bars and the exit.
  player.play(20);
  ASSERT_TRUE(player.tap(ending->exitButton));
  ASSERT_TRUE(player.waitFor([&] { return hub->subScreen(SubScreen::EndingVC) == nullptr; }));
  EXPECT_TRUE(g.mapInputEnabled);

  ASSERT_TRUE(hub->withdrawButton()->isVisible());
  ASSERT_TRUE(player.tap(hub->withdrawButton()));
  ASSERT_TRUE(player.waitFor(
      [] { return sceneMessageBox() != nullptr && sceneMessageBox()->id() == MSG_GOODBYE; }));
  player.play(1);
  ASSERT_TRUE(player.tap(sceneMessageBox()->textLabel()));
  ASSERT_TRUE(player.waitFor([this] { return player.caption("LOGIN") != nullptr; }));
  EXPECT_FALSE(g.inGame);
  EXPECT_EQ(serverHoldings(data.path(), p.id), std::vector<std::string>{"no company"});
}

}  // namespace
}  // namespace vantorra::test
