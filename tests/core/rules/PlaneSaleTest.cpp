#include "core/rules/PlaneSale.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantorra {
namespace {

// Every asking price reachable from the opening one by Minus, in order.
std::vector<std::int32_t> pricesDownFrom(std::int32_t value) {
  std::vector<std::int32_t> prices{openingAskingPrice(value)};
  while (auto lower = lowerAskingPrice(prices.back(), value)) prices.push_back(*lower);
  return prices;
}

TEST(PlaneSaleTest, AskingPricesStayAboveSixtyAndBelowEightyPercent) {
  struct Case {
    std::int32_t value, quick, opening, lowest, steps;
  } cases[] = {
      {10'000, 6'000, 8'000, 6'100, 20},
      {12'345, 7'407, 9'876, 7'476, 25},
      {100, 60, 80, 80, 1},  // no room for a step at all
      {0, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quickSalePrice(c.value), c.quick) << c.value;
    std::vector<std::int32_t> prices = pricesDownFrom(c.value);
    EXPECT_EQ(prices.front(), c.opening) << c.value;
    EXPECT_EQ(prices.back(), c.lowest) << c.value;
    EXPECT_EQ(static_cast<std::int32_t>(prices.size()), c.steps) << c.value;
  }
  // Plus never returns to the opening price once it was left.
  EXPECT_EQ(raiseAskingPrice(7'800, 10'000), 7'900);
  EXPECT_EQ(raiseAskingPrice(7'900, 10'000), std::nullopt);
  EXPECT_EQ(raiseAskingPrice(8'000, 10'000), std::nullopt);
  EXPECT_EQ(lowerAskingPrice(6'100, 10'000), std::nullopt);
}

TEST(PlaneSaleTest, TheMarketTakesAircraftFromFiveYearsToTheirLastMonths) {
  EXPECT_TRUE(oldEnoughForMarket(180));
  EXPECT_FALSE(oldEnoughForMarket(181));
  EXPECT_FALSE(marketRegistrationOpen(35));
  EXPECT_TRUE(marketRegistrationOpen(36));
}

TEST(PlaneSaleTest, ASaleAtOnceCreditsSixtyPercentInDoublePrecision) {
  EXPECT_EQ(cashAfterQuickSale(1'000, 12'345), 8'407);
  EXPECT_EQ(companyValueAfterQuickSale(100'000, 12'345), 95'062);
  // Truncation goes toward zero on either side of it.
  EXPECT_EQ(cashAfterQuickSale(-10'000, 1'001), -9'399);
  EXPECT_EQ(companyValueAfterQuickSale(0, 1'001), -400);
  // Large cash keeps its thousands: the sum is not squeezed through single precision.
  EXPECT_EQ(cashAfterQuickSale(9'000'000'001, 5), 9'000'000'004);
}

}  // namespace
}  // namespace vantorra
