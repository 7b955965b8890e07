#include "engine/SpriteFrameCache.h"

namespace vantorra {

SpriteFrameCache& SpriteFrameCache::instance() {
  static SpriteFrameCache cache;
  return cache;
}

void SpriteFrameCache::addSpriteFrame(const std::string& name, std::shared_ptr<SpriteFrame> frame) {
  frames_[name] = std::move(frame);
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::frame(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeAll() {
  frames_.clear();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  return addSpriteFramesWithFile(plist, std::string());
}

}  // namespace vantorra

namespace vantorra {

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string&, const std::string&) {
  return false;
}

}  // namespace vantorra
