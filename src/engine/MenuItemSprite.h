#pragma once

#include <memory>

#include "engine/MenuItem.h"

namespace vantorra {

// A menu item shown by a picture for each state: normal, selected (while pressed) and disabled.
// A missing selected or disabled picture falls back to the normal one. The item takes the normal
// picture's size; every picture is centred on it, under the item's other children.
class MenuItemSprite : public MenuItem {
 public:
  // The z order of the pictures among the item's children.
  static constexpr int kImageZ = -1;

  static std::shared_ptr<MenuItemSprite> create(std::shared_ptr<Node> normal,
                                                std::shared_ptr<Node> selected = nullptr,
                                                std::shared_ptr<Node> disabled = nullptr,
                                                Callback callback = nullptr);

  void setNormalImage(std::shared_ptr<Node> image);
  void setSelectedImage(std::shared_ptr<Node> image);
  void setDisabledImage(std::shared_ptr<Node> image);
  Node* normalImage() const { return normalImage_.get(); }
  Node* selectedImage() const { return selectedImage_.get(); }
  Node* disabledImage() const { return disabledImage_.get(); }
  // The picture on show in the current state.
  Node* shownImage() const;

 protected:
  void updateState() override;

 private:
  void replaceImage(std::shared_ptr<Node>& slot, std::shared_ptr<Node> image);
  void placeImages();

  std::shared_ptr<Node> normalImage_;
  std::shared_ptr<Node> selectedImage_;
  std::shared_ptr<Node> disabledImage_;
};

}  // namespace vantorra
