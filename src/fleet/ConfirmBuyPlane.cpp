/*
 * Asks for the number of aircraft and the final go-ahead for an order, as a purchase or a lease.
 * The quantity lives in Global; Plus and Minus change it and updateView derives the total price
 * and credits from it, so each change must be followed by updateView. The two order buttons pass
 * the request to the running OrderPlane, and Cancel goes to the parent as an OrderConfirmHost.
 * Both the build-up and the texts depend on orderIsPurchase, which has to be set before init.
 */
#include "fleet/ConfirmBuyPlane.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/rules/Money.h"
#include "core/rules/OrderRules.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "fleet/OrderConfirmHost.h"
#include "fleet/OrderPlane.h"

namespace vantorra {
namespace {

// The panel (720 by 500 at the centre) has a header band behind the title and the model, and a
// card behind the rows; captions end at kCaptionRight, values start at kValueLeft.
constexpr Vec2 kCentre{568, 320};
constexpr Vec2 kTitleAt{568, 530};
constexpr Vec2 kModelAt{568, 478};
constexpr float kCaptionRight = 556;
constexpr float kValueLeft = 584;
constexpr float kDeliveryY = 410;
constexpr float kQuantityY = 356;
constexpr float kTotalY = 302;
constexpr float kThirdY = 250;
constexpr float kQuestionY = 200;
constexpr float kButtonsY = 128;
constexpr float kMinusX = 608;
constexpr float kQuantityX = 668;
constexpr float kPlusX = 728;
// In a purchase the icon stands at the start of the value column and pushes the credits to its
// right; a lease has no icon, and init moves its value back to kValueLeft.
constexpr float kCreditIconX = 600;
constexpr float kCreditValueX = 624;
constexpr Vec2 kNormalAt{444, kButtonsY};
constexpr Vec2 kUrgentAt{700, kButtonsY};
constexpr Vec2 kCancelAt{886, 530};
constexpr float kCaptionWidth = 320;
constexpr float kQuestionWidth = 640;
constexpr float kValueSize = 32;
constexpr float kRowSize = 28;
constexpr Color3B kYellow{255, 255, 0};
constexpr Color3B kValueColour{0, 255, 255};

}  // namespace

// An own aircraft with a value of 0 counts as leased. The stored count is clamped first, so the
// search stays inside the array.
int leasedPlaneCount(const Global& g) {
  const int count = std::clamp(g.planeCount[0], 0, static_cast<int>(kMaxPlanes));
  return static_cast<int>(std::count_if(g.planes[0].begin(), g.planes[0].begin() + count,
                                        [](const PlaneRecord& plane) { return plane.value == 0; }));
}

bool ConfirmBuyPlane::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_3);
  setModal(touchPriority);
  // The widgets come first, since the tutorial and the texts both work on them.
  createLayout();
  applyTutorial();
  setTexts();
  const bool purchase = global->orderIsPurchase;
  creditIcon->setVisible(purchase);
  // A purchase that costs no credits per aircraft drops the whole third row: caption, value and
  // icon.
  if (purchase && global->orderCreditsPerPlane == 0) {
    thirdCaption->setVisible(false);
    thirdValue->setVisible(false);
    creditIcon->setVisible(false);
  }
  if (!purchase) thirdValue->setPosition(Vec2(kValueLeft, kThirdY));
  // Each opening starts again from one aircraft. This must precede updateView, which multiplies by
  // the quantity.
  global->orderQuantity = 1;
  const int model = std::clamp(global->selectedModel, 0, static_cast<int>(kModelCount) - 1);
  modelNameLabel->setString(global->aircraftModelNames[model]);
  deliveryValue->setString(fmt::sprintf(tr("%d min"), kDeliveryMinutes));
  updateView();
  return true;
}

void ConfirmBuyPlane::createLayout() {
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  const char* font = kLabelFont;
  addImage("Image/Background/buy_confirm.png", kCentre, this);
  // The captions and button texts made here are placeholders; setTexts puts in the wording and
  // font for the language and the kind of order.
  titleLabel =
      addGlowLabel("Purchase Order", font, (18 - adjust) * 2, kTitleAt, Vec2(0.5f, 0.5f), this);
  modelNameLabel = addColorLabel("", font, kValueSize, kModelAt, Vec2(0.5f, 0.5f), kYellow, this);
  const Vec2 right(1, 0.5f);
  const Vec2 left(0, 0.5f);
  deliveryCaption = addLabel("", font, kRowSize, Vec2(kCaptionRight, kDeliveryY), right, this);
  deliveryValue =
      addColorLabel("", font, kRowSize, Vec2(kValueLeft, kDeliveryY), left, kValueColour, this);
  quantityCaption =
      addLabel("", font, kValueSize - adjust, Vec2(kCaptionRight, kQuantityY), right, this);
  quantityValue = addColorLabel("1", font, kValueSize, Vec2(kQuantityX, kQuantityY),
                                Vec2(0.5f, 0.5f), kValueColour, this);
  totalCaption = addLabel("", font, kValueSize - adjust, Vec2(kCaptionRight, kTotalY), right, this);
  totalValue =
      addColorLabel("", font, kValueSize, Vec2(kValueLeft, kTotalY), left, kValueColour, this);
  thirdCaption = addLabel("", font, kValueSize - adjust, Vec2(kCaptionRight, kThirdY), right, this);
  creditIcon = addImage("Image/Airport/credit.png", Vec2(kCreditIconX, kThirdY), this);
  thirdValue =
      addColorLabel("", font, kValueSize, Vec2(kCreditValueX, kThirdY), left, kValueColour, this);
  questionLabel = addLabel("", font, kValueSize - adjust, Vec2(568, kQuestionY), this);

  Menu* menu = addMenu(this, menuPriority);
  minusButton = addMenuItemImage(
      "Image/Button/-_btn.png", "Image/Button/-_btn.png", "Image/Button/-_btn.png",
      [this](Node*) { Minus(); }, Vec2(kMinusX, kQuantityY), menu);
  plusButton = addMenuItemImage(
      "Image/Button/+_btn.png", "Image/Button/+_btn.png", "Image/Button/+_btn.png",
      [this](Node*) { Plus(); }, Vec2(kPlusX, kQuantityY), menu);
  normalButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png", "Image/Button/yello_btn.png",
      [](Node*) {
        // The hub is looked up when the button is pressed, not when it is built; with none running
        // the press does nothing.
        if (OrderPlane* hub = OrderPlane::running()) hub->NormalRequestFromConfirmBuyPlane();
      },
      kNormalAt, menu, 1, 1, "Normal Order", font, kValueSize - adjust);
  urgentButton = addStrokeMenuItemImage(
      "Image/Button/slot_credit_btn.png", "Image/Button/slot_credit_btn_dn.png",
      [](Node*) {
        if (OrderPlane* hub = OrderPlane::running()) hub->UrgentRequestFromConfirmBuyPlane();
      },
      kUrgentAt, menu, 1, 1, "     Urgent Order", font, 34 - adjust);
  cancelButton = addMenuItemImage(
      "Image/Button/exit_btn.png", "Image/Button/exit_btn_dn.png", "Image/Button/exit_btn.png",
      [this](Node*) { Cancel(); }, kCancelAt, menu);
}

// Sets each text for the kind of order, then fits it. Fitting comes last because the width depends
// on both the font and the wording.
void ConfirmBuyPlane::setTexts() {
  const bool purchase = global->orderIsPurchase;
  const std::string font = fontForLanguage(global->language);
  auto set = [&font](Label* label, const std::string& text) {
    label->setFontName(font);
    label->setString(text);
  };
  // The call returns the label to use from here on, so the member is set again before the font is
  // changed.
  titleLabel = changeGlowLabel(titleLabel, purchase ? tr("Purchase Order") : tr("Lease Order"));
  titleLabel->setFontName(font);
  set(deliveryCaption, tr("Delivery Time : "));
  set(quantityCaption, purchase ? tr("Quantity of buying :") : tr("Quantity of lease :"));
  set(totalCaption,
      purchase ? trc("order", "Total Price :") : trc("order", "Total Monthly Cost :"));
  set(questionLabel, purchase ? tr("Are you sure you want to order plane?")
                              : tr("Are you sure you want to lease plane?"));
  set(thirdCaption, purchase ? tr("Total Credt :") : tr("Down Payment :"));
  // Captions are anchored at their right edge, so at the full 320 points one reaches from 556 back
  // to 236.
  for (Label* label : {quantityCaption, totalCaption, thirdCaption, deliveryCaption}) {
    fitLabelWidth(label, kCaptionWidth);
  }
  fitLabelWidth(questionLabel, kQuestionWidth);
  // The "lease" context lets the same English words have another translation for a lease.
  changeStrokeButtonLabel(normalButton,
                          purchase ? tr("Normal Order") : trc("lease", "Normal Order"), font);
  changeStrokeButtonLabel(
      urgentButton, purchase ? tr("     Urgent Order") : trc("lease", "     Urgent Order"), font);
  fitButtonLabel(normalButton, 12);
  fitButtonLabel(urgentButton, 12);
}

// At this tutorial step the urgent order is the one button left enabled, and the pointer is put
// beside it. The pointer's place is stored before the hub runs the tutorial. updateView runs later
// in init and keeps plus and minus disabled.
void ConfirmBuyPlane::applyTutorial() {
  if (!global->tutorialMode || global->tutorialStep != kTutorialStep) return;
  for (MenuItemSprite* button : {cancelButton, normalButton, plusButton, minusButton}) {
    button->setEnabled(false);
  }
  global->tutorialPointerPos =
      Vec2(urgentButton->position().x + global->tutorialPointerOffsetX, urgentButton->position().y);
  if (Hub* hub = runningHub()) hub->tutorialRun();
}

int ConfirmBuyPlane::maxQuantity() const {
  return global->orderIsPurchase ? kMostPurchased : kMostLeased;
}

// Recomputes the totals from the figures for one aircraft, so repeated calls do not add up. With a
// cabinPrice of 500, 4 credits each and a quantity of 3, the total is 1500 and the credits 12.
void ConfirmBuyPlane::updateView() {
  Global& g = *global;
  quantityValue->setString(fmt::sprintf("%d", g.orderQuantity));
  g.orderTotalPrice = g.cabinPrice * g.orderQuantity;
  g.orderCredits = g.orderCreditsPerPlane * g.orderQuantity;
  if (g.orderIsPurchase) {
    totalValue->setString(fmt::sprintf("$ %sK", Currency(g.orderTotalPrice)));
    thirdValue->setString(fmt::sprintf("%d", g.orderCredits));
  } else {
    const int model = std::clamp(g.selectedModel, 0, static_cast<int>(kModelCount) - 1);
    // For a lease cabinPrice is a monthly cost, so the total is shown per month.
    totalValue->setString(
        fmt::sprintf("$ %sK/%s", Currency(g.orderTotalPrice), trc("order", "mo")));
    // The down payment comes from the model's list price, not from cabinPrice, so the chosen cabin
    // does not change it.
    thirdValue->setString(fmt::sprintf(
        "$ %sK", Currency(leaseDownPayment(g.aircraftModels[model].price) * g.orderQuantity)));
  }
  // Throughout the tutorial the quantity stays fixed; returning here keeps the lines below from
  // enabling the buttons again.
  if (g.tutorialMode) {
    minusButton->setEnabled(false);
    plusButton->setEnabled(false);
    return;
  }
  minusButton->setEnabled(g.orderQuantity != 1);
  plusButton->setEnabled(g.orderQuantity < maxQuantity());
}

void ConfirmBuyPlane::Minus() {
  // One aircraft is the least that can be ordered.
  if (global->orderQuantity < 2) return;
  PlaySound_plus_minus();
  --global->orderQuantity;
  updateView();
}

void ConfirmBuyPlane::Plus() {
  Global& g = *global;
  if (g.orderQuantity >= maxQuantity()) return;
  PlaySound_plus_minus();
  // Leases are limited by the fleet as well as by the order. The count tested is the aircraft
  // leased now plus those already in this order: with 4 leased and 2 chosen, 6 is passed. If the
  // limit is reached, the alert appears and the quantity stays at 2.
  if (!g.orderIsPurchase &&
      leaseLimitReached(g.planeCount[0], leasedPlaneCount(g) + g.orderQuantity)) {
    showMessageBox(BOX_ALERT, MSG_LEASE_LIMIT);
    return;
  }
  ++g.orderQuantity;
  updateView();
}

void ConfirmBuyPlane::Cancel() {
  // Undoes the multiplication by updateView, so the workspace again holds the credits for one
  // aircraft: 12 for three goes back to 4.
  global->orderCredits = global->orderCreditsPerPlane;
  // A parent that is not an OrderConfirmHost is not told, and the screen then stays open.
  if (auto* host = dynamic_cast<OrderConfirmHost*>(parent())) host->CancelFromConfirmBuyPlane();
}

}  // namespace vantorra
