#pragma once

#include <optional>

namespace vantorra {

class Global;

// What marking a city with the popup's button leads to.
enum class MarkOutcome {
  kUnmarked,     // the first city was tapped again: no city is marked now
  kFirstMarked,  // the tapped city is the first end of the new route
  kTooShort,     // the second city lies under 150 km from the first
  kChooseClass,  // two cities are marked: passenger or cargo next
};

// Marks Global::mapSelectedCity (and its shown airport place) as an end of the new route and
// says what follows; Global::routeMarkState ends at -1 or 0.
MarkOutcome markRouteCity(Global& global);

// The own route between the two marked cities, either way round, of the class, or nothing.
std::optional<int> markedRoute(const Global& global, int classify);

}  // namespace vantorra
