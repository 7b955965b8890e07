#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace vantorra {

class Texture2D;
struct SpriteFrame;

// A picture cut in nine by its cap insets: at any size the corners keep theirs, the edges stretch
// along their length and the centre both ways. Below the corners' own size the corners shrink.
class Scale9Sprite : public Node {
 public:
  Scale9Sprite();
  // The whole picture, or a rectangle of it (points from the top left). Cap insets are the centre
  // rectangle in the same space, relative to the rectangle; a zero rectangle takes the middle
  // third each way. A missing picture is reported and draws nothing.
  static std::shared_ptr<Scale9Sprite> create(const std::string& file);
  static std::shared_ptr<Scale9Sprite> create(const std::string& file, Rect rect,
                                              Rect capInsets = Rect());
  static std::shared_ptr<Scale9Sprite> createWithSpriteFrameName(const std::string& name,
                                                                 Rect capInsets = Rect());
  static std::shared_ptr<Scale9Sprite> createWithSpriteFrame(
      const std::shared_ptr<SpriteFrame>& frame, Rect capInsets = Rect());
  static std::shared_ptr<Scale9Sprite> createWithTexture(std::shared_ptr<Texture2D> texture,
                                                         Rect rect, Rect capInsets = Rect());

  // The drawn size; the same as the content size.
  void setPreferredSize(Size s) { setContentSize(s); }
  Size preferredSize() const { return contentSize(); }
  // The picture's own size.
  Size originalSize() const { return rect_.size; }
  void setCapInsets(Rect insets);
  Rect capInsets() const { return insets_; }
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }

  BlendFunc blendFunc() const { return blend_; }
  void setBlendFunc(BlendFunc b) { blend_ = b; }

  void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
            Color3B color) override;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;  // in the texture, points from the top left; its size is the picture's
  bool rotated_ = false;
  Rect insets_;
  BlendFunc blend_ = blend::kAlpha;
};

}  // namespace vantorra
