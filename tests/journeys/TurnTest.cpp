// A player logs in, the month is settled, and the game's own clock finds the new turn and
// downloads again: what the game then holds is what the server holds.
#include "JourneyFixture.h"
#include "core/rules/Money.h"
#include "main/GameMain.h"
#include "main/Money.h"
#include "main/TurnOver.h"

namespace vantorra::test {
namespace {

class TurnJourney : public JourneyFixture {};

TEST_F(TurnJourney, TheClockFindsTheNewTurnAndTheDownloadMatchesTheServer) {
  TestPlayer p;
  p.hub = 397;  // London
  join(p);
  ASSERT_EQ(control("fill", "userid=pilot01&planes=7&routes=3"), "7` 3` fill_ok");
  ASSERT_TRUE(logIn(p));
  const Global& g = global();
  EXPECT_EQ(g.currentTurn, 0);
  EXPECT_EQ(g.planeCount[0], 7);
  expectClientHoldsWhatServerHolds(p);
  const std::int64_t cashBefore = g.cash;

  const auto turned = tokensOf(control("turn", "channel=1"));
  ASSERT_EQ(turned.size(), 3u);
  ASSERT_EQ(turned[0], "1");
  // The game asks for the turn 30 s after the time it was told, and then downloads again.
  playUntilTheTurnIsAsked();
  ASSERT_TRUE(player.waitFor([&] { return g.currentTurn == 1 && !root->downloadRunning(); }));
  EXPECT_TRUE(g.reloadingData);
  EXPECT_EQ(std::to_string(g.nextTurnTime), turned[1]);
  expectClientHoldsWhatServerHolds(p);
  // The month was flown: three routes of two aircraft from London earned more than they cost,
  // and the first turn's bonus came with it.
  EXPECT_GT(g.lastMonthStatement[0].value, 0);
  EXPECT_GT(g.cash, cashBefore + 10'000);
  EXPECT_EQ(g.turnBonusCash, 1);
  EXPECT_EQ(g.routes[0][0].recentPassengers[0] > 0, true);
  EXPECT_EQ(g.companyValueHistory[0], g.companyValue[0]);

  // The new month's card stands over the hub, whose bar shows the new figures, until the player
  // touches it.
  TurnOver* card = root->turnOver();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->titleLabel->string(), "1960.02");
  GameMain* hub = root->gameMain();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->money()->dateLabel->string(), "1960.02");
  EXPECT_EQ(hub->money()->cashLabel->string(), CurrencyL(g.cash));
  player.play(1);
  ASSERT_TRUE(player.tap(card->titleLabel));
  ASSERT_TRUE(player.waitFor([&] { return root->turnOver() == nullptr; }));
  EXPECT_TRUE(g.mapInputEnabled);
}

}  // namespace
}  // namespace vantorra::test
