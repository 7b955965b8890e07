#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"

namespace vantorra {

// One finger. The mouse is finger 0; a touch screen's fingers follow.
struct Touch {
  enum class Kind { kFinger, kWheel, kPinch };
  int id = 0;
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;
  // Wheel probes and wheel pinches are gestures, not taps: buttons do not take them.
  Kind kind = Kind::kFinger;
  bool isGesture() const { return kind != Kind::kFinger; }
  Vec2 delta() const { return location - previousLocation; }
};

// A handler for single touches: it claims a touch by answering true to `began`, and then alone
// receives that touch's moves and end. A swallowing handler hides its claimed touches from every
// handler after it.
struct TargetedHandler {
  std::function<bool(Touch&)> began;
  std::function<void(Touch&)> moved;
  std::function<void(Touch&)> ended;
  std::function<void(Touch&)> cancelled;
  // Scrolled by the mouse wheel while the pointer is over it; `amount` in points, up positive.
  std::function<void(Touch&, Vec2 amount)> wheel;
};

// A handler for all the unclaimed touches at once, as pinching needs.
struct StandardHandler {
  std::function<void(const std::vector<Touch*>&)> began;
  std::function<void(const std::vector<Touch*>&)> moved;
  std::function<void(const std::vector<Touch*>&)> ended;
  std::function<void(const std::vector<Touch*>&)> cancelled;
};

}  // namespace vantorra
