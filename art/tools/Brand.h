#pragma once

#include "Kit.h"
#include "Params.h"

namespace vantorra::art {

// The game's logo: a round mark (a globe with a wing rising out of it, the V of the name, and an
// orbiting route) beside the wordmark "VANTORRA" over "ONLINE". Drawn into its own 600 by 160
// frame placed at `x`, `y` (the frame's top left) at `scale`.
void drawGameLogo(Kit& kit, double x, double y, double scale);

// The logo alone on a clear picture, filling it.
void gameLogo(Kit& kit, const Params& params);

// The credits roll's two pictures: `form=head`, a card with the logo at its top; `form=list`, a
// long card with a band behind each section heading (`bands`: their tops, `band`: their height,
// in picture points from the top).
void creditsRoll(Kit& kit, const Params& params);

}  // namespace vantorra::art
