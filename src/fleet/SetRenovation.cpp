/*
 * Lets the player pick, in a modal pop-up, the satisfaction threshold that is kept in
 * global->renovationThreshold. Opening the pop-up resets that value; the two steppers change it
 * and then call updateView, which redraws the figure and disables a stepper at its limit. OK and
 * Cancel only pass control to the PlaneListDetail that is the pop-up's parent, so the threshold
 * reaches it through the global state.
 */
#include "fleet/SetRenovation.h"

#include <fmt/printf.h>

#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "fleet/PlaneListDetail.h"

namespace vantorra {
namespace {

// Where things stand, in design points.
constexpr Vec2 kBackgroundAt{568, 320};
constexpr Vec2 kTitleAt{332, 476};
constexpr Vec2 kSubtitleAt{568, 416};
constexpr Vec2 kDescriptionAt{568, 272};
constexpr Size kDescriptionBox{520, 80};
constexpr Vec2 kValueAt{568, 352};
constexpr Vec2 kMinusAt{452, 354};
constexpr Vec2 kPlusAt{684, 354};
constexpr Vec2 kCancelAt{452, 196};
constexpr Vec2 kOkAt{684, 196};
constexpr Color3B kYellow{255, 230, 0};

// Minus works above 9 and Plus below 56: the threshold stays within 5 to 60.
constexpr int kLowest = SetRenovation::kStep;
constexpr int kHighest = SetRenovation::kStartThreshold;

// Finds the fleet list through the parent link. A missing parent or one of another type gives
// null, and OK and Cancel then do nothing.
PlaneListDetail* host(Node* node) {
  return node ? dynamic_cast<PlaneListDetail*>(node->parent()) : nullptr;
}

}  // namespace

bool SetRenovation::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_2);
  setModal(kTouchPriority);
  // An earlier choice is dropped on opening. Both this line and createLayout must come before
  // updateView, which reads the threshold and uses the label and buttons made there.
  global->renovationThreshold = kStartThreshold;
  createLayout();
  updateView();
  return true;
}

void SetRenovation::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/setprice_bg.png", kBackgroundAt, this);
  addGlowLabel(tr("Set Renovation"), font, 2 * (18 - adjust), kTitleAt, Vec2(0, 0.5f), this);
  Label* subtitle = addLabel(tr("Set standard satisfaction"), font, 32 - adjust, kSubtitleAt, this);
  fitLabelWidth(subtitle, kDescriptionBox.width);
  addSizeLabel(tr("Renovation will be started only for below standard satisfaction"), font,
               24 - adjust, kDescriptionAt, kDescriptionBox, TextAlignment::kCenter,
               VerticalAlignment::kCenter, this);
  valueLabel = addColorLabel("", kLabelFont, 40, kValueAt, Vec2(0.5f, 0.5f), kYellow, this);

  Menu* menu = addMenu(this, kMenuPriority);
  minusButton = addMenuItemImage(
      "Image/Button/-_btn.png", "Image/Button/-_btn_dn.png", "Image/Button/-_btn.png",
      [this](Node* s) { Minus(s); }, kMinusAt, menu);
  plusButton = addMenuItemImage(
      "Image/Button/+_btn.png", "Image/Button/+_btn_dn.png", "Image/Button/+_btn.png",
      [this](Node* s) { Plus(s); }, kPlusAt, menu);
  cancelButton = addStrokeMenuItemImage(
      "Image/Button/gray_btn.png", "Image/Button/gray_btn_dn.png",
      [this](Node*) {
        if (PlaneListDetail* list = host(this)) list->CloseSetRenovation();
      },
      kCancelAt, menu, 1, 1, trc("fleet pop-up", "Cancel"), font, 30 - adjust);
  okButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png",
      [this](Node*) {
        if (PlaneListDetail* list = host(this)) list->OkFromSetRenovation();
      },
      kOkAt, menu, 1, 1, trc("fleet pop-up", "OK"), font, 30 - adjust);
}

void SetRenovation::updateView() {
  const int value = global->renovationThreshold;
  valueLabel->setString(fmt::sprintf("%d %%", value));
  // Minus is off at 5 and Plus is off at 60, so the pop-up opens with Plus disabled.
  minusButton->setEnabled(value > kLowest);
  plusButton->setEnabled(value < kHighest);
}

void SetRenovation::Minus(Node*) {
  PlaySound_plus_minus();
  // The threshold is a whole number, so a step is taken from 10 or more and cannot land below 5:
  // 10 becomes 5, and 5 stays.
  if (global->renovationThreshold > kLowest + 4) global->renovationThreshold -= kStep;
  updateView();
}

void SetRenovation::Plus(Node*) {
  PlaySound_plus_minus();
  // The mirror of Minus: 55 becomes 60, and 60 stays. The sound and the redraw happen either way.
  if (global->renovationThreshold < kHighest - 4) global->renovationThreshold += kStep;
  updateView();
}

}  // namespace vantorra
