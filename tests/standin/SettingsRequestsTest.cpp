// The requests of the settings screens: the credit balance and its exchange, the players of a
// channel, the nickname and company name and the password.
#include <gtest/gtest.h>

#include "StandinFixture.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

// Fields of reply 101.
constexpr std::size_t kCash = 9;
constexpr std::size_t kCredits = 11;
constexpr std::size_t kExchangeable = 12;

// Each test starts with one joined player. The login is built anew for every request, so a change
// to the player's fields takes effect from the next one.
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
  // The tokens begin with cash, credits, exchangeable credits and credits exchanged this turn, and
  // the status word comes last.
  Tokens balance() { return tokensOf(ask("in-app/get_cash_credit_1.php")); }

  TestPlayer player;
};

TEST_F(SettingsRequestsTest, CreditsAreExchangedWithinTheTurnsLimitAndTheExchangeableCredits) {
  Tokens b = balance();
  ASSERT_EQ(b.size(), 8u);
  EXPECT_EQ(b, (Tokens{"100000", "100", "20", "0", "1000", "10", "0", "get_cash_credit_ok"}));

  EXPECT_EQ(ask("in-app/exchange_credit.php", "&credit_use=4"), "exchange_ok");
  // Four are already exchanged, so seven more would make 11. The six below reach the limit of ten
  // exactly.
  EXPECT_EQ(ask("in-app/exchange_credit.php", "&credit_use=7"), "bad_value:credit_use")
      << "past the turn's ten";
  EXPECT_EQ(ask("in-app/exchange_credit.php", "&credit_use=0"), "bad_value:credit_use");
  EXPECT_EQ(ask("in-app/exchange_credit.php", "&credit_use=6"), "exchange_ok");
  b = balance();
  // Ten credits at 1000 each add 10,000 to the cash, and the same ten come off both the credits
  // and the exchangeable ones.
  EXPECT_EQ(b, (Tokens{"110000", "90", "10", "10", "1000", "10", "0", "get_cash_credit_ok"}));
  // Reply 101 must agree with the balance request on all three amounts.
  const Tokens head = downloadTokens(player, 101);
  EXPECT_EQ(head[kCash], "110000");
  EXPECT_EQ(head[kCredits], "90");
  EXPECT_EQ(head[kExchangeable], "10");

  // A new turn opens the limit again, up to the exchangeable credits left.
  ASSERT_EQ(tokensOf(control("turn", "channel=1")).back(), "turn_ok");
  // Only the count for the turn starts again; the exchangeable credits stay at 10.
  EXPECT_EQ(balance()[3], "0");
  EXPECT_EQ(ask("in-app/exchange_credit.php", "&credit_use=10"), "exchange_ok");
  EXPECT_EQ(ask("in-app/exchange_credit.php", "&credit_use=1"), "bad_value:credit_use")
      << "nothing exchangeable is left";
  EXPECT_EQ(balance()[2], "0");
}

TEST_F(SettingsRequestsTest, NamesAreCheckedAndChangedTogetherForFiveCredits) {
  // The second player exists to hold a nickname and a company name that the first one can't take.
  TestPlayer other;
  other.id = "pilot02";
  other.nickname = "Pilot Two";
  other.company = "Blue Arrow";
  other.code = "BLA";
  join(other);
  const std::string nick = "change_user_info/check_change_nickname.php";
  const std::string name = "change_user_info/check_change_companyname.php";
  const std::string change = "change_user_info/change_nickname.php";
  // The player's own names are free, another's are not, in any case.
  EXPECT_EQ(tokensOf(ask(nick, "&nickname=Pilot%20One")).size(), 3u);
  EXPECT_EQ(ask(nick, "&nickname=pilot%20two"), "used_nickname");
  // Neither player here is called this, yet it is answered as if it were in use.
  EXPECT_EQ(ask(nick, "&nickname=admin"), "used_nickname");
  EXPECT_EQ(ask(nick, "&nickname=ab"), "bad_value:nickname");
  EXPECT_EQ(tokensOf(ask(name, "&company_name=Sky%20Line")).size(), 3u);
  EXPECT_EQ(ask(name, "&company_name=Blue%20Arrow"), "used_company_name");

  // One taken name refuses the whole change, even when the other name is free. The next request is
  // the same case the other way round.
  EXPECT_EQ(ask(change, "&nickname=Pilot%20Two&company_name=Polar%20Air"), "used_nickname");
  EXPECT_EQ(ask(change, "&nickname=Captain%20One&company_name=Blue%20Arrow"), "used_company_name");
  EXPECT_EQ(ask(change, "&nickname=Captain%20One&company_name=Polar%20Air"), "change_nickname_ok");
  const Tokens head = downloadTokens(player, 101);
  // Of the 100 credits at the start only five are gone: the two refused changes cost nothing, and
  // the two names together are charged once.
  EXPECT_EQ(head[kCredits], "95");
  EXPECT_EQ(head[13], "Polar Air");
  // The old names are free for others again.
  EXPECT_EQ(post(other.server(), name, other.login() + "&company_name=Sky%20Line").substr(0, 4),
            "free");
}

TEST_F(SettingsRequestsTest, ANewPasswordReplacesTheOld) {
  const std::string change = "change_user_info/change_passwd_2.php";
  // A refused password leaves the old one in force, since the next request still logs in with it.
  EXPECT_EQ(ask(change, "&new_passwd=no"), "bad_value:new_passwd");
  EXPECT_EQ(ask(change, "&new_passwd=brand-new7"), "pw_change_ok");
  EXPECT_EQ(ask("in-app/get_cash_credit_1.php"), "userinfo_mismatch") << "the old one is refused";
  // From here the login carries the new password.
  player.password = "brand-new7";
  EXPECT_EQ(tokensOf(ask("in-app/get_cash_credit_1.php")).back(), "get_cash_credit_ok");
}

TEST_F(SettingsRequestsTest, AChannelCountsItsPlayersWithoutALogin) {
  // Only the channel is sent, with no login fields. The reply is a bare number; std::stoi throws
  // on anything that doesn't start with one, which fails the test.
  const std::string players =
      post(player.server(), "change_user_info/this_channel_usernum.php", "channel=1");
  // The player from SetUp is in this channel, so the count is at least one. The exact check below
  // is relative to this first count.
  EXPECT_GE(std::stoi(players), 1);
  TestPlayer second;
  second.id = "pilot02";
  second.nickname = "Pilot Two";
  second.company = "Blue Arrow";
  second.code = "BLA";
  join(second);
  EXPECT_EQ(post(player.server(), "change_user_info/this_channel_usernum.php", "channel=1"),
            std::to_string(std::stoi(players) + 1));
  // Both players joined channel 1, so channel 2 stays empty and answers 0 rather than an error.
  EXPECT_EQ(post(player.server(), "change_user_info/this_channel_usernum.php", "channel=2"), "0");
}

}  // namespace
}  // namespace vantorra::test
