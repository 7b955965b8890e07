/*
 * Builds a frame for an untrimmed, unrotated rectangle, so its original size equals the
 * rectangle's and its offset stays at the default.
 */
#include "engine/SpriteFrame.h"

#include <memory>

#include "engine/Texture2D.h"

namespace vantorra {

std::shared_ptr<SpriteFrame> SpriteFrame::create(std::shared_ptr<Texture2D> texture, Rect rect) {
  auto frame = std::make_shared<SpriteFrame>();
  frame->texture = std::move(texture);
  frame->rect = rect;
  frame->originalSize = rect.size;
  return frame;
}

}  // namespace vantorra
