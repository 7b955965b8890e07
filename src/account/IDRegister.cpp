/*
 * Collects ID, password, confirmation and nickname and registers them with the server in two
 * requests. Leaving a box checks that box alone; REGISTER checks the form again and sends the name
 * check. Its reply, told apart by the request tag, either shows a message or sends the
 * registration, whose reply ends in a remembered login or another message. The boxes hold the
 * entered data throughout, and both requests are filled from them.
 */
#include "account/IDRegister.h"

#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/rules/EntryRules.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/FadeCover.h"
#include "core/ui/LoginMemory.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Root.h"
#include "core/ui/Sound.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

// Where things stand, in design points.
constexpr Vec2 kHeadingAt{568, 574};
constexpr float kBoxX = 700;
constexpr float kFirstRowY = 466;
constexpr float kRowStep = 76;
constexpr Size kBoxSize{304, 52};
constexpr float kLabelRight = 528;  // the field labels end here, left of the boxes
// Hints end flush with the boxes' right edge, 700 + 304 / 2 = 852.
constexpr float kHintRight = kBoxX + kBoxSize.width / 2;
constexpr float kHintDrop = 37;  // from a box's centre down to its hint
constexpr Vec2 kRegisterAt{568, 118};
constexpr Vec2 kBackAt{64, 52};

constexpr float kBoxFontSize = 28;
constexpr float kHintFontSize = 20;
constexpr Color3B kHintColor{159, 179, 196};

constexpr char kRegisterPath[] = "RU_Dodove/initial_set/register_user_ad.php";
constexpr char kNameCheckPath[] = "RU_Dodove/initial_set/check_nickname.php";
// A name check that finds ID and nickname free answers with exactly this many tokens.
constexpr std::size_t kFreeNameTokens = 3;

// The texts are only marked for translation here; createLayout translates them when it builds the
// screen.
struct Row {
  const char* label;
  const char* hint;  // empty: none
};
// ID, password, confirmation, nickname, from the top.
constexpr Row kRows[] = {
    {trNoop("User ID"), trNoop("4 - 12 Characters English Only")},
    {trNoop("Password"), trNoop("6 - 12 Characters English Only")},
    {trNoop("Confirm PW"), ""},
    {trNoop("Nickname"), trNoop("3 - 12 Characters")},
};

// Rows count down from the top: row 0 is at 466, row 3 at 466 - 3 * 76 = 238.
float rowY(int row) {
  return kFirstRowY - kRowStep * static_cast<float>(row);
}

}  // namespace

bool IDRegister::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_MAIN_SCREEN);
  setModal(kTouchPriority);
  createLayout();
  return true;
}

void IDRegister::createLayout() {
  const int language = global->language;
  const std::string font = fontForLanguage(language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/newuser_bg.jpg", Vec2(568, 320), this);
  // The adjustment is taken off before doubling, so 3 turns the heading's 38 points into 2 * (19 -
  // 3) = 32.
  addGlowLabel(tr("NEW USER"), font, 2 * (19 - adjust), kHeadingAt, Vec2(0.5f, 0.5f), this);

  for (int row = 0; row < 4; ++row) {
    addColorLabel(tr(kRows[row].label), font, 2 * (20 - adjust), Vec2(kLabelRight, rowY(row)),
                  Vec2(1, 0.5f), colors::kWhite, this);
    if (*kRows[row].hint) {
      addColorLabel(tr(kRows[row].hint), font, kHintFontSize,
                    Vec2(kHintRight, rowY(row) - kHintDrop), Vec2(1, 0.5f), kHintColor, this);
    }
  }
  // checkEntry tells the boxes apart by comparing addresses with these four fields, so a new box
  // needs its own field and a branch there.
  idBox = addEntryBox(rowY(0), false);
  passwordBox = addEntryBox(rowY(1), true);
  confirmBox = addEntryBox(rowY(2), true);
  nicknameBox = addEntryBox(rowY(3), false);

  menu_ = addMenu(this, kControlPriority);
  registerButton = addStrokeMenuItemImage(
      "Image/Button/register_btn.png", "Image/Button/register_btn_dn.png",
      [this](Node*) { Register(); }, kRegisterAt, menu_, 1, 1, tr("REGISTER"), font, 32 - adjust);
  addMenuItemImage(
      "Image/Button/back0_btn.png", "Image/Button/back0_btn_dn.png",
      [](Node*) {
        if (Root* root = runningRoot()) root->CloseNewUser();
      },
      kBackAt, menu_);

  auto cover = FadeCover::create();
  fadeCover = cover.get();
  addChild(cover, FadeCover::kZOrder);
}

EditBox* IDRegister::addEntryBox(float y, bool password) {
  // The qualifier is needed because this method hides the free function of the same name.
  return vantorra::addEntryBox(
      {kBoxSize, kScriptFont, kBoxFontSize, kMaxEntryLength,
       password ? EditBox::InputFlag::kPassword : EditBox::InputFlag::kSensitive, kControlPriority},
      Vec2(kBoxX, y), [this](EditBox& b) { checkEntry(b); }, this);
}

// The tests run from the general to the particular and stop at the first failure, so one message
// is shown at a time. The nickname has its own character rule and is settled first; the other
// three boxes share one rule and then part by length.
bool IDRegister::checkEntry(EditBox& box) {
  const std::string& text = box.text();
  // Returning false lets the alert stand as the right side of an or: it is shown only when the
  // length test before it fails.
  auto alert = [](int id) {
    showMessageBox(BOX_ALERT, id);
    return false;
  };
  if (&box == nicknameBox) {
    if (!checkValidString2(text)) {
      // An illegal nickname is wiped, unlike an illegal ID or password. The reference text follows
      // the box, so it must not be read for the old entry after this.
      box.setText("");
      return alert(MSG_ILLEGAL_TEXT_CHARACTERS);
    }
    return text.size() >= kMinNicknameBytes || alert(MSG_NICKNAME_TOO_SHORT);
  }
  if (!checkValidString(text)) return alert(MSG_ILLEGAL_ID_CHARACTERS);
  if (&box == idBox) return text.size() >= kMinIdLength || alert(MSG_ID_TOO_SHORT);
  if (text.size() < kMinPasswordLength) return alert(MSG_PASSWORD_TOO_SHORT);
  // The match is tested only when the confirmation is left. Changing the password afterwards is
  // caught by Register.
  if (&box == confirmBox && text != passwordBox->text()) return alert(MSG_PASSWORD_NOT_CONFIRMED);
  return true;
}

// --- handlers ---------------------------------------------------------------------------

void IDRegister::Register() {
  PlaySound_ok_button();
  if (!checkValidString(idBox->text()) || !checkValidString(passwordBox->text()) ||
      !checkValidString(confirmBox->text())) {
    showMessageBox(BOX_ALERT, MSG_ILLEGAL_ID_CHARACTERS);
    return;
  }
  if (registeredIdCount() > 0) {
    showMessageBox(BOX_ALERT, MSG_ONE_ID_PER_DEVICE);
    return;
  }
  bool complete =
      idBox->text().size() >= kMinIdLength && passwordBox->text().size() >= kMinPasswordLength &&
      confirmBox->text() == passwordBox->text() && nicknameBox->text().size() >= kMinNicknameBytes;
  if (!complete) {
    showMessageBox(BOX_NOTICE, MSG_CHECK_ID_AND_PASSWORD);
    return;
  }
  RegisterUser();
}

// --- requests and replies ---------------------------------------------------------------

void IDRegister::RegisterUser() {
  requestToServer(kNameCheckTag, kNameCheckPath,
                  FormBody()
                      .add("userid", idBox->text())
                      .add("passwd", passwordBox->text())
                      .add("nickname", nicknameBox->text())
                      .add("class", global->clientClass));
}

void IDRegister::responseFromServer(const std::string& reply) {
  if (requestTag == kNameCheckTag) {
    // A running turnover is tested before the token count, since otherwise its reply could be
    // reported as a taken ID.
    if (isTurnoverRunning(reply)) {
      showMessageBox(BOX_ALERT, MSG_TURNOVER_RUNNING);
    } else if (splitReply(reply).size() != kFreeNameTokens) {
      showMessageBox(BOX_ALERT, MSG_ID_TAKEN);
    } else {
      Root* root = runningRoot();
      requestToServer(kRegisterTag, kRegisterPath,
                      FormBody()
                          .add("userid", idBox->text())
                          .add("passwd", passwordBox->text())
                          .add("nickname", nicknameBox->text())
                          .add("class", global->clientClass)
                          .add("mac_addr", root ? root->macAddress() : std::string())
                          .add("device_id", root ? root->deviceId() : std::string()));
    }
  } else if (requestTag == kRegisterTag) {
    registrationAnswered(reply);
  }
}

// Replies are compared whole, so a known word with anything added falls through to the
// communication error.
void IDRegister::registrationAnswered(const std::string& reply) {
  if (reply == "register_ok") {
    showMessageBox(BOX_NOTICE, MSG_ID_REGISTERED);
    // Register let the form through only with both passwords equal, so the confirmation can stand
    // for the password here.
    rememberLogin(idBox->text(), confirmBox->text());
    global->channel = -1;
    // Hiding the button after success keeps the same form from being sent again; after a refusal
    // it stays, so the player can correct the entry and retry.
    registerButton->setVisible(false);
  } else if (reply == "used_userid") {
    showMessageBox(BOX_ALERT, MSG_ID_TAKEN);
  } else if (reply == "used_nickname") {
    showMessageBox(BOX_ALERT, MSG_NICKNAME_TAKEN);
  } else if (reply == "used_device_id") {
    showMessageBox(BOX_ALERT, MSG_ONE_ID_PER_DEVICE);
  } else {
    // The server's own words are stored before the box is shown, so that they are in place when it
    // opens.
    global->messageExtraText = bracketed(reply);
    showMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
  }
}

}  // namespace vantorra
