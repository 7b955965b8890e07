#include "core/rules/Staff.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/rules/Investment.h"

namespace vantorra {
namespace {

TEST(StaffTest, AircraftFillTheScheduleInTheirOrder) {
  const std::vector<SeatedPlane> planes{{10, {100, 10, 2}}, {10, {50, 0, 0}}, {10, {80, 0, 0}}};
  EXPECT_EQ(weeklyFlightsFlown(14, planes), (std::vector<std::int32_t>{10, 4, 0}));
  EXPECT_EQ(monthlySeats(14, planes), (std::array<std::int32_t, 3>{4800, 400, 80}));
  // Flights beyond what the aircraft can fly count nothing.
  EXPECT_EQ(monthlySeats(40, planes), (std::array<std::int32_t, 3>{(100 + 50 + 80) * 40, 400, 80}));
  EXPECT_EQ(monthlySeats(5, {}), (std::array<std::int32_t, 3>{}));
}

TEST(StaffTest, NeedsByKind) {
  struct Case {
    const char* what;
    StaffBasis basis;
    std::array<std::int32_t, kStaffKinds> counts;
  } cases[] = {
      {"nothing at level 0: ten ground staff less the level's 15 %", {}, {0, 8, 0, 0, 0}},
      {"nothing at level 2", {.employeeLevel = 2}, {0, 11, 0, 1, 0}},
      {"a freighter's crew counts 0.4, its technicians 0.8, each sum truncated",
       {.planes = {{13, true}}, .employeeLevel = 1},
       {5, 10, 10, 2, 0}},
      {"a passenger aircraft, two places with slots, a route, an own airport",
       {.planes = {{11, false}},
        .placesWithSlots = 2,
        .routeMonthlySeats = {8400},
        .ownedAirports = 1,
        .employeeLevel = 1},
       {11, 30, 8, 55, 15}},
  };
  for (const Case& c : cases) EXPECT_EQ(staffNeeds(c.basis).counts, c.counts) << c.what;
}

TEST(StaffTest, TheSizeFactorStepsAtItsBound) {
  // 450 ground staff, 5 in marketing for the route and 45 in offices: 500 take 6 % more.
  StaffBasis basis{.placesWithSlots = 73, .routeMonthlySeats = {2000}, .employeeLevel = 1};
  EXPECT_EQ(staffNeeds(basis).counts[kStaffOffice], 47);
  // One ground employee fewer: 499, as they are.
  basis.routeMonthlySeats = {1000};
  EXPECT_EQ(staffNeeds(basis).counts[kStaffOffice], 45);
  EXPECT_EQ(staffNeeds(basis).total, 499);
}

TEST(StaffTest, SalariesAndTheMonthsCost) {
  const StaffNeeds needs = staffNeeds({.employeeLevel = 1, .salaryLevel = 0});
  EXPECT_EQ(needs.salaries, (std::array<std::int32_t, kStaffKinds>{8200, 3800, 5900, 4300, 5800}));
  EXPECT_EQ(staffNeeds({.salaryLevel = 2}).salaries[0], 9840);
  // Ten ground staff at 3,800 dollars and one office employee at 4,300: 38 K$ and 4 K$.
  EXPECT_EQ(needs.monthlyCost(), 38 + 4);
}

TEST(InvestmentTest, CostsGrowWithTheNetworkAndTheLevel) {
  const std::vector<std::int32_t> none;
  const InvestmentBasis network{10, 4, 1, none};
  EXPECT_EQ(advertisingCost(network, 3), 768);
  EXPECT_EQ(advertisingCost(network, 0), 0);
  EXPECT_EQ(advertisingCost({}, 4), 0);
  // Two 180-seat aircraft add 12 each, a 60-ton freighter 4, an own airport 100.
  const std::vector<std::int32_t> seats{180, 180, 60};
  EXPECT_EQ(customerServiceCost({1, 0, 1, seats}, 2), 128);
  EXPECT_EQ(customerServiceCost({1, 0, 1, seats}, 4), 256);
}

}  // namespace
}  // namespace vantorra
