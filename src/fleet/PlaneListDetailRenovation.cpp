// The renovation of many aircraft from the fleet list: the threshold pop-up, every model at once
// with their present cabins, or one model through the cabin wizard.
#include <fmt/printf.h>

#include "core/protocol/FormBody.h"
#include "core/rules/Cabin.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/RecycledList.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "fleet/CabinWorkspace.h"
#include "fleet/FleetRows.h"
#include "fleet/PlaneListDetail.h"
#include "fleet/SetRenovation.h"

namespace vantorra {
namespace {

constexpr char kRenovateAllPath[] = "RU_Dodove/plane/renovate_plane_multi.php";
constexpr int kPopupZ = 2;
constexpr std::uint8_t kPopupOpacity = 150;
constexpr int kHelpTopic = 13;

// Looks the screen up at the moment of the call, so a handler stored in Global needs no pointer to
// it. The result is null when no scene runs or another kind of screen stands under the tag.
PlaneListDetail* runningPlaneListDetail() {
  Scene* scene = Director::instance().runningScene();
  return scene ? dynamic_cast<PlaneListDetail*>(screenUnderMain(*scene, {TAG_SCREEN_1})) : nullptr;
}

void routeCloses() {
  // The initializer of a local static runs once, so repeated confirmations don't add the routes
  // again.
  static const bool routed = [] {
    for (int id : {MSG_RENOVATION_DONE, MSG_RENOVATION_DONE_WITH_TEXT}) {
      MessageCloseRoutes::instance().add(id, screenAt<PlaneListDetail>({TAG_SCREEN_1}));
    }
    return true;
  }();
  (void)routed;
}

}  // namespace

std::vector<int> PlaneListDetail::eligiblePlanes() const {
  std::vector<int> eligible;
  // The count is held within the table before it is used as a bound, and index 0 is the own
  // company.
  const int n = std::clamp(global->planeCount[0], 0, static_cast<int>(kMaxPlanes));
  for (int k = 0; k < n; ++k) {
    if (renovationEligible(*global, k)) eligible.push_back(k);
  }
  return eligible;
}

// Both questions of this screen share one Yes handler; CloseMessageYes tells them apart by the
// message id.
void PlaneListDetail::askToConfirm(int messageId) {
  routeCloses();
  global->messageYesHandler = [] {
    if (PlaneListDetail* screen = runningPlaneListDetail()) screen->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, messageId);
}

void PlaneListDetail::RenovationAll(Node*) {
  askToConfirm(MSG_CONFIRM_RENOVATE_ALL);
}

void PlaneListDetail::CloseMessageYes() {
  // Read before the box is closed, as this id decides which step follows: the threshold pop-up,
  // the request or the cancelling.
  const int id = global->messageId;
  showMessageVC(false, false);
  Global& g = *global;
  if (id == MSG_CONFIRM_RENOVATE_ALL) {
    g.renovationMode = true;
    if (loadChildScreen(setRenovation, kPopupZ, TAG_SCREEN_2)) {
      setRenovation->fadeIn(kPopupSeconds, kPopupOpacity);
    }
  } else if (id == MSG_RENOVATION_STARTED) {
    renovatedIds_.clear();
    // The set is gathered again at the moment of sending, and ids are kept because table rows can
    // shift before the reply.
    for (int k : eligiblePlanes()) renovatedIds_.push_back(g.planes[0][k].id);
    // The threshold goes out in tenths of a percent, the unit of PlaneRecord::satisfaction: 70 is
    // sent as 700.
    requestToServer(kRenovateAllTag, kRenovateAllPath,
                    FormBody::login(g)
                        .add("model_idx", g.planeListModel)
                        .add("satisfaction_th", g.renovationThreshold * 10)
                        .add("upgrade_price", renovationTotal));
  } else if (id == MSG_CONFIRM_CANCEL_RENOVATION) {
    renovationCancelled(kHelpTopic);
  }
}

void PlaneListDetail::CloseSetRenovation() {
  closeChildScreen(setRenovation, kPopupSeconds);
}

// Prices the eligible aircraft, then takes one of two ways: one model goes on to the cabin wizard,
// all models go to a second question with the total. With nothing eligible the pop-up stays open
// under the alert.
void PlaneListDetail::OkFromSetRenovation() {
  Global& g = *global;
  const std::vector<int> eligible = eligiblePlanes();
  if (eligible.empty()) {
    showMessageBox(BOX_ALERT, MSG_NOTHING_TO_RENOVATE);
    return;
  }
  // The total is a field that survives an earlier attempt, so it starts from zero each time.
  renovationTotal = 0;
  for (int k : eligible) {
    calcPlanePriceSatisfaction(k);
    renovationTotal += renovationPrice;
  }
  if (g.planeListModel != -1) {
    // One model: the cabin wizard lays out the new cabin of every aircraft that passes.
    CloseSetRenovation();
    g.listCount = rowCount;
    // Picks the aircraft whose cabin the wizard starts from, so it has to come before
    // loadPlaneCabin, which is given that index.
    getPlaneIndex();
    g.renovationMode = true;
    loadPlaneCabin(g, g.currentPlaneIndex);
    // Left set by a one-aircraft renovation it would renovate a single aircraft, leased or not.
    g.singlePlaneMode = false;
    cabinWizard().openSetClass();
    return;
  }
  // Paid from cash: without enough of it nothing is asked or sent.
  if (g.cash < renovationTotal) {
    showMessageBox(BOX_ALERT, MSG_NOT_ENOUGH_CASH);
    return;
  }
  // The text is in place before the box opens. A Yes then returns to CloseMessageYes with
  // MSG_RENOVATION_STARTED, which sends the request.
  g.messageExtraText = fmt::sprintf(tr("Total Cost: %s"), SignCurrencyDollor(renovationTotal));
  askToConfirm(MSG_RENOVATION_STARTED);
}

// Leaves its result in two fields that the next call overwrites, so a caller in a loop has to use
// them before going on.
void PlaneListDetail::calcPlanePriceSatisfaction(int k) {
  const PlaneRecord& p = global->planes[0][k];
  const CabinQuote quote = presentCabinRenovation(cabinModelOf(*global, p.model), p);
  renovationPrice = quote.price;
  renovationSatisfaction = quote.satisfaction;
}

void PlaneListDetail::responseFromServer(const std::string& reply) {
  if (requestTag == kRenovateAllTag) renovatedAll(reply);
}

void PlaneListDetail::renovatedAll(const std::string& reply) {
  // A reply that fails the check changes neither aircraft nor cash.
  if (!checkWholeReply(reply, "renovate_multi_ok", true)) return;
  Global& g = *global;
  // The aircraft it was sent for, found again by id: a download may have come in between.
  for (std::int32_t id : renovatedIds_) {
    const auto row =
        rowWithId(std::span<const PlaneRecord>(g.planes[0]), g.planeCount[0], &PlaneRecord::id, id);
    // An aircraft that has gone or is no longer eligible is passed over.
    if (!row || !renovationEligible(g, *row)) continue;
    calcPlanePriceSatisfaction(*row);
    PlaneRecord& p = g.planes[0][*row];
    p.satisfaction = static_cast<std::int32_t>(renovationSatisfaction);
    // Half of the price is added to the aircraft's value: a renovation for 300 raises it by 150.
    p.value += renovationPrice / 2;
  }
  renovatedIds_.clear();
  // Cash falls by the total that was confirmed and sent, not by a sum made anew in the loop.
  g.cash -= renovationTotal;
  showDelayMessageBox(BOX_NOTICE, MSG_RENOVATION_DONE);
  CloseSetRenovation();
  updateScrollList();
  if (Hub* hub = runningHub()) hub->updateMoneyView();
}

void PlaneListDetail::ChangeViewByMessageClose(int messageId) {
  if (messageId == MSG_RENOVATION_DONE) cabinWizard().closeSelectSeat();
  // SelectSeat ends a renovation by model with this message. The rows are repainted because
  // satisfaction and value may have changed.
  if (messageId == MSG_RENOVATION_DONE_WITH_TEXT) {
    CloseSetRenovation();
    cabinWizard().closeSelectSeat();
    updateScrollList();
  }
}

}  // namespace vantorra
