/*
 * Decides whether a model can be bought or leased and works out lease costs, order credits and
 * upgraded performance. The functions keep no state: turn, fleet size and prices all come in as
 * arguments. Upgrade units, upgraded figures and class pitches are taken from shared helpers.
 */
#include "core/rules/OrderRules.h"

#include "core/rules/Cabin.h"
#include "core/rules/Upgrades.h"

namespace vantorra {

bool onSale(const AircraftModel& model, std::int32_t turn) {
  return model.firstSaleTurn <= turn && turn < model.endSaleTurn;
}

bool leasableNow(const AircraftModel& model, std::int32_t turn) {
  return model.leasable && onSale(model, turn);
}

std::int32_t leaseDownPayment(std::int32_t listPrice) {
  return static_cast<std::int32_t>(static_cast<float>(listPrice) * 0.15f);
}

std::int32_t leaseMonthlyCost(std::int32_t listPrice) {
  return static_cast<std::int32_t>(static_cast<float>(listPrice) * 0.013f);
}

bool leaseLimitReached(std::int32_t fleet, std::int32_t leased) {
  // An empty fleet gives 0 <= 0 and so counts as reached. With 10 aircraft the bound is 4: 3
  // leased pass, 4 do not.
  return static_cast<float>(fleet) * 0.4f <= static_cast<float>(leased);
}

bool fleetWouldOverflow(std::int32_t fleet, std::int32_t quantity) {
  return fleet + quantity > kFleetCapacity;
}

std::int32_t urgentDeliveryCredits(std::int64_t quantity) {
  constexpr std::int64_t kPlanesPerCredit = 5;
  return quantity > kPlanesPerCredit ? 2 : 1;
}

std::int32_t orderCredits(std::int32_t quantity, std::int32_t creditsPerPlane, bool urgent) {
  return (urgent ? urgentDeliveryCredits(quantity) : 0) + quantity * creditsPerPlane;
}

std::int32_t upgradeCredits(std::int32_t listPrice, std::int32_t engine, std::int32_t coating) {
  return upgradeUnits(engine, coating, 0, 0) * upgradeCreditUnit(listPrice);
}

UpgradedPerformance upgradedPerformance(const AircraftModel& model, std::int32_t engine,
                                        std::int32_t coating) {
  const Performance done = upgradedPerformance(
      Performance{model.range, model.cruiseSpeed, model.fuelEfficiency}, engine, coating);
  // Performance holds speed before fuel efficiency and the returned struct holds it after, so the
  // fields are handed over by name.
  return {done.range, done.fuelEfficiency, done.speed};
}

std::array<std::int32_t, kClassCount> defaultPitches() {
  std::array<std::int32_t, kClassCount> pitches{};
  for (std::size_t c = 0; c < kClassCount; ++c) pitches[c] = defaultPitch(c);
  return pitches;
}

}  // namespace vantorra
