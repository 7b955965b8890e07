/*
 * Gives a screen its own message box, built on the first request and dropped when hidden. Requests
 * pass through Global just as for the scene's box, because the box reads its content there while
 * it is created.
 */
#include "core/ui/PrivateMessageOwner.h"

#include "core/protocol/Reply.h"
#include "core/state/Global.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageInMail.h"

namespace vantorra {

PrivateMessageOwner::~PrivateMessageOwner() = default;

void PrivateMessageOwner::showMessageBox(BoxKind kind, int messageId) {
  Global& g = Global::sharedGlobal();
  g.messageKind = kind;
  g.messageId = static_cast<MessageId>(messageId);
  loadMessageVC(false);
}

void PrivateMessageOwner::showDelayMessageBox(BoxKind kind, int messageId) {
  Global& g = Global::sharedGlobal();
  g.messageKind = kind;
  g.messageId = static_cast<MessageId>(messageId);
  loadMessageVC(true);
}

void PrivateMessageOwner::replyFailedHere(const std::string& reply, bool delayed) {
  int id = MSG_TURNOVER_RUNNING;
  if (!isTurnoverRunning(reply)) {
    id = MSG_COMMUNICATION_ERROR;
    // Stored before the box is requested, since the box reads it only while being built.
    Global::sharedGlobal().messageExtraText = bracketed(reply);
  }
  if (delayed) {
    showDelayMessageBox(BOX_ALERT, id);
  } else {
    showMessageBox(BOX_ALERT, id);
  }
}

void PrivateMessageOwner::loadMessageVC(bool delayed) {
  // This class is not a Node itself, so the cast crosses to the screen's layer base; without one
  // no box is built.
  auto* host = dynamic_cast<Node*>(this);
  if (!box_ && host) {
    box_ = MessageInMail::create();
    host->addChild(box_, Message::kZOrder);
  }
  forgetMessageExtraText();
  showMessageVC(true, delayed);
}

void PrivateMessageOwner::showMessageVC(bool show, bool delayed) {
  if (!box_) return;
  if (show) {
    box_->show(delayed);
    return;
  }
  // Emptying box_ first lets a new box be built from here on, while the local pointer keeps the
  // old one alive through its removal.
  auto box = std::move(box_);
  box->closeMessageVCAnimationDidStop();
}

}  // namespace vantorra
