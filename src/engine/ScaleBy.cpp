/*
 * Turns factors into an absolute goal at each start and leaves the movement to ScaleTo. From scale
 * 0.5, a factor of 3 leads to 1.5.
 */
#include "engine/ScaleBy.h"

#include <memory>

namespace vantorra {

std::shared_ptr<ScaleBy> ScaleBy::create(float duration, float factor) {
  return create(duration, factor, factor);
}

std::shared_ptr<ScaleBy> ScaleBy::create(float duration, float fx, float fy) {
  return std::make_shared<ScaleBy>(duration, fx, fy);
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Needs the from values that the base call has just read.
  toX_ = fromX_ * byX_;
  toY_ = fromY_ * byY_;
}

std::shared_ptr<Action> ScaleBy::clone() const {
  return create(duration_, byX_, byY_);
}

}  // namespace vantorra
