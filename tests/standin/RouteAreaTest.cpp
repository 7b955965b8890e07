// The route area: the airlines on a city pair, opening a passenger or cargo route with the game's
// limits, and changing it later: schedule and fares, aircraft, service, duty-free.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StandinFixture.h"
#include "core/rules/Formulas.h"
#include "core/rules/RouteRules.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/World.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

// The routes are opened from here without any presence being written for this city; the set-up
// adds rows only for the other two.
constexpr int kNewYork = 403;  // the players' hub
constexpr int kLondon = 397;
constexpr int kManchester = 398;
constexpr int kAirliner = 96;         // the A320: 150 economy and 12 business seats here
constexpr int kFreighter = 90;        // the A300F4-200
constexpr std::size_t kCredits = 11;  // of reply 101
// Each dish number sits in five bits of its own, at shifts 25, 20 and 15, which makes 245465088.
// The low 15 bits stay zero; the bad_meal case sets some of them to add a meal time too many.
constexpr int kMeals =
    (7 << 25) | (10 << 20) | (3 << 15);  // two meal times: pasta, curry, sandwich

class RouteAreaTest : public StandinTest {
 protected:
  RouteAreaTest()
      : StandinTest({"--control"}), world(standin::World::load(VANTORRA_BUILT_RESOURCES)) {}

  void SetUp() override {
    StandinTest::SetUp();
    join(player);
    // Gives each test three airliners with ids 1 to 3, a freighter with id 4, and ten slots at
    // London and at Manchester. Neither city gets cargo storage, which the cargo test relies on
    // for its first refusal.
    writeForCompany(player, [](standin::Database& db, std::int64_t company) {
      for (int id = 1; id <= 3; ++id) addPlane(db, company, id, kAirliner, 150, 12);
      // A freighter keeps its payload in the economy seat column, here 45, and has nothing in the
      // others.
      addPlane(db, company, 4, kFreighter, 45, 0);
      db.run(
          "INSERT INTO presence (company_id, city, place, slots, counters, offices) VALUES "
          "(?, ?, 0, 10, 1, 1), (?, ?, 0, 10, 0, 1)",
          company, kLondon, company, kManchester);
    });
  }

  // Static, so that the lambdas handed to writeForCompany can call it without capturing the
  // fixture. The value of 1000 makes the aircraft owned and the route is left at the column's
  // default.
  static void addPlane(standin::Database& db, std::int64_t company, int id, int model, int seats0,
                       int seats1) {
    db.run(
        "INSERT INTO planes (company_id, id, model, value, lifespan, satisfaction, seats0, "
        "seats1, seats2, pitch0, pitch1, pitch2) VALUES (?, ?, ?, 1000, 240, 700, ?, ?, 0, 31, "
        "40, 0)",
        company, id, model, seats0, seats1);
  }

  // Takes the player as an argument because the competitor test also asks as a second airline.
  std::string ask(const TestPlayer& p, const std::string& script, const std::string& more) {
    return post(p.server(), "route/" + script, p.login() + more);
  }

  // A passenger route from the hub to London on the aircraft given, at the default fares of
  // each class the A320 seats.
  struct Opening {
    // A route has five aircraft places and the form always sends all of them, with -1 for an empty
    // one.
    std::string planes = "&plane0=1&plane1=-1&plane2=-1&plane3=-1&plane4=-1";
    std::int32_t schedule = 5;
    // Bit 0 is duty-free and is clear here, so a route opened with the defaults costs no credit
    // for it.
    std::int32_t services = 0b110;
    std::int32_t meal = kMeals;
    // Any negative fare stands for the default. A fare of 1 is therefore sent as it is, which is
    // how the refusal is brought about.
    std::int32_t economyFare = -1;  // the default
    // Added to the level worked out from the services and meals, so 1 makes a level that does not
    // follow from them while the cost stays right.
    std::int32_t serviceLevelOffset = 0;
  };
  // The service fields of a route from the hub to London, its cost and level worked out.
  std::string serviceToLondon(std::int32_t services, std::int32_t meal, std::int32_t levelOffset) {
    // The distance feeds both the service score and the meal norm, so these figures hold for this
    // pair of cities only.
    const auto distance = static_cast<float>(world.distance(kNewYork, kLondon));
    // The meals are unpacked for their cost, the cabin services are added for the total, and the
    // level is taken from the service and meal scores. The server is expected to reach the same
    // cost and level and to refuse a form that differs.
    const std::int32_t mealCost = getMealCost(unpackMeals(meal));
    const std::int32_t cost = getServiceCost(mealCost, getCabinServiceCost(services));
    const std::int32_t level = getServiceLevel(getServiceScore(services, distance),
                                               getMealScore(mealCost, getMealNorm(distance))) +
                               levelOffset;
    return "&cabin_service=" + std::to_string(services) + "&meal=" + std::to_string(meal) +
           "&service_cost=" + std::to_string(cost) + "&service_level=" + std::to_string(level);
  }
  // Economy, business and first, in that order, derived from the basic passenger fare for the
  // distance.
  FareArray<std::int32_t> londonFares() const {
    return getDefaultFares(
        getBasicFareForDistance(world.distance(kNewYork, kLondon), kClassifyPassenger));
  }
  // Only economy can be given another fare. Business goes at the default and first at 0, since the
  // A320 here has no first-class seats.
  std::string openToLondon(const Opening& o) {
    const auto fares = londonFares();
    return ask(player, "add_route_1.php",
               "&classify=0&city0=" + std::to_string(kNewYork) +
                   "&city1=" + std::to_string(kLondon) + "&airport0=0&airport1=0" + o.planes +
                   "&e_fare=" + std::to_string(o.economyFare < 0 ? fares[0] : o.economyFare) +
                   "&b_fare=" + std::to_string(fares[1]) +
                   "&f_fare=0&schedule=" + std::to_string(o.schedule) +
                   serviceToLondon(o.services, o.meal, o.serviceLevelOffset));
  }

  // Flown by the freighter between the two cities with slots. A cargo route has one fare, sent in
  // the economy field, and its service fields are all zero.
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
  // Each refusal below starts from fresh defaults and spoils one thing, so the reply can have only
  // that cause. Resetting matters: a field left spoilt would hide the next reason.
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
  // Sets the lowest five bits, which kMeals leaves empty, to 3.
  o.meal = kMeals | 3;
  EXPECT_EQ(openToLondon(o), "bad_meal") << "a third meal time on a route of two";
  o = {};
  o.planes = "&plane0=1&plane1=1&plane2=-1&plane3=-1&plane4=-1";
  EXPECT_EQ(openToLondon(o), "plane_twice");
  // The reset before the previous case still holds, as only the aircraft had been changed.
  o.planes = "&plane0=4&plane1=-1&plane2=-1&plane3=-1&plane4=-1";
  EXPECT_EQ(openToLondon(o), "plane_not_free") << "a freighter on a passenger route";

  // With duty-free: one credit, once.
  o = {};
  o.services |= kDutyFreeBit;
  // Two aircraft on the route, so that the reply can show the places filled in order and the third
  // one empty.
  o.planes = "&plane0=1&plane1=2&plane2=-1&plane3=-1&plane4=-1";
  ASSERT_EQ(openToLondon(o), "add_route_ok");
  // None of the six refused forms took a credit, and the opening itself takes one for duty-free.
  EXPECT_EQ(credits(), before - 1);
  // The same form again: the pair of cities is answered ahead of the aircraft, which are by now in
  // use.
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
  // 7 is the default 6 with the duty-free bit set, which the route already has. The request is
  // still answered as done, without a charge.
  EXPECT_EQ(ask(player, "add_dutyfree.php", "&route_idx=1&cabin_service=7"), "add_dutyfree_ok");
  EXPECT_EQ(credits(), before - 1) << "duty-free was paid with the route";
}

TEST_F(RouteAreaTest, DutyFreeStartedLaterCostsOneCreditOnce) {
  ASSERT_EQ(openToLondon({}), "add_route_ok");
  // Read after the opening, so only the duty-free requests can account for the credit.
  const std::int64_t before = credits();
  // 6 has bit 0 clear, so it asks for no duty-free at all.
  EXPECT_EQ(ask(player, "add_dutyfree.php", "&route_idx=1&cabin_service=6"), "bad_service");
  EXPECT_EQ(ask(player, "add_dutyfree.php", "&route_idx=2&cabin_service=7"), "no_route");
  EXPECT_EQ(ask(player, "add_dutyfree.php", "&route_idx=1&cabin_service=7"), "add_dutyfree_ok");
  // Sent twice on purpose. A client that repeats the request gets the same answer and pays once.
  EXPECT_EQ(ask(player, "add_dutyfree.php", "&route_idx=1&cabin_service=7"), "add_dutyfree_ok");
  EXPECT_EQ(credits(), before - 1);
  EXPECT_EQ(routes(player)[17], "7");
}

TEST_F(RouteAreaTest, ACargoRouteNeedsCargoStorageAtBothEnds) {
  EXPECT_EQ(openCargo(), "no_facility");
  // Written for both cities at once; the same request that was just refused then goes through.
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

// Reply 104's fields of the first route.
constexpr std::size_t kRouteStatus = 3;
// Five aircraft places run from 8 to 12, the three fares from 13 to 15, and the schedule follows
// at 16.
constexpr std::size_t kRoutePlanes = 8;
constexpr std::size_t kRouteFares = 13;
constexpr std::size_t kRouteSchedule = 16;
constexpr std::size_t kRouteServices = 17;
constexpr std::size_t kRouteServiceCost = 25;

TEST_F(RouteAreaTest, AnOpenRoutesScheduleAndFaresChangeWithinItsSlotsAircraftAndRanges) {
  Opening o;
  o.planes = "&plane0=1&plane1=2&plane2=-1&plane3=-1&plane4=-1";  // enough for ten a week
  ASSERT_EQ(openToLondon(o), "add_route_ok");
  const auto fares = londonFares();
  // Business always goes at its default, so a bad_fare in this test comes from the economy or the
  // first-class fare.
  auto change = [&](std::int32_t economy, std::int32_t first, std::int32_t schedule) {
    return ask(player, "change_fare_schedule.php",
               "&route_idx=1&e_fare=" + std::to_string(economy) +
                   "&b_fare=" + std::to_string(fares[1]) + "&f_fare=" + std::to_string(first) +
                   "&schedule=" + std::to_string(schedule));
  };
  EXPECT_EQ(change(fares[0], 0, 11), "schedule_too_high") << "London holds 10 slots";
  EXPECT_EQ(change(1, 0, 5), "bad_fare");
  // The first-class default would be a fair price in itself; what fails is selling a class that no
  // aircraft on the route seats.
  EXPECT_EQ(change(fares[0], fares[2], 5), "bad_fare") << "no aircraft seats first class";
  // Seven above the default stays within the range, and ten flights use up the London slots
  // exactly.
  ASSERT_EQ(change(fares[0] + 7, 0, 10), "change_fare_schedule_ok");
  const Tokens r = routes(player);
  EXPECT_EQ(r[kRouteFares], std::to_string(fares[0] + 7));
  EXPECT_EQ(r[kRouteSchedule], "10");

  // Fares of 1 would be refused on the open route, so the reply shows that the route is looked up
  // before its fares are judged.
  EXPECT_EQ(
      ask(player, "change_fare_schedule.php", "&route_idx=9&e_fare=1&b_fare=1&f_fare=0&schedule=1"),
      "no_route");
  // Status 1 is set by hand, and the change below would pass but for it: its fares and its ten
  // flights are both allowed.
  writeForCompany(player, [](standin::Database& db, std::int64_t company) {
    db.run("UPDATE routes SET status = 1 WHERE company_id = ?", company);
  });
  EXPECT_EQ(change(fares[0], 0, 10), "code_share_route") << "waiting for a code share";
}

TEST_F(RouteAreaTest, NewAircraftKeepWhatTheyCanFlyAndBringTheFaresIntoTheirRanges) {
  writeForCompany(player, [](standin::Database& db, std::int64_t company) {
    addPlane(db, company, 5, kAirliner, 150, 0);  // economy only
  });
  Opening o;
  o.planes = "&plane0=1&plane1=2&plane2=-1&plane3=-1&plane4=-1";
  o.schedule = 10;
  ASSERT_EQ(openToLondon(o), "add_route_ok");
  // A fare the ranges have moved away from since.
  writeForCompany(player, [](standin::Database& db, std::int64_t company) {
    // Set past the server's checks, since a request with a fare of 1 is refused. A change of
    // aircraft must then repair it.
    db.run("UPDATE routes SET fare0 = 1 WHERE company_id = ?", company);
  });
  const int km = world.distance(kNewYork, kLondon);
  const standin::Model& a320 = world.model(kAirliner);
  // Worked out from the distance and the speed of an A320 without upgrades, as aircraft 5 has
  // none.
  const std::int32_t oneFlies =
      getMaxScheduleForDistance(km, standin::economy::performance(a320.values, 0, 0).speed);
  // Guards the cases below: if one aircraft could fly ten, the refusal of ten flights would have
  // no ground.
  ASSERT_LT(oneFlies, 10) << "one aircraft flies fewer than the route's ten";
  auto change = [&](const std::string& planes, std::int32_t schedule) {
    return ask(player, "change_plane.php",
               "&route_idx=1" + planes + "&schedule=" + std::to_string(schedule));
  };
  const std::string alone = "&plane0=5&plane1=-1&plane2=-1&plane3=-1&plane4=-1";
  EXPECT_EQ(change(alone, 10), "bad_value:schedule") << "more than one aircraft flies";
  EXPECT_EQ(change("&plane0=4&plane1=-1&plane2=-1&plane3=-1&plane4=-1", 10), "plane_not_free")
      << "a freighter";
  ASSERT_EQ(change(alone, oneFlies), "change_plane_ok");
  Tokens r = routes(player);
  EXPECT_EQ(r[kRoutePlanes], "5");
  EXPECT_EQ(r[kRoutePlanes + 1], "-1");
  EXPECT_EQ(r[kRouteSchedule], std::to_string(oneFlies));
  // The ranges are built from the default economy fare, and entry 0 is economy. The stored fare of
  // 1 lies below it and comes up to the minimum.
  const auto ranges = getFareRanges(londonFares()[0]);
  EXPECT_EQ(r[kRouteFares], std::to_string(ranges[0].min)) << "raised into the range";
  // The request sends no fares, so dropping the business fare is the server's own work once
  // aircraft 5 flies alone.
  EXPECT_EQ(r[kRouteFares + 1], "0") << "no business seats now";

  // The aircraft it gave up are free for it again; none at all flies nothing.
  ASSERT_EQ(change("&plane0=2&plane1=1&plane2=5&plane3=-1&plane4=-1", oneFlies), "change_plane_ok");
  r = routes(player);
  EXPECT_EQ(r[kRoutePlanes], "2") << "in the order given";
  // Aircraft 5 was on the route already and stays; 1 and 2 had been given up by the change before
  // and come back.
  EXPECT_EQ(r[kRoutePlanes + 2], "5");
  // With every place empty the schedule has to be 0, and the route stays in the list without
  // aircraft.
  ASSERT_EQ(change("&plane0=-1&plane1=-1&plane2=-1&plane3=-1&plane4=-1", 0), "change_plane_ok");
  r = routes(player);
  EXPECT_EQ(r[kRoutePlanes], "-1");
  EXPECT_EQ(r[kRouteSchedule], "0");
}

TEST_F(RouteAreaTest, AServiceChangeFollowsItsFiguresAndKeepsDutyFreeAsItStands) {
  ASSERT_EQ(openToLondon({}), "add_route_ok");
  // Cost and level are worked out for the services asked for, so with an offset of 0 a refusal can
  // only come from the duty-free bit.
  auto change = [&](std::int32_t services, std::int32_t levelOffset) {
    return ask(player, "change_service.php",
               "&route_idx=1" + serviceToLondon(services, kMeals, levelOffset));
  };
  EXPECT_EQ(change(0b11110, 1), "bad_service") << "a level that does not follow";
  // Bit 0 is set though the route has no duty-free; taking it this way would go round the credit.
  EXPECT_EQ(change(0b11111, 0), "bad_service") << "duty-free is started on its own";
  ASSERT_EQ(change(0b11110, 0), "change_service_ok");
  Tokens r = routes(player);
  EXPECT_EQ(r[kRouteServices], std::to_string(0b11110));
  // 31 is the present 0b11110 with bit 0 added.
  ASSERT_EQ(ask(player, "add_dutyfree.php", "&route_idx=1&cabin_service=31"), "add_dutyfree_ok");
  EXPECT_EQ(change(0b11110, 0), "bad_service") << "nor taken off";
  // Keeps bit 0 and drops other services, which is allowed: 0b101 reads back as 5.
  ASSERT_EQ(change(0b101, 0), "change_service_ok");
  r = routes(player);
  EXPECT_EQ(r[kRouteServices], "5");
  EXPECT_NE(r[kRouteServiceCost], "0");
}

// The rows of a competitor reply, by company name.
std::vector<Tokens> competitorRows(const Tokens& reply) {
  std::vector<Tokens> rows;
  const std::size_t n = std::stoul(reply.at(0));
  // One count, 17 tokens for each airline and a closing status word, so two airlines make 36
  // tokens. EXPECT is used because ASSERT cannot stand in a function that returns a value.
  EXPECT_EQ(reply.size(), 1 + 17 * n + 1);
  for (std::size_t k = 0; k < n; ++k) {
    // Row k starts behind the count and k full rows: the second one covers tokens 18 to 34.
    rows.emplace_back(reply.begin() + 1 + 17 * k, reply.begin() + 1 + 17 * (k + 1));
  }
  return rows;
}

TEST_F(RouteAreaTest, TheAirlinesOnAPairAreTheOthersWithTheirAircraftAndLastMonth) {
  // London comes first here, while the route is opened from New York, so the pair has to be found
  // in either order.
  const std::string pair =
      "&classify=0&city0=" + std::to_string(kLondon) + "&city1=" + std::to_string(kNewYork);
  // The world may bring airlines of its own on this pair, so they are counted before the route
  // opens and later checks build on that number.
  const std::size_t seeded =
      competitorRows(tokensOf(ask(player, "get_competitor_4.php", pair))).size();
  ASSERT_EQ(openToLondon({}), "add_route_ok");
  const Tokens own = tokensOf(ask(player, "get_competitor_4.php", pair));
  EXPECT_EQ(competitorRows(own).size(), seeded) << "the own route is not listed";
  EXPECT_EQ(own.back(), "load_competitor_ok");

  // A second company, with its own id, names and code, because a player does not see its own route
  // in the reply.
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
  // Stops the test before the end iterator would be dereferenced below.
  ASSERT_NE(row, listed.end());
  EXPECT_EQ((*row)[1], player.nickname);
  EXPECT_EQ((*row)[3], "0") << "status";
  // The model of the first aircraft, not its id, which would be 1. The next place is empty.
  EXPECT_EQ((*row)[4], std::to_string(kAirliner));
  EXPECT_EQ((*row)[5], "-1");
  EXPECT_EQ((*row)[9], "5") << "weekly flights";
  // With no airline the reply is just the count and the status word, so a client must cope with
  // zero rows.
  EXPECT_EQ(ask(rival, "get_competitor_4.php",
                "&classify=1&city0=" + std::to_string(kNewYork) +
                    "&city1=" + std::to_string(kManchester)),
            "0` load_competitor_ok")
      << "nobody flies cargo there";
}

}  // namespace
}  // namespace vantorra::test
