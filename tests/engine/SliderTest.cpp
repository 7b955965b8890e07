/*
 * Drags and taps a slider and checks its value, the calls of its closure and its drawn pixels. The
 * track is 200 points long, so a touch at x stands for (x - 468) / 200 of the maximum, held
 * between 0 and the maximum. SetUp draws the three pictures in plain colours and leaves the slider
 * outside the scene, so a test that needs touches or pixels adds it first. Lower touch priorities
 * are served first.
 */
#include <gtest/gtest.h>

#include "engine/ControlSlider.h"
#include "engine/Diagnostics.h"
#include "support/EngineFixture.h"
#include "support/Pictures.h"
#include "support/TouchCatcher.h"

namespace vantorra {
namespace {

using test::TouchCatcher;

constexpr Color4B kTrack{60, 60, 60, 255};
constexpr Color4B kFillStart{30, 200, 60, 255};
constexpr Color4B kFillEnd{220, 30, 30, 255};
constexpr Color4B kThumb{240, 240, 240, 255};

// Alpha is not compared; each other channel may differ by up to 7.
bool sameColour(Color4B a, Color4B b) {
  return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
}

// A 200-point track centred on the screen, from 468 to 668, for values 0 to 100.
class SliderTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    previous_ = setMissingReporter([](Missing kind, const std::string& what) {
      ADD_FAILURE() << missingKindName(kind) << what;
    });
    test::picture("Test/track.png", 200, 20, kTrack);
    // The fill's left half differs from its right half, so a stretched fill would show.
    test::picture("Test/progress.png", 200, 20,
                  [](int x, int) { return x < 100 ? kFillStart : kFillEnd; });
    test::picture("Test/thumb.png", 20, 30, kThumb);
    slider_ = ControlSlider::create("Test/track.png", "Test/progress.png", "Test/thumb.png");
    slider_->setPosition(568, 320);
    slider_->setMaximumValue(100);
    // Set after the maximum, so values_ holds only what the test itself causes.
    slider_->setValueChanged([this](ControlSlider* s) { values_.push_back(s->value()); });
  }
  void TearDown() override {
    slider_.reset();
    setMissingReporter(previous_);
    EngineFixture::TearDown();
  }

  std::shared_ptr<ControlSlider> slider_;
  // The values passed on by the closure, oldest first.
  std::vector<float> values_;
  std::function<void(Missing, const std::string&)> previous_;
};

TEST_F(SliderTest, TappingTheTrackOrDraggingTheThumbSetsTheValue) {
  struct Case {
    const char* name;
    Vec2 down, up;
    float expected;
  };
  // The thumb is 20 wide, so a touch up to 10 points beyond the track still counts: 460 gives 0,
  // while 440 leaves the 50. The track reaches from y = 310 to 330, and 340 is above both it and
  // the thumb.
  const Case cases[] = {
      {"tap the left end", {468, 320}, {468, 320}, 0},
      {"tap a quarter along", {518, 315}, {518, 315}, 25},
      {"drag the thumb to three quarters", {568, 320}, {618, 330}, 75},
      {"drag past the right end", {568, 320}, {900, 320}, 100},
      {"tap half a thumb before the track", {460, 320}, {460, 320}, 0},
      {"tap above the track", {518, 340}, {518, 340}, 50},
      {"tap beside the track", {440, 320}, {440, 320}, 50},
  };
  scene().addChild(slider_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the thumb at x = 568, where the drags pick it up, and makes an ignored touch visible as
    // an unchanged 50.
    slider_->setValue(50);
    drag(c.down, c.up, 4);
    EXPECT_FLOAT_EQ(slider_->value(), c.expected);
    EXPECT_FALSE(slider_->isSelected());
  }
}

TEST_F(SliderTest, TheClosureRunsOnEveryChangeAlsoByCode) {
  slider_->setValue(30);
  slider_->setValue(30);
  slider_->setValue(500);
  slider_->setMaximumValue(50);
  // The second 30 changes nothing and makes no call, 500 is held to 100, and lowering the maximum
  // pulls the value down to 50.
  EXPECT_EQ(values_, (std::vector<float>{30, 100, 50}));
  scene().addChild(slider_);
  values_.clear();
  drag({468, 320}, {568, 320}, 2);  // the release repeats the last value: no call
  // The maximum is 50 now: the touch at 468 gives 0, halfway at 518 gives 12.5 and 568 gives 25.
  EXPECT_EQ(values_, (std::vector<float>{0, 12.5f, 25}));
}

TEST_F(SliderTest, TheFillIsCutAtTheThumbNotStretched) {
  scene().addChild(slider_);
  slider_->setValue(50);
  EXPECT_TRUE(sameColour(pixelAt({475, 320}), kFillStart));
  // The fill ends at 568. Squeezed into those 100 points, its colours would change at 518; cut,
  // this point is still 80 points into the picture's first half.
  EXPECT_TRUE(sameColour(pixelAt({548, 320}), kFillStart));  // stretched, this would be the end
  EXPECT_TRUE(sameColour(pixelAt({568, 320}), kThumb));
  EXPECT_TRUE(sameColour(pixelAt({600, 320}), kTrack));
  slider_->setValue(100);
  // Point 172 of the fill, in its second half and left of the thumb, which begins at 658.
  EXPECT_TRUE(sameColour(pixelAt({640, 320}), kFillEnd));
  slider_->setValue(0);
  EXPECT_TRUE(sameColour(pixelAt({500, 320}), kTrack));
}

TEST_F(SliderTest, ADisabledSliderTakesNoTouch) {
  auto beneath = TouchCatcher::create(0, true);
  scene().addChild(beneath);
  scene().addChild(slider_);
  slider_->setEnabled(false);
  tap({518, 320});
  EXPECT_FLOAT_EQ(slider_->value(), 0);
  // The touch went on to the catcher below.
  EXPECT_EQ(beneath->began, 1);
  EXPECT_LT(pixelAt({468, 320}).r, kThumb.r);  // the thumb is dimmed
}

TEST_F(SliderTest, AnOwnPriorityWithoutSwallowingWorksInsideAModalScreen) {
  auto beneath = TouchCatcher::create(0, true);
  scene().addChild(beneath);
  auto modal = TouchCatcher::create(-149, true);
  scene().addChild(modal);
  modal->addChild(slider_);
  tap({518, 320});  // at the engine's priority the modal screen is served first
  EXPECT_FLOAT_EQ(slider_->value(), 0);
  EXPECT_EQ(modal->began, 1);

  slider_->setTouchPriority(-168);
  // The slider is served first at -168 and passes the touch on, so the modal screen counts it too
  // and still keeps it from what lies beneath.
  slider_->setSwallowsTouches(false);
  drag({468, 320}, {618, 320});
  EXPECT_FLOAT_EQ(slider_->value(), 75);
  EXPECT_EQ(modal->began, 2);
  EXPECT_EQ(beneath->began, 0);
}

}  // namespace
}  // namespace vantorra
