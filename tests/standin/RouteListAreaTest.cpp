// The route area's changes from the route detail and the route list: turning a route round by its
// class and pair, closing it or its code share, and the change to all routes by the game's rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "StandinFixture.h"
#include "core/rules/Formulas.h"
#include "core/rules/RouteRules.h"
#include "standin/Database.h"
#include "standin/World.h"

namespace vantorra::test {
namespace {

constexpr int kNewYork = 403;  // the players' hub
constexpr int kLondon = 397;
constexpr int kBoston = 402;
constexpr int kAirliner = 96;  // the A320

// The tests send a request as the player and then read the tables directly, so they check what was
// stored and not only the reply. The fixture loads its own world, from which the last test works
// out distances and the aircraft's speed.
class RouteListAreaTest : public StandinTest {
 protected:
  RouteListAreaTest()
      : StandinTest({"--control"}), world(standin::World::load(VANTORRA_BUILT_RESOURCES)) {}

  // Three routes from the hub: to London on aircraft 1 and 2, to Boston on 3, and a cargo one.
  void SetUp() override {
    // The base set-up runs first and the player joins next, because the rows below need the id of
    // the player's company.
    StandinTest::SetUp();
    join(player);
    writeForCompany(player, [](standin::Database& db, std::int64_t company) {
      // Aircraft 1 and 2 get route 1 and aircraft 3 gets route 2. The cargo route 3 is left
      // without an aircraft.
      for (int id = 1; id <= 3; ++id) {
        db.run(
            "INSERT INTO planes (company_id, id, model, value, lifespan, satisfaction, seats0, "
            "seats1, seats2, pitch0, pitch1, pitch2, route_id) VALUES (?, ?, ?, 1000, 240, 700, "
            "150, 12, 0, 31, 40, 0, ?)",
            company, id, kAirliner, id < 3 ? 1 : 2);
      }
      // London is the tight end: routes 1 and 3 fly 10 + 5 = 15 times a week against 14 slots. The
      // upsert sets the slots even where the company already has a row for the city.
      db.run(
          "INSERT INTO presence (company_id, city, place, slots) VALUES (?, ?, 0, 100), "
          "(?, ?, 0, 14), (?, ?, 0, 100) ON CONFLICT DO UPDATE SET slots = excluded.slots",
          company, kNewYork, company, kLondon, company, kBoston);
      // The values bound below are company, id, class, status, the two cities, economy and
      // business fare, and flights. Both airports and the previous values are fixed at 0.
      const char* route =
          "INSERT INTO routes (company_id, id, classify, status, city0, airport0, city1, "
          "airport1, fare0, fare1, fare2, schedule, prev_fare0, prev_fare1, prev_fare2, "
          "prev_schedule, opened_turn) VALUES (?, ?, ?, ?, ?, 0, ?, 0, ?, ?, 0, ?, 0, 0, 0, 0, 0)";
      db.run(route, company, 1, 0, 0, kNewYork, kLondon, 300, 700, 10);
      // Status 4 marks the shared route; closing it must bring this back to 0.
      db.run(route, company, 2, 0, 4, kNewYork, kBoston, 120, 0, 20);
      db.run(route, company, 3, 1, 0, kNewYork, kLondon, 900, 0, 5);
      // Occupancies of 50 and 90 both lie within the 40 to 100 that the last test sends as its
      // bounds.
      db.run(
          "INSERT INTO route_months (company_id, route_id, turn, occupancy, passengers, profit) "
          "VALUES (?, 1, 0, 50, 100, 10), (?, 2, 0, 90, 100, 10)",
          company, company);
    });
  }

  // The extra fields are appended straight to the login, so they must begin with "&".
  std::string ask(const std::string& script, const std::string& more) {
    return post(player.server(), "route/" + script, player.login() + more);
  }
  // The company's routes by id, read while the stand-in rests.
  struct Row {
    std::int64_t city0, status, schedule, fare0, fare1;
  };
  // A route that is gone has no entry, and indexing the map for it would quietly add a row of
  // zeros. Test for absence with count().
  std::map<std::int64_t, Row> routesNow() {
    std::map<std::int64_t, Row> rows;
    writeForCompany(player, [&](standin::Database& db, std::int64_t company) {
      standin::Statement q = db.query(
          "SELECT id, city0, status, schedule, fare0, fare1 FROM routes WHERE company_id = ?",
          company);
      while (q.step()) {
        rows[q.integer(0)] = {q.integer(1), q.integer(2), q.integer(3), q.integer(4), q.integer(5)};
      }
    });
    return rows;
  }
  std::string changeAll(const std::string& fields) {
    return ask("change_fare_schedule_all_3.php", fields);
  }

  standin::World world;
  TestPlayer player;
};

TEST_F(RouteListAreaTest, ASwapNamesItsRouteByClassAndPairInItsOwnDirection) {
  const std::string pair = "&city0=" + std::to_string(kNewYork) +
                           "&city1=" + std::to_string(kLondon) + "&airport0=0&airport1=0";
  const std::string reversed = "&city0=" + std::to_string(kLondon) +
                               "&city1=" + std::to_string(kNewYork) + "&airport0=0&airport1=0";
  // Both routes between these cities start in New York, so the pair given from London matches
  // neither.
  EXPECT_EQ(ask("swap_cities.php", "&classify=0" + reversed), "no_route");
  // Routes 1 and 3 share the pair, so only the class tells them apart.
  EXPECT_EQ(ask("swap_cities.php", "&classify=1" + pair), "swap_cities_ok");
  auto rows = routesNow();
  EXPECT_EQ(rows[3].city0, kLondon) << "the cargo route turned";
  EXPECT_EQ(rows[1].city0, kNewYork) << "the passenger route did not";
  EXPECT_EQ(rows[3].schedule, 5);
}

TEST_F(RouteListAreaTest, ClosingFreesTheAircraftAndASharedRouteOnlyLosesItsShare) {
  // The cities are sent as 0 and the route is still found, by its route_idx. Unused aircraft
  // places are sent as -1.
  const std::string body =
      "&route_idx=1&city0=0&city1=0&airport0=0&airport1=0&classify=0"
      "&plane0=1&plane1=2&plane2=-1&plane3=-1&plane4=-1&schedule=10";
  EXPECT_EQ(ask("close_route_2.php", body), "close_route_ok");
  EXPECT_EQ(ask("close_route_2.php", body), "no_route");
  std::string shared = body;
  // 11 is the length of "route_idx=1"; the rest of the body stays the same.
  shared.replace(shared.find("route_idx=1"), 11, "route_idx=2");
  EXPECT_EQ(ask("close_route_2.php", shared), "close_route_ok");
  // Starting at -1 keeps a query that never ran from passing as zero aircraft.
  std::int64_t flying = -1;
  std::map<std::int64_t, Row> rows;
  writeForCompany(player, [&](standin::Database& db, std::int64_t company) {
    flying = db.single("SELECT count(*) FROM planes WHERE company_id = ? AND route_id = 1", company)
                 .value_or(-1);
  });
  rows = routesNow();
  EXPECT_EQ(flying, 0);
  EXPECT_EQ(rows.count(1), 0u);
  EXPECT_EQ(rows[2].status, 0);
  // The body said 10 flights, but the shared route keeps its own 20.
  EXPECT_EQ(rows[2].schedule, 20);
}

TEST_F(RouteListAreaTest, TheChangeToAllRoutesFollowsTheGamesRule) {
  const std::string bounds = "&route_list_type=0&min_occupancy=40&max_occupancy=100&fare_class=-1";
  EXPECT_EQ(changeAll("&classify=0&e_fare=0&b_fare=0&f_fare=0&schedule=60" + bounds +
                      "&is_schedule_percent=1&is_fare_percent=0"),
            "bad_value:schedule");
  // With is_fare_percent = 0 the fare fields are percentages, as the -10 further down shows, so
  // this asks for a rise of 70 percent.
  EXPECT_EQ(changeAll("&classify=0&e_fare=70&b_fare=0&f_fare=0&schedule=0" + bounds +
                      "&is_schedule_percent=0&is_fare_percent=0"),
            "bad_value:fare");

  // Five more flights (is_schedule_percent = 1: flights) and economy at its highest.
  ASSERT_EQ(changeAll("&classify=0&e_fare=10002&b_fare=-10&f_fare=0&schedule=5" + bounds +
                      "&is_schedule_percent=1&is_fare_percent=0"),
            "change_fare_schedule_all_ok");
  const int km = world.distance(kNewYork, kLondon);
  const auto ranges = getFareRanges(getBasicFareForDistance(km, kClassifyPassenger));
  // London has 14 slots, 15 taken: the route keeps within them.
  auto rows = routesNow();
  // The 15 flights into London are already one over its 14 slots, so the route gives one up and
  // ends at 9, although five more were asked for.
  EXPECT_EQ(rows[1].schedule, 10 + 14 - 15);
  EXPECT_EQ(rows[1].fare0, ranges[0].max);
  // Ten percent off 700 is 70, which leaves 630, held within the range for the distance.
  EXPECT_EQ(rows[1].fare1, std::clamp(700 - 70, ranges[1].min, ranges[1].max));
  // The shared route rose by five, as far as its one aircraft flies.
  const float mach = world.model(kAirliner).values.cruiseSpeed;
  // 20 + 5 = 25 flights, or fewer if one aircraft can't fly that many over this distance. Boston's
  // 100 slots don't limit it.
  EXPECT_EQ(rows[2].schedule,
            std::min(25, getMaxScheduleForDistance(world.distance(kNewYork, kBoston), mach)));
  EXPECT_EQ(rows[3].schedule, 5) << "cargo is another class";
}

}  // namespace
}  // namespace vantorra::test
