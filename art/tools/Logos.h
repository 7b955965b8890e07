#pragma once

#include <vector>

#include "Kit.h"
#include "Params.h"

namespace vantorra::art {

constexpr int kCompanyLogos = 200;
constexpr int kAllianceLogos = 32;

// What a company logo is made of: an emblem (motif, variant, mirrored) on a plate (shape, the
// way it is filled, colours). Every member differs from every other in its emblem or its plate.
struct CompanyDesign {
  int motif = 0, variant = 0, plate = 0, treatment = 0, scheme = 0;
  bool mirrored = false;
};
// The family, the same on every call.
std::vector<CompanyDesign> companyFamily();

// Parts "logo" and "alliance-logo": `index` picks the member, `form=small` draws the small form
// (bolder strokes for its smaller size). Both draw in a 100-point square scaled to the picture.
void companyLogo(Kit& kit, const Params& p);
void allianceLogo(Kit& kit, const Params& p);

}  // namespace vantorra::art
