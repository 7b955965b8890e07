/*
 * Moves a cabin between the own aircraft's records, the workspace fields in Global and the value
 * types of the cabin rules, and prices it on the way. An order starts with
 * setInitialPlaneConfiguration, a renovation with loadPlaneCabin. The cabin is then priced, its
 * types and options are packed, and an apply function writes it to one or more aircraft. Aircraft
 * receive the packed seat codes only, so packWorkspaceSeatCodes has to run after a change of type
 * or option and before an apply. Applying to a whole model also needs cabinUnitPrice, which
 * priceFullCabin sets and priceLayout leaves alone.
 */
#include "fleet/CabinWorkspace.h"

#include <span>

#include "core/rules/Arithmetic.h"
#include "core/rules/Upgrades.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

bool validModel(std::int32_t model) {
  return model >= 0 && model < static_cast<std::int32_t>(kModelCount);
}

// The index must lie below both the stored count and the array's size, so a count larger than the
// array cannot lead past its end.
bool validOwnPlane(const Global& g, std::int32_t index) {
  return index >= 0 && index < g.planeCount[0] && index < static_cast<std::int32_t>(kMaxPlanes);
}

// A negative count gives an empty span, and one above kMaxPlanes is cut to it.
std::span<const PlaneRecord> ownPlanes(const Global& g) {
  const auto count = static_cast<std::size_t>(std::max(0, g.planeCount[0]));
  return std::span<const PlaneRecord>(g.planes[0]).first(std::min(count, kMaxPlanes));
}

void storeQuote(Global& g, const CabinQuote& quote) {
  g.cabinPrice = quote.price;
  g.cabinSatisfaction = quote.satisfaction;
}

// Reads cabinPrice as the price of one cabin and overwrites it with the cost of the renovation. It
// must therefore follow a fresh storeQuote: a second run would apply the rule to its own result.
void applyRenovationRule(Global& g) {
  if (!g.renovationMode) return;
  if (g.singlePlaneMode) {
    g.cabinPrice = singleRenovationPrice(g.cabinPrice, workspaceLifespan(g));
    return;
  }
  // An unknown model counts as having no classes, which keeps the table from being indexed out of
  // range.
  const std::int32_t classCount =
      validModel(g.planeListModel) ? g.aircraftModels[g.planeListModel].classCount : 0;
  g.cabinPrice = modelRenovationTotal(ownPlanes(g), g.planeListModel, g.renovationThreshold,
                                      classCount, g.cabinPrice);
}

// Seat types and options travel only inside the codes, so the codes must be packed by now.
void copyCabinInto(const Global& g, PlaneRecord& plane) {
  plane.seats = g.cabinSeats;
  plane.seatPitches = g.cabinPitches;
  plane.seatCodes = g.cabinSeatCodes;
  plane.satisfaction = truncateToInt(g.cabinSatisfaction);
}

}  // namespace

CabinModel cabinModelOf(const Global& g, std::int32_t model) {
  if (!validModel(model)) return {};
  const AircraftModel& m = g.aircraftModels[model];
  return {m.makerIndex, m.classCount, m.price, m.maxSeats};
}

Cabin workspaceCabin(const Global& g) {
  return {g.cabinClassRatios, g.cabinSeats, g.cabinPitches, g.cabinSeatTypes, g.cabinSeatOptions};
}

// Renovation mode wins: orderIsPurchase is not looked at while it is set.
CabinUse workspaceUse(const Global& g) {
  if (g.renovationMode) return CabinUse::kRenovation;
  return g.orderIsPurchase ? CabinUse::kPurchase : CabinUse::kLease;
}

std::int32_t workspaceLifespan(const Global& g) {
  return validOwnPlane(g, g.currentPlaneIndex) ? g.planes[0][g.currentPlaneIndex].lifespan : 0;
}

void setInitialPlaneConfiguration(Global& g) {
  const CabinModel model = cabinModelOf(g, g.selectedModel);
  const Cabin cabin = defaultCabin(model);
  g.cabinPrice = model.price;
  g.cabinUnitPrice = model.price;
  g.cabinSatisfaction = makerBaseSatisfaction(model.makerIndex);
  g.cabinSeats = cabin.seats;
  g.cabinPitches = cabin.pitches;
  g.cabinSeatTypes = cabin.types;
  g.cabinSeatOptions = cabin.options;
  g.cabinSeatCodes = {};
}

// An invalid index leaves the workspace as it was. Prices and satisfaction are not loaded, so the
// cabin has to be priced afterwards.
void loadPlaneCabin(Global& g, std::int32_t planeIndex) {
  if (!validOwnPlane(g, planeIndex)) return;
  const PlaneRecord& plane = g.planes[0][planeIndex];
  g.selectedModel = plane.model;
  g.cabinSeats = plane.seats;
  g.cabinPitches = plane.seatPitches;
  g.cabinSeatCodes = plane.seatCodes;
  for (std::size_t c = 0; c < kClassCount; ++c) {
    g.cabinSeatTypes[c] = seatTypeOf(plane.seatCodes[c]);
    g.cabinSeatOptions[c] = seatOptionsOf(plane.seatCodes[c]);
  }
  // Has to come after the copy above, which brings in the aircraft's raw pitches.
  useDefaultForMissingPitches(g);
}

void useDefaultForMissingPitches(Global& g) {
  for (std::size_t c = 0; c < kClassCount; ++c)
    g.cabinPitches[c] = pitchInUse(c, g.cabinPitches[c]);
}

void priceLayout(Global& g) {
  storeQuote(g, layoutQuote(cabinModelOf(g, g.selectedModel), workspaceCabin(g), workspaceUse(g),
                            workspaceLifespan(g)));
  applyRenovationRule(g);
}

void priceFullCabin(Global& g) {
  storeQuote(g, fullQuote(cabinModelOf(g, g.selectedModel), workspaceCabin(g), workspaceUse(g),
                          workspaceLifespan(g)));
  // Kept before the renovation rule replaces cabinPrice, perhaps with a sum over many aircraft.
  // applyModelRenovation charges each aircraft from this single price.
  g.cabinUnitPrice = g.cabinPrice;
  applyRenovationRule(g);
}

void packWorkspaceSeatCodes(Global& g) {
  for (std::size_t c = 0; c < kClassCount; ++c) {
    g.cabinSeatCodes[c] = packSeatCode(g.cabinSeatTypes[c], g.cabinSeatOptions[c]);
  }
}

void applyPlaneRenovation(Global& g) {
  if (!validOwnPlane(g, g.currentPlaneIndex)) return;
  PlaneRecord& plane = g.planes[0][g.currentPlaneIndex];
  copyCabinInto(g, plane);
  g.cash -= g.cabinPrice;
  // With a cabinPrice of 400, cash falls by 400 and the aircraft's value rises by 200.
  plane.value += g.cabinPrice / 2;
}

ModelRenovation applyModelRenovation(Global& g) {
  const std::int64_t before = g.cash;
  const std::int32_t classCount =
      validModel(g.planeListModel) ? g.aircraftModels[g.planeListModel].classCount : 0;
  const std::int32_t unit = g.cabinUnitPrice;
  ModelRenovation done;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(ownPlanes(g).size()); ++i) {
    PlaneRecord& plane = g.planes[0][i];
    // Filters by the same model, threshold and class count that applyRenovationRule passes on for
    // the total.
    if (!passesRenovationFilter(plane, g.planeListModel, g.renovationThreshold, classCount)) {
      continue;
    }
    copyCabinInto(g, plane);
    const RenovationCharge charge =
        chargeModelRenovation(g.cash, plane.value, unit, plane.lifespan);
    // Cash is carried from one aircraft to the next, so the cost is simply the difference at the
    // end: from 1000 down to 400 over two aircraft gives cost 600 and planes 2.
    g.cash = charge.cash;
    plane.value = charge.value;
    ++done.planes;
  }
  done.cost = before - g.cash;
  return done;
}

void applyUpgrade(Global& g) {
  if (!validOwnPlane(g, g.currentPlaneIndex)) return;
  PlaneRecord& plane = g.planes[0][g.currentPlaneIndex];
  g.credits -= g.orderCredits;
  plane.engine = g.orderEngine;
  plane.coating = g.orderCoating;
  // By now the credits are taken and the parts fitted; an unknown model only leaves the
  // performance figures unchanged.
  if (!validModel(plane.model)) return;
  const AircraftModel& m = g.aircraftModels[plane.model];
  // Starts from the model's own figures, not the aircraft's present ones, so a later upgrade does
  // not build on the effects of an earlier one.
  const Performance p =
      upgradedPerformance({m.range, m.cruiseSpeed, m.fuelEfficiency}, plane.engine, plane.coating);
  plane.range = p.range;
  plane.speed = p.speed;
  plane.fuelEfficiency = p.fuelEfficiency;
}

}  // namespace vantorra
