#pragma once

#include <functional>
#include <memory>

#include "engine/Node.h"

namespace vantorra {

// One button of a menu: the menu selects it while a finger rests on it and activates it when the
// finger lifts there. Its opacity and colour reach its children, so fading or tinting an item
// fades or tints its pictures and caption.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(MenuItem* sender)>;

  MenuItem();
  static std::shared_ptr<MenuItem> create(Callback callback = nullptr);

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  const Callback& callback() const { return callback_; }

  // Calls the closure with this item as sender, when the item is enabled.
  virtual void activate();
  virtual void select();
  virtual void unselect();
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  // The item's rectangle in its parent's space, where the menu looks for touches.
  Rect rect() const { return boundingBox(); }
  // The world point lies on the item: inside its own rectangle and not clipped away.
  bool containsWorldPoint(Vec2 world) const;

 protected:
  // Shows the pictures or colours of the current state.
  virtual void updateState() {}

  bool selected_ = false;
  bool enabled_ = true;
  Callback callback_;
};

}  // namespace vantorra
