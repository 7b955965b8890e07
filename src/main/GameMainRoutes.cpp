// The map popup's buttons: marking the two cities of a new route, choosing its class, and going
// to an airport.
#include "core/state/Global.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "main/GameMain.h"
#include "main/RouteMarking.h"

namespace vantorra {
namespace {

bool tutorialAcceptsMarking(const Global& g) {
  return !g.tutorialMode || g.tutorialStep == 34 || g.tutorialStep == 36;
}

}  // namespace

void GameMain::SetCityToRoute() {
  Global& g = *global_;
  if (!tutorialAcceptsMarking(g)) return;
  PlaySound_airport_route_point();
  closeFans();
  if (g.routeCount[0] >= kRouteLimit) {
    showMessageBox(BOX_ALERT, MSG_ROUTE_LIMIT);
    return;
  }
  if (g.tutorialMode) tutorialRun();
  switch (markRouteCity(g)) {
    case MarkOutcome::kUnmarked:
    case MarkOutcome::kFirstMarked:
      break;
    case MarkOutcome::kTooShort:
      showMessageBox(BOX_ALERT, MSG_ROUTE_TOO_SHORT);
      break;
    case MarkOutcome::kChooseClass:
      break;
  }
}

void GameMain::SelectRouteType(int iconTag) {
  global_->classifyMode = iconTag;
  if (std::optional<int> route = markedRoute(*global_, iconTag)) {
    global_->currentRoute = *route;
  }
}

void GameMain::ViewAirport() {
  PlaySound_airport_route_point();
  global_->selectedCity = global_->mapSelectedCity;
  global_->selectedAirport = global_->mapSelectedAirport;
  closeFans();
}

}  // namespace vantorra
