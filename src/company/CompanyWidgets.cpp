/*
 * Builds the buttons, pictures and marks that the company screens share, and steps a staff level
 * together with its pair of buttons. The helpers keep no state of their own: each works on the
 * sprites, labels or Global passed in. The back and help buttons both go through one helper that
 * binds a hub operation to a menu item.
 */
#include "company/CompanyWidgets.h"

#include "company/CompanyFigures.h"
#include "core/state/Global.h"
#include "core/ui/Builders.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace vantorra {
namespace {

constexpr Vec2 kBackAt{64, 44};
constexpr Vec2 kHelpAt{1084, 546};
constexpr std::int32_t kTopLevel = 4;

}  // namespace

MenuItemSprite* addHubButton(const char* normal, const char* pressed, Vec2 position, Menu* menu,
                             void (Hub::*operation)()) {
  return addMenuItemImage(
      normal, pressed,
      [operation](Node*) {
        // The hub is looked up at the press, not when the button is made, so a press while no hub
        // runs does nothing.
        if (Hub* hub = runningHub()) (hub->*operation)();
      },
      position, menu);
}

MenuItemSprite* addBackButton(Menu* menu, void (Hub::*operation)()) {
  return addHubButton("Image/Button/back_btn.png", "Image/Button/back_btn_dn.png", kBackAt, menu,
                      operation);
}

MenuItemSprite* addHelpButton(Menu* menu) {
  return addHubButton("Image/Button/help0_btn.png", "Image/Button/help0_btn_dn.png", kHelpAt, menu,
                      &Hub::HelpAction);
}

void showFrame(Sprite* sprite, const std::string& frameName, float scale) {
  auto frame = SpriteFrameCache::instance().frame(frameName);
  // Set on both paths, so a sprite hidden by a missing frame shows again once a later call finds
  // one.
  sprite->setVisible(frame != nullptr);
  if (!frame) return;
  sprite->setSpriteFrame(frame);
  sprite->setScale(scale);
}

bool buttonHit(const Sprite* button, Vec2 local) {
  // A hidden button still has a bounding box, so visibility has to be tested as well.
  return button->isVisible() && button->boundingBox().contains(local);
}

void showMark(Label* label, const ChangeMark& mark) {
  label->setString(mark.text);
  label->setColor(mark.colour);
}

bool stepLevel(Global& global, std::int32_t& level, int by, MenuItemSprite* minus,
               MenuItemSprite* plus) {
  const std::int32_t next = level + by;
  // Checked before anything is written, so a refused step leaves the flag, the level and both
  // buttons untouched.
  if (next < 0 || next > kTopLevel) return false;
  global.staffInvestChanged = true;
  level = next;
  (by > 0 ? minus : plus)->setEnabled(true);
  // From 3 with by = 1, next is 4: minus was enabled above and plus is disabled below.
  if (next == 0) minus->setEnabled(false);
  if (next == kTopLevel) plus->setEnabled(false);
  return true;
}

}  // namespace vantorra
