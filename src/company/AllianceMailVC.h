#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/Mailbox.h"
#include "company/AllianceMailList.h"
#include "core/ui/MessageCloseTarget.h"

namespace vantorra {

class Menu;

// The alliance mailbox over the alliance management: the alliance mail from the server and the
// alliance mail the player sent, from its archive, each on its tab; writing to every member or
// answering one, removals, each sender's logo fetched once, the answers to code shares asked of
// the player's routes and the taking up of those the player asked for, and the master's answer to
// an application to join.
class AllianceMailVC : public Mailbox, public MessageCloseTarget {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kControlPriority = -152;
  enum RequestTag : int {
    kListTag = 0,
    kRemoveTag = 1,
    kRemoveAllTag = 2,
    kSendTag = 3,
    kAcceptShareTag = 5,
    kDenyShareTag = 6,
    kTakeUpShareTag = 7,
    kApproveTag = 8,
    kRejectTag = 9,
    kMembersTag = 10,
  };

  static std::shared_ptr<AllianceMailVC> create() { return createScreen<AllianceMailVC>(); }
  bool init() override;

  // --- the toolbar and the rows
  void SendMailToMembers();           // write to every member
  void ReplyMail(int row) override;   // write back to the row's sender, or again to its recipient
  void DeleteMail(int row) override;  // asks, then removes the row
  void DeleteAllMail();
  // An application's buttons: Approve asks first, Reject answers at once.
  void ApproveApplication(int row);
  void RejectApplication(int row);
  // A code share's buttons: a request's Codeshare and Cancel ask first, Check Route opens the
  // route; an answer's OK takes an approval up or lets a refused route go.
  void Codeshare(int row);
  void Cancel(int row);
  void GoRouteDetail(int row);
  void ChangeViewByMessageClose(int messageId) override;

  // --- MailSender
  void Send() override;
  int composeTouchPriority() const override;

  void CloseMessageYes();
  void responseFromServer(const std::string& reply) override;

  // --- what the tests and the shots read
  const std::vector<AllianceMail>& received() const { return received_; }
  // The shots fill it without a server.
  void showReceived(std::vector<AllianceMail> mails);

 private:
  enum class SendKind { kOne, kMembers };

  int receivedCount() const override { return static_cast<int>(received_.size()); }
  void fillRow(Node& node, int row) override;
  void tapRow(int row, Vec2 point) override;
  void createLayout();
  void createToolbar();
  void openCompose(const std::string& recipient, SendKind kind);
  void sendComposed();
  // Asks the Yes of a confirmation for this screen, then shows it.
  void confirm(int messageId);
  bool selectedMail(AllianceMail::Kind kind) const;
  void removeSelected();
  void requestMessageData();
  void loadReceived(const std::string& reply);
  void mailSent(const std::string& reply);
  void removed(const std::string& reply);
  void removedAll(const std::string& reply);
  // The application answered once the member table is fresh: only an applicant it lists.
  void answerApplication(bool approve);
  void membersLoaded(const std::string& reply);
  void applicationAnswered(bool approved, const std::string& reply);
  std::string operatorNoteOf(const AllianceMail& mail) const;
  // The own route the selected mail names, by its id; -1 when the player has none with it.
  int routeOfSelected() const;
  void sendForSelectedRoute(int tag, const char* path);
  void shareAnswered(int tag, const std::string& reply);
  void shareTakenUp(const std::string& reply);
  // An error word of the server: said, and the mail goes, since it cannot be carried out.
  bool shareRefusedByServer(const std::string& reply);

  SendKind sendKind_ = SendKind::kOne;
  bool operatorView_ = false;
  bool approving_ = false;
  // The applicant's company id as the answer named it.
  std::int32_t answeredApplicant_ = 0;
  std::vector<AllianceMail> received_;
  OutgoingMail lastSent_;
  Menu* menu_ = nullptr;
};

}  // namespace vantorra
