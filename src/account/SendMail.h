#pragma once

#include <memory>
#include <string>

#include "account/OutgoingMail.h"
#include "core/ui/VTLayer.h"
#include "engine/Geometry.h"

namespace vantorra {

class EditBox;
class Label;
class Menu;
class MenuItemSprite;
class MailSender;
class Sprite;

// The one compose panel of the game: a recipient, a text of up to 210 characters with its
// counter, Send and Cancel. It sends nothing itself: its parent, a MailSender, opens it as a
// child (open), may fill and lock the recipient, gets its two buttons, and sends what outgoing()
// gives it.
//
//   SendMail::open(*this, composePanel, SendMail::kPanelZ)->setRecipient(nickname, true);
//   ... Send(): confirm, then requestToServer(composePanel->outgoing().request(*global, tag));
//   ... "message_send_ok": sent.archive(*global); SendMail::close(composePanel);
class SendMail : public VTLayer {
 public:
  // The touch priorities a parent gives it: over the mail panel, over a pop-up screen (the
  // airlines of a city pair or of an airport, the alliance mailbox), over a first-level screen
  // (the airport hub, the rankings, the alliance management).
  static constexpr int kOverMailPanel = -171;
  static constexpr int kOverPopup = -153;
  static constexpr int kOverScreen = -151;
  static constexpr int kPanelZ = 2;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr int kRecipientLimit = 15;
  static constexpr int kContentLimit = 210;

  static std::shared_ptr<SendMail> create() { return createScreen<SendMail>(); }
  bool init() override;
  // Takes the priorities of its parent.
  void onEnter() override;

  // The parent's load and show: builds the panel once as its child (tag TAG_SEND_MAIL) and fades
  // it in; and the parent's close: fades it out, removes it and empties the slot. Each opening
  // after a close builds a fresh panel with empty boxes.
  static SendMail* open(VTLayer& parent, std::shared_ptr<SendMail>& slot, int z = kPanelZ);
  static void close(std::shared_ptr<SendMail>& slot);
  // The server took `mail`: it goes on top of its archive, the panel closes and the notice that
  // the mail was sent shows.
  static void sent(std::shared_ptr<SendMail>& slot, const OutgoingMail& mail);

  // Fills the recipient; a locked box cannot be changed.
  void setRecipient(const std::string& recipient, bool locked);
  // Another picture behind it all (the bug report's), the area of the file given.
  void setBackground(const std::string& file, Rect area);
  // Send only with both a recipient and a text; the counter.
  void updateView();
  // What the boxes hold as a mail.
  OutgoingMail outgoing() const;

  // The buttons: handed to the parent.
  void SendAction();
  void CancelAction();

  EditBox* recipientBox = nullptr;
  EditBox* contentBox = nullptr;
  Label* contentLabel = nullptr;
  Label* counterLabel = nullptr;
  MenuItemSprite* sendButton = nullptr;
  MenuItemSprite* cancelButton = nullptr;
  Sprite* background = nullptr;

 private:
  void createLayout();
  void contentEditing(bool editing);
  MailSender* sender() const;

  Menu* menu_ = nullptr;
};

// "n / 210" for the text.
std::string mailCounterText(std::string_view content);

}  // namespace vantorra
