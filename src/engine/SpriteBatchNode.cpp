/*
 * A node that keeps one texture and hands out sprites made from it. The createSprite methods do
 * not add the sprite to the batch; the caller does that. The texture is shared with each sprite,
 * so a sprite can outlive its batch.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

namespace vantorra {

std::shared_ptr<SpriteBatchNode> SpriteBatchNode::create(const std::string& file, size_t capacity) {
  return createWithTexture(Director::instance().textureCache().addImage(file), capacity);
}

std::shared_ptr<SpriteBatchNode> SpriteBatchNode::createWithTexture(
    std::shared_ptr<Texture2D> texture, size_t capacity) {
  auto batch = std::make_shared<SpriteBatchNode>();
  batch->texture_ = std::move(texture);
  batch->capacity_ = capacity;
  // Only sets room aside; the batch still starts without children.
  batch->children_.reserve(capacity);
  return batch;
}

std::shared_ptr<Sprite> SpriteBatchNode::createSprite() const {
  return Sprite::createWithTexture(texture_);
}

std::shared_ptr<Sprite> SpriteBatchNode::createSprite(Rect rect) const {
  return Sprite::createWithTexture(texture_, rect);
}

std::shared_ptr<Sprite> SpriteBatchNode::createSpriteWithFrameName(const std::string& name) const {
  auto frame = SpriteFrameCache::instance().frame(name);
  // The pointers must match: a frame from another texture object is refused, even if its picture
  // looks the same.
  if (!frame || frame->texture != texture_) {
    reportMissing(Missing::kPicture,
                  name + (frame ? " (sprite frame of another texture)" : " (sprite frame)"));
    return Sprite::createWithSpriteFrame(nullptr);
  }
  return Sprite::createWithSpriteFrame(frame);
}

}  // namespace vantorra
