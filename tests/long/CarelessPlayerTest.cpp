// A careless player: random taps on whatever is drawn, drags, wheel turns, typing into any box,
// the window minimised and restored, and months settled under the player's feet, against the
// real game and the real stand-in. Nothing may crash, no screen may hold the player for good, and
// after it all the game holds what the server holds.
//
// VANTORRA_CARELESS_SEED and VANTORRA_CARELESS_EVENTS replace the fixed seed and the short run's
// length, for long runs by hand.
#include <cxxabi.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "JourneyFixture.h"
#include "core/state/MessageIds.h"
#include "core/ui/VTLayer.h"
#include "engine/Control.h"
#include "engine/EditBox.h"
#include "engine/MenuItem.h"
#include "engine/TextInputClient.h"
#include "main/TurnOver.h"

namespace vantorra::test {
namespace {

constexpr unsigned kFixedSeed = 20260101;
// Short enough for the test run's time limit on a busy machine; longer runs are asked for by hand.
constexpr long kShortRun = 800;
// A long run tells how far it has come now and then.
constexpr long kEventsBetweenReports = 5000;
// A person who has touched a screen this many times without leaving it looks for the way out.
constexpr int kEventsBeforeLeaving = 250;
// And one who has been away from the map this long goes back to it, screen by screen.
constexpr long kEventsAwayFromTheHub = 1000;

// What a person presses to go back or close, wherever a screen has it.
constexpr std::array kWayOutPictures{
    "Image/Button/back_btn.png",        "Image/Button/back0_btn.png",
    "Image/Button/back2_btn.png",       "Image/Button/exit_btn.png",
    "Image/News/news_exit_btn.png",     "Image/Alliance/establish_cancel_btn.png",
    "Image/Ending/ending_exit_btn.png",
};
constexpr std::array kWayOutCaptions{"Close", "Back", "Cancel", "OK", "No"};

// What a careless player types: plain words, nothing, too much, other scripts, the request's own
// separators, and numbers out of every range. Pictographs are left out: the game's faces have
// none, and the engine reports each as a missing glyph.
const std::array<std::string, 12> kTyped{
    "Sky",
    "",
    std::string(80, 'W'),
    "\xc5\x81\xc3\xb3\x64\xc5\xba",  // Łódź
    "\xe6\x9d\xb1\xe4\xba\xac",      // 東京
    "\xec\x84\x9c\xec\x9a\xb8",      // 서울
    "%&+`= ",
    "` ` `",
    "99999999999999999999",
    "-1",
    "0",
    "   ",
};
constexpr std::array kKeys{keys::kBackspace, keys::kDelete, keys::kLeft,
                           keys::kRight,     keys::kHome,   keys::kEnd,
                           keys::kReturn,    keys::kEscape, keys::kTab};

std::string typeName(const Node& node) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
  std::string text = status == 0 ? name.get() : typeid(node).name();
  if (text.rfind("vantorra::", 0) == 0) text.erase(0, 10);
  return text;
}

long fromEnvironment(const char* name, long otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : otherwise;
}

class CarelessPlayer : public JourneyFixture {
 protected:
  // The screen in front: the frontmost screen that holds every touch, the spinner aside; null
  // when none stands over the hub or the scene.
  static VTLayer* frontScreen() {
    VTLayer* front = nullptr;
    for (Node* node : Player::visibleNodes()) {
      auto* screen = dynamic_cast<VTLayer*>(node);
      if (screen && screen->isModal() && screen->swallowsTouches() &&
          !dynamic_cast<ConnectingVC*>(node))
        front = screen;
    }
    return front;
  }
  std::string screenNow() {
    if (VTLayer* front = frontScreen()) return typeName(*front);
    if (root && root->gameMain()) return "GameMain";
    Scene* scene = director().runningScene();
    return scene ? typeName(*scene) : "none";
  }

  // Everything that answers a touch now: enabled menu items and controls, and entry boxes.
  static std::vector<Node*> touchables() {
    std::vector<Node*> found;
    for (Node* node : Player::visibleNodes()) {
      auto* item = dynamic_cast<MenuItem*>(node);
      auto* control = dynamic_cast<Control*>(node);
      if ((item && item->isEnabled()) || (control && control->isEnabled()) ||
          dynamic_cast<EditBox*>(node))
        found.push_back(node);
    }
    return found;
  }

  Vec2 anywhere() {
    const Size screen = director().winSize();
    return Vec2(std::uniform_real_distribution<float>(0, screen.width)(random_),
                std::uniform_real_distribution<float>(0, screen.height)(random_));
  }
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void tapSomething() {
    const std::vector<Node*> nodes = touchables();
    if (nodes.empty()) {
      player.tapAt(anywhere());
      return;
    }
    Node* node = nodes[below(static_cast<int>(nodes.size()))];
    const Vec2 fraction(std::uniform_real_distribution<float>(0.2f, 0.8f)(random_),
                        std::uniform_real_distribution<float>(0.2f, 0.8f)(random_));
    player.tap(node, fraction);
  }

  void typeSomething() {
    TextInputClient* input = director().textInputClient();
    if (!input) {
      std::vector<Node*> boxes;
      for (Node* node : Player::visibleNodes())
        if (dynamic_cast<EditBox*>(node)) boxes.push_back(node);
      if (!boxes.empty()) player.tap(boxes[below(static_cast<int>(boxes.size()))]);
      return;
    }
    if (below(3) == 0) {
      input->keyPressed(kKeys[below(static_cast<int>(kKeys.size()))]);
    } else {
      input->insertText(kTyped[below(static_cast<int>(kTyped.size()))]);
    }
    player.play(0.04f);
  }

  void minimiseAndRestore() {
    goToBackground();
    player.play(0.2f);
    comeBack();
    player.play(0.2f);
  }

  // The server settles a month, sometimes refusing requests a while longer; now and then the
  // player minimises the game at once, and the game finds the turn on its return.
  void settleAMonth() {
    if (turns_ >= kMostTurns) return;
    const std::string body = below(2) == 0 ? "channel=1" : "channel=1&hold=1500";
    if (tokensOf(control("turn", body)).size() == 3) ++turns_;
    if (below(2) == 0) minimiseAndRestore();
  }

  void oneEvent() {
    const int roll = below(1000);
    if (roll < 520) {
      tapSomething();
    } else if (roll < 640) {
      player.tapAt(anywhere());
    } else if (roll < 730) {
      player.drag(anywhere(), anywhere(), 2 + below(8));
    } else if (roll < 800) {
      player.wheel(anywhere(), static_cast<float>(below(7) - 3));
    } else if (roll < 920) {
      typeSomething();
    } else if (roll < 935) {
      minimiseAndRestore();
    } else if (roll < 955) {
      tapWayOut();
    } else if (roll < 958) {
      settleAMonth();
    } else {
      player.play(0.1f * static_cast<float>(1 + below(10)));
    }
    // The screen as the event left it is drawn; the frames on the way are not. Drawing is most
    // of an event's time on a machine without a display, and each state is drawn once this way.
    player.drawnFrame();
  }

  // What a person does after touching one screen for long: closes its box, touches its back or
  // close button, logs in again on the title. True when the screen then changed.
  bool leave(const std::string& from) {
    for (int attempt = 0; attempt < 6; ++attempt) {
      if (screenNow() != from) return true;
      bool wayOutTouched = false;
      if (Message* box = sceneMessageBox()) {
        // A box that the way out just touched brought ("Are you sure you want to cancel the
        // renovation?") is answered Yes: that is the way out, where a screen has no Back. Any
        // other box is answered No, or closed.
        Node* yes = box->okButton();
        Node* button = yes && boxFromWayOut_.lock().get() == box ? yes
                       : box->cancelButton() ? static_cast<Node*>(box->cancelButton())
                       : yes                 ? yes
                                             : box->textLabel();
        boxFromWayOut_.reset();
        player.tap(button);
      } else if (TurnOver* card = root ? root->turnOver() : nullptr) {
        player.tap(card->titleLabel);
      } else if (from == "Title" || from == "ViewController") {
        if (logIn(p_) && root->turnOver()) player.tap(root->turnOver()->titleLabel);
      } else if (tapWayOut()) {
        wayOutTouched = true;
      } else {
        // Nothing to press: the player waits a little, as for a screen still coming in.
        player.play(1);
      }
      player.play(1);
      if (Message* box = sceneMessageBox(); box && wayOutTouched) boxFromWayOut_ = box->self();
    }
    return screenNow() != from;
  }

  // The box in front, for a report: its id and text.
  static std::string describeBox() {
    const auto* box = dynamic_cast<const Message*>(frontScreen());
    if (!box) return "";
    return " (box " + std::to_string(box->id()) + ": \"" +
           (box->textLabel() ? box->textLabel()->string() : std::string()) + "\"" +
           (box == sceneMessageBox() ? "" : ", a private box") + ")";
  }

  // What stands on the screen, for a report of a screen that was not left: each screen with its
  // modality, and each way out found with its screen.
  std::string describeTheScreen() {
    std::string text = "; screens:";
    for (Node* node : Player::visibleNodes())
      if (auto* screen = dynamic_cast<VTLayer*>(node))
        text += " " + typeName(*screen) + (screen->isModal() ? " modal" : "") +
                (screen->swallowsTouches() ? " swallows" : "") + ",";
    text += " ways out:";
    auto ownerOf = [](Node* node) {
      for (Node* n = node; n; n = n->parent())
        if (auto* screen = dynamic_cast<VTLayer*>(n)) return typeName(*screen);
      return std::string("none");
    };
    for (const char* file : kWayOutPictures)
      if (Node* way = player.picture(file))
        text += std::string(" ") + file + " of " + ownerOf(way) + " at " +
                std::to_string(static_cast<int>(Player::centreOf(*way).x)) + "," +
                std::to_string(static_cast<int>(Player::centreOf(*way).y)) + ",";
    for (const char* caption : kWayOutCaptions)
      if (Node* way = player.caption(caption))
        text += std::string(" \"") + caption + "\" of " + ownerOf(way) + ",";
    return text;
  }

  // A back or close button of the screen in front, touched. Looked for on that screen only: a back
  // button of the screen under it, drawn over it, would otherwise hide the front screen's own.
  bool tapWayOut() {
    const Node* front = frontScreen();
    for (const char* file : kWayOutPictures)
      if (Node* way = player.picture(file, front)) return player.tap(way);
    for (const char* text : kWayOutCaptions)
      if (Node* way = player.caption(text, front)) return player.tap(way);
    return false;
  }

  // Back to the map, screen by screen: false when some screen on the way cannot be left.
  bool backToTheHub() {
    wayBack_.clear();
    for (int step = 0; step < 12; ++step) {
      const std::string now = screenNow();
      wayBack_ += now + " > ";
      if (now == "GameMain") return true;
      if (!leave(now)) return false;
    }
    return screenNow() == "GameMain";
  }

  void run(unsigned seed, long events) {
    const auto started = std::chrono::steady_clock::now();
    random_.seed(seed);
    std::string screen = screenNow();
    int eventsHere = 0;
    long lastOnTheHub = 0;
    for (long event = 0; event < events; ++event) {
      if (!player.waitFor([] { return !spinnerShown(Director::instance().runningScene()); }, 60)) {
        FAIL() << "a request's spinner stayed over " << screenNow() << " after event " << event;
      }
      // Only each event's last frame is drawn; the return from the background draws again.
      director().stopAnimation();
      oneEvent();
      if ((event + 1) % kEventsBetweenReports == 0)
        std::cout << event + 1 << " events, " << reached_.size() << " screens, "
                  << std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::steady_clock::now() - started)
                         .count()
                  << " s" << std::endl;
      const std::string now = screenNow();
      reached_[now] += 1;
      if (now != screen) {
        screen = now;
        eventsHere = 0;
      } else if (++eventsHere >= kEventsBeforeLeaving && screen != "GameMain") {
        if (!leave(screen))
          FAIL() << "no way out of " << screen << describeBox() << " after event " << event
                 << describeTheScreen();
        screen = screenNow();
        eventsHere = 0;
      }
      if (now == "GameMain") lastOnTheHub = event;
      if (event - lastOnTheHub >= kEventsAwayFromTheHub) {
        if (!backToTheHub())
          FAIL() << "no way back to the map from " << screenNow() << describeBox()
                 << " after event " << event << ", by " << wayBack_ << describeTheScreen();
        lastOnTheHub = event;
        screen = screenNow();
        eventsHere = 0;
      }
      if (HasFatalFailure()) return;
    }
  }

  void reportScreens(unsigned seed, long events) const {
    std::cout << "seed " << seed << ", " << events << " events, " << turns_ << " months, "
              << reached_.size() << " screens reached:\n";
    for (const auto& [name, count] : reached_) std::cout << "  " << name << " " << count << '\n';
  }

  // Back on the hub, the month settled once more and found on the game's return from the
  // background: what the game then holds is what the server holds.
  void expectTheGameHoldsWhatTheServerHolds() {
    ASSERT_TRUE(backToTheHub()) << "no way back to the map from " << screenNow();
    // Months the player never came back for are all found at once.
    const auto turned = tokensOf(control("turn", "channel=1"));
    ASSERT_EQ(turned.size(), 3u);
    const int turn = std::stoi(turned[0]);
    minimiseAndRestore();
    ASSERT_TRUE(
        player.waitFor([&] { return global().currentTurn == turn && !root->downloadRunning(); }));
    expectClientHoldsWhatServerHolds(p_);
  }

  TestPlayer p_;
  std::mt19937 random_;
  std::map<std::string, long> reached_;
  // The box that the way out last touched by leave() brought, to be answered Yes.
  std::weak_ptr<Node> boxFromWayOut_;
  // The screens the last way back to the map went through, for a report.
  std::string wayBack_;
  int turns_ = 0;
  // The channel is kept from its end, where the game has no more months to play.
  static constexpr int kMostTurns = 200;
};

TEST_F(CarelessPlayer, NoCrashNoScreenWithoutAWayOutAndTheGameStillHoldsWhatTheServerHolds) {
  const auto seed = static_cast<unsigned>(fromEnvironment("VANTORRA_CARELESS_SEED", kFixedSeed));
  const long events = fromEnvironment("VANTORRA_CARELESS_EVENTS", kShortRun);
  // The window at half the design size: every node is still drawn, on a quarter of the pixels,
  // which the software drawing of a machine without a display fills at most of an event's cost.
  director().setFrameSize(568, 320);
  p_.hub = 397;  // London
  join(p_);
  ASSERT_EQ(control("fill", "userid=pilot01&planes=12&routes=5"), "12` 5` fill_ok");
  ASSERT_EQ(control("set_credits", "userid=pilot01&credits=500"), "500` set_credits_ok");
  ASSERT_TRUE(enter(p_));
  run(seed, events);
  reportScreens(seed, events);
  if (HasFatalFailure()) return;
  expectTheGameHoldsWhatTheServerHolds();
}

// Found by the careless player: the status bar's mail and notice buttons, pressed while the help
// page or a notice stood over them, opened their panel under it, and the panel then took every
// touch, those meant for the page's exit button or for the notice too.
TEST_F(CarelessPlayer, WhatStandsOverTheStatusBarIsLeftAsUsualAfterATouchOnTheBar) {
  join(p_);
  ASSERT_TRUE(enter(p_));
  struct Case {
    const char* what;
    std::function<void()> show;
    std::function<Node*()> wayOut;
  };
  const std::array<Case, 2> cases{{
      {"the help page", [this] { hub().HelpAction(); },
       [this]() -> Node* { return player.picture("Image/Button/exit_btn.png"); }},
      {"a notice", [] { showDelayMessageBox(BOX_NOTICE, MSG_ROUTE_CLOSED); },
       []() -> Node* { return sceneMessageBox() ? sceneMessageBox()->textLabel() : nullptr; }},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.show();
    player.play(1);
    ASSERT_TRUE(player.tapPicture("Image/GameMain/icon_top_mail.png"));
    ASSERT_TRUE(player.tapPicture("Image/GameMain/icon_top_notice.png"));
    player.play(1);
    EXPECT_EQ(hub().subScreen(SubScreen::Mail), nullptr);
    EXPECT_EQ(hub().subScreen(SubScreen::Alarm), nullptr);
    ASSERT_TRUE(player.tap(c.wayOut()));
    player.play(1);
    EXPECT_EQ(screenNow(), "GameMain");
  }
}

}  // namespace
}  // namespace vantorra::test
