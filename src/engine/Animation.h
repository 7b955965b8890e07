#pragma once

#include <memory>
#include <vector>

namespace vantorra {

struct SpriteFrame;

// Frames shown one after another, each for the same time.
class Animation {
 public:
  Animation(std::vector<std::shared_ptr<SpriteFrame>> frames, float delayPerFrame)
      : frames_(std::move(frames)), delay_(delayPerFrame) {}
  static std::shared_ptr<Animation> create(std::vector<std::shared_ptr<SpriteFrame>> frames,
                                           float delayPerFrame);
  // Null frames (a name missing from the cache) are skipped.
  void addSpriteFrame(std::shared_ptr<SpriteFrame> frame);
  const std::vector<std::shared_ptr<SpriteFrame>>& frames() const { return frames_; }
  float delayPerFrame() const { return delay_; }
  float duration() const { return delay_ * static_cast<float>(frames_.size()); }
  // Whether the sprite goes back to the frame it showed before, once the animation stops.
  bool restoresOriginalFrame() const { return restore_; }
  void setRestoreOriginalFrame(bool restore) { restore_ = restore; }

 private:
  std::vector<std::shared_ptr<SpriteFrame>> frames_;
  float delay_;
  bool restore_ = false;
};

}  // namespace vantorra
