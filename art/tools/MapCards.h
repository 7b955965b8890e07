#pragma once

#include "Kit.h"
#include "Params.h"

namespace vantorra::art {

// The world map's cards, drawn for the places where the map writes on them. Boxes are x,y,w,h in
// picture points from the top left.

// The city popup: a panel (`body`) whose pointer ends at `pointer` (the city), a header band down
// to `band` behind the airport code and slots, the `icon` symbol at `icon-at` (cx,cy,size) left of
// the code, and a darker `column` behind the two buttons.
void cityPopup(Kit& kit, const Params& params);

// A route panel at the screen's right edge: the code in a header band down to `band`, the city
// below; an amber strip along its left side.
void routePanel(Kit& kit, const Params& params);

// The passenger/cargo chooser behind its two icons: a glass pill with a rule between them.
void routeChooser(Kit& kit, const Params& params);

// An airport tab of the popup, on the popup's top edge: `state` selected (a light face under the
// black code, an amber edge), airport (a paler face), empty (a dark face with a plus: a place to
// build on) or empty-pressed.
void airportTab(Kit& kit, const Params& params);

}  // namespace vantorra::art
