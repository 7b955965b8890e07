/*
 * Pins the airport rules by calling free functions with inputs chosen mostly on either side of a
 * limit and comparing the answers with fixed values. No test hands state to another. The slot step
 * functions also move a counter that the caller owns, so their tests check both the returned step
 * and where the counter ends up.
 */
#include "core/rules/AirportRules.h"

#include <gtest/gtest.h>

#include <numbers>

namespace vantorra {
namespace {

float radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

// The expected hours fit the clock's hour less 8 plus a fifteenth of the longitude in degrees,
// with that fraction dropped towards zero and the sum wrapped into one day. At 09:00 and -100
// degrees this is 9 - 8 - 6 = -5, so 19. Night covers hours 18 through 5.
TEST(AirportRulesTest, TheLocalHourFollowsTheServersClockAndTheLongitude) {
  struct Case {
    DateTime now;
    float longitude;  // degrees
    int hour;
    bool night;
  } cases[] = {
      {20240612140000, 0, 6, false},       {20240612130000, 0, 5, true},
      {20240612090000, 126.98f, 9, false}, {20240612020000, 126.98f, 2, true},
      {20240612090000, -100, 19, true},    {20240612170000, 0, 9, false},
      {20240612010000, 0, 17, false},      {20240612020000, 0, 18, true},
      {20240612000000, 179, 3, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(airportLocalHour(c.now, radians(c.longitude)), c.hour) << c.now << " " << c.longitude;
    EXPECT_EQ(airportNight(c.now, radians(c.longitude)), c.night) << c.now << " " << c.longitude;
  }
}

TEST(AirportRulesTest, SizesBandsAndSalePrices) {
  const int variants[] = {0, 0, 1, 1, 2, 2, 2, 2};
  for (int level = 0; level < 8; ++level) EXPECT_EQ(facilitySizeVariant(level), variants[level]);
  // A limit belongs to the band below it: exactly 80 is not yet high, and exactly 60 is already
  // low.
  EXPECT_EQ(usageBand(85, 0), UsageBand::kHigh);
  EXPECT_EQ(usageBand(85, 1), UsageBand::kMiddle);
  EXPECT_EQ(usageBand(80, 0), UsageBand::kMiddle);
  EXPECT_EQ(usageBand(60, 0), UsageBand::kLow);
  EXPECT_EQ(businessSalePrice(3000), 2700);
  EXPECT_EQ(businessSalePrice(999), 899);
  EXPECT_EQ(businessSalePrice(0), 0);
}

TEST(AirportRulesTest, AnAirportSellsForNinetyPercentInSinglePrecisionAndANameCountsCharacters) {
  // As a float 16'777'217 becomes 16'777'216, and 90 % of that truncates to 15'099'494; exact
  // arithmetic would give 15'099'495.
  const std::int32_t sales[][2] = {{1000, 900},
                                   {999, 899},
                                   {10, 9},
                                   {0, 0},
                                   // single precision rounds the price before the 90 %
                                   {16'777'217, 15'099'494}};
  for (const auto& [price, sale] : sales) EXPECT_EQ(airportSalePrice(price), sale) << price;
  // A name needs four characters and a code exactly three. The last name fills nine bytes with
  // three characters, so counting bytes would wrongly accept it.
  struct Entry {
    const char* name;
    const char* code;
    bool accepted;
  } entries[] = {{"Abc", "ABC", false},
                 {"Abcd", "ABC", true},
                 {"Abcd", "AB", false},
                 {"Abcd", "ABCD", false},
                 {"\xec\x84\x9c\xec\x9a\xb8\xea\xb3\xb5\xed\x95\xad", "ICN", true},
                 {"\xec\x84\x9c\xec\x9a\xb8\xea\xb3\xb5", "ICN", false}};
  for (const Entry& e : entries)
    EXPECT_EQ(airportNameAndCodeAcceptable(e.name, e.code), e.accepted) << e.name << e.code;
  // The sum passes the 32-bit range, so it has to be formed in 64 bits.
  AirportRecord a{
      .slotRevenue = 2'000'000'000, .officeRevenue = 2'000'000'000, .airportTaxRevenue = -5};
  EXPECT_EQ(airportRevenueTotal(a), 3'999'999'995);
}

TEST(AirportRulesTest, SlotStepsStopAtTheRequestTheAirportAndTheSpareLimits) {
  // Spare slots are held + n - used, and a step needs fewer than 100 of them: 90 + 19 - 10 = 99
  // passes, 100 + 10 - 10 = 100 does not.
  struct Case {
    int n, held, used, free;
    SlotStep step;
    int after;
  } plus[] = {
      {4, 0, 0, 5, SlotStep::kTaken, 5},
      {5, 0, 0, 5, SlotStep::kRefused, 5},
      {20, 0, 0, 100, SlotStep::kRefused, 20},
      {19, 90, 10, 100, SlotStep::kTaken, 20},
      {10, 100, 10, 100, SlotStep::kSpareLimit, 10},
      {9, 100, 10, 100, SlotStep::kTaken, 10},
  };
  for (const Case& c : plus) {
    int n = c.n;
    EXPECT_EQ(slotPlusStep(n, c.held, c.used, c.free), c.step) << c.n << " " << c.held;
    EXPECT_EQ(n, c.after);
  }
  int n = 0;
  while (slotMinusStep(n, 30, 25)) {
  }
  EXPECT_EQ(n, -5) << "a release gives back the unused slots only";
  n = 0;
  EXPECT_FALSE(slotMinusStep(n, 25, 25));
}

TEST(AirportRulesTest, CountersAndOfficesKeepWhatTheRoutesNeed) {
  EXPECT_TRUE(officeCanLower(true, 40, 2, 2)) << "one counter at 80 %";
  EXPECT_FALSE(officeCanLower(true, 40, 2, 1)) << "a route keeps one";
  EXPECT_FALSE(officeCanLower(true, 60, 2, 2)) << "one would be at 120 %";
  EXPECT_TRUE(officeCanLower(false, 60, 2, 1));
  EXPECT_FALSE(officeCanLower(false, 60, 2, 0));
  EXPECT_FLOAT_EQ(projectedOfficeUsage(40, 2, 1), 80);
  EXPECT_FLOAT_EQ(projectedOfficeUsage(40, 2, 0), 0) << "no units divide nothing";
}

TEST(AirportRulesTest, FuelTanksHoldTheFuelAndNeverGoBelowNone) {
  EXPECT_FALSE(fuelCanLower(30, 2, 1, 1)) << "two tanks hold 30 units, one cannot";
  EXPECT_TRUE(fuelCanLower(20, 2, 1, 1));
  EXPECT_FALSE(fuelCanLower(0, 0, 0, 0)) << "never below none";
  EXPECT_FLOAT_EQ(fuelFill(30, 2), 75);
  EXPECT_FLOAT_EQ(fuelFill(30, 0), 0);
  // The new tank count is total - old + new, here 2 - 1 + 2 = 3, so the fill becomes 75 x 2 / 3 =
  // 50.
  EXPECT_FLOAT_EQ(projectedFuelFill(75, 2, 1, 2), 50);
  EXPECT_FLOAT_EQ(projectedFuelFill(75, 1, 1, 0), 0) << "no tank left divides nothing";
  EXPECT_EQ(fuelTankCredits(0, 3), 9);
  EXPECT_EQ(fuelTankCredits(1, 3), 6);
  EXPECT_EQ(fuelTankCredits(3, 1), 0);
}

}  // namespace
}  // namespace vantorra
