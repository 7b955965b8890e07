#pragma once

#include "Kit.h"
#include "Params.h"

namespace vantorra::art {

// The captains of the aircraft: faces assembled in the game from seven layers of 200 by 200
// points, stacked from the bottom: body, face, hair, eye, nose, lip, hat.

// `captain-layer`: `sex` male or female, `part` face, eye, nose, lip, hair, hat or body, `n` the
// picture's number. Every layer of one sex fits every other; hat 0 is bare-headed.
void captainLayer(Kit& kit, const Params& p);
// `captain-button`: the editor's buttons, `kind` one of the part names (a face with that part
// lit), male or female (a head of that sex), random (a die) or none (the empty seat of an
// aircraft without a captain); `state` normal or pressed for the buttons.
void captainButton(Kit& kit, const Params& p);

}  // namespace vantorra::art
