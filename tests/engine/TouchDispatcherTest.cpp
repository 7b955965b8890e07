/*
 * Checks the order in which layers are offered a touch, and where the offering stops. Each test
 * puts layers of differing or equal priority into the scene, runs a frame, taps and compares the
 * logged names with the expected list. The layers hold a reference to the fixture's log, so the
 * order of its entries is the order of the offers.
 */
#include "engine/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Touch.h"
#include "support/EngineFixture.h"

namespace vantorra {
namespace {

using Log = std::vector<std::string>;

// A full-screen layer that writes down that it was offered a touch, and claims it only when told.
class Offered : public Layer {
 public:
  static std::shared_ptr<Offered> create(std::string name, Log& log, int priority,
                                         bool claims = false) {
    auto layer = std::make_shared<Offered>(std::move(name), log, claims);
    layer->setTouchEnabled(true, priority, true);
    return layer;
  }
  Offered(std::string name, Log& log, bool claims)
      : name_(std::move(name)), log_(log), claims_(claims) {}
  bool touchBegan(Touch&) override {
    log_.push_back(name_);
    return claims_;
  }

 private:
  std::string name_;
  Log& log_;
  bool claims_;
};

class TouchDispatcherTest : public test::EngineFixture {
 protected:
  Log offeredByATap() {
    // Cleared so that the result holds this tap's offers alone; a test may tap more than once.
    log_.clear();
    tap({568, 320});
    return log_;
  }
  Log log_;
};

TEST_F(TouchDispatcherTest, HandlersAreOfferedATouchByPriorityWhateverTheZOrder) {
  // The z-orders 100, -5 and 0 disagree with the priorities: going from front to back would give
  // the exact reverse of the expected list. Lower numbers go first, -200 before 0 before 10.
  scene().addChild(Offered::create("front, last", log_, 10), 100);
  scene().addChild(Offered::create("behind, first", log_, -200), -5);
  scene().addChild(Offered::create("middle", log_, 0), 0);
  frames(1);
  EXPECT_EQ(offeredByATap(), (Log{"behind, first", "middle", "front, last"}));
}

TEST_F(TouchDispatcherTest, AmongEqualPrioritiesTheNewerComesFirstAndAScreensControlsBeforeIt) {
  scene().addChild(Offered::create("older", log_, 0), 50);
  frames(1);
  // A screen and its controls enter together: the screen registers first, so it comes last.
  auto screen = Offered::create("screen", log_, 0);
  screen->addChild(Offered::create("first control", log_, 0), 0);
  screen->addChild(Offered::create("second control", log_, 0), 0);
  scene().addChild(screen, -10);
  frames(1);
  const Log expected{"second control", "first control", "screen", "older"};
  EXPECT_EQ(offeredByATap(), expected);
  EXPECT_EQ(offeredByATap(), expected);  // the order is fixed, tap after tap
}

TEST_F(TouchDispatcherTest, ASwallowingClaimHidesTheTouchFromTheRest) {
  scene().addChild(Offered::create("after", log_, 5), 0);
  scene().addChild(Offered::create("claims", log_, 0, true), 0);
  scene().addChild(Offered::create("before", log_, -5), 0);
  frames(1);
  // "before" returned false, so the touch went on to priority 0; the claim there kept it from
  // "after" at 5.
  EXPECT_EQ(offeredByATap(), (Log{"before", "claims"}));
}

}  // namespace
}  // namespace vantorra
