/*
 * Builds one row of the alliance mailbox on top of the plain mail row and fills it for a received
 * mail, a sent mail or nothing. The text label and the three captioned buttons are made once and
 * from then on only shown, hidden or refilled, so a row can pass from one mail to another. Each
 * fill runs the base row's fill first and then adjusts its result. A button's place in the arrays
 * is its Action value, for drawing and for reading taps alike.
 */
#include "company/AllianceMailRow.h"

#include "account/SentMailArchive.h"
#include "company/AllianceMailList.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

// Offsets from the row's bottom left corner, inside the mail row's dark band: the request's text
// above, its buttons below.
constexpr Vec2 kRequestAt{524, 88};
constexpr Size kRequestSize{764, 52};
constexpr float kRequestSize22 = 22;
constexpr float kActionY = 34;
// These arrays are indexed by Action, so their order has to be that of the enum: grey at 262,
// yellow at 524, green at 786.
constexpr std::array<float, AllianceMailRow::kActions> kActionX{262, 524, 786};
constexpr float kActionScaleX = 0.82f;
constexpr float kActionScaleY = 0.72f;
constexpr float kCaptionSize = 24;
constexpr std::array<const char*, AllianceMailRow::kActions> kActionPictures{
    "Image/Button/gray_btn.png", "Image/Button/yello_btn.png", "Image/Button/green_btn.png"};
// Dark text on the amber button, light on the others.
constexpr std::array<Color3B, AllianceMailRow::kActions> kCaptionColours{
    Color3B{255, 255, 255}, Color3B{38, 26, 0}, Color3B{255, 255, 255}};

std::size_t indexOf(AllianceMailRow::Action action) {
  return static_cast<std::size_t>(action);
}

}  // namespace

std::shared_ptr<AllianceMailRow> AllianceMailRow::create() {
  auto row = std::make_shared<AllianceMailRow>();
  row->build();
  row->buildActions();
  // Comes last: it hides the label and buttons that buildActions has just made, through pointers
  // that are null until then.
  row->showNothing();
  return row;
}

void AllianceMailRow::buildActions() {
  requestLabel = addSizeLabel("", kScriptFont, kRequestSize22, kRequestAt, kRequestSize,
                              TextAlignment::kLeft, VerticalAlignment::kCenter, this);
  for (std::size_t i = 0; i < kActions; ++i) {
    const Vec2 at(kActionX[i], kActionY);
    actionButtons[i] = addImageScale(kActionPictures[i], at, kActionScaleX, kActionScaleY, this);
    actionCaptions[i] =
        addColorLabel("", kLabelFont, kCaptionSize, at, Vec2(0.5f, 0.5f), kCaptionColours[i], this);
  }
}

void AllianceMailRow::showAction(Action action, const std::string& caption) {
  const std::size_t i = indexOf(action);
  actionButtons[i]->setVisible(true);
  actionCaptions[i]->setString(caption);
  actionCaptions[i]->setVisible(true);
  // The caption hangs on the row and not on the scaled button, so the button's width is scaled by
  // hand. A picture 200 wide leaves 200 * 0.82 - 16 = 148 for the text.
  fitLabelWidth(actionCaptions[i], actionButtons[i]->contentSize().width * kActionScaleX - 16);
}

void AllianceMailRow::hideActions() {
  for (std::size_t i = 0; i < kActions; ++i) {
    actionButtons[i]->setVisible(false);
    actionCaptions[i]->setVisible(false);
  }
}

void AllianceMailRow::showAllianceMail(const AllianceMail& mail, const std::string& operatorNote) {
  showReceived(mail.shown(), -1, operatorNote);
  hideActions();
  if (mail.isMessage()) {
    requestLabel->setVisible(false);
    return;
  }
  // The server's requests and answers are answered by their own buttons and go once handled.
  contentLabel->setString(" ");
  requestLabel->setString(mail.content);
  requestLabel->setVisible(true);
  replyButton->setVisible(false);
  setReplyEnabled(false);
  setDeleteEnabled(false);
  // All buttons were hidden above, so each case shows just its own. A kind not listed here keeps
  // its text and gets no button.
  switch (mail.mailKind) {
    case AllianceMail::kCodeshareRequest:
      showAction(Action::kGrey, tr("Cancel"));
      showAction(Action::kYellow, tr("Codeshare"));
      showAction(Action::kGreen, tr("Check Route"));
      break;
    case AllianceMail::kCodeshareApproved:
    case AllianceMail::kCodeshareRefused:
      showAction(Action::kYellow, tr("OK"));
      break;
    case AllianceMail::kApplication:
      showAction(Action::kGrey, tr("Reject"));
      showAction(Action::kYellow, tr("Approve"));
      break;
    default:
      break;
  }
}

void AllianceMailRow::showSentToMembers(const SentMailEntry& entry, const std::string& members) {
  showSent(entry);
  hideActions();
  requestLabel->setVisible(false);
  // Found by comparing texts: the recipient in the entry has to be spelled exactly as `members` is
  // now.
  if (entry.recipient == members) setReplyEnabled(false);
}

void AllianceMailRow::showNothing() {
  showEmpty();
  hideActions();
  requestLabel->setString("");
  requestLabel->setVisible(false);
}

// `action` is written only on a hit; on false it keeps the caller's value.
bool AllianceMailRow::actionAt(Vec2 point, Action& action) const {
  for (std::size_t i = 0; i < kActions; ++i) {
    if (covers(actionButtons[i], point)) {
      action = static_cast<Action>(i);
      return true;
    }
  }
  return false;
}

}  // namespace vantorra
