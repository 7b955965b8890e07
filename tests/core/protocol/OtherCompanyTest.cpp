/*
 * Checks how another airline's data replaces whatever competitor was in slot 1 of Global.
 * nordicJet builds a complete reply as separate tokens, so a test can alter a single one before
 * apply joins them and hands them over. One test follows an accepted reply into the company,
 * route, aircraft and city pair tables. The other feeds in damaged replies and expects Global to
 * stay as it was, which means that everything has to be checked before anything is written.
 */
#include "core/protocol/OtherCompany.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ReplyFixtures.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

using test::joinReply;
using Tokens = std::vector<std::string>;

// Nordic Jet: two routes (Oslo 300 to London 397 with three weekly flights, and a cargo route
// that does not fly this month) and three aircraft.
Tokens nordicJet() {
  // The first nine tokens describe the company and end with its route count, 2. Then come 45
  // tokens for each route, the aircraft count, 22 tokens for each aircraft and the status word, 9
  // + 90 + 1 + 66 + 1 = 167 in all.
  Tokens t{"6001", "12345678901", "NJT", "0", "-1", "300", "61.5", "3.25", "2"};
  const Tokens routes[] = {
      {"41",  "0",   "4",   "300", "0",   "397", "1",   "7001", "7002", "-1", "-1", "-1",
       "420", "900", "0",   "3",   "2",   "1",   "400", "880",  "0",    "5",  "1",  "2",
       "15",  "3",   "77",  "81",  "40",  "0",   "81",  "79",   "70",   "66", "60", "900",
       "880", "850", "800", "790", "120", "110", "-5",  "30",   "10"},
      {"42", "1", "0", "300", "1", "17", "0", "7003", "-1", "-1", "-1", "-1", "55", "0", "0",
       "0",  "0", "0", "50",  "0", "0",  "2", "0",    "0",  "0",  "0",  "0",  "0",  "0", "0",
       "0",  "0", "0", "0",   "0", "0",  "0", "0",    "0",  "0",  "0",  "0",  "0",  "0", "0"},
  };
  for (const Tokens& route : routes) t.insert(t.end(), route.begin(), route.end());
  t.push_back("3");
  for (int p = 0; p < 3; ++p) {
    // The last two tokens are the route flown and the captain's face: the first two aircraft fly
    // route 41, the third flies route 42.
    const Tokens plane{std::to_string(7001 + p),
                       "12",
                       "0",
                       "52000",
                       "20",
                       "88",
                       "1",
                       "2",
                       "0.82",
                       "6500",
                       "0.93",
                       "150",
                       "20",
                       "0",
                       "32",
                       "38",
                       "0",
                       "1",
                       "2",
                       "0",
                       p < 2 ? "41" : "42",
                       std::to_string(p)};
    t.insert(t.end(), plane.begin(), plane.end());
  }
  t.push_back("load_ok");
  return t;
}

constexpr std::size_t kFirstRoute = 9;
// Two routes of 45 tokens follow the first nine, which puts the aircraft count at index 99. The
// first aircraft's id is at 100 and its model at 101.
constexpr std::size_t kPlaneCount = kFirstRoute + 2 * 45;

class OtherCompanyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Global& g = *global;
    g.userId = "mina";
    g.userPassword = "pw";
    g.companyNames = {"Skyline Air", "Cargo King"};
    g.companyIds = {5000, 5100};
    // Slot 1 starts with six routes and eight aircraft, more than the two and three of the reply,
    // so that rows left over from the old airline would show.
    g.routeCount = {1, 6};
    g.routes[0][0] = RouteRecord{.id = 9, .classify = 0, .city0 = 300, .city1 = 397, .schedule = 2};
    for (int i = 0; i < 6; ++i) g.routes[1][i].id = 90 + i;
    g.planeCount[1] = 8;
    for (int i = 0; i < 8; ++i) g.planes[1][i] = PlaneRecord{.id = 80 + i, .routeId = 90};
    // Oslo-London: the player's route and Nordic Jet's, five flights between them.
    g.cityPairAll[300][397] = g.cityPairAll[397][300] = CityPairStat{{2, 0}, {5, 0}};
    g.cityPairAll[300][17] = g.cityPairAll[17][300] = CityPairStat{{0, 1}, {0, 4}};
  }
  bool apply(const Tokens& tokens) {
    return applyOtherCompany(*global, "Nordic Jet", joinReply(tokens));
  }

  std::unique_ptr<Global> global = std::make_unique<Global>();
};

TEST_F(OtherCompanyTest, TheRequestCarriesTheNameEscapedOnce) {
  const Request request = otherCompanyRequest(*global, "Sun & Sea+ 100%");
  EXPECT_EQ(request.path, "RU_Dodove/info/get_other_company_data_4.php");
  EXPECT_EQ(request.tag, kOtherCompanyTag);
  EXPECT_EQ(request.body, "userid=mina&passwd=pw&company_name=Sun %26 Sea%2b 100%25");
}

TEST_F(OtherCompanyTest, TheAirlineFillsSlotOneAndEmptiesTheRowsBeyondItsCounts) {
  ASSERT_TRUE(apply(nordicJet()));
  const Global& g = *global;
  EXPECT_EQ(g.companyNames[1], "Nordic Jet");
  EXPECT_EQ(g.companyIds[1], 6001);
  // 12345678901 does not fit 32 bits, so the value must not pass through a narrower type on its
  // way.
  EXPECT_EQ(g.companyValue[1], 12345678901);
  EXPECT_EQ(g.companyCodes[1], "NJT");
  EXPECT_EQ(g.logoIds[1], -1);
  EXPECT_EQ(g.hubCities[1], 300);
  EXPECT_FLOAT_EQ(g.nameValues[1], 61.5f);
  EXPECT_FLOAT_EQ(g.serviceIndexes[1], 3.25f);

  ASSERT_EQ(g.routeCount[1], 2);
  const RouteRecord& route = g.routes[1][0];
  EXPECT_EQ(route.id, 41);
  EXPECT_EQ(route.status, 4);
  EXPECT_EQ(route.codeShareInfo1, 0) << "not sent for another airline";
  EXPECT_EQ(route.openedTurn, 0);
  EXPECT_EQ(route.city1, 397);
  EXPECT_EQ(route.planeIds, (std::array<std::int32_t, 5>{7001, 7002, -1, -1, -1}));
  EXPECT_EQ(route.fares[1], 900);
  EXPECT_EQ(route.schedule, 3);
  // The reply sends last turn's three fares before its flights, 400, 880, 0 and then 5, while the
  // record starts with the flights.
  EXPECT_EQ(g.prevTurnRoutes[1][0], (PrevTurnRoute{5, {400, 880, 0}, 1, 2}));
  EXPECT_EQ(route.satisfaction, 77);
  EXPECT_EQ(route.classOccupancy[2], 0);
  EXPECT_EQ(route.recentOccupancy[4], 60);
  EXPECT_EQ(route.recentProfits, (std::array<std::int32_t, 5>{120, 110, -5, 30, 10}));
  EXPECT_EQ(g.routes[1][1].classify, 1);
  // Rows 2 to 5 held routes 92 to 95 of the airline that was there before.
  for (int i = 2; i < 6; ++i) EXPECT_EQ(g.routes[1][i].id, 0) << i;

  ASSERT_EQ(g.planeCount[1], 3);
  EXPECT_EQ(g.planes[1][2].id, 7003);
  EXPECT_FLOAT_EQ(g.planes[1][2].speed, 0.82f);
  EXPECT_EQ(g.planes[1][2].seatPitches[1], 38);
  EXPECT_EQ(g.planes[1][2].routeId, 42);
  EXPECT_EQ(g.planes[1][2].captainFace, 2);
  for (int i = 3; i < 8; ++i) {
    EXPECT_EQ(g.planes[1][i].id, 0) << i;
    // A cleared aircraft gets route -1, not 0, so clearing a row takes more than filling it with
    // zeros.
    EXPECT_EQ(g.planes[1][i].routeId, -1) << i;
  }

  // Slot 1 counts every airline but Nordic Jet: the player's two flights remain on Oslo-London;
  // its cargo route flies nothing and takes nothing away.
  EXPECT_EQ(g.cityPairOthers[1][300][397], (CityPairStat{{1, 0}, {2, 0}}));
  // Oslo-London had two routes with five flights; taking away Nordic Jet's one route with three
  // leaves one with two. The table is kept for both directions, so the subtraction has to be made
  // twice.
  EXPECT_EQ(g.cityPairOthers[1][397][300], (CityPairStat{{1, 0}, {2, 0}}));
  EXPECT_EQ(g.cityPairOthers[1][17][300], (CityPairStat{{0, 1}, {0, 4}}));
  // The player's own company is left alone.
  EXPECT_EQ(g.companyNames[0], "Skyline Air");
  EXPECT_EQ(g.routes[0][0].id, 9);
  EXPECT_EQ(g.cityPairOthers[0][300][397], CityPairStat{});
}

// Shortens the reply but ends it with the status word again, so that it is refused for its missing
// tokens and not for a missing ending.
void cutTo(Tokens& t, std::size_t payload) {
  t.resize(payload);
  t.push_back("load_ok");
}

TEST_F(OtherCompanyTest, ARefusedOrMisreadReplyLeavesEverythingAsItWas) {
  struct Case {
    const char* name;
    std::function<void(Tokens&)> change;
  };
  // Each case breaks one rule of a reply that is otherwise accepted. With a route count of 3 the
  // reader would take aircraft tokens for a route, and the indexes 8, 5 and kFirstRoute + 3 are
  // the route count, the hub and the first route's first city.
  const Case cases[] = {
      {"the turn change runs",
       [](Tokens& t) { t = {"Sorry. Now the turn over process is on going."}; }},
      {"another status word", [](Tokens& t) { t.back() = "no_company"; }},
      {"a separator after the status word", [](Tokens& t) { t.push_back(""); }},
      {"more routes than tokens", [](Tokens& t) { t.at(8) = "3"; }},
      {"a route count beyond the table", [](Tokens& t) { t.at(8) = "4001"; }},
      {"a city outside the world", [](Tokens& t) { t.at(kFirstRoute + 3) = "460"; }},
      {"a hub outside the world", [](Tokens& t) { t.at(5) = "-1"; }},
      {"a model outside the table", [](Tokens& t) { t.at(kPlaneCount + 2) = "138"; }},
      {"an aircraft cut short", [](Tokens& t) { cutTo(t, t.size() - 2); }},
      {"a token too many", [](Tokens& t) { t.insert(t.end() - 1, "0"); }},
  };
  // A single snapshot serves all cases, since none of them may change Global; a partial write by
  // any of them would show in the comparison at the end.
  test::Snapshot before(*global);
  for (const Case& c : cases) {
    // Each case starts from a new, complete reply, so the changes do not add up.
    Tokens tokens = nordicJet();
    c.change(tokens);
    EXPECT_FALSE(apply(tokens)) << c.name;
  }
  EXPECT_TRUE(before.matches(*global));
}

}  // namespace
}  // namespace vantorra
