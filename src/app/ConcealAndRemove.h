#pragma once

#include <functional>
#include <memory>

#include "core/ui/FadeCover.h"

namespace vantorra {

// Fades the screen's cover to black, then removes the screen and empties its slot (unless the
// slot holds a newer screen by then); `removed` runs last.
template <class Screen>
void concealAndRemove(std::shared_ptr<Screen>& slot, float seconds,
                      std::function<void()> removed = nullptr) {
  if (!slot) return;
  Screen* screen = slot.get();
  screen->fadeCover->conceal(seconds, [&slot, screen, removed = std::move(removed)] {
    screen->removeFromParent();
    if (slot.get() == screen) slot.reset();
    if (removed) removed();
  });
}

}  // namespace vantorra
