#pragma once

#include <cstdint>
#include <string>

#include "core/ui/Hub.h"
#include "engine/Geometry.h"

namespace vantorra {

class Global;
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
struct ChangeMark;

// What the company's screens share of their controls.

// A button that runs an operation of the hub (back and help buttons).
MenuItemSprite* addHubButton(const char* normal, const char* pressed, Vec2 position, Menu* menu,
                             void (Hub::*operation)());
// The back button at the bottom left.
MenuItemSprite* addBackButton(Menu* menu, void (Hub::*operation)());
// The help button at the top right.
MenuItemSprite* addHelpButton(Menu* menu);

// A frame of a loaded sprite sheet on the sprite, at the scale; a frame that is not there hides
// the sprite.
void showFrame(Sprite* sprite, const std::string& frameName, float scale);

// Whether a point of a list row's space falls on a row's button picture that is shown.
bool buttonHit(const Sprite* button, Vec2 local);

// A change mark's text and colour on its label.
void showMark(Label* label, const ChangeMark& mark);

// One step of a level 0..4 with its minus and plus buttons: at an end nothing changes; otherwise
// the level moves, Global::staffInvestChanged is set, the button away from the step is enabled
// and the one that reached an end disabled. True when the level moved.
bool stepLevel(Global& global, std::int32_t& level, int by, MenuItemSprite* minus,
               MenuItemSprite* plus);

}  // namespace vantorra
