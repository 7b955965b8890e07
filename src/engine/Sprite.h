#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace vantorra {

class Texture2D;
struct SpriteFrame;

// A picture, or part of one, tinted by its colour, faded by its opacity, flipped, blended.
class Sprite : public Node {
 public:
  Sprite();
  // A missing or undecodable file gives an empty sprite (size 0), which draws nothing.
  static std::shared_ptr<Sprite> create(const std::string& file);
  static std::shared_ptr<Sprite> create(const std::string& file, Rect rect);
  static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture2D> texture);
  static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture2D> texture, Rect rect,
                                                   bool rotated = false);
  // A frame from the sprite-frame cache ("name.png" inside a loaded sheet); an unknown name is
  // reported missing and gives an empty sprite.
  static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& name);
  static std::shared_ptr<Sprite> createWithSpriteFrame(const std::shared_ptr<SpriteFrame>& frame);

  void setTexture(std::shared_ptr<Texture2D> texture);
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  // The part of the texture shown (points, from the top left); sets the content size.
  void setTextureRect(Rect rect, bool rotated = false);
  void setTextureRect(Rect rect, bool rotated, Size untrimmedSize, Vec2 offset);
  Rect textureRect() const { return rect_; }
  void setSpriteFrame(const std::shared_ptr<SpriteFrame>& frame);
  bool isFrameDisplayed(const SpriteFrame& frame) const;
  std::shared_ptr<SpriteFrame> displayFrame() const;

  bool isFlippedX() const { return flipX_; }
  bool isFlippedY() const { return flipY_; }
  void setFlippedX(bool f) { flipX_ = f; }
  void setFlippedY(bool f) { flipY_ = f; }
  // Follows the texture (premultiplied blending for a render texture's pixels) until set.
  BlendFunc blendFunc() const { return blend_; }
  void setBlendFunc(BlendFunc b) {
    blend_ = b;
    blendChosen_ = true;
  }

  void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
            Color3B color) override;

 protected:
  void blendForTexture();

  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;  // where the trimmed rectangle starts inside the content size
  bool flipX_ = false;
  bool flipY_ = false;
  BlendFunc blend_ = blend::kAlpha;
  bool blendChosen_ = false;
};

}  // namespace vantorra
