// What the stand-in refuses: unknown paths, missing keys, numbers out of range, wrong
// passwords, other players' data and the wrong server. A refusal changes nothing.
#include <gtest/gtest.h>

#include <csignal>

#include "StandinFixture.h"

namespace vantorra::test {
namespace {

class GuardTest : public StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    founder.channel = 1001;
    join(founder);
    newcomer.id = "pilot02";
    newcomer.nickname = "Pilot Two";
    newcomer.channel = 1001;
    newcomer.company = "Sea Line";
    newcomer.code = "SEA";
    join(newcomer, Stage::kInChannel);
  }

  // What either player could see of the state.
  std::vector<std::string> state() {
    std::vector<std::string> seen = everything(founder);
    seen.push_back(loginStatus(newcomer));
    seen.push_back(
        post(1, "initial_set/check_companyname.php", newcomer.login() + "&name=Sea+Line"));
    seen.push_back(post(1, "initial_set/get_city_info.php", newcomer.login()));
    seen.push_back(post(1, "initial_set/channel_info_2.php", ""));
    return seen;
  }

  TestPlayer founder;
  TestPlayer newcomer;
};

TEST_F(GuardTest, RefusalsChangeNothing) {
  const std::vector<std::string> before = state();
  const std::string a = founder.login(), b = newcomer.login();
  const std::string company = "&name=Sea+Line&code=SEA&style=1&color0=0&color1=0&color2=0";
  struct Case {
    const char* path;
    std::string body;
    const char* reply;
  } cases[] = {
      {"login/no_such_script.php", a, "unknown_request"},
      {"nowhere/check_login_2.php", a + "&pre_ch=0", "unknown_request"},
      {"initial_set/register_company_no_image_2.php", b + company, "missing_key:logo_idx"},
      {"initial_set/register_company_no_image_2.php", b + company + "&logo_idx=200",
       "bad_value:logo_idx"},
      {"initial_set/register_company_no_image_2.php", b + company + "&logo_idx=1x",
       "bad_value:logo_idx"},
      {"initial_set/register_company_no_image_2.php",
       b + "&name=Sea+Line&code=SEA&style=3&color0=0&color1=0&color2=0&logo_idx=1",
       "bad_value:style"},
      {"initial_set/register_company_no_image_2.php",
       b + "&name=Sea+Line&code=SEA&style=1&color0=16777216&color1=0&color2=0&logo_idx=1",
       "bad_value:color0"},
      {"initial_set/register_company_no_image_2.php",
       b + "&name=&code=SEA&style=1&color0=0&color1=0&color2=0&logo_idx=1", "bad_value:name"},
      {"initial_set/check_companyname.php", b, "missing_key:name"},
      {"initial_set/select_channel_2.php", b + "&channel=2", "no_such_channel"},
      {"initial_set/select_channel_2.php", b + "&channel=one", "bad_value:channel"},
      {"initial_set/set_main_city.php", "userid=pilot02&main_city=10", "no_company"},
      {"initial_set/set_main_city.php", "userid=pilot01&main_city=460", "bad_value:main_city"},
      {"initial_set/set_main_city.php", "main_city=10", "missing_key:userid"},
      {"initial_set/set_main_city.php", "userid=pilot01&main_city=10", "hub_already_set"},
      {"login/load_user_data1_10.php", a + "&pre_ch=2&language=0&craft=1&class=1",
       "bad_value:pre_ch"},
      {"login/load_user_data1_10.php", a + "&pre_ch=0&language=8&craft=1&class=1",
       "bad_value:language"},
      {"login/load_user_data3.php", a + "&pre_ch=0&language=0&class=1", "missing_key:craft"},
      {"login/load_user_data3.php", b + "&pre_ch=0&language=0&craft=1&class=1", "no_company"},
      {"login/load_user_data3.php", a + "&pre_ch=1&language=0&craft=1&class=1", "no_channel"},
      {"login/check_login_2.php", a, "missing_key:pre_ch"},
      {"login/check_login_2.php", "passwd=secret1&pre_ch=0", "missing_key:userid"},
      {"login/get_server_time.php", "userid=pilot01", "missing_key:passwd"},
      {"login/get_server_time.php", a + "&userid=pilot02", "bad_body"},
      {"info/get_other_company_logo.php", a, "missing_key:company_name"},
      {"initial_set/register_user_ad.php",
       "userid=pilot03&passwd=secret1&nickname=Three&class=1&mac_addr=", "missing_key:device_id"},
      {"initial_set/register_user_ad.php",
       "userid=pilot03&passwd=secret1&nickname=Three&class=256&mac_addr=&device_id=",
       "bad_value:class"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(post(1, c.path, c.body), c.reply) << c.path << " " << c.body;
  EXPECT_EQ(state(), before);
  // Outside the game's paths there is nothing at all, and the control is off.
  EXPECT_EQ(standin.post(1, "elsewhere", a).status, 404);
  const StandinReply control = standin.post(0, "control/turn", "channel=1001");
  EXPECT_EQ(control.status, 403);
  EXPECT_EQ(control.body, "control_off");
  // A long body is read whole; one past the limit is not carried out, not even its beginning.
  EXPECT_EQ(post(1, "initial_set/check_companyname.php",
                 b + "&pad=" + std::string(20'000, 'x') + "&name=Sea+Line"),
            "free` 1001` check_companyname_ok");
  // The stand-in may answer and close before it has taken the rest, so the sender's writing
  // fails; that must not end the test.
  std::signal(SIGPIPE, SIG_IGN);
  const std::string huge = b + company + "&logo_idx=1&pad=" + std::string(2 << 20, 'x');
  const int status =
      standin.post(1, "RU_Dodove/initial_set/register_company_no_image_2.php", huge).status;
  EXPECT_TRUE(status == 413 || status == 0) << status;
  EXPECT_EQ(state(), before);
}

TEST_F(GuardTest, WrongPasswordsAreRefusedEverywhere) {
  // The right password first, so that a remembered check cannot let a wrong one through.
  EXPECT_EQ(loginStatus(founder), "1001` login_ok_ch_hb");
  const std::string download = "&pre_ch=0&language=0&craft=1&class=1";
  for (const std::string& login :
       {form({{"userid", "pilot01"}, {"passwd", "secret2"}}),
        form({{"userid", "pilot01"}, {"passwd", "secret1 "}}),
        form({{"userid", "pilot01"}, {"passwd", "Secret1"}}),
        form({{"userid", "nobody"}, {"passwd", "secret1"}}),
        // The stand-in's own airlines have owners without an ID or a password.
        form({{"userid", ""}, {"passwd", ""}})}) {
    struct Case {
      const char* path;
      std::string extra;
      const char* reply;
    } cases[] = {
        // Found on no server: the login that follows fails there.
        {"login/check_server.php", "&pre_ch=0", "2` 0` check_server_ok"},
        {"login/check_login_2.php", "&pre_ch=0", "-1` login_fail"},
        {"login/check_pre_channel.php", "", "no_pre_channel"},
        {"login/get_server_time.php", "", "userinfo_mismatch"},
        {"login/load_user_data1_10.php", download, "userinfo_mismatch"},
        {"login/load_user_data7_2.php", download, "userinfo_mismatch"},
        {"login/logo_download.php", "", "userinfo_mismatch"},
        {"info/get_turn.php", "", "userinfo_mismatch"},
        {"info/get_other_company_logo.php", "&company_name=Sky+Line", "userinfo_mismatch"},
        {"initial_set/select_channel_2.php", "&channel=1", "userinfo_mismatch"},
        {"initial_set/check_companyname.php", "&name=Other", "userinfo_mismatch"},
        {"initial_set/get_city_info.php", "", "userinfo_mismatch"},
        {"initial_set/set_main_city.php", "&main_city=10", "userinfo_mismatch"},
    };
    for (const Case& c : cases) {
      EXPECT_EQ(post(1, c.path, login + c.extra), c.reply) << c.path << " " << login;
    }
  }
  EXPECT_EQ(loginStatus(founder), "1001` login_ok_ch_hb");
}

TEST_F(GuardTest, PlayersKeepToTheirOwn) {
  const std::vector<std::string> founders = everything(founder);
  // The hub's one request without a password cannot move a hub once chosen.
  EXPECT_EQ(post(1, "initial_set/set_main_city.php", "userid=pilot01&main_city=5"),
            "hub_already_set");
  // The newcomer's password does not open the founder's account.
  EXPECT_EQ(post(1, "login/load_user_data1_10.php",
                 form({{"userid", founder.id}, {"passwd", newcomer.password}}) + "x" +
                     "&pre_ch=0&language=0&craft=1&class=1"),
            "userinfo_mismatch");
  // Names and codes are the founder's in this channel.
  const std::string paint = "&style=1&color0=0&color1=0&color2=0&logo_idx=1";
  EXPECT_EQ(post(1, "initial_set/register_company_no_image_2.php",
                 newcomer.login() + "&name=Sky+Line&code=SEA" + paint),
            "used_company_name");
  EXPECT_EQ(post(1, "initial_set/register_company_no_image_2.php",
                 newcomer.login() + "&name=Sea+Line&code=SKY" + paint),
            "used_company_code");
  ASSERT_EQ(post(1, "initial_set/register_company_no_image_2.php",
                 newcomer.login() + "&name=Sea+Line&code=SEA" + paint),
            "register_ok");
  ASSERT_EQ(post(1, "initial_set/set_main_city.php", "userid=pilot02&main_city=5"), "set_hub_ok");

  // Each sees its own company and holdings; the founder's are as they were.
  const std::vector<std::string> after = everything(founder);
  EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 4),
            std::vector<std::string>(founders.begin(), founders.begin() + 4));
  const auto head = downloadTokens(newcomer, 101);
  EXPECT_NE(head[1], downloadTokens(founder, 101)[1]);
  EXPECT_EQ(head[13], "Sea Line");
  EXPECT_EQ(tokensOf(download(newcomer, 102))[1], "5");
  EXPECT_EQ(post(1, "login/logo_download.php", newcomer.login()), "no_logo");
}

TEST_F(GuardTest, RequestsGoToTheServerOfTheChannel) {
  // Channel 1001 lives on the second server, at port 8085.
  EXPECT_EQ(post(0, "login/check_server.php", founder.login() + "&pre_ch=0"),
            "2` 1` check_server_ok");
  EXPECT_EQ(post(0, "login/load_user_data1_10.php", founder.downloadBody()), "wrong_server");
  EXPECT_EQ(post(0, "info/get_turn.php", founder.login()), "wrong_server");
  EXPECT_EQ(post(0, "initial_set/check_companyname.php", newcomer.login() + "&name=Sea+Line"),
            "wrong_server");
  EXPECT_EQ(tokensOf(download(founder, 101))[0], "1001");
}

}  // namespace
}  // namespace vantorra::test
