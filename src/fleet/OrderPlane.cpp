/*
 * Runs an order for new aircraft from the choice between purchase and lease to the server's
 * answer. An entry opens a list screen, the cabin wizard then leads through the cabin and the
 * upgrades, and the choices gather in the shared Global state. DoOrder closes the wizard and sends
 * that state as a form; money and fleet change in applyOrder, after the reply "order_ok". The
 * order's fields in Global must therefore stay as they are between the request and the reply.
 * Questions put to the player come back through CloseMessageYes, which branches on the message's
 * id.
 */
#include "fleet/OrderPlane.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/protocol/FormBody.h"
#include "core/rules/Calendar.h"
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
#include "fleet/BuyPlane.h"
#include "fleet/CabinRequests.h"
#include "fleet/CabinWorkspace.h"
#include "fleet/ConfirmBuyPlane.h"
#include "fleet/LeasePlane.h"
#include "fleet/SelectSeat.h"
#include "fleet/UpgradePlane.h"
#include "fleet/UsedPlaneList.h"

namespace vantorra {
namespace {

constexpr char kOrderPath[] = "RU_Dodove/plane/order_plane_3.php";
constexpr int kOrderTag = 0;

constexpr Vec2 kCentre{568, 320};
constexpr float kEntriesY = 352;
constexpr std::array<float, 3> kEntriesX{298, 568, 838};
constexpr float kCaptionsY = 196;
constexpr float kCaptionSize = 36;
constexpr float kCaptionWidth = 250;
// The header band runs from 504 up under the hub's status bar (580); Back and help sit in its
// visible part.
constexpr Vec2 kBackAt{64, 542};
constexpr Vec2 kHelpAt{1084, 542};
constexpr float kSubScreenFade = 0.2f;
constexpr std::uint8_t kCoverOpacity = 150;
constexpr int kSubScreenZ = 1;

// A disabled entry is dimmed, so that the player sees why it does not answer.
void enable(MenuItemSprite* button, bool enabled) {
  button->setEnabled(enabled);
  button->setOpacity(enabled ? 255 : kDisabledOpacity);
}

const AircraftModel& orderedModel(const Global& g) {
  // A selection outside the table is moved to its nearest end, so the reference is to a real row.
  return g.aircraftModels[std::clamp(g.selectedModel, 0, static_cast<int>(kModelCount) - 1)];
}

// A freighter is bought without a cabin: from the catalogue straight to the upgrades.
bool orderedFreighter(const Global& g) {
  return orderedModel(g).classCount == 0;
}

// Fades a sub-screen in (flag 1) or out and then removes it.
template <class Screen>
void showSubScreen(VTLayer& hub, std::shared_ptr<Screen>& slot, int flag) {
  // Closing a screen that was not opened does nothing.
  if (!slot) return;
  if (flag == 1) {
    slot->fadeIn(kSubScreenFade, kCoverOpacity);
  } else {
    hub.closeChildScreen(slot, kSubScreenFade);
  }
}

// Which wizard screen asked to drop the order.
enum PendingCancel {
  kNoCancel = 0,
  kCancelSetClass = 1,
  kCancelSelectSeat = 2,
  kCancelUpgrade = 3
};

}  // namespace

std::int64_t orderAmountDue(const Global& g) {
  if (g.orderIsPurchase) return g.orderTotalPrice;
  // The down payment is for one aircraft: at 2,000,000 each, three aircraft take 6,000,000. The
  // cast makes the multiplication run in 64 bits.
  return static_cast<std::int64_t>(leaseDownPayment(orderedModel(g).price)) * g.orderQuantity;
}

void appendOrderedPlanes(Global& g, bool urgent) {
  const AircraftModel& model = orderedModel(g);
  // The aircraft of an order share model and upgrades, so their performance is worked out once,
  // before the loop.
  const UpgradedPerformance performance = upgradedPerformance(model, g.orderEngine, g.orderCoating);
  for (int k = 0; k < g.orderQuantity; ++k) {
    const int i = g.planeCount[0];
    // A full table ends the loop and keeps the aircraft already added. fleetHasRoom asks about the
    // room before the order is sent.
    if (i < 0 || i >= static_cast<int>(kMaxPlanes)) return;
    PlaneRecord& plane = g.planes[0][i];
    // The reset removes what an earlier aircraft left at this place; fields not set below keep the
    // record's defaults.
    plane = PlaneRecord{};
    // The reply carries no ids, so they are derived here: after a last id of 17 the next is 18,
    // and an empty fleet starts at 1.
    plane.id = i == 0 ? 1 : g.planes[0][i - 1].id + 1;
    plane.model = g.selectedModel;
    // Status 1 is an aircraft on order.
    plane.status = 1;
    // A value of 0 marks a leased aircraft; the detail screen tells leases apart by it.
    plane.value = g.orderIsPurchase ? model.price : 0;
    plane.lifespan = OrderPlane::kNewLifespan;
    // DoOrder sends the figure with the same cast, so the record and the form agree.
    plane.satisfaction = static_cast<std::int32_t>(g.cabinSatisfaction);
    plane.engine = g.orderEngine;
    plane.coating = g.orderCoating;
    plane.seats = g.cabinSeats;
    plane.seatPitches = g.cabinPitches;
    plane.seatCodes = g.cabinSeatCodes;
    // -1 stands for no route, and the detail screen tests for exactly that value.
    plane.routeId = -1;
    plane.captainFace = -1;
    plane.range = performance.range;
    plane.fuelEfficiency = performance.fuelEfficiency;
    plane.speed = performance.speed;
    // Names and delivery times lie in tables beside the records, under the same index, and have to
    // be set along with them.
    g.captainNames[i].clear();
    // The time counts from the server's clock: 1801 seconds ahead for a normal delivery, 1 second
    // for an urgent one.
    g.planeDeliveryTimes[i] =
        getTimeSince(g.serverNow, urgent ? OrderPlane::kUrgentDeliverySeconds
                                         : OrderPlane::kNormalDeliverySeconds);
    // The aircraft of one order get the same delivery time, so writing this again in each round
    // does no harm. While it is above 0, init keeps BUY and LEASE disabled.
    g.planeDeliverySecondsLeft =
        static_cast<std::int32_t>(getTimeInterval(g.serverNow, g.planeDeliveryTimes[i]));
    // The count goes up last, when the row is complete; the next round reads it as its index.
    g.planeCount[0] = i + 1;
  }
}

// The Yes handlers stored in Global look the hub up here instead of capturing it. An answer that
// comes after the hub has closed then finds null and does nothing.
OrderPlane* OrderPlane::running() {
  Node* hub = runningHubNode();
  return hub ? hub->childByTag<OrderPlane>(TAG_SCREEN_1) : nullptr;
}

bool OrderPlane::init() {
  if (!VTLayer::init()) return false;
  // running() finds the hub by this tag.
  setTag(TAG_SCREEN_1);
  global->helpTopic = kHelpTopic;
  setModal(kTouchPriority);
  createLayout();
  setTexts();
  Global& g = *global;
  // At this step of the tutorial BUY is the one entry left enabled, with the pointer just below
  // it. The buttons must exist by now, so createLayout has to come first.
  if (g.tutorialMode && g.tutorialStep == kTutorialOpenStep) {
    g.tutorialPointerPos =
        Vec2(buyButton->position().x, buyButton->position().y - g.tutorialPointerOffsetX);
    if (Hub* hub = runningHub()) hub->tutorialRun();
    for (MenuItemSprite* button : {leaseButton, usedButton, backButton}) {
      enable(button, false);
    }
  }
  // A delivery still under way blocks new aircraft but not the used market. The check comes after
  // the tutorial's, so it can disable BUY there too.
  if (g.planeDeliverySecondsLeft > 0) {
    enable(buyButton, false);
    enable(leaseButton, false);
  }
  pendingCancel = kNoCancel;
  // The next order starts from the default seat pitches, whatever the last cabin left behind.
  g.cabinPitches = defaultPitches();
  return true;
}

void OrderPlane::createLayout() {
  addImage("Image/Background/buyairplane1select_bg.jpg", kCentre, this);
  Menu* menu = addMenu(this, kMenuPriority);
  struct Entry {
    const char* picture;
    const char* pressed;
    void (OrderPlane::*handler)();
    MenuItemSprite** button;
  };
  // The position in this table also picks the x position and the caption, so a new order of
  // entries needs the same order in setTexts.
  const std::array<Entry, 3> entries{{
      {"Image/Button/buy_btn.png", "Image/Button/buy_btn_dn.png", &OrderPlane::BuyPlaneAction,
       &buyButton},
      {"Image/Button/lease_btn.png", "Image/Button/lease_btn_dn.png", &OrderPlane::LeasePlaneAction,
       &leaseButton},
      {"Image/Button/usedplane_btn.png", "Image/Button/usedplane_btn_dn.png",
       &OrderPlane::UsedPlaneAction, &usedButton},
  }};
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const Entry& entry = entries[k];
    *entry.button = addMenuItemImage(
        entry.picture, entry.pressed,
        [this, handler = entry.handler](Node*) { (this->*handler)(); },
        Vec2(kEntriesX[k], kEntriesY), menu);
    captions[k] = addLabel("", kLabelFont, kCaptionSize, Vec2(kEntriesX[k], kCaptionsY), this);
  }
  addMenuItemImage(
      "Image/Button/help1_btn.png", "Image/Button/help1_btn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->HelpAction();
      },
      kHelpAt, menu);
  backButton = addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->CloseOrderPlane();
      },
      kBackAt, menu);
}

void OrderPlane::setTexts() {
  const std::array<std::string, 3> texts{tr("BUY"), tr("LEASE"), tr("USED PLANE")};
  for (std::size_t k = 0; k < captions.size(); ++k) {
    // Font and text are set before the fit, which has to measure the finished caption.
    captions[k]->setFontName(fontForLanguage(global->language));
    captions[k]->setString(texts[k]);
    fitLabelWidth(captions[k], kCaptionWidth);
  }
}

// --- the entries ---------------------------------------------------------------------------

void OrderPlane::startOrder(bool purchase) {
  Global& g = *global;
  g.orderIsPurchase = purchase;
  // The detail screen sets these two flags for a renovation in the same shared state, and an order
  // must not inherit them.
  g.renovationMode = false;
  g.singlePlaneMode = false;
  g.orderCredits = 0;
  g.orderCreditsPerPlane = 0;
  g.orderEngine = 0;
  g.orderCoating = 0;
  // The quantity starts at 0 and has to be chosen anew for this order.
  g.orderQuantity = 0;
}

void OrderPlane::BuyPlaneAction() {
  PlaySound_main_menu();
  startOrder(true);
  loadBuyPlaneVC();
  showBuyPlaneVC(1);
  // At its tutorial step BUY goes dead behind the open catalogue; allowRetry can enable it again
  // if the order fails.
  if (global->tutorialMode && global->tutorialStep == kTutorialBuyStep) {
    enable(buyButton, false);
  }
}

void OrderPlane::LeasePlaneAction() {
  PlaySound_main_menu();
  // The limit is checked before startOrder, so a refused lease leaves the order's fields alone.
  if (leaseLimitReached(global->planeCount[0], leasedPlaneCount(*global))) {
    showMessageBox(BOX_ALERT, MSG_LEASE_LIMIT);
    return;
  }
  startOrder(false);
  loadLeasePlaneVC();
  showLeasePlaneVC(1);
}

void OrderPlane::UsedPlaneAction() {
  PlaySound_main_menu();
  // The used market does not go through startOrder, so the fields of a new order are left
  // untouched.
  loadUsedPlaneListVC();
  showUsedPlaneListVC(1);
}

// --- the sub-screens -------------------------------------------------------------------------

void OrderPlane::loadBuyPlaneVC() {
  // The catalogue, the lease list and the used list share this tag and depth. Loading comes first,
  // and the matching show call with flag 1 fades the screen in.
  loadChildScreen(buyPlane_, kSubScreenZ, TAG_SCREEN_2);
}

void OrderPlane::showBuyPlaneVC(int flag) {
  showSubScreen(*this, buyPlane_, flag);
}

void OrderPlane::loadLeasePlaneVC() {
  loadChildScreen(leasePlane_, kSubScreenZ, TAG_SCREEN_2);
}

void OrderPlane::showLeasePlaneVC(int flag) {
  showSubScreen(*this, leasePlane_, flag);
}

void OrderPlane::loadUsedPlaneListVC() {
  loadChildScreen(usedPlaneList_, kSubScreenZ, TAG_SCREEN_2);
}

void OrderPlane::showUsedPlaneListVC(int flag) {
  showSubScreen(*this, usedPlaneList_, flag);
}

std::shared_ptr<VTLayer> OrderPlane::createOrderConfirmation() {
  // The wizard's screens get their confirmation from the host; confirmBuyPlane() casts it back to
  // this type.
  return ConfirmBuyPlane::create();
}

ConfirmBuyPlane* OrderPlane::confirmBuyPlane() const {
  // A lease is confirmed over the seat screen and a purchase over the upgrade centre, so both are
  // asked. Either may be closed and is then null.
  for (ConfirmationParent* screen : {static_cast<ConfirmationParent*>(wizard_.selectSeat()),
                                     static_cast<ConfirmationParent*>(wizard_.upgradePlane())}) {
    if (screen) {
      // The cast also gives null when the screen has no confirmation open.
      if (auto* confirmation = dynamic_cast<ConfirmBuyPlane*>(screen->confirmation())) {
        return confirmation;
      }
    }
  }
  return nullptr;
}

void OrderPlane::CloseBuyPlane() {
  PlaySound_back_button();
  global->helpTopic = kHelpTopic;
  global->orderIsPurchase = false;
  showBuyPlaneVC(0);
}

void OrderPlane::CloseLeasePlane() {
  PlaySound_back_button();
  global->helpTopic = kHelpTopic;
  showLeasePlaneVC(0);
}

void OrderPlane::CloseUsedPlane() {
  PlaySound_back_button();
  global->helpTopic = kHelpTopic;
  showUsedPlaneListVC(0);
}

void OrderPlane::BuyFromBuyPlane() {
  PlaySound_next_button();
  // The catalogue is closed directly and not through CloseBuyPlane, which would clear
  // orderIsPurchase and make a lease of the purchase.
  showBuyPlaneVC(0);
  // The cabin is set up for the chosen model before the wizard opens on it.
  setInitialPlaneConfiguration();
  if (orderedFreighter(*global)) {
    wizard_.openUpgradePlane();
  } else {
    wizard_.openSetClass();
  }
}

void OrderPlane::LeaseFromLeasePlane() {
  PlaySound_next_button();
  showLeasePlaneVC(0);
  setInitialPlaneConfiguration();
  // Freighters too: the partition prices the lease by the month.
  wizard_.openSetClass();
}

// This member hides the free function of the same name, so the call below names the namespace.
// Without it the lookup would find the member, which takes no argument, and the code would not
// compile.
void OrderPlane::setInitialPlaneConfiguration() {
  // By the model's own class count, whatever screen chose it.
  vantorra::setInitialPlaneConfiguration(*global);
}

// --- the cabin wizard ------------------------------------------------------------------------

void OrderPlane::CloseSetClass() {
  PlaySound_back_button();
  wizard_.closeSetClass();
  // Back from the first step returns to the list the model came from, and orderIsPurchase still
  // tells which one that was.
  if (global->orderIsPurchase) {
    loadBuyPlaneVC();
    showBuyPlaneVC(1);
  } else {
    loadLeasePlaneVC();
    showLeasePlaneVC(1);
  }
}

void OrderPlane::NextSelectSeatFromSetClass() {
  wizard_.nextToSelectSeat();
}

void OrderPlane::CloseSelectSeat() {
  wizard_.backToSetClass();
}

void OrderPlane::NextUpgradePlaneFromSelectSeat(SelectSeat& seats) {
  // Forward either way: to the upgrades, or for a lease to the confirmation.
  PlaySound_next_button();
  // A lease has no upgrade step. The seat screen opens the confirmation itself and stays open
  // under it, where closeWizard later finds it.
  if (!global->orderIsPurchase) {
    seats.NextFromSelectSeat();
    return;
  }
  wizard_.closeSelectSeat();
  wizard_.openUpgradePlane();
}

void OrderPlane::CloseUpgradePlane() {
  PlaySound_back_button();
  wizard_.closeUpgradePlane();
  // A freighter came straight from the catalogue, so Back skips the seat screen and returns there.
  if (orderedFreighter(*global)) {
    loadBuyPlaneVC();
    showBuyPlaneVC(1);
  } else {
    wizard_.openSelectSeat();
  }
}

void OrderPlane::CancelFromSetClass() {
  askToCancel(kCancelSetClass);
}

void OrderPlane::CancelFromSelectSeat() {
  askToCancel(kCancelSelectSeat);
}

void OrderPlane::CancelFromUpgradePlane() {
  askToCancel(kCancelUpgrade);
}

void OrderPlane::askToCancel(int screen) {
  // The answer arrives later, in CloseMessageYes, which needs to know which screen to close.
  pendingCancel = screen;
  global->messageYesHandler = [] {
    if (OrderPlane* hub = running()) hub->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_CANCEL_ORDER);
}

void OrderPlane::closeWizard() {
  // The player is back on the hub whatever the answer, and so is its help page.
  global->helpTopic = kHelpTopic;
  // The last screen is the upgrade centre for a purchase and the seat screen for a lease. The
  // confirmation is closed first, while the screen that holds it still exists.
  if (global->orderIsPurchase) {
    if (UpgradePlane* upgrades = wizard_.upgradePlane()) upgrades->CancelFromConfirmBuyPlane();
    wizard_.closeUpgradePlane();
  } else {
    if (SelectSeat* seats = wizard_.selectSeat()) seats->CancelFromConfirmBuyPlane();
    wizard_.closeSelectSeat();
  }
}

// --- the order -----------------------------------------------------------------------------

bool OrderPlane::fleetHasRoom() {
  // The whole order must fit, so the quantity is counted on top of the fleet and not just one
  // aircraft.
  if (!fleetWouldOverflow(global->planeCount[0], global->orderQuantity)) return true;
  showMessageBox(BOX_ALERT, MSG_PLANE_LIMIT);
  return false;
}

void OrderPlane::NormalRequestFromConfirmBuyPlane() {
  Global& g = *global;
  // The checks run in the order room, cash, credits, and the first that fails ends the request, so
  // the player gets one message at a time.
  if (!fleetHasRoom()) return;
  if (g.cash < orderAmountDue(g)) {
    showMessageBox(BOX_ALERT, MSG_NOT_ENOUGH_CASH);
    return;
  }
  // The upgrades of every aircraft of the order, not of one.
  if (g.credits < orderCredits(g.orderQuantity, g.orderCreditsPerPlane, false)) {
    // Yes to this question leads to the credit screen and does not send the order.
    g.messageYesHandler = [] {
      if (OrderPlane* hub = running()) hub->CloseMessageYes();
    };
    showMessageBox(BOX_CONFIRM, MSG_NOT_ENOUGH_CREDITS);
    return;
  }
  DoOrder(0);
}

void OrderPlane::UrgentRequestFromConfirmBuyPlane() {
  Global& g = *global;
  if (!fleetHasRoom()) return;
  if (g.cash < orderAmountDue(g)) {
    showMessageBox(BOX_ALERT, MSG_NOT_ENOUGH_CASH);
    return;
  }
  // The credits are not checked yet: CloseMessageYes compares them with the urgent price once the
  // player has agreed.
  g.messageYesHandler = [] {
    if (OrderPlane* hub = running()) hub->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_URGENT_DELIVERY);
}

void OrderPlane::CloseMessageYes() {
  showMessageVC(false, false);
  Global& g = *global;
  switch (g.messageId) {
    case MSG_CONFIRM_CANCEL_ORDER:
      g.helpTopic = kHelpTopic;
      // pendingCancel holds a single screen, so at most one of these three conditions is true.
      if (pendingCancel == kCancelSetClass) wizard_.closeSetClass();
      if (pendingCancel == kCancelSelectSeat) wizard_.closeSelectSeat();
      if (pendingCancel == kCancelUpgrade) wizard_.closeUpgradePlane();
      break;
    case MSG_NOT_ENOUGH_CREDITS:
      g.viewId = VIEW_CREDIT_SCREEN;
      if (Hub* hub = runningHub()) hub->changeView();
      break;
    case MSG_CONFIRM_URGENT_DELIVERY:
      if (g.credits < orderCredits(g.orderQuantity, g.orderCreditsPerPlane, true)) {
        g.messageYesHandler = [] {
          if (OrderPlane* hub = running()) hub->CloseMessageYes();
        };
        // The question just answered is being closed above, so the next box uses the delayed call.
        showDelayMessageBox(BOX_CONFIRM, MSG_NOT_ENOUGH_CREDITS);
      } else {
        DoOrder(1);
      }
      break;
    default:
      break;
  }
}

void OrderPlane::DoOrder(int urgent) {
  Global& g = *global;
  closeWizard();
  orderType = g.orderIsPurchase ? kPurchase : kLease;
  if (urgent) {
    // Adding 2 turns kPurchase (0) into kUrgentPurchase (2) and kLease (1) into kUrgentLease (3).
    orderType += 2;
    if (g.tutorialMode && g.tutorialStep == kTutorialOrderStep) g.tutorialPanelHidden = true;
  }
  // The credits are fixed here with the urgency included, and applyOrder later takes exactly this
  // amount.
  g.orderCredits = orderCredits(g.orderQuantity, g.orderCreditsPerPlane, urgent != 0);
  const AircraftModel& model = orderedModel(g);
  // A freighter has no pitches or seat codes, and its payload travels as the first seat count.
  // This must come before the form is built; appendOrderedPlanes later copies the same fields into
  // the records.
  if (model.classCount == 0) {
    g.cabinPitches = {};
    g.cabinSeatCodes = {};
    g.cabinSeats = {model.maxSeats, 0, 0};
  }
  requestTag = kOrderTag;
  FormBody body = FormBody::login(g);
  body.add("model_idx", g.selectedModel)
      .add("plane_num", g.orderQuantity)
      .add("order_type", orderType)
      .add("price", g.cabinPrice)
      .add("satisfaction", static_cast<std::int32_t>(g.cabinSatisfaction))
      .add("engine", g.orderEngine)
      .add("coating", g.orderCoating);
  requestToServer(kOrderTag, kOrderPath, addCabin(body, g));
}

void OrderPlane::responseFromServer(const std::string& reply) {
  // Replies to other requests are ignored.
  if (requestTag != kOrderTag) return;
  // An order still being processed changes neither money nor fleet here.
  if (reply == "now_ordering") {
    showDelayMessageBox(BOX_ALERT, MSG_ORDER_STILL_PROCESSING);
    allowRetry();
    return;
  }
  if (reply != "order_ok") {
    // An unknown reply is shown to the player in brackets, as in "[text]".
    global->messageExtraText = fmt::sprintf("[%s]", reply);
    showDelayMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
    allowRetry();
    return;
  }
  applyOrder();
}

void OrderPlane::requestFailed(const Completion&) {
  allowRetry();
}

void OrderPlane::allowRetry() {
  Global& g = *global;
  // Outside the tutorial DoOrder has disabled nothing, so there is nothing to restore.
  if (!g.tutorialMode) return;
  // BUY comes back only if no delivery is running.
  enable(buyButton, g.planeDeliverySecondsLeft <= 0);
  g.tutorialPanelHidden = false;
  // The catalogue lets the tutorial buy only at its own step: the tutorial goes back to pointing
  // at BUY, as when this screen opened, and the player goes through the catalogue again.
  if (g.tutorialStep > kTutorialOpenStep + 1 && g.tutorialStep <= kTutorialOrderStep) {
    // Steps 8 to 15 lead here, being above 6 + 1 and not past the order step; earlier and later
    // steps stay as they are.
    g.tutorialStep = kTutorialOpenStep;
    g.tutorialPointerPos =
        Vec2(buyButton->position().x, buyButton->position().y - g.tutorialPointerOffsetX);
    if (Hub* hub = runningHub()) hub->tutorialRun();
  }
}

void OrderPlane::applyOrder() {
  Global& g = *global;
  // Order types 2 and 3 are the urgent ones.
  const bool urgent = orderType >= kUrgentPurchase;
  if (!urgent) showMessageBox(BOX_NOTICE, MSG_ORDER_SUBMITTED);
  const std::int32_t each =
      g.orderIsPurchase ? g.cabinPrice : leaseDownPayment(orderedModel(g).price);
  g.cash -= static_cast<std::int32_t>(each * g.orderQuantity);
  g.credits -= g.orderCredits;
  Hub* hub = runningHub();
  // The money display is refreshed after cash and credits have both been reduced.
  if (hub) hub->updateMoneyView();
  // The records copy the cabin from Global, so this has to run before the pitches are reset at the
  // end.
  appendOrderedPlanes(g, urgent);
  // A normal delivery takes about half an hour, and BUY and LEASE stay off meanwhile, as init
  // would set them.
  if (!urgent) {
    enable(buyButton, false);
    enable(leaseButton, false);
  }
  if (g.tutorialMode && g.tutorialStep == kTutorialOrderStep) {
    // The tutorial goes on with Back, which init had disabled, so it is enabled again and the
    // pointer moves beside it.
    g.tutorialPointerPos =
        Vec2(backButton->position().x + g.tutorialPointerOffsetX, backButton->position().y);
    enable(backButton, true);
    g.viewId = VIEW_CONNECTING;
    if (hub) hub->changeView();
  }
  g.helpTopic = kHelpTopic;
  g.cabinPitches = defaultPitches();
}

}  // namespace vantorra
