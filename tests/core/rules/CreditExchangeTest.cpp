#include "core/rules/CreditExchange.h"

#include <gtest/gtest.h>

namespace vantorra {
namespace {

TEST(CreditExchangeTest, TheYieldIsTakenInSixtyFourBits) {
  EXPECT_EQ(creditYield(1000, 3), 3000);
  EXPECT_EQ(creditYield(1000, 0), 0);
  // Past the 32-bit range, where a 32-bit product would wrap to a negative amount.
  EXPECT_EQ(creditYield(100'000'000, 50), 5'000'000'000LL);
  EXPECT_EQ(creditYield(INT32_MAX, INT32_MAX), 4'611'686'014'132'420'609LL);
}

TEST(CreditExchangeTest, WhichControlsMayBeUsed) {
  struct Case {
    std::int32_t selected, maxPerTurn, exchanged, exchangeable;
    bool plus, minus;
  } cases[] = {
      {0, 10, 0, 0, false, false},    // nothing exchangeable
      {0, 10, 0, 5, true, false},     // a first credit
      {4, 10, 0, 5, true, true},      // the last exchangeable one
      {5, 10, 0, 5, false, true},     // all exchangeable chosen
      {0, 10, 10, 50, false, false},  // the turn's limit reached
      {2, 10, 8, 50, false, true},    // the rest of the turn's limit chosen
      {1, 10, 8, 50, true, true},
      {0, 10, 12, 50, false, false},  // over the limit (the server's figures)
  };
  for (const Case& c : cases) {
    ExchangeControls controls =
        exchangeControls(c.selected, c.maxPerTurn, c.exchanged, c.exchangeable);
    EXPECT_EQ(controls.plus, c.plus) << c.selected << " " << c.exchanged << " " << c.exchangeable;
    EXPECT_EQ(controls.minus, c.minus) << c.selected;
    EXPECT_EQ(controls.exchange, c.minus) << c.selected;
  }
}

}  // namespace
}  // namespace vantorra
