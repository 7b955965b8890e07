#pragma once

#include <memory>

#include "core/ui/VTLayer.h"

namespace vantorra {

class Sprite;

// The dimmed cover with a turning spinner shown while a request runs. It takes every touch, so
// nothing under it reacts; each new overlay turns on from the angle where the last one stopped.
class ConnectingVC : public VTLayer {
 public:
  static constexpr int kTouchPriority = -178;
  static constexpr float kSecondsPerTurn = 5;

  static std::shared_ptr<ConnectingVC> create() { return createScreen<ConnectingVC>(); }
  bool init() override;
  void onEnter() override;
  void onExit() override;

  Sprite* spinner() const { return spinner_.get(); }

 private:
  std::shared_ptr<Sprite> spinner_;
};

}  // namespace vantorra
