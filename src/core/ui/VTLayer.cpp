/*
 * Gives screens their shared base: a black cover of window size that starts transparent, a modal
 * touch handler, and fades that run as one tagged action.
 */
#include "core/ui/VTLayer.h"

#include "core/state/Global.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/Sequence.h"
#include "engine/Touch.h"

namespace vantorra {

namespace {
constexpr int kFadeActionTag = 0x7a11;
}

VTLayer::VTLayer() : global(&Global::sharedGlobal()) {
  Size screen = Director::instance().winSize();
  setContentSize(screen);
  setColor(colors::kBlack);
  setOpacity(0);
}

VTLayer::~VTLayer() = default;

bool VTLayer::init() {
  return true;
}

void VTLayer::setModal(int priority) {
  setTouchEnabled(true, priority, true);
}

bool VTLayer::touchBegan(Touch&) {
  // The answer follows the touch registration, so a screen that is not modal claims nothing.
  return isModal();
}

void VTLayer::fadeIn(float seconds, std::uint8_t opacity, float delay, std::function<void()> done) {
  // Both fades carry the same tag, so starting one stops the other. The stopped sequence never
  // gets to its last step, and its `done` does not run.
  stopActionByTag(kFadeActionTag);
  setOpacity(0);
  auto fade = Sequence::create(DelayTime::create(delay), FadeTo::create(seconds, opacity),
                               CallFunc::create(std::move(done)));
  fade->setTag(kFadeActionTag);
  runAction(fade);
}

void VTLayer::fadeOut(float seconds, std::function<void()> done, float delay) {
  stopActionByTag(kFadeActionTag);
  // Unlike fadeIn, this sets no starting opacity: the fade begins from whatever the layer has now.
  auto fade = Sequence::create(DelayTime::create(delay), FadeTo::create(seconds, 0),
                               CallFunc::create(std::move(done)));
  fade->setTag(kFadeActionTag);
  runAction(fade);
}

void VTLayer::fadeOutAndRemove(float seconds) {
  fadeOut(seconds, [this] { removeFromParent(); });
}

}  // namespace vantorra
