// The tutorial: 46 steps from the first aircraft to the first route, told by the panel, shown by
// the pulsing pointer, each step holding the hub to what it asks.
#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <numbers>

#include "airports/AirportVC.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/ui/MessageBox.h"
#include "engine/CallFunc.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/RotateTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "main/GameMain.h"
#include "main/GameMainV.h"
#include "main/Money.h"
#include "main/TutorialVC.h"

namespace vantorra {
namespace {

// Steps 0 to 45 have a text; 46 has none and stands for the end. tutorialRun still counts up from
// 45, which makes tutorialUpdateView call endTutorial, and at 46 it does nothing more.
constexpr int kLastStep = 45;
constexpr int kFinished = 46;
constexpr int kLastSkippableStep = 5;
constexpr int kFirstGameYear = 1960;
constexpr int kTutorialCredits = 10;
// The steps whose Next the panel offers: the first six, and those that only tell.
constexpr std::array kNextSteps{8, 11, 19, 20, 24, 44, 45};
constexpr int kFirstActionStep = 6;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.2f;
// The tag lets the pulse be stopped without touching other actions of the pointer.
constexpr int kPulseActionTag = 71;
constexpr float kPi = std::numbers::pi_v<float>;

// The setting fan's items that the tutorial holds: notifications, channel and exit.
constexpr std::array kHeldSettingItems{2, 3, 4};

// True for steps 0 to 5 and the listed ones: 8 offers Next, 7 does not. Where it is false the
// tutorial moves on only when something other than the panel's Next calls tutorialRun.
bool offersNext(int step) {
  return step < kFirstActionStep ||
         std::find(kNextSteps.begin(), kNextSteps.end(), step) != kNextSteps.end();
}

// The text of the step, with the end year or a city's name where it takes one.
std::string stepText(const Global& g, int step) {
  // The step must lie between 0 and kLastStep, which tutorialUpdateView checks. The texts of 0,
  // 17, 33 and 35 are printf formats with one argument; the others are returned as they are, so a
  // percent sign in them stays.
  const std::string& text = g.tutorialTexts[static_cast<std::size_t>(step)];
  auto cityName = [&g](int city) {
    return city >= 0 && city < static_cast<int>(kCityCount) ? g.cityNames[city] : std::string();
  };
  switch (step) {
    case 0:
      // Turns are months counted from 1960, so an end turn of 240 gives 240 / 12 + 1960 = 1980.
      return fmt::sprintf(text, g.endTurn / 12 + kFirstGameYear);
    case 17:
    case 33:
      return fmt::sprintf(text, cityName(g.hubCities[0]));
    case 35:
      return fmt::sprintf(text, cityName(g.tutorialCity));
    default:
      return text;
  }
}

}  // namespace

TutorialVC* GameMain::tutorialVC() const {
  return subScreen<TutorialVC>(SubScreen::TutorialVC);
}

void GameMain::tutorialRun() {
  Global& g = *global_;
  if (g.tutorialStep > kLastStep) return;
  ++g.tutorialStep;
  // A panel that the player folded opens again for each new step, so its text is seen.
  g.tutorialPanelExpanded = true;
  tutorialUpdateView();
}

void GameMain::tutorialRunIBAction() {
  tutorialRun();
}

// Folding goes through tutorialUpdateView and so repeats the step's actions. In step 0 these set
// the panel to expanded again, which means it can't be folded there.
void GameMain::TutorialViewOn() {
  global_->tutorialPanelExpanded = !global_->tutorialPanelExpanded;
  tutorialUpdateView();
}

void GameMain::TutorialSkip() {
  askToConfirm(MSG_CONFIRM_SKIP_TUTORIAL);
}

// The step's actions come before the panel is arranged, because they choose its position and may
// expand it. Step 46 ends the tutorial and returns early, as finishTutorial closes the panel.
void GameMain::tutorialUpdateView() {
  Global& g = *global_;
  const int step = g.tutorialStep;
  TutorialVC* panel = tutorialVC();
  if (panel && step >= 0 && step <= kLastStep) panel->setText(stepText(g, step));
  tutorialStepActions(step);
  if (step >= kFinished) {
    endTutorial();
    return;
  }
  arrangeTutorialPanel();
}

void GameMain::arrangeTutorialPanel() {
  const Global& g = *global_;
  TutorialVC* panel = tutorialVC();
  if (!panel) return;
  const int step = g.tutorialStep;
  panel->arrange(g.tutorialPanelPosition, g.tutorialPanelExpanded, offersNext(step),
                 step <= kLastSkippableStep);
}

void GameMain::placeTutorialPointer(Vec2 at) {
  tutorialPointer_->setPosition(at);
}

void GameMain::showTutorialPointer(bool shown) {
  tutorialPointer_->setVisible(shown);
}

// What each step does to the hub when it comes, and again when the panel is folded or opened.
void GameMain::tutorialStepActions(int step) {
  Global& g = *global_;
  // The position is copied on entry, so whoever moves the tutorial on must store the target in
  // tutorialPointerPos before the step changes.
  const Vec2 pos = g.tutorialPointerPos;
  auto pointAt = [this, pos] { placeTutorialPointer(pos); };
  switch (step) {
    case 0:
      g.tutorialPanelExpanded = true;
      g.tutorialPanelHidden = false;
      g.tutorialPanelPosition = TutorialVC::kCentred;
      pointerScale_ = 1;
      pointerPulse_ = false;
      // The pointer's width is kept for step 6, which uses it as the distance to the side of the
      // plane button.
      g.tutorialPointerOffsetX = static_cast<std::int32_t>(tutorialPointer_->contentSize().width);
      showTutorialPointer(false);
      g.mapInputEnabled = false;
      setTutorialHoldsControls(true);
      tutorialCover_->setVisible(true);
      break;
    case 6: {
      Fan& planes = fans_[kPlaneFan];
      // The fan may be open already, by the player's hand or because folding the panel repeats
      // this step.
      if (!planes.open) openFan(kPlaneFan);
      g.tutorialPanelPosition = TutorialVC::kTopRight;
      const Vec2 at = planes.button->position();
      // Up and to the right of the button: with the button at (100, 40) and 60 high, and a pointer
      // 50 wide, it stands at (150, 100).
      placeTutorialPointer(Vec2(at.x + static_cast<float>(g.tutorialPointerOffsetX),
                                at.y + planes.button->contentSize().height));
      showTutorialPointer(true);
      tutorialCover_->setVisible(false);
      worldMap_->setMultiTouchEnabled(true);
      // Step 0 disabled this item, and it is the one the player needs now.
      planes.items[0]->setEnabled(true);
      // The pulse keeps itself going, so it is started only once, even when the step's actions run
      // again.
      if (!pointerAnimating_) {
        pointerAnimating_ = true;
        tutorialArrowAnimation();
      }
      break;
    }
    case 7:
      // The angle is in radians and doesn't turn the pointer at once: the next pulse reads it and
      // turns the pointer there while it scales.
      pointerAngle_ = kPi / 2;
      pointAt();
      g.tutorialPanelPosition = TutorialVC::kBottomRight;
      break;
    case 8:
      showTutorialPointer(false);
      pointAt();
      g.tutorialPanelPosition = TutorialVC::kBottomLeft;
      break;
    case 10:
      pointerAngle_ = kPi;
      showTutorialPointer(true);
      pointAt();
      break;
    case 11:
    case 43:
      showTutorialPointer(false);
      break;
    case 12:
    case 18:
    case 23:
      showTutorialPointer(true);
      break;
    case 14:
    case 29:
    case 31:
    case 42:
      pointerAngle_ = 0;
      pointAt();
      break;
    case 15:
    case 32:
      pointAt();
      break;
    case 16:
      g.tutorialPanelPosition = TutorialVC::kBottomRight;
      pointAt();
      sendTutorialDone();
      tutorialReported_ = true;
      break;
    case 17:
      // Back before the delivery's notice leaves step 16 out: its report goes now.
      if (!tutorialReported_) {
        sendTutorialDone();
        tutorialReported_ = true;
      }
      worldMap_->markingButton->setEnabled(false);
      // Step 6 gave this item to the player; it is held again until finishTutorial enables all
      // controls.
      fans_[kPlaneFan].items[0]->setEnabled(false);
      showTutorialPointer(false);
      // The zoom starts after a short delay and then reads the step to choose its slower speed, so
      // 17 has to be listed in isTutorialZoomStep, as do 33 and 35.
      worldMap_->zoomInCity(g.hubCities[0]);
      break;
    case 19:
      g.tutorialPanelPosition = TutorialVC::kCentred;
      showTutorialPointer(false);
      pointAt();
      break;
    case 21:
      g.tutorialPanelPosition = TutorialVC::kCentred;
      pointAt();
      showTutorialPointer(true);
      // The airport screen may be closed when the actions run, and then there is no button to
      // free.
      if (auto* airport = subScreen<AirportVC>(SubScreen::AirportVC)) {
        airport->backButton->setEnabled(true);
      }
      break;
    case 22:
      g.tutorialPanelPosition = TutorialVC::kBottomLeft;
      showTutorialPointer(false);
      break;
    case 24:
      g.tutorialPanelPosition = TutorialVC::kTopRight;
      showTutorialPointer(false);
      break;
    case 25:
      pointerAngle_ = kPi;
      pointAt();
      showTutorialPointer(true);
      if (auto* airport = subScreen<AirportVC>(SubScreen::AirportVC)) {
        airport->slot.button->setEnabled(true);
      }
      break;
    case 26:
      pointerAngle_ = 0;
      pointAt();
      break;
    case 27:
      showTutorialPointer(false);
      break;
    case 28:
      pointerAngle_ = 3 * kPi / 2;
      pointAt();
      showTutorialPointer(true);
      break;
    case 30:
      pointerAngle_ = 3 * kPi / 2;
      pointAt();
      break;
    case 33:
      g.tutorialPanelPosition = TutorialVC::kBottomLeft;
      showTutorialPointer(false);
      worldMap_->zoomInCity(g.hubCities[0]);
      break;
    case 34:
    case 36:
      // The city popup offers marking but not the way into the airport, which stays held until the
      // tutorial ends.
      worldMap_->markingButton->setEnabled(true);
      worldMap_->goAirportButton->setEnabled(false);
      showTutorialPointer(true);
      break;
    case 35:
      showTutorialPointer(false);
      worldMap_->zoomInCity(g.tutorialCity);
      break;
    case 37: {
      pointerAngle_ = 3 * kPi / 2;
      MenuItemSprite* icon = worldMap_->passengerIcon;
      // The icon sits inside other nodes, so its place is converted to world coordinates first;
      // the pointer then stands its own height above it, turned by 270 degrees.
      const Vec2 at = icon->convertToWorldSpace(icon->anchorPointInPoints());
      placeTutorialPointer(Vec2(at.x, at.y + tutorialPointer_->contentSize().height));
      showTutorialPointer(true);
      break;
    }
    case 38:
      g.tutorialPanelPosition = TutorialVC::kTopRight;
      pointerAngle_ = 0;
      pointAt();
      break;
    case 39:
      g.tutorialPanelPosition = TutorialVC::kBottomLeft;
      pointerAngle_ = kPi;
      pointAt();
      break;
    case 44:
      g.tutorialPanelPosition = TutorialVC::kCentred;
      break;
    default:
      break;
  }
}

// Step 0 holds every control but the zoom-out, route-class, other-routes and company buttons;
// the end gives them back.
void GameMain::setTutorialHoldsControls(bool held) {
  const bool enabled = !held;
  for (Fan& fan : fans_) {
    fan.button->setEnabled(enabled);
    for (MenuItemSprite* item : fan.items) item->setEnabled(enabled);
  }
  for (MenuItemSprite* button :
       {routeListButton_, reportButton_, newsButton_, inAppButton_, rankingButton_, settingButton_,
        money_->mailButton, money_->noticeButton}) {
    button->setEnabled(enabled);
  }
  for (int item : kHeldSettingItems) settingItems_[item]->setEnabled(enabled);
  // Map gestures are the first thing to come back: step 6 enables them long before the end
  // releases the rest.
  worldMap_->setMultiTouchEnabled(enabled);
}

// One half of the pulse: scale and angle are reached together in 0.3 seconds, then the callback
// flips the direction and calls this again. The scale thus swings between 1.0 and 1.2 until
// pointerAnimating_ is cleared.
void GameMain::tutorialArrowAnimation() {
  const float target = pointerPulse_ ? kPulseScale : 1.0f;
  pointerScale_ = target;
  const float degrees = pointerAngle_ * 180 / kPi;
  auto pulse = Sequence::create(Spawn::create(ScaleTo::create(kPulseSeconds, target),
                                              RotateTo::create(kPulseSeconds, degrees)),
                                CallFunc::create([this] { endTutorialArrowAnimationDidStop(); }));
  pulse->setTag(kPulseActionTag);
  // The old pulse is stopped by its tag first, so two of them never pull at the pointer at the
  // same time.
  tutorialPointer_->stopActionByTag(kPulseActionTag);
  tutorialPointer_->runAction(pulse);
}

void GameMain::endTutorialArrowAnimationDidStop() {
  if (!pointerAnimating_) return;
  pointerPulse_ = !pointerPulse_;
  tutorialArrowAnimation();
}

// The last Next.
void GameMain::endTutorial() {
  // finishTutorial doesn't touch the city popup's buttons, which single steps had switched off, so
  // they are given back here.
  finishTutorial();
  worldMap_->goAirportButton->setEnabled(true);
  worldMap_->markingButton->setEnabled(true);
  worldMap_->cargoIcon->setEnabled(true);
}

// Yes of confirm 96, in the first six steps.
void GameMain::skipTutorial() {
  // A skip happens before step 16, where the end is otherwise reported, and before step 6, which
  // takes the cover away; both are done here instead.
  sendTutorialDone();
  tutorialReported_ = true;
  tutorialCover_->setVisible(false);
  worldMap_->goAirportButton->setEnabled(true);
  finishTutorial();
}

void GameMain::finishTutorial() {
  Global& g = *global_;
  g.tutorialMode = false;
  g.tutorialPanelExpanded = false;
  // Clearing the flag keeps a late callback from starting the pulse again, and stopping the action
  // ends the one that runs.
  pointerAnimating_ = false;
  tutorialPointer_->stopActionByTag(kPulseActionTag);
  showTutorialPointer(false);
  g.mapInputEnabled = true;
  setTutorialHoldsControls(false);
  // Comes after the release, which enables every control without condition and would undo whatever
  // this call had switched off.
  holdAtChannelEnd();
  // The credits come once: a download after the server heard of the end has counted them.
  if (g.tutorialDone == 0) g.credits += kTutorialCredits;
  // Set after the test above, so the credits are added at most once, and before the money view
  // shows the new sum.
  g.tutorialDone = 1;
  money_->updateView();
  showDelayMessageBox(BOX_NOTICE, MSG_TUTORIAL_BONUS);
  show(SubScreen::TutorialVC, 0);
}

}  // namespace vantorra
