#pragma once

#include "Kit.h"
#include "Params.h"

namespace vantorra::art {

constexpr int kCompanyLogos = 200;
constexpr int kAllianceLogos = 32;

// Parts "logo" and "alliance-logo": `index` picks the member, `form=small` draws the small form
// (bolder strokes for its smaller size). Both draw in a 100-point square scaled to the picture.
void companyLogo(Kit& kit, const Params& p);
void allianceLogo(Kit& kit, const Params& p);

}  // namespace vantorra::art
