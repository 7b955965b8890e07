#pragma once

#include <functional>
#include <string>

namespace vantorra {

class Global;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;

// What the catalogue and the lease list show alike of a model and of their list rows.

// "Image/Plane/<maker's folder>/<model>.png".
std::string modelPictureFile(const Global& global, int model);
// Puts the picture of the file on the sprite, at its full size.
void showPicture(Sprite* sprite, const std::string& file);
// A list row marked as selected: a tinted field behind its caption. Only one row keeps it.
void clearRowHighlight(MenuItemSprite* row);
void highlightRow(MenuItemSprite* row);
// A transparent list row with a caption.
MenuItemSprite* addListRow(Menu* menu, float width, float height, float captionSize,
                           std::function<void(Node*)> handler);

// The class texts, the same in every language: 1 "Economy only", 2 "Bus/Eco", 3 "Fir/Bus/Eco",
// a freighter "Cargo".
std::string classText(int classCount);
// "%3.2f mach", "%d km", "%3.1fm", ...
std::string machText(float mach);
std::string metresText(float metres);

}  // namespace vantorra
