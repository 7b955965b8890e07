/*
 * Declares an instant action, with no fields of its own, that hides its target.
 */
#pragma once

#include <memory>

#include "engine/InstantAction.h"

namespace vantorra {

class Hide : public InstantAction {
 public:
  static std::shared_ptr<Hide> create();
  void update(float) override;
  std::shared_ptr<Action> clone() const override;
};

}  // namespace vantorra
