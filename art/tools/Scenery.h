#pragma once

#include "Kit.h"
#include "Params.h"

namespace vantorra::art {

// The title poster: an airport at night under a graded sky with the moon, far mountains, the
// city's lit towers, the control tower and terminal, a lit runway and an airliner climbing away;
// a glass card on it where the login form goes (`card`, with `wells` behind its boxes; x,y,w,h
// groups in picture points from the top left).
void titlePoster(Kit& kit, const Params& params);

}  // namespace vantorra::art
