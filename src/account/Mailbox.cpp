/*
 * Runs the behaviour shared by the mailbox screens: switching tabs, redrawing rows, removing and
 * archiving sent mail, and fetching logos. Changes to the data end in updateScrollList, which
 * redraws from the current tab. The list, tabs, archive, empty label and delete-all button must
 * all be set up before the methods that use them, since they are used without a null check.
 */
#include "account/Mailbox.h"

#include "account/MailRow.h"
#include "account/MailScreenParts.h"
#include "account/SendMail.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/RecycledList.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {

int Mailbox::rowCount() const {
  return tab_ == Tab::kReceived ? receivedCount() : static_cast<int>(sent_.size());
}

void Mailbox::createList(int priority, std::function<std::shared_ptr<Node>()> makeRow) {
  list_ = createMailList(
      priority, [makeRow = std::move(makeRow)](int) { return makeRow(); },
      [this](Node& node, int row) { fillRow(node, row); },
      [this](int row, Vec2 point) { tapRow(row, point); });
  addChild(list_, 1);
}

void Mailbox::addTabs(Menu* menu, float y) {
  const MailTabs tabs = addMailTabs(
      menu, y, [this] { MessagesReceived(); }, [this] { SentMessagses(); });
  receivedTab_ = tabs.received;
  sentTab_ = tabs.sent;
}

bool Mailbox::pressReplyOrDelete(MailRow& unit, int row, Vec2 local) {
  switch (unit.buttonAt(local)) {
    case MailRow::Button::kReply:
      // A disabled button does nothing but still counts as hit, so pressMailRowButton doesn't go
      // on to a neighbouring row.
      if (unit.replyEnabled()) ReplyMail(row);
      return true;
    case MailRow::Button::kDelete:
      if (unit.deleteEnabled()) DeleteMail(row);
      return true;
    case MailRow::Button::kNone:
      break;
  }
  return false;
}

void Mailbox::updateScrollList() {
  list_->setRowCount(rowCount());
  list_->refill();
  emptyLabel_->setVisible(rowCount() == 0);
  deleteAllButton_->setEnabled(rowCount() != 0);
  showMailTabs(receivedTab_, sentTab_, tab_ == Tab::kReceived);
}

// The scroll offset is corrected first, then the rows are refilled, since those below the removed
// one now show other mails.
void Mailbox::keepRowsAbove() {
  keepMailRowsAbove(*list_, rowCount());
  updateScrollList();
}

void Mailbox::showSent(std::vector<SentMailEntry> entries) {
  tab_ = Tab::kSent;
  sent_ = std::move(entries);
  finishLogoDownload();
}

void Mailbox::SentMessagses() {
  tab_ = Tab::kSent;
  sent_ = archive_->read();
  updateScrollList();
  list_->scrollToTop();
}

void Mailbox::MessagesReceived() {
  tab_ = Tab::kReceived;
  updateScrollList();
  list_->scrollToTop();
}

void Mailbox::CloseSendMail() {
  SendMail::close(composePanel_);
}

void Mailbox::removeSentRow(int row) {
  // The sign is checked before the cast, which would turn -1 into a huge index. If the archive
  // refuses the removal, the list stays as it is.
  if (row < 0 || !archive_->removeAt(sent_, static_cast<std::size_t>(row))) return;
  keepRowsAbove();
}

void Mailbox::clearSent() {
  if (!archive_->clear()) return;
  sent_.clear();
  updateScrollList();
}

void Mailbox::archiveSent(const OutgoingMail& mail) {
  // The mail is archived whichever tab is open. On the received tab no redraw is needed, because
  // SentMessagses reads the archive again when it opens.
  if (mail.archive(*global) && tab_ == Tab::kSent) {
    sent_ = archive_->read();
    updateScrollList();
  }
}

void Mailbox::fetchLogos(std::vector<SenderLogoChain::Sender> senders) {
  logos_.start(std::move(senders));
  fetchNextLogo();
}

// One step of the chain: a picture or a failed logo request leads back here, so one logo is asked
// for at a time. When no request is left, the list is drawn and made visible.
void Mailbox::fetchNextLogo() {
  if (std::optional<Request> request = logos_.next(*global, kLogoTag)) {
    requestToServer(*request);
  } else {
    finishLogoDownload();
  }
}

void Mailbox::finishLogoDownload() {
  updateScrollList();
  list_->scrollToTop();
  list_->scrollView()->setVisible(true);
}

void Mailbox::responseFromServerImage(const Image& image) {
  logos_.received(image);
  fetchNextLogo();
}

void Mailbox::requestFailed(const Completion& completion) {
  // The chain goes on without the picture that did not come.
  if (completion.tag == kLogoTag) fetchNextLogo();
}

}  // namespace vantorra
