/*
 * Holds a button's state and callback; each change of state goes through updateState(), where
 * subclasses alter what is shown.
 */
#include "engine/MenuItem.h"

namespace vantorra {

MenuItem::MenuItem() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setCascadesOpacity(true);
  setCascadesColor(true);
}

std::shared_ptr<MenuItem> MenuItem::create(Callback callback) {
  auto item = std::make_shared<MenuItem>();
  item->setCallback(std::move(callback));
  return item;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The closure may remove the item or its whole screen; keep both until it returns.
  auto keep = self();
  // The closure may call setCallback() on this very item; running a copy keeps it from being
  // destroyed while it executes.
  auto callback = callback_;
  callback(this);
}

void MenuItem::select() {
  selected_ = true;
  updateState();
}

void MenuItem::unselect() {
  selected_ = false;
  updateState();
}

void MenuItem::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  updateState();
}

bool MenuItem::containsWorldPoint(Vec2 world) const {
  Size s = contentSize();
  // The point is brought into the item's own space, so rotation and scale count in the test.
  return Rect(0, 0, s.width, s.height).contains(convertToNodeSpace(world)) &&
         isWorldPointUnclipped(world);
}

}  // namespace vantorra
