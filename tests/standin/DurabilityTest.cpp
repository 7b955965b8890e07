// An acknowledged change survives the program being killed right after it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "StandinFixture.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

class DurabilityTest : public StandinTest {
 protected:
  // SIGKILL, then the same data folder and address again.
  void crashAndRestart() {
    standin.kill();
    ASSERT_TRUE(standin.start());
  }
};

TEST_F(DurabilityTest, EveryStepOfARegistrationSurvivesAKill) {
  TestPlayer p;
  const std::string seeded = post(0, "initial_set/channel_info_2.php", "");
  join(p, Stage::kRegistered);
  crashAndRestart();
  EXPECT_EQ(loginStatus(p), "-1` login_ok");
  // The seed is made once: the restart found it.
  EXPECT_EQ(post(0, "initial_set/channel_info_2.php", ""), seeded);

  ASSERT_EQ(post(0, "initial_set/select_channel_2.php", p.login() + "&channel=1"),
            "channel_sel_ok");
  crashAndRestart();
  EXPECT_EQ(loginStatus(p), "1` login_ok_ch");

  ASSERT_EQ(post(0, "initial_set/register_company_no_image_2.php",
                 p.login() + "&name=Sky+Line&code=SKY&style=0&color0=1&color1=2&color2=3" +
                     "&logo_idx=9"),
            "register_ok");
  crashAndRestart();
  EXPECT_EQ(loginStatus(p), "1` login_ok_ch_co");

  ASSERT_EQ(post(0, "initial_set/set_main_city.php", "userid=pilot01&main_city=157"), "set_hub_ok");
  crashAndRestart();
  EXPECT_EQ(loginStatus(p), "1` login_ok_ch_hb");
  EXPECT_EQ(downloadTokens(p, 102)[3], "20");
  const auto ranks = downloadTokens(p, 106);
  // Twelve airlines of the stand-in's and this one, not a second seed's.
  EXPECT_EQ(ranks[1 + 19 * 460 + 1 + 10 * 138], "13");
}

class SettlementDurabilityTest : public StandinTest {
 protected:
  SettlementDurabilityTest() : StandinTest({"--control"}) {}

  // The turn and the months the data file holds for it: every settled month leaves one record of
  // the world, of the company and of each of its routes.
  struct Months {
    std::int64_t turn, world, company, route;
  };
  Months months() {
    standin::Database db(data.file("standin.sqlite"));
    return {db.count("SELECT current_turn FROM channels WHERE number = 1"),
            db.count("SELECT count(*) FROM world_months WHERE channel = 1 AND turn > 0"),
            db.count("SELECT count(*) FROM company_months m JOIN companies c ON c.id = "
                     "m.company_id WHERE c.name = 'Sky Line'"),
            db.count("SELECT count(*) FROM route_months m JOIN companies c ON c.id = "
                     "m.company_id WHERE c.name = 'Sky Line' AND m.route_id = 1")};
  }
};

TEST_F(SettlementDurabilityTest, AKillDuringASettlementLeavesTheMonthWholeOrUntouched) {
  TestPlayer p;
  join(p);
  // A full airline, so that the kill can come while the month is being settled.
  ASSERT_EQ(control("fill", "userid=pilot01"), "8000` 4000` fill_ok");
  std::int64_t acknowledged = 0;
  for (int round = 0; round < 3; ++round) {
    std::string reply;
    std::thread turn([&] { reply = standin.post(0, "control/turn", "channel=1").body; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 40 * round));
    standin.kill();
    turn.join();
    if (reply.ends_with("turn_ok")) acknowledged = std::stoll(tokensOf(reply)[0]);
    const Months m = months();
    EXPECT_GE(m.turn, acknowledged) << round;
    EXPECT_EQ(m.world, m.turn) << round;
    EXPECT_EQ(m.company, m.turn) << round;
    EXPECT_EQ(m.route, m.turn) << round;
    ASSERT_TRUE(standin.start());
    EXPECT_EQ(turnOf(p)[0], std::to_string(m.turn));
    acknowledged = m.turn;
  }
}

}  // namespace
}  // namespace vantorra::test
