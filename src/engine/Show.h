/*
 * An instant action that shows its target; cloning it gives a new instance.
 */
#pragma once

#include <memory>

#include "engine/InstantAction.h"

namespace vantorra {

class Show : public InstantAction {
 public:
  static std::shared_ptr<Show> create();
  void update(float) override;
  std::shared_ptr<Action> clone() const override;
};

}  // namespace vantorra
