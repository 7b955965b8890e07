/*
 * Checks the panel that shows how many players a channel has and lets the player leave it. Opening
 * the panel sends the count request; leaving goes through a confirmation, a password box and a
 * request to the server. The password is compared on the client first, and only the server's
 * "remove_ok" makes the root close the game.
 */
#include "account/ChannelInfo.h"

#include "SettingsFixture.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

constexpr char kCount[] = "RU_Dodove/change_user_info/this_channel_usernum.php";
constexpr char kWithdraw[] = "RU_Dodove/change_user_info/remove_userinfo_in_channel.php";

TEST(PlayerCountTest, OnlyANumberAboveZeroIsShown) {
  for (const char* shown : {"42", "1"}) EXPECT_TRUE(showsPlayerCount(shown)) << shown;
  // The whole text has to be a number: "12abc" is hidden although it starts with one.
  for (const char* hidden : {"0", "", "abc", "12abc", "Sorry. Now"})
    EXPECT_FALSE(showsPlayerCount(hidden)) << hidden;
}

class ChannelInfoTest : public test::SettingsFixture {
 protected:
  ChannelInfo& open(const std::string& count) {
    server.answer(kCount, count);
    // The server keeps earlier requests and a test may open the panel twice, so the wait is for
    // one more than before.
    const std::size_t asked = bodiesTo(kCount).size();
    ChannelInfo& panel = underHub(ChannelInfo::create(), 10001, TAG_SETTING_PANEL);
    EXPECT_TRUE(waitFor([&] { return bodiesTo(kCount).size() == asked + 1; }));
    frames(5);
    return panel;
  }
  // A real touch on the box's Yes or OK once it has faded in.
  void press(ChannelInfo& panel, int id) {
    ASSERT_TRUE(waitFor([&] { return privateBox(panel) == id; })) << id;
    frames(20);
    MessageInMail& box = *panel.messageBox();
    tapNode(box.okButton() ? *box.okButton() : *box.closeButton());
    frames(2);
  }
  // Walks the two boxes on the way out. The password box exists only after the first one is
  // confirmed, hence the wait between them.
  void askToLeave(ChannelInfo& panel, const std::string& password) {
    panel.WithDraw();
    press(panel, MSG_CONFIRM_LEAVE_CHANNEL);
    ASSERT_TRUE(waitFor([&] { return privateBox(panel) == MSG_CONFIRM_PASSWORD_TO_LEAVE; }));
    panel.messageBox()->passwordBox()->setText(password);
    press(panel, MSG_CONFIRM_PASSWORD_TO_LEAVE);
  }
};

TEST_F(ChannelInfoTest, ShowsTheChannelsPlayersOnlyWhenThereAreAny) {
  ChannelInfo& counted = open("42");
  EXPECT_TRUE(waitFor([&] { return counted.usersValue()->isVisible(); }));
  EXPECT_EQ(counted.usersValue()->string(), "42");
  EXPECT_EQ(bodiesTo(kCount), std::vector<std::string>{"channel=1"}) << "no login";
  // The first panel is removed so that the second does not share the hub and its tag with it.
  counted.removeFromParent();
  ChannelInfo& empty = open("0");
  frames(5);
  EXPECT_FALSE(empty.usersValue()->isVisible());
}

TEST_F(ChannelInfoTest, AWrongPasswordSendsNothingAndTheRightOneLeavesTheGame) {
  ChannelInfo& panel = open("3");
  // The stored password is "secret1", so this also shows that case matters.
  askToLeave(panel, "SECRET1");
  press(panel, MSG_CHECK_PASSWORD);
  EXPECT_TRUE(bodiesTo(kWithdraw).empty()) << "a wrong password never reaches the server";

  server.answer(kWithdraw, "Sorry. Now the turn over process is on going.");
  // After a refusal the whole dialogue has to be walked through again.
  askToLeave(panel, "secret1");
  press(panel, MSG_TURNOVER_RUNNING);
  EXPECT_TRUE(root_->closed.empty()) << "still in the channel";

  server.answer(kWithdraw, "remove_ok");
  askToLeave(panel, "secret1");
  press(panel, MSG_CHANNEL_DATA_REMOVED);
  EXPECT_EQ(root_->closed, std::vector<int>{MSG_CHANNEL_DATA_REMOVED})
      << "the root leaves the game";
  EXPECT_EQ(bodiesTo(kWithdraw).back(), "userid=mina&passwd=secret1&channel=1");
}

TEST_F(ChannelInfoTest, AtTheEndTurnTheGoodbyeIsSaid) {
  // The server's answer is the same as in a running game; the turn alone selects the other notice.
  global().currentTurn = global().endTurn;
  server.answer(kWithdraw, "remove_ok");
  ChannelInfo& panel = open("3");
  askToLeave(panel, "secret1");
  press(panel, MSG_GOODBYE);
  EXPECT_EQ(root_->closed, std::vector<int>{MSG_GOODBYE});
}

}  // namespace
}  // namespace vantorra
