// The tutorial on the hub: its panel step by step, the controls it holds, the pointer, the skip
// and the end, against a scripted game server.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/rules/Calendar.h"
#include "core/state/MessageIds.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Sprite.h"
#include "main/GameMain.h"
#include "main/GameMainV.h"
#include "main/Money.h"
#include "main/TutorialVC.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

constexpr char kTutorialDone[] = "RU_Dodove/login/tutorial_done.php";
constexpr DateTime kNow = 20240612120000;
constexpr int kHubCity = 56;

class GameMainTutorialTest : public test::RootFixture {
 protected:
  void SetUp() override {
    RootFixture::SetUp();
    server->answer(kTutorialDone, "tutorial_done_ok");
    startPlaying("mina", "p&ss", kNow);
    Global& g = global();
    g.credits = 7;
    g.endTurn = 600;
    g.tutorialDone = 0;
    g.hubCities[0] = kHubCity;
    g.cityNames[kHubCity] = "Montreal";
    g.planeCount[0] = 0;
    g.planeDeliverySecondsLeft = 0;
    root->loadGameMainVC();
    root->showGameMainVC(1);
    runFor(1);
    hub = root->gameMain();
    ASSERT_NE(hub, nullptr);
    panel = hub->tutorialVC();
    ASSERT_NE(panel, nullptr);
  }
  void TearDown() override {
    global().tutorialMode = false;
    RootFixture::TearDown();
  }

  // Next, by touch.
  void touchNext() {
    ASSERT_TRUE(panel->nextButton()->isVisible()) << "step " << global().tutorialStep;
    tap(centre(panel->nextButton()));
    frames(1);
  }
  static Vec2 centre(Node* node) {
    return node->convertToWorldSpace(
        Vec2(node->contentSize().width / 2, node->contentSize().height / 2));
  }
  std::size_t reports() const { return requestsTo(kTutorialDone); }
  bool reportsAre(std::size_t n) {
    return waitFor([&] { return reports() == n && hub->pendingRequests() == 0; });
  }

  GameMain* hub = nullptr;
  TutorialVC* panel = nullptr;
};

TEST_F(GameMainTutorialTest, TheFirstStepWelcomesWithTheEndYearAndHoldsTheHub) {
  const Global& g = global();
  ASSERT_TRUE(g.tutorialMode);
  EXPECT_EQ(g.tutorialStep, 0);
  EXPECT_NE(panel->textLabel()->string().find("ended in 2010."), std::string::npos)
      << "the end turn 600 is 2010";
  EXPECT_TRUE(hub->tutorialCover()->isVisible());
  EXPECT_FALSE(hub->tutorialPointer()->isVisible());
  EXPECT_FALSE(g.mapInputEnabled);
  EXPECT_EQ(g.tutorialPointerOffsetX,
            static_cast<int>(hub->tutorialPointer()->contentSize().width));
  // Held: the fans, the bar's lists, the setting button, the status bar's mail and notices.
  for (int fan = 0; fan < GameMain::kFanCount; ++fan) {
    EXPECT_FALSE(hub->fan(static_cast<GameMain::FanId>(fan)).button->isEnabled()) << fan;
  }
  EXPECT_FALSE(hub->settingButton()->isEnabled());
  EXPECT_FALSE(hub->settingItem(4)->isEnabled()) << "exit";
  EXPECT_TRUE(hub->settingItem(0)->isEnabled()) << "options";
  EXPECT_FALSE(hub->money()->mailButton->isEnabled());
  EXPECT_FALSE(hub->worldMap()->isTouchEnabled());
  // What is held looks held: each shows its faded picture, not the live one.
  std::vector<MenuItemSprite*> held{hub->settingButton(), hub->money()->mailButton,
                                    hub->money()->noticeButton};
  for (MenuItemSprite* button : hub->barButtons()) held.push_back(button);
  for (MenuItemSprite* button : held) {
    EXPECT_FALSE(button->isEnabled());
    EXPECT_NE(button->disabledImage(), nullptr);
    EXPECT_EQ(button->shownImage(), button->disabledImage());
  }
  // Free: the route-class and other-routes buttons.
  EXPECT_TRUE(hub->routeClassButton()->isEnabled());
  EXPECT_TRUE(hub->otherRoutesToggle()->isEnabled());
  // A tap on a held button does nothing.
  tap(centre(hub->fan(GameMain::kPlaneFan).button));
  runFor(0.5f);
  EXPECT_FALSE(hub->fan(GameMain::kPlaneFan).open);
}

// Every step's panel: where it stands, and whether it offers Next and Skip. Steps that wait for
// something done elsewhere offer no Next.
TEST_F(GameMainTutorialTest, EachStepPlacesThePanelAndOffersNextOnlyWhereItOnlyTells) {
  using P = TutorialVC::Position;
  const P C = TutorialVC::kCentred, L = TutorialVC::kBottomLeft, R = TutorialVC::kBottomRight,
          T = TutorialVC::kTopRight;
  // The position each step leaves, 0 to 45.
  const P positions[46] = {C, C, C, C, C, C, T, R, L, L, L, L, L, L, L, L, R, R, R, C, C, C, L,
                           L, T, T, T, T, T, T, T, T, T, L, L, L, L, L, T, L, L, L, L, L, C, C};
  const Vec2 placed[] = {{568 - 290, 320 - 128}, {0, 0}, {1136 - 580, 0}, {1136 - 580, 640 - 256}};
  Global& g = global();
  for (int step = 0; step <= 45; ++step) {
    SCOPED_TRACE(step);
    ASSERT_EQ(g.tutorialStep, step);
    EXPECT_EQ(g.tutorialPanelPosition, positions[step]);
    EXPECT_EQ(panel->position(), placed[positions[step]]);
    const bool next = step < 6 || step == 8 || step == 11 || step == 19 || step == 20 ||
                      step == 24 || step == 44 || step == 45;
    EXPECT_EQ(panel->nextButton()->isVisible(), next);
    EXPECT_EQ(panel->skipButton()->isVisible(), step <= 5);
    // The guide stands at the side away from the screen's edge the panel keeps to.
    const bool guideLeft = positions[step] == C || positions[step] == L;
    EXPECT_EQ(panel->background(0)->isVisible(), guideLeft);
    EXPECT_EQ(panel->background(1)->isVisible(), !guideLeft);
    EXPECT_EQ(panel->textLabel()->string().find('%'), std::string::npos);
    hub->tutorialRun();
  }
  EXPECT_EQ(g.tutorialStep, 46);
  EXPECT_FALSE(g.tutorialMode);
}

TEST_F(GameMainTutorialTest, ThePointerPointsAtTheOrderItemAndPulsesTurnedAsTheStepSays) {
  for (int i = 0; i < 6; ++i) ASSERT_NO_FATAL_FAILURE(touchNext());
  Global& g = global();
  ASSERT_EQ(g.tutorialStep, 6);
  EXPECT_FALSE(hub->tutorialCover()->isVisible());
  const GameMain::Fan& planes = hub->fan(GameMain::kPlaneFan);
  EXPECT_TRUE(planes.open) << "the aircraft fan opens for the order item";
  EXPECT_TRUE(planes.items[0]->isEnabled());
  EXPECT_FALSE(planes.items[1]->isEnabled()) << "the fleet list stays held";
  Node* pointer = hub->tutorialPointer();
  EXPECT_TRUE(pointer->isVisible());
  const Vec2 fan = planes.button->position();
  EXPECT_EQ(pointer->position(), Vec2(fan.x + static_cast<float>(g.tutorialPointerOffsetX),
                                      fan.y + planes.button->contentSize().height));
  EXPECT_TRUE(hub->pointerAnimating());
  // The pulse swells to 1.2 and shrinks back, 0.3 s each way, for as long as the step lasts.
  float largest = 0, smallestAfter = 2;
  for (int i = 0; i < 24; ++i) {
    runFor(0.05f);
    largest = std::max(largest, pointer->scale());
    if (largest > 1.15f) smallestAfter = std::min(smallestAfter, pointer->scale());
  }
  EXPECT_NEAR(largest, 1.2f, 0.02f);
  EXPECT_NEAR(smallestAfter, 1.0f, 0.05f);

  // The order screen's hook gives the next step its place; the pointer turns up to it.
  g.tutorialPointerPos = Vec2(300, 200);
  hub->tutorialRun();
  EXPECT_EQ(pointer->position(), Vec2(300, 200));
  runFor(0.7f);
  EXPECT_NEAR(pointer->rotation(), 90, 0.5f);
}

// Folding runs the step again: at step 16 the report goes again, and the server gives its
// credits once whatever the number of reports.
TEST_F(GameMainTutorialTest, FoldingThePanelShowsItsIconAndRunsTheStepAgain) {
  Global& g = global();
  g.tutorialStep = 15;
  hub->tutorialRun();
  ASSERT_TRUE(reportsAre(1)) << "step 16 reports the tutorial done";
  tap(centre(panel->miniButton()));
  frames(1);
  EXPECT_FALSE(g.tutorialPanelExpanded);
  EXPECT_FALSE(panel->textLabel()->isVisible());
  EXPECT_FALSE(panel->background(1)->isVisible());
  EXPECT_EQ(panel->miniPicture(), "Image/Tutorial/tuto_icon1.png") << "at the bottom right";
  ASSERT_TRUE(reportsAre(2));
  tap(centre(panel->miniButton()));
  frames(1);
  EXPECT_TRUE(g.tutorialPanelExpanded);
  EXPECT_TRUE(panel->textLabel()->isVisible());
  EXPECT_EQ(panel->miniPicture(), "Image/Tutorial/mini_btn.png");
  EXPECT_EQ(g.tutorialStep, 16);
}

// Back on the order screen before the delivery's notice goes from 15 to 17: the report of step
// 16 is not lost.
TEST_F(GameMainTutorialTest, LeavingTheOrderBeforeTheDeliveryStillReportsTheTutorial) {
  Global& g = global();
  g.tutorialStep = 14;
  hub->tutorialRun();
  hub->CloseOrderPlane();
  EXPECT_EQ(g.tutorialStep, 17);
  EXPECT_TRUE(reportsAre(1));
  EXPECT_FALSE(hub->worldMap()->markingButton->isEnabled());
  EXPECT_FALSE(hub->fan(GameMain::kPlaneFan).items[0]->isEnabled());
}

TEST_F(GameMainTutorialTest, SkippingReportsTheTutorialGivesTheCreditsAndFreesTheHub) {
  Global& g = global();
  ASSERT_NO_FATAL_FAILURE(touchNext());
  tap(centre(panel->skipButton()));
  frames(1);
  ASSERT_EQ(shownBox(), MSG_CONFIRM_SKIP_TUTORIAL);
  frames(10);
  tap(centre(sceneMessageBox()->okButton()));
  ASSERT_TRUE(reportsAre(1));
  EXPECT_FALSE(g.tutorialMode);
  EXPECT_EQ(g.tutorialDone, 1);
  EXPECT_EQ(g.credits, 17);
  EXPECT_EQ(hub->tutorialVC(), nullptr) << "the panel is gone";
  EXPECT_FALSE(hub->tutorialCover()->isVisible());
  EXPECT_TRUE(g.mapInputEnabled);
  EXPECT_TRUE(hub->worldMap()->isTouchEnabled());
  EXPECT_TRUE(hub->fan(GameMain::kPlaneFan).button->isEnabled());
  EXPECT_TRUE(hub->money()->mailButton->isEnabled());
  EXPECT_TRUE(hub->settingItem(4)->isEnabled());
  runFor(0.5f);
  EXPECT_EQ(shownBox(), MSG_TUTORIAL_BONUS);
}

// The download that opens the hub refreshes it after the tutorial has begun; in the channel's last
// turn the skip gives back only what that turn allows.
TEST_F(GameMainTutorialTest, ADownloadKeepsTheHeldControlsAndTheSkipKeepsTheLastTurnsHolds) {
  Global& g = global();
  auto lastTurnHolds = [this] {
    return std::array{hub->fan(GameMain::kInvestFan).button, hub->fan(GameMain::kPlaneFan).items[0],
                      hub->barButtons()[2]};
  };
  hub->updateAllScreen();
  for (MenuItemSprite* button : lastTurnHolds()) EXPECT_FALSE(button->isEnabled());
  g.currentTurn = g.endTurn;
  tap(centre(panel->skipButton()));
  frames(10);
  ASSERT_EQ(shownBox(), MSG_CONFIRM_SKIP_TUTORIAL);
  tap(centre(sceneMessageBox()->okButton()));
  ASSERT_TRUE(reportsAre(1));
  ASSERT_FALSE(g.tutorialMode);
  for (MenuItemSprite* button : lastTurnHolds()) EXPECT_FALSE(button->isEnabled());
  EXPECT_TRUE(hub->fan(GameMain::kPlaneFan).button->isEnabled());
  EXPECT_TRUE(hub->barButtons()[0]->isEnabled()) << "the route list";
}

// The last Next ends it; the credits are the server's once a download after the report has
// counted them.
TEST_F(GameMainTutorialTest, TheLastNextEndsTheTutorialWithItsCreditsOnce) {
  for (bool downloadedSinceReport : {false, true}) {
    SCOPED_TRACE(downloadedSinceReport);
    Global& g = global();
    g.tutorialMode = true;
    g.tutorialDone = downloadedSinceReport ? 1 : 0;
    g.credits = 7;
    g.tutorialStep = 44;
    hub->open(SubScreen::TutorialVC);
    panel = hub->tutorialVC();
    ASSERT_NE(panel, nullptr);
    hub->tutorialRun();
    ASSERT_NO_FATAL_FAILURE(touchNext());
    EXPECT_EQ(g.tutorialStep, 46);
    EXPECT_FALSE(g.tutorialMode);
    EXPECT_EQ(g.tutorialDone, 1);
    EXPECT_EQ(g.credits, downloadedSinceReport ? 7 : 17);
    EXPECT_EQ(hub->tutorialVC(), nullptr);
    EXPECT_TRUE(hub->worldMap()->cargoIcon->isEnabled());
    EXPECT_FALSE(hub->tutorialPointer()->isVisible());
    runFor(0.5f);
    EXPECT_EQ(shownBox(), MSG_TUTORIAL_BONUS);
    showMessageVC(false, false);
    frames(1);
  }
  EXPECT_EQ(reports(), 0u) << "the end does not report again";
}

TEST_F(GameMainTutorialTest, AFinishedTutorialDoesNotStart) {
  global().tutorialMode = false;
  global().tutorialDone = 1;
  auto later = GameMain::create();
  ASSERT_NE(later, nullptr);
  EXPECT_FALSE(global().tutorialMode);
  EXPECT_EQ(later->tutorialVC(), nullptr);
  EXPECT_FALSE(later->tutorialCover()->isVisible());
  EXPECT_TRUE(later->fan(GameMain::kPlaneFan).button->isEnabled());
}

}  // namespace
}  // namespace vantorra
