/*
 * Applies engine and coating upgrades to a model's figures and counts their price in credit units.
 * upgradeUnits gives the number of units and upgradeCreditUnit the credits for one, so a full
 * price needs both.
 */
#include "core/rules/Upgrades.h"

#include "core/rules/Arithmetic.h"

namespace vantorra {
namespace {

constexpr double kUpgradeGain = 0.1;
constexpr std::int32_t kDearModelPrice = 100'000;

bool savesFuel(std::int32_t engine) {
  return engine == kFuelEfficientEngine || engine == kSuperEngine;
}

bool addsPower(std::int32_t engine) {
  return engine == kPowerUpEngine || engine == kSuperEngine;
}

std::int32_t engineUnits(std::int32_t engine) {
  if (engine == kSuperEngine) return 2;
  return engine == kFuelEfficientEngine || engine == kPowerUpEngine ? 1 : 0;
}

}  // namespace

Performance upgradedPerformance(const Performance& model, std::int32_t engine,
                                std::int32_t coating) {
  std::int32_t range = model.range;
  double speed = model.speed;
  double fuel = model.fuelEfficiency;
  // Gains are fixed from the model's own figures, so they add up without compounding: a range of
  // 5000 with the super engine and coating becomes 5500, then 6000.
  const double rangeGain = static_cast<double>(model.range) * kUpgradeGain;
  const double fuelGain = static_cast<double>(model.fuelEfficiency) * kUpgradeGain;
  if (savesFuel(engine)) {
    range = truncateToInt(static_cast<double>(range) + rangeGain);
    fuel += fuelGain;
  }
  if (addsPower(engine)) speed += speed * kUpgradeGain;
  if (coating == 1) {
    range = truncateToInt(static_cast<double>(range) + rangeGain);
    fuel += fuelGain;
  }
  return {range, toSingle(speed), toSingle(fuel)};
}

std::int32_t upgradeCreditUnit(std::int32_t modelPrice) {
  return modelPrice < kDearModelPrice ? 1 : 2;
}

std::int32_t upgradeUnits(std::int32_t engine, std::int32_t coating, std::int32_t fittedEngine,
                          std::int32_t fittedCoating) {
  // Going from a power-up engine to a super engine with coating costs 2 + 1 - 1 = 2 units.
  // Choosing less than is fitted gives a negative number.
  return engineUnits(engine) + (coating == 1 ? 1 : 0) - engineUnits(fittedEngine) -
         (fittedCoating == 1 ? 1 : 0);
}

}  // namespace vantorra
