#pragma once

#include <string>

namespace vantorra {

class MenuItemSprite;
class Sprite;

// Shows the whole of the file on the sprite; a missing file leaves it as it was.
void setSpritePicture(Sprite* sprite, const std::string& file);
// A button's pictures from one file: pressed darkened, disabled dimmed.
void setButtonPicture(MenuItemSprite* button, const std::string& file);

}  // namespace vantorra
