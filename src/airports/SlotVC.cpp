/*
 * Lets the player step a slot count up or down and hands the sending to the hub through its
 * buttons. The count is Global::requestCount, which the hub shares: a touch on the + or - sprite
 * starts a step, the step rules change the count, and updateView redraws the figures and decides
 * which buttons may still act. Holding a sprite repeats the step by a one-shot timer that arms
 * itself again until repeatMode goes back to 0. When a request already waits for the place, the
 * count is that request's and can't be stepped.
 */
#include "airports/SlotVC.h"

#include <fmt/printf.h>

#include "airports/AirportVC.h"
#include "core/rules/AirportRules.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace vantorra {
namespace {

// The pop-up's picture: 720 by 440 at the middle of the screen, an information card at the top
// and a status card under it, the two buttons along the bottom.
constexpr Vec2 kTitleAt{568, 506};
constexpr Vec2 kCloseAt{894, 506};
constexpr float kInfoHeadY = 452;
constexpr float kRowRight = 560;
constexpr float kCostY = 418;
constexpr float kRemainingY = 386;
constexpr float kStatusHeadY = 336;
constexpr float kOwnedY = 302;
constexpr float kUsedY = 270;
constexpr float kRequestY = 238;
constexpr float kTotalY = 196;
constexpr Vec2 kIconAt{290, 270};
constexpr Vec2 kMinusAt{760, 238};
constexpr Vec2 kPlusAt{860, 238};
// These two x values average 568, the title's x, which is where the request button goes when it
// stands alone.
constexpr Vec2 kRequestAt{430, 138};
constexpr Vec2 kUrgentAt{706, 138};
constexpr float kHeadSize = 22;

// White leaves the picture's own colours; the grey darkens it while it is held.
constexpr Color3B kReleased{255, 255, 255};
constexpr Color3B kHeld{100, 100, 100};

}  // namespace

bool SlotVC::init() {
  if (!AirportPanel::init()) return false;
  monthUnit = tr("mo");
  createLayout();
  PlaySound_ok_button();
  Global& g = *global;
  // This tutorial step leaves the urgent button as the only way on: closing and the normal request
  // are disabled, and the pointer is placed beside the urgent button, which must therefore have
  // been laid out already.
  if (g.tutorialMode && g.tutorialStep == 25) {
    closeButton->setEnabled(false);
    requestButton->setEnabled(false);
    g.tutorialPointerPos =
        urgentButton->position() + Vec2(static_cast<float>(g.tutorialPointerOffsetX), 0);
    if (Hub* main = runningHub()) main->tutorialRun();
  }
  const AirportPresence& here = g.myAirports[g.selectedCity][g.selectedAirport];
  heldAtOpen = here.slotsHeld;
  // A count other than 0 means that a request for this place already waits; otherwise the player
  // starts from 0.
  g.requestCount = here.slotsRequested;
  if (g.requestCount != 0) {
    changeStrokeButtonLabel(requestButton, tr("Cancel Request"));
    // Alone on the panel without the urgent request, it stands in the middle.
    requestButton->setPosition(Vec2((kRequestAt.x + kUrgentAt.x) / 2, kRequestAt.y));
    // Hiding the two sprites also stops stepping, since touchBegan ignores them unless both are
    // visible.
    minusButton->setVisible(false);
    plusButton->setVisible(false);
    g.slotRequestPending = true;
  } else {
    changeStrokeButtonLabel(requestButton, tr("Request"));
    requestButton->setEnabled(false);
    g.slotRequestPending = false;
  }
  fitButtonLabel(requestButton, 14);
  urgentButton->setVisible(!g.slotRequestPending);
  // No repeat may be left on when the panel opens; updateView then sets the enabled flags that the
  // touches rely on.
  repeatMode = 0;
  updateView();
  return true;
}

void SlotVC::createLayout() {
  addBackground("Image/Airport/popup_slot_bg.png");
  addTitle(tr("Request Slots"), kTitleAt);
  addGlowLabel(tr("Information"), font, kHeadSize - adjust, Vec2(kRowRight, kInfoHeadY),
               Vec2(1, 0.5f), this);
  costLabel = addRow(tr("Slot Cost :"), kRowRight, kCostY);
  remainingLabel = addRow(tr("Slot Remaining :"), kRowRight, kRemainingY);
  addGlowLabel(tr("Slot Status"), font, kHeadSize - adjust, Vec2(kRowRight, kStatusHeadY),
               Vec2(1, 0.5f), this);
  addImage("Image/Airport/icon_slot.png", kIconAt, this);
  ownedLabel = addRow(tr("Owned Slot :"), kRowRight, kOwnedY);
  usedLabel = addRow(tr("Used Slot :"), kRowRight, kUsedY);
  requestLabel = addRow(tr("Request Slot :"), kRowRight, kRequestY);
  totalLabel = addRow(tr("Total Monthly Cost :"), kRowRight, kTotalY);
  minusButton = addImage("Image/Button/-_btn.png", kMinusAt, this);
  plusButton = addImage("Image/Button/+_btn.png", kPlusAt, this);
  closeButton = addCloseButton(kCloseAt, &AirportVC::CloseSlot);
  requestButton = addHubButton("Image/Button/slot_normal_btn.png", tr("Request"), kRequestAt,
                               &AirportVC::RequestSlot);
  urgentButton = addHubButton("Image/Button/slot_credit_btn.png", tr("      Urgent Request"),
                              kUrgentAt, &AirportVC::UrgentRequestSlot);
}

void SlotVC::updateView() {
  Global& g = *global;
  const AirportRecord& record = g.airports[g.selectedCity * kPlacesPerCity + g.selectedAirport];
  const AirportPresence& here = g.myAirports[g.selectedCity][g.selectedAirport];
  const std::int32_t n = g.requestCount;
  // The free slots never show below 0, even if more are taken than the capacity.
  const std::int32_t free = std::max(record.slotCapacity - record.slotsTaken, 0);
  costLabel->setString(fmt::sprintf("$%s K/%s", Currency(record.slotPrice), monthUnit));
  remainingLabel->setString(fmt::sprintf("%d / %d", free, record.slotCapacity));
  ownedLabel->setString(std::to_string(here.slotsHeld));
  usedLabel->setString(std::to_string(here.slotsUsed));
  requestLabel->setString(std::to_string(n));
  // The total is for the holding as it would become: with 10 held, a count of 3 is priced as 13
  // slots and a count of -4 as 6.
  totalLabel->setString(
      fmt::sprintf("$%s K/%s", Currency((heldAtOpen + n) * record.slotPrice), monthUnit));
  // In the tutorial a count above or below 0 does not enable the button, so one disabled by init
  // stays so. Outside it, a negative count enables it too, as that gives slots back.
  if (!g.tutorialMode || n == 0) requestButton->setEnabled(n != 0);
  // Only a request for more slots can be urgent, not a release.
  urgentButton->setEnabled(n > 0);
  plusEnabled = n != kMaxSlotsPerRequest;
  // Reaching a limit ends the running repeat, so a held finger doesn't go on stepping against it.
  if (!plusEnabled && repeatMode == 1) repeatMode = 0;
  // The holding may not fall below the slots in use: with 10 held and 7 used, - goes dim at a
  // count of -3.
  minusEnabled = n + here.slotsHeld != here.slotsUsed;
  if (!minusEnabled && repeatMode == 2) repeatMode = 0;
  minusButton->setOpacity(minusEnabled ? 255 : kDimmed);
  plusButton->setOpacity(plusEnabled ? 255 : kDimmed);
}

void SlotVC::PlusRepeat() {
  PlaySound_plus_minus();
  Global& g = *global;
  const AirportRecord& record = g.airports[g.selectedCity * kPlacesPerCity + g.selectedAirport];
  const AirportPresence& here = g.myAirports[g.selectedCity][g.selectedAirport];
  // The step rule changes the count itself and reports what happened; the view is redrawn only
  // when a step was taken.
  switch (slotPlusStep(g.requestCount, here.slotsHeld, here.slotsUsed,
                       record.slotCapacity - record.slotsTaken)) {
    case SlotStep::kTaken:
      updateView();
      break;
    case SlotStep::kSpareLimit:
      // The repeat is ended before the alert, or a held + would raise the same alert again at the
      // next tick.
      repeatMode = 0;
      showMessageBox(BOX_ALERT, MSG_SPARE_SLOT_LIMIT);
      break;
    case SlotStep::kRefused:
      break;
  }
}

void SlotVC::MinusRepeat() {
  PlaySound_plus_minus();
  Global& g = *global;
  const AirportPresence& here = g.myAirports[g.selectedCity][g.selectedAirport];
  if (slotMinusStep(g.requestCount, here.slotsHeld, here.slotsUsed)) updateView();
}

void SlotVC::Plus() {
  // The mode is set before the first step because that step may clear it at a limit; setting it
  // afterwards would start the repeat again.
  repeatMode = 1;
  repeatInterval = kFirstRepeat;
  BtnTimerOn();
  PlusRepeat();
  plusPressed = true;
  highlighted();
}

void SlotVC::Minus() {
  repeatMode = 2;
  repeatInterval = kFirstRepeat;
  BtnTimerOn();
  MinusRepeat();
  minusPressed = true;
  highlighted();
}

// The timer fires once and is armed again after each step, which lets the first wait be longer
// than the later ones.
void SlotVC::BtnTimerOn() {
  scheduleOnce(
      "slot repeat", [this](float) { timerFiredBtn(); }, repeatInterval);
}

void SlotVC::timerFiredBtn() {
  // A press steps at once, again after 0.5 seconds and from then on every 0.05 seconds, about 20
  // steps a second.
  repeatInterval = kNextRepeat;
  if (repeatMode == 1) PlusRepeat();
  if (repeatMode == 2) MinusRepeat();
  // The mode is read again here because the step just taken may have cleared it, in which case the
  // chain ends.
  if (repeatMode != 0) BtnTimerOn();
}

void SlotVC::BtnTimerOff() {
  unschedule("slot repeat");
}

// Ends a hold from whichever side it comes. It also runs for touches that pressed neither button,
// where there is nothing to undo.
void SlotVC::RepeatOff() {
  minusPressed = plusPressed = false;
  repeatMode = 0;
  BtnTimerOff();
  highlighted();
}

void SlotVC::highlighted() {
  minusButton->setColor(minusPressed ? kHeld : kReleased);
  plusButton->setColor(plusPressed ? kHeld : kReleased);
}

bool SlotVC::inside(const Sprite* button, const Touch& touch) const {
  return button->boundingBox().contains(touch.location);
}

bool SlotVC::touchBegan(Touch& touch) {
  if (minusButton->isVisible() && plusButton->isVisible()) {
    if (inside(minusButton, touch) && minusEnabled) {
      Minus();
    } else if (inside(plusButton, touch) && plusEnabled) {
      Plus();
    }
  }
  // The touch is claimed even when it hits neither button.
  return true;
}

void SlotVC::touchMoved(Touch& touch) {
  // Sliding off the held button ends the repeat, and sliding back does not resume it, as only a
  // new touch sets the pressed flags.
  if ((minusPressed && !inside(minusButton, touch)) || (plusPressed && !inside(plusButton, touch)))
    RepeatOff();
}

void SlotVC::touchEnded(Touch&) {
  RepeatOff();
}

void SlotVC::touchCancelled(Touch&) {
  RepeatOff();
}

}  // namespace vantorra
