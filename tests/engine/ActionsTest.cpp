/*
 * Runs the engine's actions on nodes in a live scene, steps the clock by chosen amounts and reads
 * the result from the nodes. The first frame after an action is attached shows its start, however
 * long that frame is, and later frames move it on, which is why many frame counts are written as
 * one plus the frames needed. Larger tests walk a table of cases, with a fresh node for each.
 * Quarter-second steps add up exactly in floating point, so end values can be compared for
 * equality. The last tests cover picture animation on a sprite.
 */
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseIn.h"
#include "engine/EaseInOut.h"
#include "engine/EaseOut.h"
#include "engine/EaseSineOut.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/Hide.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/Place.h"
#include "engine/RemoveSelf.h"
#include "engine/Repeat.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/RotateTo.h"
#include "engine/ScaleBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Spawn.h"
#include "engine/TintTo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/FiniteTimeAction.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "support/EngineFixture.h"

namespace vantorra {
namespace {

using test::EngineFixture;

// Puts one fresh node into the running scene for each test. The fixture owns a share of it, so a
// test that waits for the node to die must also reset node_.
class ActionsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    node_ = Node::create();
    scene().addChild(node_);
  }
  // The first frame after runAction shows the start; each later one advances by dt.
  void start(std::shared_ptr<Action> action) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(node_->runAction(std::move(action)), nullptr);
    frames(1);
  }
  std::shared_ptr<Node> node_;
};

// ---- interval actions: halfway and at the end

struct IntervalCase {
  const char* name;
  // Brings the node to its starting state before the action is made and attached.
  std::function<void(Node&)> setUp;
  std::function<std::shared_ptr<Action>()> make;
  // Returns a list, so the same loop can compare one angle, two coordinates or three colour
  // channels.
  std::function<std::vector<float>(const Node&)> read;
  // Values at half time, compared with a tolerance; the end values must match exactly.
  std::vector<float> half;
  std::vector<float> end;
};

std::vector<float> positionOf(const Node& n) {
  return {n.position().x, n.position().y};
}
std::vector<float> scaleOf(const Node& n) {
  return {n.scaleX(), n.scaleY()};
}
std::vector<float> rotationOf(const Node& n) {
  return {n.rotation()};
}
std::vector<float> opacityOf(const Node& n) {
  return {static_cast<float>(n.opacity())};
}
std::vector<float> colourOf(const Node& n) {
  Color3B c = n.color();
  return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

TEST_F(ActionsTest, IntervalActionsPassHalfwayAndEndExactly) {
  // RotateTo takes the shorter way round. From 350 to 10 it turns by +20, so half time reads 360,
  // and the end is written as 10, not 370. From 1070, which is two turns and 350, it passes 1080
  // and also ends on 10. RotateBy keeps the plain sum: 300 + 720 = 1020.
  const std::vector<IntervalCase> cases{
      {"MoveTo",
       [](Node& n) { n.setPosition(10, 20); },
       [] { return MoveTo::create(1, Vec2(110, 220)); },
       positionOf,
       {60, 120},
       {110, 220}},
      {"MoveBy",
       [](Node& n) { n.setPosition(10, 20); },
       [] { return MoveBy::create(1, Vec2(-100, 50)); },
       positionOf,
       {-40, 45},
       {-90, 70}},
      {"ScaleTo",
       [](Node& n) { n.setScale(1, 2); },
       [] { return ScaleTo::create(1, 3, 0); },
       scaleOf,
       {2, 1},
       {3, 0}},
      {"ScaleBy multiplies the start",
       [](Node& n) { n.setScale(2); },
       [] { return ScaleBy::create(1, 3); },
       scaleOf,
       {4, 4},
       {6, 6}},
      {"RotateTo goes forward across 360",
       [](Node& n) { n.setRotation(350); },
       [] { return RotateTo::create(1, 10); },
       rotationOf,
       {360},
       {10}},
      {"RotateTo goes back across 0",
       [](Node& n) { n.setRotation(10); },
       [] { return RotateTo::create(1, 350); },
       rotationOf,
       {0},
       {350}},
      {"RotateTo from beyond a full turn",
       [](Node& n) { n.setRotation(1070); },
       [] { return RotateTo::create(1, 10); },
       rotationOf,
       {1080},
       {10}},
      {"RotateBy does not wrap",
       [](Node& n) { n.setRotation(300); },
       [] { return RotateBy::create(1, 720); },
       rotationOf,
       {660},
       {1020}},
      {"FadeIn from nothing",
       [](Node& n) { n.setOpacity(0); },
       [] { return FadeIn::create(1); },
       opacityOf,
       {128},
       {255}},
      {"FadeOut",
       [](Node& n) { n.setOpacity(255); },
       [] { return FadeOut::create(1); },
       opacityOf,
       {128},
       {0}},
      {"FadeTo starts from the current opacity",
       [](Node& n) { n.setOpacity(200); },
       [] { return FadeTo::create(1, 100); },
       opacityOf,
       {150},
       {100}},
      {"TintTo",
       [](Node& n) {
         // Red falls, green rises and blue stays, so swapped channels or a wrong sign would show:
         // halfway, red is 255 - 100 = 155 and green is 100.
         n.setColor(Color3B{255, 0, 100});
       },
       [] { return TintTo::create(1, 55, 200, 100); },
       colourOf,
       {155, 100, 100},
       {55, 200, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto node = Node::create();
    scene().addChild(node);
    c.setUp(*node);
    ASSERT_NE(node->runAction(c.make()), nullptr);
    // One frame for the start and two of 0.25 s, which is half of the one-second action.
    frames(1 + 2, 0.25f);
    auto half = c.read(*node);
    ASSERT_EQ(half.size(), c.half.size());
    // The middle of a fade across 255 is 127.5, so an expected 128 needs a tolerance just over one
    // half.
    for (size_t i = 0; i < half.size(); ++i) EXPECT_NEAR(half[i], c.half[i], 0.51f) << i;
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    // Reaches exactly 1 s. The end value must stand in that same frame, and the action must be
    // gone with it.
    frames(2, 0.25f);
    EXPECT_EQ(c.read(*node), c.end);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
  }
}

// ---- sequences

TEST_F(ActionsTest, SequenceRunsEveryPartOnceInOrderWhateverTheFrames) {
  // From frames much shorter than a part to a single frame of 5 s that swallows the whole sequence
  // of 1 s.
  for (float dt : {0.01f, 1.0f / 30, 0.1f, 0.3f, 0.35f, 5.0f}) {
    SCOPED_TRACE(dt);
    auto node = Node::create();
    scene().addChild(node);
    std::string log;
    auto mark = [&](char c) { return CallFunc::create([&log, c] { log += c; }); };
    // The letters stand between moves, next to each other and around a delay of zero, so a part
    // without length that is skipped or run twice shows up in the log.
    node->runAction(Sequence::create(mark('a'), MoveBy::create(0.5f, Vec2(100, 0)), mark('b'),
                                     mark('c'), DelayTime::create(0), mark('d'),
                                     MoveBy::create(0.5f, Vec2(0, 100)), mark('e')));
    // Only the leading callback is due at time zero. The move after it has begun but may not end
    // here, even with dt at 5 s.
    frames(1, dt);
    EXPECT_EQ(log, "a");
    // The parts last 1 s together. Rounding up covers that, and two more frames take up rounding
    // errors in the sum: for 0.3 s that makes 4 + 2 = 6 frames.
    frames(static_cast<int>(std::ceil(1.0f / dt)) + 2, dt);
    EXPECT_EQ(log, "abcde");
    EXPECT_EQ(node->position(), Vec2(100, 100));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
  }
}

TEST_F(ActionsTest, TimeLeftOverByOnePartGoesToTheNext) {
  node_->setPosition(0, 0);
  Vec2 atCallback;
  start(Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)),
                         CallFunc::create([&] { atCallback = node_->position(); }),
                         MoveBy::create(0.5f, Vec2(0, 100))));
  frames(2, 0.375f);  // 0.75 s: the first part ended 0.25 s ago
  // The callback runs inside the frame that also moves the second part on, yet it must find the
  // node exactly at the end of the first part.
  EXPECT_EQ(atCallback, Vec2(100, 0));
  // The 0.25 s left over are half of the second part, so half of its 100 points.
  EXPECT_EQ(node_->position(), Vec2(100, 50));
}

TEST_F(ActionsTest, CallbackMayStopOrRemoveWhatRunsIt) {
  struct Case {
    const char* name;
    // Gets the node and the sequence that is running the callback, either of which it may stop or
    // take away during the call.
    std::function<void(Node&, Action*)> inCallback;
    bool nodeStays;
  };
  const std::vector<Case> cases{
      {"stops the sequence", [](Node& n, Action* a) { n.stopAction(a); }, true},
      {"stops all actions", [](Node& n, Action*) { n.stopAllActions(); }, true},
      {"removes the node", [](Node& n, Action*) { n.removeFromParent(); }, false},
      {"cleans the node up", [](Node& n, Action*) { n.cleanup(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto node = Node::create();
    scene().addChild(node);
    std::weak_ptr<Node> weak = node;
    int after = 0;
    // Filled in only after runAction returns; the callback holds it by reference and so reads the
    // final value when it fires.
    Action* self = nullptr;
    // The callback uses a raw pointer because an owning one would keep the node alive and spoil
    // the case that removes it.
    Node* raw = node.get();
    auto seq = Sequence::create(DelayTime::create(0.1f),
                                CallFunc::create([&] { c.inCallback(*raw, self); }),
                                CallFunc::create([&] { ++after; }), MoveBy::create(1, Vec2(5, 5)));
    self = node->runAction(seq);
    // A second, endless action on the same node, so the removal also happens with a neighbour in
    // place. It moves x only, which is why the check below looks at y.
    node->runAction(RepeatForever::create(MoveBy::create(1, Vec2(1, 0))));
    // Leaves the scene as the node's owner, so removing the node can really destroy it.
    node.reset();
    frames(1);
    frames(1, 1.0f);  // the callback and everything after it fall in this frame
    EXPECT_EQ(after, 0);
    // The test still owns the sequence, so its address is valid here even when the node is gone.
    EXPECT_FALSE(director().actionManager().isRunning(seq.get()));
    EXPECT_EQ(weak.expired(), !c.nodeStays);
    if (auto n = weak.lock()) {
      EXPECT_EQ(n->position().y, 0);  // the last part never ran
    }
    frames(5, 0.5f);
    EXPECT_EQ(after, 0);
    // Takes the surviving node out before the next case, since its endless action would otherwise
    // go on running.
    if (auto n = weak.lock()) n->removeFromParent();
  }
}

TEST_F(ActionsTest, RemoveSelfRemovesTheNodeWithItsActionsAndTimers) {
  std::weak_ptr<Node> weak = node_;
  int ticks = 0, after = 0;
  node_->schedule(
      "tick", [&](float) { ++ticks; }, 0.25f);
  start(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(),
                         CallFunc::create([&] { ++after; })));
  // Gives up the fixture's share; with it the node would outlive its own removal and the weak
  // pointer would not expire.
  node_.reset();
  // The two frames bring the sequence to 0.5 s, where it removes the node. The timer has ticked
  // twice by then, and the four frames after that must add nothing.
  frames(2, 0.25f);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(weak.expired());
  frames(4, 0.25f);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(after, 0);
}

TEST_F(ActionsTest, CallbackMayStartActionsOnItsOwnNode) {
  std::string log;
  // Declared before the sequence is built because its own callback names it. The callback must
  // capture it by reference, as it is still null when the lambda is made.
  std::shared_ptr<Sequence> seq;
  int restarts = 0;
  // The last part restarts the very same sequence twice: each run must start from its beginning,
  // and no part of the stopped run may follow.
  seq = Sequence::create(CallFunc::create([&] { log += 'a'; }), DelayTime::create(0.1f),
                         CallFunc::create([&] {
                           log += 'b';
                           node_->runAction(MoveBy::create(0.2f, Vec2(10, 0)));
                           // True on the first two passes; the third lets the sequence run to its
                           // end.
                           if (restarts++ < 2) {
                             // An action that is still running is refused by runAction, so it has
                             // to be stopped before it can start again.
                             node_->stopAction(seq.get());
                             EXPECT_NE(node_->runAction(seq), nullptr);
                           }
                         }),
                         CallFunc::create([&] { log += 'c'; }));
  node_->runAction(seq);
  frames(20, 0.25f);
  // Each pass writes "ab", and a restart cuts off the rest, so "c" follows the third pass alone.
  EXPECT_EQ(log,
            "ababab"
            "c");
  // Each of the three passes starts a new move of 10, and stopping the sequence leaves those moves
  // running: 3 * 10 = 30.
  EXPECT_EQ(node_->position(), Vec2(30, 0));
  EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

// ---- repeats

TEST_F(ActionsTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
  struct Case {
    const char* name;
    // Zero means that the callback alone is the round, without a move.
    float roundSeconds;
    unsigned times;
    float dt;
  };
  const std::vector<Case> cases{
      {"instant", 0, 3, 1.0f / 30},         {"instant once", 0, 1, 1.0f / 30},
      {"never", 0, 0, 1.0f / 30},           {"short rounds, long frame", 0.1f, 4, 10},
      {"rounds of frames", 0.1f, 4, 0.05f}, {"uneven", 0.3f, 5, 0.125f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto node = Node::create();
    scene().addChild(node);
    int calls = 0;
    auto count = CallFunc::create([&] { ++calls; });
    std::shared_ptr<FiniteTimeAction> round = count;
    if (c.roundSeconds > 0) {
      round = Sequence::create(MoveBy::create(c.roundSeconds, Vec2(10, 0)), count);
    }
    node->runAction(Repeat::create(round, c.times));
    // One start frame plus the total time in frames, rounded up. Four rounds of 0.1 s in steps of
    // 0.05 s need 1 + 8 = 9 frames; with a step of 10 s all four fall into the one frame after the
    // start. Rounds without length are all done in the start frame.
    frames(1 + static_cast<int>(std::ceil(c.roundSeconds * c.times / c.dt)), c.dt);
    EXPECT_EQ(calls, static_cast<int>(c.times));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    if (c.roundSeconds > 0) {
      EXPECT_FLOAT_EQ(node->position().x, 10.0f * c.times);
    }
    // A repeat that has ended must not begin another round.
    frames(3, c.dt);
    EXPECT_EQ(calls, static_cast<int>(c.times));
  }
}

TEST_F(ActionsTest, RepeatForeverKeepsExactTimeOverManyRounds) {
  int calls = 0;
  node_->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(1), CallFunc::create([&] { ++calls; }))));
  auto spinner = Node::create();
  scene().addChild(spinner);
  spinner->setRotation(45);
  spinner->runAction(RepeatForever::create(RotateBy::create(5, 360)));
  frames(1);
  // Ten minutes of uneven frames that never end on a round's boundary together.
  const float pattern[] = {1.0f / 30, 1.0f / 60, 0.07f, 1.0f / 24};
  // Summed as a double, so the test's own clock hardly drifts over the thousands of small steps.
  double seconds = 0;
  // The longest frame is 0.07 s, so the loop stops just short of 600 s and the count does not hang
  // on a call due at that very moment.
  for (int i = 0; seconds < 600 - 0.07; ++i) {
    float dt = pattern[i % 4];
    director().stepFrame(dt);
    seconds += dt;
  }
  // One call for each full second. If a round dropped the time left over from the one before, the
  // count would fall behind.
  EXPECT_EQ(calls, static_cast<int>(seconds));
  // The spinner starts at 45 and makes a full turn in 5 s. Both angles are brought into one turn
  // before they are compared.
  double expected = std::fmod(45 + seconds / 5 * 360, 360);
  EXPECT_NEAR(std::fmod(spinner->rotation(), 360.0f), expected, 0.5);
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
}

TEST_F(ActionsTest, SpinnerTurnsSmoothlyAcrossItsRounds) {
  // No frame may stand still or jump at the seam between two rounds.
  start(RepeatForever::create(RotateBy::create(0.5f, 360)));
  float last = node_->rotation();
  for (int i = 0; i < 100; ++i) {
    frames(1, 0.05f);
    // 360 degrees in 0.5 s are 36 for each frame of 0.05 s. A round takes ten frames, so the loop
    // crosses the seam several times, and the angle must keep growing there and not fall back to
    // its start.
    EXPECT_NEAR(node_->rotation() - last, 36, 0.01) << i;
    last = node_->rotation();
  }
}

// ---- together, eased, instant

TEST_F(ActionsTest, SpawnRunsItsPartsTogetherForTheLongest) {
  int calls = 0;
  auto spawn = Spawn::create(MoveBy::create(1, Vec2(100, 0)), FadeOut::create(0.5f),
                             CallFunc::create([&] { ++calls; }));
  EXPECT_FLOAT_EQ(spawn->duration(), 1);
  start(spawn);
  // A callback has no length, so it fires in the start frame and not when the longest part ends.
  EXPECT_EQ(calls, 1);
  frames(2, 0.25f);
  // At 0.5 s the fade has finished and must hold its end value while the move is only halfway.
  EXPECT_EQ(node_->opacity(), 0);
  EXPECT_EQ(node_->position(), Vec2(50, 0));
  frames(2, 0.25f);
  EXPECT_EQ(node_->position(), Vec2(100, 0));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ActionsTest, EasingBendsProgressButKeepsItsEnds) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Action>(std::shared_ptr<FiniteTimeAction>)> wrap;
    // Expected x at each quarter of the second, on a way of 1000 points.
    float quarter, half, threeQuarters;
  };
  // Worked at a quarter of the time with a rate of 2: in is 0.25 squared, or 62.5 points; out is
  // the square root, or 500; in and out is half of 0.5 squared, or 125. Sine out is the sine of
  // 22.5 degrees, or 382.7.
  const std::vector<Case> cases{
      {"in", [](auto a) { return EaseIn::create(a, 2); }, 62.5f, 250, 562.5f},
      {"out", [](auto a) { return EaseOut::create(a, 2); }, 500, 707.1f, 866.0f},
      {"in and out", [](auto a) { return EaseInOut::create(a, 2); }, 125, 500, 875},
      {"sine out", [](auto a) { return EaseSineOut::create(a); }, 382.7f, 707.1f, 923.9f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto node = Node::create();
    scene().addChild(node);
    int calls = 0;
    node->runAction(c.wrap(
        Sequence::create(MoveBy::create(1, Vec2(1000, 0)), CallFunc::create([&] { ++calls; }))));
    frames(1, 0.25f);
    EXPECT_EQ(node->position().x, 0);
    // The frame above showed the start, so these three land on 0.25, 0.5 and 0.75 s.
    for (float expected : {c.quarter, c.half, c.threeQuarters}) {
      frames(1, 0.25f);
      EXPECT_NEAR(node->position().x, expected, 0.5f);
    }
    frames(1, 0.25f);
    EXPECT_EQ(node->position().x, 1000);
    // The callback sits at the very end of the eased sequence, so it runs only if the bent
    // progress really arrives at 1, and it may not run twice.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
  }
}

TEST_F(ActionsTest, InstantActionsActOnTheirFirstFrame) {
  struct Case {
    const char* name;
    std::function<void(Node&)> setUp;
    std::function<std::shared_ptr<Action>()> make;
    std::function<bool(const Node&)> check;
  };
  const std::vector<Case> cases{
      {"Show", [](Node& n) { n.setVisible(false); }, [] { return Show::create(); },
       [](const Node& n) { return n.isVisible(); }},
      {"Hide", [](Node&) {}, [] { return Hide::create(); },
       [](const Node& n) { return !n.isVisible(); }},
      {"Place", [](Node&) {}, [] { return Place::create(Vec2(7, 9)); },
       [](const Node& n) { return n.position() == Vec2(7, 9); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto node = Node::create();
    scene().addChild(node);
    c.setUp(*node);
    auto action = c.make();
    node->runAction(action);
    // Attaching the action changes nothing yet. The node keeps its old state until the next frame,
    // which both applies the action and ends it.
    EXPECT_TRUE(director().actionManager().isRunning(action.get()));
    EXPECT_FALSE(c.check(*node));
    frames(1);
    EXPECT_TRUE(c.check(*node));
    EXPECT_FALSE(director().actionManager().isRunning(action.get()));
  }
}

// ---- running, pausing, cloning

TEST_F(ActionsTest, ActionsPauseOutOfTheRunningSceneAndResume) {
  auto loose = Node::create();
  // The node has never been in the scene: its action counts as running but receives no time.
  loose->runAction(MoveBy::create(1, Vec2(100, 0)));
  frames(10, 0.25f);
  EXPECT_EQ(loose->position(), Vec2());
  EXPECT_EQ(loose->numberOfRunningActions(), 1);

  start(MoveBy::create(1, Vec2(100, 0)));
  frames(2, 0.25f);
  EXPECT_EQ(node_->position(), Vec2(50, 0));
  // The false argument leaves the action on the node while it is out of the scene.
  node_->removeFromParent(false);
  frames(10, 0.25f);
  EXPECT_EQ(node_->position(), Vec2(50, 0));
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
  // Back in the scene the move goes on from 50; the 2.5 s spent outside do not count.
  scene().addChild(node_);
  frames(2, 0.25f);
  EXPECT_EQ(node_->position(), Vec2(100, 0));
  EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ActionsTest, OneActionObjectRunsOnOneNodeAtATime) {
  auto move = MoveBy::create(1, Vec2(100, 0));
  auto other = Node::create();
  scene().addChild(other);
  EXPECT_NE(node_->runAction(move), nullptr);
  // A running action is refused with null, on its own node as well as on another, and the run in
  // progress is not disturbed.
  EXPECT_EQ(node_->runAction(move), nullptr);
  EXPECT_EQ(other->runAction(move), nullptr);
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
  EXPECT_EQ(other->numberOfRunningActions(), 0);
  // The clone keeps its own target and progress, so both nodes can move at the same time.
  EXPECT_NE(other->runAction(move->clone()), nullptr);
  frames(1 + 4, 0.25f);
  EXPECT_EQ(node_->position(), Vec2(100, 0));
  EXPECT_EQ(other->position(), Vec2(100, 0));
  // Once it has ended it may run again, from its beginning.
  EXPECT_NE(node_->runAction(move), nullptr);
  frames(1 + 4, 0.25f);
  // MoveBy is relative, so the second run starts at 100 and ends at 200.
  EXPECT_EQ(node_->position(), Vec2(200, 0));
}

TEST_F(ActionsTest, ClonesAreDeepAndRunSideBySide) {
  int calls = 0;
  // Two rounds of 0.5 s and an eased scale of 0.5 s make 1.5 s. A clone that shared a nested part
  // with the original would spoil the result on at least one node.
  auto seq = Sequence::create(
      Repeat::create(Spawn::create(MoveBy::create(0.5f, Vec2(10, 0)), RotateBy::create(0.5f, 90)),
                     2),
      EaseIn::create(ScaleTo::create(0.5f, 2), 3), CallFunc::create([&] { ++calls; }));
  seq->setTag(5);
  std::vector<std::shared_ptr<Node>> nodes{Node::create(), Node::create(), Node::create()};
  for (const auto& n : nodes) {
    scene().addChild(n);
    // The first node runs the original, the others a clone each. The explicit pointer type gives
    // both branches of the choice a common type.
    n->runAction(n == nodes.front() ? std::shared_ptr<Action>(seq) : seq->clone());
  }
  frames(1 + 6, 0.25f);
  for (const auto& n : nodes) {
    EXPECT_EQ(n->position(), Vec2(20, 0));
    EXPECT_EQ(n->rotation(), 180);
    EXPECT_EQ(n->scale(), 2);
  }
  // The clones share the captured counter, so three runs add up in it.
  EXPECT_EQ(calls, 3);
  // cloneAction hands back the type it was given, so the duration can be read without a cast.
  auto typed = cloneAction(seq);
  EXPECT_FLOAT_EQ(typed->duration(), 1.5f);
}

// ---- frame animation

class AnimateTest : public ActionsTest {
 protected:
  void SetUp() override {
    ActionsTest::SetUp();
    // Three 10 x 10 frames side by side: red, green, blue; and a white picture to start from.
    std::vector<uint8_t> pixels(30 * 10 * 4);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 30; ++x) {
        uint8_t* p = &pixels[static_cast<size_t>((y * 30 + x) * 4)];
        // x / 10 is the number of the frame, 0 to 2, and at the same time the colour channel to
        // fill, so the frames come out red, green and blue.
        p[x / 10] = 255;
        p[3] = 255;
      }
    }
    auto sheet = Texture2D::fromImage(Image(30, 10, pixels));
    for (int i = 0; i < 3; ++i)
      frames_.push_back(SpriteFrame::create(sheet, Rect(10.0f * i, 0, 10, 10)));
    std::vector<uint8_t> white(20 * 20 * 4, 255);
    // The white picture is larger than the frames, so a restore can be told by the size as well as
    // by the picture.
    sprite_ = Sprite::createWithTexture(Texture2D::fromImage(Image(20, 20, white)));
    sprite_->setPosition(100, 100);
    scene().addChild(sprite_);
  }
  // Index of the frame on show, or -1 when the sprite shows none of the three, as with its white
  // picture.
  int shownFrame() const {
    for (size_t i = 0; i < frames_.size(); ++i) {
      if (sprite_->isFrameDisplayed(*frames_[i])) return static_cast<int>(i);
    }
    return -1;
  }
  std::vector<std::shared_ptr<SpriteFrame>> frames_;
  std::shared_ptr<Sprite> sprite_;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayThenKeepsOrRestores) {
  for (bool restore : {false, true}) {
    SCOPED_TRACE(restore);
    auto original = sprite_->displayFrame();
    auto animation = Animation::create(frames_, 0.1f);
    animation->setRestoreOriginalFrame(restore);
    auto animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->duration(), 0.3f);
    sprite_->runAction(animate);
    std::vector<int> shown;
    // The first step shows frame 0, the next two show 1 and 2, and the fourth reaches 0.3 s, where
    // the animation ends and either keeps frame 2 or brings the white picture back.
    for (int i = 0; i < 4; ++i) {
      frames(1, 0.1f);
      shown.push_back(shownFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, restore ? -1 : 2}));
    EXPECT_EQ(sprite_->numberOfRunningActions(), 0);
    if (restore) {
      EXPECT_TRUE(sprite_->isFrameDisplayed(*original));
      EXPECT_EQ(sprite_->contentSize(), Size(20, 20));
    }
    // Without a restore the sprite is left on frame 2, so the white picture is put back for the
    // next pass.
    sprite_->setSpriteFrame(original);
  }
}

TEST_F(AnimateTest, DrawsTheFrameOfTheMoment) {
  sprite_->runAction(RepeatForever::create(Animate::create(Animation::create(frames_, 0.1f))));
  frames(1);
  EXPECT_EQ(pixelAt(Vec2(100, 100)), (Color4B{255, 0, 0, 255}));
  frames(4, 0.1f);  // 0.4 s: the second frame of the second round
  EXPECT_EQ(pixelAt(Vec2(100, 100)), (Color4B{0, 255, 0, 255}));
  // Stopped midway, an animation that does not restore keeps the frame it had.
  sprite_->stopAllActions();
  EXPECT_EQ(shownFrame(), 1);
}

TEST_F(AnimateTest, AnActionWhoseSpriteDiedIsNoLongerRunningAndTouchesNothing) {
  // Never added, so never cleaned up: the sprite dies with its action still registered.
  auto loose = Sprite::createWithSpriteFrame(frames_[0]);
  auto animation = Animation::create(frames_, 0.1f);
  animation->setRestoreOriginalFrame(true);
  auto animate = Animate::create(animation);
  loose->runAction(animate);
  EXPECT_TRUE(director().actionManager().isRunning(animate.get()));
  // The test held the only share, so the sprite dies here while the animation is still registered
  // for it.
  loose.reset();
  // Must hold at once, without a frame in between to sweep the dead entry out.
  EXPECT_FALSE(director().actionManager().isRunning(animate.get()));
  node_->stopAction(animate.get());  // restoring a frame now would write into a dead sprite
  EXPECT_EQ(animate->target(), nullptr);
  // Steps once more over whatever is left of the registration.
  frames(1);
}

TEST_F(AnimateTest, DoesNothingOnANodeThatIsNoSprite) {
  start(Animate::create(Animation::create(frames_, 0.1f)));
  // The animation lasts 0.3 s; on a node without a picture it must still run out and leave after
  // five frames of 0.1 s.
  frames(5, 0.1f);
  EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

}  // namespace
}  // namespace vantorra
