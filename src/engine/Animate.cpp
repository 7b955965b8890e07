/*
 * Turns the progress of an interval action into a frame index and shows that frame on the target
 * sprite. startWithTarget finds the sprite and may save its current frame, update switches frames
 * as progress moves, and stop puts the saved frame back and lets go of the target.
 */
#include "engine/Animate.h"

#include <algorithm>
#include <memory>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace vantorra {

Animate::Animate(std::shared_ptr<Animation> animation)
    : IntervalAction(animation ? animation->duration() : 0), animation_(std::move(animation)) {}

std::shared_ptr<Animate> Animate::create(std::shared_ptr<Animation> animation) {
  return std::make_shared<Animate>(std::move(animation));
}

void Animate::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  sprite_ = dynamic_cast<Sprite*>(target);
  original_ = sprite_ && animation_ && animation_->restoresOriginalFrame() ? sprite_->displayFrame()
                                                                           : nullptr;
  // No index equals -1, so the first update sets a frame even when its index is 0.
  shown_ = -1;
}

void Animate::update(float t) {
  if (!sprite_ || !animation_ || animation_->frames().empty()) return;
  const auto& frames = animation_->frames();
  int count = static_cast<int>(frames.size());
  // With 4 frames, t = 0.6 gives 2. At t = 1 the product would be at least 4, one past the end, so
  // the last frame is chosen directly.
  int index =
      t >= 1 ? count - 1 : static_cast<int>((static_cast<double>(t) + kBoundarySlack) * count);
  index = std::clamp(index, 0, count - 1);
  if (index == shown_) return;
  shown_ = index;
  sprite_->setSpriteFrame(frames[static_cast<size_t>(index)]);
}

void Animate::stop() {
  if (sprite_ && original_) sprite_->setSpriteFrame(original_);
  sprite_ = nullptr;
  original_.reset();
  IntervalAction::stop();
}

std::shared_ptr<Action> Animate::clone() const {
  return create(animation_);
}

}  // namespace vantorra
