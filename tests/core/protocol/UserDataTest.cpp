/*
 * Feeds the login download, replies 101 to 107, through applyUserData and checks what lands in
 * Global. The good replies come from token files; a test may edit the token list before it is
 * joined and applied, so positions given here are indexes into that list. Some replies lean on
 * earlier ones, as 107 does on the routes of 104, and tests that need this apply the whole chain
 * first. The last part covers refusal: a reply with a wrong token must be turned down at a known
 * position and leave Global exactly as it was.
 */
#include "core/protocol/UserData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ReplyFixtures.h"
#include "core/rules/Calendar.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

using test::joinReply;
using test::replyTokens;
using test::userDataFixture;
using Tokens = std::vector<std::string>;

// The clock as the server time left it: three hours after the first notice of reply 105.
constexpr DateTime kServerNow = 20240612120000;

// GoogleTest builds a new fixture object for each test, so each starts from a default Global.
// Tests that replace the pointer inside a loop also lose the clock stored by SetUp, and a case
// that depends on serverNow has to set it again.
class UserDataTest : public ::testing::Test {
 protected:
  void SetUp() override { global->serverNow = kServerNow; }

  UserDataOutcome apply(int tag, const Tokens& tokens) {
    return applyUserData(*global, tag, joinReply(tokens));
  }
  UserDataOutcome apply(int tag) { return apply(tag, replyTokens(userDataFixture(tag))); }
  // Applies the replies in tag order, since later ones use what earlier ones stored. A failed
  // assertion leaves this helper and not the calling test, whose own checks then still run.
  void applyAll() {
    for (int tag = kFirstUserDataTag; tag <= kLastUserDataTag; ++tag)
      ASSERT_TRUE(apply(tag).applied) << tag;
  }

  std::unique_ptr<Global> global = std::make_unique<Global>();
};

TEST_F(UserDataTest, RequestsOfTheChain) {
  const char* paths[] = {
      "RU_Dodove/login/load_user_data1_10.php", "RU_Dodove/login/load_user_data2.php",
      "RU_Dodove/login/load_user_data3.php",    "RU_Dodove/login/load_user_data4_2.php",
      "RU_Dodove/login/load_user_data5_6.php",  "RU_Dodove/login/load_user_data6_10.php",
      "RU_Dodove/login/load_user_data7_2.php",
  };
  for (int tag = kFirstUserDataTag; tag <= kLastUserDataTag; ++tag) {
    Request request = userDataRequest(*global, tag);
    EXPECT_EQ(request.path, paths[tag - kFirstUserDataTag]);
    EXPECT_EQ(request.tag, tag);
    EXPECT_TRUE(request.body.has_value());
  }
  // The later steps are eighths, 2/8 for 102 and 7/8 for 107, but the first request shows 0 and
  // not 1/8.
  EXPECT_EQ(userDataProgress(101), 0.0f);
  EXPECT_EQ(userDataProgress(102), 0.25f);
  EXPECT_EQ(userDataProgress(107), 0.875f);
}

TEST_F(UserDataTest, CompanyHead) {
  global->hasNewAllianceMail = true;  // set before: token 6 is 0 and leaves it so
  global->worldHistoryFirst[5] = 99;  // beyond the two records: cleared
  UserDataOutcome outcome = apply(101);
  ASSERT_TRUE(outcome.applied);
  EXPECT_TRUE(outcome.playAlarmSound);
  const Global& g = *global;
  EXPECT_EQ(g.channel, 12);
  EXPECT_EQ(g.companyIds[0], 5012);
  EXPECT_EQ(g.currentTurn, 183);
  EXPECT_EQ(g.nextTurnTime, 20240612210000);
  EXPECT_EQ(g.endingBonusDivisor, 6);
  EXPECT_TRUE(g.hasNewMail);
  EXPECT_TRUE(g.hasNewAllianceMail);
  EXPECT_EQ(g.nickname, "Mina");
  // Money goes past 32 bits: 3456789012 is above 2147483647, and the company and airport values
  // are larger still.
  EXPECT_EQ(g.cash, 3456789012);
  EXPECT_EQ(g.companyValue[0], 9876543210);
  EXPECT_EQ(g.credits, 250);
  EXPECT_EQ(g.exchangeableCredits, 40);
  EXPECT_EQ(g.companyNames[0], "Skyline Air");
  EXPECT_EQ(g.companyCodes[0], "SKY");
  EXPECT_EQ(g.logoIds[0], -1);
  EXPECT_EQ(g.hubCities[0], 403);
  EXPECT_EQ(g.myAllianceId, 7);
  EXPECT_EQ(g.planeStyle, 2);
  using Rgb = std::array<std::int32_t, 3>;
  EXPECT_EQ(g.planeColors[0], (Rgb{0, 0, 255}));
  EXPECT_EQ(g.planeColors[1], (Rgb{0, 255, 0}));
  EXPECT_EQ(g.planeColors[2], (Rgb{128, 128, 128}));
  EXPECT_EQ(g.nameValues[0], 62.5f);
  EXPECT_EQ(g.serviceIndexes[0], 48.25f);
  EXPECT_EQ(g.expectedSalaryLevel, 4);
  EXPECT_EQ(g.employeeLevel, 1);
  EXPECT_EQ(g.fuelHeld, 1250.5f);
  EXPECT_EQ(g.fuelAvgPrice, 812);
  EXPECT_EQ(g.lastMonthStatement[0], (FinanceLine{91000, 1200}));
  EXPECT_EQ(g.lastMonthStatement[12], (FinanceLine{9650, 1050}));
  EXPECT_EQ(g.aircraftSalesIncome, 1200);
  EXPECT_EQ(g.maintenanceSavings, 95);
  EXPECT_EQ(g.airportValue, 4400000000);
  EXPECT_EQ(g.worldHistoryThird[1], 38);
  EXPECT_EQ(g.travelerIndexHistory[0], 1.05f);
  EXPECT_EQ(g.fuelPriceHistory[1], 2.25f);
  EXPECT_EQ(g.worldHistoryFirst[5], 0);
  // Token 62 counts the world records, and two of five tokens each fill 63 to 72. Three histories
  // of 60 values follow in 73 to 252, which puts endTurn at 253 and serverValue72 at 254, the last
  // before the status word.
  EXPECT_EQ(g.companyValueHistory[0], 980000);  // token 73
  EXPECT_EQ(g.companyValueHistory[59], 773500);
  EXPECT_EQ(g.passengerHistory[0], 52000);
  EXPECT_EQ(g.cargoHistory[59], 1920);
  EXPECT_EQ(g.endTurn, 240);  // token 253
  EXPECT_EQ(g.serverValue72, 72);
}

TEST_F(UserDataTest, CompanyHeadWithoutWorldHistory) {
  Tokens tokens = replyTokens(userDataFixture(101));
  tokens[62] = "0";
  // The ten tokens of the two records have to go along with their count, or the histories would be
  // read from the wrong place. What follows moves up by ten, so endTurn is now token 243. Token 5
  // lies before the gap and keeps its index.
  tokens.erase(tokens.begin() + 63, tokens.begin() + 73);
  tokens[5] = "0";  // no new mail, so no sound
  global->travelerIndexHistory[0] = 3;
  UserDataOutcome outcome = apply(101, tokens);
  ASSERT_TRUE(outcome.applied);
  EXPECT_FALSE(outcome.playAlarmSound);
  EXPECT_EQ(global->travelerIndexHistory[0], 0.0f);
  EXPECT_EQ(global->companyValueHistory[0], 980000);  // now token 63
  EXPECT_EQ(global->endTurn, 240);
}

TEST_F(UserDataTest, AirportPresence) {
  global->myAirports[5][1].slotsHeld = 9;  // not listed: cleared
  // Entry 2 holds a request of an earlier download. The reply has two pending ones, so this entry
  // must lose both its time and its countdown.
  global->slotRequestSecondsLeft[2] = 30;
  global->slotRequestDoneTimes[2] = 20240101000000;
  ASSERT_TRUE(apply(102).applied);
  const AirportPresence& hub = global->myAirports[403][0];
  EXPECT_EQ(hub.slotsHeld, 40);
  EXPECT_EQ(hub.slotsUsed, 28);
  EXPECT_EQ(hub.counters, 4);
  EXPECT_EQ(hub.counterUsage, 75.5f);
  EXPECT_EQ(hub.offices, 2);
  EXPECT_EQ(hub.cargoStorage, 1);
  // Hotel, travel agency, limousine on the wire.
  EXPECT_EQ(hub.hotel, 1);
  EXPECT_EQ(hub.travelAgency, 0);
  EXPECT_EQ(hub.limousine, 1);
  EXPECT_EQ(hub.hotelProfit, 120);
  EXPECT_EQ(hub.limousineProfit, 35);
  EXPECT_EQ(global->myAirports[17][1].officeUsage, 45.5f);
  EXPECT_EQ(global->myAirports[250][2].slotsRequested, -2);
  EXPECT_EQ(global->myAirports[5][1], AirportPresence{});
  // Two pending requests fill entries 0 and 1, in the order the records came.
  EXPECT_EQ(global->slotRequestDoneTimes[0], 20240612183000);
  EXPECT_EQ(global->slotRequestAirports[0], (std::array<std::int32_t, 2>{403, 0}));
  EXPECT_EQ(global->slotRequestDoneTimes[1], 20240613090000);
  EXPECT_EQ(global->slotRequestAirports[1], (std::array<std::int32_t, 2>{250, 2}));
  EXPECT_EQ(global->slotRequestDoneTimes[2], 0);
  EXPECT_EQ(global->slotRequestSecondsLeft[2], 0);
}

TEST_F(UserDataTest, Planes) {
  // Row 3 is beyond the three aircraft of the reply. Its id, its delivery time and the countdown
  // must be reset, or the old aircraft would stay behind planeCount.
  global->planes[0][3].id = 77;  // a fourth aircraft of an earlier download
  global->planeDeliveryTimes[3] = 20240101000000;
  global->planeDeliverySecondsLeft = 300;
  ASSERT_TRUE(apply(103).applied);
  const auto& planes = global->planes[0];
  EXPECT_EQ(global->planeCount[0], 3);
  EXPECT_EQ(planes[0].id, 1);
  EXPECT_EQ(planes[0].model, 12);
  EXPECT_EQ(planes[0].satisfaction, 812);
  EXPECT_EQ(planes[0].speed, 0.82f);
  EXPECT_EQ(planes[0].range, 5600);
  EXPECT_EQ(planes[0].fuelEfficiency, 1.15f);
  EXPECT_EQ(planes[1].seats, (std::array<std::int32_t, 3>{250, 40, 8}));
  EXPECT_EQ(planes[1].seatPitches, (std::array<std::int32_t, 3>{32, 42, 60}));
  EXPECT_EQ(planes[1].seatCodes, (std::array<std::int32_t, 3>{2, 18, 27}));
  EXPECT_EQ(planes[1].routeId, -1);
  EXPECT_EQ(planes[1].captainFace, -1);
  EXPECT_EQ(planes[2].value, 0);
  EXPECT_EQ(planes[2].routeId, 5);
  EXPECT_EQ(global->captainNames[0], "Kim Jisoo");
  EXPECT_EQ(global->captainNames[2], "Lena Vogt");
  EXPECT_EQ(global->planeDeliveryTimes[0], 0);
  EXPECT_EQ(global->planeDeliveryTimes[1], 20240613120000);
  EXPECT_EQ(global->planeDeliveryTimes[3], 0);
  EXPECT_EQ(global->planeDeliverySecondsLeft, 0);
  EXPECT_EQ(planes[3].id, 0);
  // A cleared row goes back to routeId -1 and not to 0, so wiping the table with zeros would not
  // do.
  EXPECT_EQ(planes[3].routeId, -1);

  // A count of 0 is a complete reply. The reset reaches row 7999, the last of the 8000.
  ASSERT_TRUE(apply(103, {"0", "load_ok"}).applied);
  EXPECT_EQ(global->planeCount[0], 0);
  EXPECT_EQ(planes[0].id, 0);
  EXPECT_EQ(planes[7999].routeId, -1);
}

TEST_F(UserDataTest, Routes) {
  // Reading a route has to fill the row in place; replacing the whole record would lose these
  // seats.
  global->routes[0][0].monthlySeats = {1000, 200, 0};  // worked out by the client, kept
  global->routes[0][3].id = 12;
  ASSERT_TRUE(apply(104).applied);
  const auto& routes = global->routes[0];
  EXPECT_EQ(global->routeCount[0], 3);
  const RouteRecord& own = routes[0];
  EXPECT_EQ(own.id, 3);
  EXPECT_EQ(own.classify, 0);
  EXPECT_EQ(own.codeShareInfo1, 0);
  EXPECT_EQ(global->routeCodeShareTexts[0][0], " ");
  EXPECT_EQ(own.city0, 403);
  EXPECT_EQ(own.airport0, 0);
  EXPECT_EQ(own.city1, 17);
  EXPECT_EQ(own.airport1, 1);
  EXPECT_EQ(own.planeIds, (std::array<std::int32_t, 5>{1, 0, 0, 0, 0}));
  EXPECT_EQ(own.fares, (std::array<std::int32_t, 3>{420, 980, 2400}));
  EXPECT_EQ(own.schedule, 14);
  EXPECT_EQ(own.meal, 12345);
  EXPECT_EQ(own.serviceCost, 18);
  EXPECT_EQ(own.satisfaction, 77);
  EXPECT_EQ(own.classOccupancy, (std::array<std::int32_t, 3>{81, 64, 40}));
  EXPECT_EQ(own.recentPassengers[4], 3500);
  EXPECT_EQ(own.recentProfits[0], 820);
  EXPECT_EQ(own.openedTurn, 150);
  EXPECT_EQ(own.monthlySeats, (std::array<std::int32_t, 3>{1000, 200, 0}));
  EXPECT_EQ(global->prevTurnRoutes[0][0], (PrevTurnRoute{12, {400, 950, 2300}, 0, 3}));
  // Status 4 and 2 carry the code-share head.
  EXPECT_EQ(routes[1].status, 4);
  // The head is three tokens between the status and the first city, so the status decides how the
  // rest is read. Two hostile rows show it: with the status at 49 set to 0, token 50, 6001, is
  // taken for a city and refused; with the status at 3 set to 1, the first record grows by three
  // and token 51, 17, is taken for the next record's kind.
  EXPECT_EQ(routes[1].codeShareInfo1, 6001);
  EXPECT_EQ(routes[1].codeShareInfo2, 17);
  EXPECT_EQ(global->routeCodeShareTexts[0][1], "Pacific Wings");
  EXPECT_EQ(routes[1].city0, 250);
  EXPECT_EQ(routes[1].openedTurn, 171);
  EXPECT_EQ(global->routeCodeShareTexts[0][2], "Nordic Jet");
  EXPECT_EQ(routes[2].city1, 7);
  EXPECT_EQ(routes[2].openedTurn, 182);
  EXPECT_EQ(routes[3].id, 0);
}

TEST_F(UserDataTest, CityValuesNewsNoticesAlarmsAlliances) {
  applyAll();
  const Global& g = *global;
  EXPECT_EQ(g.cities[0].hotelPrice, 250);
  EXPECT_EQ(g.cities[0].limousinePrice, 90);
  EXPECT_EQ(g.cities[459].hotelPrice, 659);
  // 459 % 40 is 19, so the price is 169. City 459 is the last of 460, which shows that the city
  // block was read to its end.
  EXPECT_EQ(g.cities[459].travelAgencyPrice, 150 + 459 % 40);
  // 1.5 x 3 and 0.5 x 3, truncated.
  EXPECT_EQ(g.cities[0].businessLevel, 4);
  EXPECT_EQ(g.cities[0].tourLevel, 1);
  EXPECT_EQ(g.cities[7].hasAirport, 0);
  EXPECT_EQ(g.newsCount, 3);
  EXPECT_EQ(g.newsItems[2], (NewsItem{11, 88, 3, 0, 183}));
  EXPECT_TRUE(g.hasNewNews);
  EXPECT_EQ(g.noticeCount, 2);
  EXPECT_EQ(g.noticeTexts[0], "Server maintenance on Thursday, 03:00 UTC");
  EXPECT_EQ(g.noticeTimes[1], 20240601000000);
  EXPECT_EQ(g.turnBonusCredit, 1);
  EXPECT_EQ(g.turnBonusCash, 1);
  EXPECT_EQ(g.alarmCount, 2);
  EXPECT_EQ(g.alarms[0], (AlarmItem{90211, 3, 1, 0, 0, 182}));
  EXPECT_TRUE(g.hasNewAlarm);
  EXPECT_EQ(g.allianceCount, 2);
  EXPECT_EQ(g.alliances[0].id, 7);
  EXPECT_EQ(g.alliances[0].masterCompanyId, 5012);
  EXPECT_EQ(g.alliances[0].option1, 190);
  EXPECT_EQ(g.allianceNames[1], "Ocean Alliance");
  EXPECT_EQ(g.alliances[1].memberCount, 3);
}

// The alliance list ordered the table its own way and gave each alliance its traffic and master;
// the download's rows come by id, and each keeps what is its own.
TEST_F(UserDataTest, AllianceTrafficAndMastersStayWithTheirAlliances) {
  // Rows 0 to 2 hold alliances 9, 12 and 4, while the reply brings 7 and 9. Carrying values over
  // by row would give alliance 9 the 1200 passengers of 12, so they have to be matched by id. The
  // master names are a separate array and must move along.
  global->allianceCount = 3;
  global->alliances[0] = {.id = 9, .passengers = 900, .cargo = 90};
  global->alliances[1] = {.id = 12, .passengers = 1200, .cargo = 120};
  global->alliances[2] = {.id = 4, .passengers = 400, .cargo = 40};
  global->allianceMasterNames = {"Nine Air", "Twelve Air", "Four Air"};
  ASSERT_TRUE(apply(105).applied);
  const Global& g = *global;
  ASSERT_EQ(g.allianceCount, 2);
  EXPECT_EQ(g.alliances[1].id, 9);
  EXPECT_EQ(g.alliances[1].passengers, 900);
  EXPECT_EQ(g.alliances[1].cargo, 90);
  EXPECT_EQ(g.allianceMasterNames[1], "Nine Air");
  // An alliance the table did not hold starts with none.
  EXPECT_EQ(g.alliances[0].id, 7);
  EXPECT_EQ(g.alliances[0].passengers, 0);
  EXPECT_EQ(g.allianceMasterNames[0], "");
}

// Positions in reply 105 with the fixture's three news items.
constexpr std::size_t kNewsCountAt = 3221;
// The news count is followed by 15 news tokens, 3222 to 3236, and the notice count at 3237. The
// first notice has its text at 3238 and its time here. A change to the fixture's news or notices
// shifts these positions.
constexpr std::size_t kNoticeTimeAt = 3239;
constexpr std::size_t kBonusAt = 3242;
constexpr std::size_t kAlarmCountAt = 3243;
// An alarm has six tokens, 3244 to 3249 for the first, with the turn last.
constexpr std::size_t kFirstAlarmTurnAt = 3249;

TEST_F(UserDataTest, NewAlarmFromTheFirstNoticeOrLastTurnsAlarms) {
  struct Case {
    const char* name;
    DateTime serverNow;
    const char* noticeTime;
    const char* alarmTurn;
    bool newAlarm;
  };
  // Either reason is enough: the first notice is recent by the server clock, with the limit
  // between 23 and 25 hours, or an alarm has the turn before the current one, here 182 against
  // 183. With the clock at 0 the notice counts for nothing, but the alarm rule still works.
  const Case cases[] = {
      {"notice of 23 hours ago", 20240613080000, "20240612090000", "183", true},
      {"notice of 25 hours ago", 20240613100000, "20240612090000", "183", false},
      {"clock not set yet", 0, "20240612090000", "183", false},
      {"alarm of the last turn", 20240613100000, "20240612090000", "182", true},
      {"alarm of the last turn, clock not set", 0, "20240612090000", "182", true},
      {"alarm of this turn", 20240613100000, "20240612090000", "183", false},
  };
  Tokens base = replyTokens(userDataFixture(105));
  for (const Case& c : cases) {
    global = std::make_unique<Global>();
    // In the chain the turn comes from reply 101; with 105 applied alone it is set by hand.
    global->currentTurn = 183;
    global->serverNow = c.serverNow;
    Tokens tokens = base;
    tokens[kNoticeTimeAt] = c.noticeTime;
    tokens[kFirstAlarmTurnAt] = c.alarmTurn;
    UserDataOutcome outcome = apply(105, tokens);
    ASSERT_TRUE(outcome.applied) << c.name;
    EXPECT_EQ(global->hasNewAlarm, c.newAlarm) << c.name;
    EXPECT_EQ(outcome.playAlarmSound, c.newAlarm) << c.name;
  }
}

TEST_F(UserDataTest, NewsAndAlarmsBeyondTheirTablesAreSkipped) {
  struct Case {
    const char* name;
    std::size_t countAt;
    std::size_t held;  // records in the fixture
    Tokens added;      // one record, added until the count is 3 over the table
    std::size_t table;
    std::function<std::int32_t(const Global&)> kept;
    std::function<std::int32_t(const Global&)> lastKeptTurn;
  };
  const Case cases[] = {
      {"news",
       kNewsCountAt,
       3,
       {"4", "100", "0", "0", "170"},
       kMaxNews,
       [](const Global& g) { return g.newsCount; },
       [](const Global& g) { return g.newsItems[kMaxNews - 1].turn; }},
      {"alarms",
       kAlarmCountAt,
       2,
       {"1", "8", "100", "2", "0", "170"},
       kMaxAlarms,
       [](const Global& g) { return g.alarmCount; },
       [](const Global& g) { return g.alarms[kMaxAlarms - 1].turn; }},
  };
  for (const Case& c : cases) {
    global = std::make_unique<Global>();
    Tokens tokens = replyTokens(userDataFixture(105));
    const std::size_t sent = c.table + 3;
    tokens[c.countAt] = std::to_string(sent);
    // Just past the records already there: 3221 + 1 + 3 * 5 = 3237 for news, 3243 + 1 + 2 * 6 =
    // 3256 for alarms.
    auto end =
        tokens.begin() + static_cast<std::ptrdiff_t>(c.countAt + 1 + c.held * c.added.size());
    // insert may move the tokens to new storage, so its return value replaces the old iterator.
    // That points at the record just added, and the next one goes in front of it, which makes no
    // difference because the added records are alike.
    for (std::size_t j = c.held; j < sent; ++j)
      end = tokens.insert(end, c.added.begin(), c.added.end());
    ASSERT_TRUE(apply(105, tokens).applied) << c.name;
    EXPECT_EQ(c.kept(*global), static_cast<std::int32_t>(c.table)) << c.name;
    EXPECT_EQ(c.lastKeptTurn(*global), 170) << c.name;
    // What follows the surplus records is read where it is.
    EXPECT_EQ(global->noticeCount, 2) << c.name;
    EXPECT_EQ(global->turnBonusCash, 1) << c.name;
    EXPECT_EQ(global->allianceCount, 2) << c.name;
    EXPECT_EQ(global->allianceNames[1], "Ocean Alliance") << c.name;
  }
}

TEST_F(UserDataTest, BonusValues) {
  // The value is two bits, 1 for credit and 2 for cash, so 3 sets both. A bit that is not set must
  // also reset its flag, because one Global serves all four cases: credit is 1 after "1" and has
  // to be 0 after "2".
  const std::pair<const char*, std::array<std::int32_t, 2>> cases[] = {
      {"0", {0, 0}}, {"1", {1, 0}}, {"2", {0, 1}}, {"3", {1, 1}}};
  for (const auto& [value, creditCash] : cases) {
    Tokens tokens = replyTokens(userDataFixture(105));
    tokens[kBonusAt] = value;
    ASSERT_TRUE(apply(105, tokens).applied);
    EXPECT_EQ(global->turnBonusCredit, creditCash[0]) << value;
    EXPECT_EQ(global->turnBonusCash, creditCash[1]) << value;
  }
}

TEST_F(UserDataTest, AirportsModelsRankings) {
  applyAll();
  const Global& g = *global;
  // The table is flat with three places a city, at city * 3 + place, so this is entry 1209. The
  // 460 cities make 1380 entries.
  const AirportRecord& state = g.airports[403 * 3];
  EXPECT_EQ(state.ownerCompanyId, 0);
  EXPECT_EQ(g.airportOwnerNames[403 * 3], "National");
  EXPECT_EQ(state.style, 1);  // 3 mod 2
  EXPECT_EQ(state.level, 5);
  EXPECT_EQ(state.slotCapacity, 400);
  EXPECT_EQ(state.cargoStoragePrice, 25);

  const AirportRecord& other = g.airports[17 * 3 + 1];
  EXPECT_EQ(other.ownerCompanyId, 6001);
  EXPECT_EQ(g.airportOwnerNames[17 * 3 + 1], "Pacific Wings");
  EXPECT_EQ(g.airportNames[17 * 3 + 1], "Pacific International");
  EXPECT_EQ(g.airportCodes[17 * 3 + 1], "PIA");
  EXPECT_EQ(other.backgroundImage, 4);
  EXPECT_EQ(g.airportBanners[17 * 3 + 1], "Welcome aboard");
  EXPECT_EQ(other.profit, 780);

  const AirportRecord& own = g.airports[250 * 3 + 2];
  // 5012 is the player's company id from reply 101. The record of an own airport also brings
  // costs, revenues and the work in progress, so the owner has a say in which form is read.
  EXPECT_EQ(own.ownerCompanyId, 5012);
  EXPECT_EQ(own.slotCostNext, 11);
  EXPECT_EQ(own.warehouseCostNext, 21);
  EXPECT_EQ(own.airportTaxRevenue, 1400);
  EXPECT_EQ(own.fuelTankRevenue, 60);
  EXPECT_EQ(g.airportWorkDoneTime, 20240614100000);
  EXPECT_EQ(g.airportWorkCity, 250);
  EXPECT_EQ(g.airportWorkAirport, 2);

  // Place 1 without an owner is read in the other-owner form.
  EXPECT_EQ(g.airportNames[88 * 3 + 1], "Harbour Field");
  EXPECT_EQ(g.airports[88 * 3 + 1].level, -2);
  EXPECT_EQ(g.airports[5 * 3].level, -3);

  EXPECT_EQ(g.aircraftModels[12].firstSaleTurn, 120);
  EXPECT_TRUE(g.aircraftModels[12].leasable);
  EXPECT_FALSE(g.aircraftModels[57].leasable);
  EXPECT_EQ(g.aircraftModels[57].maxSeats, 300);
  EXPECT_EQ(g.aircraftModels[57].cruiseSpeed, 0.85f);

  // The middle list is empty, and the third has to be read correctly after it. In the fixture the
  // three counts sit at 131, 162 and 163, with ten tokens per ranked company.
  EXPECT_EQ(g.rankingCounts, (std::array<std::int32_t, 3>{3, 0, 2}));
  // Ranks 2, 1, 2 give rows 1, 0, 2.
  EXPECT_EQ(g.rankings[0][0].row, 1);
  // The row is the rank minus one unless that row is taken: the second company of rank 2 would
  // share row 1 and goes to 2.
  EXPECT_EQ(g.rankings[0][1].row, 0);
  EXPECT_EQ(g.rankings[0][2].row, 2);
  EXPECT_EQ(g.rankings[0][1].score, 12000000000);
  EXPECT_EQ(g.rankings[0][1].stars, 5);
  EXPECT_EQ(g.rankingCompanyNames[0][2], "Nordic Jet");
  EXPECT_EQ(g.rankingNicknames[0][1], "Tomas");
  // List 2: the score comes last.
  EXPECT_EQ(g.rankings[2][0].stars, 7);
  EXPECT_EQ(g.rankings[2][0].score, 5000000000);
  EXPECT_EQ(g.rankings[2][1].logoIndex, -2);
  EXPECT_EQ(g.rankings[2][1].rankChange, 30001);
  EXPECT_EQ(g.myRanks, (std::array<std::int32_t, 3>{2, 30001, 1}));
  EXPECT_EQ(g.myRankChanges, (std::array<std::int32_t, 3>{1, 0, -1}));
}

TEST_F(UserDataTest, CityPairsRebuiltWhole) {
  // Both tables are seeded with a pair that the replies do not list, so adding to old counts or
  // clearing just one table would show.
  global->cityPairAll[100][200].routeCounts[0] = 4;  // a route closed since: gone
  global->cityPairOthers[0][100][200].routeCounts[0] = 4;
  applyAll();
  const Global& g = *global;
  // Reply 107 lists 3-7 with 2 passenger routes and 10 flights; the own route 3-7 flies 4.
  EXPECT_EQ(g.cityPairAll[3][7], (CityPairStat{{2, 0}, {10, 0}}));
  EXPECT_EQ(g.cityPairAll[7][3], (CityPairStat{{2, 0}, {10, 0}}));
  // Others are all minus own: 2 - 1 routes and 10 - 4 flights. The own routes come from reply 104,
  // so 107 has to be applied after it. Pairs are stored in both directions with equal values.
  EXPECT_EQ(g.cityPairOthers[0][3][7], (CityPairStat{{1, 0}, {6, 0}}));
  EXPECT_EQ(g.cityPairOthers[0][7][3], (CityPairStat{{1, 0}, {6, 0}}));
  EXPECT_EQ(g.cityPairOthers[0][17][403], (CityPairStat{{4, 1}, {46, 7}}));
  EXPECT_EQ(g.cityPairOthers[0][250][403], (CityPairStat{{0, 1}, {0, 2}}));
  EXPECT_EQ(g.cityPairAll[100][200], CityPairStat{});
  EXPECT_EQ(g.cityPairOthers[0][100][200], CityPairStat{});
}

TEST_F(UserDataTest, WithoutLoadOkNothingIsApplied) {
  applyAll();
  test::Snapshot before(*global);
  Tokens tokens = replyTokens(userDataFixture(107));
  tokens.push_back("");  // "load_ok` ": the status word is the empty last token
  for (const std::string& reply :
       {joinReply(tokens), std::string("Sorry. Now the turn over process is on going."),
        std::string(), std::string("load_ok_no")}) {
    EXPECT_FALSE(applyUserData(*global, 107, reply).applied) << reply;
  }
  EXPECT_TRUE(before.matches(*global));
}

// A fixture reply changed in one way; each of these is unexpected.
struct Hostile {
  const char* name;
  int tag;
  std::function<void(Tokens&)> change;
  // Where a count promises more than the tokens hold, the count itself is blamed: reply 102 cut at
  // 30 fails at 0. Airport records differ in length, so an airport count of 9 gets past that check
  // and fails later, at 111.
  std::size_t failsAt;  // the token found wrong
};

// The status word is put back after the cut, so the reply still passes as a success and the
// refusal comes from reading it. Cutting at 10 keeps tokens 0 to 9 and leaves load_ok at 10, where
// a value is expected.
void cutTo(Tokens& t, std::size_t payload) {
  t.resize(payload);
  t.push_back("load_ok");
}

// at() throws for a position outside the list, so a fixture that became too short cannot pass
// unnoticed. The pointer is captured and not the text, so value has to outlive the call, as a
// literal does.
std::function<void(Tokens&)> set(std::size_t at, const char* value) {
  return [=](Tokens& t) { t.at(at) = value; };
}

std::function<void(Tokens&)> cut(std::size_t payload) {
  return [=](Tokens& t) { cutTo(t, payload); };
}

void extraToken(Tokens& t) {
  // Goes in before the status word, which must stay last for the reply to count as a success. The
  // reader then finds a token left over after its last value, at 255 for reply 101.
  t.insert(t.end() - 1, "0");
}

// Four records of reply 102, each with a pending slot request: one more than there are entries.
void fourPending(Tokens& t) {
  t = {"4"};
  for (const char* city : {"8", "9", "10", "11"}) {
    // A record has 20 tokens, with the city first and the due time of the slot request last. The
    // fourth due time is token 80, and the lack of a free entry is noticed after that read, so the
    // expected position is 81.
    Tokens record(20, "1");
    record[0] = city;
    record[19] = "20240613090000";
    t.insert(t.end(), record.begin(), record.end());
  }
  t.push_back("load_ok");
}

// Many rows use the first value out of range: city 460, model 138, place 3, aircraft count 8001.
// The limit can depend on another token: the second value of a news item is checked as a model at
// 3223 and as a city at 3228, according to the item's kind. Dates must exist in the calendar, so
// 30 February fails.
const Hostile kHostile[] = {
    {"101 cut after the head", 101, cut(10), 10},
    {"101 cut before the world count", 101, cut(62), 62},
    {"101 cut in the histories", 101, cut(200), 200},
    {"101 cut one short", 101, cut(254), 254},
    {"101 one token too many", 101, extraToken, 255},
    {"101 impossible next turn time", 101, set(3, "20240230210000"), 3},
    {"101 next turn time 0", 101, set(3, "0"), 3},
    {"101 ending bonus divisor 0", 101, set(4, "-1"), 4},
    {"101 hub city outside the cities", 101, set(16, "460"), 16},
    {"101 negative hub city", 101, set(16, "-1"), 16},
    {"101 more than 60 world records", 101, set(62, "61"), 62},
    {"101 negative world count", 101, set(62, "-1"), 62},
    {"101 world count beyond the tokens", 101, set(62, "40"), 62},
    {"102 cut in a record", 102, cut(30), 0},
    {"102 count beyond the tokens", 102, set(0, "4"), 0},
    {"102 count above the airport places", 102, set(0, "1381"), 0},
    {"102 negative count", 102, set(0, "-1"), 0},
    {"102 city outside the cities", 102, set(1, "460"), 1},
    {"102 place 3", 102, set(2, "3"), 2},
    {"102 impossible slot due time", 102, set(20, "20241301000000"), 20},
    {"102 four pending slot requests", 102, fourPending, 81},
    {"103 empty", 103, cut(0), 0},
    {"103 cut in the second aircraft", 103, cut(30), 0},
    {"103 cut before the last name", 103, cut(70), 0},
    {"103 count beyond the tokens", 103, set(0, "4"), 0},
    {"103 negative count", 103, set(0, "-3"), 0},
    {"103 count above the fleet", 103, set(0, "8001"), 0},
    {"103 model outside the models", 103, set(2, "138"), 2},
    {"103 speed 0", 103, set(9, "0"), 9},
    {"103 speed of no number", 103, set(9, "fast"), 9},
    {"103 impossible delivery time", 103, set(48, "20240631120000"), 48},
    {"104 cut in the code-share head", 104, cut(50), 0},
    {"104 count beyond the tokens", 104, set(0, "4"), 0},
    {"104 count above the route table", 104, set(0, "4001"), 0},
    {"104 kind 2", 104, set(2, "2"), 2},
    {"104 status that adds a code-share head", 104, set(3, "1"), 51},
    {"104 status that drops the code-share head", 104, set(49, "0"), 50},
    {"104 origin city outside the cities", 104, set(4, "460"), 4},
    {"104 destination airport 3", 104, set(7, "3"), 7},
    {"105 cut in the cities", 105, cut(2000), 2000},
    {"105 cut in the alliances", 105, cut(3265), 3256},
    {"105 news kind outside its table", 105, set(kNewsCountAt + 1, "20"), 3222},
    {"105 negative news count", 105, set(kNewsCountAt, "-1"), 3221},
    {"105 news count beyond the tokens", 105, set(kNewsCountAt, "900"), 3221},
    {"105 six notices", 105, set(kNewsCountAt + 16, "6"), 3237},
    {"105 impossible notice date", 105, set(kNoticeTimeAt, "20240612250000"), 3239},
    {"105 alarm kind outside its table", 105, set(3245, "15"), 3245},
    {"105 news of a model outside the models", 105, set(kNewsCountAt + 2, "138"), 3223},
    {"105 news of a city outside the cities", 105, set(kNewsCountAt + 7, "460"), 3228},
    {"105 news of a negative turn", 105, set(kNewsCountAt + 8, "-1"), 3229},
    {"105 alarm of a model outside the models", 105, set(3246, "138"), 3246},
    {"105 alarm at airport place 3", 105, set(3253, "3"), 3253},
    {"105 31 alliances", 105, set(3256, "31"), 3256},
    {"105 one token too many", 105, extraToken, 3273},
    {"106 cut in the airports", 106, cut(40), 0},
    {"106 cut in the rankings", 106, cut(170), 163},
    {"106 airport place 3", 106, set(2, "3"), 2},
    {"106 airport city outside the cities", 106, set(46, "460"), 46},
    {"106 impossible work due time", 106, set(46 + 24, "20240614106000"), 70},
    {"106 airport count beyond the tokens", 106, set(0, "9"), 111},
    {"106 model outside the models", 106, set(111, "138"), 111},
    {"106 cruise speed 0", 106, set(119, "0"), 119},
    {"106 101 ranked companies", 106, set(131, "101"), 131},
    {"106 negative ranking count", 106, set(162, "-1"), 162},
    {"106 own ranks missing", 106, cut(184), 184},
    {"107 count beyond the tokens", 107, set(0, "4"), 0},
    {"107 negative count", 107, set(0, "-1"), 0},
    {"107 city outside the cities", 107, set(1, "460"), 1},
    {"107 negative city", 107, set(8, "-3"), 8},
    {"107 cut in a record", 107, cut(10), 0},
    {"107 one token too many", 107, extraToken, 19},
};

TEST_F(UserDataTest, HostileRepliesLeaveGlobalAsItWas) {
  // Fills the tables first: against an empty Global, a reply that cleared something before it
  // failed would go unnoticed.
  applyAll();
  test::Snapshot before(*global);
  for (const Hostile& h : kHostile) {
    Tokens tokens = replyTokens(userDataFixture(h.tag));
    h.change(tokens);
    UserDataOutcome outcome = apply(h.tag, tokens);
    EXPECT_FALSE(outcome.applied) << h.name;
    EXPECT_EQ(outcome.failedAt, h.failsAt) << h.name;
    EXPECT_FALSE(outcome.playAlarmSound) << h.name;
    // Compared after each row, so the name printed belongs to the reply that changed something. As
    // a refused reply changes nothing, the rows can share one Global.
    EXPECT_TRUE(before.matches(*global)) << h.name;
  }
  // The fixtures themselves still apply on top.
  for (int tag = kFirstUserDataTag; tag <= kLastUserDataTag; ++tag)
    EXPECT_TRUE(apply(tag).applied) << tag;
}

}  // namespace
}  // namespace vantorra
