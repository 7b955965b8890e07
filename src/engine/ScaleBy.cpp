#include "engine/ScaleBy.h"

#include <memory>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace vantorra {

std::shared_ptr<ScaleBy> ScaleBy::create(float duration, float factor) {
  return create(duration, factor, factor);
}

std::shared_ptr<ScaleBy> ScaleBy::create(float duration, float fx, float fy) {
  return std::make_shared<ScaleBy>(duration, fx, fy);
}

void ScaleBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  fromX_ = target->scaleX();
  fromY_ = target->scaleY();
}

void ScaleBy::update(float t) {
  if (!target_) return;
  float toX = fromX_ * byX_, toY = fromY_ * byY_;
  if (t >= 1)
    target_->setScale(toX, toY);
  else
    target_->setScale(lerp(fromX_, toX, t), lerp(fromY_, toY, t));
}

std::shared_ptr<Action> ScaleBy::clone() const {
  return create(duration_, byX_, byY_);
}

}  // namespace vantorra
