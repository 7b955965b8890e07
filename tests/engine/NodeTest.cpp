/*
 * Drives the node tree inside the running scene that the fixture supplies: child order and tag
 * lookup, conversion between local and world points, drawing order, opacity, delayed release and
 * per-node timers. Structural cases work on detached nodes, whereas cases that read pixels or
 * expect timers to fire first attach their nodes with scene().addChild. Time is advanced by
 * frames(count, dt), so the expected fire counts follow from the steps passed in.
 */
#include <gtest/gtest.h>

#include "engine/LayerColor.h"
#include "support/EngineFixture.h"

namespace vantorra {
namespace {

using test::EngineFixture;
using NodeTest = EngineFixture;

TEST_F(NodeTest, TagsDefaultToNoneAndLookupReturnsFirstInChildOrder) {
  auto parent = Node::create();
  EXPECT_EQ(parent->tag(), kNoTag);
  EXPECT_EQ(parent->childByTag(0), nullptr);
  auto a = Node::create(), b = Node::create(), c = Node::create();
  parent->addChild(a, 5, 7);
  parent->addChild(b, 1, 7);  // a sibling sharing the tag, drawn before a
  parent->addChild(c, 5, 0);
  // Lookup follows child order, not arrival: b has z 1 against 5 for a, so it wins although it was
  // added second.
  EXPECT_EQ(parent->childByTag(7), b.get());
  EXPECT_EQ(parent->childByTag(0), c.get());
}

TEST_F(NodeTest, ChildOrderIsZThenArrival) {
  auto parent = Node::create();
  std::vector<std::shared_ptr<Node>> kids;
  for (int z : {3, -1, 3, 0, -1}) {
    kids.push_back(Node::create());
    parent->addChild(kids.back(), z);
  }
  // A stable sort by z gives -1 (index 1), -1 (4), 0 (3), 3 (0), 3 (2), so equal z values keep the
  // order in which they were added.
  std::vector<Node*> expected{kids[1].get(), kids[4].get(), kids[3].get(), kids[0].get(),
                              kids[2].get()};
  std::vector<Node*> actual;
  for (auto& k : parent->children()) actual.push_back(k.get());
  EXPECT_EQ(actual, expected);
}

TEST_F(NodeTest, PointConversionFollowsAnchorScaleAndRotation) {
  auto parent = Node::create();
  parent->setPosition(100, 50);
  auto child = Node::create();
  child->setContentSize(Size(40, 20));
  child->setAnchorPoint(Vec2(0.5f, 0.5f));
  child->setPosition(10, 10);
  child->setScale(2);
  parent->addChild(child);
  scene().addChild(parent);
  Vec2 corner = child->convertToWorldSpace(Vec2(0, 0));
  // The anchor lies 20 by 10 units from the corner, which scale 2 doubles to 40 by 20, giving a
  // world corner of (70, 40).
  EXPECT_FLOAT_EQ(corner.x, 100 + 10 - 40);
  EXPECT_FLOAT_EQ(corner.y, 50 + 10 - 20);
  child->setRotation(90);  // clockwise: the local x axis points down
  // Subtracting two converted points cancels the translation and leaves 20 local units along x,
  // scaled to 40.
  Vec2 right = child->convertToWorldSpace(Vec2(40, 10)) - child->convertToWorldSpace(Vec2(20, 10));
  EXPECT_NEAR(right.x, 0, 1e-4);
  EXPECT_NEAR(right.y, -40, 1e-4);
  Vec2 back = child->convertToNodeSpace(child->convertToWorldSpace(Vec2(3, 4)));
  EXPECT_NEAR(back.x, 3, 1e-4);
  EXPECT_NEAR(back.y, 4, 1e-4);
}

TEST_F(NodeTest, LayersArePlacedByTheirCornerWhateverTheAnchor) {
  auto layer = LayerColor::create(Color4B{255, 0, 0, 255}, 100, 100);
  layer->setPosition(200, 100);
  scene().addChild(layer);
  EXPECT_EQ(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(200, 100));
  // The layer spans x 200 to 300 and y 100 to 200, so this point is inside and (150, 150) lies to
  // its left.
  Color4B inside = pixelAt(Vec2(250, 150));
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(inside.g, 0);
  Color4B outside = pixelAt(Vec2(150, 150));
  EXPECT_NE(outside.r, 255);
}

TEST_F(NodeTest, NegativeZDrawsBehindTheParent) {
  auto front = LayerColor::create(Color4B{0, 0, 255, 255}, 100, 100);
  auto behind = LayerColor::create(Color4B{0, 255, 0, 255}, 200, 200);
  // Both layers start at the origin, so (50, 50) is in both and (150, 150) is in the larger child
  // alone.
  front->addChild(behind, -1);
  scene().addChild(front);
  EXPECT_EQ(pixelAt(Vec2(50, 50)).b, 255);    // the parent covers its negative child
  EXPECT_EQ(pixelAt(Vec2(150, 150)).g, 255);  // which shows around it
}

TEST_F(NodeTest, ColourLayerOpacityDoesNotReachChildrenButCascadingDoes) {
  auto cover = LayerColor::create(Color4B{0, 0, 0, 0}, 1136, 640);
  auto card = LayerColor::create(Color4B{255, 255, 255, 255}, 100, 100);
  cover->addChild(card);
  scene().addChild(cover);
  EXPECT_EQ(pixelAt(Vec2(50, 50)).r, 255);
  EXPECT_EQ(card->displayedOpacity(), 255);
  cover->setCascadesOpacity(true);
  cover->setOpacity(0);
  EXPECT_EQ(card->displayedOpacity(), 0);
  // The bound of 40 leaves room for a dark background instead of demanding pure black.
  EXPECT_LT(pixelAt(Vec2(50, 50)).r, 40);
}

TEST_F(NodeTest, RemovedNodeLivesToTheEndOfTheFrame) {
  auto node = Node::create();
  std::weak_ptr<Node> weak = node;
  scene().addChild(node);
  node.reset();
  // With the local pointer gone, the tree's reference is the one given up here, yet the node must
  // outlast the call until frames(1) completes the frame.
  scene().children().front()->removeFromParent();
  EXPECT_FALSE(weak.expired());
  frames(1);
  EXPECT_TRUE(weak.expired());
}

TEST_F(NodeTest, TimersPauseOutsideTheRunningSceneAndNeverDouble) {
  auto node = Node::create();
  int fired = 0;
  node->schedule(
      "tick", [&](float) { ++fired; }, 0.1f);
  node->schedule(
      "tick", [&](float) { ++fired; }, 0.1f);  // the same key keeps one timer
  frames(3, 0.1f);
  EXPECT_EQ(fired, 0);  // not in the running scene yet
  scene().addChild(node);
  frames(3, 0.1f);
  // A doubled timer would give 6, and time saved up while detached would give more than 3.
  EXPECT_EQ(fired, 3);
}

TEST_F(NodeTest, ShortTimersCatchUpAndMayRescheduleThemselves) {
  auto node = Node::create();
  scene().addChild(node);
  int fast = 0;
  node->schedule(
      "fast", [&](float) { ++fast; }, 1.0f / 60);
  int once = 0;
  // The lambda captures its own std::function by reference, so that variable must outlive the
  // frames that call it.
  std::function<void(float)> again = [&](float) {
    if (++once < 3) node->scheduleOnce("again", again, 0.05f);
  };
  node->scheduleOnce("again", again, 0.05f);
  // One second in 30 steps owes the fast timer two fires a frame, and the other finishes its three
  // rounds after about 0.15 s.
  frames(30, 1.0f / 30);
  EXPECT_NEAR(fast, 60, 1);
  EXPECT_EQ(once, 3);
  EXPECT_FALSE(node->isScheduled("again"));
}

}  // namespace
}  // namespace vantorra
