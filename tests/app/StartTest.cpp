/*
 * Takes the app from launch to its root and through a trip to the background, using the app, host,
 * server and player that the fixture supplies. One test starts the root in every language and
 * reads the loaded tables. Another launches for real and taps through the language choice. The
 * last two leave and return, outside the game and in it. They set the shared global state after
 * startRoot() and before goToBackground(), which decides from it what to post.
 */
#include "core/state/MessageIds.h"
#include "core/text/Language.h"
#include "core/text/Translator.h"
#include "engine/Director.h"
#include "support/Player.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

class StartTest : public test::RootFixture {};

TEST_F(StartTest, LoadsTheWorldAndTheTextsOfEachLanguage) {
  std::string english;
  // English has to come before the others: until it is met `english` is empty, and the "not
  // translated" check passes for any text.
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(languageCode(language));
    global().language = language;
    startRoot();
    const Global& g = global();
    EXPECT_EQ(g.clientClass, 1);
    EXPECT_FALSE(g.cityNames[0].empty());
    EXPECT_FALSE(g.aircraftModelNames[0].empty());
    EXPECT_GT(g.aircraftModels[0].range, 0);
    const std::string& text = g.messageTexts[MSG_COMMUNICATION_ERROR];
    ASSERT_FALSE(text.empty());
    if (language == kEnglish) {
      english = text;
      EXPECT_EQ(text, "Communication Error!");
    } else {
      EXPECT_NE(text, english) << "not translated";
    }
    EXPECT_FALSE(g.pushMessageFormats[3].empty());
    EXPECT_FALSE(g.helpTexts[0].empty());
    EXPECT_FALSE(g.monthNames[0].empty());
  }
}

TEST_F(StartTest, LaunchPlaysTheSplashAndTheLanguageChosenByTouchLeadsToTheRoot) {
  // The launch itself tells the language choice how to make the root.
  installRootSceneMaker(nullptr);
  UserDefault::instance().setInt("CHECK_LANGUAGE", kGerman);
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  EXPECT_EQ(host.cancels, 1);
  EXPECT_EQ(director().winSize().width, 1136);
  test::Player player;
  player.play(0.1f);
  EXPECT_NE(player.picture("Font/ci_ani1.png"), nullptr) << "the splash comes first";

  // 2.9 s of animation, 2 s of pause and the fade.
  ASSERT_TRUE(player.waitFor([&] { return player.picture("Image/Title/german_on.png"); }));
  // 4.9 s at 30 frames a second is 147 frames; the fade comes on top, so this is a lower bound.
  EXPECT_GE(player.frames(), 4.9 * 30);
  EXPECT_EQ(global().language, kGerman);
  player.play(0.3f);
  ASSERT_TRUE(player.tapPicture("Image/Title/korean_off.png"));
  EXPECT_NE(player.picture("Image/Title/korean_on.png"), nullptr);
  // The tap alone stores the choice; the root is made only after the next button.
  EXPECT_EQ(UserDefault::instance().getInt("CHECK_LANGUAGE"), kKorean);
  EXPECT_TRUE(server->seen().empty()) << "no root yet";

  ASSERT_TRUE(player.tapPicture("Image/Button/next_btn.png"));
  ASSERT_TRUE(player.waitFor([&] {
    return dynamic_cast<ViewController*>(director().runningScene()) && !director().isInTransition();
  }));
  EXPECT_EQ(global().language, kKorean);
  EXPECT_EQ(global().fontSizeAdjust, 3);
  EXPECT_EQ(global().clientClass, 1);
  EXPECT_EQ(Translator::instance().language(), kKorean);
}

TEST_F(StartTest, OutsideTheGameTheBackgroundPostsNothingAndTheReturnSendsNothing) {
  startRoot();
  global().inGame = false;
  global().pushTurnoverOn = true;
  // The times are decimal digits down to the second, 21:00:00 against 20:00:00, so the turn is one
  // hour away.
  global().nextTurnTime = 20240612210000;
  global().serverNow = 20240612200000;
  int cancels = host.cancels;
  goToBackground();
  EXPECT_TRUE(host.posted.empty());
  EXPECT_TRUE(director().isPaused());
  comeBack();
  EXPECT_FALSE(director().isPaused());
  EXPECT_EQ(host.cancels, cancels + 1);
  // Gives a request time to reach the server before the list is checked for being empty.
  runFor(0.3f);
  EXPECT_TRUE(server->seen().empty());
}

TEST_F(StartTest, InTheGameTheBackgroundStopsTheClockAndPostsTheNotices) {
  startRoot();
  Global& g = global();
  g.inGame = true;
  g.pushTurnoverOn = true;
  g.nextTurnTime = 20240612210000;
  g.serverNow = 20240612200000;
  // The clock must be running first, or finding it stopped afterwards would prove nothing.
  root->startDateTimer();
  goToBackground();
  EXPECT_FALSE(root->dateTimerRunning());
  ASSERT_EQ(host.posted.size(), 1u);
  EXPECT_EQ(host.posted[0].first, g.pushMessageFormats[3]);
  // The delay in seconds: 3600 for the hour between the two times, plus 179.
  EXPECT_EQ(host.posted[0].second, 3600 + 179);
  comeBack();
  EXPECT_TRUE(host.posted.empty()) << "the return cancels them";
  EXPECT_TRUE(g.timeResyncNeeded);
}

}  // namespace
}  // namespace vantorra
