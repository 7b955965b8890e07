/*
 * Declares an action over a fixed duration that changes a node's colour, overriding the start,
 * update and clone steps of IntervalAction.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Geometry.h"
#include "engine/IntervalAction.h"

namespace vantorra {

class Node;

class TintTo : public IntervalAction {
 public:
  TintTo(float duration, Color3B to) : IntervalAction(duration), to_(to) {}
  static std::shared_ptr<TintTo> create(float duration, Color3B to);
  static std::shared_ptr<TintTo> create(float duration, uint8_t r, uint8_t g, uint8_t b);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 private:
  Color3B to_;
  // Holds the target's colour only once startWithTarget has run; clone does not carry it over.
  Color3B from_;
};

}  // namespace vantorra
