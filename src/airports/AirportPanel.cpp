/*
 * Sets up a modal pop-up over the airport screen and gives its subclasses ready-made titles,
 * caption rows and buttons. init prepares the font, the size adjustment and the menu, so it must
 * succeed before the other builders are used. The buttons keep a pointer to an AirportVC member
 * function and look up the hub at each tap, so a panel can be built before it is attached.
 */
#include "airports/AirportPanel.h"

#include <string>

#include "airports/AirportVC.h"
#include "core/state/Global.h"
#include "core/ui/Builders.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

constexpr Vec2 kScreenMiddle{568, 320};
constexpr float kRowGap = 12;
constexpr float kButtonCaptionSize = 26;

}  // namespace

bool AirportPanel::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_2);
  setModal(kTouchPriority);
  font = fontForLanguage(global->language);
  adjust = static_cast<float>(global->fontSizeAdjust);
  menu = addMenu(this, kMenuPriority, 1);
  return true;
}

AirportVC* AirportPanel::hub() const {
  // Null while the panel has no parent or one of another class, so callers test the result.
  return dynamic_cast<AirportVC*>(parent());
}

void AirportPanel::addBackground(const char* picture) {
  addImage(picture, kScreenMiddle, this);
}

Label* AirportPanel::addTitle(const std::string& text, Vec2 at) {
  return addGlowLabel(text, font, kTitleSize - adjust, at, Vec2(0.5f, 0.5f), this);
}

Label* AirportPanel::addRow(const std::string& caption, float right, float y, float widest) {
  Label* label =
      addLabel(caption, font, kCaptionSize - adjust, Vec2(right, y), Vec2(1, 0.5f), this);
  // Only the caption is narrowed. The label returned is the empty value beside it, for the caller
  // to fill.
  if (widest > 0) fitLabelWidth(label, widest);
  return addLabel("", font, kCaptionSize - adjust, Vec2(right + kRowGap, y), Vec2(0, 0.5f), this);
}

MenuItemSprite* AirportPanel::addCloseButton(Vec2 at, void (AirportVC::*close)()) {
  return addMenuItemImage(
      "Image/Button/exit_btn.png", "Image/Button/exit_btn_dn.png",
      [this, close](Node*) {
        if (AirportVC* parentHub = hub()) (parentHub->*close)();
      },
      at, menu);
}

MenuItemSprite* AirportPanel::addHubButton(const char* picture, const std::string& caption, Vec2 at,
                                           void (AirportVC::*action)()) {
  std::string pressed(picture);
  // Derives the pressed picture's name: "edit_btn.png" becomes "edit_btn_dn.png". The 4 is the
  // length of the extension with its dot, so `picture` must end in a three-letter one.
  pressed.insert(pressed.size() - 4, "_dn");
  MenuItemSprite* button = addStrokeMenuItemImage(
      picture, pressed, picture,
      [this, action](Node*) {
        if (AirportVC* parentHub = hub()) (parentHub->*action)();
      },
      at, menu, 1, 1, caption, font, kButtonCaptionSize - adjust);
  fitButtonLabel(button, 14);
  return button;
}

}  // namespace vantorra
