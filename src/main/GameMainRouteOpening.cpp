// The route-opening wizard's ways through the hub: from one step to the next, back, out, and
// the route opened.
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "main/GameMain.h"
#include "main/GameMainV.h"
#include "routes/OpenRoute.h"
#include "routes/RouteOpening.h"

namespace vantorra {
namespace {

// Leads the player through opening a route: MakeRoute, SelectPlanes, OpenRoute, SelectService for
// passenger routes, and EndMakeRoute. Each move hides one step and opens the next. makingNewRoute
// stays true while the wizard runs, and singlePlaneMode is switched on on the way into
// SelectPlanes and off on the way out. The ways back to the map clear makingNewRoute and give the
// map its input again. Some moves come from buttons, others from a view id handled by
// routeOpeningViewChanged.
constexpr int kRouteOpenedTutorialStep = 44;

}  // namespace

void GameMain::CloseMakeRoute() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  global_->makingNewRoute = false;
  show(SubScreen::MakeRoute, 0);
}

void GameMain::OpenRouteFromMakeRoute() {
  PlaySound_ok_button();
  // Tested before anything changes, so that after the alert the player is still at MakeRoute.
  if (alliancePartnerBlocks(*global_)) {
    showMessageBox(BOX_ALERT, MSG_ALLIANCE_MEMBER_HAS_ROUTE);
    return;
  }
  // Set before open, which makes the SelectPlanes screen at once.
  global_->singlePlaneMode = true;
  show(SubScreen::MakeRoute, 0);
  open(SubScreen::SelectPlanes);
}

// The wizard is left for the airport: a later route detail must not take the abandoned pair for a
// route being opened.
void GameMain::AirportFromMakeRoute() {
  show(SubScreen::MakeRoute, 0);
  global_->makingNewRoute = false;
  global_->airportViewOpen = true;
  open(SubScreen::AirportVC);
}

void GameMain::NextFromSelectPlanes() {
  PlaySound_next_button();
  global_->singlePlaneMode = false;
  show(SubScreen::SelectPlanes, 0);
  open(SubScreen::OpenRoute);
}

void GameMain::CancelFromSelectPlanes() {
  PlaySound_x_cancel_button();
  global_->singlePlaneMode = false;
  global_->mapInputEnabled = true;
  global_->makingNewRoute = false;
  show(SubScreen::SelectPlanes, 0);
}

void GameMain::BackFromSelectPlanes() {
  // Without a running wizard there is no MakeRoute step to go back to, so the button stays silent.
  if (!global_->makingNewRoute) return;
  PlaySound_back_button();
  global_->singlePlaneMode = false;
  show(SubScreen::SelectPlanes, 0);
  open(SubScreen::MakeRoute);
}

// Plays the sound only; the change of screen comes with VIEW_SELECT_SERVICE or
// VIEW_CARGO_ROUTE_OPENED.
void GameMain::NextFromOpenRoute() {
  PlaySound_next_button();
}

void GameMain::BackFromOpenRoute() {
  PlaySound_back_button();
  if (!global_->makingNewRoute) return;
  // The timer is stopped before show, because this screen is removed at once and subScreen would
  // then return null.
  if (auto* step = subScreen<OpenRoute>(SubScreen::OpenRoute)) step->BtnTimerOff();
  global_->singlePlaneMode = true;
  show(SubScreen::OpenRoute, 0);
  open(SubScreen::SelectPlanes);
}

void GameMain::CancelFromOpenRoute() {
  PlaySound_x_cancel_button();
  global_->mapInputEnabled = true;
  global_->makingNewRoute = false;
  if (auto* step = subScreen<OpenRoute>(SubScreen::OpenRoute)) step->BtnTimerOff();
  show(SubScreen::OpenRoute, 0);
}

void GameMain::BackFromSelectService() {
  PlaySound_back_button();
  if (!global_->makingNewRoute) return;
  show(SubScreen::SelectService, 0);
  open(SubScreen::OpenRoute);
}

void GameMain::CancelFromSelectService() {
  PlaySound_x_cancel_button();
  global_->mapInputEnabled = true;
  global_->makingNewRoute = false;
  show(SubScreen::SelectService, 0);
}

void GameMain::OkFromEndMakeRoute() {
  Global& g = *global_;
  g.mapInputEnabled = true;
  g.makingNewRoute = false;
  // Only the step that waits for this button moves the tutorial on; at another step the panel just
  // closes.
  if (g.tutorialMode && g.tutorialStep == kRouteOpenedTutorialStep) tutorialRun();
  show(SubScreen::EndMakeRoute, 0);
  worldMap_->AirportPannel0();
  worldMap_->drawRoute();
  worldMap_->showCityLabels();
  // The flying aircraft are reset before they are assigned anew, after the new route has been
  // drawn.
  worldMap_->resetFlyingPlane();
  worldMap_->assignFlyingPlane(1);
}

void GameMain::routeOpeningViewChanged() {
  Global& g = *global_;
  // Must run while OpenRoute is still held, so each case calls it before show. With no such screen
  // loaded it does nothing.
  auto stopRepeat = [this] {
    if (auto* step = subScreen<OpenRoute>(SubScreen::OpenRoute)) step->BtnTimerOff();
  };
  switch (g.viewId) {
    case VIEW_PASSENGER_ROUTE_OPENED:
      show(SubScreen::SelectService, 0);
      open(SubScreen::EndMakeRoute);
      break;
    // A cargo route has no service to choose, so it goes from OpenRoute straight to the end panel.
    case VIEW_CARGO_ROUTE_OPENED:
      stopRepeat();
      show(SubScreen::OpenRoute, 0);
      open(SubScreen::EndMakeRoute);
      break;
    case VIEW_SELECT_SERVICE:
      stopRepeat();
      show(SubScreen::OpenRoute, 0);
      open(SubScreen::SelectService);
      break;
    // Leaves from the first step, so the flag that ties a competitor's screen to MakeRoute is
    // dropped with the wizard's own.
    case VIEW_CLOSE_MAKE_ROUTE:
      show(SubScreen::MakeRoute, 0);
      g.competitorFromMakeRoute = false;
      g.makingNewRoute = false;
      g.mapInputEnabled = true;
      break;
    default:
      break;
  }
}

}  // namespace vantorra
