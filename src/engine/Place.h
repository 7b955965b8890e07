/*
 * An instant action holding just the point, so a clone needs nothing from the target or a run.
 */
#pragma once

#include <memory>

#include "engine/Geometry.h"
#include "engine/InstantAction.h"

namespace vantorra {

class Place : public InstantAction {
 public:
  explicit Place(Vec2 p) : position_(p) {}
  static std::shared_ptr<Place> create(Vec2 p);
  void update(float) override;
  std::shared_ptr<Action> clone() const override;

 private:
  Vec2 position_;
};

}  // namespace vantorra
