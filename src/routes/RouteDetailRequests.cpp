// The route detail's own requests (turning the route round, closing it, cancelling its code
// share) and the replies to every request the screen sends.
#include <fmt/printf.h>

#include "core/protocol/FormBody.h"
#include "core/rules/RouteListRules.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "routes/RouteDetail.h"

namespace vantorra {
namespace {

// Finds the detail screen in the running scene at the moment of the call. The result is null when
// there is no scene, or when the screen under that tag is of another type.
RouteDetail* runningRouteDetail() {
  Scene* scene = Director::instance().runningScene();
  return scene ? dynamic_cast<RouteDetail*>(screenUnderMain(*scene, {TAG_SCREEN_1})) : nullptr;
}

}  // namespace

// --- the changes ------------------------------------------------------------------------------

void RouteDetail::askToConfirm(int messageId) {
  // The handler captures nothing. It looks the screen up when Yes is pressed, so a detail screen
  // that went away while the box was open is not reached through a stale pointer.
  global->messageYesHandler = [] {
    if (RouteDetail* detail = runningRouteDetail()) detail->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, messageId);
}

void RouteDetail::CloseRoute() {
  PlaySound_ok_button();
  // The message id does more than pick the text: CloseMessageYes reads it back to decide which
  // request to send.
  askToConfirm(route().status == ROUTE_STATUS_CODESHARE_HOST ? MSG_CONFIRM_CANCEL_CODESHARE
                                                             : MSG_CONFIRM_CLOSE_ROUTE);
}

void RouteDetail::CloseMessageYes() {
  // Read before the box is hidden, so the choice below does not depend on what hiding does to
  // messageId.
  const int id = global->messageId;
  showMessageVC(false, false);
  // Closing and cancelling a share go to the same path; only the tag differs, and it leads the
  // reply to closed or to shareCancelled. Any other id just hides the box.
  if (id == MSG_CONFIRM_CLOSE_ROUTE) {
    sendForRoute(kCloseTag, kClosePath);
  } else if (id == MSG_CONFIRM_CANCEL_CODESHARE) {
    sendForRoute(kCancelShareTag, kClosePath);
  }
}

void RouteDetail::Swap() {
  PlaySound_ok_button();
  sendForRoute(kSwapTag, kSwapPath);
}

// Builds the body for the three requests that need no edit step. A swap names the route by its
// class, cities and airports, without the id; the other two send the id as well, with the aircraft
// and the schedule.
void RouteDetail::sendForRoute(int tag, const char* path) {
  const RouteRecord& r = route();
  // Remembered for rowOfRequest, since the route may stand at another row when the reply arrives.
  requestRouteId_ = r.id;
  FormBody body = FormBody::login(*global);
  if (tag == kSwapTag) {
    body.add("classify", r.classify)
        .add("city0", r.city0)
        .add("city1", r.city1)
        .add("airport0", r.airport0)
        .add("airport1", r.airport1);
  } else {
    body.add("route_idx", r.id)
        .add("city0", r.city0)
        .add("city1", r.city1)
        .add("airport0", r.airport0)
        .add("airport1", r.airport1)
        .add("classify", r.classify);
    for (std::size_t i = 0; i < r.planeIds.size(); ++i) {
      body.add(fmt::sprintf("plane%d", static_cast<int>(i)), r.planeIds[i]);
    }
    body.add("schedule", r.schedule);
  }
  requestToServer(tag, path, std::move(body));
}

int RouteDetail::rowOfRequest() const {
  const Global& g = *global;
  // The search covers the viewed company's routes and is bounded by its route count, so array
  // entries beyond the count are not taken for routes.
  const std::span<const RouteRecord> routes(g.routes[static_cast<std::size_t>(g.viewedCompany)]);
  const auto row = rowWithId(routes, g.routeCount[static_cast<std::size_t>(g.viewedCompany)],
                             &RouteRecord::id, requestRouteId_);
  return row ? *row : -1;
}

void RouteDetail::responseFromServer(const std::string& reply) {
  switch (requestTag) {
    case kFareScheduleTag:
      faresScheduleChanged(reply);
      break;
    case kPlaneTag:
      planesChanged(reply);
      break;
    case kServiceTag:
      serviceChanged(reply);
      break;
    case kCloseTag:
      closed(reply);
      break;
    case kSwapTag:
      swapped(reply);
      break;
    case kCancelShareTag:
      shareCancelled(reply);
      break;
    default:
      break;
  }
}

void RouteDetail::closed(const std::string& reply) {
  // As in the other reply handlers, the local records change only after the expected answer;
  // otherwise the method returns with them as they were.
  if (!checkWholeReply(reply, "close_route_ok", true)) return;
  Global& g = *global;
  const int row = rowOfRequest();
  if (row >= 0) closeRouteAt(g, g.viewedCompany, row);
  // The view changes even when the row was not found: the server has confirmed the closing, so
  // there is no route left to show here.
  g.viewId = VIEW_ROUTE_CLOSED;
  if (Hub* hub = runningHub()) hub->changeView();
}

void RouteDetail::swapped(const std::string& reply) {
  if (!checkWholeReply(reply, "swap_cities_ok", true)) return;
  Global& g = *global;
  const int row = rowOfRequest();
  if (row >= 0) {
    // Only the local record is turned round here; updateView then redraws both ends from it.
    swapRouteEnds(
        g.routes[static_cast<std::size_t>(g.viewedCompany)][static_cast<std::size_t>(row)]);
  }
  updateView();
}

void RouteDetail::shareCancelled(const std::string& reply) {
  if (!checkWholeReply(reply, "close_route_ok", true)) return;
  Global& g = *global;
  const int row = rowOfRequest();
  if (row >= 0) {
    RouteRecord& r =
        g.routes[static_cast<std::size_t>(g.viewedCompany)][static_cast<std::size_t>(row)];
    // Unlike closed, this keeps the route in the list and only turns it back into an ordinary one
    // without share data.
    r.status = ROUTE_STATUS_NORMAL;
    r.codeShareInfo1 = 0;
    r.codeShareInfo2 = 0;
  }
  showDelayMessageBox(BOX_NOTICE, MSG_CODESHARE_CANCELLED);
  updateView();
}

void RouteDetail::faresScheduleChanged(const std::string& reply) {
  if (!checkWholeReply(reply, "change_fare_schedule_ok", true)) return;
  Global& g = *global;
  changeFareSchedule(g, g.viewedCompany, rowOfRequest(), g.routeSchedule, g.routeFares);
  updateView();
}

void RouteDetail::planesChanged(const std::string& reply) {
  if (!checkWholeReply(reply, "change_plane_ok", true)) return;
  Global& g = *global;
  // The row is looked up now, while the aircraft and the schedule are the copies CloseSelectPlane
  // made when it sent the request.
  changeRoutePlanes(g, g.viewedCompany, rowOfRequest(), sentPlaneIds_, planeChangeSchedule_);
  // The refresh brings the fares into the band of the new aircraft.
  updateView();
}

void RouteDetail::serviceChanged(const std::string& reply) {
  if (!checkWholeReply(reply, "change_service_ok", true)) return;
  Global& g = *global;
  const int row = rowOfRequest();
  if (row >= 0) {
    RouteRecord& r =
        g.routes[static_cast<std::size_t>(g.viewedCompany)][static_cast<std::size_t>(row)];
    // The record takes the values of the service step only now, after the server has accepted
    // them.
    r.cabinService = g.routeCabinService;
    r.meal = g.routeMeal;
    r.serviceCost = g.routeServiceCost;
    r.serviceLevel = g.routeServiceLevel;
  }
  updateView();
}

}  // namespace vantorra
