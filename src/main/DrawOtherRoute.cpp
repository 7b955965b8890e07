/*
 * Draws a line for each pair of cities that other airlines connect in the class shown, taking view
 * and data from the global state. With no class 0 or 1 shown, other routes switched off or the map
 * zooming, startLines and finishLines still run as a pair, with no line between them.
 */
#include "main/DrawOtherRoute.h"

#include <functional>

#include "core/state/Global.h"
#include "main/MapGeometry.h"

namespace vantorra {

bool DrawOtherRoute::init() {
  if (!RouteLayer::init()) return false;
  lineOpacity = kLineOpacity;
  drawOtherRoute();
  return true;
}

void DrawOtherRoute::drawOtherRoute() {
  startLines();
  const Global& g = *global;
  const int shown = g.shownRouteClass;
  if ((shown != 0 && shown != 1) || !g.showOtherRoutes || g.mapZooming) {
    finishLines();
    return;
  }
  const MapView view{g.mapScale, g.mapCenter};
  lineWidth = kLineWidth;
  lineColor = shown == 0 ? kPassengerColor : kCargoColor;
  const std::function<void(Vec2, Vec2)> line = [this](Vec2 a, Vec2 b) {
    addLine(a, b, lineWidth, lineColor);
  };
  const bool marking = g.routeMarkState != -1;
  const int first = g.routeCities[0];
  const auto& pairs = g.cityPairOthers[g.viewedCompany];
  const int cities = static_cast<int>(kCityCount);
  // Both directions of the table hold the same values: each pair once, a below b.
  for (int a = 0; a + 1 < cities; ++a) {
    const Vec2 pa = cityMapPoint(g.cities[a]);
    for (int b = a + 1; b < cities; ++b) {
      if (pairs[a][b].routeCounts[shown] <= 0) continue;
      // While a route is being marked, only pairs touching its first city stay: with first 7, the
      // pair 3-7 is drawn and 3-9 is not.
      if (marking && a != first && b != first) continue;
      forEachRouteCopy(pa, cityMapPoint(g.cities[b]), view, line);
    }
  }
  finishLines();
}

}  // namespace vantorra
