/*
 * An interval action with an empty update: its duration passes and nothing else changes.
 */
#pragma once

#include <memory>

#include "engine/IntervalAction.h"

namespace vantorra {

class DelayTime : public IntervalAction {
 public:
  explicit DelayTime(float duration) : IntervalAction(duration) {}
  static std::shared_ptr<DelayTime> create(float duration);
  void update(float) override {}
  std::shared_ptr<Action> clone() const override;
};

}  // namespace vantorra
