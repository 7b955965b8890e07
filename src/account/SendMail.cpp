/*
 * Builds a compose panel with a recipient box, a text box, a character counter and two buttons,
 * and leaves the sending to its parent. open creates the panel in the parent's slot, onEnter takes
 * the touch priorities from that parent, and button presses go back to it as a MailSender. Edits
 * end in updateView, which refreshes the counter and decides whether Send is enabled. Once the
 * mail is sent, sent archives it and closes the panel.
 */
#include "account/SendMail.h"

#include <fmt/printf.h>

#include "account/MailSender.h"
#include "core/rules/EntryRules.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/MessageBox.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

// Where things stand, in design points. The picture's light cards lie under both boxes.
constexpr Vec2 kBackgroundAt{568, 380};
constexpr Vec2 kToAt{124, 470};
constexpr Size kRecipientSize{600, 48};
constexpr Vec2 kRecipientAt{520, 470};
// The least room between the recipient's caption and its box.
constexpr float kToGap = 8;
constexpr Size kContentSize{700, 104};
constexpr Vec2 kContentAt{470, 340};
// The text keeps clear of the card's edges.
constexpr float kContentPad = 12;
// The right end of the counter, in line with the right edges of both boxes: 520 + 600 / 2 and 470
// + 700 / 2 are both 820.
constexpr Vec2 kCounterAt{820, 422};
constexpr Vec2 kSendAt{925, 400};
constexpr Vec2 kCancelAt{925, 300};
constexpr float kButtonScale = 0.8f;
constexpr std::uint8_t kCoverOpacity = 150;

constexpr float kToSize = 36;
constexpr float kRecipientFontSize = 28;
constexpr float kContentFontSize = 24;
constexpr float kCounterSize = 24;
constexpr Color3B kInk{0, 0, 0};
constexpr Color3B kCounterColour{159, 179, 196};

}  // namespace

std::string mailCounterText(std::string_view content) {
  return fmt::sprintf("%d / %d", static_cast<int>(getStrlenUTF8(content)), SendMail::kContentLimit);
}

bool SendMail::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SEND_MAIL);
  // The layout comes first because updateView reads the boxes, the button and the counter made
  // there. Both boxes start empty, so Send starts disabled.
  createLayout();
  updateView();
  return true;
}

void SendMail::createLayout() {
  const int language = global->language;
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  background = addImage("Image/Mail/write_bg.png", kBackgroundAt, this);
  Label* to = addColorLabel(tr("To:"), fontForLanguage(language), kToSize - adjust, kToAt,
                            Vec2(0, 0.5f), colors::kWhite, this);
  // The caption is anchored at its left end, which leaves it 520 - 300 - 8 - 124 = 88 points
  // before the box.
  fitLabelWidth(to, kRecipientAt.x - kRecipientSize.width / 2 - kToGap - kToAt.x);

  EntryBoxStyle recipientStyle{.size = kRecipientSize,
                               .font = kLabelFont,
                               .fontSize = kRecipientFontSize,
                               .maxLength = kRecipientLimit};
  recipientBox = addEntryBox(
      recipientStyle, kRecipientAt, [this](EditBox&) { updateView(); }, this, 1);
  recipientBox->setFontColor(kInk);

  // Stands in for the box's own text while nobody is editing; contentEditing swaps the two. Its
  // area is 676 by 92 points, the card less the padding.
  contentLabel =
      addSizeLabel("", fontForLanguage(language), kContentFontSize, kContentAt,
                   Size(kContentSize.width - 2 * kContentPad, kContentSize.height - kContentPad),
                   TextAlignment::kLeft, VerticalAlignment::kCenter, this);
  contentLabel->setColor(kInk);
  EntryBoxStyle contentStyle{.size = kContentSize,
                             .font = fontForLanguage(language),
                             .fontSize = kContentFontSize,
                             .maxLength = kContentLimit};
  contentBox = addEntryBox(
      contentStyle, kContentAt, [this](EditBox&) { contentEditing(false); }, this, 1);
  contentBox->setFontColor(kInk);
  EditBoxDelegate delegate;
  delegate.editingDidBegin = [this](EditBox&) { contentEditing(true); };
  delegate.editingDidEnd = [this](EditBox&) { contentEditing(false); };
  contentBox->setDelegate(std::move(delegate));
  contentBox->textLabel()->setVisible(false);

  counterLabel = addColorLabel(mailCounterText(""), kLabelFont, kCounterSize, kCounterAt,
                               Vec2(1, 0.5f), kCounterColour, this);

  menu_ = addMenu(this);
  const float captionSize = (18 - adjust) * 2;
  const char* font = fontForLanguage(language);
  sendButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png", "Image/Button/gray_btn.png",
      [this](Node*) { SendAction(); }, kSendAt, menu_, kButtonScale, kButtonScale,
      trc("compose", "Send"), font, captionSize);
  cancelButton = addStrokeMenuItemImage(
      "Image/Button/gray_btn.png", "Image/Button/gray_btn_dn.png",
      [this](Node*) { CancelAction(); }, kCancelAt, menu_, kButtonScale, kButtonScale,
      trc("compose", "Cancel"), font, captionSize);
  fitButtonLabel(sendButton, 12);
  fitButtonLabel(cancelButton, 12);
}

void SendMail::onEnter() {
  // The priorities depend on the parent, so they wait until the panel is attached to one. A lower
  // number gets the touch first: with the panel at -151, its menu and boxes at -152 come before
  // its modal layer.
  const MailSender* parent = sender();
  const int priority = parent ? parent->composeTouchPriority() : kOverScreen;
  setModal(priority);
  menu_->setTouchPriority(priority - 1);
  recipientBox->setTouchPriority(priority - 1);
  contentBox->setTouchPriority(priority - 1);
  VTLayer::onEnter();
}

// Null when there is no parent or the parent is not a MailSender; the buttons then do nothing and
// onEnter falls back to kOverScreen.
MailSender* SendMail::sender() const {
  return dynamic_cast<MailSender*>(parent());
}

SendMail* SendMail::open(VTLayer& parent, std::shared_ptr<SendMail>& slot, int z) {
  // Noted before loadChildScreen fills the slot, so that a panel already open is not faded in
  // again.
  const bool fresh = !slot;
  SendMail* panel = parent.loadChildScreen(slot, z, TAG_SEND_MAIL);
  if (panel && fresh) panel->fadeIn(kFadeSeconds, kCoverOpacity);
  return panel;
}

// The slot is emptied at once, so that the parent sees no panel while this one fades and a new
// opening builds a fresh one.
void SendMail::close(std::shared_ptr<SendMail>& slot) {
  std::shared_ptr<SendMail> leaving = std::move(slot);
  if (!leaving) return;
  leaving->setOpacity(kCoverOpacity);
  SendMail* raw = leaving.get();
  raw->fadeOut(kFadeSeconds, [raw] { raw->removeFromParent(); });
}

// The archive and the notice do not depend on the slot: both still happen when the panel has
// already been closed.
void SendMail::sent(std::shared_ptr<SendMail>& slot, const OutgoingMail& mail) {
  mail.archive(Global::sharedGlobal());
  close(slot);
  showDelayMessageBox(BOX_NOTICE, MSG_MAIL_SENT);
}

void SendMail::setRecipient(const std::string& recipient, bool locked) {
  recipientBox->setText(recipient);
  recipientBox->setEnabled(!locked);
  updateView();
}

void SendMail::setBackground(const std::string& file, Rect area) {
  if (auto texture = Director::instance().textureCache().addImage(file)) {
    background->setSpriteFrame(SpriteFrame::create(texture, area));
  }
}

// During editing the box draws its own text and the label is hidden; afterwards the label takes
// over the box's text. Repeated calls with false do no harm.
void SendMail::contentEditing(bool editing) {
  contentBox->textLabel()->setVisible(editing);
  contentLabel->setVisible(!editing);
  if (!editing) contentLabel->setString(contentBox->text());
  updateView();
}

void SendMail::updateView() {
  sendButton->setEnabled(!recipientBox->text().empty() && !contentBox->text().empty());
  counterLabel->setString(mailCounterText(contentBox->text()));
}

OutgoingMail SendMail::outgoing() const {
  // The content passes through mailContent only here; the counter and the check for Send use the
  // text as it stands in the box.
  return OutgoingMail{recipientBox->text(), mailContent(contentBox->text())};
}

void SendMail::SendAction() {
  if (MailSender* parent = sender()) parent->Send();
}

void SendMail::CancelAction() {
  if (MailSender* parent = sender()) parent->CloseSendMail();
}

}  // namespace vantorra
