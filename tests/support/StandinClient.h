#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/protocol/FormBody.h"
#include "standin/Database.h"
#include "support/StandinProcess.h"
#include "support/TempDir.h"

namespace vantorra::test {

// A reply cut at the separator, by hand: the client's own readers are not used here.
inline std::vector<std::string> tokensOf(std::string_view reply) {
  std::vector<std::string> tokens;
  for (std::size_t at = 0;;) {
    const std::size_t next = reply.find("` ", at);
    tokens.emplace_back(reply.substr(at, next == std::string_view::npos ? next : next - at));
    if (next == std::string_view::npos) return tokens;
    at = next + 2;
  }
}

// A form body with every value escaped as the client escapes it.
inline std::string form(std::initializer_list<std::pair<std::string, std::string>> fields) {
  std::string body;
  for (const auto& [key, value] : fields) {
    if (!body.empty()) body += '&';
    body += key + "=" + escapeFormValue(value);
  }
  return body;
}

// A player of the test, and what it registers.
struct TestPlayer {
  std::string id = "pilot01";
  std::string password = "secret1";
  std::string nickname = "Pilot One";
  int channel = 1;
  std::string company = "Sky Line";
  std::string code = "SKY";
  int hub = 403;
  int logo = 3;

  int server() const { return channel / 1000; }
  std::string login() const { return form({{"userid", id}, {"passwd", password}}); }
  std::string downloadBody() const { return login() + "&pre_ch=0&language=0&craft=1&class=1"; }
};

// Two airlines that share a channel, the one based in London, the other in Paris.
inline const TestPlayer kMina{
    .id = "mina01", .nickname = "Mina", .company = "Mina Air", .code = "MIN", .hub = 397};
inline const TestPlayer kTheo{.id = "theo01",
                              .password = "hidden9",
                              .nickname = "Theo",
                              .company = "Theo Jet",
                              .code = "THE",
                              .hub = 157};

// How far join() takes a player.
enum class Stage { kRegistered, kInChannel, kCompany, kHub };

// The real stand-in in a data folder of the test's own.
struct StandinHolder {
  explicit StandinHolder(std::vector<std::string> arguments)
      : standin(data.path(), std::move(arguments)) {}

  // Rows written while the stand-in rests, for the player's company: what only screens still to
  // come would make otherwise.
  template <class Write>
  void writeForCompany(const TestPlayer& p, Write write) {
    ASSERT_EQ(standin.stop(), 0);
    {
      standin::Database db(data.file("standin.sqlite"));
      const auto company = db.single("SELECT id FROM companies WHERE name = ?", p.company);
      ASSERT_TRUE(company);
      write(db, *company);
    }
    ASSERT_TRUE(standin.start());
  }

  TempDir data;
  StandinProcess standin;
};

// Speaks to the stand-in as the game's screens and the control would.
class StandinClient {
 public:
  explicit StandinClient(const StandinProcess& standin) : standin_(standin) {}

  // The body of the answer to a POST of RU_Dodove/<path>; a transfer must succeed.
  std::string post(int server, const std::string& path, const std::string& body) {
    StandinReply reply = standin_.post(server, "RU_Dodove/" + path, body);
    EXPECT_EQ(reply.status, 200) << path;
    return reply.body;
  }

  // The body of the answer to a control request, control/<name>; it must be served.
  std::string control(const std::string& name, const std::string& body, int server = 0) {
    StandinReply reply = standin_.post(server, "control/" + name, body);
    EXPECT_EQ(reply.status, 200) << name;
    return reply.body;
  }

  // An alliance founded through the control by the master, who takes the member in.
  void foundAllianceOfTwo(const TestPlayer& master, const TestPlayer& member,
                          const std::string& name) {
    const std::vector<std::string> founded = tokensOf(control(
        "alliance_found", "userid=" + master.id + "&name=" + escapeFormValue(name) + "&logo=4"));
    ASSERT_EQ(founded.back(), "alliance_found_ok");
    ASSERT_EQ(control("alliance_apply", "userid=" + member.id + "&alliance_id=" + founded[0]),
              "alliance_apply_ok");
    ASSERT_EQ(control("answer_application", "userid=" + member.id + "&channel=" +
                                                std::to_string(member.channel) + "&approve=1"),
              "answer_application_ok");
  }

  // Registers the player as the game's screens would, each answer checked on the way.
  void join(const TestPlayer& p, Stage stage = Stage::kHub) {
    registerId(p);
    if (stage != Stage::kRegistered) enterChannel(p);
    if (stage == Stage::kCompany || stage == Stage::kHub) foundCompany(p);
    if (stage == Stage::kHub) chooseHub(p);
  }

  void registerId(const TestPlayer& p) {
    const std::string account =
        form({{"userid", p.id}, {"passwd", p.password}, {"nickname", p.nickname}, {"class", "1"}});
    ASSERT_EQ(post(0, "initial_set/check_nickname.php", account), "free` free` check_nickname_ok");
    ASSERT_EQ(post(0, "initial_set/register_user_ad.php",
                   account + "&mac_addr=&device_id=" + escapeFormValue("device-" + p.id)),
              "register_ok");
  }

  void enterChannel(const TestPlayer& p) {
    ASSERT_EQ(post(0, "initial_set/select_channel_2.php",
                   p.login() + "&channel=" + std::to_string(p.channel)),
              "channel_sel_ok");
  }

  void foundCompany(const TestPlayer& p) {
    ASSERT_EQ(post(p.server(), "initial_set/check_companyname.php",
                   p.login() + "&name=" + escapeFormValue(p.company)),
              "free` " + std::to_string(p.channel) + "` check_companyname_ok");
    ASSERT_EQ(post(p.server(), "initial_set/register_company_no_image_2.php",
                   p.login() + "&" +
                       form({{"name", p.company},
                             {"code", p.code},
                             {"style", "1"},
                             {"color0", "255"},
                             {"color1", "65280"},
                             {"color2", "16711680"},
                             {"logo_idx", std::to_string(p.logo)}})),
              "register_ok");
  }

  void chooseHub(const TestPlayer& p) {
    ASSERT_EQ(post(p.server(), "initial_set/set_main_city.php",
                   form({{"userid", p.id}, {"main_city", std::to_string(p.hub)}})),
              "set_hub_ok");
  }

  std::string loginStatus(const TestPlayer& p) {
    return post(p.server(), "login/check_login_2.php", p.login() + "&pre_ch=0");
  }

  // The reply of download request `tag`, 101 to 107.
  std::string download(const TestPlayer& p, int tag) {
    static constexpr const char* kScripts[] = {"load_user_data1_10.php", "load_user_data2.php",
                                               "load_user_data3.php",    "load_user_data4_2.php",
                                               "load_user_data5_6.php",  "load_user_data6_10.php",
                                               "load_user_data7_2.php"};
    return post(p.server(), std::string("login/") + kScripts[tag - 101], p.downloadBody());
  }
  std::vector<std::string> downloadTokens(const TestPlayer& p, int tag) {
    return tokensOf(download(p, tag));
  }
  // All seven, for comparing the player's data before and after.
  std::vector<std::string> everything(const TestPlayer& p) {
    std::vector<std::string> replies;
    for (int tag = 101; tag <= 107; ++tag) replies.push_back(download(p, tag));
    return replies;
  }

  // The player's channel's turn, as get_turn tells it: the turn and the next turn's time.
  std::vector<std::string> turnOf(const TestPlayer& p) {
    return tokensOf(post(p.server(), "info/get_turn.php", p.login()));
  }

 private:
  const StandinProcess& standin_;
};

}  // namespace vantorra::test
