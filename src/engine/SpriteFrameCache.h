#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/SpriteFrame.h"

namespace vantorra {

// Frames of the loaded sprite sheets, by frame name.
//
// A sheet is a property list with a dictionary "frames" of frame name to its place in the texture:
//   frame "{{x,y},{w,h}}" (pixels from the top left; w by h is the picture as shown),
//   rotated (stored turned a quarter clockwise, so it takes h by w in the texture),
//   offset "{x,y}" (of the trimmed picture's centre from the untrimmed centre, y upward),
//   sourceSize "{w,h}" (untrimmed);
// or the older keys x, y, width, height, offsetX, offsetY, originalWidth, originalHeight. The
// texture is "metadata" → "textureFileName" beside the list, or the list's name with ".png".
class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();
  // Loads a sheet and its texture; false when either is missing or damaged (and reported). A
  // sheet already loaded is not read again.
  bool addSpriteFramesWithFile(const std::string& plist);
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  void addSpriteFrame(const std::string& name, std::shared_ptr<SpriteFrame> frame);
  // Null when no loaded sheet has that frame.
  std::shared_ptr<SpriteFrame> frame(const std::string& name) const;
  void removeSpriteFramesFromFile(const std::string& plist);
  void removeAll();
  size_t size() const { return frames_.size(); }

 private:
  std::map<std::string, std::shared_ptr<SpriteFrame>> frames_;
  std::map<std::string, std::set<std::string>> sheets_;  // list file → its frame names
};

}  // namespace vantorra
