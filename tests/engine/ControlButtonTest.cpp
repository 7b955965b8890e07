/*
 * Checks a button's touch handling, stretched background, state colours and touch order in a
 * running scene, by injecting touches and reading pixels back. The fixture builds the button but
 * leaves it to each test to add it to a parent, since one test puts it inside a modal layer. The
 * button's callback counts into fired_, and a resource reported as missing fails the test.
 */
#include <gtest/gtest.h>

#include "engine/ControlButton.h"
#include "engine/Diagnostics.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "support/EngineFixture.h"
#include "support/Pictures.h"
#include "support/TouchCatcher.h"

namespace vantorra {
namespace {

constexpr Color4B kAmber{255, 194, 61, 255};

// Differences of up to 7 per channel are accepted, and alpha is not compared.
bool sameColour(Color4B a, Color4B b) {
  return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
}

// A 200 x 60 button centred on the screen over a 10 x 10 picture.
class ControlButtonTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    previous_ = setMissingReporter([](Missing kind, const std::string& what) {
      ADD_FAILURE() << missingKindName(kind) << what;
    });
    test::picture("Test/amber.png", 10, 10, kAmber);
    button_ = ControlButton::create(Sprite::create("Test/amber.png"), "OK", "Arial", 20);
    button_->setPreferredSize(Size(200, 60));
    // With its size of 200 x 60 the button covers x 468..668 and y 290..350; the coordinates in
    // the tests are chosen from these edges.
    button_->setPosition(568, 320);
    button_->setTouchUpInside([this](ControlButton*) { ++fired_; });
  }
  void TearDown() override {
    button_.reset();
    setMissingReporter(previous_);
    EngineFixture::TearDown();
  }

  std::shared_ptr<ControlButton> button_;
  int fired_ = 0;
  std::function<void(Missing, const std::string&)> previous_;
};

TEST_F(ControlButtonTest, FiresWhenTheFingerLiftsInside) {
  struct Case {
    const char* name;
    Vec2 down, up;
    int fired;
  };
  // The corner tap at (470, 292) is 2 points inside the edges and far outside the 10 x 10 picture,
  // so the touch area has to follow the preferred size. (460, 320) is 8 points left of the button:
  // a touch that begins there must not fire even though it lifts inside.
  const Case cases[] = {
      {"tap", {500, 300}, {500, 300}, 1},
      {"tap near the corner", {470, 292}, {470, 292}, 1},
      {"slide out", {500, 300}, {500, 400}, 0},
      {"slide out and back", {500, 300}, {500, 300}, 1},
      {"down outside", {460, 320}, {500, 320}, 0},
  };
  scene().addChild(button_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fired_ = 0;
    director().injectTouchBegan(0, c.down);
    // Every case passes through a point 32 beyond the right edge, the plain taps too. The
    // highlight must go there, yet coming back inside before the lift still fires.
    director().injectTouchMoved(0, {700, 320});
    EXPECT_FALSE(button_->isHighlighted());
    director().injectTouchMoved(0, c.up);
    director().injectTouchEnded(0, c.up);
    EXPECT_EQ(fired_, c.fired);
  }
}

TEST_F(ControlButtonTest, TheBackgroundStretchesAndEachStateLooksItsOwn) {
  auto other = LayerColor::create(Color4B{0, 0, 255, 255}, 10, 10);
  auto second = ControlButton::create(other, "Go", "Arial", 20);
  second->setPreferredSize(Size(100, 40));
  second->setPosition(200, 100);
  scene().addChild(button_);
  scene().addChild(second);
  EXPECT_EQ(button_->contentSize(), Size(200, 60));
  // These points lie 4 inside two opposite corners, and x = 674 below is 6 past the right edge.
  // Unstretched, the picture would reach only from 563 to 573.
  EXPECT_TRUE(sameColour(pixelAt({472, 294}), kAmber));  // corners of the stretched picture
  EXPECT_TRUE(sameColour(pixelAt({664, 346}), kAmber));
  EXPECT_FALSE(sameColour(pixelAt({674, 320}), kAmber));
  // The second button covers x 150..250 and y 80..120, so both points are 2 inside its corners.
  EXPECT_EQ(pixelAt({152, 82}).b, 255);  // a colour layer takes the size
  EXPECT_EQ(pixelAt({248, 118}).b, 255);

  Color4B normal = pixelAt({472, 294});
  director().injectTouchBegan(0, {568, 320});
  Color4B pressed = pixelAt({472, 294});
  director().injectTouchEnded(0, {568, 320});
  button_->setEnabled(false);
  Color4B disabled = pixelAt({472, 294});
  EXPECT_LT(pressed.r, normal.r - 40);
  EXPECT_LT(disabled.r, normal.r - 40);
  EXPECT_NE(button_->titleLabel()->color(), button_->titleColor(ControlButton::State::kNormal));
  tap({568, 320});
  EXPECT_EQ(fired_, 1);  // the press before it was disabled
}

TEST_F(ControlButtonTest, AnOwnPriorityComesBeforeAModalScreen) {
  // Lower priorities are served first. At -149 the modal layer takes the first tap from the
  // button, although the button is its child; at -160 the button comes first and claims the second
  // tap, so the modal's count stays at 1.
  auto modal = test::TouchCatcher::create(-149, true);
  scene().addChild(modal);
  modal->addChild(button_);
  tap({568, 320});
  EXPECT_EQ(fired_, 0);
  button_->setTouchPriority(-160);
  tap({568, 320});
  EXPECT_EQ(fired_, 1);
  EXPECT_EQ(modal->began, 1);
}

}  // namespace
}  // namespace vantorra
