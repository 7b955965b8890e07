#pragma once

#include <memory>

#include "engine/InstantAction.h"

namespace vantorra {

// Removes the node from its parent with clean-up (its actions and timers stop); it lives to the
// end of the frame.
class RemoveSelf : public InstantAction {
 public:
  static std::shared_ptr<RemoveSelf> create();
  void update(float) override;
  std::shared_ptr<Action> clone() const override;
};

}  // namespace vantorra
