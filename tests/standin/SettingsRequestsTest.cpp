// The requests of the settings screens: the credit balance and its exchange, the players of a
// channel.
#include <gtest/gtest.h>

#include "StandinFixture.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

// Fields of reply 101.
constexpr std::size_t kCash = 9;
constexpr std::size_t kCredits = 11;
constexpr std::size_t kExchangeable = 12;

class SettingsRequestsTest : public StandinTest {
 protected:
  SettingsRequestsTest() : StandinTest({"--control"}) {}

  void SetUp() override {
    StandinTest::SetUp();
    join(player);
  }

  std::string ask(const std::string& path, const std::string& more = "") {
    return post(player.server(), path, player.login() + more);
  }
  Tokens balance() { return tokensOf(ask("in-app/get_cash_credit_1.php")); }

  TestPlayer player;
};

TEST_F(SettingsRequestsTest, CreditsAreExchangedWithinTheTurnsLimitAndTheExchangeableCredits) {
  Tokens b = balance();
  ASSERT_EQ(b.size(), 8u);
  EXPECT_EQ(b, (Tokens{"100000", "100", "20", "0", "1000", "10", "0", "get_cash_credit_ok"}));

  EXPECT_EQ(ask("in-app/exchange_credit.php", "&credit_use=4"), "exchange_ok");
  EXPECT_EQ(ask("in-app/exchange_credit.php", "&credit_use=7"), "bad_value:credit_use")
      << "past the turn's ten";
  EXPECT_EQ(ask("in-app/exchange_credit.php", "&credit_use=0"), "bad_value:credit_use");
  EXPECT_EQ(ask("in-app/exchange_credit.php", "&credit_use=6"), "exchange_ok");
  b = balance();
  EXPECT_EQ(b, (Tokens{"110000", "90", "10", "10", "1000", "10", "0", "get_cash_credit_ok"}));
  const Tokens head = downloadTokens(player, 101);
  EXPECT_EQ(head[kCash], "110000");
  EXPECT_EQ(head[kCredits], "90");
  EXPECT_EQ(head[kExchangeable], "10");

  // A new turn opens the limit again, up to the exchangeable credits left.
  ASSERT_EQ(tokensOf(control("turn", "channel=1")).back(), "turn_ok");
  EXPECT_EQ(balance()[3], "0");
  EXPECT_EQ(ask("in-app/exchange_credit.php", "&credit_use=10"), "exchange_ok");
  EXPECT_EQ(ask("in-app/exchange_credit.php", "&credit_use=1"), "bad_value:credit_use")
      << "nothing exchangeable is left";
  EXPECT_EQ(balance()[2], "0");
}

TEST_F(SettingsRequestsTest, AChannelCountsItsPlayersWithoutALogin) {
  const std::string players =
      post(player.server(), "change_user_info/this_channel_usernum.php", "channel=1");
  EXPECT_GE(std::stoi(players), 1);
  TestPlayer second;
  second.id = "pilot02";
  second.nickname = "Pilot Two";
  second.company = "Blue Arrow";
  second.code = "BLA";
  join(second);
  EXPECT_EQ(post(player.server(), "change_user_info/this_channel_usernum.php", "channel=1"),
            std::to_string(std::stoi(players) + 1));
  EXPECT_EQ(post(player.server(), "change_user_info/this_channel_usernum.php", "channel=2"), "0");
}

}  // namespace
}  // namespace vantorra::test
