/*
 * Keeps null frames out when an animation is built through create or extended later, so they add
 * nothing to duration(); the public constructor takes its list unfiltered.
 */
#include "engine/Animation.h"

#include <memory>
#include <vector>

#include "engine/SpriteFrame.h"

namespace vantorra {

std::shared_ptr<Animation> Animation::create(std::vector<std::shared_ptr<SpriteFrame>> frames,
                                             float delayPerFrame) {
  std::erase(frames, nullptr);
  return std::make_shared<Animation>(std::move(frames), delayPerFrame);
}

void Animation::addSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
  if (frame) frames_.push_back(std::move(frame));
}

}  // namespace vantorra
