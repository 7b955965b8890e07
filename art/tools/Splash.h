#pragma once

#include "Kit.h"
#include "Params.h"

namespace vantorra::art {

// The splash's emblem, one frame (`frame`, 1 to 29) of its animation.
void splashEmblem(Kit& kit, const Params& p);
// The game's name, shown under the emblem.
void splashWordmark(Kit& kit, const Params& p);
// An item of the language choice: `language` (the game's code, en to ru), `state` (off, on).
void languageItem(Kit& kit, const Params& p);

}  // namespace vantorra::art
