/*
 * Drives the account panel and its sub-panels for password and names through touches and typed
 * text, against a local server whose replies each test sets. The fixture first puts a known logo,
 * livery and open-panel flag into the global state, and the panel is created on top of that. The
 * tests then compare three things: the alert shown, the request bodies the server received, and
 * the global state, which may change only after the server has agreed. The nickname tests reuse
 * the same fixture and reach their form through the paid button.
 */
#include "account/ChangeUserInfo.h"

#include "SettingsFixture.h"
#include "account/ChangeNickName.h"
#include "account/ChangePassword.h"
#include "account/RealLogoSelect.h"
#include "core/protocol/LogoCache.h"
#include "engine/ControlSlider.h"
#include "engine/EditBox.h"
#include "engine/LayerColor.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextInputClient.h"

namespace vantorra {
namespace {

constexpr char kNicknameCheck[] = "RU_Dodove/change_user_info/check_change_nickname.php";
constexpr char kNameCheck[] = "RU_Dodove/change_user_info/check_change_companyname.php";
constexpr char kChange[] = "RU_Dodove/change_user_info/change_nickname.php";
constexpr char kPassword[] = "RU_Dodove/change_user_info/change_passwd_2.php";

class ChangeUserInfoTest : public test::SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    // The logos are frames of this sheet, so it is loaded before a panel is opened.
    SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
    Global& g = global();
    g.logoIds[0] = 12;
    // Style 2 paints three areas, which makes all three colours below visible at the start.
    g.planeStyle = 2;
    g.planeColors = {{{10, 20, 30}, {40, 50, 60}, {70, 80, 90}}};
    g.userInfoOpen = true;
  }
  ChangeUserInfo& open() {
    // The panel is also kept in the member, because tests that only receive a sub-panel still need
    // it afterwards.
    panel_ = &underHub(ChangeUserInfo::create(), 10001, TAG_SETTING_PANEL);
    return *panel_;
  }
  // Yes or OK of the box the panel (or its sub-panel) shows, by a real touch.
  void press(PrivateMessageOwner& owner, int id) {
    // A failed ASSERT leaves only this helper, and the calling test goes on, so the box's id is
    // printed to show which step was missed.
    ASSERT_TRUE(waitFor([&] { return privateBox(owner) == id; })) << id;
    // The box needs some frames before it takes a touch.
    frames(20);
    MessageInMail& box = *owner.messageBox();
    // Boxes with a question have an OK button, and plain notices are left through their close
    // button.
    tapNode(box.okButton() ? *box.okButton() : *box.closeButton());
    frames(2);
  }
  // Ends a box's editing as the player does: a touch in it, then Return.
  static void type(EditBox& box, const std::string& text) {
    // The checks run when editing ends, so setText alone would not trigger them. Return is what
    // ends it.
    box.beginEditing();
    box.setText(text);
    box.keyPressed(keys::kReturn);
  }
  ChangeUserInfo* panel_ = nullptr;
};

TEST_F(ChangeUserInfoTest, OnlyRealChangesMarkThePanel) {
  ChangeUserInfo& panel = open();
  EXPECT_EQ(panel.changedMark(), ChangeUserInfo::kUnchanged) << "opening is no change";
  EXPECT_FALSE(global().logoChanged);
  panel.Part2();
  // Part 2 starts as {40, 50, 60}, so writing 40 to the first slider must not count as an edit.
  panel.livery().sliders()[0]->setValue(40);  // the value part 2 has
  EXPECT_EQ(panel.changedMark(), ChangeUserInfo::kUnchanged);
  panel.Back();
  // The number handed to the hub is the changed mark: 0 here and 1 after the edit below.
  EXPECT_EQ(hub->calls.back(), "CloseChangeUserInfo 0");

  // Only the second component moves, from 50 to 51, and the other two must stay at 40 and 60.
  panel.livery().sliders()[1]->setValue(51);
  EXPECT_EQ(panel.changedMark(), ChangeUserInfo::kChanged);
  EXPECT_EQ(global().planeColors[1], (std::array<std::int32_t, 3>{40, 51, 60}));
  panel.Back();
  EXPECT_EQ(hub->calls.back(), "CloseChangeUserInfo 1");
}

TEST_F(ChangeUserInfoTest, TheStyleKeepsTheColoursOfHiddenPartsAndTheOpeningLogoIsNoLogoChange) {
  ChangeUserInfo& panel = open();
  // Style 2 is the last one, so a step to the right wraps round to 0.
  panel.ChangeRight();  // three colours to full colour
  EXPECT_EQ(global().planeStyle, 0);
  EXPECT_FALSE(panel.livery().partButtons()[1]->isVisible());
  EXPECT_FALSE(panel.livery().areas()[2]->isVisible());
  // The areas of parts 2 and 3 are hidden now, so the editor has to be on part 1.
  EXPECT_EQ(panel.livery().editedPart(), 1);
  // Hiding an area does not reset its colour, which is there again when a later style shows it.
  EXPECT_EQ(global().planeColors[2], (std::array<std::int32_t, 3>{70, 80, 90}));
  EXPECT_EQ(panel.changedMark(), ChangeUserInfo::kChanged);

  panel.RealLogo();
  ASSERT_NE(panel.picker(), nullptr);
  // While the picker is open the panel cannot be left.
  EXPECT_FALSE(panel.backButton()->isEnabled());
  // selectLogo takes a number one higher than the logo's index.
  panel.picker()->selectLogo(41);  // logo 40
  ASSERT_TRUE(waitFor([&] { return panel.picker() == nullptr; }));
  EXPECT_TRUE(global().logoChanged);
  panel.RealLogo();
  panel.picker()->selectLogo(13);  // back to logo 12, the one it opened with
  ASSERT_TRUE(waitFor([&] { return panel.picker() == nullptr; }));
  // logoChanged is measured against the logo the panel opened with, so 12 to 40 and back to 12
  // clears it. The changed mark does not go back in the same way.
  EXPECT_FALSE(global().logoChanged);
  EXPECT_EQ(panel.changedMark(), ChangeUserInfo::kChanged) << "the form is still sent";
  EXPECT_TRUE(panel.backButton()->isEnabled());
}

TEST_F(ChangeUserInfoTest, ThePaidButtonsAskByTheCredits) {
  // The credits are changed between the steps while the panel stays open, so each button has to
  // look at the current amount. A custom logo is refused at 9. A rename is offered at 5 and
  // refused at 4, which puts its limit at exactly 5.
  global().credits = 9;
  ChangeUserInfo& panel = open();
  panel.CustomLogo();
  press(panel, MSG_CUSTOM_LOGO_NEEDS_CREDITS);
  global().credits = 5;
  panel.ChangeNicknameAction();
  press(panel, MSG_CONFIRM_RENAME_COST);
  ASSERT_TRUE(waitFor([&] { return panel.nicknamePanel() != nullptr; }));
  panel.CloseChangeNickname();
  ASSERT_TRUE(waitFor([&] { return panel.nicknamePanel() == nullptr; }));
  global().credits = 4;
  panel.ChangeNicknameAction();
  press(panel, MSG_NOT_ENOUGH_CREDITS);
  // Confirming the refusal leads on to the credit view, through a single view change.
  EXPECT_EQ(global().viewId, VIEW_CREDIT_FROM_ACCOUNT);
  EXPECT_EQ(hub->count("changeView"), 1);
}

TEST_F(ChangeUserInfoTest, ACustomLogoWhoseFileIsMissingLeavesAnEmptyPlace) {
  // An id of -1 stands for the company's own picture, and no such file has been stored yet.
  global().logoIds[0] = -1;
  ChangeUserInfo& panel = open();
  EXPECT_FALSE(panel.logoSquare()->isVisible());
  // Four bytes for each of the 100 by 100 pixels, the size the image's constructor is given.
  Image logo(100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 180));
  ASSERT_TRUE(LogoCache::inWritableFolder().storeOwn(global(), logo));
  // The stored file is picked up by the refresh, without opening the panel again.
  panel.updateView();
  EXPECT_TRUE(panel.logoSquare()->isVisible());
}

TEST_F(ChangeUserInfoTest, ThePasswordIsCheckedBeforeItIsSent) {
  ChangeUserInfo& panel = open();
  panel.ChangePW();
  ASSERT_NE(panel.passwordPanel(), nullptr);
  ChangePassword& form = *panel.passwordPanel();
  frames(10);
  // Five characters, one below the minimum of six.
  type(*form.upperBox(), "abcde");
  press(form, MSG_PASSWORD_TOO_SHORT);
  // Register makes its own check, so a refusal in the box cannot be passed by pressing on.
  form.Register();
  press(form, MSG_CHECK_ID_AND_PASSWORD);
  // Six characters are long enough, so now the "$" is what gets refused. The lower box has the
  // same rule.
  type(*form.upperBox(), "abcde$");
  press(form, MSG_ILLEGAL_ID_CHARACTERS);
  type(*form.lowerBox(), "abcde$");
  press(form, MSG_ILLEGAL_ID_CHARACTERS);
  form.Register();
  press(form, MSG_CHECK_ID_AND_PASSWORD);
  // None of the refusals above may have reached the server.
  EXPECT_TRUE(bodiesTo(kPassword).empty());

  // The server is gone: its alert in the panel's own box, which a touch closes.
  type(*form.upperBox(), "fresh-1");
  type(*form.lowerBox(), "fresh-1");
  // Nothing is expected to listen on port 1, so the connection fails at once.
  global().serverUrlFormat = "http://127.0.0.1:1/%s";
  form.Register();
  press(form, MSG_CONNECTION_FAILED);
  EXPECT_EQ(form.messageBox(), nullptr);
  // The stored password must survive a failed request, or the next login data sent would no longer
  // match the server's.
  EXPECT_EQ(global().userPassword, "secret1");

  // The address is put back and nothing is typed again: the boxes must still hold the new password
  // for the second try.
  global().serverUrlFormat = "http://127.0.0.1:" + std::to_string(server.port()) + "/%s";
  server.answer(kPassword, "pw_change_ok");
  form.Register();
  ASSERT_TRUE(waitFor([&] { return privateBox(form) == MSG_PASSWORD_CHANGED; }));
  // The new password is taken over as soon as the server agrees, before the notice is closed.
  EXPECT_EQ(global().userPassword, "fresh-1");
  // The old password proves who is asking and the new one travels in its own field.
  EXPECT_EQ(bodiesTo(kPassword).back(), "userid=mina&passwd=secret1&new_passwd=fresh-1");
  press(form, MSG_PASSWORD_CHANGED);
  ASSERT_TRUE(waitFor([&] { return panel.passwordPanel() == nullptr; })) << "its notice closes it";
}

class ChangeNickNameTest : public ChangeUserInfoTest {
 protected:
  ChangeNickName& openForm() {
    ChangeUserInfo& panel = open();
    // Twenty credits cover the price of five, and the rename test later counts on 15 being left.
    global().credits = 20;
    panel.ChangeNicknameAction();
    press(panel, MSG_CONFIRM_RENAME_COST);
    // An EXPECT is used because GoogleTest's ASSERT macros need a function that returns void.
    EXPECT_NE(panel.nicknamePanel(), nullptr);
    frames(10);
    return *panel.nicknamePanel();
  }
};

TEST_F(ChangeNickNameTest, OkWaitsForAChangeAndRefusesWhatTheFormsCannotCarry) {
  ChangeNickName& form = openForm();
  EXPECT_FALSE(form.okButton()->isEnabled());
  // The lower box holds the company name and the upper one the nickname.
  type(*form.lowerBox(), "Sky Lane");
  EXPECT_TRUE(form.okButton()->isEnabled()) << "a company name alone is a change";
  type(*form.upperBox(), "Mi+na");
  press(form, MSG_ILLEGAL_TEXT_CHARACTERS);
  // A refused text is removed from the box. With the nickname empty OK is disabled again, although
  // a new company name was typed before.
  EXPECT_EQ(form.upperBox()->text(), "");
  EXPECT_FALSE(form.okButton()->isEnabled());
  // Two bytes, one below the nickname's minimum of three.
  type(*form.upperBox(), "Mi");
  press(form, MSG_NICKNAME_TOO_SHORT);
  // The short nickname is refused a second time at Register, so ending the edit is not the only
  // guard.
  form.Register();
  press(form, MSG_NICKNAME_TOO_SHORT);
  EXPECT_TRUE(bodiesTo(kNicknameCheck).empty());
}

TEST_F(ChangeNickNameTest, TheChainChecksBothNamesAndTheRenamedCompanyKeepsItsLogo) {
  // The custom logo is stored under the old company name first, so that the rename has a file to
  // move.
  global().logoIds[0] = -1;
  Image logo(100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 180));
  ASSERT_TRUE(LogoCache::inWritableFolder().storeOwn(global(), logo));
  ChangeNickName& form = openForm();
  type(*form.lowerBox(), "Sky Lane");

  // While the turn changes the check says so.
  server.answer(kNicknameCheck, "Sorry. Now the turn over process is on going.");
  form.Register();
  press(form, MSG_TURNOVER_RUNNING);
  // The nickname reply is complete now, so the chain goes on to the company name, which is the
  // check that fails here.
  server.answer(kNicknameCheck, "free` free` check_nickname_ok");
  server.answer(kNameCheck, "used_company_name");
  form.Register();
  press(form, MSG_COMPANY_NAME_TAKEN);
  EXPECT_EQ(bodiesTo(kNicknameCheck).back(), "userid=mina&passwd=secret1&nickname=Mina")
      << "the unchanged nickname is checked first";
  // The change itself is sent only after both checks have passed.
  EXPECT_TRUE(bodiesTo(kChange).empty());

  server.answer(kNameCheck, "free` free` check_companyname_ok");
  server.answer(kChange, "change_nickname_ok");
  form.Register();
  ASSERT_TRUE(waitFor([&] { return privateBox(form) == MSG_CHANGE_APPLIED; }));
  // Both names are sent, including the nickname that stays as it was.
  EXPECT_EQ(bodiesTo(kChange).back(),
            "userid=mina&passwd=secret1&nickname=Mina&company_name=Sky Lane");
  EXPECT_EQ(global().companyNames[0], "Sky Lane");
  // 20 credits less the price of 5.
  EXPECT_EQ(global().credits, 15);
  EXPECT_EQ(hub->count("updateMoneyView"), 1);
  // Custom logos are looked up by channel and company name. Without the move, the renamed company
  // would find no picture.
  EXPECT_FALSE(LogoCache::inWritableFolder().load(1, "Sky Lane").empty())
      << "the custom logo moved with the name";
  press(form, MSG_CHANGE_APPLIED);
  ASSERT_TRUE(waitFor([&] { return panel_->nicknamePanel() == nullptr; }));
  // The panel behind the form still shows the logo, now found under the new name.
  EXPECT_TRUE(panel_->logoSquare()->isVisible());
}

}  // namespace
}  // namespace vantorra
