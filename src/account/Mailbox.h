#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/MailSender.h"
#include "account/OutgoingMail.h"
#include "account/SenderLogoChain.h"
#include "account/SentMailArchive.h"
#include "core/ui/CVTLayer.h"

namespace vantorra {

class Label;
class MailRow;
class Menu;
class MenuItemSprite;
class RecycledList;
class SendMail;

// What the player's mailbox and the alliance's share: a list of mail rows with its two tabs, the
// received mail from the server and the sent mail from an archive; the senders' logos fetched
// once; the compose panel; removals on the sent tab. The screens add what they receive, their
// requests and their boxes.
class Mailbox : public CVTLayer, public MailSender {
 public:
  static constexpr int kLogoTag = 1001;
  enum class Tab { kReceived, kSent };

  // --- the tabs and the rows
  void MessagesReceived();
  void SentMessagses();
  virtual void ReplyMail(int row) = 0;
  virtual void DeleteMail(int row) = 0;

  // --- MailSender
  void CloseSendMail() override;

  void responseFromServerImage(const Image& image) override;

  // --- what the tests and the shots read
  Tab tab() const { return tab_; }
  int rowCount() const;
  const std::vector<SentMailEntry>& sent() const { return sent_; }
  SendMail* composePanel() const { return composePanel_.get(); }
  RecycledList* list() const { return list_.get(); }
  Label* emptyLabel() const { return emptyLabel_; }
  MenuItemSprite* deleteAllButton() const { return deleteAllButton_; }
  MenuItemSprite* receivedTabButton() const { return receivedTab_; }
  MenuItemSprite* sentTabButton() const { return sentTab_; }
  // The shots fill it without a server.
  void showSent(std::vector<SentMailEntry> entries);

 protected:
  virtual int receivedCount() const = 0;
  virtual void fillRow(Node& node, int row) = 0;
  virtual void tapRow(int row, Vec2 point) = 0;
  void requestFailed(const Completion& completion) override;

  // The list of rows made by `makeRow`, at z 1; the tabs in the menu at the height.
  void createList(int priority, std::function<std::shared_ptr<Node>()> makeRow);
  void addTabs(Menu* menu, float y);
  // The reply and remove buttons of a row under a point of the row's space; true when one was
  // there, enabled or not.
  bool pressReplyOrDelete(MailRow& unit, int row, Vec2 local);

  void updateScrollList();
  // After a row went: the rows above it stay where they were.
  void keepRowsAbove();
  // The senders' missing logos one after another, then the rows drawn.
  void fetchLogos(std::vector<SenderLogoChain::Sender> senders);
  void finishLogoDownload();
  void removeSentRow(int row);
  void clearSent();
  // After "message_send_ok": the mail on top of its archive, and of the sent tab when shown.
  void archiveSent(const OutgoingMail& mail);

  Tab tab_ = Tab::kReceived;
  int selectedRow_ = -1;
  std::optional<SentMailArchive> archive_;
  std::shared_ptr<SendMail> composePanel_;
  Label* emptyLabel_ = nullptr;
  MenuItemSprite* deleteAllButton_ = nullptr;

 private:
  void fetchNextLogo();

  std::vector<SentMailEntry> sent_;
  SenderLogoChain logos_;
  std::shared_ptr<RecycledList> list_;
  MenuItemSprite* receivedTab_ = nullptr;
  MenuItemSprite* sentTab_ = nullptr;
};

}  // namespace vantorra
