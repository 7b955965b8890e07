// The monthly settlement and what finishes by time, run on a seeded data file of the test's own,
// with airlines laid out row by row.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "core/rules/Formulas.h"
#include "standin/Database.h"
#include "standin/DueWork.h"
#include "standin/Economy.h"
#include "standin/Players.h"
#include "standin/Seed.h"
#include "standin/Settlement.h"
#include "standin/Store.h"
#include "standin/World.h"
#include "support/TempDir.h"

namespace vantorra::standin {
namespace {

constexpr Moment kSeeded = 1'700'000'000;
constexpr Moment kSettled = kSeeded + 600;
constexpr std::int32_t kLondon = 397;
constexpr std::int32_t kNewYork = 403;
constexpr std::int32_t kBoise = 443;
constexpr std::int32_t kBillings = 444;

class SettlementTest : public ::testing::Test {
 protected:
  SettlementTest() : world(World::load(VANTORRA_BUILT_RESOURCES)), store(files.path()) {
    store.transaction([&](Database& db) { seedIfNew(db, world, kSeeded); });
  }

  std::int32_t model(std::string_view name) const {
    for (std::size_t i = 0; i < world.models().size(); ++i)
      if (world.models()[i].name == name) return static_cast<std::int32_t>(i);
    ADD_FAILURE() << "no model " << name;
    return 0;
  }

  // A player's company in channel 1 based at `hub`, with a counter, an office and slots for
  // `schedule` weekly flights at both ends of one passenger route to `to`, flown by one aircraft
  // of `modelName` at `fareFactor` times the basic fares.
  std::int64_t airline(const std::string& name, std::int32_t hub, std::int32_t to,
                       std::string_view modelName, std::int32_t schedule, double fareFactor) {
    return store.transaction([&](Database& db) {
      db.run(
          "INSERT INTO users (userid, password_hash, nickname, channel, created_at) VALUES (?, "
          "'x', ?, 1, 0)",
          name, name);
      const std::int64_t user = db.lastInsertId();
      db.run(
          "INSERT INTO companies (channel, user_id, name, code, logo_index, plane_style, "
          "color0, color1, color2, hub_city, founded_turn, cash, value, credits, name_value, "
          "service_index) VALUES (1, ?, ?, ?, 0, 0, 0, 0, 0, ?, 0, 100000, 100000, 100, 10, "
          "10)",
          user, name, name.substr(0, 3), hub);
      const std::int64_t company = db.lastInsertId();
      const AircraftModel& m = world.model(model(modelName)).values;
      const economy::Cabin cabin = economy::defaultCabin(m);
      db.run(
          "INSERT INTO planes (company_id, id, model, value, lifespan, satisfaction, seats0, "
          "seats1, seats2, pitch0, pitch1, pitch2, route_id) VALUES (?, 1, ?, ?, 240, 700, ?, "
          "?, ?, 28, 46, 62, 1)",
          company, model(modelName), m.price, cabin.seats[0], cabin.seats[1], cabin.seats[2]);
      const std::int32_t basic =
          getBasicFareForDistance(world.distance(hub, to), kClassifyPassenger);
      std::array<std::int32_t, 3> fares{};
      for (std::size_t k = 0; k < 3; ++k) {
        if (cabin.seats[k] > 0)
          fares[k] = static_cast<std::int32_t>(basic * economy::kClassFareFactors[k] * fareFactor);
      }
      db.run(
          "INSERT INTO routes (company_id, id, classify, city0, airport0, city1, airport1, "
          "fare0, fare1, fare2, schedule, prev_fare0, prev_fare1, prev_fare2, prev_schedule, "
          "opened_turn) VALUES (?1, 1, 0, ?2, 0, ?3, 0, ?4, ?5, ?6, ?7, ?4, ?5, ?6, ?7, 0)",
          company, hub, to, fares[0], fares[1], fares[2], schedule);
      for (std::int32_t end : {hub, to}) {
        db.run(
            "INSERT INTO presence (company_id, city, place, slots, counters, offices) VALUES "
            "(?, ?, 0, ?, 1, 1)",
            company, end, schedule);
      }
      return company;
    });
  }

  void settle() {
    store.transaction([&](Database& db) { settleMonth(db, world, *findChannel(db, 1), kSettled); });
  }

  std::int64_t read(const std::string& sql, std::int64_t company) {
    return store.transaction([&](Database& db) { return db.count(sql, company); });
  }
  std::int64_t routeProfit(std::int64_t company) {
    return read("SELECT profit FROM route_months WHERE company_id = ? AND route_id = 1", company);
  }
  std::int64_t net(std::int64_t company) {
    return read(
        "SELECT sum(CASE WHEN line < 4 THEN value ELSE -value END) FROM statement_lines "
        "WHERE company_id = ?",
        company);
  }
  std::int64_t cash(std::int64_t company) {
    return read("SELECT cash FROM companies WHERE id = ?", company);
  }

  test::TempDir files;
  World world;
  Store store;
};

TEST_F(SettlementTest, ASensibleRouteEarnsAndAFoolishOneLoses) {
  // Two great cities, an aircraft that reaches, the basic fares, a week's worth of flights.
  const std::int64_t sensible = airline("Atlantic", kLondon, kNewYork, "B707-320", 7, 1.0);
  // Two small towns, the same large aircraft twice a day, three times the fares.
  const std::int64_t foolish = airline("Prairie", kBoise, kBillings, "B707-320", 14, 3.0);
  settle();

  EXPECT_GT(routeProfit(sensible), 0);
  EXPECT_GT(net(sensible), 0);
  EXPECT_LT(routeProfit(foolish), 0);
  EXPECT_LT(net(foolish), 0);
  // Cash moves by the month's profit and the first turn's bonus.
  for (std::int64_t company : {sensible, foolish})
    EXPECT_EQ(cash(company), 100'000 + net(company) + 10'000) << company;
  EXPECT_EQ(read("SELECT count(*) FROM statement_lines WHERE company_id = ?", sensible), 13);
  EXPECT_EQ(read("SELECT turn_bonus FROM companies WHERE id = ?", sensible), 2);

  // A second month: each line's change is against the first.
  const std::int64_t firstFuel =
      read("SELECT value FROM statement_lines WHERE company_id = ? AND line = 5", sensible);
  settle();
  EXPECT_EQ(read("SELECT value - change FROM statement_lines WHERE company_id = ? AND line = 5",
                 sensible),
            firstFuel);
  EXPECT_EQ(read("SELECT count(*) FROM company_months WHERE company_id = ?", sensible), 2);
  EXPECT_EQ(read("SELECT current_turn FROM channels WHERE number = ?", 1), 2);
}

TEST_F(SettlementTest, AnAirportUnderConstructionCostsStaffAndInvestmentAsTheScreensCountIt) {
  const std::int64_t company = airline("Builder", kBoise, kBillings, "B707-320", 7, 1.0);
  auto line = [&](int k) {
    return read(
        fmt::format("SELECT value FROM statement_lines WHERE company_id = ? AND line = {}", k),
        company);
  };
  store.transaction([&](Database& db) {
    db.run("UPDATE companies SET ad_level = 2, customer_service_level = 0 WHERE id = ?", company);
  });
  settle();
  const std::int64_t personnel = line(4), investment = line(6);
  store.transaction([&](Database& db) {
    db.run(
        "INSERT INTO airports (channel, city, place, owner_company_id, owner_label, name, code, "
        "background, level, slot_capacity, slot_price, office_price, counter_price, "
        "lounge_price, fuel_tank_price, maintenance_price, cargo_storage_price, work_due) VALUES "
        "(1, ?, 1, ?, 'Builder', 'Builder Field', 'BLD', 2, -1, 0, 0, 0, 0, 0, 0, 0, 0, ?)",
        kBoise, company, kSettled + 1'000'000);
  });
  settle();
  // Advertising at level 2 pays its base: 200 more for the airport; 50 office staff and 10 in
  // marketing more.
  EXPECT_EQ(line(6), investment + 200);
  EXPECT_GT(line(4), personnel);
}

TEST_F(SettlementTest, ARivalOnThePairTakesAShare) {
  // Fares high enough that the pair's demand, not the seats, decides.
  const std::int64_t first = airline("Atlantic", kLondon, kNewYork, "B707-320", 7, 1.6);
  settle();
  const std::int64_t alone =
      read("SELECT passengers FROM route_months WHERE company_id = ? AND turn = 0", first);
  const std::int64_t rival = airline("Hudson", kNewYork, kLondon, "B707-320", 7, 1.6);
  settle();
  const std::int64_t shared =
      read("SELECT passengers FROM route_months WHERE company_id = ? AND turn = 1", first);
  EXPECT_GT(alone, 0);
  EXPECT_LT(shared, alone);
  EXPECT_GT(read("SELECT passengers FROM route_months WHERE company_id = ? AND turn = 1", rival),
            0);
}

TEST_F(SettlementTest, CabinServiceAndDesksMoveSatisfaction) {
  // Alike but for one thing each, against the plain airline.
  struct Case {
    const char* name;
    const char* change;
    std::int64_t difference;
  } cases[] = {
      {"Plain", "", 0},
      {"Served", "UPDATE routes SET service_level = 60 WHERE company_id = ?", 10},
      // Counters used above 80 + 5 x the employee level last month, at both ends.
      {"Crowded", "UPDATE presence SET counter_usage = 95 WHERE company_id = ?", -20},
      {"Staffed",
       "UPDATE presence SET counter_usage = 95 WHERE company_id = ?1; UPDATE companies SET "
       "employee_level = 4 WHERE id = ?1",
       0},
      // Freight without cargo storage at either end.
      {"Freight", "UPDATE routes SET classify = 1 WHERE company_id = ?", -20},
  };
  std::vector<std::int64_t> companies;
  for (const Case& c : cases) {
    companies.push_back(airline(c.name, kLondon, kNewYork, "B707-320", 7, 1.0));
    store.transaction([&](Database& db) {
      std::string_view sql = c.change;
      while (!sql.empty()) {
        const std::size_t end = sql.find("; ");
        db.run(sql.substr(0, end), companies.back());
        sql = end == std::string_view::npos ? std::string_view() : sql.substr(end + 2);
      }
    });
  }
  settle();
  const auto satisfaction = [&](std::int64_t company) {
    return read("SELECT satisfaction FROM routes WHERE company_id = ?", company);
  };
  for (std::size_t k = 0; k < companies.size(); ++k) {
    EXPECT_EQ(satisfaction(companies[k]) - satisfaction(companies[0]), cases[k].difference)
        << cases[k].name;
  }
}

TEST_F(SettlementTest, AnAllianceFliesMorePassengers) {
  // Alone on a pair whose demand, not the seats, decides.
  const std::int64_t company = airline("Prairie", kBoise, kBillings, "B707-320", 14, 1.0);
  settle();
  // Launched with four members: the frequent flyer programme adds a hundredth for each.
  store.transaction([&](Database& db) {
    db.run(
        "UPDATE companies SET alliance_id = 99 WHERE id = ?1 OR id IN (SELECT id FROM companies "
        "WHERE channel = 1 AND id <> ?1 ORDER BY id LIMIT 3)",
        company);
  });
  settle();
  const auto passengers = [&](std::int32_t turn) {
    return static_cast<double>(store.transaction([&](Database& db) {
      return db.count("SELECT passengers FROM route_months WHERE company_id = ? AND turn = ?",
                      company, turn);
    }));
  };
  ASSERT_GT(passengers(0), 100);
  // The world's traveller index grew by 0.2 % meanwhile.
  EXPECT_NEAR(passengers(1) / passengers(0), 1.04 * 1.002, 0.01);
}

TEST_F(SettlementTest, AircraftAgeAndRaiseAlarms) {
  const std::int64_t company = airline("Atlantic", kLondon, kNewYork, "B707-320", 7, 1.0);
  store.transaction([&](Database& db) {
    // One with nine months left on the route; one idle at its last month; one offered used for
    // a last turn.
    db.run("UPDATE planes SET lifespan = 9 WHERE company_id = ?", company);
    db.run(
        "INSERT INTO planes (company_id, id, model, value, lifespan, satisfaction, seats0, "
        "seats1, seats2, pitch0, pitch1, pitch2) VALUES (?1, 2, 0, 1000, 1, 500, 100, 0, 0, 28, "
        "0, 0), (?1, 3, 0, 9000, 100, 500, 100, 0, 0, 28, 0, 0)",
        company);
    db.run("UPDATE planes SET status = -1, asking_price = 9900 WHERE company_id = ? AND id = 3",
           company);
  });
  const std::int64_t value =
      read("SELECT value FROM planes WHERE company_id = ? AND id = 1", company);
  settle();
  EXPECT_EQ(read("SELECT lifespan FROM planes WHERE company_id = ? AND id = 1", company), 8);
  EXPECT_EQ(read("SELECT satisfaction FROM planes WHERE company_id = ? AND id = 1", company), 698);
  EXPECT_LT(read("SELECT value FROM planes WHERE company_id = ? AND id = 1", company), value);
  EXPECT_EQ(read("SELECT count(*) FROM planes WHERE company_id = ? AND id = 2", company), 0);
  EXPECT_EQ(read("SELECT status FROM planes WHERE company_id = ? AND id = 3", company), 0);
  EXPECT_EQ(read("SELECT asking_price FROM planes WHERE company_id = ? AND id = 3", company), 0);
  std::multiset<std::int64_t> kinds;
  store.transaction([&](Database& db) {
    Statement rows = db.query("SELECT kind, turn FROM alarms WHERE company_id = ?", company);
    while (rows.step()) {
      kinds.insert(rows.integer(0));
      EXPECT_EQ(rows.integer(1), 0) << "alarms belong to the closed month";
    }
  });
  EXPECT_EQ(kinds, (std::multiset<std::int64_t>{1, 3, 4}));
}

TEST_F(SettlementTest, TheMonthIsWrittenToTheWorldAndTheRankings) {
  // December 1960 closes: the aircraft of January 1961, and of a year later, make the news.
  constexpr std::int32_t kDecember = 11;
  store.transaction([&](Database& db) {
    db.run("UPDATE channels SET current_turn = ? WHERE number = 1", kDecember);
  });
  std::int64_t modelNews = 0;
  for (const Model& m : world.models()) {
    modelNews += (m.values.firstSaleTurn == kDecember + 13) +
                 (m.values.firstSaleTurn == kDecember + 1) +
                 (m.values.endSaleTurn == kDecember + 1);
  }
  ASSERT_GT(modelNews, 0);
  settle();
  store.transaction([&](Database& db) {
    EXPECT_EQ(db.count("SELECT turn_started_at FROM channels WHERE number = 1"), kSettled);
    EXPECT_GT(
        db.count("SELECT passengers FROM world_months WHERE channel = 1 AND turn = ?", kDecember),
        0);
    EXPECT_EQ(
        db.count("SELECT count(*) FROM world_months WHERE channel = 1 AND turn = ?", kDecember + 1),
        1);
    // Every airline has last turn's place now, so the lists show changes, not newcomers.
    EXPECT_EQ(db.count("SELECT count(*) FROM company_ranks k JOIN companies c ON c.id = "
                       "k.company_id WHERE c.channel = 1 AND k.previous_rank > 0"),
              12 * 3);
    // December gave the first ten of each list of twelve a top-ten finish.
    EXPECT_EQ(db.count("SELECT count(*) FROM company_ranks k JOIN companies c ON c.id = "
                       "k.company_id WHERE c.channel = 1 AND k.stars = 1"),
              10 * 3);
    // The news of the new month, none of kind 3; no alarm of a kind without a text.
    EXPECT_EQ(db.count("SELECT count(*) FROM news WHERE channel = 1 AND turn = ? AND kind <= 2",
                       kDecember + 1),
              modelNews);
    EXPECT_EQ(db.count("SELECT count(*) FROM news WHERE kind = 3"), 0);
    EXPECT_EQ(db.count("SELECT count(*) FROM alarms WHERE kind IN (6, 9, 11, 13, 14)"), 0);
  });
}

TEST_F(SettlementTest, WorkFinishesByTimeOnceAndASecondEarlyAtMost) {
  const std::int64_t company = airline("Atlantic", kLondon, kNewYork, "B707-320", 7, 1.0);
  const Moment due = kSeeded + 100;
  store.transaction([&](Database& db) {
    db.run("UPDATE planes SET status = 1, delivery_due = ? WHERE company_id = ?", due, company);
    db.run(
        "UPDATE presence SET slots_requested = 5, slot_request_due = ? WHERE company_id = ? "
        "AND city = ?",
        due, company, kLondon);
    db.run(
        "UPDATE airports SET level = -1, work_due = ? WHERE channel = 1 AND city = ? AND "
        "place = 0",
        due, kBoise);
  });
  auto finishAt = [&](Moment now) {
    store.transaction([&](Database& db) { finishDueWork(db, now); });
  };
  finishAt(due - kDoneEarlySeconds - 1);
  EXPECT_EQ(read("SELECT status FROM planes WHERE company_id = ?", company), 1);
  // A "done" a second early is taken, and taken again changes nothing.
  for (int twice = 0; twice < 2; ++twice) {
    finishAt(due - kDoneEarlySeconds);
    EXPECT_EQ(read("SELECT status + delivery_due FROM planes WHERE company_id = ?", company), 0);
    EXPECT_EQ(read("SELECT slots FROM presence WHERE company_id = ? AND city = 397", company), 12);
    EXPECT_EQ(
        read("SELECT level FROM airports WHERE channel = 1 AND city = ? AND place = 0", kBoise), 0);
    EXPECT_EQ(read("SELECT count(*) FROM news WHERE kind = 13 AND subject = ?", kBoise), 1);
  }
}

}  // namespace
}  // namespace vantorra::standin
