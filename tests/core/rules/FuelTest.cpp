#include "core/rules/Fuel.h"

#include <gtest/gtest.h>

namespace vantorra {
namespace {

TEST(FuelTest, TheWholesalePriceAndTheTotalTruncate) {
  EXPECT_EQ(fuelWholesalePrice(1000), 750);
  EXPECT_EQ(fuelTotalPrice(1000, 13), 9750);
  // 95.3 x 0.75 x 7 = 500.325: the cents are dropped, in double precision.
  EXPECT_EQ(fuelTotalPrice(95.3f, 7), 500);
  EXPECT_EQ(fuelTotalPrice(1.1f, 1), 0);
}

TEST(FuelTest, APurchaseAveragesThePriceAndPaysCash) {
  // 10 Mℓ at 1,000 into 20 held at 600: (12,000 + 7,500 + 0.5) / 30 = 650.
  const FuelStock after = fuelAfterPurchase({20, 600, 10'000}, 10, 1000);
  EXPECT_EQ(after, (FuelStock{30, 650, 2'500}));
  // The first purchase takes the wholesale price, rounded by the half added.
  EXPECT_EQ(fuelAfterPurchase({0, 0, 1000}, 3, 95.3f).avgPrice, 71);
  EXPECT_EQ(fuelAfterPurchase({0, 0, 1000}, 3, 95.3f).cash, 785);
  // Cash beyond 32 bits pays as any.
  EXPECT_EQ(fuelAfterPurchase({0, 0, 5'000'000'000}, 2, 100).cash, 4'999'999'850);
}

TEST(FuelTest, TheAmountStopsAtTheTanksAndAtTheCash) {
  // 3 tanks (60 Mℓ) holding 45.5, price 1,000: a unit costs 750 of the 10,000 K$.
  const FuelStock stock{45.5f, 800, 10'000};
  EXPECT_TRUE(fuelStepAddsUnit(stock, 60, 12, 1000));
  EXPECT_FALSE(fuelStepAddsUnit(stock, 60, 13, 1000));  // a 14th would exceed the cash
  EXPECT_EQ(fuelFillUpAmount(stock, 60, 1000), 13);
  // The tanks stop it first: 14.5 Mℓ of room takes 14 whole ones, the fill-up counts the
  // stored fuel's whole megalitres.
  const FuelStock rich{45.5f, 800, 1'000'000};
  EXPECT_TRUE(fuelMayAddUnit(rich, 60, 14, 1000));
  EXPECT_FALSE(fuelMayAddUnit(rich, 60, 15, 1000));
  EXPECT_EQ(fuelFillUpAmount(rich, 60, 1000), 15);
  // The next unit costing exactly the cash may be chosen, but a step needs more cash.
  const FuelStock exact{0, 0, 1500};
  EXPECT_TRUE(fuelMayAddUnit(exact, 60, 1, 1000));
  EXPECT_FALSE(fuelStepAddsUnit(exact, 60, 1, 1000));
  // No cash buys nothing; debts do not make the amount negative.
  EXPECT_EQ(fuelFillUpAmount({0, 0, -5000}, 60, 1000), 0);
}

}  // namespace
}  // namespace vantorra
