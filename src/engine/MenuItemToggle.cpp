/*
 * Attaches one sub-item at a time as a child and swaps it in show(), which the first addSubItem(),
 * setSelectedIndex() and a tap share. items_ owns the sub-items, so those not on show live on
 * without a parent. The pressed state goes to the shown one, the enabled state to all.
 */
#include "engine/MenuItemToggle.h"

namespace vantorra {

std::shared_ptr<MenuItemToggle> MenuItemToggle::create(std::vector<std::shared_ptr<MenuItem>> items,
                                                       Callback callback) {
  auto toggle = std::make_shared<MenuItemToggle>();
  for (auto& item : items) toggle->addSubItem(std::move(item));
  toggle->setCallback(std::move(callback));
  return toggle;
}

void MenuItemToggle::addSubItem(std::shared_ptr<MenuItem> item) {
  if (!item) return;
  item->setEnabled(enabled_);
  items_.push_back(std::move(item));
  if (items_.size() == 1) show(0);
}

MenuItem* MenuItemToggle::selectedItem() const {
  return index_ < items_.size() ? items_[index_].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(size_t index) {
  // The parent test lets the current index be shown again when its sub-item is not attached.
  if (index >= items_.size() || (index == index_ && selectedItem()->parent() == this)) return;
  show(index);
}

void MenuItemToggle::show(size_t index) {
  // Must run before index_ changes, as selectedItem() reads it. Without cleanup the sub-item keeps
  // its actions and timers.
  if (MenuItem* old = selectedItem(); old && old->parent() == this) {
    if (old->isSelected()) old->unselect();
    removeChild(old, false);
  }
  index_ = index;
  MenuItem* item = selectedItem();
  if (!item) return;
  addChild(items_[index_]);
  Size s = item->contentSize();
  // A 100 x 40 sub-item at scale 0.5 makes the toggle 50 x 20.
  setContentSize(Size(s.width * item->scaleX(), s.height * item->scaleY()));
  item->setAnchorPoint(Vec2(0.5f, 0.5f));
  item->setPosition(contentSize().width / 2, contentSize().height / 2);
  if (selected_) item->select();
}

void MenuItemToggle::activate() {
  if (!enabled_) return;
  // Wraps round: with three sub-items, index 2 goes to 0.
  if (!items_.empty()) show((index_ + 1) % items_.size());
  MenuItem::activate();
}

void MenuItemToggle::select() {
  MenuItem::select();
  if (MenuItem* item = selectedItem()) item->select();
}

void MenuItemToggle::unselect() {
  MenuItem::unselect();
  if (MenuItem* item = selectedItem()) item->unselect();
}

void MenuItemToggle::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  for (auto& item : items_) item->setEnabled(enabled);
}

}  // namespace vantorra
