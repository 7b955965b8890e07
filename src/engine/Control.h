#pragma once

#include <memory>

#include "engine/Layer.h"

namespace vantorra {

// Buttons and sliders take touches before ordinary layers and keep them, as menus do.
constexpr int kControlTouchPriority = -128;

// The base of buttons and sliders: a node placed by its anchor (the centre) that takes single
// touches while it is enabled, visible and in the running scene. Priority and swallowing may be
// set before it enters the scene (the game's controls take a priority of their own and never
// swallow); the touch handlers are virtual.
class Control : public Layer {
 public:
  enum class State { kNormal, kHighlighted, kDisabled, kSelected };

  Control();

  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  virtual void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  virtual void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  // Disabled wins over highlighted, highlighted over selected.
  State state() const;

  // The control may take this touch: a finger (no wheel or pinch), an enabled control in the
  // running scene, visible, and the point on it and not clipped away.
  bool canTake(const Touch& touch) const;
  virtual bool isTouchInside(const Touch& touch) const;
  // Where the touch is, in the control's own space.
  Vec2 touchLocation(const Touch& touch) const { return convertToNodeSpace(touch.location); }

 protected:
  // Shows the current state; called after every change of it.
  virtual void needsLayout() {}

  bool enabled_ = true;
  bool highlighted_ = false;
  bool selected_ = false;
};

}  // namespace vantorra
