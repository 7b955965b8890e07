/*
 * Drives the single shared Director on behalf of a test. SetUp opens a hidden window if none is
 * open and runs a new scene in it; the helpers then step frames by hand, and the touch helpers put
 * a frame after each event they inject. TearDown runs an empty scene in place of the test's one.
 */
#include "support/EngineFixture.h"

#include <chrono>
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/HttpClient.h"

namespace vantorra::test {

void EngineFixture::SetUp() {
  auto& d = Director::instance();
  // TearDown leaves the window open, so a later test in the same process finds it open and skips
  // this block.
  if (!d.isOpen()) {
    WindowOptions options;
    options.visible = false;
    auto error = d.open(options);
    ASSERT_FALSE(error.has_value()) << *error;
  }
  d.setFrameSize(1136, 640);
  FileUtils::instance().setSearchPaths({VANTORRA_TEST_DATA});
  scene_ = Scene::create();
  d.runWithScene(scene_);
  d.replaceScene(scene_);
  d.stepFrame(0);
}

void EngineFixture::TearDown() {
  // An empty scene releases everything the test built.
  Director::instance().replaceScene(Scene::create());
  Director::instance().stepFrame(0);
  // The fixture's own reference would otherwise keep the scene alive after the director let go of
  // it.
  scene_.reset();
}

void EngineFixture::frames(int count, float dt) {
  for (int i = 0; i < count; ++i) Director::instance().stepFrame(dt);
}

bool EngineFixture::waitFor(const std::function<bool()>& done) {
  // Generous: a loaded machine running the sanitizers is slow, and a passing test never waits it.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The condition is tested before any frame runs, so one that already holds returns true without
  // stepping.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    HttpClient::instance().poll(std::chrono::milliseconds(2));
    frames(1);
  }
  return true;
}

void EngineFixture::tap(Vec2 p) {
  director().injectTouchBegan(0, p);
  frames(1);
  director().injectTouchEnded(0, p);
  frames(1);
}

void EngineFixture::drag(Vec2 from, Vec2 to, int steps) {
  director().injectTouchBegan(0, from);
  for (int i = 1; i <= steps; ++i) {
    // The cast keeps the division from truncating to 0. With 5 steps the finger goes to 1/5, 2/5
    // and so on up to 5/5, so the last move already lands on the end point.
    director().injectTouchMoved(0, from + (to - from) * (static_cast<float>(i) / steps));
    frames(1);
  }
  director().injectTouchEnded(0, to);
  frames(1);
}

Color4B EngineFixture::pixelAt(Vec2 p) {
  lastCapture_ = director().capture();
  float sx = director().pixelsPerPointX(), sy = director().pixelsPerPointY();
  int x = static_cast<int>(std::floor(p.x * sx));
  // Points count up from the bottom, image rows down from the top. With a height of 640 and a
  // scale of 2, y = 630 reads row 20.
  int y = static_cast<int>(std::floor((director().winSize().height - p.y) * sy));
  return lastCapture_.pixel(x, y);
}

}  // namespace vantorra::test
