#include "account/Mail.h"

#include <fmt/printf.h>

#include <algorithm>

#include "account/MailRow.h"
#include "account/SendMail.h"
#include "core/protocol/Reply.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/Hub.h"
#include "core/ui/RecycledList.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

// Where things stand, in design points.
constexpr Vec2 kBackgroundAt{568, 320};
constexpr Vec2 kTitleAt{40, 584};
constexpr float kTitleSize = 40;
constexpr float kToolbarY = 584;
constexpr float kWriteX = 470;
constexpr float kToolStep = 84;
constexpr Vec2 kBackAt{1078, kToolbarY};
constexpr Vec2 kEmptyAt{568, 270};
constexpr float kEmptySize = 36;
// The bug report's picture behind the compose panel: its top left area.
constexpr Rect kBugReportArea{0, 0, 932, 304};

constexpr char kRemoved[] = "remove_message_ok";
constexpr char kRemovedAll[] = "remove_message_all_ok";

}  // namespace

Mail::Mail() : PrivateMessageOwner(Role::kMail) {}

bool Mail::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_INBOX);
  setModal(kTouchPriority);
  global->hasNewMail = false;
  archive_ = SentMailArchive::playerMail(*global);
  createLayout();
  requestMessageData();
  return true;
}

void Mail::createLayout() {
  addImage("Image/Mail/mail_bg.jpg", kBackgroundAt, this);
  addGlowLabel(tr("Message"), fontForLanguage(global->language), kTitleSize, kTitleAt,
               Vec2(0, 0.5f), this);
  createToolbar();
  createList(kControlPriority, [] { return MailRow::create(); });
  emptyLabel_ =
      addLabel(tr("No messages!"), fontForLanguage(global->language), kEmptySize, kEmptyAt, this);
  emptyLabel_->setVisible(false);
}

void Mail::createToolbar() {
  menu_ = addMenu(this, kControlPriority);
  struct Tool {
    const char* picture;
    void (Mail::*action)();
  };
  constexpr Tool kTools[] = {
      {"Image/Mail/write_btn.png", &Mail::SendMailAction},
      {"Image/Mail/writeall_btn.png", &Mail::SendMailToAll},
      {"Image/Mail/deleteall_btn.png", &Mail::DeleteAllMail},
      {"Image/Mail/bug_btn.png", &Mail::BugReport},
  };
  float x = kWriteX;
  for (const Tool& tool : kTools) {
    MenuItemSprite* item = addMenuItemImage(
        tool.picture, tool.picture, [this, action = tool.action](Node*) { (this->*action)(); },
        Vec2(x, kToolbarY), menu_);
    if (tool.action == &Mail::DeleteAllMail) deleteAllButton_ = item;
    x += kToolStep;
  }
  addTabs(menu_, kToolbarY);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->CloseMail();
      },
      kBackAt, menu_);
}

// --- the rows ---------------------------------------------------------------------------------

int Mail::badgeLogoOf(const ReceivedMail& mail) const {
  if (mail.senderAllianceId < 1) return -1;
  const int count = std::clamp(global->allianceCount, 0, static_cast<int>(kMaxAlliances));
  for (int i = 0; i < count; ++i) {
    if (global->alliances[i].id == mail.senderAllianceId) return global->alliances[i].logoIndex;
  }
  return -1;
}

std::string Mail::operatorNoteOf(const ReceivedMail& mail) const {
  if (!operatorView_) return "";
  return fmt::sprintf(" Sv%d Ch%d %s -$%d", mail.senderServer, mail.senderChannel, mail.adminNote,
                      mail.adminAmount);
}

void Mail::fillRow(Node& node, int row) {
  auto& unit = static_cast<MailRow&>(node);
  if (row < 0 || row >= rowCount()) {
    unit.showEmpty();
  } else if (tab_ == Tab::kReceived) {
    const ReceivedMail& mail = received_[row];
    unit.showReceived(mail, badgeLogoOf(mail), operatorNoteOf(mail));
  } else {
    unit.showSent(sent()[row]);
  }
}

void Mail::tapRow(int row, Vec2 point) {
  pressMailRowButton(*list(), row, point, [this](MailRow& unit, int candidate, Vec2 local) {
    return pressReplyOrDelete(unit, candidate, local);
  });
}

void Mail::showReceived(std::vector<ReceivedMail> mails) {
  received_ = std::move(mails);
  finishLogoDownload();
}

// --- writing ----------------------------------------------------------------------------------

void Mail::openCompose(const std::string& recipient, bool locked, SendKind kind) {
  PlaySound_next_button();
  sendKind_ = kind;
  SendMail* panel = SendMail::open(*this, composePanel_);
  if (panel && !recipient.empty()) panel->setRecipient(recipient, locked);
}

void Mail::SendMailAction() {
  openCompose("", false, SendKind::kOne);
}

void Mail::SendMailToAll() {
  openCompose(OutgoingMail::kEveryone, true, SendKind::kEveryone);
}

void Mail::ReplyMail(int row) {
  const std::string& to =
      tab_ == Tab::kReceived ? received_[row].senderNickname : sent()[row].recipient;
  openCompose(to, true, SendKind::kOne);
}

void Mail::BugReport() {
  openCompose(OutgoingMail::kOperators, true, SendKind::kOne);
  if (composePanel_) composePanel_->setBackground("Image/Mail/write_bug.png", kBugReportArea);
}

int Mail::composeTouchPriority() const {
  return SendMail::kOverMailPanel;
}

// A mail to "all", however it was addressed, is the paid one to every player.
void Mail::Send() {
  if (!composePanel_) return;
  const bool toEveryone =
      sendKind_ == SendKind::kEveryone || composePanel_->outgoing().toEveryone();
  if (!toEveryone) {
    showMessageBox(BOX_CONFIRM, MSG_CONFIRM_SEND_MAIL);
  } else if (global->credits > 0) {
    showMessageBox(BOX_CONFIRM, MSG_CONFIRM_MAIL_TO_ALL);
  } else {
    showMessageBox(BOX_CONFIRM, MSG_NOT_ENOUGH_CREDITS);
  }
}

void Mail::sendComposed(int tag) {
  if (!composePanel_) return;
  lastSent_ = composePanel_->outgoing();
  requestToServer(lastSent_.request(*global, tag));
}

// --- deleting ---------------------------------------------------------------------------------

void Mail::DeleteMail(int row) {
  PlaySound_x_cancel_button();
  selectedRow_ = row;
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_DELETE_MAIL);
}

void Mail::DeleteAllMail() {
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_DELETE_ALL_MAIL);
}

void Mail::CloseMessageYes() {
  const int id = global->messageId;
  showMessageVC(false, false);
  switch (id) {
    case MSG_CONFIRM_SEND_MAIL:
      sendComposed(kSendTag);
      break;
    case MSG_CONFIRM_MAIL_TO_ALL:
      sendComposed(kSendToAllTag);
      break;
    case MSG_NOT_ENOUGH_CREDITS:
      global->viewId = VIEW_CREDIT_SCREEN;
      if (Hub* hub = runningHub()) hub->changeView();
      break;
    case MSG_CONFIRM_DELETE_MAIL:
      if (tab_ == Tab::kReceived) {
        if (selectedRow_ >= 0 && selectedRow_ < static_cast<int>(received_.size())) {
          requestToServer(removeMailRequest(*global, received_[selectedRow_].dbIndex, kRemoveTag));
        }
      } else {
        removeSentRow(selectedRow_);
      }
      break;
    case MSG_CONFIRM_DELETE_ALL_MAIL:
      if (tab_ == Tab::kReceived) {
        requestToServer(removeAllMailRequest(*global, kRemoveAllTag));
      } else {
        clearSent();
      }
      break;
    default:
      break;
  }
}

// --- requests and replies ---------------------------------------------------------------------

void Mail::requestMessageData() {
  requestToServer(mailListRequest(*global, kListTag));
}

void Mail::replyFailed(const std::string& reply) {
  global->messageExtraText = bracketed(reply);
  showDelayMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
}

void Mail::responseFromServer(const std::string& reply) {
  switch (requestTag) {
    case kListTag:
      loadReceived(reply);
      break;
    case kRemoveTag:
      removed(reply);
      break;
    case kRemoveAllTag:
      removedAll(reply);
      break;
    case kSendTag:
    case kSendToAllTag:
      mailSent(requestTag, reply);
      break;
    default:
      break;
  }
}

void Mail::loadReceived(const std::string& reply) {
  const bool operatorView = global->userId == kOperatorsUserId;
  std::optional<std::vector<ReceivedMail>> mails =
      readMailList(reply, operatorView, global->serverIndex);
  if (!mails) {
    replyFailed(reply);
    return;
  }
  operatorView_ = operatorView;
  received_ = std::move(*mails);
  std::vector<SenderLogoChain::Sender> senders;
  for (const ReceivedMail& mail : received_) {
    if (mail.hasCustomLogo())
      senders.push_back({mail.senderChannel, mail.senderCompany, mail.senderNickname});
  }
  fetchLogos(std::move(senders));
}

void Mail::mailSent(int tag, const std::string& reply) {
  if (reply != OutgoingMail::kSuccess) {
    replyFailed(reply);
    return;
  }
  archiveSent(lastSent_);
  if (tag == kSendToAllTag) global->credits -= 1;
  SendMail::close(composePanel_);
  showDelayMessageBox(BOX_NOTICE, MSG_MAIL_SENT);
}

void Mail::removed(const std::string& reply) {
  if (reply != kRemoved) {
    replyFailed(reply);
    return;
  }
  if (selectedRow_ < 0 || selectedRow_ >= static_cast<int>(received_.size())) return;
  received_.erase(received_.begin() + selectedRow_);
  keepRowsAbove();
}

void Mail::removedAll(const std::string& reply) {
  if (reply != kRemovedAll) {
    replyFailed(reply);
    return;
  }
  received_.clear();
  updateScrollList();
}

}  // namespace vantorra
