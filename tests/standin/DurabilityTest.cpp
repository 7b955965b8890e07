// An acknowledged change survives the program being killed right after it.
#include <gtest/gtest.h>

#include "StandinFixture.h"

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

}  // namespace
}  // namespace vantorra::test
