#pragma once

#include <memory>

#include "engine/ScrollView.h"

namespace vantorra {

// A scroll view that takes its touches at its creator's priority and never swallows them, so a
// list inside a modal screen is offered each touch before the screen's own handler.
class CustomScrollView : public ScrollView {
 public:
  static std::shared_ptr<CustomScrollView> create(int priority);
};

}  // namespace vantorra
