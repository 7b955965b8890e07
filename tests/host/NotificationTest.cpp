/*
 * Tests delayed notifications with a sink that records what is shown and a clock that the test
 * moves by hand. The host checks for due ones when a frame runs, so each test posts, sets the
 * clock and steps a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "host/DesktopHost.h"
#include "host/HostFixture.h"

namespace vantorra {
namespace {

using NotificationTest = test::HostFixture;

// What would be shown, and when on the test's clock.
struct RecordingSink : NotificationSink {
  // Holds a reference to the fixture's clock, so each entry gets the time at which it was shown.
  explicit RecordingSink(const double& clock) : clock(clock) {}
  void show(const std::string& text) override { shown.emplace_back(clock, text); }
  void closeAll() override { ++closes; }
  const double& clock;
  std::vector<std::pair<double, std::string>> shown;
  int closes = 0;
};

TEST_F(NotificationTest, EachIsShownWhenItsDelayHasPassedEvenWhileTheGameIsPaused) {
  auto sink = std::make_shared<RecordingSink>(clock_);
  auto o = options();
  o.notifications = sink;
  DesktopHost host(o);
  // Minimised: the director is paused, its timers stand still, the host's must not.
  Director::instance().pause();
  host.postNotification("Turnover has been completed.", 30);
  host.postNotification("slot", 10);
  host.postNotification("plane", 10);
  host.postNotification("now", 0);
  EXPECT_TRUE(sink->shown.empty());  // not within the call
  // The clock starts at 1000. At 1009.5 the two with a delay of 10 must still wait; at 1010.0 they
  // are due, in the order they were posted.
  for (double t : {1000.0, 1009.5, 1010.0, 1029.0, 1030.0, 1100.0}) {
    clock_ = t;
    frame();
  }
  // The director is shared by the whole process, so it must not stay paused for later tests.
  Director::instance().resume();
  using Shown = std::vector<std::pair<double, std::string>>;
  EXPECT_EQ(
      sink->shown,
      (Shown{
          {1000, "now"}, {1010, "slot"}, {1010, "plane"}, {1030, "Turnover has been completed."}}));
  EXPECT_EQ(host.notificationsWaiting(), 0u);
}

TEST_F(NotificationTest, CancellingDropsTheWaitingAndTakesDownTheShown) {
  auto sink = std::make_shared<RecordingSink>(clock_);
  auto o = options();
  o.notifications = sink;
  DesktopHost host(o);
  host.postNotification("shown", 0);
  host.postNotification("waiting", 60);
  frame();
  host.cancelNotifications();
  EXPECT_EQ(sink->closes, 1);
  EXPECT_EQ(host.notificationsWaiting(), 0u);
  // Far past the delay of 60, so the cancelled one would have been shown by now.
  clock_ += 3600;
  frame();
  ASSERT_EQ(sink->shown.size(), 1u);
  EXPECT_EQ(sink->shown[0].second, "shown");
}

TEST_F(NotificationTest, WithoutANotificationServiceNothingIsShownAndNothingHangs) {
  auto start = std::chrono::steady_clock::now();
  {
    // No sink is given, and the fixture has pointed the session bus address at a path where no bus
    // is expected.
    DesktopHost host(options());
    host.postNotification("nobody will see this", 0);
    frame();
    host.cancelNotifications();
    frame();
  }
  // Measured after the block has ended, so the time to destroy the host counts too.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

}  // namespace
}  // namespace vantorra
