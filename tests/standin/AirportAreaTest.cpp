// The airport screen's requests: slot requests, their release, urgency and cancelling; the
// holdings set to a new total with their credits and limits; the city businesses bought and sold
// back at 90 %.
#include <gtest/gtest.h>

#include "StandinFixture.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

// Fields of reply 101 and of a holding of reply 102.
constexpr std::size_t kCash = 9;
constexpr std::size_t kCredits = 11;
constexpr std::size_t kSlots = 2;
constexpr std::size_t kRequested = 4;
constexpr std::size_t kCounters = 5;
constexpr std::size_t kLounge = 9;
constexpr std::size_t kTanks = 10;
constexpr std::size_t kDepot = 11;
constexpr std::size_t kHotel = 13;
constexpr std::size_t kHoldingFields = 20;

class AirportAreaTest : public StandinTest {
 protected:
  AirportAreaTest() : StandinTest({"--control"}) {}

  void SetUp() override {
    StandinTest::SetUp();
    join(player);
  }

  std::string ask(const std::string& script, const std::string& more, int place = 0) {
    return post(player.server(), "airport/" + script,
                player.login() + "&city=" + std::to_string(player.hub) +
                    "&airport=" + std::to_string(place) + more);
  }
  std::int64_t head(std::size_t field) { return std::stoll(downloadTokens(player, 101)[field]); }
  // The holding at a place of the hub's city, all zeros when there is none.
  Tokens holding(int place) {
    const Tokens t = downloadTokens(player, 102);
    for (std::size_t at = 1; at + kHoldingFields <= t.size(); at += kHoldingFields) {
      if (t[at] == std::to_string(player.hub) && t[at + 1] == std::to_string(place))
        return Tokens(t.begin() + static_cast<long>(at),
                      t.begin() + static_cast<long>(at) + static_cast<long>(kHoldingFields));
    }
    return Tokens(kHoldingFields, "0");
  }
  // An airport of the player's at place 1 of the hub's city, written while the stand-in rests:
  // buying or building one comes with other screens.
  void ownAirportAtPlaceOne() {
    writeForCompany(player, [&](standin::Database& db, std::int64_t company) {
      db.run(
          "INSERT INTO airports (channel, city, place, owner_company_id, owner_label, name, code, "
          "background, level, slot_capacity, slot_price, office_price, counter_price, "
          "lounge_price, fuel_tank_price, maintenance_price, cargo_storage_price) VALUES (1, ?, "
          "1, ?, 'Sky Line', 'Sky Field', 'SKF', 2, 1, 350, 3, 40, 20, 150, 200, 300, 100)",
          player.hub, company);
    });
  }
  void passSeconds(int seconds) {
    ASSERT_EQ(tokensOf(control("clock", "seconds=" + std::to_string(seconds))).back(), "clock_ok");
  }

  TestPlayer player;
};

TEST_F(AirportAreaTest, SlotRequestsWaitTheirTimeAndCanBeCancelledHurriedOrGivenBack) {
  EXPECT_EQ(ask("request_slot_3.php", "&request_slot=5"), "request_ok");
  EXPECT_EQ(holding(0)[kRequested], "5");
  EXPECT_EQ(ask("request_slot_3.php", "&request_slot=2"), "max_requested")
      << "one request waits at a place";
  EXPECT_EQ(ask("request_cancel_slot.php", ""), "request_cancel_ok");
  EXPECT_EQ(ask("request_cancel_slot.php", ""), "no_request");
  EXPECT_EQ(holding(0)[kRequested], "0");

  const std::int64_t credits = head(kCredits);
  EXPECT_EQ(ask("request_slot_express.php", "&request_slot=4"), "request_ok");
  EXPECT_EQ(head(kCredits), credits - 1);
  passSeconds(2);
  EXPECT_EQ(post(player.server(), "airport/request_slot_done.php", player.login()),
            "request_done_ok");
  EXPECT_EQ(holding(0)[kSlots], "24") << "the hub's 20 and the 4 hurried";

  // Giving back unused slots takes a second and no credit.
  EXPECT_EQ(ask("request_slot_3.php", "&request_slot=-3"), "request_ok");
  EXPECT_EQ(head(kCredits), credits - 1);
  passSeconds(2);
  EXPECT_EQ(holding(0)[kSlots], "21");
  EXPECT_EQ(ask("request_slot_3.php", "&request_slot=-22"), "bad_value:request_slot")
      << "no more than the unused slots";
  EXPECT_EQ(ask("request_slot_3.php", "&request_slot=21"), "bad_value:request_slot");
  EXPECT_EQ(ask("request_slot_3.php", "&request_slot=1", 2), "no_airport");

  // A normal request is granted 901 seconds later, not before.
  EXPECT_EQ(ask("request_slot_3.php", "&request_slot=20"), "request_ok");
  passSeconds(890);
  EXPECT_EQ(holding(0)[kSlots], "21");
  passSeconds(12);
  EXPECT_EQ(holding(0)[kSlots], "41");
}

TEST_F(AirportAreaTest, HoldingsTakeTheirNewTotalsWithinLimitsAndCreditsForWhatIsBuilt) {
  const std::int64_t credits = head(kCredits);
  EXPECT_EQ(ask("request_facility.php", "&facility=1&facility_num=4"), "request_ok");
  EXPECT_EQ(holding(0)[kCounters], "4");
  EXPECT_EQ(ask("request_facility.php", "&facility=1&facility_num=8"), "bad_value:facility_num")
      << "three more at most";
  EXPECT_EQ(ask("request_facility.php", "&facility=3&facility_num=1"), "request_ok");
  EXPECT_EQ(ask("request_facility.php", "&facility=6&facility_num=1"), "request_ok");
  EXPECT_EQ(ask("request_facility.php", "&facility=4&facility_num=3"), "request_ok");
  EXPECT_EQ(head(kCredits), credits - 2 - 3 - 9);
  const Tokens built = holding(0);
  EXPECT_EQ(built[kLounge], "1");
  EXPECT_EQ(built[kDepot], "1");
  EXPECT_EQ(built[kTanks], "3");
  EXPECT_EQ(ask("request_facility.php", "&facility=4&facility_num=4"), "bad_value:facility_num");

  // Giving up is free; lowering fuel tanks to none leaves nothing negative.
  for (const char* kind : {"3", "6", "4", "1"}) {
    EXPECT_EQ(ask("request_facility.php", std::string("&facility=") + kind + "&facility_num=0"),
              "request_ok")
        << kind;
  }
  EXPECT_EQ(head(kCredits), credits - 14);
  EXPECT_EQ(ask("request_facility.php", "&facility=4&facility_num=-1"), "bad_value:facility_num");
  EXPECT_EQ(holding(0)[kTanks], "0");
  // Nor anything at a place without an airport.
  EXPECT_EQ(ask("request_facility.php", "&facility=5&facility_num=1", 1), "no_airport");
}

TEST_F(AirportAreaTest, ABusinessIsTheCitysBoughtOnceAndSoldBackForNinetyPercent) {
  const std::int64_t cash = head(kCash);
  EXPECT_EQ(ask("buy_subbiz.php", "&subbiz=0"), "buy_ok");
  const std::int64_t price = cash - head(kCash);
  EXPECT_GT(price, 0);
  for (int place = 0; place < 3; ++place) EXPECT_EQ(holding(place)[kHotel], "1") << place;
  EXPECT_EQ(ask("buy_subbiz.php", "&subbiz=0"), "already_owned");
  EXPECT_EQ(ask("sell_subbiz_1.php", "&subbiz=0"), "sell_ok");
  EXPECT_EQ(head(kCash), cash - price + price * 9 / 10);
  EXPECT_EQ(holding(1)[kHotel], "0");
  EXPECT_EQ(ask("sell_subbiz_1.php", "&subbiz=0"), "not_owned");
  EXPECT_EQ(ask("buy_subbiz.php", "&subbiz=3"), "bad_value:subbiz");
}

TEST_F(AirportAreaTest, TheOwnerSetsNextMonthsPricesAndABannerThatKeepsTheRepliesWhole) {
  const std::string prices =
      "&slot_cost_next=11&office_cost_next=33&counter_cost_next=22&lounge_cost_next=44&"
      "warehouse_cost_next=55&banner=";
  EXPECT_EQ(ask("manage_airport.php", prices + "Hello", 0), "not_owner") << "a state airport";
  ownAirportAtPlaceOne();
  EXPECT_EQ(ask("manage_airport.php", prices + "Fly %26 save", 1), "manage_airport_ok");
  EXPECT_EQ(ask("manage_airport.php", prices + "a%60b", 1), "bad_value:banner");
  EXPECT_EQ(ask("manage_airport.php", prices + std::string(51, 'x'), 1), "bad_value:banner");
  EXPECT_EQ(ask("manage_airport.php",
                "&slot_cost_next=-1&office_cost_next=0&counter_cost_next=0&lounge_cost_next=0&"
                "warehouse_cost_next=0&banner=",
                1),
            "bad_value:slot_cost_next");
  standin::Database db(data.file("standin.sqlite"));
  standin::Statement row = db.query(
      "SELECT slot_cost_next, office_cost_next, counter_cost_next, banner FROM airports WHERE "
      "city = ? AND place = 1",
      player.hub);
  ASSERT_TRUE(row.step());
  EXPECT_EQ(row.integer(0), 11);
  EXPECT_EQ(row.integer(1), 33);
  EXPECT_EQ(row.integer(2), 22);
  EXPECT_EQ(row.text(3), "Fly & save");
}

}  // namespace
}  // namespace vantorra::test
