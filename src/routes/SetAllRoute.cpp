/*
 * Edits one change of schedules and fares for many routes at once and, after a confirmation, sends
 * it to the server and applies it to the local routes. The steppers, level buttons and tabs only
 * change a few fields, and updateView redraws the controls from those fields. Confirm leads to the
 * question directly, or by way of a notice when schedules are cut. A good reply builds the same
 * BulkChange again and applies it. A held stepper repeats through a single timer, and repeatTag
 * says which stepper it drives.
 */
#include "routes/SetAllRoute.h"

#include <fmt/printf.h>

#include <algorithm>

#include "airports/Pictures.h"
#include "core/protocol/FormBody.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "routes/RouteList.h"

namespace vantorra {
namespace {

constexpr Vec2 kBackgroundAt{568, 310};
constexpr Vec2 kTitleAt{568, 548};
constexpr Vec2 kBackAt{196, 544};
constexpr Vec2 kConfirmAt{884, 94};
constexpr float kCaptionX = 170;
constexpr float kToggleX = 500;
constexpr float kScheduleY = 478;
constexpr float kFareCaptionY = 412;
constexpr std::array<float, 3> kFareY{352, 292, 232};
constexpr float kOccupancyCaptionY = 156;
constexpr float kBoundsY = 94;
constexpr float kSeatX = 210;
// A stepper's minus, value and plus from its left.
constexpr float kStepGap = 90;
// The first sprite of the stepper; its value and plus follow at 90 and 180 to the right, so the
// schedule row stands at 660, 750 and 840.
constexpr float kScheduleStepX = 660;
constexpr float kFareStepX = 300;
constexpr std::array<float, 3> kLevelX{610, 730, 850};
constexpr float kMinBoundX = 250;
constexpr float kMaxBoundX = 520;
constexpr std::array<float, 4> kTabX{440, 540, 640, 740};
constexpr float kValueSize = 26;

constexpr std::uint8_t kEnabledOpacity = 255;
constexpr std::uint8_t kDisabledStepOpacity = 120;
constexpr Color3B kHeld{100, 100, 100};
constexpr Color3B kReleased{255, 255, 255};

constexpr const char* kRepeatKey = "bulk change repeat";

constexpr std::array<const char*, 3> kSeatPictures{
    "Image/Misc/seat_eco.png", "Image/Misc/seat_biz.png", "Image/Misc/seat_first.png"};
constexpr std::array<const char*, 3> kLevelPictures{
    "Image/Route/bt_min.png", "Image/Route/bt_default.png", "Image/Route/bt_max.png"};
constexpr std::array<const char*, 3> kLevelCaptions{trNoop("Min"), trNoop("Default"),
                                                    trNoop("Max")};

// Looks for the screen where it is shown, one level below the screen tagged TAG_SCREEN_1. Null
// when no scene runs or the screen has been closed, so callbacks can use it instead of holding a
// pointer.
SetAllRoute* runningSetAllRoute() {
  Scene* scene = Director::instance().runningScene();
  return scene ? dynamic_cast<SetAllRoute*>(screenUnderMain(*scene, {TAG_SCREEN_1, TAG_SCREEN_2}))
               : nullptr;
}

// The handler is set before the box opens, and finds the screen again when Yes is tapped.
void askToApply() {
  Global::sharedGlobal().messageYesHandler = [] {
    if (SetAllRoute* screen = runningSetAllRoute()) screen->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_CHANGE_ALL_ROUTES);
}

// The notice about spare slots leads to the confirmation once it is closed.
void routeNoticeClose() {
  // The static makes this run once in the life of the program, though init calls it for each new
  // screen. Otherwise every opening would register the follow-up again. The callback does nothing
  // if the screen is no longer up.
  static const bool routed = [] {
    MessageCloseRoutes::instance().addAfterClose(MSG_SPARE_SLOTS_RETURNED, [] {
      if (runningSetAllRoute()) askToApply();
    });
    return true;
  }();
  (void)routed;
}

// A fare level shares the integer that otherwise holds a change in percent or dollars, and is
// known by its range alone. The three level values must therefore stay outside the limits of
// ordinary changes.
bool isFareLevel(std::int32_t change) {
  return change >= kMinFare && change <= kMaxFare;
}

}  // namespace

bool SetAllRoute::init() {
  if (!VTLayer::init()) return false;
  setOpacity(0);
  setTag(TAG_SCREEN_2);
  setModal(kTouchPriority);
  routeNoticeClose();
  // Comes before updateView, which writes to the labels, sprites and buttons created here.
  createLayout();
  updateView();
  return true;
}

// Stops the repeat timer before leaving, as its callback uses this screen.
void SetAllRoute::onExit() {
  RepeatOff();
  CVTLayer::onExit();
}

void SetAllRoute::createLayout() {
  const Global& g = *global;
  font_ = fontForLanguage(g.language);
  const float adjust = static_cast<float>(g.fontSizeAdjust);
  addImage("Image/Route/pop_manageall_bg.png", kBackgroundAt, this);
  addGlowLabel(tr("Manage All Route"), font_, 34 - 2 * adjust, kTitleAt, Vec2(0.5f, 0.5f), this);
  addLabel(tr("Schedules in a week"), font_, 24 - adjust, Vec2(kCaptionX, kScheduleY),
           Vec2(0, 0.5f), this);
  fareCaption =
      addLabel("", font_, 24 - adjust, Vec2(kCaptionX, kFareCaptionY), Vec2(0, 0.5f), this);
  addLabel(tr("Occupancy"), font_, 24 - adjust, Vec2(kCaptionX, kOccupancyCaptionY), Vec2(0, 0.5f),
           this);
  // Centred between the plus of the minimum at 430 and the minus of the maximum at 520, which
  // gives 475.
  addLabel("~", font_, 26, Vec2((kMinBoundX + 2 * kStepGap + kMaxBoundX) / 2, kBoundsY), this);

  menu_ = addMenu(this, kMenuPriority, 2);
  addMenuItemImage(
      "Image/Button/back0_btn.png", "Image/Button/back0_btn_dn.png", "",
      [this](Node*) {
        // Closing is left to the list that holds this screen; under any other parent the button
        // does nothing.
        if (auto* list = dynamic_cast<RouteList*>(parent())) list->CloseSetAllRoute();
      },
      kBackAt, menu_);
  MenuItemSprite* scheduleToggle = addStrokeMenuItemImage(
      "Image/Route/manage_tab4_dn.png", "Image/Route/manage_tab4_dn.png",
      [this](Node*) { ScheduleType(); }, Vec2(kToggleX, kScheduleY), menu_, 1, 1, tr("  Schedule"),
      font_, 20 - adjust);
  fitButtonLabel(scheduleToggle, 8);
  MenuItemSprite* fareToggle = addStrokeMenuItemImage(
      "Image/Route/manage_tab4_dn.png", "Image/Route/manage_tab4_dn.png",
      [this](Node*) { FareType(); }, Vec2(kToggleX, kFareCaptionY), menu_, 1, 1, tr("Fare"), font_,
      20 - adjust);
  fitButtonLabel(fareToggle, 8);
  confirmButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png", "Image/Button/yello_btn.png",
      [this](Node*) { Confirm(); }, kConfirmAt, menu_, 1, 1, tr("Confirm"), font_, 28 - adjust);
  fitButtonLabel(confirmButton, 12);

  // Tab 0 stands for all classes and tabs 1 to 3 for one class each, so the class is the tab less
  // one. FareClass gets it from the tag by taking away 14, so the tags must keep matching that
  // number.
  for (int tab = 0; tab < 4; ++tab) {
    const std::string picture = fmt::sprintf("Image/Route/manage_tab%d.png", tab);
    MenuItemSprite* button = addMenuItemImage(
        picture, picture, "", [this](Node* sender) { FareClass(sender); },
        Vec2(kTabX[static_cast<std::size_t>(tab)], kOccupancyCaptionY), menu_);
    button->setTag(kFirstTabTag + tab);
    classTabs[static_cast<std::size_t>(tab)] = button;
  }

  // Steppers are plain sprites and not menu items, because a held one has to repeat; touchBegan
  // finds them by position. Odd tags are minus and even tags plus, and a sprite sits in the array
  // at its tag less one.
  auto stepper = [this](int tag, float x, float y) {
    const char* picture = tag % 2 == 1 ? "Image/Button/-_btn.png" : "Image/Button/+_btn.png";
    Sprite* sprite = addImage(picture, Vec2(x, y), this);
    sprite->setTag(tag);
    steppers[static_cast<std::size_t>(tag - 1)] = sprite;
  };
  auto value = [this](float x, float y) {
    return addLabel("", font_, kValueSize, Vec2(x, y), Vec2(0.5f, 0.5f), this);
  };
  stepper(kScheduleMinus, kScheduleStepX, kScheduleY);
  scheduleValue = value(kScheduleStepX + kStepGap, kScheduleY);
  stepper(kSchedulePlus, kScheduleStepX + 2 * kStepGap, kScheduleY);
  for (std::size_t c = 0; c < 3; ++c) {
    const float y = kFareY[c];
    seatPictures[c] = addImage(kSeatPictures[c], Vec2(kSeatX, y), this);
    // Each class takes two tags in a row: class 2 has kEconomyMinus + 4 for minus and + 5 for
    // plus. Halving the distance from kEconomyMinus gives 2 for both, which is how the other
    // methods get the class back.
    stepper(kEconomyMinus + 2 * static_cast<int>(c), kFareStepX, y);
    fareValues[c] = value(kFareStepX + kStepGap, y);
    stepper(kEconomyMinus + 2 * static_cast<int>(c) + 1, kFareStepX + 2 * kStepGap, y);
    for (std::size_t level = 0; level < 3; ++level) {
      MenuItemSprite* button = addStrokeMenuItemImage(
          kLevelPictures[level], kLevelPictures[level],
          [this](Node* sender) { FareChangeLevel(sender); }, Vec2(kLevelX[level], y), menu_, 1, 1,
          tr(kLevelCaptions[level]), font_, 20 - adjust);
      fitButtonLabel(button, 6);
      // Tag 17 + 3 class + level, so that (tag - 2) % 3 is the level.
      button->setTag(kFirstLevelTag + 3 * static_cast<int>(c) + static_cast<int>(level));
      levelButtons[3 * c + level] = button;
    }
  }
  // Kept apart because updateView changes this picture for cargo, where the first fare row serves
  // as the only one.
  economyPicture = seatPictures[0];
  stepper(kMinOccupancyMinus, kMinBoundX, kBoundsY);
  minOccupancyValue = value(kMinBoundX + kStepGap, kBoundsY);
  stepper(kMinOccupancyPlus, kMinBoundX + 2 * kStepGap, kBoundsY);
  stepper(kMaxOccupancyMinus, kMaxBoundX, kBoundsY);
  maxOccupancyValue = value(kMaxBoundX + kStepGap, kBoundsY);
  stepper(kMaxOccupancyPlus, kMaxBoundX + 2 * kStepGap, kBoundsY);
  showTabs();
}

// --- the view --------------------------------------------------------------------------------

int SetAllRoute::stepperValue(int tag) const {
  // The tests rely on the order of the tags: schedule, the three fares, minimum, then maximum. A
  // new stepper has to fit this order here and in stepperLow and stepperHigh.
  if (tag <= kSchedulePlus) return scheduleChange;
  if (tag <= kFirstPlus) return fareChanges[static_cast<std::size_t>((tag - kEconomyMinus) / 2)];
  if (tag <= kMinOccupancyPlus) return minOccupancy;
  return maxOccupancy;
}

// The lowest value a stepper may reach. Fare limits depend on the unit, and in dollars on the
// class as well. The maximum occupancy stops at 1, which leaves room for a minimum of 0 below it.
int SetAllRoute::stepperLow(int tag) const {
  if (tag <= kSchedulePlus) return -kBulkScheduleLimit;
  if (tag <= kFirstPlus) {
    return fareInDollars ? -kBulkDollarLimits[static_cast<std::size_t>((tag - kEconomyMinus) / 2)]
                         : -kBulkPercentLimit;
  }
  if (tag <= kMinOccupancyPlus) return 0;
  return 1;
}

// The counterpart of stepperLow. The minimum occupancy stops at 99 so that the maximum can stay
// above it at 100.
int SetAllRoute::stepperHigh(int tag) const {
  if (tag <= kSchedulePlus) return kBulkScheduleLimit;
  if (tag <= kFirstPlus) {
    return fareInDollars ? kBulkDollarLimits[static_cast<std::size_t>((tag - kEconomyMinus) / 2)]
                         : kBulkPercentLimit;
  }
  if (tag <= kMinOccupancyPlus) return 99;
  return 100;
}

// Redraws values, steppers, cargo or class rows and the Confirm button from the fields. Every
// control that changes a field must call it, as it also refreshes the enabled flags that
// touchBegan tests.
void SetAllRoute::updateView() {
  const bool cargo = global->classifyMode == 1;
  scheduleValue->setString(
      fmt::sprintf(scheduleInFlights ? "%s" : "%s%%", SignCurrency(scheduleChange)));
  for (std::size_t c = 0; c < 3; ++c) {
    const std::int32_t change = fareChanges[c];
    std::string text;
    if (isFareLevel(change)) {
      // The distance from kMinFare picks the caption, so kMinFare + 1 reads Default.
      text = tr(kLevelCaptions[static_cast<std::size_t>(change - kMinFare)]);
    } else {
      text = fmt::sprintf(fareInDollars ? "%s" : "%s%%", SignCurrency(change));
    }
    fareValues[c]->setString(text);
  }
  minOccupancyValue->setString(fmt::sprintf("%d%%", minOccupancy));
  maxOccupancyValue->setString(fmt::sprintf("%d%%", maxOccupancy));

  for (int tag = 1; tag <= kSteppers; ++tag) {
    int value = stepperValue(tag);
    // A class at a fare level steps from the change it held before.
    if (tag >= kEconomyMinus && tag <= kFirstPlus && isFareLevel(value)) {
      value = savedFareChanges[static_cast<std::size_t>((tag - kEconomyMinus) / 2)];
    }
    const bool minus = tag % 2 == 1;
    const std::size_t k = static_cast<std::size_t>(tag - 1);
    // Minus works while the value is above its low end and plus while it is below its high end. At
    // a minimum occupancy of 0, minus is dimmed and ignores touches while plus still works.
    enabled[k] = minus ? value > stepperLow(tag) : value < stepperHigh(tag);
    steppers[k]->setOpacity(enabled[k] ? kEnabledOpacity : kDisabledStepOpacity);
    steppers[k]->setColor(pressed[k] ? kHeld : kReleased);
  }

  // Cargo has one fare, per ton.
  fareCaption->setString(cargo ? tr("Cargo Fare") : tr("Class Fare"));
  setSpritePicture(economyPicture, cargo ? "Image/Route/cargofare_icon.png" : kSeatPictures[0]);
  for (std::size_t c = 1; c < 3; ++c) {
    seatPictures[c]->setVisible(!cargo);
    fareValues[c]->setVisible(!cargo);
    // The array index is the tag less one: this line is the minus of class c, the next one its
    // plus.
    steppers[static_cast<std::size_t>(kEconomyMinus - 1 + 2 * c)]->setVisible(!cargo);
    steppers[static_cast<std::size_t>(kEconomyMinus + 2 * c)]->setVisible(!cargo);
    for (std::size_t level = 0; level < 3; ++level) levelButtons[3 * c + level]->setVisible(!cargo);
  }
  // A change needs a schedule step or a fare. Occupancy bounds and the class tab do not count as a
  // change, so on their own they leave Confirm disabled.
  confirmButton->setEnabled(scheduleChange != 0 ||
                            std::any_of(fareChanges.begin(), fareChanges.end(),
                                        [](std::int32_t change) { return change != 0; }));
}

// Draws the tab of the current fareClass as pressed and the others as released. For cargo it
// leaves just the last tab visible, with the picture for all classes.
void SetAllRoute::showTabs() {
  const bool cargo = global->classifyMode == 1;
  for (int tab = 0; tab < 4; ++tab) {
    MenuItemSprite* button = classTabs[static_cast<std::size_t>(tab)];
    if (cargo) {
      // One tab, in the fourth place, drawn as all classes.
      button->setVisible(tab == 3);
      if (tab == 3) setButtonPicture(button, "Image/Route/manage_tab0_dn.png");
      continue;
    }
    const bool active = fareClass == tab - 1;
    setButtonPicture(button, fmt::sprintf(active ? "Image/Route/manage_tab%d_dn.png"
                                                 : "Image/Route/manage_tab%d.png",
                                          tab));
  }
}

// --- the controls ----------------------------------------------------------------------------

void SetAllRoute::ScheduleType() {
  PlaySound_main_menu();
  // The number is kept and only its unit changes, which works because the schedule limit is the
  // same for flights and percent.
  scheduleInFlights = !scheduleInFlights;
  updateView();
}

void SetAllRoute::FareType() {
  PlaySound_main_menu();
  // An amount in one unit means nothing in the other, and the limits differ, so all fares start
  // again from 0. The saved amounts go too, or stepping off a level would bring back one in the
  // old unit.
  fareChanges.fill(0);
  savedFareChanges.fill(0);
  fareInDollars = !fareInDollars;
  updateView();
}

// For classes the tag less 14 gives -1 for all and 0 to 2 for a single class.
void SetAllRoute::FareClass(Node* sender) {
  PlaySound_main_menu();
  // Cargo's single tab stands for the route's whole occupancy: it has no classes.
  fareClass = global->classifyMode == 1 ? -1 : sender->tag() - 14;
  showTabs();
  updateView();
}

void SetAllRoute::FareChangeLevel(Node* sender) {
  PlaySound_main_menu();
  const int tag = sender->tag();
  const std::size_t k = static_cast<std::size_t>((tag - kFirstLevelTag) / 3);
  // Saves the amount only when leaving an ordinary change. Picking Min and then Max thus keeps the
  // amount from before Min, and not the code of a level.
  if (!isFareLevel(fareChanges[k])) savedFareChanges[k] = fareChanges[k];
  // With level tags starting at 17, tag 22 gives class (22 - 17) / 3 = 1 and level (22 - 2) % 3 =
  // 2, the Max button of the second class.
  fareChanges[k] = kMinFare + (tag - 2) % 3;
  updateView();
}

// Gathers the fields and the list's current kind into one value. Both the request and the local
// update are built from it, so a new field has to be added here to reach either.
BulkChange SetAllRoute::change() const {
  BulkChange c;
  c.classify = global->classifyMode;
  c.routeListType = global->routeListType;
  c.scheduleChange = scheduleChange;
  c.scheduleInFlights = scheduleInFlights;
  c.fareChanges = fareChanges;
  c.fareInDollars = fareInDollars;
  c.minOccupancy = minOccupancy;
  c.maxOccupancy = maxOccupancy;
  c.fareClass = fareClass;
  return c;
}

void SetAllRoute::Confirm() {
  PlaySound_ok_button();
  // Fewer schedules free slots, so the notice about them comes first. The callback registered by
  // routeNoticeClose asks for confirmation once it is closed, so this path must not ask as well.
  if (scheduleChange < 0) {
    showMessageBox(BOX_NOTICE, MSG_SPARE_SLOTS_RETURNED);
    return;
  }
  askToApply();
}

// Reached from the confirmation's Yes. The box is closed first, then the request goes out; the
// local routes stay unchanged until the reply.
void SetAllRoute::CloseMessageYes() {
  showMessageVC(false, false);
  const BulkChange c = change();
  requestToServer(0, kPath,
                  FormBody::login(*global)
                      .add("classify", c.classify)
                      .add("e_fare", c.fareChanges[0])
                      .add("b_fare", c.fareChanges[1])
                      .add("f_fare", c.fareChanges[2])
                      .add("schedule", c.scheduleChange)
                      .add("route_list_type", c.routeListType)
                      .add("min_occupancy", c.minOccupancy)
                      .add("max_occupancy", c.maxOccupancy)
                      .add("fare_class", c.fareClass)
                      .add("is_schedule_percent", c.scheduleInFlights ? 1 : 0)
                      .add("is_fare_percent", c.fareInDollars ? 1 : 0));
}

void SetAllRoute::responseFromServer(const std::string& reply) {
  // On a reply that fails the check nothing is applied, so the local routes keep their old fares
  // and schedules.
  if (!checkWholeReply(reply, "change_fare_schedule_all_ok", true)) return;
  applyBulkChange(*global, change());
  showDelayMessageBox(BOX_NOTICE, MSG_REQUEST_PROCESSED);
}

// --- held minus and plus ---------------------------------------------------------------------

void SetAllRoute::MinusPlus(int tag) {
  // The first step happens at once, on touch. The timer is set to the longer or shorter
  // kFirstRepeat for the wait before the repeats, which then follow at kNextRepeat.
  PlaySound_plus_minus();
  repeatTag = tag;
  repeatInterval = kFirstRepeat;
  BtnTimerOn();
  MinusPlusRepeat();
}

// Makes one step for the stepper in repeatTag, both for the first touch and for each repeat. A tag
// outside 1 to kSteppers, such as the 0 of a released button, does nothing.
void SetAllRoute::MinusPlusRepeat() {
  const int tag = repeatTag;
  if (tag < 1 || tag > kSteppers) return;
  const int step = tag % 2 == 1 ? -1 : 1;
  if (tag <= kSchedulePlus) {
    scheduleChange = std::clamp(scheduleChange + step, -kBulkScheduleLimit, kBulkScheduleLimit);
  } else if (tag <= kFirstPlus) {
    const std::size_t k = static_cast<std::size_t>((tag - kEconomyMinus) / 2);
    // Stepping off a level goes back to the amount held before it and steps from there: with 5
    // percent saved and Max chosen, plus gives 6.
    if (isFareLevel(fareChanges[k])) fareChanges[k] = savedFareChanges[k];
    if (fareInDollars) {
      const int next = fareChanges[k] + step * kBulkDollarStep;
      // A dollar step that would pass the limit is dropped and not cut short, so amounts stay
      // whole multiples of kBulkDollarStep. Percent moves by 1 and can simply be clamped.
      if (next >= -kBulkDollarLimits[k] && next <= kBulkDollarLimits[k]) fareChanges[k] = next;
    } else {
      fareChanges[k] = std::clamp(fareChanges[k] + step, -kBulkPercentLimit, kBulkPercentLimit);
    }
  } else if (tag == kMinOccupancyMinus) {
    minOccupancy = std::max(minOccupancy - 1, 0);
  } else if (tag == kMinOccupancyPlus) {
    minOccupancy = std::min(minOccupancy + 1, 99);
    // Keeps the minimum below the maximum by pushing the other bound: at 60 and 61, plus on the
    // minimum gives 61 and 62. The cap of 99 above holds the maximum to 100.
    if (maxOccupancy <= minOccupancy) maxOccupancy = minOccupancy + 1;
  } else if (tag == kMaxOccupancyMinus) {
    maxOccupancy = std::max(maxOccupancy - 1, 1);
    // The same rule from the other side: at 60 and 61, minus on the maximum gives 59 and 60.
    if (minOccupancy >= maxOccupancy) minOccupancy = maxOccupancy - 1;
  } else {
    maxOccupancy = std::min(maxOccupancy + 1, 100);
  }
  updateView();
}

// Fires once and is set again after each repeat, so that every wait can use the current
// repeatInterval.
void SetAllRoute::BtnTimerOn() {
  scheduleOnce(
      kRepeatKey, [this](float) { timerFiredBtn(); }, repeatInterval);
}

void SetAllRoute::timerFiredBtn() {
  repeatInterval = kNextRepeat;
  // A stepper released in the meantime has set the tag to 0, and returning here ends the chain
  // because the timer is not set again.
  if (repeatTag == 0) return;
  PlaySound_plus_minus();
  MinusPlusRepeat();
  BtnTimerOn();
}

void SetAllRoute::BtnTimerOff() {
  unschedule(kRepeatKey);
}

// Ends a hold: clears the pressed look, the tag and the timer together. Safe to call when nothing
// is held, as on exit or after a touch elsewhere.
void SetAllRoute::RepeatOff() {
  pressed.fill(false);
  repeatTag = 0;
  BtnTimerOff();
  // The labels are null until the layout is built, and updateView needs them, so an exit before
  // that skips the redraw.
  if (scheduleValue) updateView();
}

bool SetAllRoute::touchBegan(Touch& touch) {
  for (int tag = 1; tag <= kSteppers; ++tag) {
    const std::size_t k = static_cast<std::size_t>(tag - 1);
    Sprite* button = steppers[k];
    // Skips the rows hidden for cargo and the steppers already at their limit.
    if (!button->isVisible() || !enabled[k]) continue;
    if (!button->boundingBox().contains(convertToNodeSpace(touch.location))) continue;
    // Set before MinusPlus, whose redraw then already shows the button as held.
    pressed[k] = true;
    MinusPlus(tag);
    break;
  }
  return true;
}

void SetAllRoute::touchMoved(Touch& touch) {
  if (repeatTag == 0) return;
  Sprite* button = steppers[static_cast<std::size_t>(repeatTag - 1)];
  // Sliding off the button ends the hold. Sliding back does not resume it, since the tag is 0 by
  // then and a new touch is needed.
  if (!button->boundingBox().contains(convertToNodeSpace(touch.location))) RepeatOff();
}

void SetAllRoute::touchEnded(Touch&) {
  RepeatOff();
}

void SetAllRoute::touchCancelled(Touch&) {
  RepeatOff();
}

}  // namespace vantorra
