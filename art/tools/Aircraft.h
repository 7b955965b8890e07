#pragma once

#include "Kit.h"
#include "Params.h"

namespace vantorra::art {

// The side view that the livery is painted behind: an opaque hangar at night with the hull cut
// out of it, so that the game's colour bands show through the hull; outlines, windows, doors,
// engines, wings and wheels are opaque, the hull's shading lies over the colours.
void aircraftSide(Kit& kit, const Params& params);

// The catalogue's picture: the model in flight at night, from above its left front.
void aircraftPortrait(Kit& kit, const Params& params);

}  // namespace vantorra::art
