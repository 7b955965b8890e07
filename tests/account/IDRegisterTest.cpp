/*
 * Drives the new-user form against a scripted server and checks its alerts, the requests a
 * registration sends and what the device keeps afterwards. The tests reach the form through the
 * title, fill its boxes directly or by touch, then end an edit or call Register. The replies have
 * to be set before Register, because the answer to the name check decides whether the registration
 * request goes out at all. Where a test goes on after an alert, it closes the box first.
 */
#include "account/IDRegister.h"
#include "core/protocol/Reply.h"
#include "core/state/MessageIds.h"
#include "core/ui/LoginMemory.h"
#include "engine/EditBox.h"
#include "engine/MenuItemSprite.h"
#include "engine/TextInputClient.h"
#include "support/Player.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

constexpr char kNameCheckPath[] = "RU_Dodove/initial_set/check_nickname.php";
constexpr char kRegisterPath[] = "RU_Dodove/initial_set/register_user_ad.php";

class IDRegisterTest : public test::RootFixture {
 protected:
  // The new-user button of the title, on a device without an ID.
  IDRegister& openForm() {
    startRoot();
    root->NewUser();
    // The title goes in the same fade that brings the form in.
    EXPECT_TRUE(waitFor([&] { return root->idRegister() != nullptr && root->title() == nullptr; }));
    return *root->idRegister();
  }
  // Sets the four texts without ending an edit, so that a bad combination still reaches the checks
  // in Register itself.
  void fill(IDRegister& form, const std::string& id, const std::string& password,
            const std::string& confirm, const std::string& nickname) {
    form.idBox->setText(id);
    form.passwordBox->setText(password);
    form.confirmBox->setText(confirm);
    form.nicknameBox->setText(nickname);
  }
};

TEST_F(IDRegisterTest, EachBoxIsCheckedWhenItsEditingEnds) {
  IDRegister& form = openForm();
  // The confirm cases compare with this password. The case that overwrites it with "12345" has to
  // come after them in the table.
  form.passwordBox->setText("secret6");
  // A pointer to member lets one table name different boxes of the same form.
  struct Case {
    EditBox* IDRegister::*box;
    const char* text;
    int alert;  // -100: none
  } cases[] = {
      {&IDRegister::idBox, "abc", MSG_ID_TOO_SHORT},
      {&IDRegister::idBox, "", MSG_ID_TOO_SHORT},
      {&IDRegister::idBox, "ab_c-9Z", -100},
      {&IDRegister::idBox, "ab c", MSG_ILLEGAL_ID_CHARACTERS},
      {&IDRegister::confirmBox, "secret7", MSG_PASSWORD_NOT_CONFIRMED},
      {&IDRegister::confirmBox, "secret6", -100},
      {&IDRegister::passwordBox, "12345", MSG_PASSWORD_TOO_SHORT},
      {&IDRegister::nicknameBox, "Al", MSG_NICKNAME_TOO_SHORT},
      {&IDRegister::nicknameBox, "한", -100},  // three bytes
      {&IDRegister::nicknameBox, "Sky Blue", -100},
      {&IDRegister::nicknameBox, "A&B", MSG_ILLEGAL_TEXT_CHARACTERS},
  };
  for (const Case& c : cases) {
    EditBox& box = *(form.*c.box);
    box.setText(c.text);
    EXPECT_EQ(endEditing(box), c.alert) << c.text;
  }
  // The last case of the table left "A&B" in this box, so the empty text can only come from that
  // refusal.
  EXPECT_EQ(form.nicknameBox->text(), "") << "an illegal nickname is emptied";
  EXPECT_EQ(form.idBox->maxLength(), 11);
}

TEST_F(IDRegisterTest, RegistersAFreeAccountWithTheDeviceIdentity) {
  // Three fields mean that the name is free. RefusedNamesGiveTheirMessages shows that two or four
  // mean that the ID is taken.
  server->answer(kNameCheckPath, "a` b` c");
  server->answer(kRegisterPath, "register_ok");
  IDRegister& form = openForm();
  fill(form, "skyline", "p&ss+w", "p&ss+w", "Mina & Co");
  form.Register();
  EXPECT_EQ(shownBox(), MSG_ILLEGAL_ID_CHARACTERS) << "a password of letters and digits only";
  showMessageVC(false, false);

  fill(form, "skyline", "runway88", "runway88", "Mina Sky");
  form.Register();
  EXPECT_EQ(shownBox(), MSG_ID_REGISTERED);
  // Register ran twice, yet only two requests arrived, both with the second password: the refused
  // first attempt sent nothing, not even the name check.
  auto seen = server->seen();
  ASSERT_EQ(seen.size(), 2u);
  // Both bodies carry the same account fields, with the space in the nickname sent as it is. Only
  // the registration adds the two device fields.
  EXPECT_EQ(seen[0].body, "userid=skyline&passwd=runway88&nickname=Mina Sky&class=1");
  EXPECT_EQ(seen[1].body,
            "userid=skyline&passwd=runway88&nickname=Mina Sky&class=1&mac_addr=02:00:00:00:00:01"
            "&device_id=device-1");
  EXPECT_EQ(UserDefault::instance().getString(kCheckUserIdKey), "skyline");
  EXPECT_EQ(registeredIdCount(), 1);
  EXPECT_EQ(host.passwords["skyline"], "runway88");
  EXPECT_EQ(global().channel, -1);
  EXPECT_FALSE(form.registerButton->isVisible());

  // Closing the notice leaves the form.
  sceneMessageBox()->Quit(nullptr);
  EXPECT_TRUE(waitFor([&] { return root->idRegister() == nullptr; }));
  EXPECT_TRUE(global().titleShowing);
}

TEST_F(IDRegisterTest, RegisterRefusesIncompleteFormsAndSecondIds) {
  IDRegister& form = openForm();
  fill(form, "skyline", "runway88", "runway89", "Mina");
  form.Register();
  EXPECT_EQ(shownBox(), MSG_CHECK_ID_AND_PASSWORD);
  EXPECT_EQ(sceneMessageBox()->kind(), BOX_NOTICE);
  showMessageVC(false, false);

  // One ID counted on this device is enough for a refusal, though the form itself is now complete.
  UserDefault::instance().setInt(kCheckIdCountKey, 1);
  fill(form, "skyline", "runway88", "runway88", "Mina");
  form.Register();
  EXPECT_EQ(shownBox(), MSG_ONE_ID_PER_DEVICE);
  // Gives a request sent by mistake time to arrive. Checked at once, the empty list would prove
  // little.
  runFor(0.3f);
  EXPECT_TRUE(server->seen().empty());
}

TEST_F(IDRegisterTest, RefusedNamesGiveTheirMessages) {
  // An empty registration text marks a case that must end at the name check. The turnover sentence
  // has its own message there, but counts as a communication error when it answers the
  // registration.
  struct Case {
    const char* nameCheck;
    const char* registration;
    int box;
  } cases[] = {
      {"a` b", "", MSG_ID_TAKEN},
      {"a` b` c` d", "", MSG_ID_TAKEN},
      {"Sorry. Now the turn over process is on going.", "", MSG_TURNOVER_RUNNING},
      {"a` b` c", "used_userid", MSG_ID_TAKEN},
      {"a` b` c", "used_nickname", MSG_NICKNAME_TAKEN},
      {"a` b` c", "used_device_id", MSG_ONE_ID_PER_DEVICE},
      {"a` b` c", "database down", MSG_COMMUNICATION_ERROR},
      {"a` b` c", "Sorry. Now the turn over process is on going.", MSG_COMMUNICATION_ERROR},
  };
  IDRegister& form = openForm();
  fill(form, "skyline", "runway88", "runway88", "Mina");
  for (const Case& c : cases) {
    server->answer(kNameCheckPath, c.nameCheck);
    server->answer(kRegisterPath, c.registration);
    // The server's list grows through the loop, so each case compares with the count just before
    // it. The first three cases leave it unchanged and the later ones add one each.
    std::size_t registrations = requestsTo(kRegisterPath);
    form.Register();
    EXPECT_EQ(shownBox(), c.box) << c.nameCheck << " / " << c.registration;
    EXPECT_EQ(requestsTo(kRegisterPath), registrations + (*c.registration ? 1 : 0));
    showMessageVC(false, false);
    // The button has to come back after a refusal, or the player could not correct the form and
    // try again.
    EXPECT_TRUE(form.registerButton->isVisible());
  }
}

TEST_F(IDRegisterTest, APlayerFillsTheFormByTouch) {
  server->answer(kNameCheckPath, "a` b` c");
  server->answer(kRegisterPath, "register_ok");
  openForm();
  test::Player player;
  ASSERT_TRUE(player.waitFor([&] { return player.caption("REGISTER") != nullptr; }));
  player.play(0.7f);  // the cover clears
  EXPECT_TRUE(player.type("User ID", "skyline"));
  EXPECT_TRUE(player.type("Password", "runway88"));
  EXPECT_TRUE(player.type("Confirm PW", "runway88"));
  EXPECT_TRUE(player.type("Nickname", "Mina"));
  // Typing by touch ends each edit, so valid entries must pass the checks of the boxes without an
  // alert.
  EXPECT_EQ(sceneMessageBox(), nullptr);
  ASSERT_TRUE(player.tapCaption("REGISTER"));
  EXPECT_EQ(shownBox(), MSG_ID_REGISTERED);
  EXPECT_EQ(requestsTo(kRegisterPath), 1u);
}

TEST_F(IDRegisterTest, BackReturnsWithoutStoringAnything) {
  IDRegister& form = openForm();
  fill(form, "skyline", "runway88", "runway88", "Mina");
  root->CloseNewUser();
  EXPECT_TRUE(waitFor([&] { return root->idRegister() == nullptr; }));
  EXPECT_EQ(registeredIdCount(), 0);
  EXPECT_TRUE(server->seen().empty());
}

}  // namespace
}  // namespace vantorra
