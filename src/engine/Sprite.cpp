/*
 * Draws a rectangle of a texture as one quad. The factories and setSpriteFrame store the texture,
 * pick a blend to suit it and pass the rectangle to setTextureRect, which derives the content size
 * and the place of the trimmed picture inside it. The draw method turns that state into four
 * corners and texture coordinates; rotation and flips are worked out there anew each time, so
 * changing a flag needs no other update.
 */
#include "engine/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace vantorra {

Sprite::Sprite() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
}

std::shared_ptr<Sprite> Sprite::create(const std::string& file) {
  return createWithTexture(Director::instance().textureCache().addImage(file));
}

std::shared_ptr<Sprite> Sprite::create(const std::string& file, Rect rect) {
  return createWithTexture(Director::instance().textureCache().addImage(file), rect);
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture2D> texture) {
  // Stays empty when there is no texture, which leads to an empty sprite.
  Rect rect;
  if (texture) rect.size = texture->contentSize();
  return createWithTexture(std::move(texture), rect);
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture2D> texture, Rect rect,
                                                  bool rotated) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture_ = std::move(texture);
  sprite->blendForTexture();
  sprite->setTextureRect(sprite->texture_ ? rect : Rect(), rotated);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
  auto frame = SpriteFrameCache::instance().frame(name);
  if (!frame) reportMissing(Missing::kPicture, name + " (sprite frame)");
  return createWithSpriteFrame(frame);
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(const std::shared_ptr<SpriteFrame>& frame) {
  auto sprite = std::make_shared<Sprite>();
  if (frame) sprite->setSpriteFrame(frame);
  return sprite;
}

// A sprite that already has a texture keeps its rectangle when the texture is swapped. Only one
// that had neither texture nor size takes on the whole new picture.
void Sprite::setTexture(std::shared_ptr<Texture2D> texture) {
  bool wasEmpty = !texture_;
  texture_ = std::move(texture);
  blendForTexture();
  if (wasEmpty && texture_ && rect_.size == Size())
    setTextureRect(Rect(Vec2(), texture_->contentSize()));
}

void Sprite::setTextureRect(Rect rect, bool rotated) {
  setTextureRect(rect, rotated, rect.size, Vec2());
}

// With an untrimmed size of 100 by 80, a rectangle of 60 by 40 and an offset of (5, -10), the
// trimmed picture starts at (25, 10) inside the content size.
void Sprite::setTextureRect(Rect rect, bool rotated, Size untrimmedSize, Vec2 offset) {
  rect_ = rect;
  rotated_ = rotated;
  setContentSize(untrimmedSize);
  // Centre of the trimmed rectangle = centre of the picture + offset.
  offset_ = Vec2((untrimmedSize.width - rect.size.width) / 2 + offset.x,
                 (untrimmedSize.height - rect.size.height) / 2 + offset.y);
}

void Sprite::setSpriteFrame(const std::shared_ptr<SpriteFrame>& frame) {
  if (!frame) return;
  texture_ = frame->texture;
  blendForTexture();
  setTextureRect(frame->rect, frame->rotated, frame->originalSize, frame->offset);
}

void Sprite::blendForTexture() {
  // A blend set through setBlendFunc outlasts later texture changes.
  if (blendChosen_ || !texture_) return;
  blend_ = texture_->hasPremultipliedAlpha() ? blend::kPremultiplied : blend::kAlpha;
}

bool Sprite::isFrameDisplayed(const SpriteFrame& frame) const {
  // Compares the texture by pointer, so equal pixels in another texture object do not match.
  return frame.texture == texture_ && frame.rect == rect_;
}

std::shared_ptr<SpriteFrame> Sprite::displayFrame() const {
  auto frame = SpriteFrame::create(texture_, rect_);
  frame->rotated = rotated_;
  frame->originalSize = contentSize();
  return frame;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
                  Color3B color) {
  // The texture is used without a further check below, and an empty rectangle or zero opacity
  // would show nothing.
  if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0 || opacity == 0) return;
  float w = rect_.size.width, h = rect_.size.height;
  // A flipped trimmed picture mirrors its place inside the untrimmed one too.
  float x0 = flipX_ ? size_.width - offset_.x - w : offset_.x;
  // For a height of 80, h of 40 and an offset of 10, the flipped picture starts at 30.
  float y0 = flipY_ ? size_.height - offset_.y - h : offset_.y;
  Color4B c{color.r, color.g, color.b, opacity};
  if (texture_->hasPremultipliedAlpha() && opacity < 255) {
    // Premultiplied pixels fade by their colour as well as their alpha.
    c.r = static_cast<uint8_t>(c.r * opacity / 255);
    c.g = static_cast<uint8_t>(c.g * opacity / 255);
    c.b = static_cast<uint8_t>(c.b * opacity / 255);
  }
  // Texture coordinates of the rectangle's corners.
  float tw = static_cast<float>(texture_->pixelWidth()) / texture_->pixelsPerPointX();
  float th = static_cast<float>(texture_->pixelHeight()) / texture_->pixelsPerPointY();
  // A rotated picture takes up h by w in the texture, while the quad on screen stays w by h.
  float rw = rotated_ ? h : w, rh = rotated_ ? w : h;
  // Texture rows count from the top, so v0 is the upper edge and the bottom corners of the quad
  // take v1.
  float u0 = rect_.origin.x / tw, v0 = rect_.origin.y / th;
  float u1 = (rect_.origin.x + rw) / tw, v1 = (rect_.origin.y + rh) / th;
  // Corner order bl, br, tl, tr.
  Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
  if (rotated_) {
    // Stored turned clockwise: the picture's left edge runs along the texture's top.
    uv[0] = {u0, v0};
    uv[1] = {u0, v1};
    uv[2] = {u1, v0};
    uv[3] = {u1, v1};
  }
  // Flips swap corners after the rotation is resolved, so they act along the axes of the picture
  // as shown, not as stored.
  if (flipX_) {
    std::swap(uv[0], uv[1]);
    std::swap(uv[2], uv[3]);
  }
  if (flipY_) {
    std::swap(uv[0], uv[2]);
    std::swap(uv[1], uv[3]);
  }
  Vertex quad[4] = {
      {transform.apply(Vec2(x0, y0)), uv[0], c},
      {transform.apply(Vec2(x0 + w, y0)), uv[1], c},
      {transform.apply(Vec2(x0, y0 + h)), uv[2], c},
      {transform.apply(Vec2(x0 + w, y0 + h)), uv[3], c},
  };
  renderer.drawQuad(texture_.get(), quad, blend_);
}

}  // namespace vantorra
