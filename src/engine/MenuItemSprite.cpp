/*
 * Shows one of up to three pictures according to the item's state. The setters go through
 * replaceImage(), which swaps the child node, refits the item and then picks the visible picture
 * again. The pictures stay children throughout; a change of state merely switches their
 * visibility.
 */
#include "engine/MenuItemSprite.h"

namespace vantorra {

std::shared_ptr<MenuItemSprite> MenuItemSprite::create(std::shared_ptr<Node> normal,
                                                       std::shared_ptr<Node> selected,
                                                       std::shared_ptr<Node> disabled,
                                                       Callback callback) {
  auto item = std::make_shared<MenuItemSprite>();
  item->setNormalImage(std::move(normal));
  item->setSelectedImage(std::move(selected));
  item->setDisabledImage(std::move(disabled));
  item->setCallback(std::move(callback));
  return item;
}

void MenuItemSprite::replaceImage(std::shared_ptr<Node>& slot, std::shared_ptr<Node> image) {
  // Also covers putting null into an empty slot.
  if (slot == image) return;
  if (slot) removeChild(slot.get());
  slot = std::move(image);
  if (slot) {
    // A picture that still hangs under another parent is detached before it is added here.
    if (slot->parent()) slot->removeFromParent(false);
    // Behind whatever else the item carries (a caption), also when a picture is replaced later.
    addChild(slot, kImageZ);
  }
  placeImages();
  updateState();
}

void MenuItemSprite::setNormalImage(std::shared_ptr<Node> image) {
  replaceImage(normalImage_, std::move(image));
}
void MenuItemSprite::setSelectedImage(std::shared_ptr<Node> image) {
  replaceImage(selectedImage_, std::move(image));
}
void MenuItemSprite::setDisabledImage(std::shared_ptr<Node> image) {
  replaceImage(disabledImage_, std::move(image));
}

void MenuItemSprite::placeImages() {
  // The normal picture alone sets the size: 80 by 40 at scale 1.5 makes the item 120 by 60, with
  // each picture centred at (60, 30). Without one, the item keeps the size it had.
  if (normalImage_) {
    Size s = normalImage_->contentSize();
    setContentSize(Size(s.width * normalImage_->scaleX(), s.height * normalImage_->scaleY()));
  }
  Size own = contentSize();
  for (Node* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()}) {
    if (!image) continue;
    image->setAnchorPoint(Vec2(0.5f, 0.5f));
    image->setPosition(own.width / 2, own.height / 2);
  }
}

Node* MenuItemSprite::shownImage() const {
  // A disabled item without a disabled picture falls through to the normal one, even while
  // selected. The result is null when that is missing too, and updateState() then hides whatever
  // pictures there are.
  if (!enabled_ && disabledImage_) return disabledImage_.get();
  if (enabled_ && selected_ && selectedImage_) return selectedImage_.get();
  return normalImage_.get();
}

void MenuItemSprite::updateState() {
  Node* shown = shownImage();
  for (Node* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()}) {
    if (image) image->setVisible(image == shown);
  }
}

}  // namespace vantorra
