#pragma once

#include <memory>
#include <vector>

#include "engine/Layer.h"
#include "engine/MenuItem.h"

namespace vantorra {

// The engine's menus take touches before ordinary layers and keep them to themselves.
constexpr int kMenuTouchPriority = -128;

// A layer of menu items. While it is in the running scene it takes a touch that lands on an
// enabled, visible item (the frontmost first; clipped-away parts of an item do not count),
// selects it while the finger stays on it and activates it when the finger lifts there.
// Priority and swallowing may be changed before or after the menu enters the scene; the touch
// handlers are virtual so that a menu with its own tap rule can wrap them.
class Menu : public Layer {
 public:
  Menu();
  static std::shared_ptr<Menu> create();
  static std::shared_ptr<Menu> create(std::vector<std::shared_ptr<MenuItem>> items);

  void addItem(std::shared_ptr<MenuItem> item) { addChild(std::move(item)); }
  void addItem(std::shared_ptr<MenuItem> item, int z) { addChild(std::move(item), z); }
  void addItem(std::shared_ptr<MenuItem> item, int z, int tag) {
    addChild(std::move(item), z, tag);
  }
  // The menu's items in child order.
  std::vector<MenuItem*> items() const;

  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  MenuItem* selectedItem() const;
  bool isTracking() const { return trackedTouch_ >= 0; }

  // Lines the items up about the menu's origin, centred, with the padding (points) between them;
  // a column runs from the top down, a row from left to right.
  void alignItemsVertically(float padding = 5);
  void alignItemsHorizontally(float padding = 5);

  // The frontmost enabled, visible item under the touch, or null.
  virtual MenuItem* itemForTouch(const Touch& touch) const;

  bool touchBegan(Touch& touch) override;
  void touchMoved(Touch& touch) override;
  void touchEnded(Touch& touch) override;
  void touchCancelled(Touch& touch) override;

  void onExit() override;

 private:
  void changeSelection(MenuItem* item);

  bool enabled_ = true;
  int trackedTouch_ = -1;
  std::weak_ptr<Node> selected_;
};

}  // namespace vantorra
