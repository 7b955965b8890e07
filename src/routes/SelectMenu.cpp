/*
 * Lays out the meal chooser as one menu of pictures with names and prices, and passes each tap on
 * to its parent. The meal code ties everything together: it gives the position, picture, name,
 * price and the menu item's tag, by which item() finds the item again. The layer keeps no choice
 * of its own, and both choosing and closing are left to the SelectService above it.
 */
#include "routes/SelectMenu.h"

#include <fmt/printf.h>

#include <array>

#include "core/rules/RouteRules.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "routes/Meals.h"
#include "routes/SelectService.h"

namespace vantorra {
namespace {

constexpr Vec2 kBackgroundAt{568, 288};
constexpr float kBackgroundScaleX = 0.98964804f;
constexpr float kBackgroundScaleY = 0.972973f;
constexpr Vec2 kTitleAt{218, 536};
constexpr Vec2 kCloseAt{988, 534};
constexpr float kItemScaleX = 0.8358209f;
constexpr float kItemScaleY = 0.80851066f;
constexpr std::array<float, 4> kColumnX{184, 392, 636, 854};
constexpr std::array<float, 10> kRowY{452, 370, 258, 176, 66, 462, 366, 270, 174, 78};
constexpr Vec2 kNoneAt{854, 78};
constexpr Vec2 kNoneNameAt{918, 102};
constexpr float kNameOffsetX = 62;
constexpr float kNameOffsetY = 18;
constexpr float kPriceOffsetY = -23;
constexpr Size kNameBox{96, 52};
constexpr float kTitleSize = 28;
constexpr float kCaptionSize = 24;
constexpr float kNameSize = 20;
constexpr float kPriceSize = 24;
constexpr Color3B kYellow{255, 255, 0};

struct Category {
  const char* name;
  Vec2 at;
};
// The names are only marked for translation here, as a constant table cannot hold translated text;
// createLayout() translates them.
constexpr std::array<Category, 4> kCategories{{
    {trNoop("Snacks"), {128, 506}},
    {trNoop("Refreshment"), {128, 312}},
    {trNoop("Special"), {128, 124}},
    {trNoop("Meal"), {580, 524}},
}};

// Codes 1 to 10 fill the left pair of columns and the following codes the right pair, two to a
// row. Code 14 gives k = 13, so column 13 / 10 * 2 + 1 = 3 and row 6, which is the point (854,
// 366). Code 0 must not come here, since k would be -1 and index outside both tables.
Vec2 itemAt(int code) {
  const int k = code - 1;
  return {kColumnX[static_cast<std::size_t>(k / 10 * 2 + k % 2)],
          kRowY[static_cast<std::size_t>(k / 2)]};
}

}  // namespace

bool SelectMenu::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_3);
  setModal(kTouchPriority);
  createLayout();
  return true;
}

void SelectMenu::createLayout() {
  const Global& g = *global;
  const char* font = fontForLanguage(g.language);
  const auto adjust = static_cast<float>(g.fontSizeAdjust);
  addImageScale("Image/Route/step5_bg.png", kBackgroundAt, kBackgroundScaleX, kBackgroundScaleY,
                this);
  addGlowLabel(tr("Menu"), font, kTitleSize - adjust, kTitleAt, Vec2(0, 0.5f), this);
  for (const Category& category : kCategories) {
    addGlowLabel(tr(category.name), font, kCaptionSize - adjust, category.at, Vec2(0, 0.5f), this);
  }
  menu_ = addMenu(this, kMenuPriority, 1);
  for (int code = 0; code < static_cast<int>(kMealKinds); ++code) {
    // "None" takes the place after code 19, at the foot of the last column, where code 20 would
    // fall.
    const Vec2 at = code == 0 ? kNoneAt : itemAt(code);
    MenuItemSprite* item = addMenuItemImageScale(
        mealPicture(code), mealPicture(code), "", [this, code](Node*) { SelectFood(code); }, at,
        kItemScaleX, kItemScaleY, menu_);
    // item() looks items up by this tag, so it has to stay equal to the meal code.
    item->setTag(code);
    const Vec2 nameAt = code == 0 ? kNoneNameAt : at + Vec2(kNameOffsetX, kNameOffsetY);
    Label* name = addSizeLabel("", font, kNameSize - adjust, nameAt + Vec2(kNameBox.width / 2, 0),
                               kNameBox, TextAlignment::kLeft, VerticalAlignment::kCenter, this);
    showMealName(name, mealName(code), kNameSize - adjust, 13);
    // "None" has no price line.
    if (code == 0) continue;
    addColorLabel(fmt::sprintf("$ %d", kMealPrices[static_cast<std::size_t>(code)]), kLabelFont,
                  kPriceSize, at + Vec2(kNameOffsetX, kPriceOffsetY), Vec2(0, 0.5f), kYellow, this);
  }
  addMenuItemImage(
      "Image/Button/exit_btn.png", "Image/Button/exit_btn_dn.png", [this](Node*) { Close(); },
      kCloseAt, menu_);
}

// Gives null when the tag belongs to no menu item. The menu is made in createLayout(), so this
// needs a finished init().
MenuItemSprite* SelectMenu::item(int code) const {
  return dynamic_cast<MenuItemSprite*>(menu_->childByTag(code));
}

// Under a parent of another type the tap is dropped.
void SelectMenu::SelectFood(int code) {
  if (auto* service = dynamic_cast<SelectService*>(parent())) service->SelectFood(code);
}

void SelectMenu::Close() {
  if (auto* service = dynamic_cast<SelectService*>(parent())) service->CloseSelectMenu();
}

}  // namespace vantorra
