#pragma once

namespace vantorra {

// A screen that opens the compose panel (SendMail) as its child. The panel hands its two buttons
// to it and takes its touch priorities from it; the screen confirms, sends and archives.
class MailSender {
 public:
  virtual ~MailSender() = default;
  // The panel's Send: the screen asks its confirmation, then sends the panel's outgoing mail.
  virtual void Send() = 0;
  // The panel's Cancel: the screen closes the panel.
  virtual void CloseSendMail() = 0;
  // The priority at which the panel takes every touch; its menu and boxes take the next lower
  // one, so that they are served first. One of SendMail's kOver... priorities.
  virtual int composeTouchPriority() const = 0;
};

}  // namespace vantorra
