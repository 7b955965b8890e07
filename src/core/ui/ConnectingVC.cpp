/*
 * Carries the spinner's angle from one overlay to the next through Global: entering reads it,
 * leaving writes it back.
 */
#include "core/ui/ConnectingVC.h"

#include "core/state/Global.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Sprite.h"

namespace vantorra {

bool ConnectingVC::init() {
  setOpacity(150);
  spinner_ = Sprite::create("Image/Empty/activity_indicator.png");
  spinner_->setPosition(568, 300);
  addChild(spinner_);
  setModal(kTouchPriority);
  return true;
}

void ConnectingVC::onEnter() {
  VTLayer::onEnter();
  spinner_->setRotation(global->spinnerRotation);
  spinner_->stopAllActions();
  // RotateBy is relative, so the turning goes on from the angle just restored, at 360 / 5 = 72
  // degrees a second.
  spinner_->runAction(RepeatForever::create(RotateBy::create(kSecondsPerTurn, 360)));
}

void ConnectingVC::onExit() {
  global->spinnerRotation = spinner_->rotation();
  spinner_->stopAllActions();
  VTLayer::onExit();
}

}  // namespace vantorra
