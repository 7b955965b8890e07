#pragma once

#include <memory>

#include "engine/ControlButton.h"

namespace vantorra {

// A button over a background (a nine-slice picture, as a rule) with a blank title, at its
// creator's touch priority, never swallowing.
class CustomControlButton : public ControlButton {
 public:
  static std::shared_ptr<CustomControlButton> create(std::shared_ptr<Node> background,
                                                     int priority);
};

}  // namespace vantorra
