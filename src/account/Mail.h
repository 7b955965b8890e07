#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/MailList.h"
#include "account/MailSender.h"
#include "account/OutgoingMail.h"
#include "account/SentMailArchive.h"
#include "core/ui/CVTLayer.h"
#include "core/ui/PrivateMessageOwner.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class RecycledList;
class SendMail;

// The mail panel over the world map: the mail the player received, from the server, and the mail
// the player sent, from the archive, each on its tab; writing to a player, to every player (a
// credit) or to the operators; replies, removals, and each sender's logo fetched once. It keeps
// a message box of its own.
class Mail : public CVTLayer, public PrivateMessageOwner, public MailSender {
 public:
  static constexpr int kTouchPriority = -165;
  static constexpr int kControlPriority = -166;
  enum RequestTag : int {
    kListTag = 0,
    kRemoveTag = 1,
    kRemoveAllTag = 2,
    kSendTag = 3,
    kSendToAllTag = 4,
    kLogoTag = 1001,
  };
  enum class Tab { kReceived, kSent };

  static std::shared_ptr<Mail> create() { return createScreen<Mail>(); }
  Mail();
  bool init() override;

  // --- the toolbar and the rows
  void SendMailAction();     // write to anyone
  void SendMailToAll();      // write to every player of the channel
  void ReplyMail(int row);   // write back to the row's sender, or again to its recipient
  void BugReport();          // write to the operators
  void DeleteMail(int row);  // asks, then removes the row
  void DeleteAllMail();
  void MessagesReceived();
  void SentMessagses();

  // --- MailSender
  void Send() override;
  void CloseSendMail() override;
  int composeTouchPriority() const override;

  void CloseMessageYes() override;
  void responseFromServer(const std::string& reply) override;
  void responseFromServerImage(const Image& image) override;

  // --- what the tests and the shots read
  Tab tab() const { return tab_; }
  int rowCount() const;
  const std::vector<ReceivedMail>& received() const { return received_; }
  const std::vector<SentMailEntry>& sent() const { return sent_; }
  bool operatorView() const { return operatorView_; }
  SendMail* composePanel() const { return composePanel_.get(); }
  RecycledList* list() const { return list_.get(); }
  Label* emptyLabel() const { return emptyLabel_; }
  MenuItemSprite* deleteAllButton() const { return deleteAllButton_; }
  MenuItemSprite* receivedTabButton() const { return receivedTab_; }
  MenuItemSprite* sentTabButton() const { return sentTab_; }
  // The shots fill it without a server.
  void showReceived(std::vector<ReceivedMail> mails);
  void showSent(std::vector<SentMailEntry> entries);

 protected:
  void requestFailed(const Completion& completion) override;

 private:
  enum class SendKind { kOne, kEveryone };

  void createLayout();
  void createToolbar();
  void createList();
  void fillRow(Node& node, int row);
  void tapRow(int row, Vec2 point);
  void updateScrollList();
  void openCompose(const std::string& recipient, bool locked, SendKind kind);
  void sendComposed(int tag);
  void requestMessageData();
  void loadReceived(const std::string& reply);
  void fetchNextLogo();
  void finishLogoDownload();
  void mailSent(int tag, const std::string& reply);
  void removed(const std::string& reply);
  void removedAll(const std::string& reply);
  void removeSentRow(int row);
  // After a row went: the rows above it stay where they were.
  void keepRowsAbove();
  // Alert 15 with the reply in brackets on the panel's own box.
  void replyFailed(const std::string& reply);
  int badgeLogoOf(const ReceivedMail& mail) const;
  std::string operatorNoteOf(const ReceivedMail& mail) const;

  Tab tab_ = Tab::kReceived;
  SendKind sendKind_ = SendKind::kOne;
  bool operatorView_ = false;
  int selectedRow_ = -1;
  int logoCursor_ = -1;
  std::vector<ReceivedMail> received_;
  std::vector<SentMailEntry> sent_;
  std::optional<SentMailArchive> archive_;
  OutgoingMail lastSent_;

  std::shared_ptr<SendMail> composePanel_;
  std::shared_ptr<RecycledList> list_;
  Menu* menu_ = nullptr;
  Label* emptyLabel_ = nullptr;
  MenuItemSprite* deleteAllButton_ = nullptr;
  MenuItemSprite* receivedTab_ = nullptr;
  MenuItemSprite* sentTab_ = nullptr;
};

}  // namespace vantorra
