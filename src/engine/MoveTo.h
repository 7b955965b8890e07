/*
 * An interval action that holds a fixed end point and the starting position it blends from.
 */
#pragma once

#include <memory>

#include "engine/Geometry.h"
#include "engine/IntervalAction.h"

namespace vantorra {

class Node;

class MoveTo : public IntervalAction {
 public:
  MoveTo(float duration, Vec2 to) : IntervalAction(duration), to_(to) {}
  static std::shared_ptr<MoveTo> create(float duration, Vec2 to);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 private:
  Vec2 to_;
  // Filled in by startWithTarget(); update() relies on it.
  Vec2 from_;
};

}  // namespace vantorra
