/*
 * Edits the face and name of one aircraft's captain. The working copy is captainSex and
 * captainParts: init fills it from the stored packed face, or at random if there is none, the
 * handlers change it, and partSprites draws it. selectedPart links the part buttons to the two
 * arrows, which step that part alone. A valid name goes into the game state when the name box
 * reports it, but the face waits until saveCaptainImg is called. OK and exit are passed on to the
 * hub.
 */
#include "fleet/SetCaptain.h"

#include <fmt/printf.h>

#include "core/rules/EntryRules.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/EditBox.h"
#include "engine/MenuItemSprite.h"
#include "engine/Random.h"

namespace vantorra {
namespace {

// Where things stand, in design points.
constexpr Vec2 kBackgroundAt{568, 276};
constexpr Vec2 kTitleAt{188, 476};
constexpr Vec2 kFaceAt{344, 290};
constexpr Vec2 kNameBoxAt{344, 144};
constexpr Size kNameBoxSize{212, 48};
constexpr Vec2 kPreviousAt{196, 280};
constexpr Vec2 kNextAt{494, 280};
constexpr float kPartsX = 600;
constexpr float kPartsY = 292;
constexpr float kPartsStepX = 104;
constexpr float kPartsStepY = 92;
constexpr int kPartsPerRow = 4;
constexpr Rect kPartButtonRect{0, 0, 88, 78};
constexpr Vec2 kMaleAt{600, 400};
constexpr Vec2 kFemaleAt{704, 400};
constexpr Vec2 kRandomAt{912, 200};
constexpr Vec2 kOkAt{756, 98};
constexpr Vec2 kExitAt{950, 472};
constexpr float kNameSize = 28;
constexpr float kOkSize = 30;

// Opacities of the two sex buttons. For a captain without a face the unchosen one starts at 120;
// after a tap, or with a stored face, it is 76.
constexpr std::uint8_t kChosen = 255;
constexpr std::uint8_t kOtherAtStart = 120;
constexpr std::uint8_t kOther = 76;

// The chosen part's button wears its pressed picture while at rest, which marks it until another
// is picked.
std::string partButton(int part, bool chosen) {
  return fmt::sprintf(chosen ? "Image/Button/%s_btn_dn.png" : "Image/Button/%s_btn.png",
                      captainPartName(part));
}

// The index is used as it stands, here and for the captain's name, so currentPlaneIndex must be a
// row of the own fleet before the editor is created.
PlaneRecord& editedPlane(Global& g) {
  return g.planes[0][g.currentPlaneIndex];
}

}  // namespace

bool SetCaptain::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_2);
  setModal(kTouchPriority);
  // Comes before the face and name are set, because those steps work on the sprites, buttons and
  // name box made here.
  createLayout();
  const PlaneRecord& plane = editedPlane(*global);
  if (plane.captainFace == CaptainFace::kNone) {
    captainSex = CaptainFace::kMale;
    showSexButtons(kChosen, kOtherAtStart);
    // The drawn face lives only in this screen until it is saved, so the aircraft still counts as
    // having none.
    RandomSelect(nullptr);
  } else {
    const CaptainFace decoded = unpackCaptainFace(plane.captainFace);
    captainSex = decoded.sex;
    captainParts = decoded.parts;
    const bool male = captainSex == CaptainFace::kMale;
    showSexButtons(male ? kChosen : kOther, male ? kOther : kChosen);
    partSprites.show(face());
  }
  nameBox->setText(global->captainNames[global->currentPlaneIndex]);
  // Starts the arrows on the face part and marks its button; the buttons are all created unmarked.
  SelectParts(partButtons[CaptainFace::kFace]);
  return true;
}

void SetCaptain::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/captainpop_bg.png", kBackgroundAt, this);
  addGlowLabel(tr("Captain Appearance"), font, 2 * (18 - adjust), kTitleAt, Vec2(0, 0.5f), this);

  partSprites.add(this, kFaceAt, 1, 1);

  EntryBoxStyle style{
      kNameBoxSize, kLabelFont, kNameSize, kNameLength, EditBox::InputFlag::kSensitive,
      kMenuPriority};
  nameBox = addEntryBox(
      style, kNameBoxAt, [this](EditBox&) { saveCaptainName(); }, this, 2);
  nameBox->setPlaceholder(tr("<Type Captain Name>"));

  menu_ = addMenu(this, kMenuPriority, 3);
  const char* arrow = "Image/Button/arrow_l_btn.png";
  addMenuItemImage(
      arrow, "Image/Button/arrow_l_btn_dn.png", [this](Node* s) { PreviousPart(s); }, kPreviousAt,
      menu_);
  const char* rightArrow = "Image/Button/arrow_r_btn.png";
  addMenuItemImage(
      rightArrow, "Image/Button/arrow_r_btn_dn.png", [this](Node* s) { NextPart(s); }, kNextAt,
      menu_);
  for (int part = 0; part < CaptainFace::kPartCount; ++part) {
    // Part 5 falls in row 1, column 1: 600 + 104 = 704 across and 292 - 92 = 200 up. Seven parts
    // leave the eighth place, at 912, 200, to the random button.
    const int row = part / kPartsPerRow;
    const Vec2 at(kPartsX + kPartsStepX * static_cast<float>(part % kPartsPerRow),
                  kPartsY - kPartsStepY * static_cast<float>(row));
    MenuItemSprite* button = addMenuItemImage(
        partButton(part, false), partButton(part, true), [this](Node* s) { SelectParts(s); }, at,
        menu_);
    button->setTag(part);
    partButtons[part] = button;
  }
  maleButton = addMenuItemImage(
      "Image/Button/gender_m_btn.png", "Image/Button/gender_m_btn.png",
      [this](Node* s) { SelectSex(s); }, kMaleAt, menu_);
  maleButton->setTag(0);
  femaleButton = addMenuItemImage(
      "Image/Button/gender_f_btn.png", "Image/Button/gender_f_btn.png",
      [this](Node* s) { SelectSex(s); }, kFemaleAt, menu_);
  femaleButton->setTag(1);
  addMenuItemImage(
      "Image/Button/random_btn.png", "Image/Button/random_btn_dn.png",
      [this](Node* s) { RandomSelect(s); }, kRandomAt, menu_);
  okButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->OKFromSetCaptain();
      },
      kOkAt, menu_, 1, 1, trc("fleet pop-up", "OK"), "Font/helvetica bold.ttf", kOkSize);
  exitButton = addMenuItemImage(
      "Image/Button/exit_btn.png", "Image/Button/exit_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->CloseSetCaptain();
      },
      kExitAt, menu_);
}

void SetCaptain::showSexButtons(std::uint8_t male, std::uint8_t female) {
  maleButton->setOpacity(male);
  femaleButton->setOpacity(female);
}

// --- the handlers ---------------------------------------------------------------------------

void SetCaptain::SelectSex(Node* sender) {
  const bool male = sender->tag() == 0;
  captainSex = male ? CaptainFace::kMale : CaptainFace::kFemale;
  showSexButtons(male ? kChosen : kOther, male ? kOther : kChosen);
  // The highest number of a part depends on the sex, so a number from one might not exist for the
  // other. Tapping the sex already chosen resets the parts too.
  captainParts.fill(0);
  partSprites.show(face());
}

void SetCaptain::SelectParts(Node* sender) {
  const int tag = sender ? sender->tag() : CaptainFace::kFace;
  // A tag below 0 or past the last part falls back to kBody, which keeps selectedPart usable as an
  // index into captainParts. Without a sender the face is chosen.
  selectedPart = tag >= 0 && tag < CaptainFace::kBody ? tag : CaptainFace::kBody;
  for (int part = 0; part < CaptainFace::kPartCount; ++part) {
    changeButtonImage(partButtons[part], partButton(part, part == selectedPart), kPartButtonRect);
  }
}

void SetCaptain::NextPart(Node*) {
  PlaySound_plus_minus();
  std::int32_t& number = captainParts[selectedPart];
  // Numbers run from 0 to the maximum and wrap: with a maximum of 4, 3 goes to 4 and 4 to 0. A
  // stored number above the maximum also goes to 0.
  number = number >= captainPartMaximum(captainSex, selectedPart) ? 0 : number + 1;
  updateAvatar();
}

void SetCaptain::PreviousPart(Node*) {
  PlaySound_plus_minus();
  const std::int32_t highest = captainPartMaximum(captainSex, selectedPart);
  std::int32_t& number = captainParts[selectedPart];
  // Brought into range before the step, or one step down could still leave it too high. With a
  // maximum of 4, a stored 9 becomes 4 and then 3, while 0 wraps round to 4.
  if (number > highest) number = highest;
  number = number <= 0 ? highest : number - 1;
  updateAvatar();
}

void SetCaptain::RandomSelect(Node*) {
  for (int part = 0; part < CaptainFace::kPartCount; ++part) {
    // Dividing by the maximum plus one lets the maximum itself come up: for 4, the remainder by 5
    // is 0 to 4.
    captainParts[part] = randomNonNegative() % (captainPartMaximum(captainSex, part) + 1);
  }
  partSprites.show(face());
}

// Redraws just the part the arrows changed; a new sex or a random draw alters the whole face and
// shows face() instead.
void SetCaptain::updateAvatar() {
  partSprites.show(captainSex, selectedPart, captainParts[selectedPart]);
}

CaptainFace SetCaptain::face() const {
  CaptainFace result;
  result.sex = captainSex;
  result.parts = captainParts;
  return result;
}

void SetCaptain::saveCaptainName() {
  const std::string& text = nameBox->text();
  // A refused name leaves the stored one as it was, and the typed text stays in the box to be
  // corrected.
  if (!checkValidString2(text)) {
    showMessageBox(BOX_ALERT, MSG_ILLEGAL_TEXT_CHARACTERS);
    return;
  }
  global->captainNames[global->currentPlaneIndex] = text;
}

// Packs the working copy into the form that init unpacks; until this runs, the arrows leave the
// aircraft's record alone.
void SetCaptain::saveCaptainImg() {
  editedPlane(*global).captainFace = packCaptainFace(face());
}

}  // namespace vantorra
