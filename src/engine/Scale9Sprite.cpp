/*
 * Draws one picture as up to nine quads, so that it can change size without stretching its
 * corners. The create methods lead to createWithTexture, which stores the texture and its
 * rectangle, then derives the cap insets and the first content size from them. Each draw works out
 * the cuts afresh from the insets and the current content size, so resizing needs no other call.
 * Cuts are kept twice, in picture space with y down and in node space with y up.
 */
#include "engine/Scale9Sprite.h"

#include <algorithm>

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

namespace vantorra {

Scale9Sprite::Scale9Sprite() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::create(const std::string& file) {
  auto texture = Director::instance().textureCache().addImage(file);
  Rect rect = texture ? Rect(Vec2(), texture->contentSize()) : Rect();
  return createWithTexture(std::move(texture), rect);
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::create(const std::string& file, Rect rect,
                                                   Rect capInsets) {
  return createWithTexture(Director::instance().textureCache().addImage(file), rect, capInsets);
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrameName(const std::string& name,
                                                                      Rect capInsets) {
  auto frame = SpriteFrameCache::instance().frame(name);
  if (!frame) reportMissing(Missing::kPicture, name + " (sprite frame)");
  return createWithSpriteFrame(frame, capInsets);
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrame(
    const std::shared_ptr<SpriteFrame>& frame, Rect capInsets) {
  // No frame still gives a sprite, an empty one, so callers need no null check.
  if (!frame) return createWithTexture(nullptr, Rect());
  auto sprite = createWithTexture(frame->texture, frame->rect, capInsets);
  // Set after creation because createWithTexture knows only upright rectangles. The rectangle
  // keeps the upright size, and only the texture lookup in draw changes.
  sprite->rotated_ = frame->rotated;
  return sprite;
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::createWithTexture(std::shared_ptr<Texture2D> texture,
                                                              Rect rect, Rect capInsets) {
  auto sprite = std::make_shared<Scale9Sprite>();
  sprite->texture_ = std::move(texture);
  // Without a texture the rectangle is emptied, so the insets and content size come out zero too.
  // It must be set before setCapInsets, which measures against it.
  sprite->rect_ = sprite->texture_ ? rect : Rect();
  if (sprite->texture_ && sprite->texture_->hasPremultipliedAlpha())
    sprite->blend_ = blend::kPremultiplied;
  sprite->setCapInsets(capInsets);
  sprite->setContentSize(sprite->rect_.size);
  return sprite;
}

void Scale9Sprite::setCapInsets(Rect insets) {
  Size s = rect_.size;
  if (insets.size.width <= 0 && insets.size.height <= 0 && insets.origin == Vec2()) {
    // A 90 by 60 picture gets a 30 by 20 centre at (30, 20).
    insets = Rect(s.width / 3, s.height / 3, s.width / 3, s.height / 3);
  }
  // Kept inside the picture.
  float x = std::clamp(insets.origin.x, 0.0f, s.width);
  float y = std::clamp(insets.origin.y, 0.0f, s.height);
  // The size is limited to what the clamped origin leaves: in a picture 90 wide, an inset from 80
  // with width 30 is cut to 10.
  float w = std::clamp(insets.size.width, 0.0f, s.width - x);
  float h = std::clamp(insets.size.height, 0.0f, s.height - y);
  insets_ = Rect(x, y, w, h);
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
                        Color3B color) {
  if (!texture_ || opacity == 0 || rect_.size.width <= 0 || rect_.size.height <= 0) return;
  Size target = contentSize();
  if (target.width <= 0 || target.height <= 0) return;

  // Cuts across the picture (from its top left) and across the node (from its bottom left).
  float pw = rect_.size.width, ph = rect_.size.height;
  float left = insets_.minX(), right = pw - insets_.maxX();
  float top = insets_.minY(), bottom = ph - insets_.maxY();
  // Caps that do not fit are shrunk in proportion, each axis by itself. Two caps of 30 in a width
  // of 40 become 20 each, and the middle column closes up.
  float sx = left + right > target.width ? target.width / (left + right) : 1;
  float sy = top + bottom > target.height ? target.height / (top + bottom) : 1;
  const float srcX[4] = {0, left, pw - right, pw};
  const float srcY[4] = {0, top, ph - bottom, ph};
  const float dstX[4] = {0, left * sx, target.width - right * sx, target.width};
  // Runs downwards, so that row 0 is the top both here and in srcY.
  const float dstY[4] = {target.height, target.height - top * sy, bottom * sy, 0};

  // Filtering would blend a stretched part with its neighbours' pixels along its whole length (a
  // one-pixel centre would become a gradient), so stretched parts are sampled from the centre of
  // their first pixel to the centre of their last.
  float halfX = 0.5f / texture_->pixelsPerPointX(), halfY = 0.5f / texture_->pixelsPerPointY();
  float cutX[3][2], cutY[3][2];
  for (int i = 0; i < 3; ++i) {
    cutX[i][0] = srcX[i];
    cutX[i][1] = srcX[i + 1];
    cutY[i][0] = srcY[i];
    cutY[i][1] = srcY[i + 1];
  }
  auto inset = [](float(&span)[2], float half) {
    // A span of one pixel or less has no room for two centres, so both ends take its middle and
    // the whole part shows one sample.
    if (span[1] - span[0] > 2 * half) {
      span[0] += half;
      span[1] -= half;
    } else {
      span[0] = span[1] = (span[0] + span[1]) / 2;
    }
  };
  // Only a middle part drawn at another length is inset; at its own length it keeps its full span.
  if (dstX[2] - dstX[1] != srcX[2] - srcX[1]) inset(cutX[1], halfX);
  if (dstY[1] - dstY[2] != srcY[2] - srcY[1]) inset(cutY[1], halfY);

  // A point of the picture to texture coordinates; rotated frames are stored turned clockwise.
  Size tex = texture_->contentSize();
  auto uv = [&](float px, float py) {
    // The stored area is ph wide and pw tall. For a 40 by 20 picture, its top left corner lies 20
    // to the right of the rectangle's origin.
    if (rotated_)
      return Vec2((rect_.origin.x + ph - py) / tex.width, (rect_.origin.y + px) / tex.height);
    return Vec2((rect_.origin.x + px) / tex.width, (rect_.origin.y + py) / tex.height);
  };

  Color4B c{color.r, color.g, color.b, opacity};
  // The texture's colours already carry their alpha, so the tint must carry the opacity as well:
  // red 200 at opacity 128 becomes 100.
  if (texture_->hasPremultipliedAlpha() && opacity < 255) {
    c.r = static_cast<uint8_t>(c.r * opacity / 255);
    c.g = static_cast<uint8_t>(c.g * opacity / 255);
    c.b = static_cast<uint8_t>(c.b * opacity / 255);
  }
  Vertex quads[9 * 6];
  size_t count = 0;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Parts with no room in the node are skipped, then those with no picture behind them, as
      // when an inset touches the picture's edge. dstY falls from row to row, hence the reversed
      // test.
      if (dstX[col + 1] <= dstX[col] || dstY[row] <= dstY[row + 1]) continue;
      if (srcX[col + 1] <= srcX[col] || srcY[row + 1] <= srcY[row]) continue;
      float u0 = cutX[col][0], u1 = cutX[col][1], v0 = cutY[row][0], v1 = cutY[row][1];
      // Corners bl, br, tl, tr.
      Vertex v[4] = {
          {transform.apply(Vec2(dstX[col], dstY[row + 1])), uv(u0, v1), c},
          {transform.apply(Vec2(dstX[col + 1], dstY[row + 1])), uv(u1, v1), c},
          {transform.apply(Vec2(dstX[col], dstY[row])), uv(u0, v0), c},
          {transform.apply(Vec2(dstX[col + 1], dstY[row])), uv(u1, v0), c},
      };
      // Two triangles share the diagonal from br to tl and wind the same way.
      for (int i : {0, 1, 2, 1, 3, 2}) quads[count++] = v[i];
    }
  }
  renderer.drawTriangles(texture_.get(), quads, count, blend_);
}

}  // namespace vantorra
