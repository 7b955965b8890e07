#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/Geometry.h"

namespace vantorra {

class Global;
class Label;
struct AircraftModel;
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

// The model's figures as a column: each caption ends at captionRight and its value starts at
// valueLeft, a row every `pitch` points down from firstY.
struct FigureColumn {
  float captionRight = 0;
  float valueLeft = 0;
  float firstY = 0;
  float pitch = 0;
  Color3B valueColour;
};
void addFigureRows(Node* parent, const FigureColumn& column, std::span<Label*> captions,
                   std::span<Label*> values);
// The first six figures: seats (or a freighter's payload), classes, speed, range, length, height.
void showModelFigures(std::span<Label* const> values, const AircraftModel& model);

}  // namespace vantorra
