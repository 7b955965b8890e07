#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/MailList.h"
#include "account/Mailbox.h"
#include "core/ui/PrivateMessageOwner.h"

namespace vantorra {

class Menu;

// The mail panel over the world map: the mail the player received, from the server, and the mail
// the player sent, from the archive, each on its tab; writing to a player, to every player (a
// credit) or to the operators; replies, removals, and each sender's logo fetched once. It keeps
// a message box of its own.
class Mail : public Mailbox, public PrivateMessageOwner {
 public:
  static constexpr int kTouchPriority = -165;
  static constexpr int kControlPriority = -166;
  enum RequestTag : int {
    kListTag = 0,
    kRemoveTag = 1,
    kRemoveAllTag = 2,
    kSendTag = 3,
    kSendToAllTag = 4,
  };

  static std::shared_ptr<Mail> create() { return createScreen<Mail>(); }
  Mail();
  bool init() override;

  // --- the toolbar and the rows
  void SendMailAction();              // write to anyone
  void SendMailToAll();               // write to every player of the channel
  void ReplyMail(int row) override;   // write back to the row's sender, or again to its recipient
  void BugReport();                   // write to the operators
  void DeleteMail(int row) override;  // asks, then removes the row
  void DeleteAllMail();

  // --- MailSender
  void Send() override;
  int composeTouchPriority() const override;

  void CloseMessageYes() override;
  void responseFromServer(const std::string& reply) override;

  // --- what the tests and the shots read
  const std::vector<ReceivedMail>& received() const { return received_; }
  bool operatorView() const { return operatorView_; }
  // The shots fill it without a server.
  void showReceived(std::vector<ReceivedMail> mails);

 private:
  enum class SendKind { kOne, kEveryone };

  int receivedCount() const override { return static_cast<int>(received_.size()); }
  void fillRow(Node& node, int row) override;
  void tapRow(int row, Vec2 point) override;
  void createLayout();
  void createToolbar();
  void openCompose(const std::string& recipient, bool locked, SendKind kind);
  void sendComposed(int tag);
  void requestMessageData();
  void loadReceived(const std::string& reply);
  void mailSent(int tag, const std::string& reply);
  void removed(const std::string& reply);
  void removedAll(const std::string& reply);
  // Alert 15 with the reply in brackets on the panel's own box.
  void replyFailed(const std::string& reply);
  int badgeLogoOf(const ReceivedMail& mail) const;
  std::string operatorNoteOf(const ReceivedMail& mail) const;

  SendKind sendKind_ = SendKind::kOne;
  bool operatorView_ = false;
  std::vector<ReceivedMail> received_;
  OutgoingMail lastSent_;
  Menu* menu_ = nullptr;
};

}  // namespace vantorra
