#pragma once

#include <cstdint>

#include "core/rules/Cabin.h"

namespace vantorra {

class Global;

// The cabin workspace of the shared state carries one order, renovation or upgrade from screen to
// screen. These read it into the cabin model and write the model's answers back.

// The model's figures the cabin depends on.
CabinModel cabinModelOf(const Global& g, std::int32_t model);
// The workspace's cabin, and what it is priced for.
Cabin workspaceCabin(const Global& g);
CabinUse workspaceUse(const Global& g);
// The lifespan of the aircraft a renovation works on (the own aircraft at currentPlaneIndex).
std::int32_t workspaceLifespan(const Global& g);

// A new order's cabin for selectedModel, by the model's class count: the model's price and its
// maker's satisfaction, the default seats (none for a freighter) and pitches, seat type 0 and no
// options. Nothing of an earlier cabin is left.
void setInitialPlaneConfiguration(Global& g);

// Copies the own aircraft's cabin into the workspace for a renovation of it or of its model:
// selectedModel, seats, pitches (0, as an aircraft bought used has, read as the default pitch)
// and seat codes, split into types and options.
void loadPlaneCabin(Global& g, std::int32_t planeIndex);

// Pitches of 0 in the workspace become the default pitch.
void useDefaultForMissingPitches(Global& g);

// Prices the workspace: the class layout alone, or with its seat types and options; then, in a
// renovation, the renovation rule: 40 % for one old aircraft, or the sum over every aircraft of
// the model under the threshold.
void priceLayout(Global& g);
void priceFullCabin(Global& g);

// Packs each class's type and options into its seat code.
void packWorkspaceSeatCodes(Global& g);

// Applies a renovation the server accepted. One aircraft (at currentPlaneIndex): its cabin and
// satisfaction, cabinPrice off cash and half of it onto its value. Every aircraft of the model
// that passes the renovation filter: the same cabin, each charged the unit price (40 % past 180
// months left, of which half goes onto its value); the cost and count are returned.
void applyPlaneRenovation(Global& g);
struct ModelRenovation {
  std::int64_t cost = 0;
  std::int32_t planes = 0;
};
ModelRenovation applyModelRenovation(Global& g);

// Fits the chosen engine and coating to the aircraft at currentPlaneIndex, with their effects on
// its model's range, speed and fuel efficiency, and takes their credits.
void applyUpgrade(Global& g);

}  // namespace vantorra
