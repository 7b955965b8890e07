/*
 * Checks how named events reach callbacks registered per node. The center is one shared instance,
 * so the fixture owns the nodes it hands out and clears their observers after each case. Callbacks
 * append to heard_, and comparing that log shows both who was called and in what order.
 */
#include "engine/NotificationCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace vantorra {
namespace {

constexpr const char* kForeground = "event_come_to_foreground";

class NotificationCenterTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The callbacks write to heard_ in this fixture, so one left behind in the center would refer
    // to a destroyed object on a later post.
    for (auto& n : nodes_) center().removeAllObservers(*n);
  }
  NotificationCenter& center() { return NotificationCenter::instance(); }
  // The reference is to the node itself, not to the vector's element, so it stays valid when
  // nodes_ grows.
  Node& node() { return *nodes_.emplace_back(Node::create()); }

  std::vector<std::shared_ptr<Node>> nodes_;
  std::vector<std::string> heard_;
};

TEST_F(NotificationCenterTest, ObserversHearTheirNameUntilRemoved) {
  Node& screen = node();
  Node& other = node();
  center().addObserver(screen, kForeground, [&] { heard_.push_back("first"); });
  center().addObserver(screen, kForeground, [&] { heard_.push_back("screen"); });
  center().addObserver(screen, "other", [&] { heard_.push_back("other name"); });
  center().addObserver(other, kForeground, [&] { heard_.push_back("other node"); });
  // Four registrations count as two here: the second for the same node and name replaces the
  // first, and "other" is counted separately.
  EXPECT_EQ(center().observerCount(kForeground), 2u);

  center().post(kForeground);
  EXPECT_EQ(heard_, (std::vector<std::string>{"screen", "other node"}));

  heard_.clear();
  center().removeObserver(screen, kForeground);
  center().post(kForeground);
  center().removeAllObservers(other);
  center().post(kForeground);
  center().post("other");
  EXPECT_EQ(heard_, (std::vector<std::string>{"other node", "other name"}));
  EXPECT_EQ(center().observerCount(kForeground), 0u);
}

TEST_F(NotificationCenterTest, AnObserverWhoseNodeHasGoneIsNeverCalled) {
  auto gone = Node::create();
  center().addObserver(*gone, kForeground, [&] { heard_.push_back("gone"); });
  gone.reset();
  // Registering does not keep a node alive, and its entry stops counting without an explicit
  // removal.
  EXPECT_EQ(center().observerCount(kForeground), 0u);
  center().post(kForeground);
  EXPECT_TRUE(heard_.empty());
}

TEST_F(NotificationCenterTest, ChangesDuringAPostApplyFromTheNextPost) {
  Node& first = node();
  Node& second = node();
  Node& late = node();
  center().addObserver(first, kForeground, [&] {
    heard_.push_back("first");
    // Removal takes effect within the running post, so second stays silent, while late has to wait
    // for the next one.
    center().removeAllObservers(second);
    center().addObserver(late, kForeground, [&] { heard_.push_back("late"); });
  });
  center().addObserver(second, kForeground, [&] { heard_.push_back("second"); });
  center().post(kForeground);
  EXPECT_EQ(heard_, (std::vector<std::string>{"first"}));
  center().post(kForeground);
  EXPECT_EQ(heard_, (std::vector<std::string>{"first", "first", "late"}));
}

}  // namespace
}  // namespace vantorra
