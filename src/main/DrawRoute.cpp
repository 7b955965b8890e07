/*
 * Draws the viewed company's routes of the class shown, and ahead of them the pending line of a
 * route being marked. Each call rebuilds the lines from the global state between startLines and
 * finishLines, and draws none while the map is zooming.
 */
#include "main/DrawRoute.h"

#include <algorithm>
#include <functional>

#include "core/state/Global.h"
#include "main/MapGeometry.h"

namespace vantorra {

bool DrawRoute::init() {
  if (!RouteLayer::init()) return false;
  drawMyRoute();
  return true;
}

void DrawRoute::drawMyRoute() {
  startLines();
  const Global& g = *global;
  if (g.mapZooming) {
    finishLines();
    return;
  }
  const MapView view{g.mapScale, g.mapCenter};
  const int first = g.routeCities[0];
  // lineColor is read when a line is added, not when this function is made, so setting it before
  // each group of lines is enough.
  const std::function<void(Vec2, Vec2)> line = [this](Vec2 a, Vec2 b) {
    addLine(a, b, kLineWidth, lineColor);
  };

  if (g.routeMarkState == 0 && g.cityInfoShown && isCityIndex(first) &&
      isCityIndex(g.mapSelectedCity) && g.mapSelectedCity != first) {
    lineColor = kPendingColor;
    forEachPendingCopy(cityMapPoint(g.cities[first]), cityMapPoint(g.cities[g.mapSelectedCity]),
                       view, line);
  }

  const int shown = g.shownRouteClass;
  if (shown == 0 || shown == 1) {
    lineColor = shown == 0 ? kPassengerColor : kCargoColor;
    const int company = g.viewedCompany;
    const int count = std::clamp(g.routeCount[company], 0, static_cast<int>(kMaxRoutes));
    const bool marking = g.routeMarkState != -1;
    for (int i = 0; i < count; ++i) {
      const RouteRecord& route = g.routes[company][i];
      if (route.classify != shown || route.status == ROUTE_STATUS_CODESHARE_PENDING) continue;
      // City numbers are checked before they index the city table; a route with a bad one is
      // skipped.
      if (!isCityIndex(route.city0) || !isCityIndex(route.city1)) continue;
      if (marking && route.city0 != first && route.city1 != first) continue;
      forEachRouteCopy(cityMapPoint(g.cities[route.city0]), cityMapPoint(g.cities[route.city1]),
                       view, line);
    }
  }
  finishLines();
}

}  // namespace vantorra
