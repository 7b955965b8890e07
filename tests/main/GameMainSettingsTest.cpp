// The hub's setting panels and the credit screen: where they stand, what closing them stores or
// sends, on the root scene against a scripted game server.
#include <algorithm>
#include <vector>

#include "account/ChangeUserInfo.h"
#include "account/ChannelInfo.h"
#include "account/InAppVC.h"
#include "account/Option.h"
#include "core/protocol/LogoCache.h"
#include "core/state/Global.h"
#include "engine/Image.h"
#include "engine/UserDefault.h"
#include "main/GameMain.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

// The paths carry no leading slash, while the server records them with one, so comparisons with
// SeenRequest::path put "/" in front.
constexpr char kCompanyForm[] = "RU_Dodove/change_user_info/register_company2_no_image_2.php";
constexpr char kCompanyLogo[] = "RU_Dodove/change_user_info/register_company2_4.php";
constexpr char kBalance[] = "RU_Dodove/in-app/get_cash_credit_1.php";
constexpr char kCount[] = "RU_Dodove/change_user_info/this_channel_usernum.php";

class GameMainSettingsTest : public test::RootFixture {
 protected:
  // The company's state and the server's answers are in place before enterHub(), so whatever the
  // hub reads or asks for on entering already finds them.
  void SetUp() override {
    RootFixture::SetUp();
    startPlaying("mina", "secret1", 0);
    Global& g = global();
    g.companyNames[0] = "Sky Line";
    g.companyCodes[0] = "SKY";
    g.logoIds[0] = 7;
    g.planeStyle = 1;
    g.planeColors = {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
    g.credits = 3;
    // This answer leaves the balance at 3. A test that wants to see it taken must start from
    // another number, as the upload test does with 13.
    server->answer(kBalance, "1000` 3` 3` 0` 1000` 10` 0` get_cash_credit_ok");
    server->answer(kCompanyForm, "register_ok");
    server->answer(kCount, "7");
    enterHub();
  }
  // Counts the hub's own requests only. A sub screen keeps its own count, so the credit screen's
  // balance request has to be waited for separately.
  bool settled() {
    return waitFor([&] { return hub->pendingRequests() == 0; });
  }
};

TEST_F(GameMainSettingsTest, TheOptionsAreStoredWhenThePanelCloses) {
  Global& g = global();
  g.mapStyle = 4;
  hub->OptionAction();
  auto* panel = hub->subScreen<Option>(SubScreen::Option);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->zOrder(), kOverTopBarZ);
  EXPECT_FALSE(g.mapInputEnabled);
  panel->MapRight();
  panel->MusicAction();
  panel->Back();
  // No frame has run since Back(), so the map's input and the stored settings come from the call
  // itself and not from the end of the panel's closing.
  EXPECT_TRUE(g.mapInputEnabled);
  UserDefault& settings = UserDefault::instance();
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(settings.getInt("MAP_STYLE", -1), 0) << "past 4 comes 0";
  EXPECT_EQ(settings.getBool("MUSIC_STATE", false), !g.musicOn);
  runFor(0.5f);
  EXPECT_EQ(hub->subScreen(SubScreen::Option), nullptr);
}

TEST_F(GameMainSettingsTest, AnUnchangedAccountSendsNothingAndLeavingForCreditsSendsTheEdits) {
  Global& g = global();
  hub->ChangeUserInfoAction();
  EXPECT_TRUE(g.userInfoOpen);
  auto* panel = hub->subScreen<ChangeUserInfo>(SubScreen::ChangeUserInfo);
  ASSERT_NE(panel, nullptr);
  panel->Back();
  EXPECT_EQ(hub->pendingRequests(), 0) << "nothing changed, nothing sent";
  EXPECT_FALSE(g.userInfoOpen);
  // Time for the first panel to go, so that the second visit gets a new one.
  runFor(0.5f);

  hub->ChangeUserInfoAction();
  panel = hub->subScreen<ChangeUserInfo>(SubScreen::ChangeUserInfo);
  ASSERT_NE(panel, nullptr);
  panel->ChangeRight();  // two colours to three
  // Not credits enough for a new nickname: the credit screen, through view 45.
  g.viewId = VIEW_CREDIT_FROM_ACCOUNT;
  // changeView() takes its target from g.viewId, which must therefore be set first. The account
  // panel is still open here, and leaving it this way has to send the edits just as its own back
  // button does.
  hub->changeView();
  EXPECT_FALSE(g.userInfoOpen);
  ASSERT_TRUE(settled());
  ASSERT_EQ(requestsTo(kCompanyForm), 1u) << "the livery went as Back sends it";
  for (const test::SeenRequest& seen : server->seen()) {
    if (seen.path != std::string("/") + kCompanyForm) continue;
    // SetUp leaves planeStyle at 1; one ChangeRight() makes it 2, and that is the number in the
    // form.
    EXPECT_NE(seen.body.find("style=2"), std::string::npos);
  }
  runFor(0.5f);
  EXPECT_EQ(hub->subScreen(SubScreen::ChangeUserInfo), nullptr);
  EXPECT_NE(hub->subScreen(SubScreen::InAppVC), nullptr);
}

// The logo's answer takes its credits: the balance is asked for after it, or the two answers could
// cross and the logo be counted twice.
TEST_F(GameMainSettingsTest, LeavingForCreditsWithANewCustomLogoAsksTheBalanceAfterTheUpload) {
  Global& g = global();
  // Starts away from the 3 the server reports, so the final check cannot pass on an untouched
  // value.
  g.credits = 13;
  server->answer(kCompanyLogo, "register_ok");
  // Four by four pixels at four bytes each, 64 bytes in all.
  Image logo(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 200));
  // The picture is stored under the company's name from SetUp, before the panel opens, so that
  // there is a file to upload.
  ASSERT_TRUE(logo.savePng(LogoCache::inWritableFolder().pathFor(1, "Sky Line")));
  hub->ChangeUserInfoAction();
  auto* panel = hub->subScreen<ChangeUserInfo>(SubScreen::ChangeUserInfo);
  ASSERT_NE(panel, nullptr);
  // The id goes from 7 to -1 while the panel is open, which makes the logo a new custom one;
  // updateViewNoti() then has the panel take it up.
  g.logoIds[0] = -1;
  panel->updateViewNoti();
  g.viewId = VIEW_CREDIT_FROM_ACCOUNT;
  hub->changeView();
  EXPECT_EQ(hub->subScreen(SubScreen::InAppVC), nullptr) << "not before the upload's answer";
  ASSERT_TRUE(settled());
  auto* credits = hub->subScreen<InAppVC>(SubScreen::InAppVC);
  ASSERT_NE(credits, nullptr);
  // The credit screen asks for the balance itself.
  ASSERT_TRUE(waitFor([&] { return credits->pendingRequests() == 0; }));
  ASSERT_EQ(requestsTo(kCompanyLogo), 1u);
  // One request in all: the credit screen's own. The hub must not add another when the upload is
  // answered.
  ASSERT_EQ(requestsTo(kBalance), 1u);
  // One copy serves both searches, since the index is a distance from this vector's begin(). A
  // path that is not found would give seen.size(), which would pass as the balance's index; the
  // two counts above rule that out.
  const std::vector<test::SeenRequest> seen = server->seen();
  const auto at = [&](const char* path) {
    return std::ranges::find(seen, std::string("/") + path, &test::SeenRequest::path) -
           seen.begin();
  };
  EXPECT_LT(at(kCompanyLogo), at(kBalance));
  EXPECT_EQ(g.credits, 3) << "the server's balance, the logo counted once";
}

TEST_F(GameMainSettingsTest, TheChannelPanelWaitsForNoEndTurnAndTheCreditScreenForTheBar) {
  Global& g = global();
  g.currentTurn = g.endTurn;
  hub->ChannelInfoAction();
  EXPECT_EQ(hub->subScreen(SubScreen::ChannelInfo), nullptr) << "nothing at the end turn";
  // One turn before the end is already enough for the panel to open.
  g.currentTurn = g.endTurn - 1;
  hub->ChannelInfoAction();
  ASSERT_NE(hub->subScreen(SubScreen::ChannelInfo), nullptr);
  hub->CloseChannelInfo();

  hub->InApp();
  auto* credits = hub->subScreen<InAppVC>(SubScreen::InAppVC);
  ASSERT_NE(credits, nullptr);
  EXPECT_EQ(credits->zOrder(), kFirstLevelZ) << "under the status bar without the mail panel";
  EXPECT_FALSE(g.mapInputEnabled);
  ASSERT_TRUE(settled());
  hub->CloseInApp();
  EXPECT_TRUE(g.mapInputEnabled);
}

// Leaving the game from the channel panel closes the panel first, as its own back button would,
// while the game fades out under it.
TEST_F(GameMainSettingsTest, LeavingTheGameClosesTheChannelPanelFirst) {
  Global& g = global();
  g.currentTurn = g.endTurn - 1;
  hub->ChannelInfoAction();
  ASSERT_NE(hub->subScreen(SubScreen::ChannelInfo), nullptr);
  // Holds the hub through the exit: root may drop it from the scene while the time below runs, and
  // the last check still reads it.
  const std::shared_ptr<Node> keep = hub->self();
  root->Exit();
  runFor(0.3f);
  EXPECT_EQ(hub->subScreen(SubScreen::ChannelInfo), nullptr);
}

}  // namespace
}  // namespace vantorra
