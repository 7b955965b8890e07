#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"

namespace vantorra {

class Sprite;
class Texture2D;

// A parent for many sprites of one texture (a sheet, or a one-pixel picture stretched into
// boxes). Its children draw as any children do, each with its own transform, z-order,
// visibility, colour and blending; since they share the texture the renderer sends them as one
// draw. Children of another texture still draw, each breaking the run.
class SpriteBatchNode : public Node {
 public:
  static constexpr size_t kDefaultCapacity = 29;

  // A missing picture is reported and gives a batch whose sprites are empty.
  static std::shared_ptr<SpriteBatchNode> create(const std::string& file,
                                                 size_t capacity = kDefaultCapacity);
  static std::shared_ptr<SpriteBatchNode> createWithTexture(std::shared_ptr<Texture2D> texture,
                                                            size_t capacity = kDefaultCapacity);

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  // How many children it was made for (room is kept for them; more are fine).
  size_t capacity() const { return capacity_; }

  // Sprites of the batch's texture, not yet added: the whole picture, a rectangle of it (points
  // from the top left), or a frame of a loaded sheet on this texture.
  std::shared_ptr<Sprite> createSprite() const;
  std::shared_ptr<Sprite> createSprite(Rect rect) const;
  // An empty sprite (and a report) when the frame is unknown or lies on another texture.
  std::shared_ptr<Sprite> createSpriteWithFrameName(const std::string& name) const;

 private:
  std::shared_ptr<Texture2D> texture_;
  size_t capacity_ = kDefaultCapacity;
};

}  // namespace vantorra
