/*
 * Drives the root of the game through title, login, download, turn card and clock against a
 * loopback server whose replies the tests script. RootTest scripts a complete player and reads
 * back the requests that were sent. TurnCardTest puts a recording hub in place of the title,
 * ClockTest starts a running game one second before its turn time, and two parameterized suites
 * feed tables of replies to the login and to the return from the background. Requests are answered
 * while frames run, so a test waits with waitFor or runFor before it reads Global. A reply has to
 * be scripted before its request goes out; scripting it again changes the next answer.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "../core/protocol/ReplyFixtures.h"
#include "core/protocol/LoginReplies.h"
#include "core/protocol/LogoCache.h"
#include "core/protocol/UserData.h"
#include "core/rules/Calendar.h"
#include "core/state/MessageIds.h"
#include "core/ui/CProgressView.h"
#include "core/ui/ConnectingVC.h"
#include "engine/Image.h"
#include "main/TurnOver.h"
#include "support/PngBytes.h"
#include "support/RecordingHub.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

using test::joinReply;
using test::pngBytes;
using test::replyTokens;
using test::SeenRequest;
using test::userDataFixture;

std::string reply(std::initializer_list<const char*> tokens) {
  return joinReply(std::vector<std::string>(tokens.begin(), tokens.end()));
}

class RootTest : public test::RootFixture {
 protected:
  // A server whose login chain and download answer as a player with a main hub would find them.
  void scriptPlayer() {
    // The second token is a maintenance date, with 0 for none. The server check answers with the
    // number of servers and then the index of the player's own; the login answers with the
    // channel, here 12.
    server->answer(kVersionPath, reply({"1.0.0", "0"}));
    server->answer(kServerCheckPath, reply({"2", "0", "check_server_ok"}));
    server->answer(kLoginPath, reply({"12", "login_ok_ch_hb"}));
    for (int tag = kFirstUserDataTag; tag <= kLastUserDataTag; ++tag)
      server->answer(userDataPath(tag), joinReply(replyTokens(userDataFixture(tag))));
    // The two kinds of logo get different pixel values, 200 and 90, so a test can tell from a
    // cached picture which request it came from.
    server->answer("RU_Dodove/login/logo_download.php", pngBytes(files, 200));
    server->answer("RU_Dodove/info/get_other_company_logo.php", pngBytes(files, 90));
    // The server time is a minute before the next turn time, so a clock started from these replies
    // does not ask for a new turn straight away.
    server->answer(kServerTimePath, reply({"20240612205900", "get_time_ok"}));
    server->answer(kTurnPath, reply({"183", "20240612210000", "get_turn_ok"}));
  }

  // The default password holds an ampersand, a plus, a percent sign and a space. The typed %60 has
  // to arrive as %2560; escaping it twice or not at all would give another body.
  void logIn(const std::string& id = "mina", const std::string& password = "p&ss+%60 w") {
    root->RequestLogin(0, LoginForm{id, password});
  }

  std::vector<std::string> logoBodies() const {
    return bodiesTo("RU_Dodove/info/get_other_company_logo.php");
  }
  // The request bodies sent to a path, in order.
  std::vector<std::string> bodiesTo(const std::string& path) const {
    std::vector<std::string> bodies;
    // The server records paths with a leading slash, which the path constants do not have.
    for (const SeenRequest& seen : server->seen())
      if (seen.path == "/" + path) bodies.push_back(seen.body);
    return bodies;
  }
};

TEST_F(RootTest, LoginChainDownloadsEverythingWithLogosThenStartsTheClock) {
  scriptPlayer();
  startRoot();
  ASSERT_EQ(host.networkQueries.size(), 1u);  // the check at start, without an overlay
  EXPECT_EQ(host.networkQueries[0], address);
  EXPECT_EQ(root->connecting(), nullptr);

  logIn();
  EXPECT_NE(root->connecting(), nullptr) << "the network check covers the title";
  // Progress is sampled on every pass of the wait. A set is enough because the test asks whether a
  // value was shown, not how often. titleDuringDownload works as a latch: one pass with a bar but
  // no title makes it false for good.
  std::set<float> progress;
  bool titleDuringDownload = true;
  ASSERT_TRUE(waitFor([&] {
    if (CProgressView* bar = root->downloadProgress()) {
      progress.insert(bar->progress());
      titleDuringDownload = titleDuringDownload && root->title() != nullptr;
    }
    // The clock starts once the server time has been accepted, the last step of the chain, so a
    // running date timer means the whole download is over.
    return root->dateTimerRunning();
  }));
  EXPECT_TRUE(titleDuringDownload) << "the title stays until the download has ended";
  EXPECT_FALSE(global().titleShowing);
  EXPECT_TRUE(waitFor([&] { return root->title() == nullptr; }));

  std::vector<std::string> expected = {kVersionPath, kServerCheckPath, kLoginPath,
                                       userDataPath(101), "RU_Dodove/login/logo_download.php"};
  for (int tag = 102; tag <= 106; ++tag) expected.push_back(userDataPath(tag));
  // Skyline Air's own logo is in the cache by then; the two other custom logos are fetched.
  expected.push_back("RU_Dodove/info/get_other_company_logo.php");
  expected.push_back("RU_Dodove/info/get_other_company_logo.php");
  expected.push_back(userDataPath(107));
  expected.push_back(kServerTimePath);
  // The whole list is compared, so a repeated, extra or misplaced request fails as surely as a
  // missing one.
  EXPECT_EQ(server->seenPaths(), expected);

  // Typed text is escaped once in every body.
  EXPECT_EQ(bodiesTo(kServerCheckPath)[0], "userid=mina&passwd=p%26ss%2b%2560 w&pre_ch=0");
  // The version is asked before anything else and carries neither ID nor password.
  EXPECT_EQ(bodiesTo(kVersionPath)[0], "");
  auto logoBodies = bodiesTo("RU_Dodove/info/get_other_company_logo.php");
  EXPECT_EQ(logoBodies[0], "userid=mina&passwd=p%26ss%2b%2560 w&company_name=Nordic Jet");
  EXPECT_EQ(logoBodies[1], "userid=mina&passwd=p%26ss%2b%2560 w&company_name=Cargo King");

  // The bar stood at 0 for 101 and moved an eighth a request; it is gone at the end.
  EXPECT_TRUE(progress.count(0.0f));
  // The bar is at 0 for 101, so six steps later, at 107, it stands at 6/8 = 0.75.
  EXPECT_TRUE(progress.count(0.75f));
  EXPECT_EQ(root->downloadProgress(), nullptr);

  Global& g = global();
  EXPECT_EQ(g.serverUrlFormat, "http://" + address + ":8084/%s");
  EXPECT_EQ(g.channel, 12);
  EXPECT_EQ(g.currentTurn, 183);
  EXPECT_EQ(g.userId, "mina");
  EXPECT_EQ(g.serverNow, 20240612205900);
  ASSERT_NE(g.logoImages[0], nullptr);
  LogoCache cache = LogoCache::inWritableFolder();
  for (const char* company : {"Skyline Air", "Nordic Jet", "Cargo King"})
    EXPECT_TRUE(cache.contains(12, company)) << company;
  // The red value 90 shows that the file came from the other-company request and not from the
  // player's own logo, which has 200.
  EXPECT_EQ(cache.load(12, "Nordic Jet").pixel(0, 0).r, 90);

  // The ID is remembered in the settings, the password only in the keyring.
  EXPECT_EQ(UserDefault::instance().getString("CHECK_USER_ID"), "mina");
  EXPECT_EQ(UserDefault::instance().getInt("CHECK_ID_COUNT"), 1);
  EXPECT_EQ(host.passwords["mina"], "p&ss+%60 w");
  // The settings file is read raw, so the password would be found under whatever key it had been
  // stored.
  std::ifstream settings(files.file("settings.json"));
  std::string stored{std::istreambuf_iterator<char>(settings), {}};
  EXPECT_EQ(stored.find("p&ss"), std::string::npos);
}

TEST_F(RootTest, CachedLogosAreNotFetchedAgain) {
  scriptPlayer();
  LogoCache cache = LogoCache::inWritableFolder();
  // Four pixels of four bytes make the 16. The logos are stored under channel 12 because the
  // scripted login answers with it; under another channel the cache would miss and the requests
  // would go out.
  Image red(2, 2, std::vector<std::uint8_t>(16, 255));
  for (const char* company : {"Skyline Air", "Nordic Jet", "Cargo King"})
    ASSERT_TRUE(cache.store(12, company, red));
  startRoot();
  logIn();
  ASSERT_TRUE(waitFor([&] { return root->dateTimerRunning(); }));
  EXPECT_EQ(requestsTo("RU_Dodove/login/logo_download.php"), 0u);
  EXPECT_EQ(requestsTo("RU_Dodove/info/get_other_company_logo.php"), 0u);
  ASSERT_NE(global().logoImages[0], nullptr);
}

// One row of the failure table: three scripted replies and the box they must lead to. A reply the
// chain should not get as far as is left empty.
struct ChainFailure {
  const char* name;
  std::string version, serverCheck, login;
  int box;
  std::string extra = {};  // the box's extra text, when it has one
};

class ChainFailureTest : public RootTest, public ::testing::WithParamInterface<ChainFailure> {};

TEST_P(ChainFailureTest, ShowsItsBoxAndStaysOnTheTitle) {
  const ChainFailure& c = GetParam();
  server->answer(kVersionPath, c.version);
  server->answer(kServerCheckPath, c.serverCheck);
  server->answer(kLoginPath, c.login);
  startRoot();
  // The version is checked before the server check picks a server, so a chain that ends there must
  // leave the address format as it was.
  std::string formatBefore = global().serverUrlFormat;
  logIn();
  EXPECT_EQ(shownBox(), c.box);
  if (!c.extra.empty()) {
    EXPECT_NE(boxText().find(c.extra), std::string::npos) << boxText();
  }
  // Half a second gives a chain that wrongly goes on the time to send its first download request.
  runFor(0.5f);
  EXPECT_EQ(requestsTo(userDataPath(101)), 0u);
  if (c.box == MSG_SERVER_MAINTENANCE || c.box == MSG_CONFIRM_UPDATE_APP) {
    EXPECT_EQ(global().serverUrlFormat, formatBefore);
  }
}

// Replies that let the chain pass: the app's own version without maintenance, then server 0 of 2.
const std::string kGoodVersion = reply({"1.0.0", "0"});
const std::string kGoodServer = reply({"2", "0", "check_server_ok"});

// A version must have five characters: "1.00" has four and "1.0.00" six, and both count as
// maintenance. So does a date with month 13. With 2 servers the valid indexes are 0 and 1, so
// index 2 is refused. A lone "login_ok" has no channel in front of it and fails although the word
// sounds right. The row names become test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Replies, ChainFailureTest,
    ::testing::Values(
        ChainFailure{"FourCharacterVersion", reply({"1.00", "0"}), "", "", MSG_SERVER_MAINTENANCE},
        ChainFailure{"SixCharacterVersion", reply({"1.0.00", "0"}), "", "", MSG_SERVER_MAINTENANCE},
        ChainFailure{"Maintenance", reply({"0.0.0", "20240613000000"}), "", "",
                     MSG_SERVER_MAINTENANCE},
        ChainFailure{"VersionWithoutDate", "1.0.0", "", "", MSG_SERVER_MAINTENANCE},
        ChainFailure{"ImpossibleMaintenanceDate", reply({"1.0.0", "20241340000000"}), "", "",
                     MSG_SERVER_MAINTENANCE},
        ChainFailure{"NewerServer", reply({"1.0.1", "0"}), "", "", MSG_CONFIRM_UPDATE_APP, "1.0.1"},
        ChainFailure{"ServerCheckRefused", kGoodVersion, "no_server", "", MSG_COMMUNICATION_ERROR,
                     "[no_server]"},
        ChainFailure{"ServerIndexOutOfRange", kGoodVersion, reply({"2", "2", "check_server_ok"}),
                     "", MSG_COMMUNICATION_ERROR},
        ChainFailure{"ServerCheckShort", kGoodVersion, reply({"2", "check_server_ok"}), "",
                     MSG_COMMUNICATION_ERROR},
        ChainFailure{"TurnoverRunning", kGoodVersion,
                     "Sorry. Now the turn over process is on going.", "", MSG_TURNOVER_RUNNING},
        ChainFailure{"WrongPassword", kGoodVersion, kGoodServer, reply({"0", "login_fail"}),
                     MSG_CHECK_ID_AND_PASSWORD},
        ChainFailure{"OneTokenLogin", kGoodVersion, kGoodServer, "login_ok",
                     MSG_COMMUNICATION_ERROR, "[login_ok]"},
        ChainFailure{"UnknownLoginWord", kGoodVersion, kGoodServer, reply({"5", "login_maybe"}),
                     MSG_COMMUNICATION_ERROR}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RootTest, ServerCheckPointsTheLoginAtThePlayersServer) {
  // Server 1 answers at the next port of the same address.
  test::LoopbackServer second(address, test::kFirstServerPort + 1);
  ASSERT_TRUE(second.ok());
  server->answer(kVersionPath, kGoodVersion);
  server->answer(kServerCheckPath, reply({"2", "1", "check_server_ok"}));
  // The login is scripted on the second server alone, so the channel 5 checked below can come from
  // no other place.
  second.answer(kLoginPath, reply({"5", "login_ok_ch"}));
  startRoot();
  logIn();
  ASSERT_TRUE(waitFor([&] { return second.seen().size() == 1; }));
  // The server has seen the request by now, but the client still needs some frames to take in the
  // reply.
  runFor(0.2f);
  EXPECT_EQ(global().serverUrlFormat, "http://" + address + ":8085/%s");
  EXPECT_EQ(global().channel, 5);
  EXPECT_EQ(global().serverIndex, 1);
  EXPECT_EQ(global().serverCount, 2);
  EXPECT_EQ(sceneMessageBox(), nullptr);
}

TEST_F(RootTest, LoginButtonsCheckTheBoxesAndTheNetworkFirst) {
  startRoot();
  std::size_t queries = host.networkQueries.size();
  root->RequestLogin(0, LoginForm{"", ""});
  EXPECT_EQ(shownBox(), MSG_ENTER_ID_AND_PASSWORD);
  showMessageVC(false, false);
  // The first argument lands in preChannel even though the missing password stops the login.
  root->RequestLogin(1, LoginForm{"mina", ""});
  EXPECT_EQ(shownBox(), MSG_CHECK_PASSWORD);
  EXPECT_EQ(global().preChannel, 1);
  showMessageVC(false, false);
  // No new query since the start: the boxes are checked before the network is asked.
  EXPECT_EQ(host.networkQueries.size(), queries);

  host.networkState = Host::kNoNetwork;
  logIn();
  EXPECT_EQ(shownBox(), MSG_NO_NETWORK);
  EXPECT_EQ(global().networkAvailable, 0);
  EXPECT_EQ(root->connecting(), nullptr);
  EXPECT_TRUE(server->seen().empty());
}

TEST_F(RootTest, NewUserIsOnePerDeviceAndAsksForTheDeviceIdentity) {
  startRoot();
  root->NewUser();
  ASSERT_TRUE(waitFor([&] { return host.deviceQueries == 1; }));
  EXPECT_EQ(ViewController::device_id, "device-1");
  EXPECT_EQ(ViewController::mac_addr, "02:00:00:00:00:01");
  EXPECT_FALSE(global().titleShowing);

  // This count is what a successful login leaves in the settings. Setting it by hand stands for a
  // device that already has an ID, and the refusal must come before the network is asked.
  UserDefault::instance().setInt("CHECK_ID_COUNT", 1);
  std::size_t queries = host.networkQueries.size();
  root->NewUser();
  EXPECT_EQ(shownBox(), MSG_ONE_ID_PER_DEVICE);
  EXPECT_EQ(host.networkQueries.size(), queries);
}

TEST_F(RootTest, ARefusedDownloadReplyStopsTheDownloadAndChangesNothing) {
  scriptPlayer();
  std::string broken = joinReply(replyTokens(userDataFixture(103)));
  // Half of a valid reply begins correctly and breaks off, which a parser that stores fields as it
  // reads would partly apply. The 7 set below is a marker that has to survive.
  broken.resize(broken.size() / 2);
  server->answer(userDataPath(103), broken);
  startRoot();
  global().planeCount[0] = 7;
  logIn();
  EXPECT_EQ(shownBox(), MSG_COMMUNICATION_ERROR);
  // The box quotes the refused reply together with the tag of its request.
  EXPECT_NE(boxText().find("[" + broken + ":103]"), std::string::npos) << boxText();
  EXPECT_EQ(root->downloadProgress(), nullptr);
  EXPECT_EQ(global().planeCount[0], 7);
  runFor(0.5f);
  EXPECT_EQ(requestsTo(userDataPath(104)), 0u);
  EXPECT_FALSE(root->dateTimerRunning());
}

TEST_F(RootTest, AFailedTransferShowsTheConnectionAlertAndClosesTheBar) {
  scriptPlayer();
  server->answer(userDataPath(102), test::LoopbackServer::Script{});  // unscripted: 404
  startRoot();
  logIn();
  ASSERT_TRUE(waitFor([&] { return requestsTo(userDataPath(102)) == 1; }));
  // A transfer that fails has its own box, different from the one for a reply that arrives but is
  // refused.
  EXPECT_EQ(shownBox(), MSG_CONNECTION_FAILED);
  EXPECT_EQ(root->downloadProgress(), nullptr);
  EXPECT_EQ(root->connecting(), nullptr);
}

TEST_F(RootTest, ALogoThatIsNotAPictureWritesNoFileAndTheWalkGoesOn) {
  scriptPlayer();
  server->answer("RU_Dodove/info/get_other_company_logo.php", "no such logo");
  startRoot();
  logIn();
  ASSERT_TRUE(waitFor([&] { return root->dateTimerRunning(); }));
  // Each missing logo is asked for, and the walk ends with the last request of the download.
  std::vector<std::string> bodies = logoBodies();
  // A set drops repeats: the test requires that both companies were asked for, not how many times.
  // The check on 107 allows repeats in the same way.
  std::set<std::string> asked(bodies.begin(), bodies.end());
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_TRUE(asked.count("userid=mina&passwd=p%26ss%2b%2560 w&company_name=Nordic Jet"));
  EXPECT_TRUE(asked.count("userid=mina&passwd=p%26ss%2b%2560 w&company_name=Cargo King"));
  EXPECT_GE(requestsTo(userDataPath(107)), 1u);
  LogoCache cache = LogoCache::inWritableFolder();
  EXPECT_FALSE(cache.contains(12, "Nordic Jet"));
  EXPECT_FALSE(cache.contains(12, "Cargo King"));
}

TEST_F(RootTest, ClosedBoxesOfTheRootStartTheDownloadOrLeaveTheGame) {
  scriptPlayer();
  startRoot();
  // No login runs here, so the ID and password that the download requests carry are filled in by
  // hand.
  global().userId = "mina";
  global().userPassword = "pw";
  root->ChangeViewByMessageClose(MSG_MAIN_HUB_REGISTERED);
  EXPECT_TRUE(root->downloadRunning());
  ASSERT_TRUE(waitFor([&] { return root->dateTimerRunning(); }));
  EXPECT_FALSE(global().reloadingData);

  global().inGame = true;
  // A hub other than 403 is set first, so that the reset on leaving can be seen.
  global().hubCities[0] = 17;
  root->ChangeViewByMessageClose(MSG_GOODBYE);
  EXPECT_FALSE(root->dateTimerRunning());
  EXPECT_FALSE(global().inGame);
  EXPECT_EQ(global().hubCities[0], 403);
}

TEST_F(RootTest, LeavingTheGameDropsTheAnswersStillOnTheirWay) {
  scriptPlayer();
  // The reply is held back for 300 ms on the server, which leaves time to call Exit while the
  // request is still open.
  server->answer(userDataPath(101), [](const SeenRequest&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return joinReply(replyTokens(userDataFixture(101)));
  });
  startRoot();
  global().userId = "mina";
  global().currentTurn = 0;
  root->redownloadAllData();
  // Exit must come after the server has the request; earlier, there would be no answer on its way
  // to drop.
  ASSERT_TRUE(waitFor([&] { return requestsTo(userDataPath(101)) == 1; }));
  root->Exit();
  EXPECT_FALSE(root->downloadRunning());
  // Waiting until nothing is pending makes sure the late answer has arrived. The extra half second
  // then shows that it neither changed the turn nor went on to request 102.
  ASSERT_TRUE(waitFor([&] { return root->pendingRequests() == 0; }));
  runFor(0.5f);
  EXPECT_EQ(global().currentTurn, 0);
  EXPECT_EQ(requestsTo(userDataPath(102)), 0u);
  EXPECT_EQ(root->connecting(), nullptr);
}

TEST_F(RootTest, ANewTurnDuringADownloadStartsNoSecondOne) {
  scriptPlayer();
  server->answer(userDataPath(101), [](const SeenRequest&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return joinReply(replyTokens(userDataFixture(101)));
  });
  // Turn 190 against a current turn of 0 would start a download by itself. The slow 101 keeps the
  // first one running when this answer arrives, and single requests for 101 and the server time
  // prove that no second one ran.
  server->answer(kTurnPath, reply({"190", "20250112210000", "get_turn_ok"}));
  startRoot();
  global().userId = "mina";
  global().currentTurn = 0;
  root->redownloadAllData();
  root->getTurnNum();
  ASSERT_TRUE(waitFor([&] { return root->dateTimerRunning(); }));
  EXPECT_EQ(requestsTo(userDataPath(101)), 1u);
  EXPECT_EQ(requestsTo(kServerTimePath), 1u);
}

// --- the turn card ----------------------------------------------------------------------

class TurnCardTest : public RootTest {
 protected:
  // The root with the game's hub in place of the title.
  RecordingHub& inGame() {
    startRoot();
    root->showTitleVC(0);
    // The title does not vanish in the same call, so the hub is added after it has gone. The root
    // finds the hub by TAG_MAIN_SCREEN and keeps it alive as a child; the returned reference is
    // valid for as long as it stays there.
    EXPECT_TRUE(waitFor([&] { return root->title() == nullptr; }));
    auto node = std::make_shared<RecordingHub>();
    RecordingHub& hub = *node;
    root->addChild(node, 0, TAG_MAIN_SCREEN);
    return hub;
  }
};

TEST_F(TurnCardTest, AReloadEndsWithTheCardWhoseTouchOpensTheEndingAtTheEndTurn) {
  scriptPlayer();
  RecordingHub& hub = inGame();
  Global& g = global();
  g.userId = "mina";
  root->redownloadAllData();
  ASSERT_TRUE(waitFor([&] { return root->dateTimerRunning(); }));
  TurnOver* card = root->turnOver();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->parent(), root.get());
  EXPECT_EQ(card->zOrder(), TurnOver::kZOrder);
  frames(20);
  EXPECT_EQ(card->opacity(), TurnOver::kShownOpacity);

  // The end turn is moved to the current turn after the card is up, so the decision to open the
  // ending must fall at the touch. Without a notice there is no other call to the hub, and the
  // list holds EndingAction alone.
  g.endTurn = g.currentTurn;
  g.preChannel = 0;
  g.noticeCount = 0;
  tap(Vec2(568, 320));
  EXPECT_EQ(hub.calls, std::vector<std::string>{"EndingAction"});
  frames(20);
  EXPECT_EQ(root->turnOver(), nullptr);
  EXPECT_EQ(root->childByTag(TAG_MAIN_SCREEN), &hub);
}

TEST_F(TurnCardTest, ClosingOpensTheEndingOnlyInTheCurrentChannelAndLightsADayOldNotice) {
  RecordingHub& hub = inGame();
  Global& g = global();
  g.serverNow = 20240612205900;
  // The ending needs both the end turn and preChannel 0: turn 600 in channel 1 and turn 599 in
  // channel 0 do not open it. A notice counts as new for less than a day, so 86399 seconds light
  // the alarm and 86400 do not. With a count of 0 the notice time is ignored, even at 10 seconds.
  struct Case {
    int turn, preChannel;
    int noticeCount;
    int noticeAge;
    bool ending, lit;
  } cases[] = {
      {600, 0, 0, 0, true, false},      {600, 1, 0, 0, false, false},
      {599, 0, 0, 0, false, false},     {300, 0, 1, 86399, false, true},
      {300, 0, 1, 86400, false, false}, {300, 0, 0, 10, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "turn " << c.turn << " channel " << c.preChannel
                                    << " notice age " << c.noticeAge);
    // The hub records across rows, so its list is emptied before each case is counted.
    hub.calls.clear();
    g.currentTurn = c.turn;
    g.endTurn = 600;
    g.preChannel = c.preChannel;
    g.noticeCount = c.noticeCount;
    g.noticeTimes[0] = getTimeSince(g.serverNow, -c.noticeAge);
    g.hasNewAlarm = false;
    root->loadTurnOverVC();
    root->showTurnOverVC(1);
    frames(1);
    root->CloseTurnOver();
    EXPECT_EQ(hub.count("EndingAction"), c.ending ? 1 : 0);
    EXPECT_EQ(g.hasNewAlarm, c.lit);
    EXPECT_EQ(hub.count("updateMoneyView"), c.lit ? 1 : 0);
    // The card takes some frames to go; the next row must not start with the old one still there.
    ASSERT_TRUE(waitFor([&] { return root->turnOver() == nullptr; }));
  }
}

TEST_F(TurnCardTest, TheCardGivesWayToTheNextMonthsAndGoesWithTheGame) {
  // The title is removed as in the other card tests, but no hub is added, so the card has to cope
  // without a main screen.
  startRoot();
  root->showTitleVC(0);
  ASSERT_TRUE(waitFor([&] { return root->title() == nullptr; }));
  Global& g = global();
  g.currentTurn = 10;
  root->loadTurnOverVC();
  root->showTurnOverVC(1);
  g.currentTurn = 11;
  root->loadTurnOverVC();
  root->showTurnOverVC(1);
  frames(1);
  int cards = 0;
  // The children are counted because turnOver() returns one card and would not show a second one
  // left beneath it. The title then tells that the survivor is the card of turn 11.
  for (const auto& child : root->children())
    cards += dynamic_cast<TurnOver*>(child.get()) != nullptr;
  EXPECT_EQ(cards, 1);
  EXPECT_EQ(root->turnOver()->titleLabel->string(), "1960.12");

  // With no game under it a touch still takes it away, or it would hold every touch.
  root->CloseTurnOver();
  ASSERT_TRUE(waitFor([&] { return root->turnOver() == nullptr; }));

  root->loadTurnOverVC();
  root->showTurnOverVC(1);
  root->Exit();
  // Exit takes the card away at once, so there is no wait here, unlike after CloseTurnOver.
  EXPECT_EQ(root->turnOver(), nullptr);
}

// --- the clock --------------------------------------------------------------------------

class ClockTest : public RootTest {
 protected:
  // The player in game with the clock running, a second before the turn time.
  void startInGame() {
    scriptPlayer();
    startRoot();
    // In the game the title has gone, and the network check of the start with it.
    root->showTitleVC(0);
    Global& g = global();
    g.userId = "mina";
    g.userPassword = "pw";
    g.currentTurn = 183;
    g.inGame = true;
    g.hubCities[0] = 17;
    g.nextTurnTime = 20240612210000;
    g.serverNow = 20240612205959;
    root->startDateTimer();
  }
};

TEST_F(ClockTest, AsksForTheTurnThirtySecondsAfterItsTimeThenEachMinute) {
  startInGame();
  // Same turn, and a turn time already past: an answer that gives the clock no reason to stop
  // asking.
  server->answer(kTurnPath, reply({"183", "20240612200000", "get_turn_ok"}));
  // The extra half second keeps the checks away from the edge of a tick. Thirty ticks after
  // 20:59:59 it is 21:00:29 and nothing is sent; the next tick, 21:00:30, sends the first request.
  // Another 59 seconds bring none, and the sixtieth brings the second.
  runFor(30.5f);
  EXPECT_EQ(global().serverNow, 20240612210029);
  EXPECT_EQ(requestsTo(kTurnPath), 0u);
  runFor(1);
  EXPECT_EQ(requestsTo(kTurnPath), 1u);
  runFor(59);
  EXPECT_EQ(requestsTo(kTurnPath), 1u);
  runFor(1);
  EXPECT_EQ(requestsTo(kTurnPath), 2u);

  // The same turn with a later turn time stops the minute requests.
  server->answer(kTurnPath, reply({"183", "20240612220000", "get_turn_ok"}));
  runFor(60);
  EXPECT_EQ(requestsTo(kTurnPath), 3u);
  runFor(180);
  EXPECT_EQ(requestsTo(kTurnPath), 3u);
  EXPECT_EQ(global().nextTurnTime, 20240612220000);
  EXPECT_TRUE(root->dateTimerRunning());
  // The turn number never changed, so no download was started.
  EXPECT_EQ(requestsTo(userDataPath(101)), 0u);
}

TEST_F(ClockTest, ANewTurnDownloadsAgainWhileTheClockTicks) {
  startInGame();
  // Turn 184 follows the 183 set in startInGame, and that difference is what starts the download.
  server->answer(kTurnPath, reply({"184", "20240712210000", "get_turn_ok"}));
  runFor(31);
  ASSERT_TRUE(waitFor([&] { return requestsTo(kServerTimePath) == 1; }));
  // This marks a reload within the game; a download after registering the main hub leaves the flag
  // false.
  EXPECT_TRUE(global().reloadingData);
  EXPECT_EQ(requestsTo(userDataPath(107)), 1u);
  EXPECT_TRUE(root->dateTimerRunning());
  EXPECT_FALSE(global().timeResyncNeeded);
}

TEST_F(ClockTest, AnUnacceptedTurnAnswerWaitsForTheNextMinute) {
  startInGame();
  server->answer(kTurnPath, "get_turn_no");
  runFor(31);
  EXPECT_EQ(shownBox(), MSG_COMMUNICATION_ERROR);
  // A refused answer must not touch the turn time: while it stays in the past, the clock still has
  // its reason to ask.
  EXPECT_EQ(global().nextTurnTime, 20240612210000);
  EXPECT_TRUE(root->dateTimerRunning());
}

TEST_F(ClockTest, TheServerTimeIsAskedUntilItIsAccepted) {
  startInGame();
  // The clock is stopped first, so that the wait below can end only through an accepted server
  // time.
  root->offDateTimer();
  int asked = 0;
  server->answer(kServerTimePath, [&asked](const SeenRequest&) {
    // The first two answers have month 13 and are refused although their closing word is right;
    // the third is accepted, which makes three requests.
    return ++asked < 3 ? std::string("20241301000000` get_time_ok")
                       : reply({"20240612211500", "get_time_ok"});
  });
  root->getServerTime();
  ASSERT_TRUE(waitFor([&] { return root->dateTimerRunning(); }));
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(global().serverNow, 20240612211500);
}

struct ResumeCase {
  const char* name;
  std::string version;
  int box;  // 0: the game goes on
};

class ResumeTest : public ClockTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeTest, ChecksTheVersionThenTheTurnThenTheTime) {
  const ResumeCase& c = GetParam();
  startInGame();
  server->answer(kVersionPath, c.version);
  goToBackground();
  EXPECT_FALSE(root->dateTimerRunning());
  comeBack();
  // Coming back marks the time for a new sync, since the clock stood still in the background. Rows
  // that end in a box are exempt from this check.
  EXPECT_TRUE(global().timeResyncNeeded || c.box != 0);
  ASSERT_TRUE(waitFor([&] { return requestsTo(kVersionPath) == 1; }));
  EXPECT_EQ(bodiesTo(kVersionPath)[0], "");
  if (c.box == 0) {
    ASSERT_TRUE(waitFor([&] { return root->dateTimerRunning(); }));
    EXPECT_EQ(server->seenPaths(),
              (std::vector<std::string>{kVersionPath, kTurnPath, kServerTimePath}));
    EXPECT_FALSE(global().timeResyncNeeded);
    // The clock was started at 20:59:59; 20:59:00 is the server's answer, so the local time was
    // replaced and not carried on.
    EXPECT_EQ(global().serverNow, 20240612205900);
  } else {
    EXPECT_EQ(shownBox(), c.box);
    EXPECT_FALSE(root->dateTimerRunning());
    EXPECT_EQ(global().hubCities[0], 403) << "the player has left the game";
  }
}

// A malformed version such as "1.00" lets a running game go on here, while at login the same reply
// shows the maintenance box.
INSTANTIATE_TEST_SUITE_P(
    Versions, ResumeTest,
    ::testing::Values(ResumeCase{"Same", "1.0.0` 0", 0}, ResumeCase{"FourCharacters", "1.00", 0},
                      ResumeCase{"Newer", "1.0.1` 0", MSG_CONFIRM_UPDATE_APP},
                      ResumeCase{"Maintenance", "0.0.0` 0", MSG_SERVER_MAINTENANCE}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RootTest, TheUpdateConfirmOpensTheStorePage) {
  server->answer(kVersionPath, reply({"1.0.1", "0"}));
  startRoot();
  logIn();
  ASSERT_EQ(shownBox(), MSG_CONFIRM_UPDATE_APP);
  // The button's handler is called directly, without a sender. Comparing the whole list also
  // checks that the page was opened once.
  sceneMessageBox()->Yes(nullptr);
  EXPECT_EQ(host.storePages, std::vector<std::string>{kDefaultStorePage});
}

}  // namespace
}  // namespace vantorra
