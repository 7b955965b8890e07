#pragma once

#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace vantorra {

// A full-screen node that may take touches. A layer registers its handlers when it enters the
// running scene and removes them when it leaves, so a screen that is gone takes no touch.
class Layer : public Node {
 public:
  Layer();
  static std::shared_ptr<Layer> create() { return std::make_shared<Layer>(); }

  // Single touches through touchBegan..touchCancelled, at a priority, swallowing or not.
  void setTouchEnabled(bool on, int priority = 0, bool swallows = false);
  // Every unclaimed touch at once through touchesBegan..touchesCancelled (pinching).
  void setMultiTouchEnabled(bool on, int priority = 0);
  bool isTouchEnabled() const { return touchEnabled_; }
  int touchPriority() const { return priority_; }
  bool swallowsTouches() const { return swallows_; }
  // Change the single-touch handler's priority or swallowing, at once if it is registered.
  void setTouchPriority(int priority);
  void setSwallowsTouches(bool swallows);

  virtual bool touchBegan(Touch&) { return false; }
  virtual void touchMoved(Touch&) {}
  virtual void touchEnded(Touch&) {}
  virtual void touchCancelled(Touch&) {}
  virtual void touchesBegan(const std::vector<Touch*>&) {}
  virtual void touchesMoved(const std::vector<Touch*>&) {}
  virtual void touchesEnded(const std::vector<Touch*>&) {}
  virtual void touchesCancelled(const std::vector<Touch*>&) {}

  void onEnter() override;
  void onExit() override;

 protected:
  // The single-touch handler that registration hands to the dispatcher; a scrolling layer adds
  // the mouse wheel to it.
  virtual TargetedHandler targetedHandler();

 private:
  void registerHandlers();
  void unregisterHandlers();

  bool touchEnabled_ = false;
  bool multiTouch_ = false;
  bool swallows_ = false;
  int priority_ = 0;
  TouchDispatcher::Handle handle_ = 0;
};

}  // namespace vantorra
