#pragma once

#include <initializer_list>
#include <string>
#include <tuple>

#include "core/ui/Builders.h"
#include "engine/Geometry.h"

namespace vantorra {

class Global;
class Menu;
class MenuItemSprite;
class Node;
class RouteEditHost;
struct RouteRecord;

// How a route step stands: as a step of the route-opening wizard under the hub, or as a pop-up
// of the first-level screen that changes a route (a RouteEditHost), one level down with touch
// priorities below that screen's.
struct RouteStepMode {
  bool popUp = false;
  int tag = 0;
  int menuPriority = 0;
  int touchPriority = 0;
};
// Decided once, when a step is made, from the hub's first-level screen.
RouteStepMode routeStepMode();

// The first-level screen that changes a route, when it is the step's parent.
RouteEditHost* routeEditHostOf(const Node& step);

// The route's aircraft into the edit buffer, as rows of the own aircraft table packed from the
// front (-1 after them), counted in routePlaneCount.
void loadRoutePlanes(Global& global, const RouteRecord& route);

// The tutorial's hook of a step at its step of the tutorial: the buttons that would leave the
// way off, the pointer at Next, and the tutorial told.
void routeStepTutorial(Global& global, const MenuItemSprite& next,
                       std::initializer_list<MenuItemSprite*> off);

// The buttons every step has: Back, Next (with its picture for disabled) and Cancel of the
// wizard, and help. Back and Next stand at the wizard's common places; returns the three.
std::tuple<MenuItemSprite*, MenuItemSprite*, MenuItemSprite*> addRouteStepButtons(
    Menu* menu, Vec2 cancelAt, Vec2 helpAt, ButtonHandler back, ButtonHandler next,
    ButtonHandler cancel);

// The class icon of a route step: cargo or passengers.
const char* routeClassIcon(int classify);
// "A - B" with the two cities' names.
std::string routeLine(const Global& global, int cityA, int cityB);

// Seconds of a pop-up step's fades over the route detail.
inline constexpr float kRouteStepFade = 0.2f;
inline constexpr unsigned char kRouteStepCover = 150;

}  // namespace vantorra
