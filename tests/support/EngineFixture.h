#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Director.h"
#include "engine/Scene.h"

namespace vantorra::test {

// A real offscreen window at the design size, with a fresh running scene for every test.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Director& director() { return Director::instance(); }
  Scene& scene() { return *scene_; }
  // Runs frames of the given length (timers, actions, drawing).
  void frames(int count, float dt = 1.0f / 30);
  // Runs frames and polls the network until the condition holds, at most 10 s of real time.
  bool waitFor(const std::function<bool()>& done);
  // A finger down and up at a design point, with a frame between.
  void tap(Vec2 p);
  void drag(Vec2 from, Vec2 to, int steps = 5);
  // The colour on screen at a design point (origin bottom left).
  Color4B pixelAt(Vec2 p);

  std::shared_ptr<Scene> scene_;
  Image lastCapture_;
};

}  // namespace vantorra::test
