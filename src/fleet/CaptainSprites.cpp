/*
 * Builds a captain's face from one sprite per part and swaps their pictures when the face changes.
 * The sprites are indexed by part, while kCaptainStacking gives the order they are added in; add
 * must run before the other methods, which use the stored pointers unchecked.
 */
#include "fleet/CaptainSprites.h"

#include <memory>
#include <string>

#include "engine/Director.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

constexpr char kNoCaptain[] = "Image/Avatar/nocaptain.png";
constexpr Rect kPartRect{0, 0, CaptainSprites::kPartSize, CaptainSprites::kPartSize};

void showPicture(Sprite* sprite, const std::string& file) {
  sprite->setTexture(Director::instance().textureCache().addImage(file));
  sprite->setTextureRect(kPartRect);
  // Brings back a part that the empty seat had hidden.
  sprite->setVisible(true);
}

}  // namespace

void CaptainSprites::add(Node* parent, Vec2 at, int z, float scale) {
  for (int part : kCaptainStacking) {
    auto sprite = Sprite::create(captainPartPicture(CaptainFace::kMale, part, 0), kPartRect);
    sprite->setPosition(at);
    sprite->setScale(scale);
    // The raw pointer is taken before the move hands the sprite to the parent, and is good only
    // while that sprite lives.
    parts[part] = sprite.get();
    parent->addChild(std::move(sprite), z);
  }
}

void CaptainSprites::show(std::int32_t sex, int part, std::int32_t number) {
  showPicture(parts[part], captainPartPicture(sex, part, number));
}

void CaptainSprites::show(const CaptainFace& face) {
  for (int part = 0; part < CaptainFace::kPartCount; ++part) {
    show(face.sex, part, face.parts[part]);
  }
}

void CaptainSprites::showCode(std::int32_t code) {
  if (code != CaptainFace::kNone) {
    show(unpackCaptainFace(code));
    return;
  }
  // The lowest sprite shows the empty seat; the others nothing.
  for (Sprite* sprite : parts) sprite->setVisible(false);
  // Must follow the loop, since showPicture makes this one sprite visible again.
  showPicture(parts[kCaptainStacking[0]], kNoCaptain);
}

void CaptainSprites::setVisible(bool visible) {
  for (Sprite* sprite : parts) sprite->setVisible(visible);
}

}  // namespace vantorra
