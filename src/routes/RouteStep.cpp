/*
 * Decides how a route step is shown and supplies what the steps share: buttons, labels, the
 * tutorial hook and the loading of a route's aircraft. The mode comes from the hub's current
 * children and Global::makingNewRoute, and sets the step's tag and priorities. A step shown as a
 * pop-up later reaches the screen it edits through its parent.
 */
#include "routes/RouteStep.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/rules/Formulas.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/ui/Hub.h"
#include "engine/MenuItemSprite.h"
#include "engine/Node.h"
#include "routes/RouteEditHost.h"

namespace vantorra {
namespace {

// Both pop-up values lie below both wizard values, so even a pop-up's layer (-151) ranks under the
// menu of a first-level screen (-150). Within each pair the menu is one lower than its layer.
constexpr int kWizardMenuPriority = -150;
constexpr int kWizardTouchPriority = -149;
constexpr int kPopUpMenuPriority = -152;
constexpr int kPopUpTouchPriority = -151;
constexpr Vec2 kBackAt{136, 40};
constexpr Vec2 kNextAt{1000, 40};

}  // namespace

RouteStepMode routeStepMode() {
  // The screen a person just left may still be fading out under the hub beside the one that
  // opens the step, so every first-level screen is looked at; a route being opened is never
  // changed from a detail.
  Node* hub = runningHubNode();
  // Without a hub, or while a new route is being made, the wizard mode below applies.
  if (hub && !Global::sharedGlobal().makingNewRoute) {
    for (const auto& child : hub->children()) {
      if (child->tag() == TAG_SCREEN_1 && dynamic_cast<RouteEditHost*>(child.get()) != nullptr) {
        return {true, TAG_SCREEN_2, kPopUpMenuPriority, kPopUpTouchPriority};
      }
    }
  }
  return {false, TAG_SCREEN_1, kWizardMenuPriority, kWizardTouchPriority};
}

// Null until the step has been added to a parent, and also when that parent is no RouteEditHost.
RouteEditHost* routeEditHostOf(const Node& step) {
  return dynamic_cast<RouteEditHost*>(step.parent());
}

void loadRoutePlanes(Global& g, const RouteRecord& route) {
  g.routePlaneCount = 0;
  for (std::size_t k = 0; k < kPlanesPerRoute; ++k) {
    const int id = route.planeIds[k];
    // An id that is not found becomes -1, like an empty place, and is left out of the count.
    g.routePlanes[k] = id > 0 ? getPlaneArrayIndex(g, id) : -1;
    if (g.routePlanes[k] >= 0) ++g.routePlaneCount;
  }
  // Closes gaps while keeping the order: 4, -1, 7 becomes 4, 7, -1. The first routePlaneCount
  // entries are then the valid ones.
  std::stable_partition(g.routePlanes.begin(), g.routePlanes.end(), [](int p) { return p >= 0; });
}

void routeStepTutorial(Global& g, const MenuItemSprite& next,
                       std::initializer_list<MenuItemSprite*> off) {
  for (MenuItemSprite* button : off) button->setEnabled(false);
  // Only x is shifted: Next at 1000 with an offset of 60 puts the pointer at 940. It is stored
  // before the tutorial runs.
  g.tutorialPointerPos = next.position() - Vec2(static_cast<float>(g.tutorialPointerOffsetX), 0);
  if (Hub* hub = runningHub()) hub->tutorialRun();
}

const char* routeClassIcon(int classify) {
  return classify == kClassifyCargo ? "Image/Route/icon_cargo2.png"
                                    : "Image/Route/icon_passenger.png";
}

std::string routeLine(const Global& global, int cityA, int cityB) {
  return fmt::sprintf("%s - %s", cityNameOf(global, cityA), cityNameOf(global, cityB));
}

// Takes over the three handlers by move. The help button is not among those returned, so a caller
// has no pointer here for disabling it.
std::tuple<MenuItemSprite*, MenuItemSprite*, MenuItemSprite*> addRouteStepButtons(
    Menu* menu, Vec2 cancelAt, Vec2 helpAt, ButtonHandler back, ButtonHandler next,
    ButtonHandler cancel) {
  MenuItemSprite* backButton = addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png", std::move(back), kBackAt, menu);
  MenuItemSprite* nextButton =
      addMenuItemImage("Image/Button/next_btn.png", "Image/Button/next_btn_dn.png",
                       "Image/Button/next_btn.png", std::move(next), kNextAt, menu);
  MenuItemSprite* cancelButton =
      addMenuItemImage("Image/Button/exit_btn.png", "Image/Button/exit_btn_dn.png",
                       std::move(cancel), cancelAt, menu);
  addMenuItemImage(
      "Image/Button/help1_btn.png", "Image/Button/help1_btn_dn.png",
      [](Node*) {
        // The hub is looked up at the tap, so the handler holds no pointer that could outlive it.
        if (Hub* hub = runningHub()) hub->HelpAction();
      },
      helpAt, menu);
  return {backButton, nextButton, cancelButton};
}

}  // namespace vantorra
