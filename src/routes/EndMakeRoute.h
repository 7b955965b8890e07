#pragma once

#include <memory>

#include "core/ui/VTLayer.h"

namespace vantorra {

class AnimationVC;
class Label;
class MenuItemSprite;
class Sprite;

// The end of opening a route: the server has opened it; its two cities, a take-off, and OK back
// to the map, where the route's aircraft now fly.
class EndMakeRoute : public VTLayer {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kMenuPriority = -150;

  static std::shared_ptr<EndMakeRoute> create() { return createScreen<EndMakeRoute>(); }
  bool init() override;

  void loadAnimationVC();
  AnimationVC* animation() const { return animation_.get(); }

  Label* routeLabel = nullptr;
  Label* congratulations = nullptr;
  Sprite* textBoard = nullptr;
  Sprite* classIcon = nullptr;
  MenuItemSprite* okButton = nullptr;

 private:
  void createLayout();
  std::shared_ptr<AnimationVC> animation_;
};

}  // namespace vantorra
