#pragma once

#include <memory>

#include "engine/Animation.h"
#include "engine/IntervalAction.h"

namespace vantorra {

class Node;
class Sprite;
struct SpriteFrame;

// Plays an animation on a sprite (on any other node it does nothing).
class Animate : public IntervalAction {
 public:
  explicit Animate(std::shared_ptr<Animation> animation);
  static std::shared_ptr<Animate> create(std::shared_ptr<Animation> animation);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  std::shared_ptr<Action> clone() const override;
  const std::shared_ptr<Animation>& animation() const { return animation_; }

 private:
  std::shared_ptr<Animation> animation_;
  Sprite* sprite_ = nullptr;
  std::shared_ptr<SpriteFrame> original_;
  int shown_ = -1;
};

}  // namespace vantorra
