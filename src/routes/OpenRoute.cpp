/*
 * Lets the player set a route's weekly schedule and its fares, for a new route or an existing one.
 * setUp works out the limits and starting values; after that the sliders and the step buttons
 * write to routeFares and routeSchedule in Global, and updateView redraws from there.
 * slidersFollow decides which way values flow: when true the sliders take the fares, when false
 * the fares take the sliders. Next leads a passenger route on to the service step, while a cargo
 * route is confirmed and sent to the server from here.
 */
#include "routes/OpenRoute.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/rules/Formulas.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomControlSlider.h"
#include "core/ui/Hub.h"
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
#include "routes/RouteEditHost.h"
#include "routes/RouteOpening.h"

namespace vantorra {
namespace {

constexpr const char* kPath = "RU_Dodove/route/add_route_1.php";
// One key for starting and stopping the repeat, so that unschedule finds the timer.
constexpr const char* kRepeatKey = "fare repeat";

constexpr Vec2 kBackgroundAt{568, 288};
constexpr Vec2 kClassIconAt{170, 526};
constexpr float kClassIconScale = 0.875f;
constexpr Vec2 kTitleAt{226, 538};
constexpr Vec2 kRouteLineAt{934, 536};
constexpr Vec2 kScheduleCaptionAt{264, 470};
constexpr Vec2 kSlotLineAt{318, 406};
constexpr Vec2 kSlotCapCaptionAt{318, 434};
constexpr Vec2 kSlotCapAt{608, 434};
constexpr Vec2 kPlaneCapCaptionAt{318, 368};
constexpr Vec2 kPlaneCapAt{608, 368};
constexpr Vec2 kWeekCaptionAt{834, 440};
constexpr Vec2 kScheduleAt{834, 386};
constexpr Vec2 kScheduleMinusAt{732, 388};
constexpr Vec2 kSchedulePlusAt{936, 388};
constexpr Vec2 kFareCaptionAt{230, 310};
// One row for each class in the order of the fares; a cargo route uses only the first.
constexpr std::array<float, 3> kFareY{260, 188, 114};
constexpr float kSeatX = 238;
constexpr float kClassCaptionX = 296;
// The class captions end clear of their sliders' thumbs standing at the lowest fare; longer ones
// move left towards their seats before they shrink.
constexpr float kClassCaptionEnd = 364;
constexpr float kClassCaptionLeftmost = 264;
constexpr float kSliderX = 546;
constexpr float kSliderScale = 1.6f;
constexpr float kMinusX = 732;
constexpr float kValueX = 834;
constexpr float kPlusX = 936;
constexpr Vec2 kCancelAt{988, 536};
constexpr Vec2 kHelpAt{980, 466};
constexpr Vec2 kMiddleAt{916, 52};
constexpr float kMiddleScaleX = 0.825f;
constexpr float kMiddleScaleY = 0.7857f;

constexpr float kTitleSize = 32;
constexpr float kLineSize = 26;
constexpr float kCaptionSize = 28;
constexpr float kSlotLineSize = 20;
constexpr float kCapSize = 26;
constexpr float kValueSize = 34;
constexpr Color3B kSlotLineColour{128, 255, 0};
constexpr Color3B kCyan{0, 255, 255};
constexpr Color3B kReleased{255, 255, 255};
constexpr Color3B kHeld{100, 100, 100};
constexpr std::uint8_t kDimmed = 120;
constexpr int kTutorialStep = 39;

std::size_t at(int index) {
  return static_cast<std::size_t>(index);
}

// Finds the step on the screen now, either directly under the main screen or as a pop-up over
// another one. Message handlers use it instead of keeping a pointer, as the step may be gone by
// the time a message is closed. Returns null if no such step is shown.
OpenRoute* shownOpenRoute() {
  Scene* scene = Director::instance().runningScene();
  if (!scene) return nullptr;
  if (auto* step = dynamic_cast<OpenRoute*>(screenUnderMain(*scene, {TAG_SCREEN_1}))) return step;
  return dynamic_cast<OpenRoute*>(screenUnderMain(*scene, {TAG_SCREEN_1, TAG_SCREEN_2}));
}

// After notice 156 a cargo route is confirmed here; the hub takes a passenger route on.
void routeCloses() {
  // A static local is set up once, so the handler is added a single time however often the step is
  // opened.
  static const bool routed = [] {
    MessageCloseRoutes::instance().addAfterClose(MSG_MORE_FLIGHTS_POSSIBLE, [] {
      if (Global::sharedGlobal().classifyMode != kClassifyCargo) return;
      if (OpenRoute* step = shownOpenRoute()) step->goOn();
    });
    return true;
  }();
  (void)routed;
}

}  // namespace

bool OpenRoute::init() {
  if (!CVTLayer::init()) return false;
  routeCloses();
  Global& g = *global;
  mode_ = routeStepMode();
  setTag(mode_.tag);
  setModal(mode_.touchPriority);
  g.helpTopic = kHelpTopic;
  slidersFollow = false;
  offered = {};
  repeatTag = 0;
  // An existing route brings its own airports, aircraft, class and cities. They replace the
  // wizard's choice in Global before createLayout and setUp read it; a new route finds them there
  // from the steps before.
  if (mode_.popUp || !g.makingNewRoute) {
    const RouteRecord& route = g.routes[0][at(g.currentRoute)];
    g.routeAirports = {route.airport0, route.airport1};
    loadRoutePlanes(g, route);
    g.classifyMode = route.classify;
    g.routeCities = {route.city0, route.city1};
  }
  createLayout();
  // Needs the sliders, labels and rows that createLayout makes.
  setUp();
  if (g.tutorialMode && g.tutorialStep == kTutorialStep) {
    routeStepTutorial(g, *nextButton, {backButton, cancelButton});
  }
  return true;
}

void OpenRoute::createLayout() {
  const Global& g = *global;
  const char* font = fontForLanguage(g.language);
  const auto adjust = static_cast<float>(g.fontSizeAdjust);
  addImage("Image/Route/step3_bg.png", kBackgroundAt, this);
  addImageScale(routeClassIcon(g.classifyMode), kClassIconAt, kClassIconScale, kClassIconScale,
                this);
  addGlowLabel(tr("Schedule & Fare"), font, kTitleSize, kTitleAt, Vec2(0, 0.5f), this);
  Label* line = addLabel(routeLine(g, g.routeCities[0], g.routeCities[1]), font, kLineSize,
                         kRouteLineAt, Vec2(1, 0.5f), this);
  fitLabelWidth(line, 420);
  addGlowLabel(tr("Schedule"), font, kCaptionSize - adjust, kScheduleCaptionAt, Vec2(0.5f, 0.5f),
               this);
  slotLineLabel =
      addColorLabel("", font, kSlotLineSize, kSlotLineAt, Vec2(0, 0.5f), kSlotLineColour, this);
  fitLabelWidth(addLabel(tr("Available Schedule by Slot :"), font, kSlotLineSize + 2 - adjust,
                         kSlotCapCaptionAt, Vec2(0, 0.5f), this),
                280);
  slotCapLabel = addColorLabel("", kLabelFont, kCapSize, kSlotCapAt, Vec2(0, 0.5f), kCyan, this);
  fitLabelWidth(addLabel(tr("Available Schedule by Plane :"), font, kSlotLineSize + 2 - adjust,
                         kPlaneCapCaptionAt, Vec2(0, 0.5f), this),
                280);
  planeCapLabel = addColorLabel("", kLabelFont, kCapSize, kPlaneCapAt, Vec2(0, 0.5f), kCyan, this);
  fitLabelWidth(addLabel(tr("Schedules in a week"), font, kSlotLineSize + 2 - adjust,
                         kWeekCaptionAt, Vec2(0.5f, 0.5f), this),
                180);
  scheduleLabel = addLabel("", kLabelFont, kValueSize, kScheduleAt, Vec2(0.5f, 0.5f), this);
  // The step buttons are plain sprites, not menu items: the touch methods below handle them, so
  // that holding one can repeat. A button's place in stepButtons is its tag less one.
  stepButtons[at(kScheduleMinus - 1)] = addImage("Image/Button/-_btn.png", kScheduleMinusAt, this);
  stepButtons[at(kSchedulePlus - 1)] = addImage("Image/Button/+_btn.png", kSchedulePlusAt, this);

  addGlowLabel(tr("Fare"), font, kCaptionSize - adjust, kFareCaptionAt, Vec2(0.5f, 0.5f), this);
  const bool cargo = g.classifyMode == kClassifyCargo;
  const std::array<const char*, 3> seats{"Image/Misc/seat_eco.png", "Image/Misc/seat_biz.png",
                                         "Image/Misc/seat_first.png"};
  const std::array<std::string, 3> captions{cargo ? std::string("Ton") : trc("fare", "Economy :"),
                                            trc("fare", "Business :"), trc("fare", "First :")};
  float captionScale = 1;
  for (std::size_t c = 0; c < 3; ++c) {
    const float y = kFareY[c];
    // For cargo the first row stands for tonnes and gets its own picture; setUp hides the other
    // two.
    Sprite* seat = addImage(cargo && c == 0 ? "Image/Route/cargofare_icon.png" : seats[c],
                            Vec2(kSeatX, y), this);
    Label* caption = addLabel(captions[c], font, kValueSize - adjust - 6, Vec2(kClassCaptionX, y),
                              Vec2(0, 0.5f), this);
    auto slider = CustomControlSlider::create("Image/Button/sliderTrack2.png",
                                              "Image/Button/sliderProgress2.png",
                                              "Image/Button/sliderThumb.png", mode_.menuPriority);
    slider->setScale(kSliderScale);
    slider->setPosition(Vec2(kSliderX, y));
    const int fareClass = static_cast<int>(c);
    slider->setValueChanged([this, fareClass](ControlSlider*) { ChangeClassCost(fareClass); });
    sliders[c] = slider.get();
    addChild(slider, 1);
    Sprite* minus = addImage("Image/Button/-_btn.png", Vec2(kMinusX, y), this);
    Sprite* plus = addImage("Image/Button/+_btn.png", Vec2(kPlusX, y), this);
    // Each class takes two places, minus then plus, so class c lies 2 * c after Economy's.
    stepButtons[at(kEconomyMinus - 1) + 2 * c] = minus;
    stepButtons[at(kEconomyPlus - 1) + 2 * c] = plus;
    fareLabels[c] = addLabel("", kLabelFont, kValueSize, Vec2(kValueX, y), Vec2(0.5f, 0.5f), this);
    // What is shown or hidden together for a class; the caption has to stay second, as the loops
    // below reach it as row[1]. The slider is kept apart in sliders.
    classRows_[c] = {seat, caption, minus, plus, fareLabels[c]};
    const float natural = caption->contentSize().width;
    // An empty caption has no width to divide by. The room is 364 - 264 = 100, so a caption 125
    // wide brings all three down to 0.8.
    if (natural > 0)
      captionScale = std::min(captionScale, (kClassCaptionEnd - kClassCaptionLeftmost) / natural);
  }
  // The three captions stand at one size, the one the longest needs, and start together.
  float captionX = kClassCaptionX;
  // Starts from 296 and only moves left. At full size a longest caption of 80 gives 364 - 80 =
  // 284; one of 125 at scale 0.8 gives 264, the leftmost place.
  for (const auto& row : classRows_)
    captionX = std::min(captionX, kClassCaptionEnd - row[1]->contentSize().width * captionScale);
  for (const auto& row : classRows_) {
    row[1]->setScale(captionScale);
    row[1]->setPosition(captionX, row[1]->position().y);
  }

  menu_ = addMenu(this, mode_.menuPriority, 2);
  std::tie(backButton, nextButton, cancelButton) = addRouteStepButtons(
      menu_, kCancelAt, kHelpAt, [this](Node*) { Back(); }, [this](Node*) { NextAction(); },
      [this](Node*) { Cancel(); });
  addMenuItemImageScale(
      "Image/Route/middle_btn.png", "Image/Route/middle_btn.png", "", [this](Node*) { Middle(); },
      kMiddleAt, kMiddleScaleX, kMiddleScaleY, menu_);
  // An existing route is not taken through the wizard, so it has no next step and nothing to
  // cancel.
  if (mode_.popUp || !g.makingNewRoute) {
    nextButton->setVisible(false);
    cancelButton->setVisible(false);
  }
}

void OpenRoute::setUp() {
  Global& g = *global;
  const bool editing = mode_.popUp || !g.makingNewRoute;
  const bool cargo = g.classifyMode == kClassifyCargo;
  const int cityA = g.routeCities[0];
  const int cityB = g.routeCities[1];
  // The base fare depends on the first aircraft's model; -1 is passed when there is none.
  const int first = g.routePlanes[0];
  baseFare = getRouteBaseFare(g, cityA, cityB, g.classifyMode,
                              first >= 0 ? g.planes[0][at(first)].model : -1);
  // The ranges bound the sliders here and the step buttons in updateView and step, so both ways of
  // setting a fare have the same limits.
  ranges = getFareRanges(baseFare);
  for (std::size_t c = 0; c < 3; ++c) {
    sliders[c]->setMinimumValue(static_cast<float>(ranges[c].min));
    sliders[c]->setMaximumValue(static_cast<float>(ranges[c].max));
  }

  // A class is offered when one of the aircraft seats it (a freighter's payload is its first).
  for (int k = 0; k < g.routePlaneCount; ++k) {
    const int index = g.routePlanes[at(k)];
    // Empty places in the list of aircraft are negative and must not be used as an index.
    if (index < 0) continue;
    const PlaneRecord& p = g.planes[0][at(index)];
    for (std::size_t c = 0; c < 3; ++c) {
      // One aircraft with seats in a class is enough. On a cargo route only the first entry
      // counts, whatever the others hold.
      if (p.seats[c] > 0 && (!cargo || c == 0)) offered[c] = true;
    }
  }
  const RouteRecord& route = g.routes[0][at(g.currentRoute)];
  const FareArray<std::int32_t> defaults = getDefaultFares(baseFare);
  for (std::size_t c = 0; c < 3; ++c) {
    if (!offered[c]) {
      // A class nobody can sit in is stored with a fare of 0 and its row disappears.
      g.routeFares[c] = 0;
    } else {
      g.routeFares[c] = editing ? route.fares[c] : defaults[c];
    }
    for (Node* node : classRows_[c]) node->setVisible(offered[c]);
    sliders[c]->setVisible(offered[c]);
  }

  // An existing route already takes up slots at both airports, which are free again for its own
  // new schedule. With 20 held, 18 used and 7 flights now, 20 - 18 + 7 = 9 can be used; a new
  // route adds 0.
  const int current = editing ? route.schedule : 0;
  const AirportPresence& a = g.myAirports[at(cityA)][at(g.routeAirports[0])];
  const AirportPresence& b = g.myAirports[at(cityB)][at(g.routeAirports[1])];
  const int freeA = a.slotsHeld - a.slotsUsed + current;
  const int freeB = b.slotsHeld - b.slotsUsed + current;
  slotCap = getSlotCap(a.slotsHeld - a.slotsUsed, b.slotsHeld - b.slotsUsed, current);
  std::vector<float> speeds;
  for (int k = 0; k < g.routePlaneCount; ++k) {
    if (g.routePlanes[at(k)] >= 0) speeds.push_back(g.planes[0][at(g.routePlanes[at(k)])].speed);
  }
  planeCap = getPlaneCap(getDistance(g, cityA, cityB), speeds);
  // Slots and aircraft both limit the flights: caps of 9 and 14 allow 9.
  maxSchedule = std::min(slotCap, planeCap);
  slotLineLabel->setString(
      fmt::sprintf("%s : %d , %s : %d", cityNameOf(g, cityA), freeA, cityNameOf(g, cityB), freeB));
  fitLabelWidth(slotLineLabel, 400);
  slotCapLabel->setString(fmt::sprintf("%d", slotCap));
  planeCapLabel->setString(fmt::sprintf("%d", planeCap));
  // A new route starts at the most it can fly, an existing one at its present schedule.
  g.routeSchedule = editing ? route.schedule : maxSchedule;

  // The fares are pushed to the sliders for this one update only. Afterwards the sliders lead
  // again, or the player's moves would be ignored.
  slidersFollow = true;
  updateView();
  slidersFollow = false;
}

void OpenRoute::updateView() {
  const Global& g = *global;
  // Skipped while the player drags a slider, so that the thumb is not set back to the whole number
  // taken from it.
  if (slidersFollow) {
    for (std::size_t c = 0; c < 3; ++c) sliders[c]->setValue(static_cast<float>(g.routeFares[c]));
  }
  for (std::size_t c = 0; c < 3; ++c) fareLabels[c]->setString(fmt::sprintf("%d", g.routeFares[c]));
  scheduleLabel->setString(fmt::sprintf("%d", g.routeSchedule));
  // The buttons keep the schedule at 1 or more. An existing schedule above maxSchedule can still
  // be lowered but not raised.
  enabled_[at(kScheduleMinus - 1)] = g.routeSchedule > 1;
  enabled_[at(kSchedulePlus - 1)] = g.routeSchedule < maxSchedule;
  for (std::size_t c = 0; c < 3; ++c) {
    enabled_[at(kEconomyMinus - 1) + 2 * c] = g.routeFares[c] > ranges[c].min;
    enabled_[at(kEconomyPlus - 1) + 2 * c] = g.routeFares[c] < ranges[c].max;
  }
  // Opacity shows whether a button can be used and colour whether it is held, so a held button
  // that reaches its limit shows both.
  for (std::size_t k = 0; k < stepButtons.size(); ++k) {
    stepButtons[k]->setOpacity(enabled_[k] ? 255 : kDimmed);
    stepButtons[k]->setColor(held_[k] ? kHeld : kReleased);
  }
}

// --- the buttons ----------------------------------------------------------------------------

void OpenRoute::NextAction() {
  const bool underHub = !mode_.popUp;
  // Next may have the hub change the view, so the mode is read first and self() keeps this step
  // alive until the method ends.
  auto keep = self();
  Next();
  if (underHub) {
    if (Hub* hub = runningHub()) hub->NextFromOpenRoute();
  }
}

void OpenRoute::Next() {
  Global& g = *global;
  for (std::size_t c = 0; c < 3; ++c) {
    // Middle gives every class its default fare, hidden ones too, so they are cleared again before
    // the route goes on.
    if (!offered[c]) g.routeFares[c] = 0;
  }
  // The aircraft could fly more than the slots allow, and the player is told so before going on.
  // Caps of 9 and 14 bring the notice; equal caps go straight on.
  if (slotCap < planeCap) {
    // The wizard goes on once the notice is closed.
    showMessageBox(BOX_NOTICE, MSG_MORE_FLIGHTS_POSSIBLE);
    return;
  }
  goOn();
}

void OpenRoute::goOn() {
  Global& g = *global;
  if (g.classifyMode != kClassifyCargo) {
    // changeView takes no argument, so viewId has to be set first.
    g.viewId = VIEW_SELECT_SERVICE;
    if (Hub* hub = runningHub()) hub->changeView();
    return;
  }
  // Set before the box is shown, so that a Yes finds its handler. The step is looked up again when
  // the answer comes.
  g.messageYesHandler = [] {
    if (OpenRoute* step = shownOpenRoute()) step->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_OPEN_ROUTE);
}

void OpenRoute::Back() {
  Global& g = *global;
  for (std::size_t c = 0; c < 3; ++c) {
    // As in Next, fares that Middle gave to hidden classes must not stay behind in Global.
    if (!offered[c]) g.routeFares[c] = 0;
  }
  if (!mode_.popUp) {
    if (Hub* hub = runningHub()) hub->BackFromOpenRoute();
    return;
  }
  // A pop-up is closed by the screen that opened it, not by the hub.
  if (RouteEditHost* host = routeEditHostOf(*this)) host->CloseOpenRoute();
}

void OpenRoute::Cancel() {
  // Giving up the wizard drops every fare, whereas Back keeps those of the offered classes.
  global->routeFares = {0, 0, 0};
  if (Hub* hub = runningHub()) hub->CancelFromOpenRoute();
}

void OpenRoute::Middle() {
  // Here the fares lead and the sliders must move to them, so the flag is up for the update and
  // down again after it. The schedule is left alone.
  slidersFollow = true;
  const FareArray<std::int32_t> defaults = getDefaultFares(baseFare);
  for (std::size_t c = 0; c < 3; ++c) global->routeFares[c] = defaults[c];
  updateView();
  slidersFollow = false;
}

void OpenRoute::ChangeClassCost(int fareClass) {
  // While updateView sets the sliders, their changes are not the player's. Answering them would
  // write the fare again and call updateView from within itself.
  if (slidersFollow) return;
  const std::size_t c = at(fareClass);
  // The cast cuts off the fraction: a slider at 345.9 gives a fare of 345.
  global->routeFares[c] = static_cast<std::int32_t>(sliders[c]->value());
  updateView();
}

// --- holding a step button ------------------------------------------------------------------

int OpenRoute::stepAt(const Touch& touch) const {
  for (std::size_t k = 0; k < stepButtons.size(); ++k) {
    const Sprite* button = stepButtons[k];
    const bool fare = k >= at(kEconomyMinus - 1);
    // Hidden fare rows keep their place on the screen, so they must be passed over or an empty
    // spot would change a fare. The schedule buttons are not hidden by setUp.
    if (fare && !button->isVisible()) continue;
    // Tags start at 1, which leaves 0 to mean that no button was hit.
    if (button->boundingBox().contains(touch.location)) return static_cast<int>(k) + 1;
  }
  return 0;
}

bool OpenRoute::touchBegan(Touch& touch) {
  const int tag = stepAt(touch);
  if (tag != 0 && enabled_[at(tag - 1)]) {
    // Marked before the first step, so that its updateView already draws the button as held.
    held_[at(tag - 1)] = true;
    MinusPlusClassCost(tag);
  }
  // The touch is taken even where there is no button, so its later moves and its end come here
  // too.
  return true;
}

void OpenRoute::touchMoved(Touch& touch) {
  if (repeatTag == 0) return;
  // Sliding off the button stops the repeat, and sliding back does not start it again, as
  // repeatTag is then 0. A timer still waiting finds the 0 and does nothing.
  if (stepAt(touch) != repeatTag) {
    held_[at(repeatTag - 1)] = false;
    repeatTag = 0;
    updateView();
  }
}

void OpenRoute::touchEnded(Touch&) {
  RepeatOff();
}

void OpenRoute::touchCancelled(Touch&) {
  RepeatOff();
}

void OpenRoute::MinusPlusClassCost(int tag) {
  // Stays up until RepeatOff, so the thumbs follow each step while the button is held.
  slidersFollow = true;
  repeatTag = tag;
  repeatInterval = kFirstRepeat;
  // The first step is made at once below; the timer brings the second after the first interval.
  BtnTimerOn();
  MinusPlusRepeat(tag);
}

void OpenRoute::MinusPlusRepeat(int tag) {
  PlaySound_plus_minus();
  step(tag);
  updateView();
}

void OpenRoute::step(int tag) {
  Global& g = *global;
  switch (tag) {
    case kScheduleMinus:
      // The limits are tested here as well, because touchBegan looks at enabled_ only once and a
      // held button can reach its limit while repeating.
      if (g.routeSchedule > 1) --g.routeSchedule;
      return;
    case kSchedulePlus:
      if (g.routeSchedule < maxSchedule) ++g.routeSchedule;
      return;
    default:
      break;
  }
  // The fare tags come in pairs: kEconomyMinus + 3 gives 3 / 2 = 1, the Business fare, and the
  // remainder 1 means plus.
  const std::size_t c = at((tag - kEconomyMinus) / 2);
  std::int32_t& fare = g.routeFares[c];
  if ((tag - kEconomyMinus) % 2 == 0) {
    if (fare > ranges[c].min) --fare;
  } else if (fare < ranges[c].max) {
    ++fare;
  }
}

void OpenRoute::BtnTimerOn() {
  // A single shot that timerFiredBtn starts anew each time, so the wait can change after the first
  // repeat.
  scheduleOnce(
      kRepeatKey, [this](float) { timerFiredBtn(); }, repeatInterval);
}

void OpenRoute::timerFiredBtn() {
  if (repeatTag == 0) return;
  repeatInterval = kNextRepeat;
  MinusPlusRepeat(repeatTag);
  if (repeatTag != 0) BtnTimerOn();
}

void OpenRoute::BtnTimerOff() {
  unschedule(kRepeatKey);
  repeatTag = 0;
}

void OpenRoute::RepeatOff() {
  // Hands the lead back to the sliders. It runs at the end of each touch, also one that hit no
  // button, and then changes no value.
  slidersFollow = false;
  held_.fill(false);
  BtnTimerOff();
  updateView();
}

// --- opening a cargo route ------------------------------------------------------------------

void OpenRoute::CloseMessageYes() {
  showMessageVC(false, false);
  // The request is built from Global alone, so the fares, schedule, aircraft and cities must be
  // final there by now.
  requestToServer(kRequestTag, kPath, addRouteBody(*global));
}

void OpenRoute::responseFromServer(const std::string& reply) {
  if (requestTag != kRequestTag) return;
  // If the reply is not accepted, no route is added and the step stays open.
  if (!checkWholeReply(reply, "add_route_ok", true)) return;
  Global& g = *global;
  // The route is added to Global before the view changes, so that the next screen can show it.
  appendOpenedRoute(g);
  g.viewId = VIEW_CARGO_ROUTE_OPENED;
  if (Hub* hub = runningHub()) hub->changeView();
}

}  // namespace vantorra
