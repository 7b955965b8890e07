/*
 * Pins down what the end of a Worker does to the calls in its queue: short ones are finished in
 * order, a stuck one is told to give up through the interrupt hook, and one that ignores
 * everything is abandoned. Each test ends the worker by closing a scope and then looks at flags.
 * The flags live in shared pointers because an abandoned call may still write to them after the
 * test has returned.
 */
#include "host/Worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vantorra {
namespace {

using Clock = std::chrono::steady_clock;

TEST(Worker, WorkQueuedBeforeTheEndIsDoneInOrder) {
  auto done = std::make_shared<std::vector<int>>();
  auto mutex = std::make_shared<std::mutex>();
  auto ended = std::make_shared<std::atomic<bool>>(false);
  {
    Worker::Options options;
    options.glibContext = true;
    options.atExit = [ended] { *ended = true; };
    Worker worker(std::move(options));
    for (int i = 0; i < 3; ++i) {
      worker.post([=] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::lock_guard lock(*mutex);
        done->push_back(i);
      });
    }
  }
  std::lock_guard lock(*mutex);
  EXPECT_EQ(*done, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(*ended);
}

TEST(Worker, AStuckCallIsInterruptedSoQuittingTakesBoundedTime) {
  auto released = std::make_shared<std::atomic<bool>>(false);
  auto laterRan = std::make_shared<std::atomic<bool>>(false);
  auto start = Clock::now();
  {
    Worker::Options options;
    options.interrupt = [released] { *released = true; };
    Worker worker(std::move(options));
    // A keyring that never answers until told to give up.
    worker.post([released] {
      auto limit = Clock::now() + std::chrono::seconds(20);
      while (!*released && Clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
    worker.post([laterRan] { *laterRan = true; });
  }
  // The stuck call alone would last 20 s, so less than 4 s shows that the interrupt ended it.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(4));
  EXPECT_TRUE(*released);
  EXPECT_FALSE(*laterRan) << "work queued behind a stuck call is dropped at the end";
}

TEST(Worker, ACallThatIgnoresTheInterruptIsLeftBehind) {
  auto finished = std::make_shared<std::atomic<bool>>(false);
  auto start = Clock::now();
  {
    Worker worker(Worker::Options{});
    worker.post([finished] {
      std::this_thread::sleep_for(std::chrono::seconds(5));
      *finished = true;
    });
  }
  // The call sleeps for 5 s, so an end within 4 s did not wait for it.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(4));
  EXPECT_FALSE(*finished);
}

}  // namespace
}  // namespace vantorra
