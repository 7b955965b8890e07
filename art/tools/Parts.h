#pragma once

#include <string>

#include "Kit.h"
#include "Params.h"

namespace vantorra::art {

// Draws the named part into the kit's picture; false when there is no part of that name.
bool drawPart(const std::string& name, Kit& kit, const Params& params);

}  // namespace vantorra::art
