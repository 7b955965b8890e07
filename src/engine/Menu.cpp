/*
 * Follows one finger at a time across the menu's items and turns its lift into an activation.
 * touchBegan() claims the touch and stores its id, touchMoved() shifts the selection to whatever
 * item lies under it, and touchEnded() activates the item still selected. The selection is a weak
 * reference, so an item may be destroyed in the middle of a press.
 */
#include "engine/Menu.h"
#include "engine/Touch.h"

#include <algorithm>

namespace vantorra {

Menu::Menu() {
  setTouchEnabled(true, kMenuTouchPriority, true);
}

std::shared_ptr<Menu> Menu::create() {
  return std::make_shared<Menu>();
}

std::shared_ptr<Menu> Menu::create(std::vector<std::shared_ptr<MenuItem>> items) {
  auto menu = create();
  for (auto& item : items) menu->addItem(std::move(item));
  return menu;
}

std::vector<MenuItem*> Menu::items() const {
  std::vector<MenuItem*> out;
  // Children that are not menu items, such as decorations, are passed over.
  for (const auto& child : children_) {
    if (auto* item = dynamic_cast<MenuItem*>(child.get())) out.push_back(item);
  }
  return out;
}

void Menu::setEnabled(bool enabled) {
  enabled_ = enabled;
}

MenuItem* Menu::selectedItem() const {
  auto node = selected_.lock();
  // An item removed while pressed is no longer the menu's.
  if (!node || node->parent() != this) return nullptr;
  // The cast holds because changeSelection() stores nothing but menu items in selected_.
  return static_cast<MenuItem*>(node.get());
}

MenuItem* Menu::itemForTouch(const Touch& touch) const {
  // Later children lie in front, so the search runs from the back of the list.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    if (item->containsWorldPoint(touch.location)) return item;
  }
  return nullptr;
}

void Menu::changeSelection(MenuItem* item) {
  MenuItem* old = selectedItem();
  // Moves within one item end here, so select() is not called again for each of them.
  if (old == item) return;
  if (old) old->unselect();
  selected_.reset();
  if (item) {
    selected_ = item->weak_from_this();
    item->select();
  }
}

bool Menu::touchBegan(Touch& touch) {
  // While one finger is tracked a second is refused, so it cannot take over the press.
  if (touch.isGesture() || isTracking() || !enabled_ || !isRunning() || !isVisibleInTree())
    return false;
  MenuItem* item = itemForTouch(touch);
  if (!item) return false;
  trackedTouch_ = touch.id;
  changeSelection(item);
  return true;
}

void Menu::touchMoved(Touch& touch) {
  if (touch.id != trackedTouch_) return;
  // Sliding off the items gives null and clears the selection; sliding onto an item, the first or
  // another, selects it.
  changeSelection(itemForTouch(touch));
}

void Menu::touchEnded(Touch& touch) {
  if (touch.id != trackedTouch_) return;
  // The press is over before the callback runs, so code called from there finds the menu free for
  // a new touch.
  trackedTouch_ = -1;
  MenuItem* item = selectedItem();
  if (!item) return;
  // Holds the item through unselect() and activate(), since the callback may remove it from the
  // menu.
  auto keep = item->self();
  selected_.reset();
  item->unselect();
  item->activate();
}

void Menu::touchCancelled(Touch& touch) {
  if (touch.id != trackedTouch_) return;
  trackedTouch_ = -1;
  changeSelection(nullptr);
}

void Menu::onExit() {
  // A menu that leaves the scene mid-press forgets the press.
  trackedTouch_ = -1;
  changeSelection(nullptr);
  Layer::onExit();
}

void Menu::alignItemsVertically(float padding) {
  auto list = items();
  // Starting at minus one padding cancels the one too many that the loop adds. Two items 40 high
  // with padding 5 give 85, so the column starts at 42.5, and items anchored at their middle land
  // at 22.5 and -22.5.
  float height = -padding;
  for (MenuItem* item : list) height += item->contentSize().height * item->scaleY() + padding;
  float y = height / 2;
  for (MenuItem* item : list) {
    float h = item->contentSize().height * item->scaleY();
    float w = item->contentSize().width * item->scaleX();
    Vec2 a = item->anchorPoint();
    item->setPosition(w * (a.x - 0.5f), y - h + h * a.y);
    y -= h + padding;
  }
}

void Menu::alignItemsHorizontally(float padding) {
  auto list = items();
  float width = -padding;
  for (MenuItem* item : list) width += item->contentSize().width * item->scaleX() + padding;
  // Items 60 and 40 wide with padding 10 make a row of 110 starting at -55; anchored at their
  // middle they land at -25 and 35.
  float x = -width / 2;
  for (MenuItem* item : list) {
    float w = item->contentSize().width * item->scaleX();
    float h = item->contentSize().height * item->scaleY();
    Vec2 a = item->anchorPoint();
    item->setPosition(x + w * a.x, h * (a.y - 0.5f));
    x += w + padding;
  }
}

}  // namespace vantorra
