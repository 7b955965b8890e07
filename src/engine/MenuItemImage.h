#pragma once

#include <memory>
#include <string>

#include "engine/MenuItemSprite.h"

namespace vantorra {

// A sprite item made from picture files; an empty name leaves that state to the normal picture.
class MenuItemImage : public MenuItemSprite {
 public:
  static std::shared_ptr<MenuItemImage> create(const std::string& normalFile,
                                               const std::string& selectedFile = {},
                                               const std::string& disabledFile = {},
                                               Callback callback = nullptr);
  static std::shared_ptr<MenuItemImage> create(const std::string& normalFile,
                                               const std::string& selectedFile, Callback callback) {
    return create(normalFile, selectedFile, {}, std::move(callback));
  }
};

}  // namespace vantorra
