#pragma once

#include <functional>

#include "core/ui/Builders.h"

namespace vantorra {

class CabinHost;
class CabinPlaneHolder;
class Menu;
class MenuItemSprite;
class Node;
class VTLayer;

// Where a cabin screen stands: one level below its host, so at TAG_SCREEN_2 under a first-level
// host and at TAG_SCREEN_3 when the host is itself the pop-up of the first-level screen (a route's
// aircraft choice over the route detail). Each level lies two touch priorities deeper.
struct CabinLevel {
  int tag = 0;
  int menuPriority = 0;
  int touchPriority = 0;
};
// `below` counts the levels under the cabin screen: 0 for the screen itself, 1 for its pop-up.
CabinLevel cabinScreenLevel(int below = 0);
// Stands a cabin screen at its level: its tag, and modal at the level's touch priority.
CabinLevel placeCabinScreen(VTLayer& screen);
// A step of the cabin choice, placed the same way: in a renovation it holds the aircraft it
// renovates, and a class without a pitch gets the default one.
CabinLevel placeCabinStep(VTLayer& screen, CabinPlaneHolder& holder);

// The host of a cabin screen: its parent, when the parent is a CabinHost.
CabinHost* cabinHostOf(const Node& screen);

// The wizard's four buttons: Back and Next at the foot, Exit and Help at the top right. Help
// shows the hub's help page.
struct WizardButtons {
  MenuItemSprite* back = nullptr;
  MenuItemSprite* next = nullptr;
  MenuItemSprite* exit = nullptr;
  MenuItemSprite* help = nullptr;
};
WizardButtons addWizardButtons(Menu* menu, Menu* helpMenu, ButtonHandler back, ButtonHandler next,
                               ButtonHandler exit);

// A label of the cabin screens in the face of the language.
Label* addCabinLabel(const std::string& text, float size, Vec2 position, Vec2 anchor, Color3B color,
                     Node* parent);

// The tutorial points at a button: the pointer stands left of it by the tutorial's offset.
void pointTutorialAt(const Node& button);

// The height of the wizard's header (title, help, exit): just below the hub's status bar, which
// covers the top 60 points of the screen.
inline constexpr float kCabinHeaderY = 548;

// The screen's labels and captions in the wizard's colours.
inline constexpr Color3B kFigureColour{255, 255, 102};
inline constexpr Color3B kCaptionColour{190, 214, 230};
inline constexpr Color3B kHintColour{102, 255, 255};

}  // namespace vantorra
