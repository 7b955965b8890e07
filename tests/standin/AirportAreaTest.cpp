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
// From here on the positions count from the first field of a holding, its city, and not from the
// start of the reply as the cash and credits do.
constexpr std::size_t kSlots = 2;
constexpr std::size_t kRequested = 4;
constexpr std::size_t kCounters = 5;
constexpr std::size_t kLounge = 9;
constexpr std::size_t kTanks = 10;
constexpr std::size_t kDepot = 11;
constexpr std::size_t kHotel = 13;
// The length of one holding, and so the stride from one to the next in reply 102.
constexpr std::size_t kHoldingFields = 20;

class AirportAreaTest : public StandinTest {
 protected:
  AirportAreaTest() : StandinTest({"--control"}) {}

  void SetUp() override {
    StandinTest::SetUp();
    join(player);
  }

  // Sends a request about the hub's city, place 0 unless told otherwise. The extra text is
  // appended as it stands, so it must begin with & and be percent-encoded already.
  std::string ask(const std::string& script, const std::string& more, int place = 0) {
    return post(player.server(), "airport/" + script,
                player.login() + "&city=" + std::to_string(player.hub) +
                    "&airport=" + std::to_string(place) + more);
  }
  // Downloads anew on each call, so a value meant as "before" has to be read ahead of the request
  // it is compared with.
  std::int64_t head(std::size_t field) { return std::stoll(downloadTokens(player, 101)[field]); }
  // The holding at a place of the hub's city, all zeros when there is none.
  Tokens holding(int place) {
    // Token 0 comes before the first holding, so the walk starts at 1 and goes on in strides of 20
    // while a whole holding still fits. City and place are its first two fields. As a missing
    // holding comes back as zeros, a "0" does not tell it from a holding that has none of the
    // thing.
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
    // The two placeholders take the hub's city and the player's company id, which makes the player
    // the owner that manage_airport.php looks for.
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

// Slots are traced from the hub's 20: 4 hurried make 24, 3 given back leave 21, and a normal
// request for 20 ends at 41. The first request is cancelled and adds nothing.
TEST_F(AirportAreaTest, SlotRequestsWaitTheirTimeAndCanBeCancelledHurriedOrGivenBack) {
  EXPECT_EQ(ask("request_slot_3.php", "&request_slot=5"), "request_ok");
  EXPECT_EQ(holding(0)[kRequested], "5");
  EXPECT_EQ(ask("request_slot_3.php", "&request_slot=2"), "max_requested")
      << "one request waits at a place";
  EXPECT_EQ(ask("request_cancel_slot.php", ""), "request_cancel_ok");
  EXPECT_EQ(ask("request_cancel_slot.php", ""), "no_request");
  EXPECT_EQ(holding(0)[kRequested], "0");

  const std::int64_t credits = head(kCredits);
  // A hurried request costs one credit at once and is due within the two seconds passed here. The
  // slots are then collected with request_slot_done.php.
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
  // With 21 slots unused, 22 is one too many to give back. Asking for 21 more is refused as well,
  // while 20 is accepted further down, so a single request has a limit of its own.
  EXPECT_EQ(ask("request_slot_3.php", "&request_slot=-22"), "bad_value:request_slot")
      << "no more than the unused slots";
  EXPECT_EQ(ask("request_slot_3.php", "&request_slot=21"), "bad_value:request_slot");
  EXPECT_EQ(ask("request_slot_3.php", "&request_slot=1", 2), "no_airport");

  // A normal request is granted 901 seconds later, not before.
  EXPECT_EQ(ask("request_slot_3.php", "&request_slot=20"), "request_ok");
  // 890 seconds fall short of the 901, and another 12 make 902, just past it.
  passSeconds(890);
  EXPECT_EQ(holding(0)[kSlots], "21");
  passSeconds(12);
  EXPECT_EQ(holding(0)[kSlots], "41");
}

// facility_num is the total wanted, not the number to add. Going from 4 counters to 8 would add
// four, one more than a single request may.
TEST_F(AirportAreaTest, HoldingsTakeTheirNewTotalsWithinLimitsAndCreditsForWhatIsBuilt) {
  const std::int64_t credits = head(kCredits);
  EXPECT_EQ(ask("request_facility.php", "&facility=1&facility_num=4"), "request_ok");
  EXPECT_EQ(holding(0)[kCounters], "4");
  EXPECT_EQ(ask("request_facility.php", "&facility=1&facility_num=8"), "bad_value:facility_num")
      << "three more at most";
  EXPECT_EQ(ask("request_facility.php", "&facility=3&facility_num=1"), "request_ok");
  EXPECT_EQ(ask("request_facility.php", "&facility=6&facility_num=1"), "request_ok");
  EXPECT_EQ(ask("request_facility.php", "&facility=4&facility_num=3"), "request_ok");
  // The four accepted requests together cost 14 credits. The refused one must not have cost
  // anything, or the sum would not fit.
  EXPECT_EQ(head(kCredits), credits - 2 - 3 - 9);
  const Tokens built = holding(0);
  EXPECT_EQ(built[kLounge], "1");
  EXPECT_EQ(built[kDepot], "1");
  EXPECT_EQ(built[kTanks], "3");
  // Refused although it is just one more than the three tanks held, so the limit here is on the
  // total, unlike that of the counters above.
  EXPECT_EQ(ask("request_facility.php", "&facility=4&facility_num=4"), "bad_value:facility_num");

  // Giving up is free; lowering fuel tanks to none leaves nothing negative.
  for (const char* kind : {"3", "6", "4", "1"}) {
    EXPECT_EQ(ask("request_facility.php", std::string("&facility=") + kind + "&facility_num=0"),
              "request_ok")
        << kind;
  }
  // Still 14 below the start: giving holdings up costs nothing and brings no credits back.
  EXPECT_EQ(head(kCredits), credits - 14);
  EXPECT_EQ(ask("request_facility.php", "&facility=4&facility_num=-1"), "bad_value:facility_num");
  EXPECT_EQ(holding(0)[kTanks], "0");
  // Nor anything at a place without an airport.
  EXPECT_EQ(ask("request_facility.php", "&facility=5&facility_num=1", 1), "no_airport");
}

TEST_F(AirportAreaTest, ABusinessIsTheCitysBoughtOnceAndSoldBackForNinetyPercent) {
  const std::int64_t cash = head(kCash);
  EXPECT_EQ(ask("buy_subbiz.php", "&subbiz=0"), "buy_ok");
  // The price is taken from the fall in cash, so the test holds whatever the hub's city charges.
  const std::int64_t price = cash - head(kCash);
  EXPECT_GT(price, 0);
  // The business belongs to the city, so it shows at its three places, even those without an
  // airport.
  for (int place = 0; place < 3; ++place) EXPECT_EQ(holding(place)[kHotel], "1") << place;
  EXPECT_EQ(ask("buy_subbiz.php", "&subbiz=0"), "already_owned");
  EXPECT_EQ(ask("sell_subbiz_1.php", "&subbiz=0"), "sell_ok");
  // Multiplying before dividing keeps the rounding to the last step: a price of 1005 gives 9045 /
  // 10 = 904, where dividing first would give 900.
  EXPECT_EQ(head(kCash), cash - price + price * 9 / 10);
  EXPECT_EQ(holding(1)[kHotel], "0");
  EXPECT_EQ(ask("sell_subbiz_1.php", "&subbiz=0"), "not_owned");
  EXPECT_EQ(ask("buy_subbiz.php", "&subbiz=3"), "bad_value:subbiz");
}

TEST_F(AirportAreaTest, TheOwnerSetsNextMonthsPricesAndABannerThatKeepsTheRepliesWhole) {
  // The text ends in an open banner= so that each request can append its own banner.
  const std::string prices =
      "&slot_cost_next=11&office_cost_next=33&counter_cost_next=22&lounge_cost_next=44&"
      "warehouse_cost_next=55&banner=";
  EXPECT_EQ(ask("manage_airport.php", prices + "Hello", 0), "not_owner") << "a state airport";
  ownAirportAtPlaceOne();
  // %26 is an encoded &, which must reach the table as a plain character and not split the form.
  EXPECT_EQ(ask("manage_airport.php", prices + "Fly %26 save", 1), "manage_airport_ok");
  // %60 is the backtick that separates the fields of a reply; stored in a banner, it would shift
  // the fields behind it.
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
  // The row still holds the one accepted request, so the refused ones after it changed nothing.
  // The prices differ from each other, which would show two columns being swapped.
  EXPECT_EQ(row.integer(0), 11);
  EXPECT_EQ(row.integer(1), 33);
  EXPECT_EQ(row.integer(2), 22);
  EXPECT_EQ(row.text(3), "Fly & save");
}

// Magadan: business 1 and tourism 2, so its airport is cheap to found and its state airport of
// level 1 cheap to buy.
constexpr int kMagadan = 333;

// Adds the founding, buying, renaming and selling of airports in Magadan, a city away from the
// player's hub where the player starts without an airport or slots.
class AirportOwnershipTest : public AirportAreaTest {
 protected:
  std::string at(const std::string& script, int place, const std::string& more = "") {
    return post(player.server(), "airport/" + script,
                player.login() + "&city=" + std::to_string(kMagadan) +
                    "&airport=" + std::to_string(place) + more);
  }
  // The airport of a place as the download tells it: owner id, name, code, level and the
  // fields after them up to the next month's prices.
  Tokens airport(int place) {
    // Looks token by token for the city followed by the place, and takes up to 40 tokens from
    // there. In the result, 3 is the owner's company, 4 the name, 5 the code, 6 the background, 7
    // the banner, 8 the style and 9 the level. An airport that is not found gives an empty list,
    // so tests check the size before they index it.
    const Tokens t = downloadTokens(player, 106);
    for (std::size_t k = 1; k + 2 < t.size(); ++k) {
      if (t[k] == std::to_string(kMagadan) && t[k + 1] == std::to_string(place))
        return Tokens(t.begin() + static_cast<long>(k),
                      t.begin() + static_cast<long>(std::min(k + 40, t.size())));
    }
    return {};
  }
  std::string name(const std::string& text) { return "&airport_name=" + text; }
};

TEST_F(AirportOwnershipTest, AnAirportIsFoundedInTwelveHoursAndUpgradedInTwo) {
  const std::int64_t cash = head(kCash);
  const std::int64_t credits = head(kCredits);
  // The answer names the price in cash and credits, and founding takes just that: 55000 and 5,
  // both charged when the work starts.
  EXPECT_EQ(at("check_new_airport_2", 1), "55000` 5` empty");
  const std::string form = "&airport_code=MGD&airport_style=1&background_img=4";
  // Each refused form breaks one rule: a name of three letters, a name with a backtick, a code
  // with small letters and a digit.
  EXPECT_EQ(at("build_airport_2.php", 1, name("Abc") + form), "bad_value:airport_name");
  EXPECT_EQ(at("build_airport_2.php", 1, name("Ab%60cd") + form), "bad_value:airport_name");
  EXPECT_EQ(at("build_airport_2.php", 1,
               name("Sokol Field") + "&airport_code=mg1&airport_style=1&background_img=4"),
            "bad_value:airport_code");
  EXPECT_EQ(at("build_airport_2.php", 0, name("Sokol Field") + form), "build_airport_fail")
      << "the state's airport stands there";
  EXPECT_EQ(at("build_airport_2.php", 1, name("Sokol Field") + form), "build_airport_ok");
  EXPECT_EQ(head(kCash), cash - 55'000);
  EXPECT_EQ(head(kCredits), credits - 5);
  EXPECT_EQ(at("build_airport_2.php", 2, name("Sokol Two") + form), "build_airport_fail")
      << "one work at a time";
  EXPECT_EQ(at("check_new_airport_2", 1), "occupied");
  EXPECT_EQ(at("upgrade_airport_3.php", 1, "&airport_style=0"), "work_running");
  EXPECT_EQ(at("sell_airport.php", 1), "work_running");
  const Tokens built = airport(1);
  ASSERT_GT(built.size(), 12u);
  EXPECT_EQ(built[4], "Sokol Field");
  EXPECT_EQ(built[5], "MGD");
  // The level reads -2 while the airport is being built, so a screen can tell the work from a
  // finished airport.
  EXPECT_EQ(built[9], "-2");

  // Twelve hours are 43,200 seconds: 43,100 is too early, and 101 more make 43,201.
  passSeconds(43'100);
  EXPECT_EQ(post(player.server(), "airport/build_airport_done.php", player.login()),
            "build_not_due");
  passSeconds(101);
  EXPECT_EQ(post(player.server(), "airport/build_airport_done.php", player.login()),
            "build_airport_done_ok");
  // With build=1 the first figure is the price of the upgrade, the same 20,000 that leaves the
  // cash below.
  EXPECT_EQ(at("get_airport_info.php", 1, "&build=1"), "20000` 350` get_airport_info_ok");
  const std::int64_t before = head(kCash);
  EXPECT_EQ(at("upgrade_airport_3.php", 1, "&airport_style=0"), "upgrade_airport_ok");
  EXPECT_EQ(head(kCash), before - 20'000);
  // One second more than two hours. Unlike the founding, the upgrade needs no closing request
  // before the new level shows.
  passSeconds(7'201);
  EXPECT_EQ(at("get_airport_info.php", 1, "&build=0"), "75000` 350` 1` 6` get_airport_info_ok");
  const Tokens upgraded = airport(1);
  EXPECT_EQ(upgraded[8], "0") << "the style chosen";
  EXPECT_EQ(upgraded[9], "1");
}

TEST_F(AirportOwnershipTest, AStateAirportIsBoughtRenamedAndSoldBackForNinetyPercent) {
  const std::int64_t cash = head(kCash);
  const std::int64_t credits = head(kCredits);
  EXPECT_EQ(at("sell_airport.php", 0), "not_owner");
  EXPECT_EQ(at("rename_airport_2.php", 0,
               name("Sokol Gate") + "&airport_code=SKG&airport_style=1&background_img=18"),
            "not_owner");
  EXPECT_EQ(at("buy_airport.php", 0), "buy_airport_ok");
  EXPECT_EQ(head(kCash), cash - 75'000);
  EXPECT_EQ(head(kCredits), credits - 6);
  EXPECT_EQ(at("buy_airport.php", 0), "buy_airport_fail") << "no longer the state's";
  Tokens bought = airport(0);
  ASSERT_GT(bought.size(), 33u);
  EXPECT_EQ(bought[3], player.company);
  EXPECT_EQ(bought[7], "") << "no banner";
  // The next month's prices start at the airport's: slot, office, counter, lounge, warehouse.
  const std::pair<std::size_t, std::size_t> next[] = {
      {25, 16}, {26, 18}, {27, 19}, {28, 20}, {29, 23}};
  for (const auto& [cost, price] : next) EXPECT_EQ(bought[cost], bought[price]) << cost;

  EXPECT_EQ(at("rename_airport_2.php", 0,
               name("Sokol Gate") + "&airport_code=SKG&airport_style=1&background_img=18"),
            "rename_ok");
  bought = airport(0);
  EXPECT_EQ(bought[4], "Sokol Gate");
  EXPECT_EQ(bought[5], "SKG");
  EXPECT_EQ(bought[6], "18");
  EXPECT_EQ(bought[8], "1");

  EXPECT_EQ(at("sell_airport.php", 0), "sell_airport_ok");
  // 67,500 is 90 % of the 75,000 paid, so buying and selling at once loses 7,500.
  EXPECT_EQ(head(kCash), cash - 75'000 + 67'500);
  EXPECT_EQ(at("sell_airport.php", 0), "not_owner");
}

TEST_F(AirportOwnershipTest, TheAirlinesWithSlotsAtAnAirportAreListedWithTheirUse) {
  const std::string london = ask("get_airport_users.php", "");
  // The record is nickname, company, slots held and slots used: the 20 the hub starts with, none
  // in use. The separator in front makes sure the nickname is matched from its beginning.
  EXPECT_NE(london.find("` " + player.nickname + "` " + player.company + "` 20` 0` "),
            std::string::npos)
      << london;
  EXPECT_TRUE(london.ends_with("` get_airport_users_ok"));
  // Nobody holds slots in Magadan, so the list is a count of 0 and the status word, not an error.
  EXPECT_EQ(at("get_airport_users.php", 0), "0` get_airport_users_ok");
}

}  // namespace
}  // namespace vantorra::test
