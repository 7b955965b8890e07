// Two players in one channel: neither can change the other's data, and each one's game holds
// exactly its own airline.
#include "JourneyFixture.h"

namespace vantorra::test {
namespace {

class TwoPlayersJourney : public JourneyFixture {
 protected:
  void SetUp() override {
    JourneyFixture::SetUp();
    join(mina);
    ASSERT_EQ(control("fill", "userid=mina01&planes=6&routes=3"), "6` 3` fill_ok");
    join(theo);
    ASSERT_EQ(control("fill", "userid=theo01&planes=2&routes=2"), "2` 2` fill_ok");
  }

  // Theo sends Mina's ID with his own password, or her ID alone where no password is asked.
  void theoReachesForMinasData() {
    const std::string asMina = form({{"userid", mina.id}, {"passwd", theo.password}});
    const std::string download = asMina + "&pre_ch=0&language=0&craft=1&class=1";
    struct Attempt {
      std::string path;
      std::string body;
      std::string refusal;
    } attempts[] = {
        {"login/load_user_data1_10.php", download, "userinfo_mismatch"},
        {"login/load_user_data3.php", download, "userinfo_mismatch"},
        {"login/check_login_2.php", asMina + "&pre_ch=0", "-1` login_fail"},
        {"initial_set/select_channel_2.php", asMina + "&channel=1001", "userinfo_mismatch"},
        {"initial_set/register_company_no_image_2.php",
         asMina + "&name=Grab&code=GRB&style=0&color0=0&color1=0&color2=0&logo_idx=1",
         "userinfo_mismatch"},
        {"initial_set/set_main_city.php", "userid=mina01&main_city=157", "hub_already_set"},
        {"initial_set/set_main_city.php", asMina + "&main_city=157", "userinfo_mismatch"},
    };
    for (const Attempt& a : attempts) EXPECT_EQ(post(0, a.path, a.body), a.refusal) << a.path;
    // What Theo downloads is his own airline.
    const auto fleet = downloadTokens(theo, 103);
    EXPECT_EQ(fleet[0], "2");
  }

  const TestPlayer mina = kMina;
  const TestPlayer theo = kTheo;
};

TEST_F(TwoPlayersJourney, NeitherTouchesTheOthersData) {
  ASSERT_TRUE(logIn(mina));
  const Global& g = global();
  expectClientHoldsWhatServerHolds(mina);
  const std::vector<std::string> minas = serverHoldings(data.path(), mina.id);

  theoReachesForMinasData();
  EXPECT_EQ(serverHoldings(data.path(), mina.id), minas);

  // A month later Mina's game holds her airline, settled, and nothing of Theo's.
  ASSERT_EQ(tokensOf(control("turn", "channel=1"))[0], "1");
  playUntilTheTurnIsAsked();
  ASSERT_TRUE(player.waitFor([&] { return g.currentTurn == 1 && !root->downloadRunning(); }));
  expectClientHoldsWhatServerHolds(mina);
  EXPECT_EQ(g.planeCount[0], 6);
  EXPECT_EQ(g.companyNames[0], "Mina Air");

  // Theo logs in on the same game after Mina leaves it.
  root->Exit();
  ASSERT_TRUE(logIn(theo));
  expectClientHoldsWhatServerHolds(theo);
  EXPECT_EQ(g.planeCount[0], 2);
  EXPECT_EQ(g.companyNames[0], "Theo Jet");
}

}  // namespace
}  // namespace vantorra::test
