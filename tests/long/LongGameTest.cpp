// One airline plays 120 months against the real stand-in: each month is settled, found by the
// game on its return from the background and downloaded, and the player opens the lists of the
// month. What the game holds in memory after the last month is what it held after the tenth.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "JourneyFixture.h"
#include "main/GameMain.h"

namespace vantorra::test {
namespace {

constexpr int kMonths = 120;
constexpr int kMeasuredFirst = 10;
// Each figure is the least of the last few months' up to it.
constexpr int kSamples = 4;
// Growth allowed from the tenth month to the last.
constexpr double kMostGrowth = 0.10;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPlainAllocator = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPlainAllocator = false;
#else
constexpr bool kPlainAllocator = true;
#endif
#else
constexpr bool kPlainAllocator = true;
#endif

struct Memory {
  double residentMb = 0;
  double heapMb = 0;  // bytes handed out by malloc and not yet freed
};

Memory memoryNow() {
  Memory m;
  long pages = 0, resident = 0;
  if (std::ifstream statm("/proc/self/statm"); statm >> pages >> resident)
    m.residentMb = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
  const struct mallinfo2 info = mallinfo2();
  m.heapMb = static_cast<double>(info.uordblks + info.hblkhd) / 1e6;
  return m;
}

class LongGame : public JourneyFixture {
 protected:
  // The month settled by the server, found by the game when the player comes back to it, and its
  // card touched away.
  void playAMonth(int turn) {
    ASSERT_EQ(tokensOf(control("turn", "channel=1")).size(), 3u);
    goToBackground();
    player.play(0.1f);
    comeBack();
    // The game draws again on its return; the months here are played undrawn.
    director().stopAnimation();
    ASSERT_TRUE(player.waitFor(
        [&] { return global().currentTurn == turn && !root->downloadRunning(); }, 60))
        << "month " << turn;
    dismissTheCard();
  }

  // The lists a player looks at each month, opened and closed as the hub's buttons do.
  void lookAround() {
    struct Visit {
      void (GameMain::*open)();
      void (GameMain::*close)();
    };
    constexpr std::array kVisits{
        Visit{&GameMain::PlaneListAction, &GameMain::ClosePlaneList},
        Visit{&GameMain::RouteListAction, &GameMain::CloseRouteList},
        Visit{&GameMain::AirportListAction, &GameMain::CloseAirportList},
        Visit{&GameMain::HumanAction, &GameMain::CloseHuman},
        Visit{&GameMain::ReportAction, &GameMain::CloseReport},
        Visit{&GameMain::RankAction, &GameMain::CloseRank},
    };
    for (const Visit& visit : kVisits) {
      (hub().*visit.open)();
      player.play(0.7f);
      (hub().*visit.close)();
      player.play(0.7f);
    }
  }
};

TEST_F(LongGame, MemoryAfterTheLastMonthIsWithinATenthOfThatAfterTheTenth) {
  TestPlayer p;
  p.hub = 397;  // London
  join(p);
  ASSERT_EQ(control("fill", "userid=pilot01&planes=40&routes=15"), "40` 15` fill_ok");
  ASSERT_TRUE(enter(p));
  // The months are played without drawing them: the software drawing driver of a machine without
  // a display holds buffers of its own that come and go, and grow, by tens of megabytes, which
  // are not the game's to bound. What is left still swings with the month: the level memory
  // settles at is the least of a few months' figures.
  director().stopAnimation();
  Memory tenth{1e9, 1e9}, last{1e9, 1e9};
  for (int turn = 1; turn <= kMonths; ++turn) {
    playAMonth(turn);
    if (HasFatalFailure()) return;
    lookAround();
    Memory* level = turn > kMeasuredFirst - kSamples && turn <= kMeasuredFirst ? &tenth
                    : turn > kMonths - kSamples                                ? &last
                                                                               : nullptr;
    if (!level) continue;
    malloc_trim(0);
    const Memory now = memoryNow();
    level->residentMb = std::min(level->residentMb, now.residentMb);
    level->heapMb = std::min(level->heapMb, now.heapMb);
  }
  std::printf(
      "months %d to %d: %.1f MB resident, %.1f MB heap; months %d to %d: %.1f MB, %.1f MB\n",
      kMeasuredFirst - kSamples + 1, kMeasuredFirst, tenth.residentMb, tenth.heapMb,
      kMonths - kSamples + 1, kMonths, last.residentMb, last.heapMb);
  expectClientHoldsWhatServerHolds(p);
  // The sanitizers' allocator keeps freed memory aside on purpose: only the plain one is measured.
  if (!kPlainAllocator) return;
  EXPECT_LE(last.residentMb, tenth.residentMb * (1 + kMostGrowth));
  EXPECT_LE(last.heapMb, tenth.heapMb * (1 + kMostGrowth));
}

}  // namespace
}  // namespace vantorra::test
