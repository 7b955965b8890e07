/*
 * An interval action that holds an offset and the starting position it is added to.
 */
#pragma once

#include <memory>

#include "engine/Geometry.h"
#include "engine/IntervalAction.h"

namespace vantorra {

class Node;

class MoveBy : public IntervalAction {
 public:
  MoveBy(float duration, Vec2 delta) : IntervalAction(duration), delta_(delta) {}
  static std::shared_ptr<MoveBy> create(float duration, Vec2 delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 private:
  Vec2 delta_;
  // Read from the target in startWithTarget(), so a clone takes its own start.
  Vec2 from_;
};

}  // namespace vantorra
