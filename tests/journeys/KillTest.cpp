// The stand-in is killed between two downloads, right after it acknowledged a change: the game
// finds everything again when it comes back.
#include "JourneyFixture.h"

namespace vantorra::test {
namespace {

class KillJourney : public JourneyFixture {};

TEST_F(KillJourney, StateSurvivesAKillBetweenTwoDownloads) {
  TestPlayer p;
  p.channel = 1001;
  p.hub = 180;  // Hong Kong
  join(p);
  ASSERT_TRUE(logIn(p));
  const Global& g = global();
  EXPECT_EQ(g.currentTurn, 360);
  expectClientHoldsWhatServerHolds(p);

  // Two acknowledged changes, the second a settled month, then SIGKILL at once.
  ASSERT_EQ(control("fill", "userid=pilot01&planes=9&routes=4", 1), "9` 4` fill_ok");
  ASSERT_EQ(tokensOf(control("turn", "channel=1001", 1))[0], "361");
  const std::vector<std::string> acknowledged = serverHoldings(data.path(), p.id);
  standin.kill();
  ASSERT_TRUE(standin.start());
  EXPECT_EQ(serverHoldings(data.path(), p.id), acknowledged);
  // The turn was not due again at the start: it is not settled twice.
  EXPECT_EQ(turnOf(p)[0], "361");

  playUntilTheTurnIsAsked();
  ASSERT_TRUE(player.waitFor([&] { return g.currentTurn == 361 && !root->downloadRunning(); }));
  expectClientHoldsWhatServerHolds(p);
  EXPECT_EQ(g.planeCount[0], 9);
  EXPECT_EQ(g.routeCount[0], 4);
  EXPECT_EQ(g.lastMonthStatement[0].value > 0, true);
}

}  // namespace
}  // namespace vantorra::test
