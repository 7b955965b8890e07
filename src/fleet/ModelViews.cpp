#include "fleet/ModelViews.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/ui/Builders.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

constexpr int kHighlightTag = 11;
constexpr Color3B kHighlightColour{25, 153, 204};
constexpr const char* kRowPicture = "Image/Empty/1by1tp.png";

}  // namespace

std::string modelPictureFile(const Global& g, int model) {
  model = std::clamp(model, 0, static_cast<int>(kModelCount) - 1);
  const int maker =
      std::clamp(g.aircraftModels[model].makerIndex, 0, static_cast<int>(kMakerCount) - 1);
  return fmt::sprintf("Image/Plane/%s/%s.png", g.makerImageFolders[maker],
                      g.aircraftModelNames[model]);
}

void showPicture(Sprite* sprite, const std::string& file) {
  auto texture = Director::instance().textureCache().addImage(file);
  if (!texture) return;
  const Size size = texture->contentSize();
  sprite->setTexture(texture);
  sprite->setTextureRect(Rect(0, 0, size.width, size.height));
}

void clearRowHighlight(MenuItemSprite* row) {
  row->removeChildByTag(kHighlightTag);
}

void highlightRow(MenuItemSprite* row) {
  clearRowHighlight(row);
  auto field = Sprite::create("Image/Empty/1by1.png");
  field->setColor(kHighlightColour);
  const Size size = row->contentSize();
  field->setPosition(size.width / 2, size.height / 2);
  row->addChild(field, -1, kHighlightTag);
}

MenuItemSprite* addListRow(Menu* menu, float width, float height, float captionSize,
                           std::function<void(Node*)> handler) {
  MenuItemSprite* row =
      addMenuItemImageLabel(kRowPicture, kRowPicture, "", std::move(handler), Vec2(0, 0), menu,
                            width, height, "", kLabelFont, captionSize);
  row->setVisible(false);
  return row;
}

std::string classText(int classCount) {
  switch (classCount) {
    case 1:
      return "Economy only";
    case 2:
      return "Bus/Eco";
    case 3:
      return "Fir/Bus/Eco";
    default:
      return "Cargo";
  }
}

std::string machText(float mach) {
  return fmt::sprintf("%3.2f mach", mach);
}

std::string metresText(float metres) {
  return fmt::sprintf("%3.1fm", metres);
}

}  // namespace vantorra
