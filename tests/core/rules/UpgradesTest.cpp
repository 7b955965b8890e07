/*
 * Checks what engine upgrades and the coating do to an aircraft's range, speed and fuel
 * efficiency, and how many credit units a choice takes over what is already fitted.
 */
#include "core/rules/Upgrades.h"

#include <gtest/gtest.h>

namespace vantorra {
namespace {

TEST(UpgradesTest, EffectsOnTheModelsFigures) {
  const Performance model{5'000, 0.80f, 3.0f};
  struct Case {
    int engine, coating;
    Performance expected;
  } cases[] = {
      {kNoEngineUpgrade, 0, {5'000, 0.80f, 3.0f}}, {kFuelEfficientEngine, 0, {5'500, 0.80f, 3.3f}},
      {kPowerUpEngine, 0, {5'000, 0.88f, 3.0f}},   {kSuperEngine, 0, {5'500, 0.88f, 3.3f}},
      {kSuperEngine, 1, {6'000, 0.88f, 3.6f}},     {kNoEngineUpgrade, 1, {5'500, 0.80f, 3.3f}},
  };
  for (const Case& c : cases) {
    // Both gains in range are a tenth of the model's own figure, not of the already raised one:
    // 5,000 + 500 + 500 = 6,000, where compounding would give 6,050.
    const Performance p = upgradedPerformance(model, c.engine, c.coating);
    EXPECT_EQ(p.range, c.expected.range) << c.engine << "/" << c.coating;
    EXPECT_FLOAT_EQ(p.speed, c.expected.speed) << c.engine << "/" << c.coating;
    EXPECT_FLOAT_EQ(p.fuelEfficiency, c.expected.fuelEfficiency) << c.engine << "/" << c.coating;
  }
  // The range is truncated at each step: 10 % of 1,005 is 100.5 twice.
  EXPECT_EQ(upgradedPerformance({1'005, 0.5f, 1}, kSuperEngine, 1).range, 1'205);
}

TEST(UpgradesTest, CreditsOverWhatIsFitted) {
  // The unit doubles at exactly 100,000.
  EXPECT_EQ(upgradeCreditUnit(99'999), 1);
  EXPECT_EQ(upgradeCreditUnit(100'000), 2);
  struct Case {
    int engine, coating, fittedEngine, fittedCoating, units;
  } cases[] = {
      {kSuperEngine, 1, 0, 0, 3},
      {kPowerUpEngine, 0, 0, 0, 1},
      {kSuperEngine, 0, kFuelEfficientEngine, 0, 1},
      {kFuelEfficientEngine, 0, kFuelEfficientEngine, 0, 0},
      {kSuperEngine, 1, kSuperEngine, 1, 0},
      {kFuelEfficientEngine, 1, kFuelEfficientEngine, 0, 1},
  };
  for (const Case& c : cases) {
    // Only the difference is counted. The super engine is worth 2 units, the fuel-efficient engine
    // and the coating 1 each, so super over fuel-efficient takes 2 - 1 = 1.
    EXPECT_EQ(upgradeUnits(c.engine, c.coating, c.fittedEngine, c.fittedCoating), c.units)
        << c.engine << "/" << c.coating << " over " << c.fittedEngine << "/" << c.fittedCoating;
  }
}

}  // namespace
}  // namespace vantorra
