#pragma once

#include "Kit.h"
#include "Params.h"

namespace vantorra::art {

// The news and alarm pictures.

// A small travel poster for a kind of news: a graded sky chosen by its `subject`, a skyline, sea
// or field below, and the subject's symbol lit in the middle; rising and falling news carry an
// arrow seal. The airport subjects (`airport-new`, `airport-grow`) draw a terminal that grows
// with `level` (0 to 7).
void newsPicture(Kit& kit, const Params& params);

// An alarm row: a dark strip with a tile at its left end holding the `icon` symbol in the
// `accent` colour (a palette name), where the row's month and sentence are written to its right.
void alarmRow(Kit& kit, const Params& params);

}  // namespace vantorra::art
