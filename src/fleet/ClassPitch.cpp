/*
 * Lets the player set one class's seat pitch by moving the right seat, whose distance from the
 * left one is the working value. A drag or a button step goes through placeRightSeat, which holds
 * the range, and then updateView, which reads the distance back, stores whole inches in the
 * workspace and refreshes texts and buttons. Holding a button starts a timer that repeats the step
 * until the touch ends, leaves the button or the range runs out.
 */
#include "fleet/ClassPitch.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/rules/Cabin.h"
#include "core/state/BuiltInTables.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "fleet/SetClass.h"

namespace vantorra {
namespace {

constexpr Vec2 kWindowAt{568, 320};
constexpr Vec2 kTitleAt{568, 508};
constexpr float kTitleSize = 32;
constexpr Vec2 kClassAt{568, 470};
constexpr Vec2 kHintAt{568, 438};
constexpr float kTextSize = 22;
constexpr float kRatingY = 410;
constexpr float kRatingSize = 26;
constexpr Vec2 kPitchAt{568, 214};
constexpr float kPitchSize = 34;
constexpr Vec2 kMinusAt{412, 214};
constexpr Vec2 kPlusAt{724, 214};
constexpr Vec2 kOkAt{568, 146};
constexpr float kOkScaleX = 0.7f;
constexpr float kOkScaleY = 0.8f;
constexpr float kOkSize = 28;

constexpr Color3B kPressed{100, 100, 100};
constexpr std::uint8_t kEnabledOpacity = 255;
constexpr std::uint8_t kDisabledButtonOpacity = 120;
constexpr float kStretchLimit = 1.4f;

constexpr char kWindow[] = "Image/Background/buyairplane window4.png";
constexpr char kMinusPicture[] = "Image/Button/pitch_minus_btn.png";
constexpr char kPlusPicture[] = "Image/Button/pitch_plus_btn.png";
constexpr char kRepeatKey[] = "PitchRepeat";

// Only marked for translation here; updateView translates the entry that pitchRating picks, so the
// order must match its result.
const char* const kRatings[] = {trcNoop("pitch rating", "Poor"), trcNoop("pitch rating", "Good"),
                                trcNoop("pitch rating", "Best")};

}  // namespace

bool ClassPitch::init() {
  if (!VTLayer::init()) return false;
  level_ = cabinScreenLevel(1);
  setTag(level_.tag);
  setModal(level_.touchPriority);
  // Clamped before createLayout, which uses the class as an index into the names and pitches and
  // in the picture files.
  travelClass = std::clamp(global->pitchEditClass, 0, static_cast<int>(kClassCount) - 1);
  createLayout();
  RepeatOff();
  updateView();
  return true;
}

void ClassPitch::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  const std::size_t c = static_cast<std::size_t>(travelClass);
  addImage(kWindow, kWindowAt, this);
  addGlowLabel(tr("Seating Pitch"), font, kTitleSize - adjust, kTitleAt, Vec2(0.5f, 0.5f), this);
  // The class's name reads the same in every language.
  addCabinLabel(std::string(kClassNames[c]), kTextSize, kClassAt, Vec2(0.5f, 0.5f), colors::kWhite,
                this);
  addCabinLabel(tr("Touch and move the right side seat."), kTextSize, kHintAt, Vec2(0.5f, 0.5f),
                kHintColour, this);

  leftSeat = addImage(fmt::sprintf("Image/Misc/buyairplane_pitch_%d.png", travelClass),
                      Vec2(kLeftSeatX, kSeatY), this);
  // Starts on top of the left seat; placeRightSeat below moves it to the stored pitch.
  rightSeat = addImage(fmt::sprintf("Image/Misc/buyairplane_pitch_%d_btn.png", travelClass),
                       Vec2(kLeftSeatX, kSeatY), this);
  // The extra point keeps the truncation in updateView from losing an inch. A pitch of 31 is 111.6
  // points, placed at 112.6, which reads back as 31.28 and so 31; exactly 111.6 could come back as
  // just under 31 and show 30.
  placeRightSeat(static_cast<float>(pitchInUse(c, global->cabinPitches[c])) + 1 / kPointsPerInch);

  pitchLabel = addCabinLabel("", kPitchSize, kPitchAt, Vec2(0.5f, 0.5f), kFigureColour, this);
  ratingLabel = addCabinLabel("", kRatingSize, Vec2(kLeftSeatX, kRatingY), Vec2(0.5f, 0.5f),
                              kFigureColour, this);
  minusButton = addImage(kMinusPicture, kMinusAt, this);
  plusButton = addImage(kPlusPicture, kPlusAt, this);

  auto* menu = addMenu(this, level_.menuPriority);
  addMenuItemImageLabel(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png", "",
      [this](Node*) {
        // The pitch is already in the workspace, as updateView stores it on each change, so OK
        // only has to close the pop-up.
        if (auto* partition = dynamic_cast<SetClass*>(parent())) partition->CloseClassPitch();
      },
      kOkAt, menu, kOkScaleX, kOkScaleY, "OK", font, kOkSize - adjust);
}

float ClassPitch::inchesApart() const {
  return (rightSeat->position().x - leftSeat->position().x) / kPointsPerInch;
}

// Both limits also get one point extra, for the same truncation. With a base of 30 the seat stops
// at 412 + 108 + 1 = 521, read as 30 inches, and at 412 + 151.2 + 1 = 564.2, read as 42.
void ClassPitch::placeRightSeat(float inches) {
  const float base = static_cast<float>(kClassBasePitch[static_cast<std::size_t>(travelClass)]);
  const float left = leftSeat->position().x;
  float x = left + inches * kPointsPerInch;
  if (inches <= base) {
    x = left + base * kPointsPerInch + 1;
  } else if (inches >= base * kStretchLimit) {
    x = left + base * kStretchLimit * kPointsPerInch + 1;
  }
  rightSeat->setPosition(x, kSeatY);
}

void ClassPitch::updateView() {
  const std::size_t c = static_cast<std::size_t>(travelClass);
  const float base = static_cast<float>(kClassBasePitch[c]);
  const float apart = inchesApart();
  // Drops the fraction: 33.6 inches apart is stored and shown as 33, while the seat stays where it
  // is.
  const int pitch = static_cast<int>(apart);
  global->cabinPitches[c] = pitch;
  pitchLabel->setString(fmt::sprintf("%d Inches", pitch));
  ratingLabel->setString(trc("pitch rating", kRatings[pitchRating(c, pitch)]));
  ratingLabel->setPosition((leftSeat->position().x + rightSeat->position().x) / 2, kRatingY);

  // The margin of an inch allows for the extra point at the lower limit. With a base of 30 the
  // seat rests there at 30.28, which disables minus, while 31.28 still allows a step. At the upper
  // limit 42.28 is not below 42, so plus is disabled.
  minusEnabled = apart > base + 1;
  plusEnabled = apart < base * kStretchLimit;
  minusButton->setOpacity(minusEnabled ? kEnabledOpacity : kDisabledButtonOpacity);
  plusButton->setOpacity(plusEnabled ? kEnabledOpacity : kDisabledButtonOpacity);
  // A held button stops repeating once its side of the range is used up. The cleared direction
  // also tells touchBegan not to start the timer.
  if ((repeatDirection == 1 && !plusEnabled) || (repeatDirection == 2 && !minusEnabled)) {
    RepeatOff();
  }
  highlighted();
}

// --- stepping -----------------------------------------------------------------------------

void ClassPitch::step(float inches) {
  PlaySound_plus_minus();
  // Steps from the seat's real distance, not the whole inches shown, so a fraction left by a drag
  // stays: 33.6 becomes 34.6, unless a limit is met.
  placeRightSeat(inchesApart() + inches);
  updateView();
}

void ClassPitch::Plus() {
  if (plusEnabled) step(1);
}

void ClassPitch::Minus() {
  if (minusEnabled) step(-1);
}

void ClassPitch::PlusRepeat() {
  if (plusPressed) Plus();
}

void ClassPitch::MinusRepeat() {
  if (minusPressed) Minus();
}

void ClassPitch::BtnTimerOn() {
  repeatStarted = true;
  // The first tick comes after the delay, the later ones at the interval; each goes through
  // timerFiredBtn, which picks the button by repeatDirection.
  schedule(
      kRepeatKey, [this](float dt) { timerFiredBtn(dt); }, kRepeatInterval, Node::kRepeatForever,
      kRepeatDelay);
}

void ClassPitch::BtnTimerOff() {
  repeatStarted = false;
  unschedule(kRepeatKey);
}

void ClassPitch::timerFiredBtn(float) {
  if (repeatDirection == 1) {
    PlusRepeat();
  } else if (repeatDirection == 2) {
    MinusRepeat();
  }
}

// Leaves the pressed flags alone, so a button held at its limit stays dark until the touch ends or
// slides off.
void ClassPitch::RepeatOff() {
  repeatDirection = 0;
  BtnTimerOff();
}

void ClassPitch::highlighted() {
  minusButton->setColor(minusPressed ? kPressed : colors::kWhite);
  plusButton->setColor(plusPressed ? kPressed : colors::kWhite);
}

// --- touches ------------------------------------------------------------------------------

bool ClassPitch::touchBegan(Touch& touch) {
  const Vec2 at = touch.location;
  // The seat is tested first, so it wins where it overlaps a button.
  if (rightSeat->boundingBox().contains(at)) {
    draggingSeat = true;
  } else if (plusEnabled && plusButton->boundingBox().contains(at)) {
    plusPressed = true;
    repeatDirection = 1;
    Plus();
    // The first step may already have reached the limit, in which case updateView has reset the
    // direction and no timer is wanted.
    if (repeatDirection == 1) BtnTimerOn();
  } else if (minusEnabled && minusButton->boundingBox().contains(at)) {
    minusPressed = true;
    repeatDirection = 2;
    Minus();
    if (repeatDirection == 2) BtnTimerOn();
  }
  highlighted();
  // Claims the touch even when it hit nothing.
  return true;
}

void ClassPitch::touchMoved(Touch& touch) {
  const Vec2 at = touch.location;
  if (draggingSeat) {
    // The seat's position goes to the finger's x, wherever the seat was grabbed, within the
    // limits.
    placeRightSeat((at.x - leftSeat->position().x) / kPointsPerInch);
    updateView();
    return;
  }
  // Sliding off the button ends the press for good: the flags are cleared, so sliding back does
  // not resume it.
  if ((plusPressed && !plusButton->boundingBox().contains(at)) ||
      (minusPressed && !minusButton->boundingBox().contains(at))) {
    plusPressed = minusPressed = false;
    RepeatOff();
    highlighted();
  }
}

void ClassPitch::touchEnded(Touch&) {
  draggingSeat = false;
  plusPressed = minusPressed = false;
  RepeatOff();
  highlighted();
}

void ClassPitch::onExit() {
  // Stops the repeat when the pop-up leaves the screen with a button still held.
  RepeatOff();
  VTLayer::onExit();
}

}  // namespace vantorra
