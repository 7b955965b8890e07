/*
 * Checks the arithmetic of ordering aircraft: lease terms, credit charges, fleet room, the sale
 * period and the effect of upgrades. Many expected values sit on either side of a limit, so a
 * changed comparison or rounding shows up.
 */
#include "core/rules/OrderRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantorra {
namespace {

TEST(OrderRulesTest, LeaseMoneyAndLimit) {
  // The down payment is 15 percent of the price and the monthly cost 1.3 percent.
  EXPECT_EQ(leaseDownPayment(64'000), 9'600);
  EXPECT_EQ(leaseMonthlyCost(64'000), 832);
  EXPECT_EQ(leaseDownPayment(100'000) * 3, 45'000);
  struct Case {
    std::int32_t fleet, leased;
    bool reached;
  };
  // The limit is reached at two leased in five but not at two in six, and an empty fleet already
  // counts as being at it.
  for (const Case& c : std::vector<Case>{{0, 0, true},
                                         {10, 4, true},
                                         {10, 3, false},
                                         {10, 2 + 1, false},
                                         {10, 2 + 2, true},
                                         {5, 2, true},
                                         {6, 2, false}}) {
    EXPECT_EQ(leaseLimitReached(c.fleet, c.leased), c.reached) << c.fleet << " " << c.leased;
  }
}

TEST(OrderRulesTest, CreditsOfAnOrder) {
  // The product of the first two figures, plus an extra when the flag is set: 2 for a quantity of
  // six, 1 for five.
  EXPECT_EQ(orderCredits(6, 2, true), 14);
  EXPECT_EQ(orderCredits(5, 2, true), 11);
  EXPECT_EQ(orderCredits(10, 3, false), 30);
  EXPECT_EQ(orderCredits(1, 0, true), 1);
  struct Case {
    std::int32_t price, engine, coating, credits;
  };
  for (const Case& c : std::vector<Case>{{99'999, 0, 0, 0},
                                         {99'999, 1, 0, 1},
                                         {99'999, 3, 1, 3},
                                         {100'000, 2, 0, 2},
                                         {100'000, 3, 1, 6}}) {
    // From a price of 100,000 the charge doubles: the same choice costs 3 just below it and 6 at
    // it.
    EXPECT_EQ(upgradeCredits(c.price, c.engine, c.coating), c.credits)
        << c.price << " " << c.engine << " " << c.coating;
  }
}

TEST(OrderRulesTest, FleetRoomAndSaleTurns) {
  EXPECT_FALSE(fleetWouldOverflow(7990, 10));
  EXPECT_TRUE(fleetWouldOverflow(7991, 10));
  AircraftModel m;
  m.firstSaleTurn = 12;
  m.endSaleTurn = 24;
  // The first sale turn is included and the end turn is not, so this model sells in turns 12 to
  // 23.
  EXPECT_FALSE(onSale(m, 11));
  EXPECT_TRUE(onSale(m, 12));
  EXPECT_FALSE(onSale(m, 24));
  EXPECT_FALSE(leasableNow(m, 12));
  m.leasable = true;
  EXPECT_TRUE(leasableNow(m, 23));
}

TEST(OrderRulesTest, UpgradesStretchRangeFuelAndSpeed) {
  AircraftModel m;
  m.range = 5555;
  m.fuelEfficiency = 2.5f;
  m.cruiseSpeed = 0.8f;
  const UpgradedPerformance none = upgradedPerformance(m, 0, 0);
  EXPECT_EQ(none.range, 5555);
  EXPECT_EQ(none.speed, 0.8f);
  const UpgradedPerformance super = upgradedPerformance(m, 3, 1);
  // Each tenth is truncated on its own: 5555 + 555.5 -> 6110, + 555.5 -> 6665.
  EXPECT_EQ(super.range, 6665);
  // Engine 3 with the coating adds a fifth to this figure, yet speed gains the same tenth as with
  // engine 2 alone.
  EXPECT_FLOAT_EQ(super.fuelEfficiency, 3.0f);
  EXPECT_FLOAT_EQ(super.speed, 0.88f);
  const UpgradedPerformance power = upgradedPerformance(m, 2, 0);
  EXPECT_EQ(power.range, 5555);
  EXPECT_FLOAT_EQ(power.speed, 0.88f);
}

}  // namespace
}  // namespace vantorra
