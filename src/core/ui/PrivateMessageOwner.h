#pragma once

#include <memory>
#include <string>

#include "core/state/Ids.h"

namespace vantorra {

class MessageInMail;
class Node;

// A screen that keeps a message box of its own, as its child over everything else (z 9999), in
// place of the scene-wide one. The screen derives from this beside its layer base and names its
// role, which decides what the box's buttons do beyond hiding it.
class PrivateMessageOwner {
 public:
  enum class Role {
    kMail,      // confirm runs the owner's CloseMessageYes
    kChannel,   // confirm runs the owner's; closing 23 or 117 leaves the game
    kCredit,    // confirm keeps the stored handler
    kAccount,   // confirm runs the owner's
    kPassword,  // closing 20 tells the account panel
    kNickname,  // closing 162 tells the account panel
    kOther,     // closing only hides; cancel does nothing
  };

  explicit PrivateMessageOwner(Role role) : role_(role) {}
  virtual ~PrivateMessageOwner();

  Role messageRole() const { return role_; }
  // The confirm handler of the mail, channel and account screens.
  virtual void CloseMessageYes() {}

  void showMessageBox(BoxKind kind, int messageId);
  void showDelayMessageBox(BoxKind kind, int messageId);
  // The common reply rule's alerts in this box: 122 while the server runs the turn change, else
  // 15 with the reply in brackets.
  void replyFailedHere(const std::string& reply, bool delayed);
  // Builds the box once, then shows it.
  void loadMessageVC(bool delayed);
  // true fades the box in; false removes it at once.
  void showMessageVC(bool show, bool delayed);
  MessageInMail* messageBox() const { return box_.get(); }

 private:
  Role role_;
  std::shared_ptr<MessageInMail> box_;
};

}  // namespace vantorra
