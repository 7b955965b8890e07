#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace vantorra {
namespace {

using test::EngineFixture;

class SchedulerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    node_ = Node::create();
    scene().addChild(node_);
  }
  std::shared_ptr<Node> node_;
};

TEST_F(SchedulerTest, TimersFireAsOftenAsTheirIntervalPassedWhateverTheFrames) {
  struct Case {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    float dt;
    int frames;
    std::vector<int> firesPerFrame;
  };
  const unsigned forever = Node::kRepeatForever;
  const std::vector<Case> cases{
      {"four to a frame", 0.125f, forever, 0, 0.5f, 3, {4, 4, 4}},
      {"a limited count within one frame", 0.125f, 2, 0, 1, 2, {3, 0}},
      {"one every other frame", 0.5f, forever, 0, 0.25f, 4, {0, 1, 0, 1}},
      {"every frame", 0, forever, 0, 0.25f, 3, {1, 1, 1}},
      {"once after a delay", 0, 0, 0.5f, 0.25f, 4, {0, 1, 0, 0}},
      {"a delay then short rounds", 0.125f, forever, 0.5f, 1, 2, {1 + 4, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto node = Node::create();
    scene().addChild(node);
    int fired = 0;
    node->schedule(
        "t", [&](float) { ++fired; }, c.interval, c.repeat, c.delay);
    std::vector<int> perFrame;
    for (int i = 0; i < c.frames; ++i) {
      int before = fired;
      frames(1, c.dt);
      perFrame.push_back(fired - before);
    }
    EXPECT_EQ(perFrame, c.firesPerFrame);
    node->removeFromParent();
  }
}

TEST_F(SchedulerTest, ATimerReschedulingItselfKeepsTimeAndStaysOne) {
  // A clock that sets itself again on every tick. Frames of 3/8 s never end on a whole second, so
  // the time by which each tick came late must count towards the next.
  int ticks = 0;
  std::function<void(float)> tick = [&](float) {
    ++ticks;
    node_->schedule("clock", tick, 1);
  };
  node_->schedule("clock", tick, 1);
  size_t timers = director().scheduler().size();
  frames(160, 0.375f);
  EXPECT_EQ(ticks, 60);
  EXPECT_EQ(director().scheduler().size(), timers);
}

TEST_F(SchedulerTest, ReschedulingChangesTheTimerInsteadOfAddingOne) {
  int fired = 0;
  auto count = [&](float) { ++fired; };
  node_->schedule("t", count, 0.25f);
  frames(2, 0.25f);
  EXPECT_EQ(fired, 2);
  node_->schedule("t", count, 0.25f);
  node_->schedule("t", count, 0.5f);
  frames(4, 0.25f);
  EXPECT_EQ(fired, 2 + 2);
  // From its own callback, to a slower pace.
  node_->schedule(
      "t",
      [&](float) {
        ++fired;
        node_->schedule("t", count, 1);
      },
      0.25f);
  frames(1, 0.25f);
  EXPECT_EQ(fired, 5);
  frames(4, 0.25f);
  EXPECT_EQ(fired, 6);
}

TEST_F(SchedulerTest, ATimerRescheduledByAnotherCountsFromThatMoment) {
  std::vector<int> bFrames;
  int frame = 0;
  node_->schedule(
      "a",
      [&](float) {
        node_->schedule(
            "b", [&](float) { bFrames.push_back(frame); }, 1);
      },
      1, 0);
  node_->schedule(
      "b", [&](float) { bFrames.push_back(-frame); }, 1);
  for (frame = 1; frame <= 9; ++frame) frames(1, 0.25f);
  // At 1 s "a" sets "b" again, before "b" was due: "b" then fires 1 s later, at 2 s.
  EXPECT_EQ(bFrames, (std::vector<int>{8}));
}

TEST_F(SchedulerTest, UnschedulingFromACallbackStopsAtOnce) {
  struct Case {
    const char* name;
    std::function<void(Node&)> inCallback;
    int first;   // fires of the timer that calls it
    int second;  // fires of a second timer of the same node, due later in the same frames
  };
  // Frames that owe each timer ten fires, then eight.
  const int unaffected = 10 + 3 * 8;
  const std::vector<Case> cases{
      {"itself", [](Node& n) { n.unschedule("first"); }, 1, unaffected},
      {"the other", [](Node& n) { n.unschedule("second"); }, unaffected, 0},
      {"all", [](Node& n) { n.unscheduleAll(); }, 1, 0},
      {"the node, removed", [](Node& n) { n.removeFromParent(); }, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto node = Node::create();
    scene().addChild(node);
    int first = 0, second = 0;
    Node* raw = node.get();
    node->schedule(
        "first",
        [&](float) {
          if (first++ == 0) c.inCallback(*raw);
        },
        0.125f);
    node->schedule(
        "second", [&](float) { ++second; }, 0.125f);
    frames(1, 1.25f);
    frames(3, 1.0f);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
    node->removeFromParent();
  }
}

TEST_F(SchedulerTest, ATimerOfARemovedNodeNeverFiresAgain) {
  int fired = 0;
  node_->schedule(
      "t", [&](float) { ++fired; }, 0.1f);
  frames(1, 0.1f);
  EXPECT_EQ(fired, 1);
  std::weak_ptr<Node> weak = node_;
  node_->removeFromParent();
  node_.reset();
  frames(5, 0.1f);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(fired, 1);

  // Taken out without clean-up, a node keeps its timers, paused, until it comes back.
  auto kept = Node::create();
  scene().addChild(kept);
  kept->schedule(
      "t", [&](float) { ++fired; }, 0.1f);
  kept->removeFromParent(false);
  frames(5, 0.1f);
  EXPECT_EQ(fired, 1);
  scene().addChild(kept);
  frames(1, 0.1f);
  EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace vantorra
