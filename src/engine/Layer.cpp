/*
 * Keeps a layer's touch registration in step with its settings and with its time in the scene. The
 * setters store what is wanted, registerHandlers() turns that into one dispatcher registration,
 * and onExit() gives it back. A handle_ of 0 means not registered; both helpers test it, so
 * calling either twice does no harm.
 */
#include "engine/Layer.h"

#include <vector>

#include "engine/Director.h"

namespace vantorra {

Layer::Layer() {
  setIgnoresAnchorForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::instance().winSize());
}

void Layer::setTouchEnabled(bool on, int priority, bool swallows) {
  // The old registration has to go first: registerHandlers() returns early while a handle is held,
  // and the new settings would not reach the dispatcher.
  unregisterHandlers();
  touchEnabled_ = on;
  multiTouch_ = false;
  priority_ = priority;
  swallows_ = swallows;
  // Outside the running scene the settings are just stored, and onEnter() registers with them.
  if (running_) registerHandlers();
}

void Layer::setMultiTouchEnabled(bool on, int priority) {
  unregisterHandlers();
  touchEnabled_ = on;
  multiTouch_ = true;
  priority_ = priority;
  swallows_ = false;
  if (running_) registerHandlers();
}

void Layer::setTouchPriority(int priority) {
  if (priority == priority_) return;
  priority_ = priority;
  if (handle_) {
    unregisterHandlers();
    registerHandlers();
  }
}

void Layer::setSwallowsTouches(bool swallows) {
  // A standard handler is added without a swallowing flag, so in multi-touch mode the call changes
  // nothing.
  if (swallows == swallows_ || multiTouch_) return;
  swallows_ = swallows;
  if (handle_) {
    unregisterHandlers();
    registerHandlers();
  }
}

TargetedHandler Layer::targetedHandler() {
  // The closures hold a bare this, so the registration must not outlive the layer. They call the
  // virtual touch methods, which lets a subclass override those alone.
  return TargetedHandler{
      [this](Touch& t) { return touchBegan(t); },
      [this](Touch& t) { touchMoved(t); },
      [this](Touch& t) { touchEnded(t); },
      [this](Touch& t) { touchCancelled(t); },
      nullptr,
  };
}

void Layer::registerHandlers() {
  if (!touchEnabled_ || handle_) return;
  auto& dispatcher = Director::instance().touchDispatcher();
  if (multiTouch_) {
    handle_ =
        dispatcher.addStandard(this, priority_,
                               StandardHandler{
                                   [this](const std::vector<Touch*>& t) { touchesBegan(t); },
                                   [this](const std::vector<Touch*>& t) { touchesMoved(t); },
                                   [this](const std::vector<Touch*>& t) { touchesEnded(t); },
                                   [this](const std::vector<Touch*>& t) { touchesCancelled(t); },
                               });
  } else {
    handle_ = dispatcher.addTargeted(this, priority_, swallows_, targetedHandler());
  }
}

void Layer::unregisterHandlers() {
  if (!handle_) return;
  Director::instance().touchDispatcher().remove(handle_);
  handle_ = 0;
}

void Layer::onEnter() {
  // Before the children: among handlers of one priority the newest is offered a touch first, so
  // a screen's own controls come before the screen.
  registerHandlers();
  Node::onEnter();
}

void Layer::onExit() {
  unregisterHandlers();
  Node::onExit();
}

}  // namespace vantorra
