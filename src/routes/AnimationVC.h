#pragma once

#include <memory>

#include "engine/Layer.h"

namespace vantorra {

class Sprite;

// The take-off of the route-opened screen: a sky and a road slide by while the aircraft rolls,
// lifts its nose and climbs away, its shadow falling behind on the ground. It plays once, from
// its creation.
class AnimationVC : public Layer {
 public:
  static constexpr float kWidth = 600;
  static constexpr float kHeight = 250;

  static std::shared_ptr<AnimationVC> create();
  bool init();

  void animationBackGround();
  void animationPlane();

  Sprite* sky = nullptr;
  Sprite* road = nullptr;
  Sprite* plane = nullptr;
  Sprite* shadow = nullptr;
};

}  // namespace vantorra
