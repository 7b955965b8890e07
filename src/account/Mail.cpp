#include "account/Mail.h"

#include <fmt/printf.h>

#include <algorithm>
#include <tuple>

#include "account/MailRow.h"
#include "account/SendMail.h"
#include "core/protocol/LogoCache.h"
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
constexpr float kReceivedTabX = 846;
constexpr float kSentTabX = 970;
constexpr Vec2 kBackAt{1078, kToolbarY};
constexpr Vec2 kListAt{40, 0};
constexpr Size kListSize{MailRow::kWidth, 518};
constexpr int kRowUnits = 6;
constexpr Vec2 kEmptyAt{568, 270};
constexpr float kEmptySize = 36;
// The bug report's picture behind the compose panel: its top left area.
constexpr Rect kBugReportArea{0, 0, 932, 304};

constexpr char kRemoved[] = "remove_message_ok";
constexpr char kRemovedAll[] = "remove_message_all_ok";

std::string tabPicture(const char* name, bool shown) {
  return fmt::sprintf("Image/Mail/%s_btn%s.png", name, shown ? "" : "_dn");
}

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
  createList();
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
  receivedTab_ = addMenuItemImage(
      tabPicture("receive", true), tabPicture("receive", true),
      [this](Node*) { MessagesReceived(); }, Vec2(kReceivedTabX, kToolbarY), menu_);
  sentTab_ = addMenuItemImage(
      tabPicture("send", false), tabPicture("send", false), [this](Node*) { SentMessagses(); },
      Vec2(kSentTabX, kToolbarY), menu_);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
      [this](Node*) {
        if (Hub* hub = runningHub()) hub->CloseMail();
      },
      kBackAt, menu_);
}

void Mail::createList() {
  RecycledList::Layout layout{.viewSize = kListSize,
                              .rowHeight = MailRow::kHeight,
                              .pool = kRowUnits,
                              .priority = kControlPriority,
                              .trailingRows = 1};
  list_ = RecycledList::create(
      layout, [](int) -> std::shared_ptr<Node> { return MailRow::create(); },
      [this](Node& node, int row) { fillRow(node, row); });
  list_->setPosition(kListAt);
  list_->setOnTap([this](int row, Vec2 point) { tapRow(row, point); });
  list_->scrollView()->setVisible(false);
  addChild(list_, 1);
}

// --- the rows ---------------------------------------------------------------------------------

int Mail::rowCount() const {
  return static_cast<int>(tab_ == Tab::kReceived ? received_.size() : sent_.size());
}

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
    unit.showSent(sent_[row]);
  }
}

// The row buttons answer by their own bounds, as buttons do; the list's pick of a row reaches
// into the row above, so the rows on either side are asked too.
void Mail::tapRow(int row, Vec2 point) {
  for (int candidate : {row, row + 1, row - 1}) {
    if (candidate < 0 || candidate >= rowCount()) continue;
    auto* unit = static_cast<MailRow*>(list_->nodeOfRow(candidate));
    if (!unit) continue;
    switch (unit->buttonAt(point - list_->rowOrigin(candidate))) {
      case MailRow::Button::kReply:
        if (unit->replyEnabled()) ReplyMail(candidate);
        return;
      case MailRow::Button::kDelete:
        DeleteMail(candidate);
        return;
      case MailRow::Button::kNone:
        break;
    }
  }
}

void Mail::updateScrollList() {
  list_->setRowCount(rowCount());
  list_->refill();
  emptyLabel_->setVisible(rowCount() == 0);
  deleteAllButton_->setEnabled(rowCount() != 0);
  const bool receivedShown = tab_ == Tab::kReceived;
  for (auto [button, name, shown] : {std::tuple{receivedTab_, "receive", receivedShown},
                                     std::tuple{sentTab_, "send", !receivedShown}}) {
    const std::string picture = tabPicture(name, shown);
    button->setNormalImage(Sprite::create(picture));
    button->setSelectedImage(Sprite::create(picture));
  }
}

void Mail::keepRowsAbove() {
  const Vec2 offset = list_->scrollView()->contentOffset();
  list_->setRowCount(rowCount());
  const float highest = list_->scrollView()->maxContainerOffset().y;
  list_->scrollView()->setContentOffset(
      Vec2(offset.x, std::min(offset.y + MailRow::kHeight, highest)));
  updateScrollList();
}

void Mail::showReceived(std::vector<ReceivedMail> mails) {
  received_ = std::move(mails);
  finishLogoDownload();
}

void Mail::showSent(std::vector<SentMailEntry> entries) {
  tab_ = Tab::kSent;
  sent_ = std::move(entries);
  finishLogoDownload();
}

// --- the tabs ---------------------------------------------------------------------------------

void Mail::SentMessagses() {
  tab_ = Tab::kSent;
  sent_ = archive_->read();
  updateScrollList();
  list_->scrollToTop();
}

void Mail::MessagesReceived() {
  tab_ = Tab::kReceived;
  updateScrollList();
  list_->scrollToTop();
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
      tab_ == Tab::kReceived ? received_[row].senderNickname : sent_[row].recipient;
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

void Mail::CloseSendMail() {
  SendMail::close(composePanel_);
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

void Mail::removeSentRow(int row) {
  if (row < 0 || row >= static_cast<int>(sent_.size())) return;
  std::vector<SentMailEntry> remaining = sent_;
  remaining.erase(remaining.begin() + row);
  if (!archive_->write(remaining)) return;
  sent_ = std::move(remaining);
  keepRowsAbove();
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
      } else if (archive_->clear()) {
        sent_.clear();
        updateScrollList();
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
  logoCursor_ = -1;
  fetchNextLogo();
}

// One picture at a time, each only when the cache lacks it.
void Mail::fetchNextLogo() {
  const LogoCache cache = LogoCache::inWritableFolder();
  for (int i = logoCursor_ + 1; i < static_cast<int>(received_.size()); ++i) {
    const ReceivedMail& mail = received_[i];
    if (!mail.hasCustomLogo() || cache.contains(mail.senderChannel, mail.senderCompany)) continue;
    logoCursor_ = i;
    requestToServer(senderLogoRequest(*global, mail.senderNickname, kLogoTag));
    return;
  }
  logoCursor_ = static_cast<int>(received_.size());
  finishLogoDownload();
}

void Mail::finishLogoDownload() {
  updateScrollList();
  list_->scrollToTop();
  list_->scrollView()->setVisible(true);
}

void Mail::responseFromServerImage(const Image& image) {
  if (logoCursor_ >= 0 && logoCursor_ < static_cast<int>(received_.size()) && !image.empty()) {
    const ReceivedMail& mail = received_[logoCursor_];
    LogoCache::inWritableFolder().store(mail.senderChannel, mail.senderCompany, image);
  }
  fetchNextLogo();
}

void Mail::requestFailed(const Completion& completion) {
  // The chain goes on without the picture that did not come.
  if (completion.tag == kLogoTag) fetchNextLogo();
}

void Mail::mailSent(int tag, const std::string& reply) {
  if (reply != OutgoingMail::kSuccess) {
    replyFailed(reply);
    return;
  }
  if (lastSent_.archive(*global) && tab_ == Tab::kSent) {
    sent_ = archive_->read();
    updateScrollList();
  }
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
