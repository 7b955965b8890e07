// The requests of the game's hub: what finishes by time and its "done" requests, the order's
// cancelling and express delivery, the airport figures, the mail poll, the detail unlock, the
// tutorial's end, the account change and leaving a channel.
#include <gtest/gtest.h>

#include <ctime>

#include "StandinFixture.h"
#include "core/protocol/LogoUpload.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

// Fields of reply 101.
constexpr std::size_t kTutorialDone = 7;
constexpr std::size_t kCredits = 11;
constexpr std::size_t kCash = 9;
constexpr std::size_t kName = 13;
constexpr std::size_t kLogo = 15;
constexpr std::size_t kStyle = 18;
constexpr std::size_t kColor0 = 19;
// The level sent as invest_svc sits in the next token, read below as kAdLevel + 1.
constexpr std::size_t kAdLevel = 24;
constexpr std::size_t kSalaryLevel = 27;
// The two tokens after it hold the fuel in the tanks and its average price, read as + 1 and + 2 in
// the fuel test.
constexpr std::size_t kEmployeeLevel = 28;

constexpr int kLondon = 397;

// Real time in whole seconds, the form in which due times are written to the database. Adding 3600
// keeps work from falling due by itself while a test runs.
std::int64_t now() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

class HubRequestsTest : public StandinTest {
 protected:
  HubRequestsTest() : StandinTest({"--control"}) {}

  void SetUp() override {
    StandinTest::SetUp();
    join(player);
  }

  // Posts to the server of the player's channel with the login in front. `more` is joined on as it
  // is, so it must begin with & and carry values already escaped.
  std::string ask(const std::string& path, const std::string& more = "") {
    return post(player.server(), path, player.login() + more);
  }
  // Downloads anew on each call, so it shows what the last request left; tokens kept from an
  // earlier call do not change.
  Tokens head() { return downloadTokens(player, 101); }

  // Rows written while the stand-in is stopped: until the order and airport screens exist,
  // the one way to have an order or airport work.
  template <class Write>
  void writeRows(Write write) {
    writeForCompany(player, write);
  }
  // `count` aircraft of model 96 on order until `due`, worth `value` each, from id `first`.
  static void order(standin::Database& db, std::int64_t company, int first, int count,
                    std::int64_t due, std::int64_t value) {
    for (int id = first; id < first + count; ++id) {
      // Status 1 together with delivery_due makes the row an aircraft on order; once delivered it
      // reads 0 in reply 103.
      db.run(
          "INSERT INTO planes (company_id, id, model, status, value, lifespan, satisfaction, "
          "seats0, seats1, seats2, pitch0, pitch1, pitch2, delivery_due) VALUES "
          "(?, ?, 96, 1, ?, 240, 800, 180, 0, 0, 28, 0, 0, ?)",
          company, id, value, due);
    }
  }

  TestPlayer player;
};

TEST_F(HubRequestsTest, AnOrderIsDoneByTimeOrExpressAndCancellingGivesItsPriceBack) {
  writeRows([](standin::Database& db, std::int64_t company) {
    order(db, company, 1, 6, now() + 3600, 30000);
  });
  // The hour is not over, and the refusal leaves the order open for the express request that
  // follows.
  EXPECT_EQ(ask("plane/order_done.php"), "order_not_due");

  // Six aircraft cost two credits, and come in a second: asked for at once, they are there.
  ASSERT_EQ(ask("plane/order_change_express_2.php"), "order_change_express_ok");
  // The player starts with 100 credits.
  EXPECT_EQ(head()[kCredits], "98");
  EXPECT_EQ(ask("plane/order_done.php"), "order_done_ok");
  // Nothing is on order any more, yet a repeated done request still gets its ok, while express and
  // cancel below answer no_order.
  EXPECT_EQ(ask("plane/order_done.php"), "order_done_ok") << "asked again";
  const Tokens fleet = downloadTokens(player, 103);
  EXPECT_EQ(fleet[0], "6");
  EXPECT_EQ(fleet[3], "0") << "the first aircraft is in service";
  EXPECT_EQ(ask("plane/order_change_express_2.php"), "no_order");
  EXPECT_EQ(ask("plane/cancel_plane_order.php"), "no_order");

  // The rows that follow go in by SQL alone, which charges nothing, so the refund is exactly 2 ×
  // 45,000 = 90,000 on top of this figure.
  const std::string cash = head()[kCash];
  writeRows([](standin::Database& db, std::int64_t company) {
    order(db, company, 7, 2, now() + 3600, 45000);
  });
  // The reply is the new cash, the credits and the status word. Its size is asserted before the
  // tokens are read, as a refusal would bring fewer.
  const Tokens cancelled = tokensOf(ask("plane/cancel_plane_order.php"));
  ASSERT_EQ(cancelled.size(), 3u);
  EXPECT_EQ(cancelled[0], std::to_string(std::stoll(cash) + 90000));
  EXPECT_EQ(cancelled[1], "98");
  EXPECT_EQ(cancelled[2], "cancel_order_ok");
  // Aircraft 7 and 8 are gone with their order, and the six delivered ones stay.
  EXPECT_EQ(downloadTokens(player, 103)[0], "6");
  EXPECT_EQ(head()[kCash], cancelled[0]);
}

TEST_F(HubRequestsTest, SlotRequestsAndAirportWorkFinishByTimeAndTheirDoneRequestsConfirm) {
  const std::int64_t soon = now() + 3600;
  writeRows([&](standin::Database& db, std::int64_t company) {
    db.run("UPDATE presence SET slots_requested = 10, slot_request_due = ? WHERE company_id = ?",
           soon, company);
    // Level -1 with a work_due marks the airport as still being built; its done request opens it
    // at level 0. Place 1 is the airport=1 of the requests below.
    db.run(
        "INSERT INTO airports (channel, city, place, owner_company_id, owner_label, name, code, "
        "background, level, slot_capacity, slot_price, office_price, counter_price, "
        "lounge_price, fuel_tank_price, maintenance_price, cargo_storage_price, work_due) "
        "VALUES (1, ?, 1, ?, 'Sky Line', 'Thames Field', 'THF', 2, -1, 0, 3, 40, 20, 150, 200, "
        "300, 100, ?)",
        kLondon, company, soon);
  });
  EXPECT_EQ(ask("airport/build_airport_done.php"), "build_not_due");
  // `soon` was read earlier, so a clock moved on by the same 3600 seconds has reached it, and both
  // the slots and the building are due.
  ASSERT_EQ(tokensOf(control("clock", "seconds=3600")).back(), "clock_ok");
  EXPECT_EQ(ask("airport/request_slot_done.php"), "request_done_ok");
  EXPECT_EQ(ask("airport/request_slot_done.php"), "request_done_ok") << "asked again";
  // This also shows that the repeated request granted nothing twice: 20 + 10 = 30, not 40.
  EXPECT_EQ(downloadTokens(player, 102)[3], "30") << "the hub's 20 slots and the 10 granted";
  EXPECT_EQ(ask("airport/build_airport_done.php"), "build_airport_done_ok");

  const std::string place = "&city=" + std::to_string(kLondon) + "&airport=1";
  EXPECT_EQ(ask("airport/get_airport_info.php", place + "&build=0"),
            "50000` 200` 0` 5` get_airport_info_ok")
      << "the new airport opened at level 0";
  EXPECT_EQ(ask("airport/get_airport_info.php", place + "&build=1"),
            "20000` 350` get_airport_info_ok");
  EXPECT_EQ(ask("airport/check_new_airport_2", place), "occupied");
  const Tokens empty = tokensOf(
      ask("airport/check_new_airport_2", "&city=" + std::to_string(kLondon) + "&airport=2"));
  ASSERT_EQ(empty.size(), 3u);
  EXPECT_GT(std::stoi(empty[0]), 0);
  EXPECT_EQ(empty[1], "5");
  EXPECT_EQ(empty[2], "empty");
  // A free place has no figures to show, so this request answers no_airport where the check above
  // said empty.
  EXPECT_EQ(ask("airport/get_airport_info.php",
                "&city=" + std::to_string(kLondon) + "&airport=2&build=0"),
            "no_airport");
  EXPECT_EQ(ask("airport/check_new_airport_2", "&city=460&airport=2"), "bad_value:city");
}

TEST_F(HubRequestsTest, TheMailPollTheDetailUnlockAndTheTutorialsEnd) {
  const Tokens quiet = tokensOf(ask("message/check_message_4.php"));
  ASSERT_EQ(quiet.size(), 6u);
  EXPECT_EQ(quiet[0], "0");
  EXPECT_EQ(quiet[1], "0");
  EXPECT_EQ(quiet[2].size(), 14u) << "the clock's date-time";
  // Compared with the version check's own reply, so that no version number has to be written here.
  EXPECT_EQ(quiet[3], tokensOf(post(0, "login/check_version_2.php", ""))[0]);
  EXPECT_EQ(quiet[4], "0");
  EXPECT_EQ(quiet[5], "mail_check_ok");
  writeRows([](standin::Database& db, std::int64_t company) {
    // One credit pays for exactly one unlock: the first request below takes it from 1 to 0, and
    // the second is refused.
    db.run("UPDATE companies SET new_mail = 1, credits = 1 WHERE id = ?", company);
  });
  EXPECT_EQ(tokensOf(ask("message/check_message_4.php"))[0], "1");

  EXPECT_EQ(ask("info/allow_competitor_detail.php"), "allow_competitor_detail_ok");
  EXPECT_EQ(head()[kCredits], "0");
  EXPECT_EQ(ask("info/allow_competitor_detail.php"), "not_enough_credits");

  EXPECT_EQ(head()[kTutorialDone], "0");
  EXPECT_EQ(ask("login/tutorial_done.php"), "tutorial_done_ok");
  EXPECT_EQ(head()[kTutorialDone], "1");
}

TEST_F(HubRequestsTest, AnAlarmIsRemovedOnlyForItsOwnCompany) {
  writeRows([](standin::Database& db, std::int64_t company) {
    db.run("INSERT INTO alarms (id, company_id, kind, turn) VALUES (500, ?, 10, 1)", company);
    db.run(
        "INSERT INTO alarms (id, company_id, kind, turn) "
        "SELECT 501, id, 12, 1 FROM companies WHERE id <> ? LIMIT 1",
        company);
  });
  // Another company's alarm gets the same answer as one that is already gone.
  EXPECT_EQ(ask("info/remove_alarm.php", "&db_index=501"), "no_such_alarm");
  EXPECT_EQ(ask("info/remove_alarm.php", "&db_index=500"), "remove_alarm_ok");
  EXPECT_EQ(ask("info/remove_alarm.php", "&db_index=500"), "no_such_alarm");
  EXPECT_EQ(ask("info/remove_alarm.php", "&db_index=x"), "bad_value:db_index");
}

TEST_F(HubRequestsTest, TheStaffAndInvestmentLevelsAreKeptWithinTheirRange) {
  EXPECT_EQ(ask("invest/change_human.php", "&salary_rate=3&employee_rate=4"), "change_human_ok");
  EXPECT_EQ(ask("invest/change_invest.php", "&invest_adv=1&invest_svc=2"), "change_invest_ok");
  // A refused request stores none of its values: the levels read below are still 3 and 4, not 5
  // and 0.
  EXPECT_EQ(ask("invest/change_human.php", "&salary_rate=5&employee_rate=0"),
            "bad_value:salary_rate");
  EXPECT_EQ(ask("invest/change_invest.php", "&invest_adv=1"), "missing_key:invest_svc");
  const Tokens t = head();
  EXPECT_EQ(t[kSalaryLevel], "3");
  EXPECT_EQ(t[kEmployeeLevel], "4");
  EXPECT_EQ(t[kAdLevel], "1");
  EXPECT_EQ(t[kAdLevel + 1], "2");
}

TEST_F(HubRequestsTest, FuelIsBoughtIntoTheTanksAtThreeQuartersOfTheWorldPrice) {
  EXPECT_EQ(ask("invest/buy_fuel_2.php", "&fuel_buy_amount=1"), "no_room") << "no tank yet";
  writeRows([](standin::Database& db, std::int64_t company) {
    db.run("UPDATE presence SET fuel_tanks = 2 WHERE company_id = ?", company);
    db.run("UPDATE companies SET cash = 10000, fuel_held = 20, fuel_avg_price = 600 WHERE id = ?",
           company);
    // With no WHERE the price is the same in every month, so the sums hold whichever month is
    // current: 1000 × 3/4 = 750.
    db.run("UPDATE world_months SET fuel_price = 1000");
  });
  // 10 Mℓ at 750 into 20 held at 600: (12,000 + 7,500 + 0.5) / 30 = 650.
  EXPECT_EQ(ask("invest/buy_fuel_2.php", "&fuel_buy_amount=10"), "buy_fuel_ok");
  Tokens t = head();
  // 10,000 - 10 × 750 = 2,500.
  EXPECT_EQ(t[kCash], "2500");
  EXPECT_EQ(std::stod(t[kEmployeeLevel + 1]), 30);
  EXPECT_EQ(t[kEmployeeLevel + 2], "650");
  // 4 × 750 = 3,000 is more than the 2,500 left, though the tanks have room; 3 × 750 = 2,250 fits
  // and leaves 250.
  EXPECT_EQ(ask("invest/buy_fuel_2.php", "&fuel_buy_amount=4"), "not_enough_cash");
  EXPECT_EQ(ask("invest/buy_fuel_2.php", "&fuel_buy_amount=3"), "buy_fuel_ok");
  EXPECT_EQ(ask("invest/buy_fuel_2.php", "&fuel_buy_amount=0"), "bad_value:fuel_buy_amount");
  t = head();
  EXPECT_EQ(t[kCash], "250");
  EXPECT_EQ(std::stod(t[kEmployeeLevel + 1]), 33);
  // A fraction stored is topped up whole, as the panel's fill-up chooses: 20.5 held in 40 take 20.
  writeRows([](standin::Database& db, std::int64_t company) {
    db.run("UPDATE companies SET cash = 100000, fuel_held = 20.5 WHERE id = ?", company);
  });
  // The room of 19.5 counts as 20, so 21 is one too many. The cash would cover 21 × 750 = 15,750,
  // so the refusal can only come from the tanks.
  EXPECT_EQ(ask("invest/buy_fuel_2.php", "&fuel_buy_amount=21"), "no_room");
  EXPECT_EQ(ask("invest/buy_fuel_2.php", "&fuel_buy_amount=20"), "buy_fuel_ok");
}

TEST_F(HubRequestsTest, TheLiveryAndLogoChangeAsFormOrPictureAndACustomLogoCostsTenCredits) {
  const std::string livery = "&style=2&color0=1&color1=2&color2=3";
  // The company keeps its own name and code here, and they do not count as taken; Veltrin Air
  // below belongs to another airline.
  EXPECT_EQ(ask("change_user_info/register_company2_no_image_2.php",
                "&name=Sky+Line&code=SKY" + livery + "&logo_idx=12"),
            "register_ok");
  Tokens t = head();
  EXPECT_EQ(t[kLogo], "12");
  EXPECT_EQ(t[kStyle], "2");
  EXPECT_EQ(t[kColor0], "1");
  EXPECT_EQ(ask("change_user_info/register_company2_no_image_2.php",
                "&name=Veltrin+Air&code=SKY" + livery + "&logo_idx=12"),
            "used_company_name");
  // Logo -1 stands for a custom picture, so it is accepted only once one is stored, as the last
  // request of this test shows.
  EXPECT_EQ(ask("change_user_info/register_company2_no_image_2.php",
                "&name=Sky+Line&code=SKY" + livery + "&logo_idx=-1"),
            "bad_value:logo_idx")
      << "no custom picture to keep";

  // The picture as the game sends it: no name or code, the logo under the company's file name.
  std::string png("\x89PNG\r\n\x1a\n", 8);
  // Filler: the upload is accepted with nothing but the signature of a real PNG in front.
  png += std::string(400, 'x');
  // Style and colours differ from the livery above, so the style read back must come from this
  // upload.
  const std::string body = logoUploadBody(player.id, player.password, player.channel,
                                          {.name = "", .code = "", .style = 1, .colors = {4, 5, 6}},
                                          player.company, png);
  // The content type is passed as a bare value, so 14 characters are cut off its front, the length
  // of "Content-Type: ".
  const StandinReply uploaded =
      standin.post(player.server(), "RU_Dodove/change_user_info/register_company2_4.php", body,
                   std::string(kLogoUploadContentType.substr(14)));
  EXPECT_EQ(uploaded.body, "register_ok");
  t = head();
  EXPECT_EQ(t[kLogo], "-1");
  EXPECT_EQ(t[kName], "Sky Line");
  EXPECT_EQ(t[kStyle], "1");
  // 100 - 10 = 90: the earlier change to built-in logo 12 cost nothing.
  EXPECT_EQ(t[kCredits], "90");
  const StandinReply own = standin.post(0, "RU_Dodove/login/logo_download.php", player.login());
  EXPECT_EQ(own.body, png);
  EXPECT_EQ(ask("change_user_info/register_company2_no_image_2.php",
                "&name=Sky+Line&code=SKY" + livery + "&logo_idx=-1"),
            "register_ok")
      << "the custom picture is kept";
}

TEST_F(HubRequestsTest, LeavingAChannelRemovesTheCompanyWithEverythingItHad) {
  writeRows([](standin::Database& db, std::int64_t company) {
    order(db, company, 1, 1, now() + 3600, 30000);
  });
  // The channel must be the one the player is in, and the refusal removes nothing.
  EXPECT_EQ(ask("change_user_info/remove_userinfo_in_channel.php", "&channel=1001"),
            "bad_value:channel");
  ASSERT_EQ(ask("change_user_info/remove_userinfo_in_channel.php", "&channel=1"), "remove_ok");
  EXPECT_EQ(loginStatus(player), "-1` login_ok");
  // The name is free again, and the player may found a company anew.
  enterChannel(player);
  // Founds the company under the same name and code, which would be refused as taken if the old
  // one were still there.
  foundCompany(player);
  chooseHub(player);
  EXPECT_EQ(loginStatus(player), "1` login_ok_ch_hb");
  // The aircraft on order went with the old company.
  EXPECT_EQ(downloadTokens(player, 103)[0], "0");
  EXPECT_EQ(downloadTokens(player, 102)[0], "1") << "only the new hub";
}

}  // namespace
}  // namespace vantorra::test
