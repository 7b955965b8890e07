/*
 * Feeds hand-made SDL events to the Director and checks what reaches the layers: touches in design
 * points, pinches made from the wheel, and the moves to the background and back. Window positions
 * have y growing downwards, design points have it growing upwards. Some results arrive while the
 * event is being handled and others with the next frame, so where a test calls frames() is part of
 * what it checks. Probe records single fingers, while the multi-touch catcher records how many
 * touches came in each call.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "support/EngineFixture.h"
#include "support/FakeClock.h"
#include "support/TouchCatcher.h"

namespace vantorra {
namespace {

using test::MultiTouchCatcher;

// A full-screen layer that claims every finger, as a button would, and writes down what reaches
// it; gestures pass it by.
class Probe : public Layer {
 public:
  struct Seen {
    char phase;  // b(egan), m(oved), e(nded), c(ancelled)
    int id;
    Vec2 at;
  };
  bool touchBegan(Touch& t) override {
    // Declining a gesture leaves it to other layers, so a wheel pinch can reach the map and never
    // shows up in seen.
    if (t.isGesture()) return false;
    seen.push_back({'b', t.id, t.location});
    return true;
  }
  void touchMoved(Touch& t) override { seen.push_back({'m', t.id, t.location}); }
  void touchEnded(Touch& t) override { seen.push_back({'e', t.id, t.location}); }
  void touchCancelled(Touch& t) override { seen.push_back({'c', t.id, t.location}); }
  std::vector<Seen> seen;
};

// Counts how often it is drawn.
class DrawCounter : public Node {
 public:
  void draw(Renderer&, const AffineTransform&, uint8_t, Color3B) override { ++draws; }
  int draws = 0;
};

// Both notices go into one list, so a single comparison checks their order as well as their
// number.
class LifeLog : public Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { log.push_back("background"); }
  void applicationWillEnterForeground() override { log.push_back("foreground"); }
  std::vector<std::string> log;
};

// By default this is a left click of an ordinary mouse. Passing SDL_TOUCH_MOUSEID as which marks
// an event that SDL made up from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event wheel(int x, int y, float steps, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.which = which;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  // The whole steps lose their fraction here while preciseY keeps it: 0.5 gives 0 and 0.5.
  e.wheel.y = static_cast<Sint32>(steps);
  e.wheel.preciseY = steps;
  e.wheel.mouseX = x;
  e.wheel.mouseY = y;
  return e;
}

// A touch screen's finger; x and y from 0 to 1, from the top left.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

class DirectorInputTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    probe_ = std::make_shared<Probe>();
    probe_->setTouchEnabled(true, 0, true);
    scene().addChild(probe_);
  }
  void TearDown() override {
    director().handleEvent(windowEvent(SDL_WINDOWEVENT_RESTORED));
    director().setApplication(nullptr);
    // The director is shared between tests, so a window size set by one must not change the
    // scaling in the next.
    director().setFrameSize(1136, 640);
    EngineFixture::TearDown();
  }
  void send(const SDL_Event& e) { director().handleEvent(e); }

  std::shared_ptr<Probe> probe_;
};

// Each letter of phases stands for one expected event, and at needs a point for each letter. The
// size check guards the indexing below, but a failure there leaves only this function, not the
// calling test.
void expectSeen(const std::vector<Probe::Seen>& seen, const std::string& phases, int id,
                const std::vector<Vec2>& at) {
  ASSERT_EQ(seen.size(), phases.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].phase, phases[i]);
    EXPECT_EQ(seen[i].id, id);
    EXPECT_NEAR(seen[i].at.x, at[i].x, 0.01);
    EXPECT_NEAR(seen[i].at.y, at[i].y, 0.01);
  }
}

TEST_F(DirectorInputTest, TheMouseIsFingerZeroInDesignPointsWhateverTheWindowSize) {
  struct Case {
    int width, height;
    SDL_Point down, move, up;
    Vec2 downAt, moveAt, upAt;
  };
  // Each axis is scaled on its own and y is then flipped. In the 568 x 640 window (142, 160)
  // becomes x = 142 * 2 = 284 and y = 640 - 160 = 480. In the 2272 x 960 window (568, 240) becomes
  // x = 284 and y = 640 - 240 * 640 / 960 = 480, the same point.
  const std::vector<Case> cases{
      {1136, 640, {0, 0}, {568, 320}, {1136, 640}, {0, 640}, {568, 320}, {1136, 0}},
      {568, 640, {142, 160}, {284, 480}, {568, 0}, {284, 480}, {568, 160}, {1136, 640}},
      {2272, 960, {568, 240}, {1136, 720}, {2272, 960}, {284, 480}, {568, 160}, {1136, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    director().setFrameSize(c.width, c.height);
    probe_->seen.clear();
    send(mouseButton(SDL_MOUSEBUTTONDOWN, c.down.x, c.down.y));
    send(mouseMotion(c.move.x, c.move.y));
    send(mouseButton(SDL_MOUSEBUTTONUP, c.up.x, c.up.y));
    frames(1);
    expectSeen(probe_->seen, "bme", 0, {c.downAt, c.moveAt, c.upAt});
  }
}

TEST_F(DirectorInputTest, OtherButtonsAndMiceMadeUpFromTouchesAreIgnored) {
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT));
  // A motion counts as a touch move only while the left button is down, so this one must leave no
  // trace.
  send(mouseMotion(200, 200));
  send(mouseButton(SDL_MOUSEBUTTONUP, 100, 100, SDL_BUTTON_RIGHT));
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  send(mouseMotion(200, 200, SDL_TOUCH_MOUSEID));
  send(mouseButton(SDL_MOUSEBUTTONUP, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  send(wheel(100, 100, 1, SDL_TOUCH_MOUSEID));
  frames(1);
  EXPECT_TRUE(probe_->seen.empty());
  EXPECT_TRUE(director().activeTouches().empty());
}

TEST_F(DirectorInputTest, FingersOfATouchScreenMoveTogetherInOneFrame) {
  // The probe claims every finger and would keep them from the map.
  probe_->removeFromParent();
  auto map = MultiTouchCatcher::create();
  scene().addChild(map);
  director().setFrameSize(568, 320);  // normalised positions do not depend on the window
  send(finger(SDL_FINGERDOWN, 71, 0.25f, 0.5f));
  send(finger(SDL_FINGERDOWN, 72, 0.75f, 0.5f));
  frames(1);
  send(finger(SDL_FINGERMOTION, 71, 0.125f, 0.5f));
  send(finger(SDL_FINGERMOTION, 72, 0.875f, 0.5f));
  send(finger(SDL_FINGERMOTION, 71, 0.0f, 0.5f));
  frames(1);
  send(finger(SDL_FINGERUP, 71, 0.0f, 0.5f));
  send(finger(SDL_FINGERUP, 72, 0.875f, 0.5f));
  send(finger(SDL_FINGERMOTION, 72, 0.5f, 0.5f));  // a finger that is up no longer moves
  frames(1);
  EXPECT_EQ(map->began, (std::vector<size_t>{1, 1}));
  // Three motions in one frame arrive as a single call with both touches, while each press and
  // each lift gets a call of its own.
  EXPECT_EQ(map->moved, (std::vector<size_t>{2}));
  ASSERT_EQ(map->spreads.size(), 1u);
  // The last position of a finger in the frame counts: from 0.0 to 0.875 is 994 points. Had the
  // earlier 0.125 been kept, the spread would be 852.
  EXPECT_NEAR(map->spreads[0], 0.875f * 1136, 0.01);
  EXPECT_EQ(map->ended, (std::vector<size_t>{1, 1}));
  EXPECT_TRUE(director().activeTouches().empty());
}

TEST_F(DirectorInputTest, AFingerOfATouchScreenIsADesignPoint) {
  send(finger(SDL_FINGERDOWN, 5, 0.25f, 0.25f));
  send(finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f));
  frames(1);
  // No frame is run after this, so the end has to be delivered while the event is handled.
  send(finger(SDL_FINGERUP, 5, 1.0f, 1.0f));
  ASSERT_FALSE(probe_->seen.empty());
  EXPECT_NE(probe_->seen[0].id, 0);  // the mouse keeps finger 0
  expectSeen(probe_->seen, "bme", probe_->seen[0].id, {{284, 480}, {568, 320}, {1136, 0}});
}

class DirectorWheelTest : public DirectorInputTest {
 protected:
  void SetUp() override {
    // The base fixture must come first, as it prepares the scene and adds the probe; the map and
    // the list are added after it.
    DirectorInputTest::SetUp();
    map_ = MultiTouchCatcher::create();
    scene().addChild(map_);
    // A list at the bottom left (window y grows downwards: 440..640 in a 1136 x 640 window).
    list_ = ScrollView::create(Size(300, 200));
    list_->container()->setContentSize(Size(300, 600));
    // The content is 400 taller than the view, so -200 is halfway between the ends at -400 and 0,
    // with room to scroll either way.
    list_->setContentOffset(Vec2(0, -200));
    scene().addChild(list_);
    frames(1);
  }
  test::FakeClock clock_;
  std::shared_ptr<MultiTouchCatcher> map_;
  std::shared_ptr<ScrollView> list_;
};

TEST_F(DirectorWheelTest, TheWheelScrollsTheListUnderThePointer) {
  // Window point (150, 540) is design point (150, 100), inside the list. One step moves the offset
  // by 40, from -200 to -240, and neither the map nor the probe hears of it.
  send(wheel(150, 540, 1));
  EXPECT_FLOAT_EQ(list_->contentOffset().y, -240);
  EXPECT_TRUE(map_->began.empty());
  EXPECT_TRUE(probe_->seen.empty());
}

TEST_F(DirectorWheelTest, ElsewhereTheWheelPinchesAboutThePointerUntilItRests) {
  // Design point (800, 440), well outside the list.
  send(wheel(800, 200, 1));
  clock_.advance(0.1);
  frames(1);
  // After a rest of 0.1 seconds this step still belongs to the same pinch, which is why began has
  // one entry and moved has two. The 0.3 seconds that follow are long enough to end it.
  send(wheel(800, 200, 1));
  EXPECT_EQ(director().activeTouches().size(), 2u);
  EXPECT_TRUE(map_->ended.empty());
  clock_.advance(0.3);
  frames(1);
  EXPECT_EQ(map_->began, (std::vector<size_t>{2}));
  EXPECT_EQ(map_->moved, (std::vector<size_t>{2, 2}));
  EXPECT_EQ(map_->ended, (std::vector<size_t>{2}));
  ASSERT_EQ(map_->spreads.size(), 2u);
  // Steps with a positive sign move the two touches apart.
  EXPECT_GT(map_->spreads[1], map_->spreads[0]);
  EXPECT_FLOAT_EQ(list_->contentOffset().y, -200);
  EXPECT_TRUE(director().activeTouches().empty());
  EXPECT_TRUE(probe_->seen.empty());
}

TEST_F(DirectorWheelTest, APressEndsTheWheelPinchBeforeItBegins) {
  send(wheel(800, 200, -1));
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 800, 200));
  // Read without running a frame: the press itself has to end the pinch, rather than leave it to
  // the rest time.
  EXPECT_EQ(map_->ended, (std::vector<size_t>{2}));
  EXPECT_EQ(map_->began, (std::vector<size_t>{2}));  // the press is the probe's
  ASSERT_FALSE(probe_->seen.empty());
  EXPECT_EQ(probe_->seen.back().phase, 'b');
  EXPECT_EQ(probe_->seen.back().id, 0);
  send(mouseButton(SDL_MOUSEBUTTONUP, 800, 200));
  EXPECT_TRUE(director().activeTouches().empty());
}

TEST_F(DirectorWheelTest, ASceneChangeCancelsTheWheelPinch) {
  send(wheel(800, 200, 2));
  director().replaceScene(Scene::create());
  frames(1);
  // The fixture's own pointer keeps the map alive after its scene has been replaced, so its record
  // can still be read.
  EXPECT_EQ(map_->cancelled, (std::vector<size_t>{2}));
  EXPECT_TRUE(map_->ended.empty());
  EXPECT_TRUE(director().activeTouches().empty());
  // Well past the rest time, a pinch that was already cancelled must not be ended as well.
  clock_.advance(1);
  frames(1);
  EXPECT_TRUE(map_->ended.empty());
}

TEST_F(DirectorInputTest, MinimisedIsTheBackgroundWhereNothingIsDrawn) {
  LifeLog app;
  director().setApplication(&app);
  auto counter = std::make_shared<DrawCounter>();
  scene().addChild(counter);
  frames(1);
  ASSERT_EQ(counter->draws, 1);

  send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  // The repeated event must not be announced again; the log at the end holds just one
  // "background".
  send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  frames(3);
  EXPECT_EQ(counter->draws, 1);
  send(windowEvent(SDL_WINDOWEVENT_RESTORED));
  frames(1);
  EXPECT_EQ(counter->draws, 2);
  EXPECT_EQ(app.log, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(DirectorInputTest, ALostDrawingContextIsAnnouncedAsTheReturnToTheForeground) {
  int heard = 0;
  NotificationCenter::instance().addObserver(*probe_, "event_come_to_foreground", [&] { ++heard; });
  SDL_Event reset{};
  reset.type = SDL_RENDER_TARGETS_RESET;
  send(reset);
  EXPECT_EQ(heard, 1);
  // The observer refers to the local heard, so it must be removed before this function returns.
  NotificationCenter::instance().removeAllObservers(*probe_);
}

}  // namespace
}  // namespace vantorra
