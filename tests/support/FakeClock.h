#pragma once

#include <chrono>

#include "engine/Director.h"

namespace vantorra::test {

// Stands in for the director's clock while it lives. It starts later than anything the real clock
// said, so that a wheel pinch left over from an earlier test ends at the first frame.
class FakeClock {
 public:
  FakeClock() : now_(Director::instance().now() + 10) {
    Director::instance().setClock([this] { return now_; });
  }
  ~FakeClock() {
    Director::instance().setClock([] {
      using namespace std::chrono;
      return duration<double>(steady_clock::now().time_since_epoch()).count();
    });
  }
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  void advance(double seconds) { now_ += seconds; }

 private:
  double now_;
};

}  // namespace vantorra::test
