#pragma once

#include <memory>

#include "core/state/Ids.h"
#include "engine/Node.h"

namespace vantorra {

// Builds a start-up screen into its slot unless one is there, and adds it to the root as the main
// screen.
template <class Screen>
void loadScreen(Node& root, std::shared_ptr<Screen>& slot) {
  if (slot) return;
  slot = Screen::create();
  root.addChild(slot, 0, TAG_MAIN_SCREEN);
}

}  // namespace vantorra
