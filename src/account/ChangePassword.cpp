/*
 * Checks a new password typed twice and sends it to the server. The ended callback only tells the
 * player what is wrong with a box, so Register repeats the rules before it sends anything. The new
 * password reaches Global and the remembered login only after the server has answered
 * pw_change_ok; until then Global keeps the old one.
 */
#include "account/ChangePassword.h"

#include "account/ChangeUserInfo.h"
#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/rules/EntryRules.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/LoginMemory.h"
#include "core/ui/Sound.h"

namespace vantorra {
namespace {

constexpr char kChangePath[] = "RU_Dodove/change_user_info/change_passwd_2.php";

}  // namespace

bool ChangePassword::init() {
  if (!CVTLayer::init()) return false;
  createForm({{{trNoop("New Password"), kMaxPassword, EditBox::InputFlag::kPassword},
               {trNoop("Confirm New Password"), kMaxPassword, EditBox::InputFlag::kPassword}}});
  return true;
}

void ChangePassword::ended(EditBox& box) {
  const std::string& text = box.text();
  if (!checkValidString(text)) {
    showMessageBox(BOX_ALERT, MSG_ILLEGAL_ID_CHARACTERS);
  } else if (text.size() < kMinPassword) {
    // Only the lower box is compared with the upper one, so filling in the upper box first raises
    // no mismatch alert.
    showMessageBox(BOX_ALERT, MSG_PASSWORD_TOO_SHORT);
  } else if (&box == lowerBox() && text != upperBox()->text()) {
    showMessageBox(BOX_ALERT, MSG_PASSWORD_NOT_CONFIRMED);
  }
}

void ChangePassword::Register() {
  PlaySound_ok_button();
  const std::string& password = upperBox()->text();
  // Two empty boxes match each other but fail the length test. Six characters such as "abc123" are
  // the shortest text that goes on to the other tests.
  if (password.size() < kMinPassword || !checkValidString(password) ||
      lowerBox()->text() != password) {
    showMessageBox(BOX_NOTICE, MSG_CHECK_ID_AND_PASSWORD);
    return;
  }
  requestToServer(kChangeTag, kChangePath, FormBody::login(*global).add("new_passwd", password));
}

void ChangePassword::Back() {
  if (auto* panel = dynamic_cast<ChangeUserInfo*>(parent())) panel->CloseChangePW();
}

void ChangePassword::responseFromServer(const std::string& reply) {
  if (reply != "pw_change_ok") {
    replyFailedHere(reply, true);
    return;
  }
  // Every request from now on carries the new password, and a device that remembers this ID
  // remembers the new one.
  global->userPassword = upperBox()->text();
  // An ID remembered for another account is left alone.
  if (rememberedId() == global->userId) rememberLogin(global->userId, global->userPassword);
  showMessageBox(BOX_NOTICE, MSG_PASSWORD_CHANGED);
}

}  // namespace vantorra
