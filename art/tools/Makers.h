#pragma once

#include "Kit.h"
#include "Params.h"

namespace vantorra::art {

// `maker-card`, `maker` 0 to 10: the catalogue's picture of an aircraft maker, a poster of its
// works: the sky of its home at its own hour, far hills, the assembly hall with its lit doors
// open, and a new airliner of the maker's kind rolled out on the apron. No words, no marks.
void makerCard(Kit& kit, const Params& p);

}  // namespace vantorra::art
