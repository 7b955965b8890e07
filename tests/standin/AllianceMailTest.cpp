// The alliance mailbox over HTTP: an alliance founded and applied to through the control, the
// application in the master's mailbox, the member list, the master's answers, messages to one
// member and to every member, and the removals that keep the alliance's requests.
#include <gtest/gtest.h>

#include "StandinFixture.h"
#include "core/protocol/FormBody.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

// Fields of reply 101.
constexpr std::size_t kCredits = 11;
// The mailbox: the count, then ten tokens a mail; the kind is the ninth.
constexpr std::size_t kMailTokens = 10;
constexpr std::size_t kKind = 8;
constexpr std::size_t kRoute = 9;
// The member list: the count, then eight tokens a row; the status is the sixth.
constexpr std::size_t kMemberTokens = 8;
constexpr std::size_t kStatus = 5;

class AllianceMailTest : public StandinTest {
 protected:
  AllianceMailTest() : StandinTest({"--control"}) {}

  void SetUp() override {
    StandinTest::SetUp();
    for (const TestPlayer* p : {&mina, &jun, &lee, &kai}) join(*p);
    const Tokens founded =
        tokensOf(control("alliance_found", "userid=mina01&name=Star%26Sky&logo=3"));
    ASSERT_EQ(founded.back(), "alliance_found_ok");
    alliance = founded[0];
    for (const TestPlayer* p : {&jun, &lee}) {
      ASSERT_EQ(control("alliance_apply", "userid=" + p->id + "&alliance_id=" + alliance),
                "alliance_apply_ok");
    }
  }

  std::string ask(const TestPlayer& p, const std::string& script, const std::string& fields = "") {
    return post(p.server(), "alliance/" + script, p.login() + fields);
  }
  Tokens mailbox(const TestPlayer& p) { return tokensOf(ask(p, "get_message_alliance.php")); }
  Tokens members() { return tokensOf(ask(mina, "get_alliance_member.php", "&id=" + alliance)); }
  // The member list's row of the company id.
  std::string statusOf(const std::string& company) {
    const Tokens t = members();
    for (std::size_t at = 1; at + kMemberTokens < t.size(); at += kMemberTokens) {
      if (t[at] == company) return t[at + kStatus];
    }
    return "none";
  }
  std::string companyId(const TestPlayer& p) {
    const Tokens t = members();
    for (std::size_t at = 1; at + kMemberTokens < t.size(); at += kMemberTokens) {
      if (t[at + 1] == p.company) return t[at];
    }
    return "0";
  }
  std::string answer(const TestPlayer& master, const std::string& applicant, int approve) {
    return ask(master, "approve_alliance_new_member.php",
               "&alliance_id=" + alliance + "&member_idx=" + applicant +
                   "&member_passenger=0&member_tonnage=0&approve=" + std::to_string(approve));
  }
  int credits(const TestPlayer& p) { return std::stoi(downloadTokens(p, 101)[kCredits]); }

  TestPlayer mina{.id = "mina01", .nickname = "Mina", .company = "Mina Air", .code = "MIN"};
  TestPlayer jun{.id = "jun001", .nickname = "준", .company = "Jun Cargo", .code = "JUN"};
  TestPlayer lee{.id = "lee001", .nickname = "Lee", .company = "Lee Lines", .code = "LEE"};
  TestPlayer kai{.id = "kai001", .nickname = "Kai", .company = "Kai Air", .code = "KAI"};
  std::string alliance;
};

TEST_F(AllianceMailTest, ApplicationsReachTheMasterAndHisAnswersMakeAMemberOrRefund) {
  EXPECT_EQ(credits(mina), 70);
  EXPECT_EQ(credits(lee), 90);
  // The master's mark is set and both applications wait, the newest first.
  EXPECT_EQ(tokensOf(post(0, "message/check_message_4.php", mina.login()))[1], "1");
  const Tokens mails = mailbox(mina);
  ASSERT_EQ(mails.size(), 2 + 2 * kMailTokens);
  EXPECT_EQ(mails[0], "2");
  EXPECT_EQ(mails[1 + kKind], "5");
  EXPECT_EQ(mails[3], "Lee Lines");
  EXPECT_EQ(mails[1 + kMailTokens + 2], "Jun Cargo");
  EXPECT_EQ(tokensOf(post(0, "message/check_message_4.php", mina.login()))[1], "0");
  // The player's own mailbox does not hold them.
  EXPECT_EQ(tokensOf(post(0, "message/get_message_5.php", mina.login()))[0], "0");

  const std::string junId = companyId(jun), leeId = companyId(lee);
  EXPECT_EQ(statusOf(junId), "-1");
  // Only the master answers, and only an applicant.
  EXPECT_EQ(answer(kai, junId, 1), "aliance_id_mismatch");
  EXPECT_EQ(answer(mina, companyId(mina), 1), "no_applicant");
  EXPECT_EQ(answer(mina, junId, 1), "approve_alliance_new_member_ok");
  EXPECT_EQ(statusOf(junId), "1");
  EXPECT_EQ(answer(mina, junId, 1), "no_applicant");
  EXPECT_EQ(answer(mina, leeId, 0), "approve_alliance_new_member_ok");
  EXPECT_EQ(statusOf(leeId), "none");
  EXPECT_EQ(credits(lee), 100);
  EXPECT_EQ(credits(jun), 90);
}

TEST_F(AllianceMailTest, MessagesGoToMembersOnlyAndRemovingAllKeepsTheRequests) {
  ASSERT_EQ(answer(mina, companyId(jun), 1), "approve_alliance_new_member_ok");
  const std::string mail = "&content=" + escapeFormValue("a&b+c% 안녕");
  // Lee still applies: no mail by nickname reaches him, and none to every member.
  EXPECT_EQ(
      post(0, "message/send_message_2.php",
           mina.login() + "&from_nickname=x&from_companyname=y&to_nickname=Lee&alliance=1" + mail),
      "no_recipient");
  EXPECT_EQ(ask(lee, "send_message_alliance.php",
                "&from_nickname=x&from_companyname=y&to_alliance_id=" + alliance + mail),
            "aliance_id_mismatch");
  EXPECT_EQ(ask(jun, "send_message_alliance.php",
                "&from_nickname=x&from_companyname=y&to_alliance_id=" + alliance + mail),
            "message_send_ok");
  EXPECT_EQ(
      post(0, "message/send_message_2.php",
           jun.login() + "&from_nickname=x&from_companyname=y&to_nickname=Mina&alliance=1" + mail),
      "message_send_ok");

  Tokens got = mailbox(mina);
  ASSERT_EQ(got[0], "4");
  EXPECT_EQ(got[2], "준");
  EXPECT_EQ(got[4], "a&b+c% 안녕");
  EXPECT_EQ(got[1 + kRoute], "0");
  EXPECT_EQ(got[1 + kMailTokens + kRoute], "-1");
  EXPECT_EQ(mailbox(jun)[0], "1");
  EXPECT_EQ(mailbox(lee)[0], "0");
  EXPECT_EQ(tokensOf(post(0, "message/get_message_5.php", mina.login()))[0], "0");

  // One message goes by the message area's removal; all the others by the alliance's.
  EXPECT_EQ(post(0, "message/remove_message.php", mina.login() + "&db_index=" + got[1]),
            "remove_message_ok");
  EXPECT_EQ(ask(mina, "remove_message_alliance_all.php"), "remove_message_all_ok");
  got = mailbox(mina);
  ASSERT_EQ(got[0], "2");
  EXPECT_EQ(got[1 + kKind], "5");
  EXPECT_EQ(got[1 + kMailTokens + kKind], "5");
}

TEST_F(AllianceMailTest, TheControlRefusesAFoundingOrApplicationThatCannotBe) {
  EXPECT_EQ(control("alliance_found", "userid=jun001&name=Other&logo=1"), "in_alliance");
  EXPECT_EQ(control("alliance_found", "userid=kai001&name=Star%26Sky&logo=1"),
            "alliance_name_taken");
  EXPECT_EQ(control("alliance_apply", "userid=kai001&alliance_id=999"), "no_alliance");
  EXPECT_EQ(credits(kai), 100);
}

}  // namespace
}  // namespace vantorra::test
