// The route detail's pop-ups: the revenue trend, the airlines on the pair, and the route-opening
// steps that edit the route, with the requests their Back sends.
#include <fmt/printf.h>

#include "core/protocol/FormBody.h"
#include "core/rules/RouteListRules.h"
#include "core/state/Global.h"
#include "core/ui/Sound.h"
#include "routes/OpenRoute.h"
#include "routes/RouteDetail.h"
#include "routes/RouteTrend.h"
#include "routes/SelectPlanes.h"
#include "routes/SelectService.h"
#include "routes/ViewCompetitor.h"

namespace vantorra {

// --- the revenue trend ------------------------------------------------------------------------

void RouteDetail::RouteTrendAction() {
  // Loading comes before showing because showRouteTrendVC works on the slot that loadRouteTrendVC
  // is given to fill.
  PlaySound_main_menu();
  loadRouteTrendVC();
  showRouteTrendVC(1);
}

void RouteDetail::loadRouteTrendVC() {
  loadChildScreen(routeTrend_, 3, TAG_SCREEN_2);
}

template <class T>
void RouteDetail::showPopUp(std::shared_ptr<T>& slot, int show) {
  // The slots hold different screen types, so the helper is a template; every caller passes 1 to
  // open and 0 to close.
  showChildScreen(slot, show, kPopupSeconds);
}

void RouteDetail::showRouteTrendVC(int show) {
  showPopUp(routeTrend_, show);
}

void RouteDetail::CloseRouteTrend() {
  PlaySound_back_button();
  showRouteTrendVC(0);
}

// --- the route-opening steps as pop-ups ------------------------------------------------------

void RouteDetail::SelectPlaneAction() {
  PlaySound_main_menu();
  Global& g = *global;
  // The same steps also serve the opening of a new route. The flag is cleared before the step is
  // loaded, so the step already finds it false when it is built.
  g.makingNewRoute = false;
  // Only the aircraft step uses this mode here; CloseSelectPlane clears it again.
  g.singlePlaneMode = true;
  loadSelectPlanesVC();
  showSelectPlanesVC(1);
}

void RouteDetail::OpenRouteAction() {
  PlaySound_main_menu();
  global->makingNewRoute = false;
  loadOpenRouteVC();
  showOpenRouteVC(1);
}

void RouteDetail::SelectServiceAction() {
  PlaySound_main_menu();
  global->makingNewRoute = false;
  loadSelectServiceVC();
  showSelectServiceVC(1);
}

// The steps edit the route at currentRoute, which the refresh keeps on the shown route.
void RouteDetail::loadSelectPlanesVC() {
  loadChildScreen(selectPlanes_, 3, TAG_SCREEN_2);
}

void RouteDetail::loadOpenRouteVC() {
  loadChildScreen(openRoute_, 3, TAG_SCREEN_2);
}

void RouteDetail::loadSelectServiceVC() {
  loadChildScreen(selectService_, 3, TAG_SCREEN_2);
}

void RouteDetail::showSelectPlanesVC(int show) {
  showPopUp(selectPlanes_, show);
}

void RouteDetail::showOpenRouteVC(int show) {
  showPopUp(openRoute_, show);
}

void RouteDetail::showSelectServiceVC(int show) {
  showPopUp(selectService_, show);
}

// Shared by the closings of the three steps, which call it before they compare or send anything.
void RouteDetail::stepClosed() {
  PlaySound_back_button();
  global->helpTopic = kHelpTopic;
}

// Turns the rows picked in the step (g.routePlanes) into aircraft ids, and sends them only when
// they differ from the route's own. Rows are places in the local aircraft array, while ids keep
// their meaning on the server and after the array has moved.
void RouteDetail::CloseSelectPlane() {
  Global& g = *global;
  stepClosed();
  g.singlePlaneMode = false;
  showSelectPlanesVC(0);
  const RouteRecord& r = route();
  const auto& planes = g.planes[static_cast<std::size_t>(g.viewedCompany)];
  const int planeCount = g.planeCount[static_cast<std::size_t>(g.viewedCompany)];
  std::array<std::int32_t, kPlanesPerRoute> ids{};
  for (std::size_t i = 0; i < kPlanesPerRoute; ++i) {
    const int row = g.routePlanes[i];
    // A negative row, or one at or past the company's aircraft count, becomes -1. With 8 aircraft,
    // rows 3 and 8 give the id of aircraft 3 and -1.
    ids[i] = row < 0 || row >= planeCount ? -1 : planes[static_cast<std::size_t>(row)].id;
  }
  // The comparison goes slot by slot, so the same aircraft in another order also count as a
  // change.
  if (ids != r.planeIds) {
    // Kept in members until the reply, because planesChanged applies these values and not the edit
    // buffer, which another step may have refilled by then.
    sentPlaneIds_ = ids;
    planeChangeSchedule_ = planeChangeSchedule(g, r, g.routePlanes);
    requestRouteId_ = r.id;
    FormBody body = FormBody::login(g);
    body.add("route_idx", r.id);
    for (std::size_t i = 0; i < kPlanesPerRoute; ++i) {
      // The fields are named plane0 to plane4, and an empty slot is sent as -1 rather than left
      // out.
      body.add(fmt::sprintf("plane%d", static_cast<int>(i)), ids[i]);
    }
    body.add("schedule", planeChangeSchedule_);
    requestToServer(kPlaneTag, kPlanePath, std::move(body));
  }
  updateView();
}

void RouteDetail::CloseOpenRoute() {
  Global& g = *global;
  stepClosed();
  // Must come before showOpenRouteVC(0), while the slot still holds the step.
  if (openRoute_) openRoute_->BtnTimerOff();
  showOpenRouteVC(0);
  const RouteRecord& r = route();
  // When nothing changed, nothing is sent. One changed fare is enough to send the schedule and all
  // three fares together.
  if (g.routeSchedule == r.schedule && g.routeFares == r.fares) return;
  requestRouteId_ = r.id;
  requestToServer(kFareScheduleTag, kFareSchedulePath,
                  FormBody::login(g)
                      .add("route_idx", r.id)
                      .add("e_fare", g.routeFares[0])
                      .add("b_fare", g.routeFares[1])
                      .add("f_fare", g.routeFares[2])
                      .add("schedule", g.routeSchedule));
}

void RouteDetail::CloseSelectService() {
  Global& g = *global;
  stepClosed();
  showSelectServiceVC(0);
  // Duty-free started in the step shows at once.
  updateView();
  const RouteRecord& r = route();
  // Any one of the four values differing sends all four; serviceChanged later writes the same four
  // into the record.
  if (g.routeCabinService == r.cabinService && g.routeMeal == r.meal &&
      g.routeServiceCost == r.serviceCost && g.routeServiceLevel == r.serviceLevel) {
    return;
  }
  requestRouteId_ = r.id;
  requestToServer(kServiceTag, kServicePath,
                  FormBody::login(g)
                      .add("route_idx", r.id)
                      .add("cabin_service", g.routeCabinService)
                      .add("meal", g.routeMeal)
                      .add("service_cost", g.routeServiceCost)
                      .add("service_level", g.routeServiceLevel));
}

// --- the airlines on the pair -----------------------------------------------------------------

void RouteDetail::ViewCompetitorAction() {
  PlaySound_main_menu();
  loadViewCompetitorVC();
  showViewCompetitorVC(1);
}

void RouteDetail::loadViewCompetitorVC() {
  loadChildScreen(viewCompetitor_, 3, TAG_SCREEN_2);
}

void RouteDetail::showViewCompetitorVC(int show) {
  showPopUp(viewCompetitor_, show);
}

void RouteDetail::CloseViewCompetitor() {
  PlaySound_back_button();
  showViewCompetitorVC(0);
}

}  // namespace vantorra
