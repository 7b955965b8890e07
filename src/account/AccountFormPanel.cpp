/*
 * Builds a modal form of two captioned entry boxes with an OK and a back button, all children of
 * the panel. Finishing an edit calls ended, while the buttons call Register and Back. The boxes
 * and the OK button are kept in members so that other methods can reach them after createForm.
 */
#include "account/AccountFormPanel.h"

#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

// The panel, 560 by 380, centred above the middle; its light cards lie behind the boxes.
constexpr Vec2 kPanelAt{568, 340};
// Indexed together with kBoxY and the boxes argument; each caption sits 58 above its box, as 486
// over 428.
constexpr std::array<float, 2> kCaptionY{486, 376};
constexpr std::array<float, 2> kBoxY{428, 318};
constexpr float kBoxX = 568;
constexpr Size kBoxSize{340, 60};
constexpr float kBoxFontSize = 28;
constexpr Vec2 kOkAt{660, 204};
constexpr Vec2 kBackAt{440, 204};
constexpr float kOkFontSize = 30;

}  // namespace

void AccountFormPanel::createForm(const std::array<Box, 2>& boxes) {
  setTag(TAG_ACCOUNT_PANEL);
  setModal(kTouchPriority);
  const int language = global->language;
  const std::string font = fontForLanguage(language);
  // Only the captions shrink by this; box and button text keep their fixed sizes.
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/pop.png", kPanelAt, this);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    addLabel(tr(boxes[i].caption), font, 34 - adjust, Vec2(kBoxX, kCaptionY[i]), this);
    // The callback holds a bare this, so it must not run once the panel is gone.
    EditBox* box = addEntryBox(
        {kBoxSize, kScriptFont, kBoxFontSize, boxes[i].maxLength, boxes[i].flag, kControlPriority},
        Vec2(kBoxX, kBoxY[i]), [this](EditBox& edited) { ended(edited); }, this, 1);
    // Dark text on the light card behind the box.
    box->setFontColor(Color3B{7, 19, 31});
    boxes_[i] = box;
  }
  Menu* menu = addMenu(this, kControlPriority, 2);
  // Slate while there is nothing to send.
  okButton_ = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png", "Image/Button/gray_btn.png",
      [this](Node*) { Register(); }, kOkAt, menu, 1, 1, trc("account", "OK"), font, kOkFontSize);
  addMenuItemImage(
      "Image/Button/back2_btn.png", "Image/Button/back2_btn_dn.png", [this](Node*) { Back(); },
      kBackAt, menu);
}

}  // namespace vantorra
