#pragma once

#include "Kit.h"
#include "Params.h"

namespace vantorra::art {

// The controls of the main game screen, which stand over the night map rather than on a panel.

// A button of the bottom bar or of the row under the status bar: the kit's instrument face,
// round (`form=round`) or a key with rounded corners (`form=key`), carrying a lit symbol.
// `state` normal or pressed; `rim` and `symbol` palette colours; `badge` a second, small symbol
// on a disc at the lower right (`badge-colour`), which tells the items of a fan apart; `slash`
// strikes the symbol through (off, none); `chevron` (left, right) a small arrow at the right end
// that says which way the row opens; `face` x,y,w,h of the face in the picture, else the picture
// less `pad`; `icon-size` the symbol's share of the face.
void hubButton(Kit& kit, const Params& params);

// A countdown chip of the hub: a dark capsule whose left part holds the game's white countdown
// and whose right end is a cap in `cap` colour with a dark symbol (`icon`, and a small `badge`
// symbol beside it). `face` x,y,w,h as above; `cap-width` the cap's width.
void hubChip(Kit& kit, const Params& params);

// The switch between the own and another airline: a wide face with a knob at its left that
// carries the eye; off, a light card under the game's grey caption, on, a lit blue face under its
// white caption. `state` off or on.
void viewSwitch(Kit& kit, const Params& params);

// The tutorial's pointer: a bold amber arrow pointing to the lower left, with its tip near the
// picture's corner; the game turns it by quarter turns.
void tutorialPointer(Kit& kit, const Params& params);

}  // namespace vantorra::art
