#pragma once

#include <string>

namespace vantorra {

class MenuItemSprite;
class Sprite;

// Shows the whole of the file on the sprite; a missing file leaves it as it was.
void setSpritePicture(Sprite* sprite, const std::string& file);
// A button's pictures from one file: pressed darkened, disabled dimmed.
void setButtonPicture(MenuItemSprite* button, const std::string& file);

// The terminal of a style at a level shown 1..8 ("Image/Airport/airport%d_lv%d.png"), drawn in a
// preview: the bigger terminals of higher levels a little smaller, in three steps.
void showTerminalPreview(Sprite* preview, int style, int shownLevel);

}  // namespace vantorra
