#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"

namespace vantorra {

class Image;
class Sprite;
class Texture2D;

// A picture that nodes are drawn into. As a node it shows that picture over its content size,
// centred on its position (anchor 0.5, 0.5).
//
// Between begin() and end() (or in render()) nodes are drawn in the texture's own points: a node
// at (0, 0) sits at its bottom left corner, whatever the node's parents. The texture holds the
// picture upright like every texture (top row first), so a sprite made from it shows it the right
// way up with no flip. Its pixels carry premultiplied alpha, as blending leaves them: sprites made
// from it blend accordingly by themselves, and newImage() and saveToFile() give straight alpha.
class RenderTexture : public Node {
 public:
  // At the window's resolution, so that what is drawn stays as sharp as on screen.
  static std::shared_ptr<RenderTexture> create(float width, float height);
  // An explicit resolution: 1 gives exactly width by height pixels.
  static std::shared_ptr<RenderTexture> create(float width, float height, float pixelsPerPoint);

  void begin();
  void beginWithClear(Color4B color);
  // Draws a node into the texture; only between begin() and end().
  void drawNode(Node& node);
  void end();
  // begin(), drawNode(node), end().
  void render(Node& node);
  // Fills the whole texture with one colour (transparent for a fresh start).
  void clear(Color4B color);

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  // What the node draws itself with: set its blend function or flip it here.
  Sprite& sprite() { return *sprite_; }

  // The pixels, top row first, straight alpha.
  Image newImage() const;
  // As PNG; a relative path is taken inside the writable folder.
  bool saveToFile(const std::string& path) const;

  void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
            Color3B color) override;

 private:
  static std::shared_ptr<RenderTexture> make(float width, float height, float perPointX,
                                             float perPointY);

  std::shared_ptr<Texture2D> texture_;
  std::shared_ptr<Sprite> sprite_;
  bool drawing_ = false;
};

}  // namespace vantorra
