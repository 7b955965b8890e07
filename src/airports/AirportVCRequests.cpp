/*
 * Sends the airport screen's slot, facility and mail requests and applies the server's answers,
 * including the one for airport management. A request goes out directly or after a confirmation,
 * in which case CloseMessageYes picks the next step by messageId. Each request carries a tag, and
 * responseFromServer uses it to find the method for the reply. Counts, credits and prices change
 * only after a reply is accepted. The answer methods read facilityKind, requestCount and the
 * selected place from Global again, so these must not change while a request is under way.
 */
#include "airports/AirportVC.h"

#include <algorithm>
#include <cstdio>

#include "account/SendMail.h"
#include "airports/AirportSubVC.h"
#include "airports/FacilityVC.h"
#include "airports/OfficeVC.h"
#include "airports/SlotQueue.h"
#include "airports/SlotVC.h"
#include "core/protocol/FormBody.h"
#include "core/rules/AirportRules.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "engine/Director.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"

namespace vantorra {
namespace {

constexpr char kRequestSlotPath[] = "RU_Dodove/airport/request_slot_3.php";
constexpr char kUrgentSlotPath[] = "RU_Dodove/airport/request_slot_express.php";
constexpr char kCancelSlotPath[] = "RU_Dodove/airport/request_cancel_slot.php";
constexpr char kFacilityPath[] = "RU_Dodove/airport/request_facility.php";

// The airport screen the running scene shows: under the main screen at TAG_SCREEN_1.
AirportVC* runningAirport() {
  Scene* scene = Director::instance().runningScene();
  if (!scene) return nullptr;
  // A screen of another type under that tag casts to null, which is why callers test the result.
  return dynamic_cast<AirportVC*>(screenUnderMain(*scene, {TAG_SCREEN_1}));
}

// Cash and credits are told on the status bar.
void refreshMoney() {
  if (Hub* hub = runningHub()) hub->updateMoneyView();
}

// changeView takes no argument, so viewId has to be set first. Without a hub the new viewId still
// stays in Global.
void changeHubView(ViewId view) {
  Global::sharedGlobal().viewId = view;
  if (Hub* hub = runningHub()) hub->changeView();
}

}  // namespace

// The handler captures nothing and looks the screen up when Yes is pressed. If the airport screen
// has gone by then, the answer is dropped instead of reaching a destroyed object.
void AirportVC::answerYesHere() {
  Global::sharedGlobal().messageYesHandler = [] {
    if (AirportVC* screen = runningAirport()) screen->CloseMessageYes();
  };
}
void AirportVC::sendSlotRequest(bool urgent) {
  Global& g = *global;
  if (slotPanel_) slotPanel_->BtnTimerOff();
  closeChildScreen(slotPanel_, kPanelSeconds);
  subPanelOpen = false;
  // Kept for slotRequestAnswered, which has only the reply text and must know whether a credit is
  // due.
  expressRequest = urgent ? 1 : 0;
  requestToServer(kSlotTag, urgent ? kUrgentSlotPath : kRequestSlotPath,
                  FormBody::login(g)
                      .add("city", g.selectedCity)
                      .add("airport", g.selectedAirport)
                      .add("request_slot", g.requestCount));
}

// Works both ways: with a request pending it cancels that one and sends no count, otherwise it
// sends an ordinary request for requestCount slots.
void AirportVC::RequestSlot() {
  Global& g = *global;
  if (g.slotRequestPending) {
    if (slotPanel_) slotPanel_->BtnTimerOff();
    closeChildScreen(slotPanel_, kPanelSeconds);
    subPanelOpen = false;
    requestToServer(
        kCancelSlotTag, kCancelSlotPath,
        FormBody::login(g).add("city", g.selectedCity).add("airport", g.selectedAirport));
    return;
  }
  sendSlotRequest(false);
}

// Credits are not checked until Yes is pressed, in CloseMessageYes.
void AirportVC::UrgentRequestSlot() {
  answerYesHere();
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_URGENT_SLOT);
}

// Both boxes are answered by CloseMessageYes, so the handler is set before the branch: Yes to the
// shortage leads to the credit screen, Yes to the cost sends the request. Holding exactly the cost
// is enough; 5 credits pass for a cost of 5, 4 do not.
void AirportVC::askCreditCost(std::int32_t credits) {
  Global& g = *global;
  answerYesHere();
  if (g.credits < credits) {
    showMessageBox(BOX_CONFIRM, MSG_NOT_ENOUGH_CREDITS);
    return;
  }
  g.messageExtraText = std::to_string(credits);
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_CREDIT_COST);
}

// Picks the panel by the same split of facilityKind that the openers use, so a new kind opened in
// officePanel_ must be added here too.
void AirportVC::fadeOutRequestPanel() {
  subPanelOpen = false;
  if (global->facilityKind == kFuelTanks || global->facilityKind == kCounters ||
      global->facilityKind == kOffices) {
    closeChildScreen(officePanel_, kPanelSeconds);
  } else {
    closeChildScreen(facilityPanel_, kPanelSeconds);
  }
}

// Only adding fuel tanks costs credits here. Going from 2 to 3 asks for fuelTankCredits(2, 3)
// first; going from 3 to 2, or changing counters or offices, is sent at once.
void AirportVC::RequestOffice() {
  Global& g = *global;
  const std::int32_t tanks = presence().fuelTanks;
  if (g.facilityKind == kFuelTanks && g.requestCount > tanks) {
    askCreditCost(fuelTankCredits(tanks, g.requestCount));
    return;
  }
  fadeOutRequestPanel();
  requestFacility();
}

// What the place holds decides between building and removing, not the count a cancelled
// confirmation may have left behind.
void AirportVC::RequestFacilityFromFacility() {
  Global& g = *global;
  const AirportPresence& here = presence();
  std::int32_t state = 0;
  switch (g.facilityKind) {
    case kLounge:
      state = here.lounge;
      break;
    case kMaintenance:
      state = here.maintenanceDepot;
      break;
    case kCargoStorage:
      state = here.cargoStorage;
      break;
    default:
      return;
  }
  // What is already there gets removed: a count of 0 goes to the server with neither a
  // confirmation nor a cost.
  if (state >= 1) {
    g.requestCount = 0;
    fadeOutRequestPanel();
    requestFacility();
    return;
  }
  g.requestCount = 1;
  // Cargo storage is built without credits, so it skips the question that lounge and maintenance
  // ask.
  if (g.facilityKind == kCargoStorage) {
    fadeOutRequestPanel();
    requestFacility();
    return;
  }
  // The price is remembered because facilityAnswered takes it off the credits once the server
  // accepts.
  facilityCreditCost = g.facilityKind == kLounge ? kLoungeCredits : kMaintenanceCredits;
  askCreditCost(facilityCreditCost);
}

// The count sent is the total wanted, not the difference: to go from 4 counters to 6 it is 6, and
// facilityAnswered stores that number as it is.
void AirportVC::requestFacility() {
  Global& g = *global;
  requestToServer(kFacilityTag, kFacilityPath,
                  FormBody::login(g)
                      .add("city", g.selectedCity)
                      .add("airport", g.selectedAirport)
                      .add("facility", g.facilityKind)
                      .add("facility_num", g.requestCount));
}

// The box is hidden first and messageId is read afterwards, so hiding must leave the id of the
// answered box in place.
void AirportVC::CloseMessageYes() {
  showMessageVC(false, false);
  Global& g = *global;
  switch (g.messageId) {
    case MSG_NOT_ENOUGH_CREDITS:
      changeHubView(VIEW_CREDIT_SCREEN);
      break;
    case MSG_CONFIRM_CREDIT_COST:
      fadeOutRequestPanel();
      requestFacility();
      break;
    case MSG_CONFIRM_SEND_MAIL:
      if (!sendMailPanel_) break;
      // A copy is kept in mailContent_, because mailAnswered needs the mail again when the reply
      // arrives.
      mailContent_ = sendMailPanel_->outgoing();
      mailContent_.toCompany = true;
      requestToServer(mailContent_.request(g, kMailTag));
      break;
    case MSG_CONFIRM_URGENT_SLOT:
      // An urgent request costs one credit. With none left a second box follows, and the handler
      // is set again so that its Yes comes back here and opens the credit screen.
      if (g.credits < 1) {
        answerYesHere();
        showDelayMessageBox(BOX_CONFIRM, MSG_NOT_ENOUGH_CREDITS);
        break;
      }
      sendSlotRequest(true);
      break;
    default:
      break;
  }
}

// Takes back the count of 1 that RequestFacilityFromFacility set before asking. Fuel tanks share
// this message, but their count is left as chosen.
void AirportVC::CloseMessageNo(int messageId) {
  if (messageId != MSG_CONFIRM_CREDIT_COST) return;
  if (global->facilityKind == kLounge || global->facilityKind == kMaintenance)
    global->requestCount = 0;
}

void AirportVC::responseFromServer(const std::string& reply) {
  switch (requestTag) {
    case kSlotTag:
      slotRequestAnswered(reply);
      break;
    case kFacilityTag:
      facilityAnswered(reply);
      break;
    case kCancelSlotTag:
      slotCancelAnswered(reply);
      break;
    case kManageTag:
      managementAnswered(reply);
      break;
    case kMailTag:
      mailAnswered(reply);
      break;
    default:
      break;
  }
  // Runs after accepted and refused replies alike, and also for a tag that no case handles.
  updateView();
}

void AirportVC::slotRequestAnswered(const std::string& reply) {
  Global& g = *global;
  if (reply == "max_requested") {
    g.messageExtraText.clear();
    showDelayMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
    return;
  }
  const std::vector<std::string_view> tokens = splitReply(reply);
  if (tokens.size() == 2 && tokens[1] == "lack_of_slot") {
    std::int32_t taken = 0;
    // sscanf needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string number(tokens[0]);
    // The reply carries the real number of taken slots: the tokens 120 and lack_of_slot set
    // slotsTaken to 120. If the first token is no number, the reply falls through to the general
    // check below.
    if (std::sscanf(number.c_str(), "%d", &taken) == 1) {
      place().slotsTaken = taken;
      if (airportSubView_) airportSubView_->updateView();
      showDelayMessageBox(BOX_ALERT, MSG_FEW_SLOTS_IN_CITY);
      return;
    }
  }
  if (!checkWholeReply(reply, "request_ok", true)) return;
  AirportPresence& here = presence();
  here.slotsRequested = g.requestCount;
  // With 100 slots taken, a request for 5 makes it 105. slotCancelAnswered subtracts
  // slotsRequested to get back to 100, so the two fields must be changed together.
  place().slotsTaken += g.requestCount;
  if (airportSubView_) airportSubView_->updateView();
  const bool urgent = expressRequest == 1;
  if (!urgent && g.requestCount > 0) showMessageBox(BOX_NOTICE, MSG_REQUEST_SUBMITTED);
  // queueSlotRequest stands first so that it runs for ordinary requests too; putting urgent in
  // front would leave those out of the queue. The credit goes only when the request was queued, is
  // urgent and asks for at least one slot.
  if (queueSlotRequest(g, g.requestCount, urgent) && urgent && g.requestCount >= 1) g.credits -= 1;
  searchSlotRequest(g);
  // The tutorial moves on by disabling the slot button, enabling the counter button and pointing
  // at it. The pointer's position is set before tutorialRun.
  if (g.tutorialMode && g.tutorialStep == 26) {
    slot.button->setEnabled(false);
    counter.button->setEnabled(true);
    g.tutorialPointerPos =
        counter.button->position() + Vec2(0, static_cast<float>(g.tutorialPointerOffsetX));
    if (Hub* hub = runningHub()) hub->tutorialRun();
    changeHubView(VIEW_CONNECTING);
  }
  refreshMoney();
  // From here on RequestSlot cancels instead of requesting, until slotCancelAnswered clears the
  // flag.
  g.slotRequestPending = true;
}

void AirportVC::facilityAnswered(const std::string& reply) {
  Global& g = *global;
  if (!checkWholeReply(reply, "request_ok", true)) return;
  AirportPresence& here = presence();
  switch (g.facilityKind) {
    case kCounters:
      here.counters = g.requestCount;
      here.counterUsage = g.projectedUsage;
      break;
    case kOffices:
      here.offices = g.requestCount;
      here.officeUsage = g.projectedUsage;
      break;
    case kLounge:
    case kMaintenance:
      (g.facilityKind == kLounge ? here.lounge : here.maintenanceDepot) = g.requestCount;
      // Credits are paid for building, where the count is 1; a removal has count 0 and is free.
      if (g.requestCount > 0) {
        g.credits -= facilityCreditCost;
        refreshMoney();
      }
      break;
    case kFuelTanks:
      // The charge is worked out before fuelTanks is overwritten. Going from 2 to 3 charges
      // fuelTankCredits(2, 3); stored first, the test would compare 3 with 3 and charge nothing.
      if (g.requestCount > here.fuelTanks) {
        g.credits -= fuelTankCredits(here.fuelTanks, g.requestCount);
        refreshMoney();
      }
      here.fuelTanks = std::max(g.requestCount, 0);
      countOilTank();
      break;
    case kCargoStorage:
      here.cargoStorage = g.requestCount;
      break;
    default:
      break;
  }
  showDelayMessageBox(BOX_NOTICE, MSG_REQUEST_SUBMITTED);
  if (!g.tutorialMode) return;
  const float offset = static_cast<float>(g.tutorialPointerOffsetX);
  // Step 29 leads from counters to offices and step 31 from offices to the back button. The offset
  // shifts the pointer vertically at the office button and horizontally at the back button.
  if (g.facilityKind == kCounters && g.tutorialStep == 29) {
    counter.button->setEnabled(false);
    office.button->setEnabled(true);
    g.tutorialPointerPos = office.button->position() + Vec2(0, offset);
    if (Hub* hub = runningHub()) hub->tutorialRun();
  } else if (g.facilityKind == kOffices && g.tutorialStep == 31) {
    office.button->setEnabled(false);
    backButton->setEnabled(true);
    g.tutorialPointerPos = backButton->position() + Vec2(offset, 0);
    if (Hub* hub = runningHub()) hub->tutorialRun();
  }
}

void AirportVC::slotCancelAnswered(const std::string& reply) {
  Global& g = *global;
  if (!checkWholeReply(reply, "request_cancel_ok", true)) return;
  showMessageBox(BOX_NOTICE, MSG_REQUEST_SUBMITTED);
  // The loop does not stop at the first match, so each entry for this city and airport has its
  // times cleared.
  for (std::size_t k = 0; k < kMaxSlotRequests; ++k) {
    if (g.slotRequestAirports[k][0] == g.selectedCity &&
        g.slotRequestAirports[k][1] == g.selectedAirport) {
      g.slotRequestDoneTimes[k] = 0;
      g.slotRequestSecondsLeft[k] = 0;
    }
  }
  AirportPresence& here = presence();
  // The subtraction must come before slotsRequested is zeroed, or the cancelled slots would still
  // count as taken.
  place().slotsTaken -= here.slotsRequested;
  here.slotsRequested = 0;
  g.slotRequestPending = false;
  if (airportSubView_) airportSubView_->updateView();
}

void AirportVC::managementAnswered(const std::string& reply) {
  Global& g = *global;
  if (!checkWholeReply(reply, "manage_airport_ok", true)) return;
  showMessageBox(BOX_NOTICE, MSG_REQUEST_SUBMITTED);
  AirportRecord& record = place();
  // The prices come from the edits still held in Global, not from the reply, and only the
  // next-month fields change.
  record.slotCostNext = g.airportPriceEdits[0];
  record.counterCostNext = g.airportPriceEdits[1];
  record.officeCostNext = g.airportPriceEdits[2];
  record.loungeCostNext = g.airportPriceEdits[3];
  record.warehouseCostNext = g.airportPriceEdits[4];
  // Stored in the form bannerForServer gave it for the request, so the local banner matches what
  // was sent.
  g.airportBanners[placeIndex()] = bannerForServer(g.airportBannerEdit);
}

void AirportVC::mailAnswered(const std::string& reply) {
  if (!checkWholeReply(reply, OutgoingMail::kSuccess, true)) return;
  SendMail::sent(sendMailPanel_, mailContent_);
}

}  // namespace vantorra
