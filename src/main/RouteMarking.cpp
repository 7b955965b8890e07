/*
 * Keeps the two ends of a new route in the global state, one tap at a time, and looks up an
 * existing route between them.
 */
#include "main/RouteMarking.h"

#include "core/rules/TableLookups.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

constexpr int kShortestRouteKm = 150;

}  // namespace

MarkOutcome markRouteCity(Global& g) {
  const int city = g.mapSelectedCity;
  if (g.routeMarkState == 0 && city == g.routeCities[0]) {
    g.routeMarkState = -1;
    return MarkOutcome::kUnmarked;
  }
  // From -1 the city goes into slot 0, from 0 into slot 1, so the state must be -1 or 0 on entry.
  ++g.routeMarkState;
  g.routeCities[g.routeMarkState] = city;
  g.routeAirports[g.routeMarkState] = g.mapSelectedAirport;
  if (g.routeMarkState == 0) return MarkOutcome::kFirstMarked;
  // The first city stays marked whatever the distance, so another tap replaces only the second.
  // Exactly 150 km is long enough.
  g.routeMarkState = 0;
  if (getDistance(g, g.routeCities[0], g.routeCities[1]) < kShortestRouteKm) {
    return MarkOutcome::kTooShort;
  }
  return MarkOutcome::kChooseClass;
}

std::optional<int> markedRoute(const Global& g, int classify) {
  const int a = g.routeCities[0];
  const int b = g.routeCities[1];
  const int count = std::min<int>(g.routeCount[0], static_cast<int>(g.routes[0].size()));
  for (int i = 0; i < count; ++i) {
    const RouteRecord& route = g.routes[0][i];
    const bool samePair =
        (route.city0 == a && route.city1 == b) || (route.city0 == b && route.city1 == a);
    if (samePair && route.classify == classify) return i;
  }
  return std::nullopt;
}

}  // namespace vantorra
