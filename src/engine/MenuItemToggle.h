#pragma once

#include <memory>
#include <vector>

#include "engine/MenuItem.h"

namespace vantorra {

// A menu item that cycles through sub-items (on and off, or several choices). A tap first shows
// the next sub-item and then calls the closure, which so reads the new selectedIndex. Setting
// the index by code calls nothing.
class MenuItemToggle : public MenuItem {
 public:
  static std::shared_ptr<MenuItemToggle> create(std::vector<std::shared_ptr<MenuItem>> items,
                                                Callback callback = nullptr);

  void addSubItem(std::shared_ptr<MenuItem> item);
  const std::vector<std::shared_ptr<MenuItem>>& subItems() const { return items_; }
  size_t selectedIndex() const { return index_; }
  void setSelectedIndex(size_t index);
  MenuItem* selectedItem() const;

  void activate() override;
  void select() override;
  void unselect() override;
  void setEnabled(bool enabled) override;

 private:
  void show(size_t index);

  std::vector<std::shared_ptr<MenuItem>> items_;
  size_t index_ = 0;
};

}  // namespace vantorra
