#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Holdings.h"
#include "app/ViewController.h"
#include "core/rules/Calendar.h"
#include "core/state/Global.h"
#include "core/ui/ConnectingVC.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/MenuItemSprite.h"
#include "main/GameMain.h"
#include "main/TurnOver.h"
#include "support/AppFixture.h"
#include "support/Player.h"
#include "support/StandinClient.h"

namespace vantorra::test {

// The real application, offscreen, against the real stand-in with its control: each journey has
// its own data folder and its own loopback address. The player logs in on the title screen;
// until the game's hub exists, what the game holds is read from Global.
class JourneyFixture : public AppFixture, protected StandinHolder, protected StandinClient {
 protected:
  // Where the game is when a journey begins: on the title, or not yet started.
  enum class Start { kOnTheTitle, kNotStarted };

  explicit JourneyFixture(Start start = Start::kOnTheTitle)
      : StandinHolder({"--control"}), StandinClient(standin), start_(start) {}

  void SetUp() override {
    AppFixture::SetUp();
    ASSERT_TRUE(standin.start()) << "the stand-in did not start";
    pointAt(standin.address());
    player.waitBeforeTouchingWhile(
        [] { return spinnerShown(Director::instance().runningScene()); });
    if (start_ == Start::kOnTheTitle) startRoot();
  }

  // A request's spinner is up somewhere in the scene: it takes every touch until the reply.
  static bool spinnerShown(const Node* node) {
    if (!node || !node->isVisible()) return false;
    if (dynamic_cast<const ConnectingVC*>(node)) return true;
    for (const auto& child : node->children())
      if (spinnerShown(child.get())) return true;
    return false;
  }

  // The game starts as a person starts it: the splash plays, the language choice marks the
  // stored language, and its Next leads to the root scene.
  bool launch() {
    if (!app.applicationDidFinishLaunching()) return false;
    // Some five seconds of splash: a loaded machine draws them slowly.
    constexpr double kSplashSeconds = 60;
    const char* next = "Image/Button/next_btn.png";
    if (!player.waitFor([&] { return player.picture(next) && !director().isInTransition(); },
                        kSplashSeconds))
      return false;
    if (!player.tapPicture(next)) return false;
    if (!player.waitFor([&] {
          return dynamic_cast<ViewController*>(director().runningScene()) &&
                 !director().isInTransition();
        }))
      return false;
    root = std::dynamic_pointer_cast<ViewController>(director().runningScene()->self());
    return root != nullptr;
  }

  // The game is closed and started again: a new process on the same settings, keyring and
  // files, so that nothing it held in memory survives.
  bool restartTheGame() {
    HttpClient::instance().cancelAll();
    director().replaceScene(Scene::create());
    frames(1);
    root.reset();
    std::destroy_at(&global());
    std::construct_at(&global());
    return launch();
  }

  void TearDown() override {
    AppFixture::TearDown();
    if (standin.running()) {
      EXPECT_EQ(standin.stop(), 0) << "the stand-in did not end cleanly";
    }
  }

  // The player types the ID and password into the title's boxes and touches LOGIN, then the
  // whole download runs: true once the game's data is in and its clock runs.
  bool logIn(const TestPlayer& p) {
    if (!player.waitFor([this] { return player.caption("LOGIN") != nullptr; })) return false;
    player.play(1);  // the title's cover fades out
    if (!player.type("User ID", p.id) || !player.type("Password", p.password)) return false;
    if (!player.tapCaption("LOGIN")) return false;
    return player.waitFor([this] { return root->dateTimerRunning() && !root->downloadRunning(); },
                          60);
  }

  // Logs in and touches away the month's card that the download brings.
  bool enter(const TestPlayer& p) {
    if (!logIn(p)) return false;
    if (TurnOver* card = root->turnOver()) {
      player.play(1);
      if (!player.tap(card->titleLabel)) return false;
    }
    return player.waitFor([&] { return root->turnOver() == nullptr; });
  }

  // Game time passes until the game's clock reaches the turn time it was told and the turn
  // request goes out, 30 seconds later. The server's clock does not run with the journey's fast
  // one, so meanwhile the game's mail poll, which would set the game's clock back to the
  // server's, is answered without its status word and ignored.
  void playUntilTheTurnIsAsked() {
    constexpr std::int64_t kTurnRequestOffset = 30;
    // At most one poll in a step: they come every two minutes.
    constexpr std::int64_t kStep = 10;
    const std::int64_t wait =
        getTimeInterval(global().serverNow, global().nextTurnTime) + kTurnRequestOffset + 1;
    for (std::int64_t played = 0; played < wait; played += kStep) {
      control("spoil", "how=cut&path=RU_Dodove/message/check_message_4.php");
      player.play(static_cast<float>(std::min(kStep, wait - played)));
    }
  }

  // Most journeys play an airline past its tutorial: join() reports the tutorial done as the game
  // does, and the stand-in gives its credits with the report.
  void join(const TestPlayer& p, Stage stage = Stage::kHub) {
    StandinClient::join(p, stage);
    if (stage == Stage::kHub) finishTutorial(p);
  }
  void finishTutorial(const TestPlayer& p) {
    EXPECT_EQ(post(p.server(), "login/tutorial_done.php", p.login()), "tutorial_done_ok");
  }

  // The data the game downloaded and what the server holds for the player.
  void expectClientHoldsWhatServerHolds(const TestPlayer& p) {
    EXPECT_EQ(clientHoldings(global()), serverHoldings(data.path(), p.id));
    EXPECT_EQ(global().userId, p.id);
  }

  // --- what a person does with a box

  // The box now shown, once it has come and settled: its id, or -100 when none came.
  int boxNow() {
    if (!player.waitFor([&] { return sceneMessageBox() != nullptr; })) return -100;
    player.play(0.6f);
    Message* box = sceneMessageBox();
    return box ? box->id() : -100;
  }
  // A tap on the box closes an alert or a notice; OK or Yes answers a question.
  // The box is held weakly before the tap: the tap may free it.
  bool closeTheBox() {
    Message* box = sceneMessageBox();
    if (!box) return false;
    std::weak_ptr<Node> shown = box->self();
    return player.tap(box->textLabel()) && gone(shown);
  }
  // Some questions are answered "Yes".
  bool confirm(const std::string& answer = "OK") {
    Message* box = sceneMessageBox();
    if (!box) return false;
    std::weak_ptr<Node> shown = box->self();
    return player.tapCaption(answer) && gone(shown);
  }
  // The box has gone, or its place was taken by the next one, which a quick reply may bring
  // within the same frame.
  bool gone(const std::weak_ptr<Node>& shown) {
    return player.waitFor([&] {
      std::shared_ptr<Node> still = shown.lock();
      return !still || sceneMessageBox() != still.get();
    });
  }
  // A picture touched `count` times, as a stepper is.
  bool taps(const std::string& picture, int count) {
    for (int k = 0; k < count; ++k) {
      if (!player.tapPicture(picture)) return false;
      player.play(0.1f);
    }
    return true;
  }

  // A screen has come in once its caption shows and its cover has cleared.
  bool onScreen(const char* caption) {
    if (!player.waitFor([&] { return player.caption(caption) != nullptr; })) return false;
    player.play(1);
    return true;
  }

  // --- the hub's screens and the months

  GameMain& hub() { return *root->gameMain(); }
  template <class Screen>
  Screen* shown(SubScreen screen) {
    Screen* s = hub().subScreen<Screen>(screen);
    return s && s->opacity() == 150 ? s : nullptr;
  }
  // Waits for the box of `id` and answers it: a confirmation by its OK button, a notice by a
  // touch on it.
  bool answer(int id) {
    if (!player.waitFor([&] { return sceneMessageBox() && sceneMessageBox()->id() == id; }))
      return false;
    player.play(0.5f);
    Message& box = *sceneMessageBox();
    return player.tap(box.okButton() ? static_cast<Node*>(box.okButton()) : box.textLabel());
  }
  // The month's card that stands over the hub after a download goes at the player's touch; a
  // touch while the game still settles in may go unanswered, so the player touches again.
  void dismissTheCard() {
    ASSERT_TRUE(player.waitFor([&] { return root->turnOver() != nullptr; }));
    for (int attempt = 0; attempt < 5 && root->turnOver(); ++attempt) {
      player.play(1);
      if (TurnOver* card = root->turnOver(); card && !card->closing()) {
        ASSERT_TRUE(player.tap(card->titleLabel));
      }
      player.waitFor([&] { return root->turnOver() == nullptr; }, 3);
    }
    ASSERT_EQ(root->turnOver(), nullptr);
  }
  void playATurn(int turn) {
    const auto turned = tokensOf(control("turn", "channel=1"));
    ASSERT_EQ(turned.size(), 3u);
    playUntilTheTurnIsAsked();
    ASSERT_TRUE(
        player.waitFor([&] { return global().currentTurn == turn && !root->downloadRunning(); }));
    dismissTheCard();
  }

  Player player;

 private:
  Start start_;
};

}  // namespace vantorra::test
