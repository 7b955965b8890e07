/*
 * Keeps the enabled, highlighted and selected flags and decides whether a touch may start on the
 * control. Each setter ignores an unchanged value and otherwise calls needsLayout, where a
 * subclass redraws itself from state().
 */
#include "engine/Control.h"
#include "engine/Touch.h"

namespace vantorra {

Control::Control() {
  setIgnoresAnchorForPosition(false);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Size());
  setCascadesOpacity(true);
  setCascadesColor(true);
  setTouchEnabled(true, kControlTouchPriority, true);
}

void Control::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  needsLayout();
}

void Control::setHighlighted(bool highlighted) {
  if (highlighted_ == highlighted) return;
  highlighted_ = highlighted;
  needsLayout();
}

void Control::setSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  needsLayout();
}

// The flags are independent: disabling a selected control shows kDisabled, and enabling it again
// brings back kSelected.
Control::State Control::state() const {
  if (!enabled_) return State::kDisabled;
  if (highlighted_) return State::kHighlighted;
  if (selected_) return State::kSelected;
  return State::kNormal;
}

bool Control::isTouchInside(const Touch& touch) const {
  Size s = contentSize();
  // The first test uses the control's own space, the second the world point, so a part scrolled
  // out of a clipping parent takes no touch.
  return Rect(0, 0, s.width, s.height).contains(touchLocation(touch)) &&
         isWorldPointUnclipped(touch.location);
}

bool Control::canTake(const Touch& touch) const {
  return !touch.isGesture() && enabled_ && isRunning() && isVisibleInTree() && isTouchInside(touch);
}

}  // namespace vantorra
