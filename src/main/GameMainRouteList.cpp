// The route list's and the route detail's entry points and exits.
#include "airports/AirportVC.h"
#include "company/AllianceManageVC.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "main/GameMain.h"
#include "main/GameMainV.h"

namespace vantorra {
namespace {

// Where the detail was opened from is spent once it closes, so that a later row of the list
// does not open it on the route an aircraft, the map or a mail named.
void forgetRouteDetailOpener(Global& g) {
  g.routeDetailFromPlane = false;
  g.routeDetailFromMap = false;
  g.routeDetailFromAllianceMail = false;
}

}  // namespace

void GameMain::CloseRouteList() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  global_->routeListFromAirport = false;
  show(SubScreen::RouteList, 0);
  worldMap_->showCityLabels();
}

void GameMain::CloseRouteDetail() {
  Global& g = *global_;
  PlaySound_back_button();
  show(SubScreen::RouteDetail, 0);
  const bool fromPlane = g.routeDetailFromPlane;
  const bool fromMail = g.routeDetailFromAllianceMail;
  const bool fromMap = g.routeDetailFromMap;
  forgetRouteDetailOpener(g);
  g.routeDetailReturnId = 0;
  if (fromPlane) {
    open(SubScreen::PlaneDetail);
  } else if (fromMail) {
    // The alliance management comes back with a fresh mailbox.
    open(SubScreen::AllianceManageVC);
    if (auto* manage = subScreen<AllianceManageVC>(SubScreen::AllianceManageVC)) {
      manage->AllianceMail();
    }
  } else if (fromMap) {
    g.mapInputEnabled = true;
  } else {
    open(SubScreen::RouteList);
  }
}

void GameMain::GoAirportFromRoute(int placeIndex) {
  Global& g = *global_;
  PlaySound_next_button();
  g.selectedCity = placeIndex / static_cast<int>(kPlacesPerCity);
  g.selectedAirport = placeIndex % static_cast<int>(kPlacesPerCity);
  show(SubScreen::RouteDetail, 0);
  g.airportFromRouteDetail = true;
  worldMap_->zoomInCity(g.selectedCity);
  g.airportViewOpen = true;
  open(SubScreen::AirportVC);
}

void GameMain::openAirportRoutes() {
  Global& g = *global_;
  if (auto* airport = subScreen<AirportVC>(SubScreen::AirportVC)) {
    airport->AnimationTimerOff();
    airport->closeSubView();
  }
  g.airportViewOpen = false;
  show(SubScreen::AirportVC, 0);
  // The list keeps to this airport whatever airport is visited from its routes later.
  g.routeListCity = g.selectedCity;
  g.routeListAirport = g.selectedAirport;
  g.mapInputEnabled = false;
  open(SubScreen::RouteList);
}

void GameMain::routeViewChanged() {
  Global& g = *global_;
  switch (g.viewId) {
    case VIEW_AIRPORT_ROUTES:
      openAirportRoutes();
      break;
    case VIEW_ROUTE_DETAIL:
      show(SubScreen::RouteList, 0);
      open(SubScreen::RouteDetail);
      break;
    case VIEW_ROUTE_CLOSED:
      show(SubScreen::RouteDetail, 0);
      forgetRouteDetailOpener(g);
      open(SubScreen::RouteList);
      worldMap_->drawRoute();
      worldMap_->resetFlyingPlane();
      worldMap_->assignFlyingPlane(0);
      showDelayMessageBox(BOX_NOTICE, MSG_ROUTE_CLOSED);
      break;
    case VIEW_ROUTE_DETAIL_FROM_ALLIANCE:
      show(SubScreen::AllianceManageVC, 0);
      g.mapInputEnabled = false;
      open(SubScreen::RouteDetail);
      break;
    default:
      break;
  }
}

}  // namespace vantorra
