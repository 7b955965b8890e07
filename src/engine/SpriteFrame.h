#pragma once

#include <memory>

#include "engine/Geometry.h"

namespace vantorra {

class Texture2D;

// A rectangle of a texture, as sprite sheets describe it: where it lies in the texture (points,
// from the top left), whether it is stored turned by 90 degrees, and how the trimmed rectangle sits
// in the untrimmed picture.
struct SpriteFrame {
  std::shared_ptr<Texture2D> texture;
  Rect rect;
  bool rotated = false;
  Vec2 offset;        // of the trimmed rectangle's centre from the untrimmed centre
  Size originalSize;  // untrimmed

  static std::shared_ptr<SpriteFrame> create(std::shared_ptr<Texture2D> texture, Rect rect);
};

}  // namespace vantorra
