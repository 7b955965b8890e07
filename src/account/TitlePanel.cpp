/*
 * Supplies the pieces from which a title form is put together. init has to run first, since it
 * sets the font and size adjustment that the field labels and buttons read. The buttons look at
 * onOk and onCancel only when tapped, so the callbacks may be assigned after the layout is done.
 */
#include "account/TitlePanel.h"

#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

constexpr float kOkX = 684;
constexpr float kCancelX = 452;
constexpr float kButtonCaptionSize = 30;
constexpr Color3B kStoredIdColor{255, 194, 61};
constexpr Color3B kEntryInk{0, 0, 0};
constexpr float kEntryFontSize = 24;

}  // namespace

bool TitlePanel::init() {
  if (!VTLayer::init()) return false;
  setModal(kTouchPriority);
  font = fontForLanguage(global->language);
  fontSizeAdjust = static_cast<float>(global->fontSizeAdjust);
  return true;
}

Label* TitlePanel::addFieldLabel(const std::string& text, float size, float right, float y) {
  return addColorLabel(text, font, size - fontSizeAdjust, Vec2(right, y), Vec2(1, 0.5f),
                       colors::kWhite, this);
}

// Unlike the field labels, the size is used as given, without fontSizeAdjust.
void TitlePanel::addStoredId(float size, float left, float y) {
  // IDs are plain letters and digits: the label face serves every language.
  storedIdLabel =
      addColorLabel("", kLabelFont, size, Vec2(left, y), Vec2(0, 0.5f), kStoredIdColor, this);
}

EditBox* TitlePanel::addEntryBox(Size size, Vec2 centre, int maxLength, EditBox::InputFlag flag,
                                 std::shared_ptr<Node> background) {
  // The qualified name picks the free builder; unqualified, this member of the same name would
  // hide it.
  EditBox* box =
      vantorra::addEntryBox({size, kScriptFont, kEntryFontSize, maxLength, flag, kControlPriority},
                            centre, nullptr, this);
  box->setFontColor(kEntryInk);
  // A null background leaves the box as the builder made it.
  if (background) box->setBackground(std::move(background));
  return box;
}

void TitlePanel::addButtons(float y) {
  menu = addMenu(this, kControlPriority, 0,
                 TAG_SCROLL_LIST);  // the tag the panels' menus have always had
  // With an adjustment of 4 the captions are drawn at 26.
  const float size = kButtonCaptionSize - fontSizeAdjust;
  okButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png",
      [this](Node*) {
        // Calling an empty std::function throws, so a button without a callback does nothing.
        if (onOk) onOk();
      },
      Vec2(kOkX, y), menu, 1, 1, tr("OK"), font, size);
  cancelButton = addStrokeMenuItemImage(
      "Image/Button/gray_btn.png", "Image/Button/gray_btn_dn.png",
      [this](Node*) {
        if (onCancel) onCancel();
      },
      Vec2(kCancelX, y), menu, 1, 1, tr("Cancel"), font, size);
}

}  // namespace vantorra
