/*
 * Fades a black layer of the window's size with one action sequence at a time; conceal turns its
 * touch handling on and reveal turns it off.
 */
#include "core/ui/FadeCover.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/Sequence.h"

namespace vantorra {

std::shared_ptr<FadeCover> FadeCover::create() {
  auto cover = std::make_shared<FadeCover>();
  cover->setColor(colors::kBlack);
  cover->setOpacity(0);
  cover->setContentSize(Director::instance().winSize());
  return cover;
}

void FadeCover::reveal(float delay, float seconds) {
  // Drops a conceal still under way, so its `done` cannot run in the middle of the reveal.
  stopAllActions();
  // A screen shown again before it had gone takes its touches again.
  setTouchEnabled(false);
  setOpacity(255);
  runAction(Sequence::create(DelayTime::create(delay), FadeTo::create(seconds, 0)));
}

void FadeCover::conceal(float seconds, std::function<void()> done) {
  stopAllActions();
  setTouchEnabled(true, kTouchPriority, true);
  runAction(Sequence::create(FadeTo::create(seconds, 255), CallFunc::create(std::move(done))));
}

bool FadeCover::touchBegan(Touch&) {
  // Claiming the touch is what lets the swallowing set in conceal take effect.
  return true;
}

}  // namespace vantorra
