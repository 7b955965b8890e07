// What the answers of opening a route change, without a window: the airlines on the pair, the
// alliance rule and the route appended.
#include "routes/RouteOpening.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/state/Global.h"
#include "core/state/Ids.h"

namespace vantorra {
namespace {

constexpr int kA = 397;
constexpr int kB = 403;

// One airline as the server sends it: 17 fields, each closed by a backquote and a space. The 96 is
// read back as the first model and the final 120 as the profit, so the order and number of fields
// must stay as they are.
std::string competitorRow(const std::string& name, int alliance, int status, int schedule) {
  return name + "` nick` " + std::to_string(alliance) + "` " + std::to_string(status) +
         "` 96` -1` -1` -1` -1` " + std::to_string(schedule) + "` 500` 1200` 0` 70` 80` 900` 120` ";
}

// Works on a bare `Global` of its own for each test, with the pair 397 - 403 in the edit buffer as
// a passenger route.
class RouteOpeningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = std::make_unique<Global>();
    g->routeCities = {kA, kB};
    g->routeAirports = {0, 1};
    g->classifyMode = 0;
  }
  std::unique_ptr<Global> g;
};

TEST_F(RouteOpeningTest, TheAirlinesOnThePairFillTheirRowsAndBothDirectionsOfThePair) {
  const std::string reply = "2` " + competitorRow("Nordic Jet", 7, 0, 14) +
                            competitorRow("Blue Jet", 3, 2, 7) + "load_competitor_ok";
  g->myAllianceId = 7;
  ASSERT_TRUE(readCompetitorReply(*g, reply, editedPair(*g)));
  EXPECT_EQ(g->competitorCount, 2);
  EXPECT_EQ(g->competitorNames[1], "Blue Jet");
  EXPECT_EQ(g->competitorRoutes[0].models[0], 96);
  EXPECT_EQ(g->competitorRoutes[1].status, 2);
  EXPECT_EQ(g->competitorRoutes[0].profit, 120);
  // Both directions must agree, as a lookup may start from either city. Two airlines with 14 and 7
  // flights make 2 routes and a schedule sum of 21, booked under class 0.
  for (const CityPairStat& pair : {g->cityPairOthers[0][kA][kB], g->cityPairOthers[0][kB][kA]}) {
    EXPECT_EQ(pair.routeCounts[0], 2);
    EXPECT_EQ(pair.scheduleSums[0], 21);
    EXPECT_EQ(pair.routeCounts[1], 0) << "the other class";
  }
  // Only a partner's route flown normally offers a code share.
  EXPECT_EQ(countPartnerRoutes(*g), 1);
  // Blue Jet is in alliance 3, so Nordic Jet in row 0 was the one partner counted; with its status
  // no longer 0 the count drops to none.
  g->competitorRoutes[0].status = 3;
  EXPECT_EQ(countPartnerRoutes(*g), 0);
}

TEST_F(RouteOpeningTest, AirlinesPastTheTablesEndAreLeftOutAndAShortReplyChangesNothing) {
  std::string reply = "22` ";
  for (int k = 0; k < 22; ++k) reply += competitorRow("Air " + std::to_string(k), 0, 0, 1);
  ASSERT_TRUE(readCompetitorReply(*g, reply + "load_competitor_ok", editedPair(*g)));
  // The table stops at 20 rows while the pair's figures go on to count all 22 airlines, each with
  // one flight.
  EXPECT_EQ(g->competitorCount, 20);
  EXPECT_EQ(g->competitorNames[19], "Air 19");
  EXPECT_EQ(g->cityPairOthers[0][kA][kB].routeCounts[0], 22);
  EXPECT_EQ(g->cityPairOthers[0][kA][kB].scheduleSums[0], 22);

  const std::int32_t countBefore = g->competitorCount;
  const CityPairStat pairBefore = g->cityPairOthers[0][kA][kB];
  // Four ways to be refused: a count of 3 with one row behind it, a row two fields short of 17, a
  // full row whose fifth model is 200, and a plain message in place of the data.
  for (const std::string& broken :
       {std::string("3` ") + competitorRow("Only", 0, 0, 1) + "load_competitor_ok",
        std::string("1` Only` nick` 0` 0` 96` 96` 96` 96` 1` 1` 1` 1` 1` 1` 1` "
                    "load_competitor_ok"),
        std::string("1` Only` nick` 0` 0` 96` 96` 96` 96` 200` 1` 1` 1` 1` 1` 1` 1` 1` "
                    "load_competitor_ok"),
        std::string("Sorry. Now the turn over process is on going.")}) {
    EXPECT_FALSE(readCompetitorReply(*g, broken, editedPair(*g))) << broken;
  }
  // A refused reply must be turned down before anything is written, so the count and the pair
  // still hold the figures of the good reply above.
  EXPECT_EQ(g->competitorCount, countBefore);
  EXPECT_EQ(g->cityPairOthers[0][kA][kB], pairBefore);
}

TEST_F(RouteOpeningTest, AMemberOnThePairKeepsTheRouteClosedUnlessTheAllianceAllowsIt) {
  ASSERT_TRUE(readCompetitorReply(*g,
                                  "2` " + competitorRow("Other", 4, 0, 3) +
                                      competitorRow("Member", 9, 0, 3) + "load_competitor_ok",
                                  editedPair(*g)));
  EXPECT_FALSE(alliancePartnerBlocks(*g)) << "no alliance";
  // Now the second airline on the pair, also in alliance 9, is a fellow member. The rule is read
  // from the alliance's own entry, so the entry has to carry the same id.
  g->myAllianceId = 9;
  g->allianceCount = 1;
  g->alliances[0].id = 9;
  EXPECT_TRUE(alliancePartnerBlocks(*g));
  g->alliances[0].option0 = 1;
  EXPECT_FALSE(alliancePartnerBlocks(*g));
}

TEST_F(RouteOpeningTest, AnOpenedRouteIsANewRecordWithItsAircraftSlotsAndPairCounted) {
  // Row 2 still holds a closed route's figures.
  g->routeCount[0] = 2;
  g->routes[0][1].id = 8;
  // These leftovers have to vanish: the new route lands in row 2, and a field not reset would show
  // up in the checks below.
  g->routes[0][2] = RouteRecord{
      .id = 5, .codeShareInfo1 = 4, .satisfaction = 77, .recentProfits = {1, 2, 3, 4, 5}};
  g->prevTurnRoutes[0][2].schedule = 9;
  g->currentTurn = 120;
  g->planeCount[0] = 3;
  g->planes[0][1].id = 21;
  g->planes[0][2].id = 22;
  // The edit buffer holds rows of the aircraft table, not ids. Rows 2 and 1 go out as the ids 22
  // and 21, and an empty place stays -1.
  g->routePlanes = {2, 1, -1, -1, -1};
  g->routeFares = {500, 1250, 0};
  g->routeSchedule = 6;
  g->routeCabinService = 0b1011;
  g->routeMeal = 12345;
  g->routeServiceCost = 19;
  g->routeServiceLevel = 48;
  g->myAirports[kA][0].slotsUsed = 4;
  g->cityPairAll[kB][kA].scheduleSums[0] = 10;

  EXPECT_EQ(addRouteBody(*g).text(),
            "userid=&passwd=&classify=0&city0=397&city1=403&airport0=0&airport1=1&plane0=22&"
            "plane1=21&plane2=-1&plane3=-1&plane4=-1&e_fare=500&b_fare=1250&f_fare=0&schedule=6&"
            "cabin_service=11&meal=12345&service_cost=19&service_level=48");
  appendOpenedRoute(*g);
  const RouteRecord& r = g->routes[0][2];
  // The id follows the 8 of the last open route; the stale 5 in row 2 plays no part.
  EXPECT_EQ(r.id, 9);
  EXPECT_EQ(r.planeIds, (std::array<std::int32_t, 5>{22, 21, -1, -1, -1}));
  EXPECT_EQ(g->planes[0][2].routeId, 9);
  EXPECT_EQ(r.serviceLevel, 48);
  EXPECT_EQ(r.openedTurn, 120);
  EXPECT_EQ(r.satisfaction, 0) << "nothing of the closed route";
  EXPECT_EQ(r.codeShareInfo1, 0);
  EXPECT_EQ(r.recentProfits, (std::array<std::int32_t, 5>{}));
  EXPECT_EQ(g->prevTurnRoutes[0][2], PrevTurnRoute{});
  EXPECT_EQ(g->routeCount[0], 3);
  EXPECT_EQ(g->currentRoute, 2);
  // Six flights take six slots at each end, at the airport chosen there: 4 + 6 = 10 at the first
  // city, 0 + 6 at the second.
  EXPECT_EQ(g->myAirports[kA][0].slotsUsed, 10);
  EXPECT_EQ(g->myAirports[kB][1].slotsUsed, 6);
  EXPECT_EQ(g->cityPairAll[kA][kB].routeCounts[0], 1);
  // The pair already had 10 flights in this direction, and the new route adds its 6.
  EXPECT_EQ(g->cityPairAll[kB][kA].scheduleSums[0], 16);
}

TEST_F(RouteOpeningTest, ACargoRouteSendsAndKeepsNoServiceNorSecondFares) {
  g->classifyMode = 1;
  g->planeCount[0] = 1;
  g->planes[0][0].id = 3;
  g->routePlanes = {0, -1, -1, -1, -1};
  // The second and third fares and the service values are filled on purpose, as an earlier
  // passenger edit could leave them. Neither the request nor the record may carry them for cargo.
  g->routeFares = {900, 40, 50};
  g->routeSchedule = 3;
  g->routeCabinService = 7;
  g->routeMeal = 99;
  g->routeServiceCost = 5;
  g->routeServiceLevel = 30;
  const std::string body = addRouteBody(*g).text();
  EXPECT_NE(body.find("e_fare=900&b_fare=0&f_fare=0&schedule=3&cabin_service=0&meal=0&"
                      "service_cost=0&service_level=0"),
            std::string::npos)
      << body;
  appendOpenedRoute(*g);
  const RouteRecord& r = g->routes[0][0];
  EXPECT_EQ(r.id, 1) << "the first route";
  EXPECT_EQ(r.classify, 1);
  EXPECT_EQ(r.fares, (std::array<std::int32_t, 3>{900, 0, 0}));
  EXPECT_EQ(r.cabinService + r.meal + r.serviceCost + r.serviceLevel, 0);
}

TEST_F(RouteOpeningTest, ARequestedCodeShareIsANewWaitingRecordAndAFullTableTakesNone) {
  // Row 1 still holds a closed route's figures.
  g->routeCount[0] = 1;
  g->routes[0][0].id = 6;
  g->routes[0][1] = RouteRecord{.id = 3, .status = 2, .schedule = 9, .recentProfits = {7}};
  g->prevTurnRoutes[0][1].schedule = 4;
  g->currentTurn = 77;
  ASSERT_TRUE(appendCodeShareRoute(*g));
  ASSERT_EQ(g->routeCount[0], 2);
  // The whole record is compared, so the old schedule of 9 or the old profit of 7 surviving in row
  // 1 would fail. The id is one above the 6 in row 0.
  RouteRecord expected{.id = 7,
                       .classify = 0,
                       .status = ROUTE_STATUS_CODESHARE_PENDING,
                       .city0 = kA,
                       .city1 = kB,
                       .airport0 = 0,
                       .airport1 = 1,
                       .openedTurn = 77};
  // A code share that is still waiting has no aircraft of the player's on it.
  expected.planeIds.fill(-1);
  EXPECT_EQ(g->routes[0][1], expected);
  EXPECT_EQ(g->prevTurnRoutes[0][1], PrevTurnRoute{});

  // At the limit there is no row left to write, so the call reports false and the count stays put.
  g->routeCount[0] = static_cast<std::int32_t>(kMaxRoutes);
  EXPECT_FALSE(appendCodeShareRoute(*g));
  EXPECT_EQ(g->routeCount[0], static_cast<std::int32_t>(kMaxRoutes));
}

TEST_F(RouteOpeningTest, BesideTheOwnRouteTheTableKeeps19AirlinesAndCountsAllOnThePair) {
  std::string reply = "21` ";
  for (int k = 0; k < 21; ++k) reply += competitorRow("Air" + std::to_string(k), 9, 0, 2);
  // The pair shown is another than the edit buffer's, cargo.
  const CompetitorPair shown{kB, 100, 1};
  // The last argument keeps row 0 for the player's own route. The airlines start at row 1, which
  // leaves room for 19 of the 21, while the pair still counts 21 routes and 21 * 2 = 42 flights.
  ASSERT_TRUE(readCompetitorReply(*g, reply + "load_competitor_ok", shown, 1));
  EXPECT_EQ(g->competitorCount, 20);
  EXPECT_EQ(g->competitorNames[1], "Air0");
  EXPECT_EQ(g->competitorNames[19], "Air18");
  EXPECT_EQ(g->cityPairOthers[0][kB][100].routeCounts[1], 21);
  EXPECT_EQ(g->cityPairOthers[0][100][kB].scheduleSums[1], 42);
  // The figures belong to the pair passed in; the one in the edit buffer is untouched.
  EXPECT_EQ(g->cityPairOthers[0][kA][kB], CityPairStat{});
  g->myAllianceId = 9;
  g->competitorRoutes[0].allianceId = 9;  // the own row offers nothing
  // Counting starts at row 1, so 19 partners are found although all 20 rows now carry alliance 9.
  EXPECT_EQ(countPartnerRoutes(*g, 1), 19);
}

}  // namespace
}  // namespace vantorra
