#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Sprite.h"

namespace vantorra {

// Frames of the loaded sprite sheets, by frame name.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();
  // Loads a sheet's property list and its texture (named in the list, or the list's name with
  // ".png"); false when either is missing or damaged.
  bool addSpriteFramesWithFile(const std::string& plist);
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  void addSpriteFrame(const std::string& name, std::shared_ptr<SpriteFrame> frame);
  std::shared_ptr<SpriteFrame> frame(const std::string& name) const;
  void removeAll();
  size_t size() const { return frames_.size(); }

 private:
  std::map<std::string, std::shared_ptr<SpriteFrame>> frames_;
};

}  // namespace vantorra
