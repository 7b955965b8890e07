/*
 * Loads picture files through the Director's texture cache and puts them whole on sprites and menu
 * buttons. A file that gives no texture ends the helper early, so the old picture stays.
 */
#include "airports/Pictures.h"

#include <fmt/printf.h>

#include "core/ui/Builders.h"
#include "engine/Director.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

constexpr Color3B kDisabledTint{150, 150, 150};

}  // namespace

void setSpritePicture(Sprite* sprite, const std::string& file) {
  auto texture = Director::instance().textureCache().addImage(file);
  if (!texture) return;
  // The texture is swapped only when it differs, but the rectangle is set again each time, because
  // the sprite may have been showing just a part of the same texture.
  if (sprite->texture() != texture) sprite->setTexture(texture);
  sprite->setTextureRect(Rect(Vec2(), texture->contentSize()));
}

void setButtonPicture(MenuItemSprite* button, const std::string& file) {
  auto texture = Director::instance().textureCache().addImage(file);
  if (!texture) return;
  // One frame over the whole texture serves all three states, which differ only in tint.
  auto frame = SpriteFrame::create(texture, Rect(Vec2(), texture->contentSize()));
  button->setNormalImage(Sprite::createWithSpriteFrame(frame));
  auto pressed = Sprite::createWithSpriteFrame(frame);
  pressed->setColor(kPressedTint);
  button->setSelectedImage(pressed);
  // Disabled darkens rather than fades: the cards stand over the airport's picture and their
  // white figures need the card behind them.
  auto disabled = Sprite::createWithSpriteFrame(frame);
  disabled->setColor(kDisabledTint);
  button->setDisabledImage(disabled);
}

void showTerminalPreview(Sprite* preview, int style, int shownLevel) {
  setSpritePicture(preview, fmt::sprintf("Image/Airport/airport%d_lv%d.png", style, shownLevel));
  // Levels up to 3 are drawn at 0.46, levels 4 and 5 at 0.42 and higher ones at 0.38, so style 2
  // at level 5 shows airport2_lv5.png at 0.42.
  const float scale = shownLevel <= 3 ? 0.46f : shownLevel <= 5 ? 0.42f : 0.38f;
  preview->setScale(scale);
}

}  // namespace vantorra
