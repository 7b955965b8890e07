/*
 * Checks the figures behind the company screens: the report's totals, the monthly seats of routes,
 * the bases for staff and investment costs, and the marks that show a change. The first two tests
 * fill the fleet, routes and airports of a Global by hand and compare the results with sums worked
 * out here. The second runs fillMonthlySeats before staffBasisOf, whose route seats it then reads.
 * The marks are tested on plain numbers and need no Global.
 */
#include "company/CompanyFigures.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/rules/TableLookups.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

constexpr int kJet = 3;        // 180 seats, 6 staff an aircraft
constexpr int kFreighter = 4;  // 60 tons, 13 staff

// Starts with no aircraft and no routes, which the first expectations of 0 rely on. The models
// differ in classCount, 2 for the jet and 0 for the one counted as cargo.
std::unique_ptr<Global> company() {
  auto g = std::make_unique<Global>();
  g->companyIds[0] = 5;
  g->aircraftModels[kJet] = {.classCount = 2, .maxSeats = 180, .crew = 6};
  g->aircraftModels[kFreighter] = {.classCount = 0, .maxSeats = 60, .crew = 13};
  return g;
}

TEST(CompanyFiguresTest, TheReportCountsEachBusinessOnceAndLeavesPendingCodeSharesOut) {
  auto owned = company();
  Global& g = *owned;
  EXPECT_EQ(reportFigures(g).airplaneValue, 0);
  EXPECT_EQ(reportFigures(g).passengerPlanes + reportFigures(g).cargoPlanes, 0);

  g.planeCount[0] = 3;
  g.planes[0][0] = {.id = 1, .model = kJet, .value = 2'000'000'000};
  g.planes[0][1] = {.id = 2, .model = kJet, .status = 1, .value = 2'000'000'000};
  g.planes[0][2] = {.id = 3, .model = kFreighter, .value = 0};  // leased
  // City 7 comes to 500 + 9 = 509: two of its airports have a hotel but the price goes in once,
  // and the travel agency's 70 stays out because none is set.
  g.cities[7] = {.hotelPrice = 500, .travelAgencyPrice = 70, .limousinePrice = 9};
  g.myAirports[7][0].hotel = 1;
  g.myAirports[7][2].hotel = 1;
  g.myAirports[7][1].limousine = 1;
  // Tanks are added up, 2 + 1 = 3, while the depot set to 2 counts as one.
  g.myAirports[7][1].fuelTanks = 2;
  g.myAirports[9][0].fuelTanks = 1;
  g.myAirports[9][0].maintenanceDepot = 2;
  g.routeCount[0] = 4;
  // Three routes have classify 0; dropping the pending one leaves the 2 passenger routes expected
  // below.
  g.routes[0][0] = {.classify = 0, .status = ROUTE_STATUS_CODESHARE_PENDING};
  g.routes[0][1] = {.classify = 0, .status = ROUTE_STATUS_CODESHARE_GUEST};
  g.routes[0][2] = {.classify = 1, .status = ROUTE_STATUS_NORMAL};
  g.routes[0][3] = {.classify = 0, .status = ROUTE_STATUS_3};

  const ReportFigures f = reportFigures(g);
  EXPECT_EQ(f.airplaneValue, 4'000'000'000);  // past 32 bits, every status
  EXPECT_EQ(f.passengerPlanes, 2);
  EXPECT_EQ(f.cargoPlanes, 1);
  EXPECT_EQ(f.subBusinessValue, 509);
  EXPECT_EQ(f.fuelTanks, 3);
  EXPECT_EQ(f.maintenanceDepots, 1);
  EXPECT_EQ(f.passengerRoutes, 2);
  EXPECT_EQ(f.cargoRoutes, 1);
}

TEST(CompanyFiguresTest, StaffAndInvestmentBasesFindTheRoutesAircraftById) {
  auto owned = company();
  Global& g = *owned;
  g.cities[1] = {.longitude = 0, .latitude = 0};
  g.cities[2] = {.longitude = 0.15696f, .latitude = 0};
  g.planeCount[0] = 4;
  // The ids differ from the positions in the fleet, so a lookup by position would pick the wrong
  // aircraft.
  g.planes[0][0] = {.id = 40, .model = kJet, .status = 0, .seats = {100, 20, 0}, .speed = 0.8f};
  g.planes[0][1] = {.id = 7, .model = kJet, .status = -3, .seats = {50, 0, 0}, .speed = 0.8f};
  g.planes[0][2] = {.id = 9, .model = kFreighter, .status = 1, .seats = {60, 0, 0}};
  g.planes[0][3] = {.id = 12, .model = kFreighter, .status = 0, .seats = {60, 0, 0}, .speed = 0.5f};
  g.routeCount[0] = 2;
  g.routes[0][0] = {.city0 = 1, .city1 = 2, .planeIds = {40, 7, -1, -1, -1}, .schedule = 400};
  // An id the fleet does not hold is passed over; the walk stops at the first empty entry.
  g.routes[0][1] = {
      .classify = 1, .city0 = 1, .city1 = 2, .planeIds = {55, 12, 0, 40, 7}, .schedule = 1};
  fillMonthlySeats(g);
  // Both jets fly what they can of the 400 flights, four weeks a month.
  const int n = getMaxSchedule(g, 1, 2, 0.8f);
  // With n at 0 the expected jet seats would be 0 too and prove nothing.
  ASSERT_GT(n, 0);
  // Per flight (100 + 50) x 4 = 600 and 20 x 4 = 80. The jet with status -3 adds its seats here,
  // though it needs no staff.
  EXPECT_EQ(g.routes[0][0].monthlySeats, (std::array<std::int32_t, 3>{n * 600, n * 80, 0}));
  // 55 is unknown, 12 gives 60 x 1 x 4 = 240, and the 0 ends the walk before 40 and 7.
  EXPECT_EQ(g.routes[0][1].monthlySeats, (std::array<std::int32_t, 3>{240, 0, 0}));

  const StaffBasis staff = staffBasisOf(g);
  ASSERT_EQ(staff.planes.size(), 3u);  // the one on order needs nobody
  EXPECT_TRUE(staff.planes[2].freighter);
  EXPECT_EQ(staff.routeMonthlySeats[1], 240);

  std::vector<std::int32_t> seats;
  const InvestmentBasis invest = investmentBasisOf(g, seats);
  // Every entry naming an aircraft of the fleet counts, behind an empty one too.
  EXPECT_EQ(seats, (std::vector<std::int32_t>{180, 180, 60, 180, 180}));
  // At level 2 each 15 seats cost 1, so 180 give 12 and 60 give 4. The seats are the model's
  // maxSeats, not those fitted.
  EXPECT_EQ(customerServiceCost(invest, 2), 12 + 12 + 4 + 12 + 12);
}

TEST(CompanyFiguresTest, ChangeMarks) {
  EXPECT_EQ(travelerChangeMark(101.2f, 101.0f).text, "▲ 0.2");
  EXPECT_EQ(travelerChangeMark(101.2f, 101.0f).colour, kRiseGreen);
  EXPECT_EQ(travelerChangeMark(99.0f, 101.5f), (ChangeMark{"▼ 2.5", kFallRed}));
  EXPECT_EQ(travelerChangeMark(7, 7), (ChangeMark{"-", kNoChangeWhite}));
  // A fuel price that fell from 1.3 to 1.1: good news on the report, red on the fuel panel.
  EXPECT_EQ(reportFuelChangeMark(1.1f, 1.3f), (ChangeMark{"▼0.2", kRiseGreen}));
  EXPECT_EQ(purchaseFuelChangeMark(1.1f, 1.3f), (ChangeMark{"▼0.2", kFallRed}));
  EXPECT_EQ(reportFuelChangeMark(1.4f, 1.3f), (ChangeMark{"▲0.1", kFallRed}));
  EXPECT_EQ(purchaseFuelChangeMark(1.4f, 1.3f), (ChangeMark{"▲0.1", kRiseGreen}));
  EXPECT_EQ(reportFuelChangeMark(2, 2), (ChangeMark{"   -", kNoChangeWhite}));
  // The flag marks an expense: it swaps the colours and leaves the text alone.
  EXPECT_EQ(statementChangeMark(1200, false), (ChangeMark{"▲1,200", kRiseGreen}));
  EXPECT_EQ(statementChangeMark(1200, true), (ChangeMark{"▲1,200", kFallRed}));
  EXPECT_EQ(statementChangeMark(-80, false), (ChangeMark{"▼80", kFallRed}));
  EXPECT_EQ(statementChangeMark(-80, true), (ChangeMark{"▼80", kRiseGreen}));
  EXPECT_EQ(statementChangeMark(0, true), (ChangeMark{"    -", kNoChangeWhite}));
  // The magnitude is one more than INT32_MAX, so negating in 32 bits would overflow.
  EXPECT_EQ(statementChangeMark(INT32_MIN, false).text, "▼2,147,483,648");
}

}  // namespace
}  // namespace vantorra
