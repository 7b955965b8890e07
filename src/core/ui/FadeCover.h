#pragma once

#include <functional>
#include <memory>

#include "engine/LayerColor.h"

namespace vantorra {

// The black layer in front of a start-up screen. The root scene fades it away to bring the
// screen in and back to black to take it out, so every switch between those screens goes
// through black.
class FadeCover : public LayerColor {
 public:
  static constexpr int kZOrder = 50000;

  // Clear at first: a screen is shown only once the root reveals it.
  static std::shared_ptr<FadeCover> create();

  // Opaque at once, then after `delay` clear over `seconds`.
  void reveal(float delay, float seconds);
  // From where it stands to opaque over `seconds`; then `done`. Meanwhile it takes every touch,
  // so the screen going away cannot be used again.
  void conceal(float seconds, std::function<void()> done);
  bool touchBegan(Touch& touch) override;

  static constexpr int kTouchPriority = -250;
};

}  // namespace vantorra
