#pragma once

#include "Kit.h"
#include "Params.h"

namespace vantorra::art {

// The pictures of the turn change and of the end of a channel.

// `ending-sky`, `sky` 0 to 10: 0 the stage of the final figures (the captain's spotlight at the
// left, a glass panel for the name, value and cash, a podium for the rank and the bonus); 1 to 9
// a journey round one day and the world behind the rolling route list (a dark column keeps its
// white rows readable); 10 the last night over the home airport.
void endingSky(Kit& kit, const Params& p);
// `ending-piece`, `piece`: character (the captain, from the waist up), star, rank (a laurel round
// a plate for the rank's number), bonus (a plaque for the credits the rank earns), airplane (an
// airliner flying right, with its trail), route-list (the list's head: a route between two
// cities, no words), bar (`form` top or bottom).
void endingPiece(Kit& kit, const Params& p);
// `studio-mark`: the studio's mark under the credits: a seal of two contrails crossing a horizon
// into a V, beside the name.
void studioMark(Kit& kit, const Params& p);
// `turn-card`: the card of a new month: a strip of dawn over the globe with the month's route,
// a well under the title (`title`: x,y,w,h) and a tray for the bonus row (`bonus`: x,y,w,h),
// in picture points from the top left.
void turnCard(Kit& kit, const Params& p);
// `status-bar`: the strip under the top figures: `cells` (x,w groups, the whole height) and
// `logo` (the x of the logo's well).
void statusBar(Kit& kit, const Params& p);
// `bonus-icon`, `kind`: credit (an amber gem on a coin) or cash (a banknote).
void bonusIcon(Kit& kit, const Params& p);

}  // namespace vantorra::art
