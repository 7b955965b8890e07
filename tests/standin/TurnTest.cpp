// The turn over HTTP: settled when it falls due, when the stand-in comes back after missing one,
// or when the control asks; the refusal while it runs; the end of a channel; the control itself.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "StandinFixture.h"
#include "core/rules/Calendar.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

constexpr char kTurnOver[] = "Sorry. Now the turn over process is on going.";

DateTime dateTimeOf(const std::string& token) {
  return std::stoll(token);
}

class TurnTest : public StandinTest {
 protected:
  TurnTest() : StandinTest({"--control"}) {}

  DateTime serverNow(const TestPlayer& p) {
    return dateTimeOf(tokensOf(post(p.server(), "login/get_server_time.php", p.login()))[0]);
  }
};

TEST_F(TurnTest, AForcedTurnSettlesTheMonthAndTheNextOneBeginsNow) {
  TestPlayer p;
  join(p);
  ASSERT_EQ(control("fill", "userid=pilot01&planes=4&routes=2"), "4` 2` fill_ok");
  const auto head = downloadTokens(p, 101);
  ASSERT_EQ(head[2], "0");

  const auto turned = tokensOf(control("turn", "channel=1"));
  ASSERT_EQ(turned.size(), 3u);
  EXPECT_EQ(turned[0], "1");
  EXPECT_EQ(turned[2], "turn_ok");
  const auto turn = turnOf(p);
  EXPECT_EQ(turn, (std::vector<std::string>{"1", turned[1], "get_turn_ok"}));
  const std::int64_t toNext = getTimeInterval(serverNow(p), dateTimeOf(turn[1]));
  EXPECT_GT(toNext, 590);
  EXPECT_LE(toNext, 600);

  // Reply 101: the new turn and its time, the statement of the month, a world month more, and
  // the month in the company's history.
  const auto t = downloadTokens(p, 101);
  EXPECT_EQ(t[2], "1");
  EXPECT_EQ(t[3], turned[1]);
  EXPECT_GT(std::stoll(t[31]), 0) << "passenger income";
  for (std::size_t line = 0; line < 13; ++line) EXPECT_EQ(t[31 + line], t[44 + line]) << line;
  const std::size_t months = std::stoul(t[62]);
  EXPECT_EQ(months, std::stoul(head[62]) + 1);
  const std::size_t w = 63 + 5 * months;
  EXPECT_EQ(t[w], t[10]) << "the company's value of the closed month";
  EXPECT_GT(std::stoll(t[w + 60]), 0) << "its passengers";
  // Reply 104: the route's month.
  const auto routes = downloadTokens(p, 104);
  EXPECT_GT(std::stoll(routes[1 + 3 + 32]), 0) << "passengers of the last month";
  // Reply 105: the turn's bonus is the cash bonus of a company's first turns.
  const auto news = downloadTokens(p, 105);
  const std::size_t n = std::stoul(news[3221]);
  const std::size_t notices = std::stoul(news[3222 + 5 * n]);
  EXPECT_EQ(news[3222 + 5 * n + 1 + 2 * notices], "2");
}

TEST_F(TurnTest, GameRequestsAreToldToWaitWhileTheirServerSettles) {
  TestPlayer p;
  join(p);
  TestPlayer other{.id = "pilot02",
                   .nickname = "Pilot Two",
                   .channel = 1001,
                   .company = "Far Line",
                   .code = "FAR"};
  join(other);

  // The refusal is looked for once the forced turn has surely begun: a request that came before
  // waits for the month to be settled and gets the new turn.
  bool refused = false;
  int turns = 0;
  while (!refused && turns < 3) {
    std::atomic<bool> settled{false};
    std::string turned;
    std::thread turn([&] {
      turned = control("turn", "channel=1&hold=2000");
      settled = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    while (!settled && !refused) {
      const std::string reply = post(0, "info/get_turn.php", p.login());
      refused = reply == kTurnOver;
      EXPECT_TRUE(refused || reply.ends_with("` get_turn_ok")) << reply;
    }
    if (refused) {
      // Every request to that server, any path; the other server answers once the month is
      // settled.
      EXPECT_EQ(post(0, "login/check_version_2.php", ""), kTurnOver);
      EXPECT_EQ(post(0, "nowhere/at_all.php", ""), kTurnOver);
      EXPECT_TRUE(post(1, "info/get_turn.php", other.login()).ends_with("` get_turn_ok"));
    }
    turn.join();
    EXPECT_EQ(tokensOf(turned)[0], std::to_string(++turns));
  }
  EXPECT_TRUE(refused) << "no request met the settlement";
  EXPECT_EQ(turnOf(p)[0], std::to_string(turns));
}

TEST_F(TurnTest, MovingTheClockPastSeveralTurnsSettlesOne) {
  TestPlayer p;
  join(p, Stage::kInChannel);
  const DateTime before = serverNow(p);
  const auto moved = tokensOf(control("clock", "seconds=1900"));
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_GE(getTimeInterval(before, dateTimeOf(moved[0])), 1900);
  EXPECT_GE(getTimeInterval(before, serverNow(p)), 1900);
  const auto turn = turnOf(p);
  EXPECT_EQ(turn[0], "1");
  EXPECT_GT(getTimeInterval(serverNow(p), dateTimeOf(turn[1])), 590);
  // Channel 1001 fell due too, and was settled once.
  EXPECT_EQ(tokensOf(post(1, "initial_set/channel_info_2.php", ""))[3], "361");
}

TEST_F(TurnTest, AChannelEndsAtItsEndTurnAndBecomesThePreviousGame) {
  TestPlayer p;
  join(p);
  ASSERT_EQ(tokensOf(control("set_turn", "channel=1&turn=478"))[0], "478");
  EXPECT_EQ(tokensOf(control("turn", "channel=1"))[0], "479");
  EXPECT_EQ(control("turn", "channel=1"), "channel_ended");
  EXPECT_EQ(downloadTokens(p, 101)[2], "479");
  // Its clock moves on, its turn does not.
  control("clock", "seconds=700");
  EXPECT_EQ(turnOf(p)[0], "479");
  EXPECT_EQ(post(0, "initial_set/channel_info_2.php", ""), "0` get_channel_info_ok");
  EXPECT_EQ(post(0, "initial_set/select_channel_2.php", p.login() + "&channel=1"), "channel_ended");

  // The player starts again elsewhere; the ended game is its previous one.
  EXPECT_EQ(post(0, "initial_set/select_channel_2.php", p.login() + "&channel=1001"),
            "channel_sel_ok");
  EXPECT_EQ(loginStatus(p), "1001` login_ok_ch");
  EXPECT_EQ(post(0, "login/check_pre_channel.php", p.login()), "yes_pre_channel");
  EXPECT_EQ(post(0, "login/check_server.php", p.login() + "&pre_ch=1"), "2` 0` check_server_ok");
  EXPECT_EQ(post(0, "login/check_login_2.php", p.login() + "&pre_ch=1"), "1` login_ok_ch_hb");
  // Logged in to the previous game, the requests without a pre_ch speak of it: its turn and its
  // logo, on its server.
  EXPECT_EQ(turnOf(p)[0], "479");
  EXPECT_EQ(post(0, "login/logo_download.php", p.login()), "no_logo");
  EXPECT_EQ(post(0, "info/get_other_company_logo.php", p.login() + "&company_name=Nobody+Air"),
            "no_company");
  // Back in the current game, they speak of that one.
  EXPECT_EQ(post(1, "login/check_login_2.php", p.login() + "&pre_ch=0"), "1001` login_ok_ch");
  EXPECT_EQ(post(0, "info/get_turn.php", p.login()), "wrong_server");
  EXPECT_EQ(tokensOf(post(1, "info/get_turn.php", p.login()))[0],
            tokensOf(post(1, "initial_set/channel_info_2.php", ""))[3]);
}

TEST_F(TurnTest, ASpoiledReplyStillCarriesOutItsRequest) {
  TestPlayer p;
  join(p, Stage::kInChannel);
  const std::string login = p.login() + "&pre_ch=0";
  ASSERT_EQ(control("spoil", "how=cut&path=RU_Dodove/login/check_login_2.php"), "spoil_ok");
  EXPECT_EQ(post(0, "login/get_server_time.php", p.login()).ends_with("get_time_ok"), true)
      << "another path is not spoiled";
  EXPECT_EQ(post(0, "login/check_login_2.php", login), "1");
  EXPECT_EQ(post(0, "login/check_login_2.php", login), "1` login_ok_ch") << "only once";

  ASSERT_EQ(control("spoil", "how=sorry"), "spoil_ok");
  EXPECT_EQ(post(1, "login/check_login_2.php", login), kTurnOver);

  // The company is registered though its answer is lost.
  ASSERT_EQ(control("spoil", "how=http_error"), "spoil_ok");
  const StandinReply lost =
      standin.post(0, "RU_Dodove/initial_set/register_company_no_image_2.php",
                   p.login() +
                       "&name=Sky+Line&code=SKY&style=0&color0=1&color1=2&color2=3"
                       "&logo_idx=9");
  EXPECT_EQ(lost.status, 500);
  EXPECT_EQ(lost.body, "");
  EXPECT_EQ(loginStatus(p), "1` login_ok_ch_co");
}

TEST_F(TurnTest, ControlRefusesWhatItCannotDo) {
  TestPlayer p;
  join(p, Stage::kCompany);
  struct Case {
    const char* name;
    const char* body;
    const char* reply;
  } cases[] = {
      {"clock", "seconds=0", "bad_value:seconds"},
      {"clock", "", "missing_key:seconds"},
      {"turn", "channel=7", "no_such_channel"},
      {"set_turn", "channel=1&turn=480", "bad_value:turn"},
      {"set_turn", "channel=1001&turn=359", "bad_value:turn"},
      {"fill", "userid=nobody", "userinfo_mismatch"},
      {"fill", "userid=pilot01", "no_hub"},
      {"fill", "userid=pilot01&planes=8001", "bad_value:planes"},
      {"spoil", "how=melt", "bad_value:how"},
      {"nothing", "", "unknown_request"},
  };
  for (const Case& c : cases) EXPECT_EQ(control(c.name, c.body), c.reply) << c.name;
  EXPECT_EQ(turnOf(p)[0], "0");
}

// A short turn, so that turns fall due by time alone while the test waits.
class RealTimeTurnTest : public StandinTest {
 protected:
  // Long enough that a slow start under a loaded machine does not let a second turn pass before
  // the first reply.
  RealTimeTurnTest() : StandinTest({"--turn-seconds", "4"}) {}
};

TEST_F(RealTimeTurnTest, TurnsFallDueByTimeAndOneMissedWhileStoppedIsSettledOnceAtStart) {
  TestPlayer p;
  join(p, Stage::kInChannel);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (turnOf(p)[0] == "0" && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_NE(turnOf(p)[0], "0") << "no turn by time";
  ASSERT_EQ(standin.stop(), 0);
  const std::int64_t stoppedAt = [&] {
    standin::Database db(data.file("standin.sqlite"));
    return db.count("SELECT current_turn FROM channels WHERE number = 1");
  }();
  // Several turns fall due while it is stopped.
  std::this_thread::sleep_for(std::chrono::milliseconds(9000));
  ASSERT_TRUE(standin.start());
  const auto turn = turnOf(p);
  EXPECT_EQ(turn[0], std::to_string(stoppedAt + 1));
  EXPECT_GT(
      getTimeInterval(dateTimeOf(tokensOf(post(0, "login/get_server_time.php", p.login()))[0]),
                      dateTimeOf(turn[1])),
      0);
}

}  // namespace
}  // namespace vantorra::test
