/*
 * Turns picture file names into sprites and hands them to the state slots inherited from the
 * sprite item.
 */
#include "engine/MenuItemImage.h"

#include "engine/Sprite.h"

namespace vantorra {

std::shared_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalFile,
                                                     const std::string& selectedFile,
                                                     const std::string& disabledFile,
                                                     Callback callback) {
  auto item = std::make_shared<MenuItemImage>();
  // The normal picture gives the item its size, and the other pictures are centred on that.
  item->setNormalImage(Sprite::create(normalFile));
  // A slot skipped here stays null, which shownImage() checks for.
  if (!selectedFile.empty()) item->setSelectedImage(Sprite::create(selectedFile));
  if (!disabledFile.empty()) item->setDisabledImage(Sprite::create(disabledFile));
  item->setCallback(std::move(callback));
  return item;
}

}  // namespace vantorra
