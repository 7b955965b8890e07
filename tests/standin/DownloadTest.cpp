// The seven download replies of a new company, read by hand token by token against their
// layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "StandinFixture.h"
#include "core/rules/Calendar.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

int number(const std::string& token) {
  return std::stoi(token);
}

bool isDateTime(const std::string& token) {
  if (token.size() != 14) return false;
  const DateTime value = std::stoll(token);
  return makeDateTime(splitDateTime(value).year, splitDateTime(value).month,
                      splitDateTime(value).day, splitDateTime(value).hour,
                      splitDateTime(value).minute, splitDateTime(value).second) == value;
}

class DownloadTest : public StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    player.channel = 1001;
    player.hub = 397;  // London
    join(player);
    companyId = downloadTokens(player, 101).at(1);
  }
  TestPlayer player;
  std::string companyId;
};

TEST_F(DownloadTest, CompanyHead) {
  const Tokens t = downloadTokens(player, 101);
  ASSERT_GT(t.size(), 63u);
  EXPECT_EQ(t[0], "1001");
  EXPECT_EQ(t[2], "360");
  EXPECT_TRUE(isDateTime(t[3])) << t[3];
  EXPECT_EQ(t[4], "0");  // nothing divides the ending's bonus
  EXPECT_EQ(Tokens(t.begin() + 5, t.begin() + 8), (Tokens{"0", "0", "0"}));  // mail, tutorial
  EXPECT_EQ(t[8], player.nickname);
  // Cash for the dearest first aircraft of January 1990, its value, the 100 credits, 20 of them
  // to exchange.
  EXPECT_EQ(Tokens(t.begin() + 9, t.begin() + 13), (Tokens{"280896", "280896", "100", "20"}));
  EXPECT_EQ(t[13], player.company);
  EXPECT_EQ(t[14], player.code);
  EXPECT_EQ(t[15], "3");
  EXPECT_EQ(t[16], "397");
  EXPECT_EQ(t[17], "0");
  EXPECT_EQ(Tokens(t.begin() + 18, t.begin() + 22), (Tokens{"1", "255", "65280", "16711680"}));
  EXPECT_EQ(t[22], "10");  // name value
  EXPECT_EQ(t[23], "10");  // service index
  // Investment, expected salary, salary and employee levels; fuel held and its price.
  EXPECT_EQ(Tokens(t.begin() + 24, t.begin() + 31), (Tokens{"0", "0", "2", "2", "2", "0", "0"}));
  // A statement of 13 lines with their changes, the sales, purchases, savings and airports.
  for (std::size_t k = 31; k <= 61; ++k) EXPECT_EQ(t[k], "0") << k;

  const std::size_t n = static_cast<std::size_t>(number(t[62]));
  ASSERT_EQ(n, 13u);  // a year of the world before 1990 and its first month
  const std::size_t w = 63 + 5 * n;
  ASSERT_EQ(t.size(), w + 183);
  EXPECT_EQ(t[63 + 2], "12");          // airlines
  EXPECT_EQ(t[63 + 3], "180");         // the world's traveler index now
  EXPECT_GT(std::stod(t[63 + 4]), 0);  // the fuel price now
  EXPECT_GT(number(t[63 + 5]), 0);     // passengers carried in the month before
  for (std::size_t k = w; k < w + 180; ++k) EXPECT_EQ(t[k], "0") << k;  // no closed month yet
  EXPECT_EQ(t[w + 180], "719");                                         // ends in December 2019
  EXPECT_EQ(t[w + 181], "81");
  EXPECT_EQ(t[w + 182], "load_ok");
}

TEST_F(DownloadTest, PresenceFleetAndRoutesOfANewCompany) {
  // Twenty slots, a counter and an office at the hub, as the tutorial says.
  EXPECT_EQ(download(player, 102),
            "1` 397` 0` 20` 0` 0` 1` 0` 1` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` load_ok");
  EXPECT_EQ(download(player, 103), "0` load_ok");
  EXPECT_EQ(download(player, 104), "0` load_ok");
}

TEST_F(DownloadTest, CitiesNewsAndAlliances) {
  const Tokens t = downloadTokens(player, 105);
  ASSERT_GT(t.size(), 3222u);
  for (std::size_t c = 0; c < 460; ++c) {
    for (std::size_t k = 1; k <= 3; ++k) EXPECT_GT(number(t[3 * c + k]), 0) << c;  // prices
    EXPECT_EQ(t[1381 + 4 * c], "1") << c;  // every city has its airport
    const int business = number(t[1382 + 4 * c]), tour = number(t[1383 + 4 * c]);
    EXPECT_TRUE(business >= 1 && business <= 10 && tour >= 1 && tour <= 10) << c;
    EXPECT_EQ(t[1384 + 4 * c], "1") << c;
  }
  std::size_t at = 3221;
  const std::size_t news = static_cast<std::size_t>(number(t[at++]));
  ASSERT_GT(news, 0u);
  ASSERT_LE(news, 30u);
  std::set<int> kinds;
  std::string allianceNews;
  for (std::size_t j = 0; j < news; ++j, at += 5) {
    const int kind = number(t[at]);
    kinds.insert(kind);
    EXPECT_EQ(t[at + 4], "360");  // this month's
    if (kind == 15) allianceNews = t[at + 1];
  }
  EXPECT_EQ(kinds.count(3), 0u);  // a kind without a text
  EXPECT_EQ(t[at++], "0");        // operator notices
  EXPECT_EQ(t[at++], "0");        // turn bonus
  EXPECT_EQ(t[at++], "0");        // alarms
  ASSERT_EQ(t[at++], "1");        // the alliance of 1990, launched with four members
  EXPECT_EQ(t[at], allianceNews);
  EXPECT_EQ(t[at + 1], "4");  // logo
  EXPECT_EQ(t[at + 3], "Aurelian Circle");
  EXPECT_EQ(Tokens(t.begin() + at + 4, t.begin() + at + 8), (Tokens{"4", "0", "0", "0"}));
  EXPECT_EQ(t[at + 8], "load_ok");
  EXPECT_EQ(t.size(), at + 9);
}

TEST_F(DownloadTest, AirportsModelsAndRankings) {
  const Tokens t = downloadTokens(player, 106);
  std::size_t at = 0;
  const int airports = number(t[at++]);
  std::set<int> stateCities;
  int otherOwned = 0;
  for (int a = 0; a < airports; ++a) {
    const int city = number(t[at]), place = number(t[at + 1]), owner = number(t[at + 2]);
    ASSERT_TRUE(city >= 0 && city < 460 && place >= 0 && place < 3) << at;
    if (place == 0 && owner <= 0) {
      stateCities.insert(city);
      at += 19;
    } else {
      ASSERT_NE(t[at + 2], companyId);  // the new company owns none
      EXPECT_EQ(t[at + 3], "Keystrel");
      EXPECT_EQ(t[at + 4], "Keystrel Bay Airport");
      EXPECT_EQ(t[at + 24], "0");  // no due time for another's airport
      ++otherOwned;
      at += 26;
    }
  }
  EXPECT_EQ(stateCities.size(), 460u);  // every airport that exists
  EXPECT_EQ(otherOwned, 1);

  ASSERT_EQ(t[at++], "138");
  for (int m = 0; m < 138; ++m, at += 10) {
    EXPECT_EQ(number(t[at]), m);
    EXPECT_LT(number(t[at + 2]), number(t[at + 3]));  // on sale before no longer
    EXPECT_GT(std::stod(t[at + 8]), 0);               // speed
  }

  std::array<std::string, 3> ownRank;
  for (int list = 0; list < 3; ++list) {
    const int count = number(t[at++]);
    EXPECT_EQ(count, 13);  // the twelve airlines of the stand-in and the new company
    long long previous = -1;
    for (int e = 0; e < count; ++e, at += 10) {
      EXPECT_EQ(number(t[at]), e + 1);
      const long long score = std::stoll(t[at + (list == 0 ? 4 : 9)]);
      if (previous >= 0) {
        EXPECT_LE(score, previous);
      }
      previous = score;
      if (t[at + 2] != player.company) continue;
      ownRank[list] = t[at];
      EXPECT_EQ(t[at + 1], "30001");  // a new entry
      EXPECT_EQ(t[at + 3], player.nickname);
      const std::size_t rest = at + (list == 0 ? 5 : 4);
      EXPECT_EQ(Tokens(t.begin() + rest, t.begin() + rest + 5), (Tokens{"0", "0", "3", "0", "0"}));
    }
    ASSERT_FALSE(ownRank[list].empty()) << list;
  }
  EXPECT_EQ(Tokens(t.begin() + at, t.end()),
            (Tokens{ownRank[0], "30001", ownRank[1], "30001", ownRank[2], "30001", "load_ok"}));
}

TEST_F(DownloadTest, CityPairsOfEveryAirline) {
  const Tokens t = downloadTokens(player, 107);
  const std::size_t pairs = static_cast<std::size_t>(number(t[0]));
  ASSERT_GT(pairs, 50u);
  ASSERT_EQ(t.size(), 2 + 6 * pairs);
  for (std::size_t i = 0; i < pairs; ++i) {
    const std::size_t at = 1 + 6 * i;
    EXPECT_LT(number(t[at]), number(t[at + 1]));  // each pair once
    EXPECT_GT(number(t[at + 2]) + number(t[at + 4]), 0);
    EXPECT_GE(number(t[at + 3]), number(t[at + 2]));  // at least a flight a week a route
  }
  EXPECT_EQ(t.back(), "load_ok");
}

// The company's aircraft, routes and past months, written into the data file while the stand-in
// is stopped: until later requests and the turn make them, this is the one way to have any.
TEST_F(DownloadTest, AircraftRoutesAndMonthsOfTheCompany) {
  const Tokens pairsBefore = downloadTokens(player, 107);
  const Tokens models = downloadTokens(player, 106);
  standin.stop();
  {
    standin::Database db(data.file("standin.sqlite"));
    const auto company = db.single("SELECT id FROM companies WHERE name = ?", player.company);
    ASSERT_TRUE(company);
    // An A320 with the super engine and the coating on route 1, and one on order.
    db.run(
        "INSERT INTO planes (company_id, id, model, status, value, lifespan, satisfaction, "
        "engine, coating, seats0, seats1, seats2, pitch0, pitch1, pitch2, seat_code0, route_id, "
        "captain_face, captain_name, delivery_due) VALUES "
        "(?1, 1, 96, 0, 101000, 240, 800, 3, 1, 150, 12, 0, 30, 46, 0, 9, 1, 11234567, 'Ada', 0),"
        "(?1, 2, 96, 1, 101000, 240, 800, 0, 0, 180, 0, 0, 28, 0, 0, 0, -1, -1, '', 1893456000)",
        *company);
    db.run(
        "INSERT INTO routes (company_id, id, classify, status, share_info1, share_info2, "
        "share_text, city0, airport0, city1, airport1, fare0, fare1, fare2, schedule, "
        "prev_fare0, prev_fare1, prev_fare2, prev_schedule, opened_turn) VALUES "
        "(?1, 1, 0, 0, 0, 0, '', 397, 0, 157, 0, 300, 700, 0, 10, 280, 650, 0, 9, 359),"
        "(?1, 2, 0, 2, 5, 6, 'shared', 397, 0, 223, 0, 900, 0, 0, 0, 900, 0, 0, 0, 360)",
        *company);
    db.run(
        "INSERT INTO route_months (company_id, route_id, turn, occupancy, passengers, profit) "
        "VALUES (?1, 1, 359, 70, 1000, 50), (?1, 1, 358, 65, 900, -40)",
        *company);
    db.run(
        "INSERT INTO company_months (company_id, turn, value, passengers, cargo) VALUES "
        "(?1, 359, 99000, 1000, 7), (?1, 300, 98000, 5, 3), (?1, 299, 1, 1, 1)",
        *company);
    db.run(
        "INSERT INTO statement_lines (company_id, line, value, change) VALUES "
        "(?1, 0, 500, 20), (?1, 12, -7, -1)",
        *company);
  }
  ASSERT_TRUE(standin.start());

  // The model's figures as the channel gives them, from reply 106: range, speed, efficiency.
  std::size_t at = 1 + 19 * 460 + 26 + 1 + 10 * 96;
  const int range = number(models[at + 7]);
  const double speed = std::stod(models[at + 8]), efficiency = std::stod(models[at + 9]);

  const Tokens planes = downloadTokens(player, 103);
  ASSERT_EQ(planes.size(), 2 + 2 * 24u);
  EXPECT_EQ(planes[0], "2");
  EXPECT_EQ(Tokens(planes.begin() + 1, planes.begin() + 9),
            (Tokens{"1", "96", "0", "101000", "240", "800", "3", "1"}));
  // The super engine adds a tenth of the speed, range and efficiency; the coating a tenth more.
  EXPECT_NEAR(std::stod(planes[9]), speed * 1.1, 1e-3);
  EXPECT_EQ(number(planes[10]), range + 2 * (range / 10));
  EXPECT_NEAR(std::stod(planes[11]), efficiency * 1.2, 1e-3);
  EXPECT_EQ(
      Tokens(planes.begin() + 12, planes.begin() + 25),
      (Tokens{"150", "12", "0", "30", "46", "0", "9", "0", "0", "1", "11234567", "Ada", "0"}));
  EXPECT_EQ(planes[25], "2");
  EXPECT_EQ(planes[27], "1");               // on order
  EXPECT_EQ(planes[47], "");                // no captain
  EXPECT_EQ(planes[48], "20300101000000");  // delivered then, on the clock's calendar
  EXPECT_EQ(planes[49], "load_ok");

  EXPECT_EQ(download(player, 104),
            "2` "
            // route 1: head of 3, then cities, aircraft, fares, schedule, service, meal
            "1` 0` 0` 397` 0` 157` 0` 1` -1` -1` -1` -1` 300` 700` 0` 10` 0` 0` "
            // the previous turn's fares, schedule and two more; service, satisfaction, classes
            "280` 650` 0` 9` 0` 0` 0` 0` 0` 0` 0` 0` "
            // five months of occupancy, passengers and profit, the latest first; opened
            "70` 65` 0` 0` 0` 1000` 900` 0` 0` 0` 50` -40` 0` 0` 0` 359` "
            // route 2, a code share: a head of 6
            "2` 0` 2` 5` 6` shared` 397` 0` 223` 0` -1` -1` -1` -1` -1` 900` 0` 0` 0` 0` 0` "
            // no previous turn, service or months of its own
            "900` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` 0` "
            "0` 360` load_ok");

  // The statement's lines and their changes; the months, the last closed one first, sixty only.
  const Tokens head = downloadTokens(player, 101);
  EXPECT_EQ(head[31], "500");
  EXPECT_EQ(head[43], "-7");
  EXPECT_EQ(head[44], "20");
  EXPECT_EQ(head[56], "-1");
  const std::size_t w = 63 + 5 * static_cast<std::size_t>(number(head[62]));
  for (std::size_t figure = 0; figure < 3; ++figure) {
    const std::size_t from = w + 60 * figure;
    EXPECT_EQ(head[from], (Tokens{"99000", "1000", "7"}[figure]));
    EXPECT_EQ(head[from + 59], (Tokens{"98000", "5", "3"}[figure]));
    EXPECT_EQ(std::count(head.begin() + from, head.begin() + from + 60, "0"), 58);
  }

  // Route 1 flies ten times a week from the hub.
  EXPECT_EQ(downloadTokens(player, 102)[4], "10");

  // The city pairs count the asker's route with everybody's; a route flown no week is not one.
  const auto pair = [](const Tokens& t, int a, int b) {
    for (std::size_t i = 1; i + 6 < t.size(); i += 6) {
      if (number(t[i]) == a && number(t[i + 1]) == b)
        return Tokens(t.begin() + i + 2, t.begin() + i + 6);
    }
    return Tokens{"0", "0", "0", "0"};
  };
  const Tokens before = pair(pairsBefore, 157, 397),
               after = pair(downloadTokens(player, 107), 157, 397);
  EXPECT_EQ(number(after[0]), number(before[0]) + 1);
  EXPECT_EQ(number(after[1]), number(before[1]) + 10);
  EXPECT_EQ(Tokens(after.begin() + 2, after.end()), Tokens(before.begin() + 2, before.end()));
  EXPECT_EQ(pair(downloadTokens(player, 107), 223, 397), pair(pairsBefore, 223, 397));
}

}  // namespace
}  // namespace vantorra::test
