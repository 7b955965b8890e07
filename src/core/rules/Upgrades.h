#pragma once

#include <cstdint>

namespace vantorra {

// Engine upgrades and the fuselage coating, sold for credits.
enum EngineUpgrade : std::int32_t {
  kNoEngineUpgrade = 0,
  kFuelEfficientEngine = 1,
  kPowerUpEngine = 2,
  kSuperEngine = 3,  // both effects
};

// Range, speed and fuel efficiency of an aircraft with the upgrades, from its model's: the
// fuel-efficient engine and the coating each add 10 % of the model's range and fuel efficiency,
// the power-up engine 10 % of its speed; the super engine does both engines' work. Worked in
// double precision, the range truncated at each step, the reals stored in single precision.
struct Performance {
  std::int32_t range = 0;  // km
  float speed = 0;         // Mach
  float fuelEfficiency = 0;
};
Performance upgradedPerformance(const Performance& model, std::int32_t engine,
                                std::int32_t coating);

// The credits one upgrade costs on a model of that price: 1 below 100,000 K$, else 2.
std::int32_t upgradeCreditUnit(std::int32_t modelPrice);

// Credit units the chosen upgrades cost over what is fitted already (nothing fitted in an order).
std::int32_t upgradeUnits(std::int32_t engine, std::int32_t coating, std::int32_t fittedEngine,
                          std::int32_t fittedCoating);

}  // namespace vantorra
