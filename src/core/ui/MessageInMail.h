#pragma once

#include <memory>

#include "core/ui/Message.h"

namespace vantorra {

class PrivateMessageOwner;

// The message box a screen keeps for itself (see PrivateMessageOwner): the same look, its buttons
// answering the owner.
class MessageInMail : public Message {
 public:
  static constexpr int kTouchPriority = -175;

  static std::shared_ptr<MessageInMail> create() { return createScreen<MessageInMail>(); }
  bool init() override;
  void onEnter() override;

 protected:
  void closeBox() override;
  void quitRouting() override;
  void runConfirm() override;
  void cancelRouting() override {}

 private:
  PrivateMessageOwner* owner() const;
};

}  // namespace vantorra
