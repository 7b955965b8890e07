/*
 * Shows the player's channel with its number of users and handles leaving it. The count is
 * requested as soon as the layout stands, and its row stays blank until a usable number arrives.
 * WithDraw opens a chain of two boxes run by CloseMessageYes, first the question and then the
 * password; only a matching password sends the withdrawal. Both answers come back through
 * responseFromServer, which separates them by requestTag.
 */
#include "account/ChannelInfo.h"

#include <fmt/format.h>
#include <charconv>

#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/protocol/Withdrawal.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageInMail.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Menu.h"

namespace vantorra {
namespace {

constexpr char kCountPath[] = "RU_Dodove/change_user_info/this_channel_usernum.php";

// The panel, 600 by 400, centred; its cards are drawn for these rows.
constexpr Vec2 kPanelAt{568, 320};
constexpr Vec2 kTitleAt{568, 488};
constexpr Vec2 kBackAt{330, 488};
constexpr float kCaptionRight = 556;
constexpr float kValueLeft = 580;
constexpr float kChannelY = 416;
constexpr float kUsersY = 360;
constexpr Vec2 kInvitationAt{568, 280};
constexpr Vec2 kWithdrawAt{568, 200};
constexpr float kLineSize = 30;
constexpr float kValueSize = 34;
constexpr float kInvitationSize = 26;
constexpr Color3B kValueColor{255, 194, 61};

}  // namespace

bool showsPlayerCount(const std::string& reply) {
  long long count = 0;
  // The whole reply must be one number: "12" is shown, while "12 users", " 12" and an empty reply
  // are not. A number too large for long long sets an error and is refused as well, and a plain
  // "0" fails the last test.
  auto [end, error] = std::from_chars(reply.data(), reply.data() + reply.size(), count);
  return error == std::errc() && end == reply.data() + reply.size() && count != 0;
}

bool ChannelInfo::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_SETTING_PANEL);
  setModal(kTouchPriority);
  createLayout();
  // The request follows the layout because its answer is written into the label created there.
  requestChannelInfo();
  return true;
}

void ChannelInfo::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/option_ch_pop.png", kPanelAt, this);
  addGlowLabel(tr("Channel Information"), font, 2 * (18 - adjust), kTitleAt, Vec2(0.5f, 0.5f),
               this);
  addLabel(tr("Channel :"), font, kLineSize - adjust, Vec2(kCaptionRight, kChannelY), Vec2(1, 0.5f),
           this);
  addLabel(tr("Users   :"), font, kLineSize - adjust, Vec2(kCaptionRight, kUsersY), Vec2(1, 0.5f),
           this);
  addColorLabel(fmt::format("{}", global->channel), kLabelFont, kValueSize,
                Vec2(kValueLeft, kChannelY), Vec2(0, 0.5f), kValueColor, this);
  usersValue_ = addColorLabel("", kLabelFont, kValueSize, Vec2(kValueLeft, kUsersY), Vec2(0, 0.5f),
                              kValueColor, this);
  // The label stays hidden until responseFromServer has a count to put in it.
  usersValue_->setVisible(false);
  addLabel(tr("Withdraw from this channel."), font, kInvitationSize, kInvitationAt, this);

  menu_ = addMenu(this, kControlPriority, 1);
  addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png", [this](Node*) { WithDraw(); },
      kWithdrawAt, menu_, 1, 1, trc("channel", "Withdraw"), font, 32 - adjust);
  addMenuItemImage(
      "Image/Button/back2_btn.png", "Image/Button/back2_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->CloseChannelInfo();
      },
      kBackAt, menu_);
}

void ChannelInfo::requestChannelInfo() {
  requestToServer(kCountTag, kCountPath, FormBody().add("channel", global->channel));
}

void ChannelInfo::WithDraw() {
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_LEAVE_CHANNEL);
}

void ChannelInfo::CloseMessageYes() {
  MessageInMail* box = messageBox();
  if (!box) return;
  // Both the id and the typed password are taken before the box is closed, since the steps after
  // it depend on them.
  const int id = box->id();
  // The box's password entry goes with the box.
  const std::string typed = box->passwordBox() ? box->passwordBox()->text() : std::string();
  showMessageVC(false, false);
  if (id == MSG_CONFIRM_LEAVE_CHANNEL) {
    showDelayMessageBox(BOX_CONFIRM, MSG_CONFIRM_PASSWORD_TO_LEAVE);
  } else if (id == MSG_CONFIRM_PASSWORD_TO_LEAVE) {
    // The password is compared on the device first, so a mistyped one ends in an alert and no
    // request is sent. After the alert the player starts again from the Withdraw button.
    if (typed == global->userPassword) {
      WithDrawChannel(typed);
    } else {
      showDelayMessageBox(BOX_ALERT, MSG_CHECK_PASSWORD);
    }
  }
}

void ChannelInfo::WithDrawChannel(const std::string& password) {
  requestToServer(kWithdrawTag, kWithdrawPath, withdrawalBody(*global, password));
}

void ChannelInfo::responseFromServer(const std::string& reply) {
  if (requestTag == kCountTag) {
    // Any other answer to the count request is passed over without a message, and the rest of the
    // panel works as before.
    if (showsPlayerCount(reply)) {
      usersValue_->setString(reply);
      usersValue_->setVisible(true);
    }
  } else if (requestTag == kWithdrawTag) {
    withdrawn(reply);
  }
}

void ChannelInfo::withdrawn(const std::string& reply) {
  // Only the exact word counts as success; any other reply goes to the common failure handling and
  // no farewell notice is shown.
  if (reply != kWithdrawnWord) {
    replyFailedHere(reply, true);
    return;
  }
  // Closing it leaves the game (the box's role tells the root).
  showDelayMessageBox(BOX_NOTICE, withdrawalNotice(*global));
}

}  // namespace vantorra
