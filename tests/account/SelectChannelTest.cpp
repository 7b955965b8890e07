/*
 * Plays the channel choice against up to three loopback servers on consecutive ports. The servers
 * are asked for their lists one after another, the entries are collected and shown ten to a page,
 * and a confirmed choice is sent to the first server. The address format in the global state
 * follows the server being asked and must return to the player's own server however the series
 * ends. The extra servers and their answers have to stand before openChoice, because that starts
 * the requests.
 */
#include <chrono>
#include <string>
#include <thread>

#include "account/ChannelList.h"
#include "account/CompanyRegister.h"
#include "account/SelectChannel.h"
#include "core/state/MessageIds.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

using test::kFirstServerPort;

constexpr char kListPath[] = "RU_Dodove/initial_set/channel_info_2.php";
constexpr char kJoinPath[] = "RU_Dodove/initial_set/select_channel_2.php";

// A channel list reply of these entries.
std::string channelList(const std::vector<ChannelEntry>& entries) {
  // The count goes first and the closing word last, as the reader expects: one entry {1, 120, 0}
  // gives "1` 1` 120` 0` get_channel_info_ok".
  std::string reply = std::to_string(entries.size());
  for (const ChannelEntry& e : entries)
    reply += "` " + std::to_string(e.number) + "` " + std::to_string(e.players) + "` " +
             std::to_string(e.date);
  return reply + "` get_channel_info_ok";
}

// Channels first, first + 1, ... with 10 x i players and date i.
std::vector<ChannelEntry> channels(int first, int count) {
  std::vector<ChannelEntry> entries;
  for (int i = 0; i < count; ++i) entries.push_back({first + i, 10 * i, i});
  return entries;
}

// A missing closing word gives no list at all, which is different from an empty list: a count of
// zero or below is a valid reply without channels.
TEST(ChannelListTest, ReadsWhatTheReplyCarries) {
  struct Case {
    const char* reply;
    std::optional<std::vector<ChannelEntry>> entries;
  } cases[] = {
      {"2` 1` 120` 0` 2003` 7` 191` get_channel_info_ok",
       std::vector<ChannelEntry>{{1, 120, 0}, {2003, 7, 191}}},
      // More announced than carried: the whole entries present.
      {"5` 1` 120` 0` 2` 9` get_channel_info_ok", std::vector<ChannelEntry>{{1, 120, 0}}},
      {"0` get_channel_info_ok", std::vector<ChannelEntry>{}},
      {"-3` 1` 2` 3` get_channel_info_ok", std::vector<ChannelEntry>{}},
      {"1` 1` 120` 0` no_channel", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(readChannelList(c.reply), c.entries) << c.reply;

  EXPECT_EQ(channelDate(0), "1960.01");
  // A date counts months from January 1960: 191 is 15 years and 11 months, so December 1975.
  EXPECT_EQ(channelDate(191), "1975.12");
  // The digits before the last three name the server index.
  EXPECT_EQ(serverOfChannel(2003), 2);
  EXPECT_EQ(channelPageCount(0), 0);
  EXPECT_EQ(channelPageCount(10), 1);
  // Ten channels fill a page, so seventeen need a second one.
  EXPECT_EQ(channelPageCount(17), 2);

  std::vector<ChannelEntry> held(195);
  appendChannels(held, std::vector<ChannelEntry>(9, ChannelEntry{7, 0, 0}));
  // 195 and 9 would make 204, so the last four of the new ones are dropped.
  EXPECT_EQ(held.size(), kMaxChannels) << "the first 200 in server order remain";
}

// Brings the root to the channel choice in the state the login leaves behind, with the given
// number of servers to ask. Server 0 is the fixture's own; a test adds the others on the ports
// after it.
class SelectChannelTest : public test::RootFixture {
 protected:
  // The channel choice as the login opens it for a player without a channel.
  SelectChannel& openChoice(int servers) {
    startRoot();
    // The login that leads here takes the title away, and its check at start with it.
    root->showTitleVC(0);
    EXPECT_TRUE(waitFor([&] { return root->title() == nullptr; }));
    Global& g = global();
    g.serverCount = servers;
    g.serverIndex = 0;
    g.userId = "mina";
    // The ampersand and the space show in the join's body what is escaped and what isn't.
    g.userPassword = "p&ss w";
    root->loadSelectChannelVC();
    root->showSelectChannelVC(1);
    return *root->selectChannel();
  }
  // Waits for both signs: the counter has reached the last server and no request is still under
  // way.
  bool asked(SelectChannel& choice, int servers) {
    return waitFor([&] { return choice.serversAsked == servers && choice.pendingRequests() == 0; });
  }
  // The servers differ by port alone, and %s keeps the place of the path.
  std::string urlOf(int server) const {
    return "http://" + address + ":" + std::to_string(kFirstServerPort + server) + "/%s";
  }
  int liveButtons(SelectChannel& choice) const {
    int live = 0;
    for (MenuItemSprite* button : choice.channelButtons) live += button->isEnabled();
    return live;
  }
};

TEST_F(SelectChannelTest, ListsEveryServerPageByPageAndJoinsTheChosenChannel) {
  // Takes the port after the first server's, where server index 1 is looked for.
  test::LoopbackServer second(address, kFirstServerPort + 1);
  server->answer(kListPath, "2` 1` 120` 0` 2` 80` 191` get_channel_info_ok");
  // Fourteen on the second server, the last of them 2003.
  std::vector<ChannelEntry> more = channels(1001, 13);
  // Channel 2003 is listed by server index 1 but belongs to index 2. This shows later that the
  // number of the channel decides where the player goes, not the server that listed it.
  more.push_back({2003, 41, 500});
  second.answer(kListPath, channelList(more));
  server->answer(kJoinPath, "channel_sel_ok");
  SelectChannel& choice = openChoice(2);
  EXPECT_EQ(liveButtons(choice), 0) << "nothing to choose before the last server answered";
  ASSERT_TRUE(asked(choice, 2));
  EXPECT_EQ(server->seen()[0].body, "") << "the list is asked for without a body";
  EXPECT_EQ(second.seenPaths(), std::vector<std::string>{kListPath});

  // Two from the first server and fourteen from the second: ten on the first page and six on the
  // next.
  EXPECT_EQ(choice.channelCount(), 16);
  EXPECT_EQ(liveButtons(choice), 10);
  EXPECT_FALSE(choice.leftArrow->isEnabled());
  EXPECT_TRUE(choice.rightArrow->isEnabled());
  EXPECT_EQ(choice.channelLabels[0].name->string(), "Ch.1");
  EXPECT_EQ(choice.channelLabels[0].date->string(), "1960.01");
  EXPECT_EQ(choice.channelLabels[0].players->string(), "120 Users");
  EXPECT_EQ(choice.channelLabels[1].date->string(), "1975.12");
  EXPECT_EQ(global().serverUrlFormat, urlOf(0)) << "back at the player's server";

  // The right arrow, by touch: the second page holds six and four empty buttons.
  tap(choice.rightArrow->position());
  EXPECT_EQ(choice.page, 1);
  EXPECT_EQ(liveButtons(choice), 6);
  EXPECT_EQ(choice.channelLabels[6].name->string(), "");
  EXPECT_TRUE(choice.leftArrow->isEnabled());
  EXPECT_FALSE(choice.rightArrow->isEnabled());

  // Button 5 on the second page stands for entry 10 + 5 = 15, the last one, channel 2003.
  tap(choice.channelButtons[5]->position());
  ASSERT_EQ(shownBox(), MSG_CONFIRM_JOIN_CHANNEL);
  // Its date 500 is 41 years and 8 months after January 1960, so September 2001.
  EXPECT_EQ(boxText(), global().messageTexts[MSG_CONFIRM_JOIN_CHANNEL] +
                           "\nChannel : 2003\nDate : 2001.09\nPlayers : 41 Users");
  // The handler of the box's Yes is called directly instead of being tapped.
  global().messageYesHandler();
  ASSERT_EQ(shownBox(), MSG_ENTERING_CHANNEL);
  EXPECT_NE(boxText().find("2003"), std::string::npos) << boxText();
  auto seen = server->seen();
  ASSERT_EQ(seen.size(), 2u) << "the join goes to the first server, where the login left it";
  // The ampersand in the password becomes %26 so that it doesn't end the field; the space stays.
  EXPECT_EQ(seen[1].body, "userid=mina&passwd=p%26ss w&channel=2003");
  EXPECT_EQ(global().serverIndex, 2);
  EXPECT_EQ(global().channel, 2003);
  // The join itself went to server 0; the address moves to the channel's server once it is
  // accepted.
  EXPECT_EQ(global().serverUrlFormat, urlOf(2));
  // The choice is made, so neither the channels nor the arrow can be used again; Next is the way
  // on.
  EXPECT_EQ(liveButtons(choice), 0);
  EXPECT_FALSE(choice.leftArrow->isEnabled());
  EXPECT_TRUE(choice.nextButton->isEnabled());

  // Closing the notice leaves the choice for the company registration.
  sceneMessageBox()->Quit(nullptr);
  EXPECT_NE(root->companyRegister(), nullptr);
  EXPECT_TRUE(waitFor([&] { return root->selectChannel() == nullptr; }));
}

// The two screens replace each other, and the one left behind is destroyed after a while, hence
// the waits.
TEST_F(SelectChannelTest, NextLeadsToTheCompanyAndItsBackLeadsHereAgain) {
  server->answer(kListPath, channelList(channels(1, 3)));
  SelectChannel& choice = openChoice(1);
  ASSERT_TRUE(asked(choice, 1));
  root->NextSelectChannel();
  ASSERT_NE(root->companyRegister(), nullptr);
  ASSERT_TRUE(waitFor([&] { return root->selectChannel() == nullptr; }));

  root->BackCompanyRegister();
  ASSERT_NE(root->selectChannel(), nullptr);
  EXPECT_TRUE(waitFor([&] { return root->companyRegister() == nullptr; }));
  EXPECT_TRUE(asked(*root->selectChannel(), 1)) << "built anew, it asks the servers again";
  EXPECT_EQ(requestsTo(kListPath), 2u);
}

// The second server's answer lacks the closing word. The third would give a valid list, so it
// stays unasked solely because the series has stopped, and even the first server's three channels
// aren't offered.
TEST_F(SelectChannelTest, ARefusedListStopsTheSeriesWithAnEmptyPage) {
  test::LoopbackServer second(address, kFirstServerPort + 1);
  test::LoopbackServer third(address, kFirstServerPort + 2);
  server->answer(kListPath, channelList(channels(1, 3)));
  second.answer(kListPath, "database busy");
  third.answer(kListPath, channelList(channels(2001, 3)));
  SelectChannel& choice = openChoice(3);
  ASSERT_EQ(shownBox(), MSG_COMMUNICATION_ERROR);
  EXPECT_NE(boxText().find("[database busy]"), std::string::npos);
  // Leaves time for a request to the third server to arrive, if one were made.
  runFor(0.3f);
  EXPECT_TRUE(third.seen().empty()) << "the servers after it are not asked";
  EXPECT_EQ(liveButtons(choice), 0);
  EXPECT_FALSE(choice.rightArrow->isEnabled());
  EXPECT_FALSE(choice.nextButton->isEnabled());
  // The format was last set for the server that refused and has to be put back.
  EXPECT_EQ(global().serverUrlFormat, urlOf(0));
}

// Same end as a refused list, but with the alert for a failed connection, as there is no reply to
// show.
TEST_F(SelectChannelTest, AStoppedServerEndsTheSeriesAtTheFirstServer) {
  // Nobody answers on the second server's port.
  server->answer(kListPath, channelList(channels(1, 3)));
  SelectChannel& choice = openChoice(2);
  ASSERT_EQ(shownBox(), MSG_CONNECTION_FAILED);
  EXPECT_EQ(global().serverUrlFormat, urlOf(0));
  EXPECT_EQ(liveButtons(choice), 0);
}

// Either refusal must leave the page as it was, so the second case can choose the same channel
// again without reopening the screen.
TEST_F(SelectChannelTest, ARefusedJoinLeavesTheChoiceOpen) {
  struct Case {
    const char* reply;
    int box;
  } cases[] = {
      {"Sorry. Now the turn over process is on going.", MSG_TURNOVER_RUNNING},
      {"channel_full", MSG_COMMUNICATION_ERROR},
  };
  server->answer(kListPath, channelList(channels(1, 10)));
  SelectChannel& choice = openChoice(1);
  ASSERT_TRUE(asked(choice, 1));
  EXPECT_FALSE(choice.rightArrow->isEnabled()) << "ten channels make one page";
  for (const Case& c : cases) {
    server->answer(kJoinPath, c.reply);
    choice.showChannelInfo(choice.channelButtons[3]);
    global().messageYesHandler();
    EXPECT_EQ(shownBox(), c.box) << c.reply;
    // Takes the alert away before the next case opens its confirmation.
    showMessageVC(false, false);
    EXPECT_EQ(liveButtons(choice), 10);
    EXPECT_FALSE(choice.nextButton->isEnabled());
    EXPECT_EQ(global().serverIndex, 0);
  }
}

TEST_F(SelectChannelTest, BackLogsOutAndALateListChangesNothing) {
  test::LoopbackServer second(address, kFirstServerPort + 1);
  // Holds the reply back for 300 milliseconds so that Back is pressed while the request is still
  // under way.
  server->answer(kListPath, [](const test::SeenRequest&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return channelList(channels(1, 3));
  });
  second.answer(kListPath, channelList(channels(1001, 3)));
  SelectChannel& choice = openChoice(2);
  // The root lets go of the screen after Back. This reference keeps the object alive, as it is
  // still asked for its pending requests below.
  auto keep = choice.self();
  // A value that differs from the starting 403, so that the reset can be seen.
  global().hubCities[0] = 7;
  root->BackFromSelectChannel();
  EXPECT_TRUE(waitFor([&] { return root->selectChannel() == nullptr; }));
  EXPECT_EQ(global().hubCities[0], 403) << "the login state is reset";
  EXPECT_NE(root->title(), nullptr) << "the title is back";
  EXPECT_TRUE(global().titleShowing);
  ASSERT_TRUE(waitFor([&] { return choice.pendingRequests() == 0; }));
  // After the late reply has come in, half a second more shows that it neither goes on to the
  // second server nor opens a box.
  runFor(0.5f);
  EXPECT_TRUE(second.seen().empty());
  EXPECT_EQ(global().serverUrlFormat, urlOf(0));
  EXPECT_EQ(sceneMessageBox(), nullptr);
}

}  // namespace
}  // namespace vantorra
