// The route area: the airlines on a city pair, opening a passenger or cargo route with the game's
// limits, and starting duty-free later.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StandinFixture.h"
#include "core/rules/Formulas.h"
#include "core/rules/RouteRules.h"
#include "standin/Database.h"
#include "standin/World.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

constexpr int kNewYork = 403;  // the players' hub
constexpr int kLondon = 397;
constexpr int kManchester = 398;
constexpr int kAirliner = 96;         // the A320: 150 economy and 12 business seats here
constexpr int kFreighter = 90;        // the A300F4-200
constexpr std::size_t kCredits = 11;  // of reply 101
constexpr int kMeals =
    (7 << 25) | (10 << 20) | (3 << 15);  // two meal times: pasta, curry, sandwich

class RouteAreaTest : public StandinTest {
 protected:
  RouteAreaTest()
      : StandinTest({"--control"}), world(standin::World::load(VANTORRA_BUILT_RESOURCES)) {}

  void SetUp() override {
    StandinTest::SetUp();
    join(player);
    writeForCompany(player, [](standin::Database& db, std::int64_t company) {
      for (int id = 1; id <= 3; ++id) addPlane(db, company, id, kAirliner, 150, 12);
      addPlane(db, company, 4, kFreighter, 45, 0);
      db.run(
          "INSERT INTO presence (company_id, city, place, slots, counters, offices) VALUES "
          "(?, ?, 0, 10, 1, 1), (?, ?, 0, 10, 0, 1)",
          company, kLondon, company, kManchester);
    });
  }

  static void addPlane(standin::Database& db, std::int64_t company, int id, int model, int seats0,
                       int seats1) {
    db.run(
        "INSERT INTO planes (company_id, id, model, value, lifespan, satisfaction, seats0, "
        "seats1, seats2, pitch0, pitch1, pitch2) VALUES (?, ?, ?, 1000, 240, 700, ?, ?, 0, 31, "
        "40, 0)",
        company, id, model, seats0, seats1);
  }

  std::string ask(const TestPlayer& p, const std::string& script, const std::string& more) {
    return post(p.server(), "route/" + script, p.login() + more);
  }

  // A passenger route from the hub to London on the aircraft given, at the default fares of
  // each class the A320 seats.
  struct Opening {
    std::string planes = "&plane0=1&plane1=-1&plane2=-1&plane3=-1&plane4=-1";
    std::int32_t schedule = 5;
    std::int32_t services = 0b110;
    std::int32_t meal = kMeals;
    std::int32_t economyFare = -1;  // the default
    std::int32_t serviceLevelOffset = 0;
  };
  std::string openToLondon(const Opening& o) {
    const int km = world.distance(kNewYork, kLondon);
    const auto fares = getDefaultFares(getBasicFareForDistance(km, kClassifyPassenger));
    const auto distance = static_cast<float>(km);
    const std::int32_t mealCost = getMealCost(unpackMeals(o.meal));
    const std::int32_t cost = getServiceCost(mealCost, getCabinServiceCost(o.services));
    const std::int32_t level = getServiceLevel(getServiceScore(o.services, distance),
                                               getMealScore(mealCost, getMealNorm(distance))) +
                               o.serviceLevelOffset;
    return ask(player, "add_route_1.php",
               "&classify=0&city0=" + std::to_string(kNewYork) +
                   "&city1=" + std::to_string(kLondon) + "&airport0=0&airport1=0" + o.planes +
                   "&e_fare=" + std::to_string(o.economyFare < 0 ? fares[0] : o.economyFare) +
                   "&b_fare=" + std::to_string(fares[1]) + "&f_fare=0&schedule=" +
                   std::to_string(o.schedule) + "&cabin_service=" + std::to_string(o.services) +
                   "&meal=" + std::to_string(o.meal) + "&service_cost=" + std::to_string(cost) +
                   "&service_level=" + std::to_string(level));
  }

  std::string openCargo() {
    const int km = world.distance(kLondon, kManchester);
    return ask(player, "add_route_1.php",
               "&classify=1&city0=" + std::to_string(kLondon) +
                   "&city1=" + std::to_string(kManchester) +
                   "&airport0=0&airport1=0&plane0=4&plane1=-1&plane2=-1&plane3=-1&plane4=-1"
                   "&e_fare=" +
                   std::to_string(getBasicFareForDistance(km, kClassifyCargo)) +
                   "&b_fare=0&f_fare=0&schedule=3&cabin_service=0&meal=0&service_cost=0&"
                   "service_level=0");
  }

  // The routes of reply 104: each route's head up to its fares and service.
  Tokens routes(const TestPlayer& p) { return downloadTokens(p, 104); }
  std::int64_t credits() { return std::stoll(downloadTokens(player, 101)[kCredits]); }

  standin::World world;
  TestPlayer player;
};

TEST_F(RouteAreaTest, ARouteOpensWithinTheGamesLimitsAndIsFlownByItsAircraft) {
  const std::int64_t before = credits();
  Opening o;
  o.economyFare = 1;
  EXPECT_EQ(openToLondon(o), "bad_fare");
  o = {};
  o.schedule = 11;
  EXPECT_EQ(openToLondon(o), "schedule_too_high") << "London holds 10 slots";
  o = {};
  o.serviceLevelOffset = 1;
  EXPECT_EQ(openToLondon(o), "bad_service");
  o = {};
  o.meal = kMeals | 3;
  EXPECT_EQ(openToLondon(o), "bad_meal") << "a third meal time on a route of two";
  o = {};
  o.planes = "&plane0=1&plane1=1&plane2=-1&plane3=-1&plane4=-1";
  EXPECT_EQ(openToLondon(o), "plane_twice");
  o.planes = "&plane0=4&plane1=-1&plane2=-1&plane3=-1&plane4=-1";
  EXPECT_EQ(openToLondon(o), "plane_not_free") << "a freighter on a passenger route";

  // With duty-free: one credit, once.
  o = {};
  o.services |= kDutyFreeBit;
  o.planes = "&plane0=1&plane1=2&plane2=-1&plane3=-1&plane4=-1";
  ASSERT_EQ(openToLondon(o), "add_route_ok");
  EXPECT_EQ(credits(), before - 1);
  EXPECT_EQ(openToLondon(o), "route_exists");
  const Tokens r = routes(player);
  ASSERT_EQ(r[0], "1");
  EXPECT_EQ(r[1], "1") << "the first route's id";
  EXPECT_EQ(r[8], "1") << "its first aircraft";
  EXPECT_EQ(r[9], "2");
  EXPECT_EQ(r[10], "-1");
  EXPECT_EQ(r[15], "0") << "no first class";
  EXPECT_EQ(r[16], "5") << "the schedule";
  EXPECT_EQ(r[17], std::to_string(o.services));
  EXPECT_EQ(r[18], std::to_string(kMeals));
  EXPECT_EQ(r[19], "0") << "no previous turn";
  EXPECT_EQ(ask(player, "add_dutyfree.php", "&route_idx=1&cabin_service=7"), "add_dutyfree_ok");
  EXPECT_EQ(credits(), before - 1) << "duty-free was paid with the route";
}

TEST_F(RouteAreaTest, DutyFreeStartedLaterCostsOneCreditOnce) {
  ASSERT_EQ(openToLondon({}), "add_route_ok");
  const std::int64_t before = credits();
  EXPECT_EQ(ask(player, "add_dutyfree.php", "&route_idx=1&cabin_service=6"), "bad_service");
  EXPECT_EQ(ask(player, "add_dutyfree.php", "&route_idx=2&cabin_service=7"), "no_route");
  EXPECT_EQ(ask(player, "add_dutyfree.php", "&route_idx=1&cabin_service=7"), "add_dutyfree_ok");
  EXPECT_EQ(ask(player, "add_dutyfree.php", "&route_idx=1&cabin_service=7"), "add_dutyfree_ok");
  EXPECT_EQ(credits(), before - 1);
  EXPECT_EQ(routes(player)[17], "7");
}

TEST_F(RouteAreaTest, ACargoRouteNeedsCargoStorageAtBothEnds) {
  EXPECT_EQ(openCargo(), "no_facility");
  writeForCompany(player, [](standin::Database& db, std::int64_t company) {
    db.run("UPDATE presence SET cargo_storage = 1 WHERE company_id = ? AND city IN (?, ?)", company,
           kLondon, kManchester);
  });
  ASSERT_EQ(openCargo(), "add_route_ok");
  const Tokens r = routes(player);
  EXPECT_EQ(r[2], "1") << "cargo";
  EXPECT_EQ(r[16], "3");
  EXPECT_EQ(r[17], "0");
}

// The rows of a competitor reply, by company name.
std::vector<Tokens> competitorRows(const Tokens& reply) {
  std::vector<Tokens> rows;
  const std::size_t n = std::stoul(reply.at(0));
  EXPECT_EQ(reply.size(), 1 + 17 * n + 1);
  for (std::size_t k = 0; k < n; ++k) {
    rows.emplace_back(reply.begin() + 1 + 17 * k, reply.begin() + 1 + 17 * (k + 1));
  }
  return rows;
}

TEST_F(RouteAreaTest, TheAirlinesOnAPairAreTheOthersWithTheirAircraftAndLastMonth) {
  const std::string pair =
      "&classify=0&city0=" + std::to_string(kLondon) + "&city1=" + std::to_string(kNewYork);
  const std::size_t seeded =
      competitorRows(tokensOf(ask(player, "get_competitor_4.php", pair))).size();
  ASSERT_EQ(openToLondon({}), "add_route_ok");
  const Tokens own = tokensOf(ask(player, "get_competitor_4.php", pair));
  EXPECT_EQ(competitorRows(own).size(), seeded) << "the own route is not listed";
  EXPECT_EQ(own.back(), "load_competitor_ok");

  TestPlayer rival;
  rival.id = "pilot02";
  rival.nickname = "Pilot Two";
  rival.company = "Blue Jet";
  rival.code = "BLU";
  join(rival);
  const std::vector<Tokens> listed =
      competitorRows(tokensOf(ask(rival, "get_competitor_4.php", pair)));
  ASSERT_EQ(listed.size(), seeded + 1);
  const auto row = std::find_if(listed.begin(), listed.end(),
                                [&](const Tokens& r) { return r[0] == player.company; });
  ASSERT_NE(row, listed.end());
  EXPECT_EQ((*row)[1], player.nickname);
  EXPECT_EQ((*row)[3], "0") << "status";
  EXPECT_EQ((*row)[4], std::to_string(kAirliner));
  EXPECT_EQ((*row)[5], "-1");
  EXPECT_EQ((*row)[9], "5") << "weekly flights";
  EXPECT_EQ(ask(rival, "get_competitor_4.php",
                "&classify=1&city0=" + std::to_string(kNewYork) +
                    "&city1=" + std::to_string(kManchester)),
            "0` load_competitor_ok")
      << "nobody flies cargo there";
}

}  // namespace
}  // namespace vantorra::test
