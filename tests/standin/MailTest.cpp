// Mail between players over HTTP: sending to a nickname, to everyone for a credit and to the
// administrators, the mailbox with its mark and its removals, and the senders' logos.
#include <gtest/gtest.h>

#include "StandinFixture.h"
#include "core/protocol/FormBody.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

// Fields of reply 101.
constexpr std::size_t kCredits = 11;
// The mailbox: the count, then ten tokens a mail.
constexpr std::size_t kMailTokens = 10;

class MailTest : public StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    join(mina);
    join(jun);
    join(stranger);
  }

  std::string send(const TestPlayer& from, const std::string& to, const std::string& content) {
    return post(from.server(), "message/send_message_2.php",
                from.login() + "&" +
                    form({{"from_nickname", "whoever"},
                          {"from_companyname", "whatever"},
                          {"to_nickname", to},
                          {"content", content}}));
  }
  Tokens mailbox(const TestPlayer& p) {
    return tokensOf(post(p.server(), "message/get_message_5.php", p.login()));
  }
  std::string newMailMark(const TestPlayer& p) {
    return tokensOf(post(p.server(), "message/check_message_4.php", p.login()))[0];
  }
  int credits(const TestPlayer& p) { return std::stoi(downloadTokens(p, 101)[kCredits]); }

  TestPlayer mina{.id = "mina01", .nickname = "Mina", .company = "Mina Air", .code = "MIN"};
  TestPlayer jun{.id = "jun001", .nickname = "준", .company = "Jun Cargo", .code = "JUN"};
  // On the other server's channel: out of reach of a mail by nickname.
  TestPlayer stranger{.id = "far001",
                      .nickname = "Far Away",
                      .channel = 1001,
                      .company = "Far Lines",
                      .code = "FAR"};
};

TEST_F(MailTest, AMailReachesItsRecipientWithTheSendersOwnNamesAndLeavesWithItsRemoval) {
  ASSERT_EQ(send(mina, "준", "a&b+c% 안녕"), "message_send_ok");
  ASSERT_EQ(send(mina, "jun", "nobody of that name"), "no_recipient");
  ASSERT_EQ(send(mina, "Far Away", "another channel"), "no_recipient");
  ASSERT_EQ(send(mina, "Far Lines", "a company of another channel"), "no_recipient");
  EXPECT_EQ(newMailMark(jun), "1");

  Tokens box = mailbox(jun);
  ASSERT_EQ(box.size(), 1 + kMailTokens + 1);
  EXPECT_EQ(box[0], "1");
  // The form's names are not believed: the sender's own are shown.
  EXPECT_EQ(Tokens(box.begin() + 2, box.begin() + 5), (Tokens{"Mina", "Mina Air", "a&b+c% 안녕"}));
  EXPECT_EQ(box[5].size(), 12u) << "YYYYMMDDhhmm";
  EXPECT_EQ(Tokens(box.begin() + 6, box.begin() + 11), (Tokens{"0", "0", "1", "3", "0"}));
  EXPECT_EQ(box.back(), "load_message_ok");
  EXPECT_EQ(newMailMark(jun), "0") << "reading the mailbox clears its mark";
  EXPECT_EQ(mailbox(mina)[0], "0");
  // An airport's owner is written to by its company's name, on the company mail request: a
  // nickname is no company's name there, nor is a company of another channel reached.
  auto toCompany = [&](const TestPlayer& from, const std::string& company) {
    return post(from.server(), "message/send_message_co.php",
                from.login() + "&" +
                    form({{"from_nickname", "whoever"},
                          {"from_companyname", "whatever"},
                          {"to_company", company},
                          {"content", "about your airport"}}));
  };
  ASSERT_EQ(toCompany(jun, "Mina Air"), "message_send_ok");
  EXPECT_EQ(toCompany(jun, "Mina"), "no_recipient");
  EXPECT_EQ(toCompany(jun, "Far Lines"), "no_recipient");
  EXPECT_EQ(post(jun.server(), "message/send_message_co.php", jun.login() + "&content=x"),
            "missing_key:from_nickname");
  EXPECT_EQ(mailbox(mina)[0], "1");
  EXPECT_EQ(mailbox(mina)[3], "Jun Cargo");

  // A mail of another mailbox is not the player's to remove.
  const std::string index = box[1];
  EXPECT_EQ(post(0, "message/remove_message.php", mina.login() + "&db_index=" + index),
            "no_message");
  EXPECT_EQ(post(0, "message/remove_message.php", jun.login() + "&db_index=" + index),
            "remove_message_ok");
  EXPECT_EQ(mailbox(jun)[0], "0");

  ASSERT_EQ(send(mina, "준", "one"), "message_send_ok");
  ASSERT_EQ(send(mina, "준", "two"), "message_send_ok");
  box = mailbox(jun);
  ASSERT_EQ(box[0], "2");
  EXPECT_EQ(box[1 + 3], "two") << "newest first";
  EXPECT_EQ(post(0, "message/remove_message_all.php", jun.login()), "remove_message_all_ok");
  EXPECT_EQ(mailbox(jun)[0], "0");

  // Texts the compose box could not hold, and wrong passwords, are refused.
  EXPECT_EQ(send(mina, "준", ""), "bad_value:content");
  EXPECT_EQ(send(mina, "준", std::string(211, 'x')), "bad_value:content");
  EXPECT_EQ(send(mina, "준", std::string(70, 'x') + std::string(140, 'y')), "message_send_ok");
  TestPlayer wrong = mina;
  wrong.password = "secret2";
  EXPECT_EQ(send(wrong, "준", "hello"), "userinfo_mismatch");
}

TEST_F(MailTest, AMailToEveryoneCostsACreditAndReachesEveryPlayerOfTheChannel) {
  const int before = credits(mina);
  ASSERT_GE(before, 1);
  ASSERT_EQ(send(mina, "all", "hello all"), "message_send_ok");
  EXPECT_EQ(credits(mina), before - 1);
  for (const TestPlayer* p : {&mina, &jun}) {
    const Tokens box = mailbox(*p);
    ASSERT_EQ(box[0], "1") << p->id;
    EXPECT_EQ(box[7], "-1") << "marked as a mail to everyone";
  }
  EXPECT_EQ(mailbox(stranger)[0], "0");

  // Mail to the administrators is kept for them and costs nothing.
  ASSERT_EQ(send(mina, "admin", "a bug"), "message_send_ok");
  EXPECT_EQ(credits(mina), before - 1);

  // Without credits a mail to everyone is refused and reaches nobody.
  standin.stop();
  {
    standin::Database db(data.file("standin.sqlite"));
    db.run("UPDATE companies SET credits = 0 WHERE name = 'Mina Air'");
  }
  ASSERT_TRUE(standin.start());
  EXPECT_EQ(send(mina, "all", "again"), "not_enough_credits");
  EXPECT_EQ(mailbox(jun)[0], "1");
}

TEST_F(MailTest, ASendersCustomLogoIsFetchedByNickname) {
  auto logo = [&](const std::string& nickname) {
    return standin.post(0, "RU_Dodove/message/get_other_company_logo2.php",
                        jun.login() + "&nickname=" + escapeFormValue(nickname));
  };
  EXPECT_EQ(logo("Mina").body, "no_logo") << "a built-in logo is no picture";
  EXPECT_EQ(logo("Far Away").body, "no_company");

  standin.stop();
  {
    standin::Database db(data.file("standin.sqlite"));
    db.run("UPDATE companies SET logo_index = -1, logo = ? WHERE name = 'Mina Air'",
           standin::Blob{"\x89PNG\r\n\x1a\nrest"});
  }
  ASSERT_TRUE(standin.start());
  EXPECT_EQ(logo("mina").body.substr(1, 3), "PNG") << "nicknames in any case";
  ASSERT_EQ(send(mina, "준", "with a logo"), "message_send_ok");
  EXPECT_EQ(mailbox(jun)[9], "-1");
}

}  // namespace
}  // namespace vantorra::test
