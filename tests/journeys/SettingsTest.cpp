// The setting fan's panels and the credit screen played by touch against the real stand-in: the
// account's livery, logo, names and password; the credits exchanged up to the turn's limit; the
// options; leaving the channel and deleting the ID. Each ends as a fresh download finds it.
#include "JourneyFixture.h"
#include "account/ChangeNickName.h"
#include "account/ChangePassword.h"
#include "account/ChangeUserInfo.h"
#include "account/ChannelInfo.h"
#include "account/InAppVC.h"
#include "account/Option.h"
#include "core/state/MessageIds.h"
#include "core/ui/LoginMemory.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageInMail.h"
#include "engine/ControlSlider.h"
#include "engine/EditBox.h"
#include "engine/MenuItemSprite.h"
#include "engine/TextInputClient.h"
#include "main/GameMain.h"
#include "main/TurnOver.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

// Fields of reply 101.
constexpr std::size_t kCredits = 11;
constexpr std::size_t kName = 13;
constexpr std::size_t kLogo = 15;
constexpr std::size_t kStyle = 18;

class SettingsJourney : public JourneyFixture {
 protected:
  GameMain& inGame(const TestPlayer& p) {
    EXPECT_TRUE(logIn(p));
    player.play(1);
    // The month's card goes at a touch.
    if (root->turnOver()) player.tap(root->turnOver()->titleLabel);
    player.play(1);
    return *root->gameMain();
  }
  // One of the setting fan's panels, by its item's picture.
  bool openSetting(const char* item) {
    if (!player.tapPicture("Image/GameMain/icon_setting_btn.png")) return false;
    player.play(0.5f);
    if (!player.tapPicture(item)) return false;
    player.play(0.5f);
    return true;
  }
  // The id of the box the screen shows in its own box once it has faded in, or -1.
  int boxOf(PrivateMessageOwner& owner) {
    if (!player.waitFor([&] { return owner.messageBox() != nullptr; })) return -1;
    player.play(0.6f);
    return owner.messageBox() ? owner.messageBox()->id() : -1;
  }
  // OK or Yes of that box, by touch; a notice or an alert closes at a touch on its text.
  bool answer(PrivateMessageOwner& owner) {
    MessageInMail* box = owner.messageBox();
    if (!box) return false;
    const bool tapped = player.tap(box->okButton() ? static_cast<Node*>(box->okButton())
                                                   : static_cast<Node*>(box->textLabel()));
    player.play(0.5f);
    return tapped;
  }
  bool typeInto(EditBox* box, const std::string& text) {
    if (!box || !player.tap(box)) return false;
    box->setText(text);
    box->keyPressed(keys::kReturn);
    player.play(0.2f);
    return true;
  }
  static std::size_t find(const Tokens& t, const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
      if (t[i] == a && t[i + 1] == b) return i;
    return t.size();
  }
};

TEST_F(SettingsJourney, TheAccountsLiveryLogoNamesAndPasswordPersistAndOthersSeeTheLogo) {
  TestPlayer p;
  join(p);
  TestPlayer other{
      .id = "pilot02", .nickname = "Pilot Two", .company = "Blue Arrow", .code = "BLA"};
  join(other);
  GameMain& hub = inGame(p);
  ASSERT_TRUE(openSetting("Image/GameMain/icon_setting_user.png"));
  auto* panel = hub.subScreen<ChangeUserInfo>(SubScreen::ChangeUserInfo);
  ASSERT_NE(panel, nullptr);

  // The livery: three colours, part 1 redder.
  ASSERT_TRUE(player.tapCaption("Airplane Painting"));
  player.play(0.5f);
  ASSERT_TRUE(player.tapPicture("Image/Button/arrow_prelist_btn.png"));
  ASSERT_TRUE(player.tap(player.slider("R"), Vec2(0.9f, 0.5f)));
  ASSERT_TRUE(player.tapCaption("Airplane Painting"));
  player.play(0.5f);
  const int style = global().planeStyle;
  const auto colours = global().planeColors;
  EXPECT_EQ(panel->changedMark(), ChangeUserInfo::kChanged);

  // A logo from the gallery of built-in logos.
  ASSERT_TRUE(player.tapCaption("Select Logo"));
  ASSERT_TRUE(player.waitFor([&] { return player.picture("logo_20.png") != nullptr; }));
  ASSERT_TRUE(player.tapPicture("logo_20.png"));
  ASSERT_TRUE(player.waitFor([&] { return panel->picker() == nullptr; }));
  EXPECT_EQ(global().logoIds[0], 20);

  // A new nickname and company name, for five credits.
  ASSERT_TRUE(player.tapCaption("Change Nickname"));
  ASSERT_EQ(boxOf(*panel), MSG_CONFIRM_RENAME_COST);
  ASSERT_TRUE(answer(*panel));
  ASSERT_NE(panel->nicknamePanel(), nullptr);
  ASSERT_TRUE(typeInto(player.box("New Nickname"), "Captain"));
  ASSERT_TRUE(typeInto(player.box("New Company name"), "Polar Air"));
  ASSERT_TRUE(player.tapCaption("OK"));
  ASSERT_EQ(boxOf(*panel->nicknamePanel()), MSG_CHANGE_APPLIED);
  ASSERT_TRUE(answer(*panel->nicknamePanel()));
  ASSERT_TRUE(player.waitFor([&] { return panel->nicknamePanel() == nullptr; }));

  // A new password.
  ASSERT_TRUE(player.tapCaption("Change Password"));
  ASSERT_NE(panel->passwordPanel(), nullptr);
  ASSERT_TRUE(typeInto(player.box("New Password"), "brand-new7"));
  ASSERT_TRUE(typeInto(player.box("Confirm New Password"), "brand-new7"));
  ASSERT_TRUE(player.tapCaption("OK"));
  ASSERT_EQ(boxOf(*panel->passwordPanel()), MSG_PASSWORD_CHANGED);
  ASSERT_TRUE(answer(*panel->passwordPanel()));
  ASSERT_TRUE(player.waitFor([&] { return panel->passwordPanel() == nullptr; }));

  // Back sends the livery and the logo.
  ASSERT_TRUE(player.tap(panel->backButton()));
  ASSERT_TRUE(player.waitFor([&] {
    return hub.subScreen(SubScreen::ChangeUserInfo) == nullptr && hub.pendingRequests() == 0;
  }));
  EXPECT_EQ(sceneMessageBox(), nullptr) << "no failure was told";

  p.password = "brand-new7";
  p.nickname = "Captain";
  p.company = "Polar Air";
  const Tokens head = downloadTokens(p, 101);
  EXPECT_EQ(head[kName], "Polar Air");
  EXPECT_EQ(head[kLogo], "20");
  EXPECT_EQ(head[kStyle], std::to_string(style));
  // The start's 100 and the tutorial's 10, less 5 for the new names.
  EXPECT_EQ(head[kCredits], "105");
  // The other player's rankings show the company under its new names, with its new logo.
  const Tokens seen = downloadTokens(other, 106);
  const std::size_t at = find(seen, "Polar Air", "Captain");
  ASSERT_LT(at + 5, seen.size());
  EXPECT_EQ(seen[at + 5], "20");

  // A fresh start: the new password logs in, and the game holds what the server holds.
  ASSERT_TRUE(restartTheGame());
  ASSERT_TRUE(logIn(p));
  EXPECT_EQ(global().companyNames[0], "Polar Air");
  EXPECT_EQ(global().nickname, "Captain");
  EXPECT_EQ(global().logoIds[0], 20);
  EXPECT_EQ(global().planeStyle, style);
  EXPECT_EQ(global().planeColors, colours);
  expectClientHoldsWhatServerHolds(p);
}

TEST_F(SettingsJourney, CreditsAreExchangedUpToTheTurnsLimitAndTheOptionsOutliveARestart) {
  TestPlayer p;
  join(p);
  GameMain& hub = inGame(p);
  const std::int64_t cash = global().cash;
  const std::int32_t held = global().credits;
  ASSERT_TRUE(player.tapPicture("Image/GameMain/icon_bottom_inapp.png"));
  ASSERT_TRUE(player.waitFor([&] { return hub.subScreen(SubScreen::InAppVC) != nullptr; }));
  auto* credits = hub.subScreen<InAppVC>(SubScreen::InAppVC);
  ASSERT_TRUE(player.waitFor([&] { return credits->plusButton()->isVisible(); }));
  player.play(0.3f);
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(player.tap(credits->plusButton()));
  EXPECT_EQ(credits->selectedCredits(), 10) << "the turn's limit";
  ASSERT_TRUE(player.tapCaption("Exchange"));
  ASSERT_EQ(boxOf(*credits), MSG_CREDITS_EXCHANGED);
  ASSERT_TRUE(answer(*credits));
  ASSERT_TRUE(player.waitFor([&] { return credits->exchangedThisTurn() == 10; }));
  EXPECT_FALSE(credits->plusButton()->isEnabled()) << "nothing more this turn";
  EXPECT_EQ(global().cash, cash + 10 * 1000);
  EXPECT_EQ(global().credits, held - 10);
  ASSERT_TRUE(player.tapPicture("Image/Button/back_btn.png"));
  ASSERT_TRUE(player.waitFor([&] { return hub.subScreen(SubScreen::InAppVC) == nullptr; }));

  // The options: music off, the third map style.
  ASSERT_TRUE(openSetting("Image/GameMain/icon_setting_sound.png"));
  auto* options = hub.subScreen<Option>(SubScreen::Option);
  ASSERT_NE(options, nullptr);
  ASSERT_TRUE(global().musicOn);
  ASSERT_TRUE(player.tap(options->musicSwitch().on));
  EXPECT_FALSE(global().musicOn);
  ASSERT_TRUE(player.tapPicture("Image/Button/arrow_r_btn.png"));
  ASSERT_TRUE(player.tapPicture("Image/Button/arrow_r_btn.png"));
  ASSERT_TRUE(player.tapPicture("Image/Button/back2_btn.png"));
  ASSERT_TRUE(player.waitFor([&] { return hub.subScreen(SubScreen::Option) == nullptr; }));
  EXPECT_EQ(global().mapStyle, 2);

  ASSERT_TRUE(restartTheGame());
  EXPECT_FALSE(global().musicOn) << "read at start";
  ASSERT_TRUE(logIn(p));
  EXPECT_EQ(global().mapStyle, 2);
  EXPECT_EQ(global().credits, held - 10);
  expectClientHoldsWhatServerHolds(p);
}

TEST_F(SettingsJourney, APlayerLeavesTheChannelWithThePasswordAndThenDeletesTheId) {
  TestPlayer p;
  join(p);
  GameMain& hub = inGame(p);
  ASSERT_TRUE(openSetting("Image/GameMain/icon_setting_ch.png"));
  auto* panel = hub.subScreen<ChannelInfo>(SubScreen::ChannelInfo);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(player.waitFor([&] { return panel->usersValue()->isVisible(); }));

  for (const std::string& typed : {std::string("wrong-pw"), p.password}) {
    ASSERT_TRUE(player.tapCaption("Withdraw"));
    ASSERT_EQ(boxOf(*panel), MSG_CONFIRM_LEAVE_CHANNEL);
    ASSERT_TRUE(answer(*panel));
    ASSERT_EQ(boxOf(*panel), MSG_CONFIRM_PASSWORD_TO_LEAVE);
    ASSERT_TRUE(typeInto(panel->messageBox()->passwordBox(), typed));
    ASSERT_TRUE(answer(*panel));
    if (typed != p.password) {
      ASSERT_EQ(boxOf(*panel), MSG_CHECK_PASSWORD);
      ASSERT_TRUE(answer(*panel));
      EXPECT_NE(serverHoldings(data.path(), p.id), std::vector<std::string>{"no company"});
    }
  }
  ASSERT_EQ(boxOf(*panel), MSG_CHANNEL_DATA_REMOVED);
  ASSERT_TRUE(answer(*panel));
  ASSERT_TRUE(player.waitFor([this] { return player.caption("LOGIN") != nullptr; }));
  EXPECT_FALSE(global().inGame);
  EXPECT_EQ(serverHoldings(data.path(), p.id), std::vector<std::string>{"no company"});

  // On the title the ID itself goes.
  player.play(1);
  ASSERT_TRUE(player.tapPicture("Image/Title/id_delete_btn.png"));
  ASSERT_TRUE(player.waitFor([this] { return player.caption("Confirm Password :") != nullptr; }));
  ASSERT_TRUE(player.type("Confirm Password :", p.password));
  ASSERT_TRUE(player.tapCaption("OK"));
  ASSERT_TRUE(player.waitFor([] { return sceneMessageBox() != nullptr; }));
  player.play(0.6f);
  ASSERT_EQ(sceneMessageBox()->id(), MSG_CONFIRM_DELETE_ID);
  ASSERT_TRUE(player.tapCaption("OK"));
  ASSERT_TRUE(player.waitFor(
      [] { return sceneMessageBox() != nullptr && sceneMessageBox()->id() == MSG_ID_DELETED; }));
  EXPECT_EQ(post(0, "login/check_login_2.php", p.login() + "&pre_ch=0"), "-1` login_fail");
}

}  // namespace
}  // namespace vantorra::test
