/*
 * Holds the goal and starting scale for a timed change, with both open to subclasses.
 */
#pragma once

#include <memory>

#include "engine/IntervalAction.h"

namespace vantorra {

class Node;

class ScaleTo : public IntervalAction {
 public:
  ScaleTo(float duration, float sx, float sy) : IntervalAction(duration), toX_(sx), toY_(sy) {}
  static std::shared_ptr<ScaleTo> create(float duration, float scale);
  static std::shared_ptr<ScaleTo> create(float duration, float sx, float sy);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 protected:
  // ScaleBy passes its factors here at construction and replaces them with real goals at each
  // start.
  float toX_, toY_;
  float fromX_ = 1, fromY_ = 1;
};

}  // namespace vantorra
