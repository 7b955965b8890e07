// Two players and an alliance, all by touch: Mina founds one and changes its route option; Theo
// applies, is rejected, applies again, is taken in and withdraws; Mina, alone again, closes it.
// Every step ends with the game holding what a fresh download gives.
#include <string>
#include <vector>

#include "JourneyFixture.h"
#include "company/AllianceListVC.h"
#include "company/AllianceManageVC.h"
#include "core/state/MessageIds.h"
#include "main/GameMain.h"
#include "main/TurnOver.h"

namespace vantorra::test {
namespace {

constexpr char kAllianceFan[] = "Image/GameMain/icon_bottom_5.png";
constexpr char kListItem[] = "Image/GameMain/icon_bottom_5_2.png";
constexpr char kManageItem[] = "Image/GameMain/icon_bottom_5_3.png";
constexpr char kBack[] = "Image/Button/back_btn.png";
constexpr char kBack0[] = "Image/Button/back0_btn.png";
constexpr char kName[] = "Polar Ring";
// Each airline's credits: the 100 of the start and the tutorial's 10.
constexpr int kCredits = 110;

class AllianceJourney : public JourneyFixture {
 protected:
  void SetUp() override {
    JourneyFixture::SetUp();
    join(mina);
    join(theo);
    ASSERT_EQ(tokensOf(control("set_turn", "channel=1&turn=60")).back(), "set_turn_ok");
  }

  bool openFanItem(const char* item) {
    if (!player.tapPicture(kAllianceFan)) return false;
    player.play(0.5f);
    return player.tapPicture(item);
  }
  bool answer(int id, const std::string& button = "") {
    if (boxNow() != id) return false;
    return button.empty() ? closeTheBox() : confirm(button);
  }
  // The membership and the alliance table as the game holds them.
  std::vector<std::string> alliances() {
    const Global& g = global();
    std::vector<std::string> lines{"mine " + std::to_string(g.myAllianceId)};
    for (int i = 0; i < g.allianceCount; ++i) {
      const AllianceRecord& a = g.alliances[static_cast<std::size_t>(i)];
      lines.push_back(std::to_string(a.id) + " " + g.allianceNames[static_cast<std::size_t>(i)] +
                      " " + std::to_string(a.logoIndex) + " " + std::to_string(a.memberCount) +
                      " " + std::to_string(a.option0) + " " + std::to_string(a.option1));
    }
    return lines;
  }
  // What the game holds equals what it holds after downloading everything again.
  void expectAFreshDownloadAgrees(const TestPlayer& p) {
    expectClientHoldsWhatServerHolds(p);
    const std::vector<std::string> held = alliances();
    root->Exit();
    ASSERT_TRUE(enter(p));
    EXPECT_EQ(alliances(), held);
    expectClientHoldsWhatServerHolds(p);
  }
  void applyToTheAlliance() {
    ASSERT_TRUE(openFanItem(kListItem));
    ASSERT_TRUE(onScreen("Alliance list"));
    ASSERT_TRUE(player.tapCaption(kName));
    ASSERT_TRUE(onScreen("Alliance Member"));
    ASSERT_TRUE(player.tapCaption("Join"));
    ASSERT_TRUE(onScreen("Alliance Join"));
    ASSERT_TRUE(player.tapCaption("Join"));
    ASSERT_TRUE(answer(MSG_CONFIRM_APPLY_ALLIANCE, "OK"));
    ASSERT_TRUE(answer(MSG_ALLIANCE_APPLICATION_SENT));
    ASSERT_TRUE(player.waitFor([&] { return player.caption("Alliance Join") == nullptr; }));
    ASSERT_TRUE(player.tapPicture(kBack0));
    ASSERT_TRUE(player.tapPicture(kBack));
  }
  // Leaves the own alliance (a member) or closes it (its master, alone).
  void leave(int question, int notice) {
    ASSERT_TRUE(openFanItem(kManageItem));
    ASSERT_TRUE(onScreen("Alliance Management"));
    ASSERT_TRUE(player.waitFor([&] { return global().allianceMemberCount > 0; }));
    player.play(0.5f);
    ASSERT_TRUE(player.tapPicture("Image/Alliance/establish_cancel_btn.png"));
    ASSERT_TRUE(answer(question, "OK"));
    ASSERT_TRUE(answer(notice));
    ASSERT_TRUE(player.waitFor(
        [&] { return root->gameMain()->subScreen(SubScreen::AllianceManageVC) == nullptr; }));
  }

  const TestPlayer mina = kMina;
  const TestPlayer theo = kTheo;
};

TEST_F(AllianceJourney, FoundApplyAnswerChangeTheOptionWithdrawAndClose) {
  const Global& g = global();
  // Mina founds the alliance.
  ASSERT_TRUE(enter(mina));
  ASSERT_TRUE(openFanItem(kListItem));
  ASSERT_TRUE(onScreen("Alliance list"));
  ASSERT_TRUE(player.tapCaption("New Alliance"));
  ASSERT_TRUE(onScreen("Alliance Establishment"));
  ASSERT_TRUE(player.type("Alliance Name", kName));
  ASSERT_TRUE(player.tapPicture("Image/Alliance/logo_bg.png"));
  player.play(0.5f);
  ASSERT_TRUE(player.tapPicture("logo_alliance_5.png"));
  player.play(0.5f);
  ASSERT_TRUE(player.tapCaption("Start"));
  ASSERT_TRUE(answer(MSG_CONFIRM_START_ALLIANCE, "OK"));
  ASSERT_TRUE(answer(MSG_ALLIANCE_ESTABLISHED));
  ASSERT_TRUE(player.waitFor([&] { return player.caption(kName) != nullptr; }));
  EXPECT_GT(g.myAllianceId, 0);
  EXPECT_EQ(g.credits, kCredits - 30);
  EXPECT_EQ(player.caption("New Alliance"), nullptr);
  ASSERT_TRUE(player.tapPicture(kBack));

  // ... and lets members open the same routes no more.
  ASSERT_TRUE(openFanItem(kManageItem));
  ASSERT_TRUE(onScreen("Alliance Management"));
  ASSERT_TRUE(player.tapPicture("Image/Alliance/checkbox_btn_dn.png"));
  ASSERT_TRUE(answer(MSG_CONFIRM_ALLIANCE_OPTION, "OK"));
  ASSERT_TRUE(player.waitFor([&] { return g.alliances[0].option1 == 120; }));
  EXPECT_EQ(g.alliances[0].option0, 0);
  ASSERT_TRUE(player.waitFor([&] { return player.picture("Image/Alliance/checkbox_btn.png"); }));
  ASSERT_TRUE(player.tapPicture(kBack));
  const int alliance = g.myAllianceId;
  expectAFreshDownloadAgrees(mina);

  // Theo applies and is rejected: his credits stay spent.
  root->Exit();
  ASSERT_TRUE(enter(theo));
  applyToTheAlliance();
  EXPECT_EQ(g.myAllianceId, -alliance);
  EXPECT_EQ(g.credits, kCredits - 10);
  expectAFreshDownloadAgrees(theo);
  ASSERT_EQ(control("answer_application", "userid=theo01&channel=1&approve=0"),
            "answer_application_ok");
  root->Exit();
  ASSERT_TRUE(enter(theo));
  EXPECT_EQ(g.myAllianceId, 0);
  EXPECT_EQ(g.credits, kCredits - 10);

  // He applies again, is taken in, and leaves the alliance of two for his ten credits.
  applyToTheAlliance();
  ASSERT_EQ(control("answer_application", "userid=theo01&channel=1&approve=1"),
            "answer_application_ok");
  root->Exit();
  ASSERT_TRUE(enter(theo));
  EXPECT_EQ(g.myAllianceId, alliance);
  EXPECT_EQ(g.credits, kCredits - 20);
  leave(MSG_CONFIRM_LEAVE_ALLIANCE, MSG_ALLIANCE_LEFT);
  EXPECT_EQ(g.myAllianceId, 0);
  EXPECT_EQ(g.credits, kCredits - 10);
  expectAFreshDownloadAgrees(theo);

  // Mina, alone, closes it for her thirty credits.
  root->Exit();
  ASSERT_TRUE(enter(mina));
  leave(MSG_CONFIRM_CLOSE_ALLIANCE, MSG_ALLIANCE_CLOSED);
  EXPECT_EQ(g.myAllianceId, 0);
  EXPECT_EQ(g.credits, kCredits);
  expectAFreshDownloadAgrees(mina);
}

}  // namespace
}  // namespace vantorra::test
