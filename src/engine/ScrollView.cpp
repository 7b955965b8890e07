/*
 * Scrolls by moving a container node, whose position is the content offset, under drags, glides,
 * timed animations and the wheel. These all end in moveContainer, the one place that reports
 * scrolling. A single timer serves the moving states: tick samples the finger's speed during a
 * drag, otherwise advances an animation, otherwise a glide, and unschedules itself once none is
 * left. Releasing a finger either starts a glide from the sampled speed or animates the container
 * back inside its limits. Starting a new movement first calls stopScrolling, so animation and
 * glide do not compete.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Touch.h"

namespace vantorra {

namespace {
const std::string kTickKey = "scroll.tick";
// What a gliding list keeps of its speed after one second, inside and beyond the limits.
constexpr float kFrictionPerSecond = 0.1f;
// Beyond the limits 0.2 seconds takes off as much speed as a full second inside them, a factor of
// ten.
constexpr float kOverrunFrictionPerSecond = 1e-5f;
// Slower than this (points per second) a released list stops gliding and settles.
constexpr float kStopSpeed = 15;
// Inside the limits, a release at this speed glides for about 0.6 seconds before it falls to
// kStopSpeed.
constexpr float kGlideMinimumSpeed = 60;
// Beyond the limits a finger moves the list at this fraction of its own travel.
constexpr float kOverrunDrag = 0.5f;
// How much of the previous velocity each frame's sample keeps while dragging.
constexpr float kVelocityCarry = 0.3f;
constexpr float kAnimatedOffsetSeconds = 0.15f;
constexpr float kBounceSeconds = 0.25f;

// Fast at first, then slowing: half the time covers 0.875 of the way.
float easeOut(float t) {
  float u = 1 - t;
  return 1 - u * u * u;
}
}  // namespace

ScrollView::ScrollView() {
  setTouchEnabled(true, 0, false);
  auto container = Node::create();
  container->setContentSize(viewSize());
  setContainer(std::move(container));
}

std::shared_ptr<ScrollView> ScrollView::create(Size viewSize, std::shared_ptr<Node> container) {
  auto view = std::make_shared<ScrollView>();
  view->setViewSize(viewSize);
  if (container) {
    view->setContainer(std::move(container));
  } else {
    // The constructor made the default container before this view size was set, so it is sized
    // again here.
    view->container()->setContentSize(viewSize);
  }
  return view;
}

void ScrollView::setContainer(std::shared_ptr<Node> container) {
  if (container_ == container) return;
  stopScrolling();
  if (container_) removeChild(container_.get());
  container_ = std::move(container);
  if (!container_) return;
  if (container_->parent()) container_->removeFromParent(false);
  container_->setIgnoresAnchorForPosition(false);
  // With its anchor at the lower left and its anchor respected, the container's position is the
  // offset of its lower left corner, which the limits below assume.
  container_->setAnchorPoint(Vec2());
  container_->setPosition(Vec2());
  addChild(container_);
}

Vec2 ScrollView::contentOffset() const {
  return container_ ? container_->position() : Vec2();
}

Rect ScrollView::clippingRect() const {
  Size s = viewSize();
  return Rect(0, 0, s.width, s.height);
}

// In a view of 100 by 100, content of 300 by 300 gives (-200, -200), which shows its top right.
// Content only 40 tall gives y = 60, so it rests against the top.
Vec2 ScrollView::minContainerOffset() const {
  if (!container_) return {};
  Size view = viewSize();
  Size inner = container_->contentSize();
  float width = inner.width * container_->scaleX();
  float height = inner.height * container_->scaleY();
  return {std::min(0.0f, view.width - width), view.height - height};
}

Vec2 ScrollView::maxContainerOffset() const {
  Vec2 low = minContainerOffset();
  // Never below the minimum, as std::clamp requires. For short content both y limits are equal,
  // which pins it to the top.
  return {0, std::max(0.0f, low.y)};
}

Vec2 ScrollView::clampToLimits(Vec2 offset) const {
  Vec2 low = minContainerOffset(), high = maxContainerOffset();
  return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

Vec2 ScrollView::masked(Vec2 delta) const {
  switch (direction_) {
    case ScrollDirection::kHorizontal:
      return {delta.x, 0};
    case ScrollDirection::kVertical:
      return {0, delta.y};
    case ScrollDirection::kBoth:
      break;
  }
  return delta;
}

void ScrollView::moveContainer(Vec2 offset) {
  if (!container_ || container_->position() == offset) return;
  container_->setPosition(offset);
  if (onScroll_) {
    // The closure may remove the view.
    auto keep = self();
    // A copy, so the closure may replace onScroll_ while it runs.
    auto callback = onScroll_;
    callback(this);
  }
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
  if (animated) {
    setContentOffsetInDuration(offset, kAnimatedOffsetSeconds);
    return;
  }
  stopScrolling();
  moveContainer(bounceable_ ? offset : clampToLimits(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
  stopScrolling();
  if (!bounceable_) offset = clampToLimits(offset);
  // Moving at once here also keeps tick from dividing by a zero duration.
  if (seconds <= 0) {
    moveContainer(offset);
    return;
  }
  animating_ = true;
  animationFrom_ = contentOffset();
  animationTo_ = offset;
  animationElapsed_ = 0;
  animationDuration_ = seconds;
  startTicking();
}

void ScrollView::relocateContainer(bool animated) {
  Vec2 inside = clampToLimits(contentOffset());
  if (inside == contentOffset()) return;
  if (animated) {
    setContentOffsetInDuration(inside, kBounceSeconds);
  } else {
    setContentOffset(inside);
  }
}

// Leaves the timer scheduled: the next tick that finds nothing to do removes it.
void ScrollView::stopScrolling() {
  gliding_ = false;
  animating_ = false;
  velocity_ = {};
}

bool ScrollView::isWorldPointInView(Vec2 world) const {
  return clippingRect().contains(convertToNodeSpace(world)) && isWorldPointUnclipped(world);
}

void ScrollView::startTicking() {
  if (!isScheduled(kTickKey)) schedule(kTickKey, [this](float dt) { tick(dt); });
}

void ScrollView::tick(float dt) {
  if (dt <= 0) return;
  if (isDragging()) {
    // Ten points in a 0.02 second frame are 500 a second, which lifts a speed of 0 to 350. A
    // finger held still drops it to 105, then 31.5, so a pause before release prevents a fling.
    velocity_ = velocity_ * kVelocityCarry + pendingMove_ / dt * (1 - kVelocityCarry);
    pendingMove_ = {};
    return;
  }
  if (animating_) {
    animationElapsed_ += dt;
    float t = std::min(1.0f, animationElapsed_ / animationDuration_);
    Vec2 to = animationTo_;
    // Cleared before the move, so an animation started by the scroll callback is not switched off
    // here.
    if (t >= 1) animating_ = false;
    moveContainer(t >= 1 ? to : animationFrom_ + (to - animationFrom_) * easeOut(t));
    return;
  }
  if (gliding_) {
    Vec2 offset = contentOffset() + velocity_ * dt;
    if (!bounceable_) {
      Vec2 inside = clampToLimits(offset);
      // Only the axis that hit its limit stops; the other glides on.
      if (inside.x != offset.x) velocity_.x = 0;
      if (inside.y != offset.y) velocity_.y = 0;
      offset = inside;
    }
    moveContainer(offset);
    Vec2 low = minContainerOffset(), high = maxContainerOffset();
    bool overX = offset.x < low.x || offset.x > high.x;
    bool overY = offset.y < low.y || offset.y > high.y;
    // Raising to the power dt makes the slowing independent of frame rate: two half-second steps
    // keep the same tenth as one full second.
    velocity_.x *= std::pow(overX ? kOverrunFrictionPerSecond : kFrictionPerSecond, dt);
    velocity_.y *= std::pow(overY ? kOverrunFrictionPerSecond : kFrictionPerSecond, dt);
    if (velocity_.length() < kStopSpeed) {
      gliding_ = false;
      velocity_ = {};
      // A glide may end beyond the limits, and this brings it back.
      relocateContainer(true);
    }
    return;
  }
  unschedule(kTickKey);
}

bool ScrollView::touchBegan(Touch& touch) {
  if (!isRunning() || !isVisibleInTree() || !container_) return false;
  // The wheel's probe asks only whether the pointer is over the view.
  if (touch.kind == Touch::Kind::kWheel) return isWorldPointInView(touch.location);
  if (touch.isGesture() || isDragging() || !isWorldPointInView(touch.location)) return false;
  // A finger catches a gliding list where it is.
  stopScrolling();
  trackedTouch_ = touch.id;
  touchMoved_ = false;
  pendingMove_ = {};
  startTicking();
  return true;
}

void ScrollView::touchMoved(Touch& touch) {
  if (touch.id != trackedTouch_ || !container_) return;
  Vec2 delta =
      masked(convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previousLocation));
  if (delta == Vec2()) return;
  touchMoved_ = true;
  Vec2 offset = contentOffset();
  Vec2 next = offset + delta;
  if (bounceable_) {
    Vec2 low = minContainerOffset(), high = maxContainerOffset();
    // The test uses the full travel, so a step that crosses the limit is halved as a whole: from
    // -4 with a limit of 0, a travel of 10 ends at 1.
    if (next.x < low.x || next.x > high.x) next.x = offset.x + delta.x * kOverrunDrag;
    if (next.y < low.y || next.y > high.y) next.y = offset.y + delta.y * kOverrunDrag;
  } else {
    next = clampToLimits(next);
  }
  // Records what the container moved, not the finger, so resistance and clamping also lower the
  // release speed.
  pendingMove_ += next - offset;
  moveContainer(next);
}

void ScrollView::touchEnded(Touch& touch) {
  if (touch.id != trackedTouch_) return;
  trackedTouch_ = -1;
  release(true);
}

void ScrollView::touchCancelled(Touch& touch) {
  if (touch.id != trackedTouch_) return;
  trackedTouch_ = -1;
  // A cancelled touch never glides; it only settles back inside the limits.
  release(false);
}

void ScrollView::release(bool glide) {
  if (glide && pendingMove_ != Vec2()) {
    // Travel since the last frame counts as one more frame's sample.
    float dt = Director::instance().animationInterval();
    velocity_ = velocity_ * kVelocityCarry + pendingMove_ / dt * (1 - kVelocityCarry);
  }
  pendingMove_ = {};
  if (glide && velocity_.length() >= kGlideMinimumSpeed) {
    gliding_ = true;
    startTicking();
    return;
  }
  velocity_ = {};
  relocateContainer(true);
}

void ScrollView::scrollByWheel(Vec2 amount) {
  if (!container_ || isDragging()) return;
  stopScrolling();
  Vec2 delta;
  switch (direction_) {
    case ScrollDirection::kVertical:
      delta = {0, -amount.y};
      break;
    case ScrollDirection::kHorizontal:
      // Wheel up leads back towards the start, the left.
      delta = {amount.y - amount.x, 0};
      break;
    case ScrollDirection::kBoth:
      delta = {-amount.x, -amount.y};
      break;
  }
  // Clamped even when bounceable_, since the wheel has no release that would bring the container
  // back.
  moveContainer(clampToLimits(contentOffset() + delta));
}

TargetedHandler ScrollView::targetedHandler() {
  TargetedHandler handler = Layer::targetedHandler();
  handler.wheel = [this](Touch&, Vec2 amount) { scrollByWheel(amount); };
  return handler;
}

void ScrollView::onExit() {
  // Forgetting the finger makes its later events fail the id checks.
  trackedTouch_ = -1;
  pendingMove_ = {};
  // A view taken off screen mid-animation lands where it was going.
  if (animating_) {
    // Cleared first, as the scroll callback runs inside the move.
    animating_ = false;
    moveContainer(animationTo_);
  }
  stopScrolling();
  Layer::onExit();
}

}  // namespace vantorra
