// A new player, by touch alone, from the splash to a founded airline with its main hub: a new
// ID, the login, a channel on the second server, the company with its logo and livery, the hub
// and the download. A restart after any step finds the player where it was; refused names, a
// wrong password and a stopped server each give their message.
#include <fmt/format.h>

#include "JourneyFixture.h"
#include "account/Title.h"
#include "core/state/MessageIds.h"
#include "core/ui/LoginMemory.h"
#include "engine/ControlSlider.h"
#include "engine/EditBox.h"
#include "engine/UserDefault.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

// The screens, by what each shows a person.
constexpr char kNewUser[] = "NEW USER";
constexpr char kRegister[] = "REGISTER";
constexpr char kChannelHeading[] = "Select Channel";
constexpr char kCompanyHeading[] = "Register Company";
constexpr char kHubHeading[] = "Main Hub";
constexpr char kNext[] = "Image/Button/next_btn.png";
// The main hub's Next is the back picture turned forward; its own back is hidden.
constexpr char kHubNext[] = "Image/Button/back_btn.png";
constexpr char kPickerBackground[] = "Image/Background/registercompany_logo1_bg.png";

class NewPlayerJourney : public JourneyFixture {
 protected:
  NewPlayerJourney() : JourneyFixture(Start::kNotStarted) {}

  std::string typed(const char* label) {
    EditBox* box = player.box(label);
    return box ? box->text() : "<no box>";
  }

  // --- the steps of a new player; each ends on the screen that the game leads to. Public, for
  // a table of them.
 public:
  void launchTheGame() {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(onScreen(kNewUser));
  }

  void registerTheId() {
    ASSERT_TRUE(player.tapCaption(kNewUser));
    ASSERT_TRUE(onScreen(kRegister));
    ASSERT_TRUE(player.type("User ID", p.id));
    ASSERT_TRUE(player.type("Password", p.password));
    ASSERT_TRUE(player.type("Confirm PW", p.password));
    ASSERT_TRUE(player.type("Nickname", p.nickname));
    ASSERT_TRUE(player.tapCaption(kRegister));
    ASSERT_EQ(boxNow(), MSG_ID_REGISTERED);
    ASSERT_TRUE(closeTheBox());
    ASSERT_TRUE(onScreen("LOGIN"));
  }

  void logIn() {
    ASSERT_TRUE(player.tapCaption("LOGIN"));
    ASSERT_TRUE(player.waitFor([this] { return root->title() == nullptr; }));
  }

  void joinTheChannel() {
    const std::string channel = fmt::format("Ch.{}", p.channel);
    ASSERT_TRUE(player.waitFor([&] { return player.caption(channel) != nullptr; }));
    ASSERT_TRUE(player.tapCaption(channel));
    ASSERT_EQ(boxNow(), MSG_CONFIRM_JOIN_CHANNEL);
    ASSERT_TRUE(confirm());
    ASSERT_EQ(boxNow(), MSG_ENTERING_CHANNEL);
    ASSERT_TRUE(closeTheBox());
    ASSERT_TRUE(onScreen(kCompanyHeading));
  }

  // Name, code, a built-in logo and a livery of two colours: the first area without red, the
  // second without green.
  void foundTheCompany() {
    ASSERT_TRUE(player.type("Company Name", p.company));
    ASSERT_TRUE(player.type("Company Code", p.code));
    ASSERT_TRUE(player.tapCaption("Select Logo"));
    const std::string logo = fmt::format("logo_{}.png", p.logo);
    ASSERT_TRUE(player.waitFor([&] { return player.picture(logo) != nullptr; }));
    ASSERT_TRUE(player.tapPicture(logo));
    ASSERT_TRUE(player.waitFor([&] { return player.picture(kPickerBackground) == nullptr; }));

    ASSERT_TRUE(player.tapPicture("Image/Button/arrow_nextlist_btn.png"));
    ASSERT_NE(player.caption("Two Color"), nullptr);
    ASSERT_TRUE(player.tapCaption("Airplane Painting"));
    player.play(0.5f);  // the editor slides up
    ASSERT_TRUE(player.tap(player.slider("R"), Vec2(0, 0.5f)));
    ASSERT_TRUE(player.tapCaption("Part 2"));
    ASSERT_TRUE(player.tap(player.slider("G"), Vec2(0, 0.5f)));
    ASSERT_TRUE(player.tapCaption("Done"));
    player.play(0.5f);

    ASSERT_TRUE(player.tapPicture(kNext));
    ASSERT_EQ(boxNow(), MSG_CONFIRM_REGISTER_COMPANY);
    ASSERT_TRUE(confirm());
    ASSERT_EQ(boxNow(), MSG_COMPANY_REGISTERED);
    ASSERT_TRUE(closeTheBox());
    ASSERT_TRUE(onScreen(kHubHeading));
  }

  // The lists open on the hub of a reset login, New York; the player picks a Canadian city.
  void chooseTheHub() {
    ASSERT_TRUE(player.waitFor([&] { return player.caption("Canada") != nullptr; }));
    ASSERT_TRUE(player.tapCaption("Canada"));
    ASSERT_TRUE(player.tapCaption("Montreal"));
    ASSERT_TRUE(player.tapPicture(kHubNext));
    ASSERT_EQ(boxNow(), MSG_CONFIRM_MAIN_HUB);
    ASSERT_TRUE(confirm());
    ASSERT_EQ(boxNow(), MSG_MAIN_HUB_REGISTERED);
    ASSERT_TRUE(closeTheBox());
    ASSERT_TRUE(player.waitFor([this] { return root->downloadRunning(); }));
  }

 protected:
  // The download has ended: the game holds the airline the stand-in holds.
  void expectTheNewAirline() {
    ASSERT_TRUE(player.waitFor(
        [this] { return root->dateTimerRunning() && !root->downloadRunning(); }, 60));
    EXPECT_NE(root->gameMain(), nullptr) << "the game opens";
    expectClientHoldsWhatServerHolds(p);
    // Cyan and magenta on white: 0 + 255 x 256 + 255 x 65536, and so on.
    EXPECT_EQ(serverCompany(),
              "Newcomer: Aurora Jet ARJ in 1001, logo 5, style 1, colours 16776960 16711935 "
              "16777215, hub 56");
    const Global& g = global();
    EXPECT_EQ(g.channel, p.channel);
    EXPECT_EQ(g.serverIndex, 1);
    EXPECT_EQ(g.companyNames[0], p.company);
    EXPECT_EQ(g.companyCodes[0], p.code);
    EXPECT_EQ(g.logoIds[0], p.logo);
    EXPECT_EQ(g.hubCities[0], kMontreal);
    EXPECT_EQ(g.planeStyle, 1);
    EXPECT_EQ(g.planeColors[0], (std::array<std::int32_t, 3>{0, 255, 255}));
    EXPECT_EQ(g.planeColors[1], (std::array<std::int32_t, 3>{255, 0, 255}));
  }

  // What the stand-in holds of the player's account and company.
  std::string serverCompany() {
    standin::Database db(data.path() + "/standin.sqlite");
    standin::Statement row = db.query(
        "SELECT u.nickname, c.name, c.code, c.channel, c.logo_index, c.plane_style, c.color0, "
        "c.color1, c.color2, c.hub_city FROM users u JOIN companies c ON c.user_id = u.id AND "
        "c.channel = u.channel WHERE u.userid = ?",
        p.id);
    if (!row.step()) return "no company";
    return fmt::format("{}: {} {} in {}, logo {}, style {}, colours {} {} {}, hub {}", row.text(0),
                       row.text(1), row.text(2), row.integer(3), row.integer(4), row.integer(5),
                       row.integer(6), row.integer(7), row.integer(8), row.integer(9));
  }

  static constexpr int kMontreal = 56;
  const TestPlayer p{.id = "newpilot",
                     .password = "runway88",
                     .nickname = "Newcomer",
                     .channel = 1001,
                     .company = "Aurora Jet",
                     .code = "ARJ",
                     .hub = kMontreal,
                     .logo = 5};
};

TEST_F(NewPlayerJourney, FromTheSplashToAFoundedAirlineByTouch) {
  ASSERT_NO_FATAL_FAILURE(launchTheGame());
  EXPECT_EQ(UserDefault::instance().getInt("CHECK_LANGUAGE", -1), 0);
  ASSERT_NO_FATAL_FAILURE(registerTheId());
  // The title holds the new login.
  EXPECT_EQ(typed("User ID"), p.id);
  EXPECT_EQ(typed("Password"), p.password);
  ASSERT_NO_FATAL_FAILURE(logIn());
  ASSERT_TRUE(onScreen(kChannelHeading));
  ASSERT_NO_FATAL_FAILURE(joinTheChannel());
  ASSERT_NO_FATAL_FAILURE(foundTheCompany());
  ASSERT_NO_FATAL_FAILURE(chooseTheHub());
  ASSERT_NO_FATAL_FAILURE(expectTheNewAirline());
}

TEST_F(NewPlayerJourney, ARestartAfterEachStepResumesWhereThePlayerWas) {
  using Step = void (NewPlayerJourney::*)();
  // Each step begins where the login after the last restart led.
  const struct Case {
    const char* after;
    Step step;              // null: nothing more, the login was the step
    const char* resumesAt;  // after the login on the title; null: the download
  } cases[] = {
      {"a new ID", &NewPlayerJourney::registerTheId, kChannelHeading},
      {"a login without a channel", nullptr, kChannelHeading},
      {"the channel", &NewPlayerJourney::joinTheChannel, kCompanyHeading},
      {"the company", &NewPlayerJourney::foundTheCompany, kHubHeading},
      {"the main hub", &NewPlayerJourney::chooseTheHub, nullptr},
  };
  ASSERT_NO_FATAL_FAILURE(launchTheGame());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    if (c.step) {
      ASSERT_NO_FATAL_FAILURE((this->*c.step)());
    }
    ASSERT_TRUE(restartTheGame());
    ASSERT_TRUE(onScreen(kNewUser));
    // The title remembers the login: a tap on LOGIN is all it takes.
    EXPECT_EQ(typed("User ID"), p.id);
    EXPECT_EQ(typed("Password"), p.password);
    ASSERT_NO_FATAL_FAILURE(logIn());
    if (c.resumesAt) {
      ASSERT_TRUE(onScreen(c.resumesAt));
    } else {
      ASSERT_NO_FATAL_FAILURE(expectTheNewAirline());
    }
  }
}

TEST_F(NewPlayerJourney, AWrongPasswordIsToldOnTheTitle) {
  registerId(p);
  ASSERT_NO_FATAL_FAILURE(launchTheGame());
  ASSERT_TRUE(player.type("User ID", p.id));
  ASSERT_TRUE(player.type("Password", "runway89"));
  ASSERT_TRUE(player.tapCaption("LOGIN"));
  ASSERT_EQ(boxNow(), MSG_CHECK_ID_AND_PASSWORD);
  EXPECT_EQ(boxText(), "Please check your ID and password.");
  ASSERT_TRUE(closeTheBox());
  EXPECT_NE(root->title(), nullptr);
  EXPECT_EQ(registeredIdCount(), 0) << "a refused login is not remembered";
}

// The ID is deleted from the title's panel; it logs in no more, and the device may register
// the same ID anew.
TEST_F(NewPlayerJourney, AnIdDeletedOnTheTitleIsGone) {
  ASSERT_NO_FATAL_FAILURE(launchTheGame());
  ASSERT_NO_FATAL_FAILURE(registerTheId());
  ASSERT_TRUE(player.tapPicture("Image/Title/id_delete_btn.png"));
  ASSERT_TRUE(onScreen("Confirm Password :"));
  ASSERT_TRUE(player.type("Confirm Password :", p.password));
  ASSERT_TRUE(player.tapCaption("OK"));
  ASSERT_EQ(boxNow(), MSG_CONFIRM_DELETE_ID);
  ASSERT_TRUE(confirm());
  ASSERT_EQ(boxNow(), MSG_ID_DELETED);
  ASSERT_TRUE(closeTheBox());
  EXPECT_EQ(typed("User ID"), "");
  EXPECT_EQ(typed("Password"), "");
  EXPECT_EQ(registeredIdCount(), 0);

  ASSERT_TRUE(player.type("User ID", p.id));
  ASSERT_TRUE(player.type("Password", p.password));
  ASSERT_TRUE(player.tapCaption("LOGIN"));
  ASSERT_EQ(boxNow(), MSG_CHECK_ID_AND_PASSWORD);
  ASSERT_TRUE(closeTheBox());
  ASSERT_NO_FATAL_FAILURE(registerTheId());
}

TEST_F(NewPlayerJourney, NamesInUseAreRefused) {
  // Another player already holds an ID; the game gives some names a meaning of their own.
  TestPlayer other{.id = "takenid", .nickname = "Taken"};
  registerId(other);
  ASSERT_NO_FATAL_FAILURE(launchTheGame());
  ASSERT_TRUE(player.tapCaption(kNewUser));
  ASSERT_TRUE(onScreen(kRegister));
  ASSERT_TRUE(player.type("Password", p.password));
  ASSERT_TRUE(player.type("Confirm PW", p.password));
  const struct {
    const char* id;
    const char* nickname;
  } accounts[] = {{"takenid", "Newcomer"}, {"admin", "Newcomer"}, {"newpilot", "all"}};
  for (const auto& account : accounts) {
    SCOPED_TRACE(account.id + std::string(" ") + account.nickname);
    ASSERT_TRUE(player.type("User ID", account.id));
    ASSERT_TRUE(player.type("Nickname", account.nickname));
    ASSERT_TRUE(player.tapCaption(kRegister));
    // The name check tells no more than that a name is taken.
    ASSERT_EQ(boxNow(), MSG_ID_TAKEN);
    EXPECT_EQ(boxText(),
              "Registration failed.\nThis ID is being used by someone else. Please choose "
              "another one.");
    ASSERT_TRUE(closeTheBox());
  }

  // A company name that an airline of the channel bears, or the owner of state airports.
  ASSERT_TRUE(restartTheGame());
  join(p, Stage::kInChannel);
  ASSERT_TRUE(onScreen(kNewUser));
  ASSERT_TRUE(player.type("User ID", p.id));
  ASSERT_TRUE(player.type("Password", p.password));
  ASSERT_NO_FATAL_FAILURE(logIn());
  ASSERT_TRUE(onScreen(kCompanyHeading));
  ASSERT_TRUE(player.type("Company Code", p.code));
  ASSERT_TRUE(player.tapCaption("Select Logo"));
  ASSERT_TRUE(player.waitFor([&] { return player.picture("logo_0.png") != nullptr; }));
  ASSERT_TRUE(player.tapPicture("logo_0.png"));
  ASSERT_TRUE(player.waitFor([&] { return player.picture(kPickerBackground) == nullptr; }));
  for (const char* name : {"Cobaltwing Air", "National"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(player.type("Company Name", name));
    ASSERT_TRUE(player.tapPicture(kNext));
    ASSERT_EQ(boxNow(), MSG_CONFIRM_REGISTER_COMPANY);
    ASSERT_TRUE(confirm());
    ASSERT_EQ(boxNow(), MSG_COMPANY_NAME_TAKEN);
    ASSERT_TRUE(closeTheBox());
  }
  EXPECT_EQ(loginStatus(p), "1001` login_ok_ch") << "no company was founded";
}

TEST_F(NewPlayerJourney, AStoppedServerIsTold) {
  registerId(p);
  ASSERT_NO_FATAL_FAILURE(launchTheGame());
  ASSERT_TRUE(player.type("User ID", p.id));
  ASSERT_TRUE(player.type("Password", p.password));
  // The previous-game check of each box has been answered.
  ASSERT_TRUE(player.waitFor([] { return HttpClient::instance().pendingCount() == 0; }));
  ASSERT_EQ(standin.stop(), 0);
  ASSERT_TRUE(player.tapCaption("LOGIN"));
  ASSERT_EQ(boxNow(), MSG_CONNECTION_FAILED);
  EXPECT_NE(boxText().find("You are not able to connect to the server properly."),
            std::string::npos)
      << boxText();
  ASSERT_TRUE(closeTheBox());
  EXPECT_NE(root->title(), nullptr) << "the player stays on the title";

  // Back up, the same tap logs in.
  ASSERT_TRUE(standin.start());
  ASSERT_TRUE(player.tapCaption("LOGIN"));
  ASSERT_TRUE(onScreen(kChannelHeading));
}

}  // namespace
}  // namespace vantorra::test
