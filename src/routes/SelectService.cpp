/*
 * Shows the cabin services and meals of a passenger route and turns the player's picks into a cost
 * per passenger and a satisfaction figure. Taps change serviceChosen or mealCodes; the costs and
 * scores are worked out again from those, and the labels are rewritten. Leaving by Next or Back
 * copies the result into the route buffer in Global, which the request that opens a route is built
 * from. The same screen serves a new route and an existing one, and editing_ decides which buttons
 * and which duty-free path apply. Confirm boxes come back through a handler in Global, and server
 * replies are told apart by requestTag.
 */
#include "routes/SelectService.h"

#include <fmt/printf.h>

#include "core/rules/Formulas.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/RecordHolder.h"
#include "core/ui/ScrollMenu.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "routes/Meals.h"
#include "routes/RouteEditHost.h"
#include "routes/RouteOpening.h"
#include "routes/SelectMenu.h"

namespace vantorra {
namespace {

constexpr const char* kAddRoutePath = "RU_Dodove/route/add_route_1.php";
constexpr const char* kDutyFreePath = "RU_Dodove/route/add_dutyfree.php";

constexpr Vec2 kBackgroundAt{568, 292};
constexpr float kBackgroundScaleY = 0.97959185f;
constexpr Vec2 kClassIconAt{172, 532};
constexpr float kClassIconScale = 0.875f;
constexpr Vec2 kTitleAt{226, 540};
constexpr Vec2 kRouteLineAt{938, 540};
constexpr Vec2 kServiceCaptionAt{224, 486};
constexpr Vec2 kDutyFreeAt{210, 396};
constexpr Vec2 kStripAt{298, 328};
constexpr Size kStripSize{706, 120};
// Items are 112 wide with a gap of 5.6, so centres are 117.6 apart and the first stands at 61.6.
// The thirteenth is centred at 12 * 117.6 + 61.6 = 1472.8 and ends at 1528.8, which leaves the
// same 5.6 before the content width of 1534.4.
constexpr float kItemStep = 117.6f;
constexpr float kItemStart = 5.6f + 56;
constexpr float kStripContentWidth = 112 * 13.7f;
constexpr Vec2 kServiceCostAt{868, 470};
constexpr Vec2 kMealCaptionAt{208, 300};
// The meal caption and the first meal time's title stand close: each keeps to its side.
constexpr float kMealCaptionWidth = 112;
constexpr float kMealTitleWidth = 84;
// The meal totals' card is 120 wide, inside the meal panel.
constexpr float kMealTotalsWidth = 108;
// "/ Person" after a cost: up to the help button, and up to the edge of the totals' card.
constexpr float kServicePerPersonWidth = 68;
constexpr float kMealPerPersonWidth = 60;
constexpr Vec2 kSatisfactionCaptionAt{660, 42};
constexpr Vec2 kSatisfactionAt{670, 42};
constexpr Vec2 kCancelAt{988, 540};
constexpr Vec2 kHelpAt{980, 466};

// The arrays of three are indexed by meal time and kMealButtonY by the choice within it, so the
// positions of a slot come from one entry of each.
constexpr std::array<float, 3> kMealBoxX{398, 644, 890};
constexpr float kMealBoxY = 192;
constexpr std::array<float, 3> kMealTitleX{316, 562, 804};
constexpr float kMealTitleY = 298;
constexpr std::array<float, 3> kMealButtonX{352, 598, 844};
constexpr std::array<float, 2> kMealButtonY{234, 122};
constexpr std::array<float, 3> kMealNameX{424, 670, 916};
constexpr Size kMealNameBox{84, 60};
constexpr Vec2 kTotalMealsAt{196, 256};
constexpr Vec2 kTotalMealsValueAt{196, 220};
constexpr Vec2 kMealCostCaptionAt{196, 178};
constexpr Vec2 kMealCostAt{182, 144};

constexpr float kTitleSize = 34;
constexpr float kLineSize = 26;
constexpr float kCaptionSize = 24;
constexpr float kMealTitleSize = 26;
constexpr float kMealNameSize = 22;
constexpr float kValueSize = 30;
constexpr Color3B kYellow{255, 255, 0};
constexpr Color3B kCaption{200, 222, 236};
constexpr int kTutorialStep = 40;
constexpr int kMenuTutorialStep = 41;
constexpr int kOpenedTutorialStep = 43;
constexpr float kChooserFade = 0.2f;

std::size_t at(int index) {
  return static_cast<std::size_t>(index);
}

std::string servicePicture(int service, bool chosen) {
  return fmt::sprintf(chosen ? "Image/Route/service%d_btn.png" : "Image/Route/service%d_btn_dn.png",
                      service);
}

// Finds the step on the running scene, either directly under the main screen or as a pop-up inside
// another screen. Returns null when there is no scene or the step is gone, so callers must test
// the result.
SelectService* shownSelectService() {
  Scene* scene = Director::instance().runningScene();
  if (!scene) return nullptr;
  if (auto* step = dynamic_cast<SelectService*>(screenUnderMain(*scene, {TAG_SCREEN_1}))) {
    return step;
  }
  return dynamic_cast<SelectService*>(screenUnderMain(*scene, {TAG_SCREEN_1, TAG_SCREEN_2}));
}

// The tint goes on after the picture is changed, so that it lands on the selected image the button
// holds from then on.
void setItemPicture(MenuItemSprite* item, const std::string& file) {
  changeButtonImage(item, file, Rect(0, 0, 112, 108));
  if (Node* pressed = item->selectedImage()) pressed->setColor(kPressedTint);
}

}  // namespace

bool SelectService::init() {
  if (!CVTLayer::init()) return false;
  Global& g = *global;
  mode_ = routeStepMode();
  // True for the pop-up, and also for a step shown while no new route is being made. It decides
  // where the starting values come from, which buttons show and how duty-free is bought.
  editing_ = mode_.popUp || !g.makingNewRoute;
  setTag(mode_.tag);
  setModal(mode_.touchPriority);
  g.helpTopic = kHelpTopic;
  const RouteRecord& route = g.routes[0][at(g.currentRoute)];
  // An existing route supplies its own cities. For a new one routeCities must already hold the
  // chosen pair, because the distance, the meal norm and the country test below all read it.
  if (editing_) g.routeCities = {route.city0, route.city1};
  serviceChosen.fill(false);
  mealCodes.fill(0);
  routeDistance = static_cast<float>(getDistance(g, g.routeCities[0], g.routeCities[1]));
  mealNorm = getMealNorm(routeDistance);
  // The layout must exist before any figure is worked out: the calls after it write to its labels
  // and show or hide its nodes.
  createLayout();
  totalmealCount();
  if (editing_) {
    // Bit i of the stored mask stands for service i, so a mask of 5 turns on services 0 and 2.
    // getSelectService is the reverse.
    for (std::size_t i = 0; i < kCabinServiceCount; ++i) {
      serviceChosen[i] = (route.cabinService & (1 << i)) != 0;
    }
    // Runs before serviceCheck, whose satisfaction total includes mealScore. A new route skips
    // this and starts with no meal cost or meal score.
    mealCheck();
  }
  serviceCheck();
  updateMeal();
  refreshServiceItem(kDutyFreeService);
  for (int s = 1; s < static_cast<int>(kCabinServiceCount); ++s) refreshServiceItem(s);
  const int countryA = g.cities[at(g.routeCities[0])].countryIndex;
  const int countryB = g.cities[at(g.routeCities[1])].countryIndex;
  // Duty-free is offered only between two countries. On a domestic route its button stays hidden
  // and cannot be tapped.
  dutyFreeButton->setVisible(countryA != countryB);

  if (g.tutorialMode && g.tutorialStep == kTutorialStep) {
    routeStepTutorial(g, *nextButton, {backButton, cancelButton});
  }
  return true;
}

void SelectService::createLayout() {
  const Global& g = *global;
  const char* font = fontForLanguage(g.language);
  const auto adjust = static_cast<float>(g.fontSizeAdjust);
  adjust_ = adjust;
  addImageScale("Image/Route/step4_bg.png", kBackgroundAt, 1, kBackgroundScaleY, this);
  addImageScale(routeClassIcon(g.classifyMode), kClassIconAt, kClassIconScale, kClassIconScale,
                this);
  addGlowLabel(tr("Cabin Service"), font, kTitleSize - adjust, kTitleAt, Vec2(0, 0.5f), this);
  Label* line = addLabel(routeLine(g, g.routeCities[0], g.routeCities[1]), font, kLineSize,
                         kRouteLineAt, Vec2(1, 0.5f), this);
  fitLabelWidth(line, 400);
  addGlowLabel(tr("Cabin Service"), font, kCaptionSize - adjust, kServiceCaptionAt,
               Vec2(0.5f, 0.5f), this);
  serviceCostLabel =
      addColorLabel("", kLabelFont, kLineSize, kServiceCostAt, Vec2(1, 0.5f), kYellow, this);
  fitLabelWidth(addColorLabel(tr("/ Person"), font, kCaptionSize - 4 - adjust,
                              kServiceCostAt + Vec2(8, 0), Vec2(0, 0.5f), kCaption, this),
                kServicePerPersonWidth);
  fitLabelWidth(addGlowLabel(tr("Airline meal"), font, kCaptionSize - adjust, kMealCaptionAt,
                             Vec2(0.5f, 0.5f), this),
                kMealCaptionWidth);
  addColorLabel(tr("Service Satisfaction :"), font, kCaptionSize - adjust, kSatisfactionCaptionAt,
                Vec2(1, 0.5f), kCaption, this);
  satisfactionLabel =
      addColorLabel("", kLabelFont, kValueSize, kSatisfactionAt, Vec2(0, 0.5f), kYellow, this);

  // Shared by the buttons of this screen except those of the service strip, which have a scrolling
  // menu of their own.
  menu_ = addMenu(this, mode_.menuPriority, 2);
  dutyFreeButton = addMenuItemImage(
      servicePicture(0, false), servicePicture(0, false), [this](Node*) { SelectDutyFree(); },
      kDutyFreeAt, menu_);
  serviceItems_[0] = dutyFreeButton;
  buildServiceStrip();

  // The meal section: a box for each meal time, two choices in each.
  for (std::size_t time = 0; time < 3; ++time) {
    Sprite* box = addImage("Image/Route/step4_meal.png", Vec2(kMealBoxX[time], kMealBoxY), this);
    Label* title = addGlowLabel(fmt::sprintf(tr("Meal %d"), static_cast<int>(time) + 1), font,
                                kMealTitleSize - adjust, Vec2(kMealTitleX[time], kMealTitleY),
                                Vec2(0.5f, 0.5f), this);
    fitLabelWidth(title, kMealTitleWidth);
    mealTimeNodes_[time][0] = box;
    mealTimeNodes_[time][1] = title;
    for (std::size_t choice = 0; choice < 2; ++choice) {
      // Slots run through the meal times two by two: time 2 with choice 1 is slot 5. Button tags,
      // mealCodes, mealButtons and mealNames all use this number.
      const int slot = static_cast<int>(time * 2 + choice);
      const float y = kMealButtonY[choice];
      MenuItemSprite* button = addMenuItemImage(
          mealPicture(0), mealPicture(0), [this, slot](Node*) { Menu(slot); },
          Vec2(kMealButtonX[time], y), menu_);
      button->setTag(slot);
      mealButtons[at(slot)] = button;
      // The label is placed by its middle, so half the box width is added to keep the left edge of
      // the text at kMealNameX.
      Label* name = addSizeLabel("", font, kMealNameSize - adjust,
                                 Vec2(kMealNameX[time] + kMealNameBox.width / 2, y), kMealNameBox,
                                 TextAlignment::kLeft, VerticalAlignment::kCenter, this);
      mealNames[at(slot)] = name;
      // Each row of mealTimeNodes_ holds box, title, button, name, button, name. Choice 1
      // therefore fills places 4 and 5, and totalmealCount can hide a whole meal time by walking
      // its row.
      mealTimeNodes_[time][2 + choice * 2] = button;
      mealTimeNodes_[time][3 + choice * 2] = name;
    }
  }
  fitLabelWidth(addColorLabel(tr("Total Meals"), font, kCaptionSize - adjust, kTotalMealsAt,
                              Vec2(0.5f, 0.5f), kCaption, this),
                kMealTotalsWidth);
  totalMealsLabel = addColorLabel("", kLabelFont, kCaptionSize, kTotalMealsValueAt,
                                  Vec2(0.5f, 0.5f), kYellow, this);
  fitLabelWidth(addColorLabel(tr("Meal Cost"), font, kCaptionSize - adjust, kMealCostCaptionAt,
                              Vec2(0.5f, 0.5f), kCaption, this),
                kMealTotalsWidth);
  mealCostLabel =
      addColorLabel("", kLabelFont, kCaptionSize, kMealCostAt, Vec2(1, 0.5f), kYellow, this);
  fitLabelWidth(addColorLabel(tr("/ Person"), font, kCaptionSize - 6 - adjust,
                              kMealCostAt + Vec2(6, 0), Vec2(0, 0.5f), kCaption, this),
                kMealPerPersonWidth);

  std::tie(backButton, nextButton, cancelButton) = addRouteStepButtons(
      menu_, kCancelAt, kHelpAt, [this](Node*) { BackAction(); }, [this](Node*) { Next(); },
      [this](Node*) { Cancel(); });
  // A route that exists is not opened or abandoned from here, so Back is the one way out that
  // remains, and it writes the buffer first.
  if (editing_) {
    nextButton->setVisible(false);
    cancelButton->setVisible(false);
  }
}

// The thirteen services after duty-free, in a strip that scrolls sideways.
void SelectService::buildServiceStrip() {
  auto view = CustomScrollView::create(mode_.menuPriority);
  view->setViewSize(kStripSize);
  view->setDirection(ScrollDirection::kHorizontal);
  view->setPosition(kStripAt);
  auto container = std::make_shared<Node>();
  container->setContentSize(Size(kStripContentWidth, kStripSize.height));
  auto strip = ScrollMenu::create(mode_.menuPriority);
  strip->setPosition(Vec2(0, 0));
  // Starts at 1 because service 0 is duty-free, which has its own button outside the strip and
  // needs a confirmation. The items still share serviceItems_, indexed by service.
  for (int s = 1; s < static_cast<int>(kCabinServiceCount); ++s) {
    const float x = static_cast<float>(s - 1) * kItemStep + kItemStart;
    MenuItemSprite* item = addMenuItemImage(
        servicePicture(s, false), servicePicture(s, false),
        [this, s](Node*) { selectServiceAction(s); }, Vec2(x, kStripSize.height / 2), strip.get());
    serviceItems_[at(s)] = item;
  }
  container->addChild(strip);
  view->setContainer(container);
  view->setContentOffset(Vec2(0, 0));
  addChild(view, 2);
}

// Draws the item from its flag in serviceChosen, so call it after the flag has changed.
void SelectService::refreshServiceItem(int service) {
  setItemPicture(serviceItems_[at(service)], servicePicture(service, serviceChosen[at(service)]));
}

// --- the figures ----------------------------------------------------------------------------

int SelectService::getSelectService() const {
  // Packs the flags with service i in bit i: services 0 and 3 give 1 | 8 = 9. The stored route and
  // the server request use the same form.
  int mask = 0;
  for (std::size_t i = 0; i < kCabinServiceCount; ++i) {
    if (serviceChosen[i]) mask |= 1 << i;
  }
  return mask;
}

// Works out the service cost and score afresh from the flags and rewrites both labels. It reads
// mealScore but does not update it, so a change of meals has to set that first.
void SelectService::serviceCheck() {
  const int mask = getSelectService();
  cabinServiceCost = getCabinServiceCost(mask);
  serviceScore = getServiceScore(mask, routeDistance);
  // The total shown has a fixed 20 added to the two scores: 12.5 for services and 7 for meals read
  // 39.5. SelectFood repeats this sum, and the two must stay alike.
  satisfactionLabel->setString(fmt::sprintf("%.1f", serviceScore + mealScore + 20));
  serviceCostLabel->setString(fmt::sprintf("$ %.1f", cabinServiceCost));
}

void SelectService::totalmealCount() {
  mealTimes = getMealTimes(routeDistance);
  for (std::size_t time = 0; time < 3; ++time) {
    // Columns from mealTimes upward are hidden: with 2 meal times, columns 0 and 1 show and column
    // 2 does not. Codes in the hidden slots are left as they are.
    const bool served = static_cast<int>(time) < mealTimes;
    for (Node* node : mealTimeNodes_[time]) node->setVisible(served);
  }
  totalMealsLabel->setString(fmt::sprintf("%d", mealTimes));
}

// Loads the meals stored with the current route and derives cost, then score, in that order. No
// label is touched, so updateMeal has to follow.
void SelectService::mealCheck() {
  mealCodes = unpackMeals(global->routes[0][at(global->currentRoute)].meal);
  mealCost = getMealCost(mealCodes);
  mealScore = getMealScore(mealCost, mealNorm);
}

void SelectService::updateMeal() {
  for (std::size_t slot = 0; slot < kMealSlots; ++slot) {
    MenuItemSprite* button = mealButtons[slot];
    changeButtonImage(button, mealPicture(mealCodes[slot]), Rect(0, 0, 80, 80));
    if (Node* pressed = button->selectedImage()) pressed->setColor(kPressedTint);
    // Uses the font adjustment kept by createLayout, so the names follow the size of the current
    // language.
    showMealName(mealNames[slot], mealName(mealCodes[slot]), kMealNameSize - adjust_, 14);
  }
  mealCostLabel->setString(fmt::sprintf("$ %d", mealCost));
}

// --- the services ---------------------------------------------------------------------------

void SelectService::selectServiceAction(int service) {
  PlaySound_x_cancel_button();
  serviceChosen[at(service)] = !serviceChosen[at(service)];
  serviceCheck();
  refreshServiceItem(service);
}

void SelectService::askToConfirm(int messageId) {
  // The handler looks the step up again when Yes is tapped instead of keeping a pointer to it, so
  // a step closed in the meantime is simply not called.
  global->messageYesHandler = [] {
    if (SelectService* step = shownSelectService()) step->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, messageId);
}

// Turning duty-free off on a new route takes effect at once. Turning it on always asks first, and
// with no credits left the question leads to the credit screen instead.
void SelectService::SelectDutyFree() {
  if (serviceChosen[kDutyFreeService]) {
    // Duty-free cannot be taken off a route that runs it.
    if (editing_) return;
    serviceChosen[kDutyFreeService] = false;
    refreshServiceItem(kDutyFreeService);
    serviceCheck();
    return;
  }
  askToConfirm(global->credits > 0 ? MSG_CONFIRM_DUTY_FREE : MSG_NOT_ENOUGH_CREDITS);
}

void SelectService::CloseMessageYes() {
  Global& g = *global;
  // Copied before the box is closed, so the choice below does not depend on what closing does to
  // messageId.
  const int id = g.messageId;
  showMessageVC(false, false);
  switch (id) {
    case MSG_CONFIRM_DUTY_FREE:
      if (!editing_) {
        // The credit is taken when the route opens.
        serviceChosen[kDutyFreeService] = true;
        refreshServiceItem(kDutyFreeService);
        serviceCheck();
        return;
      }
      // The id is kept rather than the row, so the reply can find the route again even if the
      // table has changed while the request was under way.
      dutyFreeRouteId_ = g.routes[0][at(g.currentRoute)].id;
      // Sends every service chosen so far together with the duty-free bit. The flag itself stays
      // off until the server agrees, so a refused request leaves the button as it was.
      requestToServer(kDutyFreeTag, kDutyFreePath,
                      FormBody::login(g)
                          .add("route_idx", dutyFreeRouteId_)
                          .add("cabin_service", getSelectService() | kDutyFreeBit));
      return;
    case MSG_NOT_ENOUGH_CREDITS:
      g.viewId = VIEW_CREDIT_SCREEN;
      if (Hub* hub = runningHub()) hub->changeView();
      return;
    case MSG_CONFIRM_OPEN_ROUTE:
      // The body is built from Global, which Next filled before it opened this box.
      requestToServer(kAddRouteTag, kAddRoutePath, addRouteBody(g));
      return;
    default:
      return;
  }
}

// Packs the screen's state into the buffer. Cost and level are derived from figures already worked
// out, so mealCost, mealScore and the service figures must be current when it runs.
void SelectService::writeBuffer() {
  Global& g = *global;
  g.routeMeal = packMeals(mealCodes);
  g.routeCabinService = getSelectService();
  g.routeServiceCost = getServiceCost(mealCost, cabinServiceCost);
  g.routeServiceLevel = getServiceLevel(serviceScore, mealScore);
}

void SelectService::Next() {
  // Has to come before the question, since the Yes builds its request from these fields.
  writeBuffer();
  askToConfirm(MSG_CONFIRM_OPEN_ROUTE);
}

void SelectService::BackAction() {
  // Written whichever way the step closes, so the previous step or the host screen finds the
  // latest choices in Global.
  writeBuffer();
  if (!mode_.popUp) {
    if (Hub* hub = runningHub()) hub->BackFromSelectService();
    return;
  }
  if (RouteEditHost* host = routeEditHostOf(*this)) host->CloseSelectService();
}

// Unlike Next and Back, leaves the route buffer as it is.
void SelectService::Cancel() {
  if (Hub* hub = runningHub()) hub->CancelFromSelectService();
}

// --- the meals ------------------------------------------------------------------------------

void SelectService::Menu(int slot) {
  // Opens the meal chooser for one slot. The slot is remembered in mealSlot because SelectFood is
  // given only the code of the dish.
  PlaySound_next_button();
  mealSlot = slot;
  Global& g = *global;
  if (g.tutorialMode && g.tutorialStep == kMenuTutorialStep) g.tutorialPanelHidden = true;
  // The fade runs only when loadChildScreen reports success; otherwise chooser_ is not touched.
  if (loadChildScreen(chooser_, 10, TAG_SCREEN_3)) chooser_->fadeIn(kChooserFade, kRouteStepCover);
}

// Closes the chooser without a pick, so the slot keeps its meal. The tutorial panel that Menu hid
// is shown again.
void SelectService::CloseSelectMenu() {
  PlaySound_back_button();
  Global& g = *global;
  if (g.tutorialMode && g.tutorialStep == kMenuTutorialStep) g.tutorialPanelHidden = false;
  closeChildScreen(chooser_, kChooserFade);
}

// Stores the dish in the slot Menu remembered, then derives cost and score from all the slots. The
// service figures have not changed, so only the satisfaction sum is redone here, and updateMeal
// refreshes the pictures and the meal cost.
void SelectService::SelectFood(int code) {
  PlaySound_x_cancel_button();
  Global& g = *global;
  if (g.tutorialMode && g.tutorialStep == kMenuTutorialStep) g.tutorialPanelHidden = false;
  mealCodes[at(mealSlot)] = code;
  mealCost = getMealCost(mealCodes);
  mealScore = getMealScore(mealCost, mealNorm);
  satisfactionLabel->setString(fmt::sprintf("%.1f", serviceScore + mealScore + 20));
  closeChildScreen(chooser_, kChooserFade);
  updateMeal();
}

// --- replies --------------------------------------------------------------------------------

void SelectService::responseFromServer(const std::string& reply) {
  Global& g = *global;
  if (requestTag == kDutyFreeTag) {
    // A reply that fails the check ends here, with flags, credits and the route table unchanged.
    if (!checkWholeReply(reply, "add_dutyfree_ok", true)) return;
    serviceChosen[kDutyFreeService] = true;
    g.routeCabinService |= kDutyFreeBit;
    // The server runs duty-free on the route from now on, whatever the step's Back sends.
    const std::span<const RouteRecord> routes(g.routes[0]);
    // No row with that id means the route is no longer in the table; the credit is still counted,
    // as the server has accepted the request.
    if (const auto row = rowWithId(routes, g.routeCount[0], &RouteRecord::id, dutyFreeRouteId_)) {
      g.routes[0][at(*row)].cabinService |= kDutyFreeBit;
    }
    g.credits -= 1;
    refreshServiceItem(kDutyFreeService);
    // The flag was set above, so the cost and satisfaction now include duty-free.
    serviceCheck();
    if (Hub* hub = runningHub()) hub->updateMoneyView();
    return;
  }
  if (requestTag != kAddRouteTag) return;
  if (!checkWholeReply(reply, "add_route_ok", true)) return;
  appendOpenedRoute(g);
  // Tests the buffer and not serviceChosen, because the buffer is what the request was built from.
  if ((g.routeCabinService & kDutyFreeBit) != 0) {
    g.credits -= 1;
    if (Hub* hub = runningHub()) hub->updateMoneyView();
  }
  // Holds a reference to this screen until the function returns, since changing the view may drop
  // the last other one.
  auto keep = self();
  g.viewId = VIEW_PASSENGER_ROUTE_OPENED;
  Hub* hub = runningHub();
  if (hub) hub->changeView();
  // Runs after the view has changed, so the tutorial meets the new screen.
  if (hub && g.tutorialMode && g.tutorialStep == kOpenedTutorialStep) hub->tutorialRun();
}

}  // namespace vantorra
