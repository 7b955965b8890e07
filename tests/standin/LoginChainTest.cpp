// The login chain and the registration of a new player, spoken over HTTP to the real program.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>

#include "StandinFixture.h"
#include "core/rules/Calendar.h"

namespace vantorra::test {
namespace {

// Reads the version from the built Info.plist, so the test follows the build. If the file cannot
// be read or has no such key, the result is an empty string, which the caller's size check
// catches.
std::string clientVersion() {
  std::ifstream in(std::string(VANTORRA_BUILT_RESOURCES) + "/Info.plist");
  std::stringstream text;
  text << in.rdbuf();
  std::smatch match;
  // The match keeps iterators into this string, so it needs a name and must live until the result
  // is copied out; a temporary would not do.
  const std::string plist = text.str();
  std::regex_search(plist, match, std::regex("<key>CFBundleVersion</key>\\s*<string>([^<]*)"));
  return match[1];
}

// UTC rather than local time, because it is compared with the server's clock.
DateTime utcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm fields{};
  gmtime_r(&now, &fields);
  // The C fields count years from 1900 and months from 0: January 2000 is tm_year 100 and tm_mon
  // 0.
  return makeDateTime(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
                      fields.tm_min, fields.tm_sec);
}

// The token's digits are the date-time as one number. It has fourteen of them, too many for 32
// bits, hence stoll.
DateTime dateTimeOf(const std::string& token) {
  return std::stoll(token);
}

class LoginChainTest : public StandinTest {};

TEST_F(LoginChainTest, VersionAnswersTheGamesOwnWithNoMaintenance) {
  const std::string version = clientVersion();
  // Stops the test when no version was read, since the comparison below would then be made with an
  // empty one.
  ASSERT_EQ(version.size(), 5u);
  // The resume check sends an empty body, the login none; both are answered alike, on both ports.
  for (int server : {0, 1}) {
    EXPECT_EQ(post(server, "login/check_version_2.php", ""), version + "` 0");
  }
}

TEST_F(LoginChainTest, StatusWordFollowsTheNewPlayersProgress) {
  TestPlayer p;
  p.channel = 1001;
  // The channel is set in `p` only: the join stops at registration, so the servers know of no
  // choice yet and answer -1 in its place.
  join(p, Stage::kRegistered);
  // Found on no server yet: the first.
  EXPECT_EQ(post(0, "login/check_server.php", p.login() + "&pre_ch=0"), "2` 0` check_server_ok");
  EXPECT_EQ(post(0, "login/check_login_2.php", p.login() + "&pre_ch=0"), "-1` login_ok");

  EXPECT_EQ(post(0, "initial_set/select_channel_2.php", p.login() + "&channel=1001"),
            "channel_sel_ok");
  // The channel's number / 1000 is its server.
  EXPECT_EQ(post(0, "login/check_server.php", p.login() + "&pre_ch=0"), "2` 1` check_server_ok");
  EXPECT_EQ(loginStatus(p), "1001` login_ok_ch");
  // Until a company is founded the player may still pick another channel.
  EXPECT_EQ(post(0, "initial_set/select_channel_2.php", p.login() + "&channel=1"),
            "channel_sel_ok");
  // `p` still says 1001 while the player is in channel 1, so server 0 is asked directly.
  EXPECT_EQ(post(0, "login/check_login_2.php", p.login() + "&pre_ch=0"), "1` login_ok_ch");
  // Back to 1001, because the company is registered on server 1 below.
  EXPECT_EQ(post(0, "initial_set/select_channel_2.php", p.login() + "&channel=1001"),
            "channel_sel_ok");

  const std::string company = p.login() + "&" +
                              form({{"name", "Sky Line"},
                                    {"code", "SKY"},
                                    {"style", "0"},
                                    {"color0", "255"},
                                    {"color1", "0"},
                                    {"color2", "0"},
                                    {"logo_idx", "7"}});
  EXPECT_EQ(post(1, "initial_set/register_company_no_image_2.php", company), "register_ok");
  EXPECT_EQ(loginStatus(p), "1001` login_ok_ch_co");
  // Once in a company, the player stays in its channel.
  EXPECT_EQ(post(0, "initial_set/select_channel_2.php", p.login() + "&channel=1"),
            "company_exists");

  EXPECT_EQ(post(1, "initial_set/set_main_city.php", "userid=pilot01&main_city=223"), "set_hub_ok");
  EXPECT_EQ(loginStatus(p), "1001` login_ok_ch_hb");
  // A hub is chosen once; even another city is refused afterwards.
  EXPECT_EQ(post(1, "initial_set/set_main_city.php", "userid=pilot01&main_city=100"),
            "hub_already_set");
  EXPECT_EQ(post(0, "login/check_pre_channel.php", p.login()), "no_pre_channel");
  EXPECT_EQ(post(1, "login/check_login_2.php", p.login() + "&pre_ch=1"), "-1` no_pre_channel");
}

TEST_F(LoginChainTest, NamesTakenOnceAndTextsDecoded) {
  TestPlayer p;
  p.nickname = "Zo\xc3\xab 100%";  // sent as "Zoë 100%25"
  p.company = "Caf\xc3\xa9% Air";
  join(p);
  EXPECT_EQ(downloadTokens(p, 101)[8], p.nickname);
  EXPECT_EQ(downloadTokens(p, 101)[13], p.company);

  const auto account = [](const std::string& id, const std::string& nickname) {
    return form({{"userid", id}, {"passwd", "secret1"}, {"nickname", nickname}, {"class", "1"}});
  };
  // A form body and the one answer that both the name check and the registration must give to it.
  struct Case {
    std::string body;
    const char* reply;
  } cases[] = {
      {account("PILOT01", "Other"), "used_userid"},  // IDs differ in more than case
      {account("pilot02", "zo\xc3\xab 100%"), "used_nickname"},
      {account("pilot02", "wingleader"), "used_nickname"},  // one of the stand-in's own
      {account("Admin", "Other"), "used_userid"},           // names the game gives a meaning
      {account("pilot02", "ALL"), "used_nickname"},
      {account("pilot02", "A+B"), "bad_value:nickname"},
      {account("pilot02", "A&B"), "bad_value:nickname"},
      {account("pilot02", "A`B"), "bad_value:nickname"},
      {account("pilot02", "Ab"), "bad_value:nickname"},
      {account("pil", "Other"), "bad_value:userid"},
      {account("pilot 2", "Other"), "bad_value:userid"},
      {form({{"userid", "pilot02"}, {"passwd", "short"}, {"nickname", "Other"}, {"class", "1"}}),
       "bad_value:passwd"},
  };
  // Each case is refused, so nobody is registered on the way, and pilot02 and the nickname Other
  // stay free for the second player below.
  for (const Case& c : cases) {
    EXPECT_EQ(post(0, "initial_set/check_nickname.php", c.body), c.reply) << c.body;
    EXPECT_EQ(post(0, "initial_set/register_user_ad.php", c.body + "&mac_addr=&device_id="),
              c.reply)
        << c.body;
  }
  // One ID to a device.
  EXPECT_EQ(post(0, "initial_set/register_user_ad.php",
                 account("pilot02", "Other") + "&mac_addr=&device_id=device-pilot01"),
            "used_device_id");

  // This player stops short of founding a company, as the checks of company names and codes need
  // one who has none.
  TestPlayer q;
  q.id = "pilot02";
  q.nickname = "Other";
  join(q, Stage::kInChannel);
  const std::string check = q.login() + "&name=";
  EXPECT_EQ(post(0, "initial_set/check_companyname.php", check + escapeFormValue(p.company)),
            "used_company_name");
  // A bare + in a form value means a space, so the plus itself has to be sent as %2b to reach the
  // name check.
  EXPECT_EQ(post(0, "initial_set/check_companyname.php", check + "Sky%2bLine"), "bad_value:name");
  EXPECT_EQ(post(0, "initial_set/check_companyname.php", check + "Sky%26Line"), "bad_value:name");
  EXPECT_EQ(post(0, "initial_set/check_companyname.php", check + "Cobaltwing%20Air"),
            "used_company_name");
  EXPECT_EQ(post(0, "initial_set/check_companyname.php", check + "national"), "used_company_name");
  const auto company = [&](const std::string& name, const std::string& code) {
    return q.login() + "&" +
           form({{"name", name},
                 {"code", code},
                 {"style", "2"},
                 {"color0", "0"},
                 {"color1", "0"},
                 {"color2", "0"},
                 {"logo_idx", "0"}});
  };
  // The first player's company holds the code SKY. All three requests use the name Sea Line, so
  // the two refusals must not have reserved it, or the last would fail.
  EXPECT_EQ(post(0, "initial_set/register_company_no_image_2.php", company("Sea Line", "SKY")),
            "used_company_code");
  EXPECT_EQ(post(0, "initial_set/register_company_no_image_2.php", company("Sea Line", "sea")),
            "bad_value:code");
  EXPECT_EQ(post(0, "initial_set/register_company_no_image_2.php", company("Sea Line", "SEA")),
            "register_ok");
}

TEST_F(LoginChainTest, ChannelsAreListedByTheirServer) {
  TestPlayer p;
  join(p, Stage::kInChannel);
  // Number, players, current month (from January 1960).
  EXPECT_EQ(post(0, "initial_set/channel_info_2.php", ""), "1` 1` 1` 0` get_channel_info_ok");
  // Month 360 is 30 years after January 1960, so this channel starts in January 1990. Its player
  // count is 0 because the only player joined channel 1.
  EXPECT_EQ(post(1, "initial_set/channel_info_2.php", ""), "1` 1001` 0` 360` get_channel_info_ok");
}

TEST_F(LoginChainTest, ServerClockIsTheCalendarAndTheTurnFollowsIt) {
  TestPlayer p;
  p.channel = 1001;
  join(p);
  // The time is asked of server 0 and the turn of server 1, so the two servers must agree on one
  // clock for the differences below to hold.
  const auto time = tokensOf(post(0, "login/get_server_time.php", p.login()));
  ASSERT_EQ(time.size(), 2u);
  EXPECT_EQ(time[1], "get_time_ok");
  const DateTime serverNow = dateTimeOf(time[0]);
  // Five seconds allow for the time between the server's reading and this one, in either
  // direction.
  EXPECT_LE(std::abs(getTimeInterval(utcNow(), serverNow)), 5);

  const auto turn = tokensOf(post(1, "info/get_turn.php", p.login()));
  ASSERT_EQ(turn.size(), 3u);
  EXPECT_EQ(turn[0], "360");
  EXPECT_EQ(turn[2], "get_turn_ok");
  // A turn is a game month of 600 real seconds, counted from the first start.
  const std::int64_t toNext = getTimeInterval(serverNow, dateTimeOf(turn[1]));
  // The lower bound expects the test to get here within 100 seconds of the first start; a slower
  // run would fail without any error in the clock.
  EXPECT_GT(toNext, 500);
  EXPECT_LE(toNext, 600);
  // The download announces the same moment.
  EXPECT_EQ(downloadTokens(p, 101)[3], turn[1]);
}

class ShortTurnTest : public StandinTest {
 protected:
  // 90 seconds instead of the 600 that LoginChainTest sees without options.
  ShortTurnTest() : StandinTest({"--turn-seconds", "90"}) {}
};

TEST_F(ShortTurnTest, TurnLengthIsTheOption) {
  TestPlayer p;
  join(p, Stage::kInChannel);
  const DateTime serverNow =
      dateTimeOf(tokensOf(post(0, "login/get_server_time.php", p.login()))[0]);
  const auto turn = tokensOf(post(0, "info/get_turn.php", p.login()));
  ASSERT_EQ(turn.size(), 3u);
  // Month 0 is expected, so the set-up and these requests must be over before the first 90 seconds
  // are.
  EXPECT_EQ(turn[0], "0");
  const std::int64_t toNext = getTimeInterval(serverNow, dateTimeOf(turn[1]));
  // With so short a turn the set-up may use up much of it, so only a positive remainder is asked
  // for; the upper bound is what proves the option.
  EXPECT_GT(toNext, 0);
  EXPECT_LE(toNext, 90);
}

}  // namespace
}  // namespace vantorra::test
