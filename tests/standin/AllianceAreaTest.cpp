// The alliance area: founding, applying, the member list, withdrawing, the option and closing,
// each with the credits it moves.
#include <gtest/gtest.h>

#include <algorithm>

#include "StandinFixture.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

constexpr std::size_t kCredits = 11;  // of reply 101
// "0" for a company in no alliance, the alliance's id for a member, and the same id with a minus
// sign while the company only applies.
constexpr std::size_t kAllianceOfCompany = 17;

class AllianceAreaTest : public StandinTest {
 protected:
  AllianceAreaTest() : StandinTest({"--control"}) {}

  void SetUp() override {
    StandinTest::SetUp();
    join(mina);
    join(theo);
  }

  // The text in more follows the login fields directly, so it must be empty or begin with "&".
  std::string ask(const TestPlayer& p, const std::string& script, const std::string& more) {
    return post(p.server(), "alliance/" + script, p.login() + more);
  }
  // Returns the raw reply: the new id and start_alliance_ok on success, a lone refusal otherwise.
  std::string found(const TestPlayer& p, const std::string& name, int logo) {
    return ask(p, "start_alliance.php",
               "&" + form({{"alliance_name", name}, {"logo_idx", std::to_string(logo)}}) +
                   "&option0=1&option1=0&option2=0");
  }
  // A join of 1 applies and 0 withdraws. This overload would hide the fixture's join(player),
  // which SetUp calls, without the using-declaration below.
  std::string join(const TestPlayer& p, const std::string& id, int join) {
    return ask(p, "join_alliance_2.php", "&alliance_id=" + id + "&join=" + std::to_string(join));
  }
  std::string credits(const TestPlayer& p) { return downloadTokens(p, 101)[kCredits]; }
  // The id goes out as the asking player holds it, so an applicant passes the negative one.
  Tokens members(const TestPlayer& p, const std::string& id) {
    return tokensOf(ask(p, "get_alliance_member.php", "&id=" + id));
  }
  using StandinTest::join;

  const TestPlayer mina{.id = "mina01", .nickname = "Mina", .company = "Mina Air", .code = "MIN"};
  const TestPlayer theo{.id = "theo01", .nickname = "Theo", .company = "Theo Jet", .code = "THE"};
};

TEST_F(AllianceAreaTest, FoundingApplyingWithdrawingAndClosingMoveTheCredits) {
  EXPECT_EQ(found(mina, "Polar Ring", 5), "alliance_not_yet");
  ASSERT_EQ(tokensOf(control("set_turn", "channel=1&turn=60")).back(), "set_turn_ok");
  // One letter is too short, and the backtick is what separates the tokens of a reply.
  for (const char* bad : {"P", "Polar+Ring", "Polar`Ring"})
    EXPECT_EQ(found(mina, bad, 5), "bad_value:alliance_name") << bad;
  const Tokens founded = tokensOf(found(mina, "Polar Ring", 5));
  ASSERT_EQ(founded.size(), 2u);
  ASSERT_EQ(founded[1], "start_alliance_ok");
  const std::string id = founded[0];
  // Founding takes 30 of the 100 starting credits; the refused attempts before it took nothing.
  EXPECT_EQ(credits(mina), "70");
  EXPECT_EQ(found(mina, "Second Ring", 6), "already_in_alliance");
  // Theo is in no alliance and logo 6 is free, so only the name can be refused here; the next
  // request has a new name and only its logo clashes.
  EXPECT_EQ(found(theo, "Polar Ring", 6),
            "Sorry. The alliance name is already used by another users. Please try another one.");
  EXPECT_EQ(found(theo, "Sky Ring", 5), "logo_in_use");

  // An applicant holds the negative id and is listed, and counted, with the members.
  EXPECT_EQ(join(theo, id, 1), "join_alliance_ok");
  EXPECT_EQ(credits(theo), "90");
  EXPECT_EQ(downloadTokens(theo, 101)[kAllianceOfCompany], "-" + id);
  Tokens listed = members(theo, "-" + id);
  // The count, two rows of eight tokens, then the option and the closing status: 19 in all. Rows
  // start at 1 and 9, so the status, sixth in its row, is at 6 and 14. The assertion also guards
  // the indexes below.
  ASSERT_EQ(listed.size(), 1u + 2 * 8 + 2) << listed.back();
  EXPECT_EQ(listed[0], "2");
  EXPECT_EQ(listed[2], "Mina Air");
  EXPECT_EQ(listed[6], "1");
  EXPECT_EQ(listed[10], "Theo Jet");
  EXPECT_EQ(listed[11], "Theo");
  EXPECT_EQ(listed[14], "-1");
  EXPECT_EQ(listed[17], "1");  // the option
  const Tokens list = tokensOf(ask(mina, "get_alliance_list.php", ""));
  ASSERT_EQ(list.back(), "load_alliance_list_ok");
  EXPECT_EQ(list[list.size() - 7], "2");
  // An applicant alone is enough to keep the master from closing.
  EXPECT_EQ(ask(mina, "close_alliance.php", "&alliance_id=" + id), "alliance_has_members");

  // Withdrawing an application gives its credits back; so does leaving an alliance of fewer than
  // four.
  EXPECT_EQ(join(theo, id, 0), "not_in_alliance") << "the id as the applicant holds it";
  EXPECT_EQ(join(theo, "-" + id, 0), "join_alliance_ok");
  EXPECT_EQ(credits(theo), "100");
  EXPECT_EQ(join(theo, id, 1), "join_alliance_ok");
  // Approval turns the held id positive, which is why Theo's next withdrawal sends it without the
  // minus sign.
  EXPECT_EQ(control("answer_application", "userid=theo01&channel=1&approve=1"),
            "answer_application_ok");
  EXPECT_EQ(members(mina, id)[14], "1");
  EXPECT_EQ(join(mina, id, 0), "master_cannot_withdraw");
  EXPECT_EQ(join(theo, id, 0), "join_alliance_ok");
  EXPECT_EQ(credits(theo), "100");

  EXPECT_EQ(ask(mina, "close_alliance.php", "&alliance_id=" + id), "close_alliance_ok");
  // Closing returns the 30 credits of the founding.
  EXPECT_EQ(credits(mina), "100");
  EXPECT_EQ(downloadTokens(mina, 101)[kAllianceOfCompany], "0");
  EXPECT_EQ(tokensOf(ask(mina, "get_alliance_list.php", "")).front(), "0");
}

TEST_F(AllianceAreaTest, OnlyTheMasterChangesTheOptionAndThenNotForSixtyTurns) {
  ASSERT_EQ(tokensOf(control("set_turn", "channel=1&turn=61")).back(), "set_turn_ok");
  const std::string id = tokensOf(found(mina, "Polar Ring", 5))[0];
  ASSERT_EQ(join(theo, id, 1), "join_alliance_ok");
  const std::string option = "set_alliance_option_2.php";
  EXPECT_EQ(ask(theo, option, "&option0=0&option1=0&option2=0"), "not_master");
  EXPECT_EQ(ask(mina, option, "&option0=0&option1=0&option2=0"), "set_alliance_option_ok");
  // Still turn 61: the change just made locks the option until 61 + 60 = 121.
  EXPECT_EQ(ask(mina, option, "&option0=1&option1=1&option2=0"), "option_locked");
  // Reply 105 carries the option and the turn that frees it.
  const Tokens world = downloadTokens(mina, 105);
  const auto at = std::find(world.begin(), world.end(), "Polar Ring");
  ASSERT_NE(at, world.end());
  EXPECT_EQ(*(at + 1), "2");  // master and applicant
  // The 0 of the accepted change; the refused request left it alone.
  EXPECT_EQ(*(at + 2), "0");
  EXPECT_EQ(*(at + 3), "121");
  // The lock ends on the very turn that reply 105 names, not the one after.
  ASSERT_EQ(tokensOf(control("set_turn", "channel=1&turn=121")).back(), "set_turn_ok");
  EXPECT_EQ(ask(mina, option, "&option0=1&option1=1&option2=0"), "set_alliance_option_ok");
}

}  // namespace
}  // namespace vantorra::test
