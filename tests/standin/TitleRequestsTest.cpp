// The title's own requests: removing an ID with everything the player had, and the
// password-reset request, which comes as a mail to the administrators.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "StandinFixture.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

// The tables that hold a company's rows.
constexpr const char* kCompanyTables[] = {"planes",        "routes",          "route_months",
                                          "presence",      "statement_lines", "company_months",
                                          "company_ranks", "alarms"};

// The leaver holds two companies, an ended one in channel 1 and a current one in 1001, so the
// removal has to reach beyond the current game. Its database number is read before the removal,
// because afterwards no row is left to look it up by.
class RemoveIdTest : public StandinTest {
 protected:
  RemoveIdTest() : StandinTest({"--control"}) {}

  void SetUp() override {
    StandinTest::SetUp();
    // The leaver played channel 1 to its end and plays on in 1001, where it leads the alliance
    // of four of the stand-in's airlines; the stayer plays in 1001 too.
    join(leaver);
    ASSERT_EQ(control("fill", "userid=pilot01&planes=3&routes=1"), "3` 1` fill_ok");
    // Turn 479 is a channel's last. With channel 1 ended, the same ID can choose 1001 and found a
    // second company there.
    ASSERT_EQ(tokensOf(control("set_turn", "channel=1&turn=479"))[0], "479");
    leaver.channel = 1001;
    enterChannel(leaver);
    foundCompany(leaver);
    chooseHub(leaver);
    // The fill request names a user but no channel, so it follows the move to 1001. It also needs
    // the hub chosen just before; a company without one is answered no_hub.
    ASSERT_EQ(control("fill", "userid=pilot01&planes=2&routes=1"), "2` 1` fill_ok");
    join(stayer);
    ASSERT_EQ(control("fill", "userid=pilot02&planes=2&routes=1"), "2` 1` fill_ok");
    // Both players leave a request, so that the test can tell the removal of one ID's rows from an
    // emptied table.
    ASSERT_EQ(resetRequest("pilot01", "mellowpine42"), "message_send_ok");
    ASSERT_EQ(resetRequest("pilot02", "mellowpine42"), "message_send_ok");

    ASSERT_EQ(standin.stop(), 0);
    {
      standin::Database db(data.file("standin.sqlite"));
      // count() hands back the number in the first column, so it serves to read a single id as
      // well as a count(*).
      leaverUser = db.count("SELECT id FROM users WHERE userid = 'pilot01'");
      // The channel has to be named here, since the leaver has a company in channel 1 too.
      const std::int64_t company =
          db.count("SELECT id FROM companies WHERE user_id = ? AND channel = 1001", leaverUser);
      alliance = db.count("SELECT id FROM alliances WHERE channel = 1001");
      // Leadership and membership are separate columns, so both are written. The leaver becomes
      // the fifth member beside four airlines, which is why four must remain after the removal.
      db.run("UPDATE alliances SET master_company_id = ? WHERE id = ?", company, alliance);
      db.run("UPDATE companies SET alliance_id = ? WHERE id = ?", alliance, company);
    }
    ASSERT_TRUE(standin.start());
    // A month settled, so that every table holds rows of every airline.
    ASSERT_EQ(tokensOf(control("turn", "channel=1001"))[0], "361");
  }

  // Three fields mark a mail as a reset request: a sender of "ID: " plus the userid, an empty
  // company name and the recipient admin. The passwd field carries the reset key here, not the
  // player's password.
  std::string resetRequest(const std::string& id, const std::string& key) {
    return post(0, "message/send_message_2.php",
                form({{"userid", id},
                      {"passwd", key},
                      {"from_nickname", "ID: " + id},
                      {"from_companyname", ""},
                      {"to_nickname", "admin"},
                      {"content", id + "@example.org"}}));
  }

  // Everything of the airlines that are not the leaver's, row by row where it can change.
  std::string othersState() {
    standin::Database db(data.file("standin.sqlite"));
    std::string state;
    // The fixed order by id lets two snapshots be compared as plain strings.
    standin::Statement companies = db.query(
        "SELECT id, name, cash, value, credits, alliance_id, hub_city FROM companies WHERE "
        "user_id <> ? ORDER BY id",
        leaverUser);
    while (companies.step()) {
      // The bound is the number of columns selected above; a column added there needs it raised.
      for (int column = 0; column < 7; ++column) state += companies.text(column) + " ";
      state += "\n";
    }
    for (const char* table : kCompanyTables) {
      // An SQL placeholder can stand for a value but not for a table name, so the name is joined
      // into the text and the user's number is bound.
      state += std::string(table) + " " +
               std::to_string(db.count(std::string("SELECT count(*) FROM ") + table +
                                           " WHERE company_id IN (SELECT id FROM companies WHERE "
                                           "user_id <> ?)",
                                       leaverUser)) +
               "\n";
    }
    state += std::to_string(db.count("SELECT count(*) FROM users WHERE id <> ?", leaverUser));
    return state;
  }

  TestPlayer leaver;
  TestPlayer stayer{.id = "pilot02",
                    .nickname = "Pilot Two",
                    .channel = 1001,
                    .company = "Sea Line",
                    .code = "SEA"};
  std::int64_t leaverUser = 0;
  std::int64_t alliance = 0;
};

// The test takes a snapshot of the others, tries two removals that must fail, then removes the
// account and looks at the result twice: in the database and through the stayer's downloads.
TEST_F(RemoveIdTest, TheAccountGoesWithAllItsOwnAndTheIdIsFreeAgain) {
  const std::string remove = "change_user_info/remove_userid.php";
  const std::string others = othersState();
  std::vector<std::string> stayers = everything(stayer);
  stayers.resize(4);  // its head, holdings, fleet and routes; the rankings lose the leaver
  // The leaver's company must be visible in reply 106 beforehand, or its absence at the end would
  // prove nothing.
  ASSERT_NE(download(stayer, 106).find("Sky Line"), std::string::npos);

  // A wrong password, or an unknown ID, removes nothing.
  EXPECT_EQ(post(0, remove, form({{"userid", "pilot01"}, {"passwd", "secret2"}})),
            "userinfo_mismatch");
  EXPECT_EQ(post(0, remove, form({{"userid", "nobody"}, {"passwd", "secret1"}})),
            "userinfo_mismatch");
  // The leaver still logs in to its game in 1001, company and hub included, so the refused
  // attempts changed nothing.
  EXPECT_EQ(loginStatus(leaver), "1001` login_ok_ch_hb");

  // Sent to the first server, though the player's game is on the second.
  EXPECT_EQ(post(0, remove, leaver.login()), "remove_ok");
  EXPECT_EQ(loginStatus(leaver), "-1` login_fail");
  // A repeated removal is answered like an unknown ID.
  EXPECT_EQ(post(0, remove, leaver.login()), "userinfo_mismatch");
  {
    standin::Database db(data.file("standin.sqlite"));
    EXPECT_EQ(db.count("SELECT count(*) FROM users WHERE id = ?", leaverUser), 0);
    // There is no channel in this query, so it covers the ended company in channel 1 as well as
    // the one in 1001.
    EXPECT_EQ(db.count("SELECT count(*) FROM companies WHERE user_id = ?", leaverUser), 0);
    for (const char* table : kCompanyTables) {
      // The leaver's companies are gone by now and cannot be asked for by id, so leftovers are
      // found as rows whose company no longer exists.
      EXPECT_EQ(db.count(std::string("SELECT count(*) FROM ") + table +
                         " WHERE company_id NOT IN (SELECT id FROM companies)"),
                0)
          << table;
    }
    // Reset requests are looked up by the ID's text instead of the user's number.
    EXPECT_EQ(db.count("SELECT count(*) FROM reset_requests WHERE userid = 'pilot01'"), 0);
    EXPECT_EQ(db.count("SELECT count(*) FROM reset_requests WHERE userid = 'pilot02'"), 1);
    // The alliance lives on under the richest of its members.
    EXPECT_EQ(db.count("SELECT count(*) FROM companies WHERE alliance_id = ?", alliance), 4);
    // The expected leader is worked out from the same data, so no airline's id is fixed in the
    // test.
    EXPECT_EQ(db.count("SELECT master_company_id FROM alliances WHERE id = ?", alliance),
              db.count("SELECT id FROM companies WHERE alliance_id = ? ORDER BY value DESC LIMIT 1",
                       alliance));
  }
  // The snapshot holds the members' alliance_id but not the alliance's leader, so the change of
  // leader does not disturb this comparison.
  EXPECT_EQ(othersState(), others);
  std::vector<std::string> after = everything(stayer);
  after.resize(4);
  EXPECT_EQ(after, stayers);
  EXPECT_EQ(download(stayer, 106).find("Sky Line"), std::string::npos);

  // The ID, the nickname and the device are free: a new account begins with nothing.
  registerId(leaver);
  // The channel is -1 as it was after the removal, but login_ok now says that the account exists
  // and has merely not chosen a channel.
  EXPECT_EQ(loginStatus(leaver), "-1` login_ok");
  // The ended game in channel 1 must not pass to the new owner of the same ID.
  EXPECT_EQ(post(0, "login/check_pre_channel.php", leaver.login()), "no_pre_channel");
}

// No test of this fixture registers a player, so an accepted request also shows that the ID need
// not belong to an account.
class ResetRequestTest : public StandinTest {
 protected:
  explicit ResetRequestTest(std::vector<std::string> arguments = {})
      : StandinTest(std::move(arguments)) {}

  std::string send(const std::string& id, const std::string& key, const std::string& sender,
                   const std::string& company, const std::string& recipient,
                   const std::string& content) {
    return post(0, "message/send_message_2.php",
                form({{"userid", id},
                      {"passwd", key},
                      {"from_nickname", sender},
                      {"from_companyname", company},
                      {"to_nickname", recipient},
                      {"content", content}}));
  }

  // Each kept request: its ID and address.
  std::string kept() {
    standin::Database db(data.file("standin.sqlite"));
    std::string requests;
    standin::Statement rows =
        db.query("SELECT userid, address, requested_at FROM reset_requests ORDER BY id");
    while (rows.step()) {
      // An empty userid leaves just the separating space, so such a request reads as a space, the
      // address and a semicolon.
      requests += rows.text(0) + " " + rows.text(1) + ";";
      // The time is kept in Unix seconds and compared with the host's clock, with a minute's
      // tolerance for a slow run.
      EXPECT_LT(std::abs(rows.integer(2) - std::time(nullptr)), 60) << "on the stand-in's clock";
    }
    return requests;
  }
};

TEST_F(ResetRequestTest, TheTitlesRequestIsKeptAndEveryOtherFormRefused) {
  // The form of the mail is judged before the key: a wrong key gives bad_reset_key when sender,
  // company and recipient fit, while the right key with another sender or recipient gives
  // userinfo_mismatch. The plus sign in the first address matters because a bare plus in a form
  // body means a space.
  const struct Case {
    const char* id;
    const char* key;
    std::string sender;
    const char* company;
    const char* recipient;
    const char* content;
    const char* reply;
  } cases[] = {
      {"pilot01", "mellowpine42", "ID: pilot01", "", "admin", "mina+news@example.org",
       "message_send_ok"},
      // Without a remembered ID.
      {"", "mellowpine42", "ID: ", "", "admin", "mina@example.org", "message_send_ok"},
      {"pilot01", "mellowpine41", "ID: pilot01", "", "admin", "mina@example.org", "bad_reset_key"},
      {"pilot01", "mellowpine42", "ID: pilot01", "", "admin", "", "bad_value:content"},
      {"pilot01 x", "mellowpine42", "ID: pilot01 x", "", "admin", "mina@example.org",
       "bad_value:userid"},
      // Anything else is a player's mail, which the key does not open.
      {"pilot01", "secret1", "Pilot One", "Sky Line", "Pilot Two", "Hello", "userinfo_mismatch"},
      {"pilot01", "mellowpine42", "ID: pilot02", "", "admin", "mina@example.org",
       "userinfo_mismatch"},
      {"pilot01", "mellowpine42", "ID: pilot01", "", "Pilot Two", "mina@example.org",
       "userinfo_mismatch"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(send(c.id, c.key, c.sender, c.company, c.recipient, c.content), c.reply)
        << c.id << " " << c.key << " " << c.recipient;
  }
  // This body is written by hand to leave fields out. The empty userid counts as present, so the
  // first key reported is from_nickname.
  EXPECT_EQ(post(0, "message/send_message_2.php", "userid=&passwd=mellowpine42"),
            "missing_key:from_nickname");
  // Two of the cases were accepted, so exactly two rows may exist; a refused request must leave
  // none.
  EXPECT_EQ(kept(), "pilot01 mina+news@example.org; mina@example.org;");
}

// The ampersand in this key separates fields in a form body, so the key matches only if it is
// encoded on sending and decoded on arrival.
class ResetKeyTest : public ResetRequestTest {
 protected:
  ResetKeyTest() : ResetRequestTest({"--reset-mail-key", "tide&pool"}) {}
};

TEST_F(ResetKeyTest, TheKeyIsTheStandinsSetting) {
  // The key that the other tests use is refused here: the setting replaces it and does not add a
  // second one.
  EXPECT_EQ(send("pilot01", "mellowpine42", "ID: pilot01", "", "admin", "mina@example.org"),
            "bad_reset_key");
  EXPECT_EQ(send("pilot01", "tide&pool", "ID: pilot01", "", "admin", "mina@example.org"),
            "message_send_ok");
  EXPECT_EQ(kept(), "pilot01 mina@example.org;");
}

}  // namespace
}  // namespace vantorra::test
