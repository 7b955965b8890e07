/*
 * Fills a two-box form with the current nickname and company name and drives the change of both.
 * The ended callback judges a box when its editing ends and refreshes the OK button; Register
 * sends the first check, and from then on responseFromServer moves the chain forward, telling the
 * answers apart by requestTag. The code here writes to Global only in changed(), after the server
 * has answered change_nickname_ok, so a refused check alters neither the names nor the credits
 * held there. Closing is left to the parent ChangeUserInfo panel.
 */
#include "account/ChangeNickName.h"

#include <filesystem>

#include "account/ChangeUserInfo.h"
#include "core/protocol/FormBody.h"
#include "core/protocol/LogoCache.h"
#include "core/protocol/Reply.h"
#include "core/rules/EntryRules.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Hub.h"
#include "core/ui/Sound.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

constexpr char kNicknameCheckPath[] = "RU_Dodove/change_user_info/check_change_nickname.php";
constexpr char kNameCheckPath[] = "RU_Dodove/change_user_info/check_change_companyname.php";
constexpr char kChangePath[] = "RU_Dodove/change_user_info/change_nickname.php";
// A name check that finds the name free answers with exactly this many tokens.
constexpr std::size_t kFreeNameTokens = 3;

}  // namespace

bool ChangeNickName::init() {
  if (!CVTLayer::init()) return false;
  createForm({{{trNoop("New Nickname"), kMaxNickname, EditBox::InputFlag::kPlain},
               {trNoop("New Company name"), kMaxCompanyName, EditBox::InputFlag::kPlain}}});
  upperBox()->setText(global->nickname);
  lowerBox()->setText(global->companyNames[0]);
  // The boxes start with the current values, so nothing differs yet; updateOk turns the button on
  // after an edit.
  okButton()->setEnabled(false);
  return true;
}

void ChangeNickName::ended(EditBox& box) {
  // Text with illegal characters is wiped, while a nickname that is merely too short stays in the
  // box to be extended. The size is in bytes: "ab" is refused, "abc" passes.
  if (!checkValidString2(box.text())) {
    showMessageBox(BOX_ALERT, MSG_ILLEGAL_TEXT_CHARACTERS);
    box.setText("");
  } else if (&box == upperBox() && box.text().size() < kMinNicknameBytes) {
    showMessageBox(BOX_ALERT, MSG_NICKNAME_TOO_SHORT);
  }
  // This has to follow the possible wipe above, so that an emptied box also turns OK off.
  updateOk();
}

void ChangeNickName::updateOk() {
  const std::string& nickname = upperBox()->text();
  const std::string& company = lowerBox()->text();
  // One changed box is enough, but neither may be empty. The minimum length is not part of this
  // test, which is why Register checks it again.
  const bool differs = nickname != global->nickname || company != global->companyNames[0];
  okButton()->setEnabled(differs && !nickname.empty() && !company.empty());
}

void ChangeNickName::Register() {
  PlaySound_ok_button();
  if (upperBox()->text().size() < kMinNicknameBytes) {
    showMessageBox(BOX_ALERT, MSG_NICKNAME_TOO_SHORT);
  } else if (lowerBox()->text().empty()) {
    showMessageBox(BOX_ALERT, MSG_ENTER_COMPANY_NAME);
  } else {
    requestToServer(kNicknameCheckTag, kNicknameCheckPath,
                    FormBody::login(*global).add("nickname", upperBox()->text()));
  }
}

void ChangeNickName::Back() {
  if (auto* panel = dynamic_cast<ChangeUserInfo*>(parent())) panel->CloseChangeNickname();
}

void ChangeNickName::responseFromServer(const std::string& reply) {
  // The chain stops at the first refusal; while the turn changes nothing is refused for good.
  if (isTurnoverRunning(reply)) {
    showDelayMessageBox(BOX_ALERT, MSG_TURNOVER_RUNNING);
    return;
  }
  switch (requestTag) {
    case kNicknameCheckTag:
      // Only the number of tokens is looked at here, not their content: three let the chain go on,
      // two or four end it.
      if (splitReply(reply).size() != kFreeNameTokens) {
        showMessageBox(BOX_ALERT, MSG_NICKNAME_TAKEN);
        return;
      }
      requestToServer(kNameCheckTag, kNameCheckPath,
                      FormBody::login(*global).add("company_name", lowerBox()->text()));
      break;
    case kNameCheckTag:
      if (splitReply(reply).size() != kFreeNameTokens) {
        showMessageBox(BOX_ALERT, MSG_COMPANY_NAME_TAKEN);
        return;
      }
      requestToServer(kChangeTag, kChangePath,
                      FormBody::login(*global)
                          .add("nickname", upperBox()->text())
                          .add("company_name", lowerBox()->text()));
      break;
    case kChangeTag:
      // The change request can still be refused for either name, although both checks have passed
      // by now.
      if (reply == "change_nickname_ok") {
        changed();
      } else if (reply == "used_nickname") {
        showMessageBox(BOX_ALERT, MSG_NICKNAME_TAKEN);
      } else if (reply == "used_company_name") {
        showDelayMessageBox(BOX_ALERT, MSG_COMPANY_NAME_TAKEN);
      } else {
        replyFailedHere(reply, true);
      }
      break;
    default:
      break;
  }
}

void ChangeNickName::changed() {
  Global& g = *global;
  const std::string renamed = lowerBox()->text();
  // A custom logo is kept under the company's name: it moves with the name, or the company
  // would show none until the next download fetched it again.
  if (g.logoIds[0] < 0 && renamed != g.companyNames[0]) {
    const LogoCache cache = LogoCache::inWritableFolder();
    std::error_code error;
    std::filesystem::rename(cache.pathFor(g.channel, g.companyNames[0]),
                            cache.pathFor(g.channel, renamed), error);
  }
  showMessageBox(BOX_NOTICE, MSG_CHANGE_APPLIED);
  g.nickname = upperBox()->text();
  g.companyNames[0] = renamed;
  g.credits -= kRenameCredits;
  if (Hub* hub = runningHub()) hub->updateMoneyView();
}

}  // namespace vantorra
