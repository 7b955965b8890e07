#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/CallFunc.h"
#include "engine/LayerColor.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Touch.h"
#include "support/EngineFixture.h"

namespace vantorra {
namespace {

using Log = std::vector<std::string>;

// A full-screen colour that takes every touch and counts what it saw.
class TouchPad : public LayerColor {
 public:
  int began = 0, ended = 0, cancelled = 0;
  bool touchBegan(Touch&) override {
    ++began;
    return true;
  }
  void touchEnded(Touch&) override { ++ended; }
  void touchCancelled(Touch&) override { ++cancelled; }
};

// A scene that logs its life, with the state a screen has: a pad, a timer and a running action.
class Screen : public Scene {
 public:
  Screen(std::string name, Log& log, Color3B colour) : name_(std::move(name)), log_(log) {
    pad = std::make_shared<TouchPad>();
    pad->setColor(colour);
    pad->setContentSize(contentSize());
    pad->setTouchEnabled(true, 0, true);
    addChild(pad);
    mover = Node::create();
    addChild(mover);
  }
  // What a screen typically keeps alive from its callbacks: itself.
  void startClockAndMover() {
    auto self = std::static_pointer_cast<Screen>(shared_from_this());
    schedule(
        "clock", [self](float) { ++self->ticks; }, 0.25f);
    mover->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(1, Vec2(100, 0)), CallFunc::create([self] {}))));
  }
  void onEnter() override {
    log_.push_back(name_ + " enter");
    Scene::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    log_.push_back(name_ + " shown");
    Scene::onEnterTransitionDidFinish();
  }
  void onExitTransitionDidStart() override {
    log_.push_back(name_ + " leaving");
    Scene::onExitTransitionDidStart();
  }
  void onExit() override {
    log_.push_back(name_ + " exit");
    Scene::onExit();
  }
  void cleanup() override {
    log_.push_back(name_ + " cleanup");
    Scene::cleanup();
  }

  std::shared_ptr<TouchPad> pad;
  std::shared_ptr<Node> mover;
  int ticks = 0;

 private:
  std::string name_;
  Log& log_;
};

class SceneTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto a = std::make_shared<Screen>("A", log_, Color3B{0, 0, 255});
    a->startClockAndMover();
    a_ = a;
    director().replaceScene(std::move(a));
    frames(1);
    log_.clear();
  }
  std::shared_ptr<Screen> make(const char* name, Color3B colour) {
    return std::make_shared<Screen>(name, log_, colour);
  }
  Screen& a() { return *a_.lock(); }
  void pressAndRelease(Vec2 p) {
    director().injectTouchBegan(7, p);
    director().injectTouchEnded(7, p);
  }
  Log log_;
  std::weak_ptr<Screen> a_;
  const Vec2 centre_{568, 320};
};

TEST_F(SceneTest, ReplacingCleansUpAndReleasesTheOldScene) {
  auto b = make("B", Color3B{0, 255, 0});
  director().replaceScene(b);
  EXPECT_TRUE(log_.empty());  // scenes change between frames
  frames(1);
  EXPECT_EQ(log_, (Log{"A leaving", "A exit", "A cleanup", "B enter", "B shown"}));
  EXPECT_EQ(director().runningScene(), b.get());
  EXPECT_EQ(director().sceneDepth(), 1u);
  // Its timer and action held it; the clean-up let them go.
  EXPECT_TRUE(a_.expired());
  pressAndRelease(centre_);
  EXPECT_EQ(b->pad->began, 1);
}

TEST_F(SceneTest, FadingReplacementPassesThroughTheColourAndIgnoresTouches) {
  auto b = make("B", Color3B{0, 255, 0});
  b->startClockAndMover();
  std::weak_ptr<Screen> weakB = b;
  EXPECT_EQ(pixelAt(centre_), (Color4B{0, 0, 255, 255}));
  director().injectTouchBegan(3, centre_);  // a finger already down on the old scene
  director().replaceScene(b, 1.0f, Color3B{255, 0, 0});
  b.reset();
  EXPECT_TRUE(director().isInTransition());
  EXPECT_EQ(log_, (Log{"A leaving"}));
  director().injectTouchEnded(3, centre_);
  EXPECT_EQ(a().pad->ended, 0);
  EXPECT_EQ(a().pad->cancelled, 1);

  // First half: the old scene still runs and fades into the colour.
  int ticks = a().ticks;
  frames(1, 0.25f);
  EXPECT_EQ(a().ticks, ticks + 1);
  Color4B quarter = pixelAt(centre_);
  EXPECT_NEAR(quarter.r, 128, 3);
  EXPECT_NEAR(quarter.b, 128, 3);
  pressAndRelease(centre_);
  EXPECT_EQ(a().pad->began, 1);  // only the finger from before the fade

  // Halfway: nothing but the colour; the new scene has entered but is not shown yet.
  frames(1, 0.25f);
  EXPECT_EQ(pixelAt(centre_), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(log_, (Log{"A leaving", "A exit", "A cleanup", "B enter"}));
  EXPECT_TRUE(a_.expired());
  pressAndRelease(centre_);
  EXPECT_EQ(weakB.lock()->pad->began, 0);

  // Second half: the new scene runs and comes out of the colour.
  frames(1, 0.25f);
  Color4B threeQuarters = pixelAt(centre_);
  EXPECT_NEAR(threeQuarters.r, 128, 3);
  EXPECT_NEAR(threeQuarters.g, 128, 3);
  EXPECT_EQ(weakB.lock()->ticks, 1);
  frames(1, 0.25f);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_EQ(log_, (Log{"A leaving", "A exit", "A cleanup", "B enter", "B shown"}));
  EXPECT_EQ(pixelAt(centre_), (Color4B{0, 255, 0, 255}));
  pressAndRelease(centre_);
  EXPECT_EQ(weakB.lock()->pad->began, 1);
  EXPECT_EQ(weakB.lock()->pad->ended, 1);
}

TEST_F(SceneTest, APushedOverSceneKeepsItsStateAndResumesAfterPop) {
  frames(2, 0.25f);
  int ticks = a().ticks;
  Vec2 at = a().mover->position();
  ASSERT_EQ(ticks, 2);
  ASSERT_EQ(at, Vec2(50, 0));

  auto b = make("B", Color3B{0, 255, 0});
  b->startClockAndMover();
  std::weak_ptr<Screen> weakB = b;
  director().pushScene(std::move(b));
  frames(1, 0.25f);
  EXPECT_EQ(log_, (Log{"A leaving", "A exit", "B enter", "B shown"}));
  EXPECT_EQ(director().sceneDepth(), 2u);
  log_.clear();
  frames(8, 0.25f);
  EXPECT_EQ(a().ticks, ticks);
  EXPECT_EQ(a().mover->position(), at);
  EXPECT_EQ(a().mover->numberOfRunningActions(), 1);
  EXPECT_EQ(weakB.lock()->ticks, 1 + 8);
  pressAndRelease(centre_);
  EXPECT_EQ(a().pad->began, 0);
  EXPECT_EQ(weakB.lock()->pad->began, 1);

  director().popScene();
  frames(1, 0.25f);
  EXPECT_EQ(log_, (Log{"B leaving", "B exit", "B cleanup", "A enter", "A shown"}));
  EXPECT_TRUE(weakB.expired());
  EXPECT_EQ(director().sceneDepth(), 1u);
  // Paused, not cleaned up: the timer and the action go on from where they stood.
  frames(1, 0.25f);
  EXPECT_EQ(a().ticks, ticks + 2);
  EXPECT_EQ(a().mover->position(), Vec2(100, 0));
  pressAndRelease(centre_);
  EXPECT_EQ(a().pad->began, 1);
}

}  // namespace
}  // namespace vantorra
