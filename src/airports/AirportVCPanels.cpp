/*
 * Opens and closes the panels that lie over the airport screen. An opener first records in Global
 * what the panel is about, often as facilityKind, and then goes through openPanel, which loads the
 * panel, puts it above the airport figure and fades it in. The close methods lower subPanelOpen
 * again; while it is up, the screen's touch handling ignores drags and pinches. Closing the
 * management panel is also the moment at which edited prices and the banner are sent.
 */
#include "airports/AirportVC.h"

#include "account/SendMail.h"
#include "airports/AirportSubVC.h"
#include "airports/AirportUserListVC.h"
#include "airports/BuyAirportVC.h"
#include "airports/FacilityVC.h"
#include "airports/ManageAirportVC.h"
#include "airports/OfficeVC.h"
#include "airports/SetAirportNameVC.h"
#include "airports/SlotQueue.h"
#include "airports/SlotVC.h"
#include "airports/SubBizVC.h"
#include "airports/UpgradeAirportVC.h"
#include "core/protocol/FormBody.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"

namespace vantorra {
namespace {

constexpr char kManagePath[] = "RU_Dodove/airport/manage_airport.php";

}  // namespace

// Raises subPanelOpen before loading and lowers it again when loadChildScreen gives null;
// otherwise the airport would stay deaf to touches with no panel there to close. The z argument is
// added on top of kFigureZ + 1, so 0 already lies above the figure.
template <class Panel>
Panel* AirportVC::openPanel(std::shared_ptr<Panel>& slot, float seconds, int z) {
  subPanelOpen = true;
  Panel* panel = loadChildScreen(slot, kPanelZ, TAG_SCREEN_2);
  if (!panel) {
    subPanelOpen = false;
    return nullptr;
  }
  reorderChild(panel, kFigureZ + 1 + z);
  panel->fadeIn(seconds);
  return panel;
}

// One of two conditions lets the panel open: a free request entry, or a request already waiting at
// this airport. The second matters when no entry is free, because the same panel leads to
// RequestSlot, which can cancel the waiting request.
void AirportVC::Slot() {
  Global& g = *global;
  g.facilityKind = kSlots;
  if (!firstFreeSlotRequest(g) && !slotRequestWaitsAt(g, g.selectedCity, g.selectedAirport)) {
    subPanelOpen = false;
    showMessageBox(BOX_NOTICE, MSG_SLOT_REQUESTS_PENDING);
    return;
  }
  openPanel(slotPanel_);
}

// Counters, offices and fuel tanks share officePanel_, so facilityKind is what tells them apart.
// It must be set before the panel opens and stay put until the server answers, since
// RequestOffice, fadeOutRequestPanel and facilityAnswered read it.
void AirportVC::Counter() {
  global->facilityKind = kCounters;
  openPanel(officePanel_);
}

void AirportVC::Office() {
  global->facilityKind = kOffices;
  openPanel(officePanel_);
}

void AirportVC::OilStorage() {
  global->facilityKind = kFuelTanks;
  openPanel(officePanel_);
}

// Lounge, maintenance and cargo storage share facilityPanel_ in the same way, again told apart by
// facilityKind.
void AirportVC::Lounge() {
  global->facilityKind = kLounge;
  openPanel(facilityPanel_);
}

void AirportVC::Maintenance() {
  global->facilityKind = kMaintenance;
  openPanel(facilityPanel_);
}

// Storage that exists can be removed through the panel, so a route that still depends on it keeps
// the panel shut. With no storage here the routes are not looked at.
void AirportVC::Warehouse() {
  Global& g = *global;
  g.facilityKind = kCargoStorage;
  if (presence().cargoStorage > 0) {
    const auto& routes = g.routes[0];
    for (std::int32_t r = 0; r < g.routeCount[0]; ++r) {
      const RouteRecord& route = routes[r];
      // Either end of the route counts, and city and airport must match at the same end.
      const bool here = (route.city0 == g.selectedCity && route.airport0 == g.selectedAirport) ||
                        (route.city1 == g.selectedCity && route.airport1 == g.selectedAirport);
      // A route with classify 1 and status 0 that touches this airport blocks the panel; with
      // status 1 or 2, or another classify, it does not.
      if (route.classify == 1 && route.status != 1 && route.status != 2 && here) {
        subPanelOpen = false;
        showMessageBox(BOX_ALERT, MSG_CARGO_STORAGE_IN_USE);
        return;
      }
    }
  }
  openPanel(facilityPanel_);
}

void AirportVC::SubBiz() {
  openPanel(subBizPanel_);
}

// The sender's tag chooses the panel: kBuy leads to buying, while a null sender or another tag
// leads to management.
void AirportVC::AirportManagement(Node* sender) {
  PlaySound_ok_button();
  if (sender && sender->tag() == kBuy) {
    openPanel(buyAirportPanel_);
  } else {
    openPanel(manageAirportPanel_);
  }
}

void AirportVC::AirportUpgrade() {
  PlaySound_ok_button();
  // Global holds a single work countdown, which BuildAirportVC::started also sets, so construction
  // at one airport holds back an upgrade at another.
  if (global->airportWorkSecondsLeft > 0) {
    showMessageBox(BOX_ALERT, MSG_AIRPORT_WORK_RUNNING);
    return;
  }
  openPanel(upgradeAirportPanel_);
}

void AirportVC::AirportUserList() {
  PlaySound_ok_button();
  openPanel(airportUserListPanel_);
}

// No child panel is loaded here. The hub changes to the route list instead, with subPanelOpen
// raised and map input off, and routeListFromAirport is set before the change.
void AirportVC::AirportRouteList() {
  Global& g = *global;
  subPanelOpen = true;
  g.mapInputEnabled = false;
  PlaySound_ok_button();
  g.routeListFromAirport = true;
  g.viewId = VIEW_AIRPORT_ROUTES;
  if (Hub* hub = runningHub()) hub->changeView();
}

// A mail to the owner: the compose panel addressed to the owner's company, which cannot be
// changed.
void AirportVC::SendMailAction() {
  PlaySound_next_button();
  SendMail* panel = SendMail::open(*this, sendMailPanel_, kFigureZ + 1 + kTopPanelZ);
  if (panel) panel->setRecipient(global->airportOwnerNames[placeIndex()], true);
}

// The Yes handler is installed before the box shows. Yes then reaches CloseMessageYes, which reads
// the text out of the compose panel, so that panel must still be open.
void AirportVC::Send() {
  answerYesHere();
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_SEND_MAIL);
}

void AirportVC::CloseSendMail() {
  SendMail::close(sendMailPanel_);
}

int AirportVC::composeTouchPriority() const {
  return SendMail::kOverScreen;
}

// Fades in over twice the usual time, matched by CloseSetAirportName, and takes the same height as
// the mail panel.
void AirportVC::SetAirportName() {
  openPanel(setAirportNamePanel_, 2 * kPanelSeconds, kTopPanelZ);
}

void AirportVC::CloseSlot() {
  PlaySound_back_button();
  subPanelOpen = false;
  // BtnTimerOff comes before the close, as it does wherever this screen closes the slot panel.
  if (slotPanel_) slotPanel_->BtnTimerOff();
  closeChildScreen(slotPanel_, kPanelSeconds);
}

void AirportVC::CloseOffice() {
  PlaySound_back_button();
  subPanelOpen = false;
  closeChildScreen(officePanel_, kPanelSeconds);
}

void AirportVC::CloseFacility() {
  PlaySound_back_button();
  subPanelOpen = false;
  closeChildScreen(facilityPanel_, kPanelSeconds);
}

void AirportVC::CloseSubBiz() {
  PlaySound_back_button();
  subPanelOpen = false;
  closeChildScreen(subBizPanel_, kPanelSeconds);
  // Both this screen and its sub view are redrawn, so that what was done in the panel shows.
  updateView();
  if (airportSubView_) airportSubView_->updateView();
}

// The owner's next-month prices and banner go to the server only when one of them changed. No
// banner is the same as an empty one.
void AirportVC::CloseAirportManagement() {
  Global& g = *global;
  const AirportRecord& record = place();
  const bool bannerChanged = g.airportBannerEdit != g.airportBanners[placeIndex()];
  // The edits are held in the order slot, counter, office, lounge, warehouse. managementAnswered
  // copies them back by the same indexes, so a change of order must be made in both places.
  const auto& edits = g.airportPriceEdits;
  const bool pricesChanged =
      edits[0] != record.slotCostNext || edits[1] != record.counterCostNext ||
      edits[2] != record.officeCostNext || edits[3] != record.loungeCostNext ||
      edits[4] != record.warehouseCostNext;
  if (manageAirportPanel_) manageAirportPanel_->BtnTimerOff();
  // One difference sends everything: if only edits[2] was changed, all five prices and the banner
  // still go out. The airport's record is left alone here and takes the new values in
  // managementAnswered, once the server has agreed.
  if (bannerChanged || pricesChanged) {
    // The wire takes the office's price before the counter's.
    requestToServer(kManageTag, kManagePath,
                    FormBody::login(g)
                        .add("city", g.selectedCity)
                        .add("airport", g.selectedAirport)
                        .add("slot_cost_next", edits[0])
                        .add("office_cost_next", edits[2])
                        .add("counter_cost_next", edits[1])
                        .add("lounge_cost_next", edits[3])
                        .add("warehouse_cost_next", edits[4])
                        .add("banner", bannerForServer(g.airportBannerEdit)));
  }
  // The panel closes without waiting for the reply, so the edits have to stay in Global until
  // then.
  subPanelOpen = false;
  closeChildScreen(manageAirportPanel_, kPanelSeconds);
}

void AirportVC::CloseAirportUpgrade() {
  PlaySound_back_button();
  subPanelOpen = false;
  closeChildScreen(upgradeAirportPanel_, kPanelSeconds);
}

void AirportVC::CloseAirportUserList() {
  PlaySound_back_button();
  subPanelOpen = false;
  closeChildScreen(airportUserListPanel_, kPanelSeconds);
}

void AirportVC::CloseBuyAirport() {
  subPanelOpen = false;
  closeChildScreen(buyAirportPanel_, kPanelSeconds);
}

void AirportVC::CloseSetAirportName() {
  PlaySound_back_button();
  subPanelOpen = false;
  if (airportSubView_) airportSubView_->updateView();
  closeChildScreen(setAirportNamePanel_, 2 * kPanelSeconds);
}

}  // namespace vantorra
