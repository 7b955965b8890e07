/*
 * Shared ground for the cabin screens: it works out how deep a screen lies, places it there, finds
 * its host and builds the common buttons and labels. The depth follows from the screens now open
 * under the hub, so a screen doesn't need to be told where it stands.
 */
#include "fleet/CabinScreen.h"

#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/ui/Hub.h"
#include "core/ui/Sound.h"
#include "core/ui/VTLayer.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Node.h"
#include "fleet/CabinHost.h"
#include "fleet/CabinPlaneHolder.h"
#include "fleet/CabinWorkspace.h"

namespace vantorra {
namespace {

constexpr int kMenuPriority = -152;
constexpr int kTouchPriority = -151;
constexpr int kPrioritiesPerLevel = 2;

constexpr Vec2 kBackAt{60, 52};
constexpr Vec2 kNextAt{1076, 52};
constexpr Vec2 kExitAt{1088, kCabinHeaderY};
constexpr Vec2 kHelpAt{1000, kCabinHeaderY};

// A host that is itself a pop-up stands at TAG_SCREEN_2 under the first-level screen.
bool hostIsPopUp() {
  Node* hub = runningHubNode();
  Node* first = hub ? hub->childByTag(TAG_SCREEN_1) : nullptr;
  Node* second = first ? first->childByTag(TAG_SCREEN_2) : nullptr;
  return dynamic_cast<CabinHost*>(second) != nullptr;
}

}  // namespace

// Under a first-level host the depth is 0, with menu priority -152 and touch priority -151. A
// pop-up (below = 1) over a cabin screen whose host is itself a pop-up has depth 2, giving -156
// and -155. The tags rely on the TAG_SCREEN ids following one another.
CabinLevel cabinScreenLevel(int below) {
  const int depth = below + (hostIsPopUp() ? 1 : 0);
  return {TAG_SCREEN_2 + depth, kMenuPriority - kPrioritiesPerLevel * depth,
          kTouchPriority - kPrioritiesPerLevel * depth};
}

CabinLevel placeCabinScreen(VTLayer& screen) {
  const CabinLevel level = cabinScreenLevel();
  screen.setTag(level.tag);
  screen.setModal(level.touchPriority);
  return level;
}

CabinLevel placeCabinStep(VTLayer& screen, CabinPlaneHolder& holder) {
  const CabinLevel level = placeCabinScreen(screen);
  Global& g = Global::sharedGlobal();
  // Only a renovation works on an aircraft already owned; an order has none to hold.
  if (g.renovationMode) holder.holdCurrentPlane();
  useDefaultForMissingPitches(g);
  return level;
}

// Null when the screen has no parent or the parent is no CabinHost, so callers must check the
// result.
CabinHost* cabinHostOf(const Node& screen) {
  return dynamic_cast<CabinHost*>(screen.parent());
}

// Help goes into a menu of its own, so the caller can treat it apart from the other three buttons.
WizardButtons addWizardButtons(Menu* menu, Menu* helpMenu, ButtonHandler back, ButtonHandler next,
                               ButtonHandler exit) {
  WizardButtons buttons;
  // Back, Next and Exit are dimmed while the tutorial holds them.
  buttons.back = addMenuItemImage("Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
                                  "Image/Button/back_btn.png", std::move(back), kBackAt, menu);
  buttons.next = addMenuItemImage("Image/Button/next_btn.png", "Image/Button/next_btn_dn.png",
                                  "Image/Button/next_btn.png", std::move(next), kNextAt, menu);
  buttons.exit = addMenuItemImage("Image/Button/exit_btn.png", "Image/Button/exit_btn_dn.png",
                                  "Image/Button/exit_btn.png", std::move(exit), kExitAt, menu);
  buttons.help = addMenuItemImage(
      "Image/Button/help1_btn.png", "Image/Button/help1_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->HelpAction();
      },
      kHelpAt, helpMenu);
  return buttons;
}

Label* addCabinLabel(const std::string& text, float size, Vec2 position, Vec2 anchor, Color3B color,
                     Node* parent) {
  const Global& g = Global::sharedGlobal();
  return addColorLabel(text, fontForLanguage(g.language),
                       size - static_cast<float>(g.fontSizeAdjust), position, anchor, color,
                       parent);
}

void pointTutorialAt(const Node& button) {
  Global& g = Global::sharedGlobal();
  // A button's position is relative to its parent, so the parent has to convert it to world
  // coordinates.
  const Vec2 at =
      button.parent() ? button.parent()->convertToWorldSpace(button.position()) : button.position();
  // Stored before tutorialRun is called, so that the run finds the new position. A button at x 500
  // with an offset of 40 puts the pointer at 460.
  g.tutorialPointerPos = Vec2(at.x - static_cast<float>(g.tutorialPointerOffsetX), at.y);
  if (Hub* hub = runningHub()) hub->tutorialRun();
}

}  // namespace vantorra
