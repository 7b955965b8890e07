// The map popup's buttons: marking the two cities of a new route, choosing its class, and going
// to an airport.
#include "airports/AirportVC.h"
#include "core/state/Global.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "main/GameMain.h"
#include "main/GameMainV.h"
#include "main/RouteMarking.h"

namespace vantorra {
namespace {

// Handles the map popup: marking two cities for a route, choosing its class, and visiting or
// building airports. SetCityToRoute marks a city, in the tutorial only at steps 34 and 36, and
// offers the classes once a pair is complete; SelectRouteType then opens an existing route or
// starts the wizard. Ways into an airport leave a flag in Global that tells CloseAirport which
// screen to bring back. Map input goes off as a screen takes over and comes back as it closes.
bool tutorialAcceptsMarking(const Global& g) {
  return !g.tutorialMode || g.tutorialStep == 34 || g.tutorialStep == 36;
}

}  // namespace

void GameMain::SetCityToRoute() {
  Global& g = *global_;
  if (!tutorialAcceptsMarking(g)) return;
  PlaySound_airport_route_point();
  closeFans();
  // Reaching the limit already stops the marking, before the tutorial or the marked pair is
  // touched.
  if (g.routeCount[0] >= kRouteLimit) {
    showMessageBox(BOX_ALERT, MSG_ROUTE_LIMIT);
    return;
  }
  if (g.tutorialMode) {
    worldMap_->cargoIcon->setEnabled(false);
    // The tutorial runs on after its step was checked above and before the test for step 37 below,
    // which therefore sees the step it has reached by then.
    tutorialRun();
  }
  // Only an unmarked or first marked city redraws the route layers. Whatever the outcome, the
  // city's mark and panel are refreshed afterwards.
  switch (markRouteCity(g)) {
    case MarkOutcome::kUnmarked:
    case MarkOutcome::kFirstMarked:
      redrawRouteLayers();
      break;
    case MarkOutcome::kTooShort:
      showMessageBox(BOX_ALERT, MSG_ROUTE_TOO_SHORT);
      break;
    case MarkOutcome::kChooseClass:
      worldMap_->showSelectRouteType(1);
      break;
  }
  worldMap_->showRouteCityMark();
  worldMap_->showRouteCityPannel();
  if (g.tutorialMode && g.tutorialStep == 37) {
    // The pointer stands on the passenger icon, raised by its own height.
    MenuItemSprite* icon = worldMap_->passengerIcon;
    const Size size = icon->contentSize();
    // The middle is taken in the icon's own coordinates and turned into world ones. If it lands at
    // y 200 and the pointer is 50 high, the pointer stands at y 250.
    const Vec2 centre = icon->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    tutorialPointer_->setPosition(
        Vec2(centre.x, centre.y + tutorialPointer_->contentSize().height));
  }
}

// An own route of the class between the two cities opens its detail; otherwise the wizard
// starts.
void GameMain::SelectRouteType(int iconTag) {
  Global& g = *global_;
  // The icon's tag doubles as the route class, so the tags must keep to the values markedRoute
  // compares with.
  g.classifyMode = iconTag;
  if (std::optional<int> route = markedRoute(g, iconTag)) {
    g.currentRoute = *route;
    g.mapInputEnabled = false;
    // Lets CloseRouteDetail return to the map instead of opening the route list.
    g.routeDetailFromMap = true;
    open(SubScreen::RouteDetail);
    return;
  }
  worldMap_->showSelectRouteType(0);
  g.mapInputEnabled = false;
  g.makingNewRoute = true;
  open(SubScreen::MakeRoute);
}

void GameMain::ViewAirport() {
  PlaySound_airport_route_point();
  global_->mapInputEnabled = false;
  // The place picked on the map becomes the selected airport before the screen is made; afterwards
  // the map's own selection is not consulted here.
  global_->selectedCity = global_->mapSelectedCity;
  global_->selectedAirport = global_->mapSelectedAirport;
  closeFans();
  global_->airportViewOpen = true;
  open(SubScreen::AirportVC);
}

// Each list leaves its own flag, and CloseAirport uses it to reopen the same list. The selected
// city must be set by then, since the map zooms to it.
void GameMain::airportFromList(bool fullList) {
  Global& g = *global_;
  if (fullList) {
    g.airportFromAirportList = true;
    show(SubScreen::AirportList, 0);
  } else {
    g.airportFromMyAirportList = true;
    show(SubScreen::UserAirportListVC, 0);
  }
  worldMap_->zoomInCity(g.selectedCity);
  g.airportViewOpen = true;
  open(SubScreen::AirportVC);
}

void GameMain::CloseAirportList() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  show(SubScreen::AirportList, 0);
}

void GameMain::CloseMyAirportList() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  show(SubScreen::UserAirportListVC, 0);
}

void GameMain::BuildAirport() {
  PlaySound_main_menu();
  global_->mapInputEnabled = false;
  open(SubScreen::BuildAirportVC);
}

void GameMain::CloseBuildAirport() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  show(SubScreen::BuildAirportVC, 0);
}

void GameMain::CloseAirport() {
  Global& g = *global_;
  PlaySound_back_button();
  g.mapInputEnabled = true;
  g.airportViewOpen = false;
  if (g.tutorialMode) {
    g.cityInfoShown = false;
    worldMap_->showCityInfo();
  }
  if (auto* airport = subScreen<AirportVC>(SubScreen::AirportVC)) {
    // The timer and the sub-view are dealt with while the layer is still held; show removes it at
    // once.
    airport->AnimationTimerOff();
    airport->closeSubView();
  }
  if (g.tutorialMode && (g.tutorialStep == 32 || g.tutorialStep == 21)) tutorialRun();
  show(SubScreen::AirportVC, 0);
  worldMap_->showCityLabels();
  worldMap_->showCityInfo();
  // One way back is followed per closing, the route detail first. After list, airport, routes,
  // detail and airport again, the first closing returns to the detail and leaves the list's flag
  // for a later one.
  if (g.airportFromRouteDetail) {
    g.airportFromRouteDetail = false;
    g.mapInputEnabled = false;
    open(SubScreen::RouteDetail);
  } else if (g.airportFromAirportList) {
    g.airportFromAirportList = false;
    // Map input was switched on above; load switches it off again, as the rows of both lists ask
    // for it.
    open(SubScreen::AirportList);
  } else if (g.airportFromMyAirportList) {
    g.airportFromMyAirportList = false;
    open(SubScreen::UserAirportListVC);
  }
}

}  // namespace vantorra
