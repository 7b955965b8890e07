/*
 * Lets the player choose an amount of fuel and buy it, with updateView as the one place that
 * derives the total price, the labels and the enabled controls from amount and Global. Touches on
 * the plus and minus pictures change amount by one and start a timer that repeats the step;
 * whatever changes amount must call updateView afterwards, because Purchase relies on the total it
 * stores. Purchase only asks for confirmation, CloseMessageYes sends the request, and
 * responseFromServer applies the result to Global once the reply passes its check.
 */
#include "company/PurchaseOil.h"

#include <fmt/printf.h>

#include <algorithm>

#include "company/CompanyFigures.h"
#include "company/CompanyWidgets.h"
#include "company/GraphView.h"
#include "company/Investment.h"
#include "core/protocol/FormBody.h"
#include "core/rules/Arithmetic.h"
#include "core/rules/Fuel.h"
#include "core/rules/GraphScale.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CProgressView.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace vantorra {
namespace {

constexpr char kBuyFuelPath[] = "RU_Dodove/invest/buy_fuel_2.php";
// One key for both directions, so plus and minus share a single timer.
constexpr char kRepeatKey[] = "timerFiredBtn";
constexpr int kPurchaseTag = 0;

constexpr Vec2 kCentre{568, 292};
constexpr Vec2 kTitleAt{56, 536};
constexpr Vec2 kBackAt{64, 44};  // over the investment screen's own, which would peek out beside it

constexpr float kCaptionX = 64;
constexpr float kValueX = 470;
// One row each for the tanks, the capacity and the fuel stored, in the order of the captions in
// createLayout.
constexpr float kRowY[3] = {466, 436, 406};
constexpr Vec2 kBarAt{66, 364};
constexpr Size kBarSize{160, 20};
// The height 374 is the bar's 364 plus half its height of 20.
constexpr Vec2 kPercentAt{244, 374};
constexpr float kAverageY = 338;
constexpr float kWholesaleY = 300;
constexpr float kDiscountY = 272;
constexpr float kWorldCaptionX = 620;
constexpr float kWorldValueX = 900;
constexpr float kWorldY = 478;
constexpr float kChangeX = 914;
constexpr Vec2 kGraphAt{506, 210};
constexpr Size kGraphSize{492, 288};

constexpr float kQuestionY = 166;
constexpr float kMinusX = 500;
constexpr float kAmountX = 600;
constexpr float kPlusX = 700;
constexpr float kFullX = 800;
constexpr float kTotalY = 108;
constexpr Vec2 kPurchaseAt{960, 116};

constexpr float kRowSize = 21;
constexpr float kSmallSize = 18;
constexpr Color3B kFigureColour{255, 255, 0};
constexpr Color3B kInfoColour{0, 255, 246};
constexpr Color3B kTotalColour{127, 255, 119};
constexpr Color3B kBarBackground{85, 85, 85};
constexpr Color3B kReleased{255, 255, 255};
constexpr std::uint8_t kOffOpacity = 120;

}  // namespace

CProgressView* addProgress(float progress, int borderWidth, Color3B fill, Color3B border,
                           Color3B background, Node* parent, Size size, Vec2 position) {
  auto bar = CProgressView::create(size);
  bar->setProgress(progress);
  bar->setLineWidth(borderWidth);
  bar->setInnerColor(fill);
  bar->setBorderColor(border);
  bar->setBackgroundColor(background);
  bar->setPosition(position);
  // Taken for the caller, who gets a pointer that does not own the bar; it must not be used after
  // the parent has let the bar go.
  CProgressView* raw = bar.get();
  parent->addChild(bar);
  return raw;
}

PurchaseOil::PurchaseOil() = default;

bool PurchaseOil::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_SCREEN_2);
  setModal(kTouchPriority);
  // Needed before updateView, since the capacity, the fill bar and room all multiply this count.
  tanks = heldFuelTanks(*global);
  createLayout();
  updateView();
  updateGraph();
  return true;
}

void PurchaseOil::onExit() {
  // The repeat timer's callback holds a bare this, so it is removed when the panel leaves.
  BtnTimerOff();
  CVTLayer::onExit();
}

void PurchaseOil::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/purchase_oil_pop.png", kCentre, this);
  addGlowLabel(tr("Purchase Fuel"), kLabelFont, (18 - adjust) * 2, kTitleAt, Vec2(0, 0.5f), this);

  const char* captions[3] = {trNoop("Total Fuel Tank :"), trNoop("Fuel Storage Capacity :"),
                             trNoop("Fuel Stored :")};
  // Addresses of the members, so that the loop can store each new label in its own field.
  Label** values[3] = {&tankLabel, &capacityLabel, &storedLabel};
  for (int i = 0; i < 3; ++i) {
    Label* caption = addLabel(tr(captions[i]), font, kRowSize - adjust, Vec2(kCaptionX, kRowY[i]),
                              Vec2(0, 0.5f), this);
    fitLabelWidth(caption, 280);
    *values[i] = addColorLabel("", kLabelFont, kRowSize + 2, Vec2(kValueX, kRowY[i]), Vec2(1, 0.5f),
                               kFigureColour, this);
  }
  fillBar =
      addProgress(0, 2, kFigureColour, {255, 255, 255}, kBarBackground, this, kBarSize, kBarAt);
  percentLabel =
      addColorLabel("", kLabelFont, kRowSize, kPercentAt, Vec2(0, 0.5f), kFigureColour, this);
  averagePriceLabel = addColorLabel("", font, kSmallSize - adjust, Vec2(kCaptionX, kAverageY),
                                    Vec2(0, 0.5f), kInfoColour, this);
  fitLabelWidth(averagePriceLabel, kValueX - kCaptionX);
  Label* wholesale = addLabel(tr("Fuel Wholesale Price :"), font, kRowSize - adjust,
                              Vec2(kCaptionX, kWholesaleY), Vec2(0, 0.5f), this);
  fitLabelWidth(wholesale, 250);
  wholesaleLabel = addColorLabel("", kLabelFont, kRowSize + 2, Vec2(kValueX, kWholesaleY),
                                 Vec2(1, 0.5f), kFigureColour, this);
  addColorLabel(trPlain("(25% Off Price)"), font, kSmallSize - adjust, Vec2(kCaptionX, kDiscountY),
                Vec2(0, 0.5f), kInfoColour, this);

  addLabel(tr("Fuel Price"), font, kRowSize - adjust, Vec2(kWorldCaptionX, kWorldY), Vec2(0, 0.5f),
           this);
  worldPriceLabel = addColorLabel("", kLabelFont, kRowSize + 2, Vec2(kWorldValueX, kWorldY),
                                  Vec2(1, 0.5f), kFigureColour, this);
  changeLabel =
      addLabel("", kLabelFont, kRowSize + 2, Vec2(kChangeX, kWorldY), Vec2(0, 0.5f), this);

  Label* question = addLabel(tr("How much do you  want to buy?"), font, kRowSize - adjust,
                             Vec2(kCaptionX, kQuestionY), Vec2(0, 0.5f), this);
  fitLabelWidth(question, kMinusX - 40 - kCaptionX);
  // Plain pictures instead of menu items: the touch methods below handle them, because a press has
  // to repeat while it is held.
  minusPicture = addImage("Image/Button/-_btn.png", Vec2(kMinusX, kQuestionY), this);
  amountLabel = addColorLabel("", kLabelFont, kRowSize + 4, Vec2(kAmountX, kQuestionY),
                              Vec2(0.5f, 0.5f), kFigureColour, this);
  plusPicture = addImage("Image/Button/+_btn.png", Vec2(kPlusX, kQuestionY), this);
  addLabel(tr("Total Price :"), font, kRowSize - adjust, Vec2(kCaptionX, kTotalY), Vec2(0, 0.5f),
           this);
  totalLabel = addColorLabel("", kLabelFont, kRowSize + 4, Vec2(kValueX, kTotalY), Vec2(1, 0.5f),
                             kTotalColour, this);

  menu = addMenu(this, kMenuPriority);
  fullButton = addMenuItemImage(
      "Image/Button/full_btn.png", "Image/Button/full_btn_dn.png", "Image/Button/full_btn.png",
      [this](Node* sender) { Full(sender); }, Vec2(kFullX, kQuestionY), menu);
  purchaseButton = addMenuItemImageLabel(
      "Image/Button/green_btn.png", "Image/Button/green_btn_dn.png", "Image/Button/green_btn.png",
      [this](Node* sender) { Purchase(sender); }, kPurchaseAt, menu, 1, 1, tr("Purchase"), font,
      26 - adjust);
  fitButtonLabel(purchaseButton, 20);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
      [this](Node* sender) {
        // The screen that opened the panel also closes it. Under any other parent the button does
        // nothing.
        if (auto* investment = dynamic_cast<Investment*>(parent()))
          investment->ClosePruchaseFuel(sender);
      },
      kBackAt, menu);
}

// The free space in megalitres: a capacity of 200 with 150.5 held gives 49.5. It turns negative
// when more is held than the tanks take, so callers should test for <= 0 and not for zero.
float PurchaseOil::room() const {
  return static_cast<float>(tanks * kMegalitresPerTank) - global->fuelHeld;
}

void PurchaseOil::updateView() {
  const Global& g = *global;
  // Entry 0 is the newest month and the price used throughout; entry 1 is the month before and
  // serves only for the change mark.
  const float price = g.fuelPriceHistory[0];
  const std::int32_t capacity = tanks * kMegalitresPerTank;
  tankLabel->setString(fmt::sprintf("%d", tanks));
  capacityLabel->setString(fmt::sprintf("%dMℓ", capacity));
  storedLabel->setString(fmt::sprintf("%.2fMℓ", static_cast<double>(g.fuelHeld)));
  averagePriceLabel->setString(averageFuelPriceText(g.fuelAvgPrice));
  averagePriceLabel->setVisible(g.fuelHeld != 0);
  // Without tanks the capacity is 0, and the test avoids dividing by it. With 75 held of 200 the
  // progress is 0.375 and the label below reads 37.5%.
  fillBar->setProgress(capacity > 0 ? g.fuelHeld / static_cast<float>(capacity) : 0);
  percentLabel->setString(fmt::sprintf("%.1f%%", static_cast<double>(fillBar->progress()) * 100));
  wholesaleLabel->setString(fmt::sprintf("$ %.1f K/Mℓ", fuelWholesalePrice(price)));
  worldPriceLabel->setString(fmt::sprintf("$%.1fK/Mℓ", static_cast<double>(price)));
  const ChangeMark mark = purchaseFuelChangeMark(price, g.fuelPriceHistory[1]);
  showMark(changeLabel, mark);

  amountLabel->setString(fmt::sprintf("%s Mℓ", Currency(amount)));
  // Stored as well as shown: Purchase compares this member with the cash, so it is only as fresh
  // as the last updateView.
  totalPrice = fuelTotalPrice(price, amount);
  totalLabel->setString(fmt::sprintf("$ %sK", Currency(totalPrice)));

  // The pictures have no enabled state of their own, so the flag blocks new presses in touchBegan
  // and the opacity shows it.
  auto setMinus = [this](bool on) {
    minusEnabled = on;
    minusPicture->setOpacity(on ? 255 : kOffOpacity);
  };
  // The fill-up button follows plus: when not one more unit may be added, there is nothing to fill
  // up.
  auto setPlus = [this](bool on) {
    plusEnabled = on;
    plusPicture->setOpacity(on ? 255 : kOffOpacity);
    fullButton->setEnabled(on);
  };
  // Full tanks override everything: the text replaces the amount written above, all the buying
  // controls go off, and a running repeat ends.
  if (room() <= 0) {
    amountLabel->setString(tr("Full"));
    setMinus(false);
    setPlus(false);
    purchaseButton->setEnabled(false);
    repeatMode = kNoRepeat;
    return;
  }
  purchaseButton->setEnabled(amount != 0);
  setMinus(amount != 0);
  // Ending the repeat here is what stops a held minus at 0; the check after setPlus does the same
  // for a held plus at its limit.
  if (amount == 0) repeatMode = kNoRepeat;
  const bool more = fuelMayAddUnit(fuelStockOf(g), capacity, amount, price);
  setPlus(more);
  if (!more) repeatMode = kNoRepeat;
}

void PurchaseOil::updateGraph() {
  // Overwrites the first series in Global, which is where dropLeadingEmptyMonths then reads it.
  GraphSeries& s = global->graphSeries[0];
  for (std::size_t i = 0; i < kHistoryMonths; ++i) {
    // The history runs from newest to oldest and the graph from oldest to newest, so entry 0 lands
    // in the last slot. Fractions of a price are cut off.
    s[kHistoryMonths - 1 - i] = truncateToInt(static_cast<double>(global->fuelPriceHistory[i]));
  }
  GraphStyle style;
  style.lineColour = {255, 255, 0};
  style.lineWidth = 2;
  style.axisWidth = 2;
  style.pointCount = dropLeadingEmptyMonths(std::span(global->graphSeries.data(), 1));
  style.tickInterval = 6;
  style.xCaption = tr("Month");
  style.yCaption = std::string();
  graph = addGraph(style, this, kGraphSize, kGraphAt);
}

// --- the amount -----------------------------------------------------------------------------

void PurchaseOil::Plus() {
  // The mode and the interval come first because the timer uses them. The first unit is added at
  // once, the second after 0.5 s and the rest every 0.05 s, so holding for one second gives about
  // 1 + 1 + 10 = 12 units.
  repeatMode = kPlusRepeat;
  repeatInterval = kFirstRepeat;
  BtnTimerOn();
  PlusRepeat();
}

void PurchaseOil::Minus() {
  repeatMode = kMinusRepeat;
  repeatInterval = kFirstRepeat;
  BtnTimerOn();
  MinusRepeat();
}

void PurchaseOil::PlusRepeat() {
  PlaySound_plus_minus();
  // The limit is tested at every step, not only at the press, since a repeat can reach it between
  // two ticks.
  if (fuelStepAddsUnit(fuelStockOf(*global), tanks * kMegalitresPerTank, amount,
                       global->fuelPriceHistory[0])) {
    ++amount;
    updateView();
  }
}

void PurchaseOil::MinusRepeat() {
  PlaySound_plus_minus();
  if (amount > 0) {
    --amount;
    updateView();
  }
}

void PurchaseOil::BtnTimerOn() {
  // Any earlier timer is dropped first, so a quick second press restarts the wait instead of
  // running two repeats.
  unschedule(kRepeatKey);
  schedule(
      kRepeatKey, [this](float elapsed) { timerFiredBtn(elapsed); }, repeatInterval);
}

void PurchaseOil::timerFiredBtn(float) {
  // From the first tick on the short interval applies; it must be set before BtnTimerOn schedules
  // the next tick with it.
  repeatInterval = kNextRepeats;
  if (repeatMode == kPlusRepeat) PlusRepeat();
  if (repeatMode == kMinusRepeat) MinusRepeat();
  // Tested again because the step just made may have reached a limit, in which case updateView has
  // cleared the mode and the timer ends here.
  if (repeatMode != kNoRepeat) {
    BtnTimerOn();
  } else {
    unschedule(kRepeatKey);
  }
}

void PurchaseOil::BtnTimerOff() {
  repeatMode = kNoRepeat;
  unschedule(kRepeatKey);
}

void PurchaseOil::RepeatOff() {
  // Leaves the timer scheduled: its next tick finds no mode, makes no step and removes it.
  // BtnTimerOff removes it at once.
  repeatMode = kNoRepeat;
}

// Draws from the two pressed flags, so callers change those first.
void PurchaseOil::highlighted() {
  minusPicture->setColor(minusPressed ? kPressedTint : kReleased);
  plusPicture->setColor(plusPressed ? kPressedTint : kReleased);
}

bool PurchaseOil::inside(Sprite* picture, const Touch& touch) const {
  // The pictures are children of this layer and their boxes are in its coordinates, so the touch
  // is converted to the same space.
  return picture->boundingBox().contains(convertToNodeSpace(touch.location));
}

bool PurchaseOil::touchBegan(Touch& touch) {
  // The enabled flags are read only when a press begins; after that the limits in updateView end
  // the repeat.
  if (minusEnabled && inside(minusPicture, touch)) {
    Minus();
    minusPressed = true;
    highlighted();
  } else if (plusEnabled && inside(plusPicture, touch)) {
    Plus();
    plusPressed = true;
    highlighted();
  }
  return true;
}

void PurchaseOil::touchMoved(Touch& touch) {
  // Sliding off the picture counts as letting go. The flags are cleared, so sliding back on does
  // not resume; a new press is needed.
  const bool left = (minusPressed && !inside(minusPicture, touch)) ||
                    (plusPressed && !inside(plusPicture, touch));
  if (!left) return;
  minusPressed = plusPressed = false;
  RepeatOff();
  highlighted();
}

void PurchaseOil::touchEnded(Touch&) {
  minusPressed = plusPressed = false;
  RepeatOff();
  highlighted();
}

void PurchaseOil::touchCancelled(Touch& touch) {
  touchEnded(touch);
}

// --- the purchase ---------------------------------------------------------------------------

void PurchaseOil::Full(Node*) {
  PlaySound_plus_minus();
  amount = fuelFillUpAmount(fuelStockOf(*global), tanks * kMegalitresPerTank,
                            global->fuelPriceHistory[0]);
  // Must run before Purchase, which would otherwise check the cash against the total of the
  // previous amount.
  updateView();
  Purchase(nullptr);
}

void PurchaseOil::Purchase(Node*) {
  // Cash equal to the total is enough: with 500 of each the confirmation appears, with 499 in cash
  // the alert does.
  if (global->cash < totalPrice) {
    showMessageBox(BOX_ALERT, MSG_NOT_ENOUGH_CASH);
    return;
  }
  // Set before the box is shown, so that its yes button already leads to CloseMessageYes.
  global->messageYesHandler = [this] { CloseMessageYes(nullptr); };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_BUY_FUEL);
}

void PurchaseOil::CloseMessageYes(Node*) {
  showMessageVC(false, false);
  // Only the amount goes out with the login fields. Global stays unchanged until the reply
  // arrives.
  requestToServer(kPurchaseTag, kBuyFuelPath,
                  FormBody::login(*global).add("fuel_buy_amount", amount));
}

void PurchaseOil::responseFromServer(const std::string& reply) {
  // On a failed check nothing changes, and the chosen amount stays for another try.
  if (!checkWholeReply(reply, "buy_fuel_ok", true)) return;
  Global& g = *global;
  // Works out fuel, average price and cash together from the stock before the purchase, so all
  // three are assigned from one consistent result.
  const FuelStock after = fuelAfterPurchase(fuelStockOf(g), amount, g.fuelPriceHistory[0]);
  g.fuelHeld = after.held;
  g.fuelAvgPrice = after.avgPrice;
  g.cash = after.cash;
  if (Hub* hub = runningHub()) hub->updateMoneyView();
  // Cleared only after the purchase has been worked out from it, and before updateView, which
  // would otherwise still show and price the amount just bought.
  amount = 0;
  updateView();
  showDelayMessageBox(BOX_NOTICE, MSG_ORDER_PROCESSED);
}

}  // namespace vantorra
