/*
 * Lets the player set an asking price in a modal pop-up, with the price kept in global->sellPrice
 * and the aircraft's value in value_. The price rules come from the asking-price functions, which
 * work from that value; this class applies their answers and redraws the figure. Minus, Plus and
 * revalue can each change the price once init has opened it. OK and Cancel are handed to the
 * SellPlane that is the pop-up's parent.
 */
#include "fleet/SetSellPrice.h"

#include <fmt/printf.h>

#include "core/rules/Money.h"
#include "core/rules/PlaneSale.h"
#include "core/state/Global.h"
#include "core/text/Language.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "fleet/SellPlane.h"

namespace vantorra {
namespace {

// Where things stand, in design points: the price between its two steppers, the warning under
// it, the two buttons at the foot of the pop-up.
constexpr Vec2 kBackgroundAt{568, 320};
constexpr Vec2 kTitleAt{568, 478};
constexpr Vec2 kPromptAt{568, 420};
constexpr Vec2 kPriceAt{568, 362};
constexpr Vec2 kMinusAt{388, 362};
constexpr Vec2 kPlusAt{748, 362};
constexpr Vec2 kWarningAt{568, 276};
constexpr Vec2 kCancelAt{448, 188};
constexpr Vec2 kOkAt{688, 188};
constexpr float kTextWidth = 540;
constexpr float kButtonMargin = 16;

constexpr float kTitleSize = 26;
constexpr float kPromptSize = 32;
constexpr float kPriceSize = 32;
constexpr float kWarningSize = 30;
constexpr float kCaptionSize = 32;
constexpr Color3B kYellow{255, 255, 0};

// Gives null when the pop-up has no parent or its parent is not a SellPlane; OK and Cancel then
// have no effect.
SellPlane* sellPlaneOf(Node* node) {
  return node ? dynamic_cast<SellPlane*>(node->parent()) : nullptr;
}

}  // namespace

bool SetSellPrice::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_3);
  setModal(kTouchPriority);
  createLayout();
  // The opening price replaces whatever an earlier sale left in the global state. It must be set
  // before updateView, which prints it into the label that createLayout made empty.
  global->sellPrice = openingAskingPrice(value_);
  updateView();
  return true;
}

void SetSellPrice::createLayout() {
  const int language = global->language;
  const std::string font = fontForLanguage(language);
  // Japanese keeps the condensed face on the buttons.
  const std::string buttonFont = language == kJapanese ? kLabelFont : font;
  addImage("Image/Background/setprice_bg.png", kBackgroundAt, this);
  titleLabel = addGlowLabel(tr("Register on the Market"), font, kTitleSize, kTitleAt,
                            Vec2(0.5f, 0.5f), this);
  promptLabel = addLabel(tr("Set the Selling price of the plane."), font, kPromptSize, kPromptAt,
                         Vec2(0.5f, 0.5f), this);
  priceLabel = addColorLabel("", kLabelFont, kPriceSize, kPriceAt, Vec2(0.5f, 0.5f), kYellow, this);
  float warningSize = kWarningSize;
  // The warning has a fixed box, so two languages get smaller text: German 30 - 2 = 28, Japanese
  // 30 - 6 = 24.
  if (language == kGerman) warningSize -= 2;
  if (language == kJapanese) warningSize -= 6;
  warningLabel = addSizeLabel(tr("After register, you can not use it any more."), font, warningSize,
                              kWarningAt, Size(kTextWidth, 72), TextAlignment::kCenter,
                              VerticalAlignment::kCenter, this);
  fitLabelWidth(promptLabel, kTextWidth);

  Menu* menu = addMenu(this, kMenuPriority);
  minusButton = addMenuItemImage(
      "Image/Button/-_btn.png", "Image/Button/-_btn_dn.png", [this](Node*) { Minus(); }, kMinusAt,
      menu);
  plusButton = addMenuItemImage(
      "Image/Button/+_btn.png", "Image/Button/+_btn_dn.png", [this](Node*) { Plus(); }, kPlusAt,
      menu);
  cancelButton = addStrokeMenuItemImage(
      "Image/Button/gray_btn.png", "Image/Button/gray_btn_dn.png",
      [this](Node*) {
        if (SellPlane* sell = sellPlaneOf(this)) sell->CancelFromSetSellPrice();
      },
      kCancelAt, menu, 1, 1, trc("fleet pop-up", "Cancel"), buttonFont, kCaptionSize);
  okButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png",
      [this](Node*) {
        if (SellPlane* sell = sellPlaneOf(this)) sell->OkFromSetSellPrice();
      },
      kOkAt, menu, 1, 1, trc("fleet pop-up", "OK"), buttonFont, kCaptionSize);
  fitButtonLabel(cancelButton, kButtonMargin);
  fitButtonLabel(okButton, kButtonMargin);
}

void SetSellPrice::updateView() {
  priceLabel->setString(fmt::sprintf("$ %sK", Currency(global->sellPrice)));
}

void SetSellPrice::Minus() {
  PlaySound_plus_minus();
  // The rule returns an empty result when no lower price is allowed; the old price then stays,
  // though the sound still plays. Plus treats its upper limit the same way.
  if (auto lower = lowerAskingPrice(global->sellPrice, value_)) global->sellPrice = *lower;
  updateView();
}

void SetSellPrice::Plus() {
  PlaySound_plus_minus();
  if (auto higher = raiseAskingPrice(global->sellPrice, value_)) global->sellPrice = *higher;
  updateView();
}

void SetSellPrice::revalue(std::int32_t value) {
  if (value == value_) return;
  // Stored even if the price survives, because later steps of Minus and Plus are worked out from
  // value_.
  value_ = value;
  const std::int32_t price = global->sellPrice;
  // The top of the range is allowed but the quick-sale price is not. If the new opening price is
  // 7200 and the quick-sale price 5400, then 7500 and 5400 both reopen at 7200, while 7200 and
  // 5500 are kept.
  if (price > openingAskingPrice(value) || price <= quickSalePrice(value)) {
    global->sellPrice = openingAskingPrice(value);
  }
  updateView();
}

}  // namespace vantorra
