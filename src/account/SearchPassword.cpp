/*
 * Builds the password-reset panel on top of the base panel: picture, heading, explanation, the
 * stored ID, the address field and the buttons. The two rows line up because labels end at one x
 * and values start at another. Only the address box is kept in a member, so that the typed text
 * can be read later.
 */
#include "account/SearchPassword.h"

#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

// The panel's picture (760 by 440 at the centre of the screen) has its header band behind the
// heading and a frame round the white field of the address.
constexpr Vec2 kHeadingAt{220, 495};
constexpr Vec2 kExplanationAt{510, 400};
constexpr Size kExplanationBox{580, 70};
constexpr float kLabelRight = 440;
constexpr float kValueLeft = 460;
constexpr float kIdRowY = 320;
constexpr float kEmailRowY = 250;
constexpr Size kEmailBoxSize{360, 48};
constexpr float kButtonsY = 160;
constexpr float kHeadingSize = 50;
constexpr float kExplanationSize = 26;
constexpr float kFieldSize = 36;

}  // namespace

bool SearchPassword::init() {
  // The inherited font and fontSizeAdjust are used below, so a failed base stops the build before
  // anything is added.
  if (!TitlePanel::init()) return false;
  addImage("Image/Title/forgotpw_bg.png", Vec2(568, 320), this);
  addColorLabel(tr("Reset Password"), font, kHeadingSize - fontSizeAdjust, kHeadingAt,
                Vec2(0, 0.5f), colors::kWhite, this);
  addSizeLabel(tr("Please enter your e-mail address.  We will send you an e-mail shortly to reset "
                  "your password."),
               font, kExplanationSize - fontSizeAdjust, kExplanationAt, kExplanationBox,
               TextAlignment::kLeft, VerticalAlignment::kCenter, this);
  addFieldLabel(tr("User ID :"), kFieldSize, kLabelRight, kIdRowY);
  addStoredId(kFieldSize, kValueLeft, kIdRowY);
  addFieldLabel(tr("E-Mail :"), kFieldSize, kLabelRight, kEmailRowY);
  // The box is placed by its centre: 460 + 360 / 2 = 640 puts its left edge at 460, under the
  // stored ID.
  emailBox = addEntryBox(kEmailBoxSize, Vec2(kValueLeft + kEmailBoxSize.width / 2, kEmailRowY),
                         kMaxEmailLength, EditBox::InputFlag::kSensitive,
                         Sprite::create("Image/Empty/1010.png"));
  addButtons(kButtonsY);
  return true;
}

}  // namespace vantorra
