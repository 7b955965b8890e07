/*
 * Implements the concrete actions: interval actions that record the node's state at the start and
 * write a value for progress t, composites that pass progress on to their parts, frame animation,
 * instant actions and easing. startWithTarget must come before update, since it stores the target
 * and the starting values. Sequence, Spawn and the repeats turn their own time into a part's local
 * progress, and call the part's start, update(1) and stop themselves. A part may run a callback
 * that stops or restarts its composite, so they compare runs() after updating a part. clone copies
 * the settings and leaves the progress behind.
 */
#include "engine/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace vantorra {

namespace {

// Stands for the time reached once t is 1. Infinity passes any finite end, so no part is left
// unfinished by rounding.
constexpr double kForever = std::numeric_limits<double>::infinity();

// In floating point the result at t = 1 can miss to by a little, so the "To" actions set their end
// value directly.
float lerp(float from, float to, float t) {
  return from + (to - from) * t;
}

// Rounds to the nearest step instead of cutting off: from 0 to 255 at t = 0.5 is 127.5, which
// becomes 128. The clamp comes before the cast, which would otherwise wrap values outside the byte
// range.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
  long value = std::lround(lerp(from, to, t));
  return static_cast<uint8_t>(std::clamp(value, 0L, 255L));
}

}  // namespace

// ---- moving, scaling, turning

std::shared_ptr<MoveTo> MoveTo::create(float duration, Vec2 to) {
  return std::make_shared<MoveTo>(duration, to);
}

void MoveTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  // Read at the start and not at creation, so the move begins wherever earlier actions have left
  // the node.
  from_ = target->position();
}

void MoveTo::update(float t) {
  if (!target_) return;
  target_->setPosition(t >= 1 ? to_ : Vec2(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)));
}

std::shared_ptr<Action> MoveTo::clone() const {
  return create(duration_, to_);
}

std::shared_ptr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
  return std::make_shared<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  from_ = target->position();
}

void MoveBy::update(float t) {
  // Sets a position worked out from the stored start, so rounding does not build up over the
  // frames. Any other movement of the node in the meantime is overwritten.
  if (target_) target_->setPosition(from_ + delta_ * t);
}

std::shared_ptr<Action> MoveBy::clone() const {
  return create(duration_, delta_);
}

std::shared_ptr<ScaleTo> ScaleTo::create(float duration, float scale) {
  return create(duration, scale, scale);
}

std::shared_ptr<ScaleTo> ScaleTo::create(float duration, float sx, float sy) {
  return std::make_shared<ScaleTo>(duration, sx, sy);
}

void ScaleTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  fromX_ = target->scaleX();
  fromY_ = target->scaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  if (t >= 1)
    target_->setScale(toX_, toY_);
  else
    target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
}

std::shared_ptr<Action> ScaleTo::clone() const {
  return create(duration_, toX_, toY_);
}

std::shared_ptr<ScaleBy> ScaleBy::create(float duration, float factor) {
  return create(duration, factor, factor);
}

std::shared_ptr<ScaleBy> ScaleBy::create(float duration, float fx, float fy) {
  return std::make_shared<ScaleBy>(duration, fx, fy);
}

void ScaleBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  fromX_ = target->scaleX();
  fromY_ = target->scaleY();
}

void ScaleBy::update(float t) {
  if (!target_) return;
  // The goal comes from the scale at the start, not the current one, so the factor is applied
  // once: 1.5 by a factor of 2 passes 2.25 halfway and ends at 3.
  float toX = fromX_ * byX_, toY = fromY_ * byY_;
  if (t >= 1)
    target_->setScale(toX, toY);
  else
    target_->setScale(lerp(fromX_, toX, t), lerp(fromY_, toY, t));
}

std::shared_ptr<Action> ScaleBy::clone() const {
  return create(duration_, byX_, byY_);
}

std::shared_ptr<RotateTo> RotateTo::create(float duration, float degrees) {
  return std::make_shared<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  from_ = target->rotation();
  // The shortest turn, in [-180, 180).
  float turn = std::fmod(to_ - from_, 360.0f);
  // fmod keeps the sign and stays within a full turn, so one correction is enough. From 350 to 10
  // the difference of -340 becomes 20; from 0 to 180 it becomes -180, so a half turn goes
  // backwards.
  if (turn >= 180) turn -= 360;
  if (turn < -180) turn += 360;
  turn_ = turn;
}

void RotateTo::update(float t) {
  // On the way the angle may leave the usual range: from 350 to 10 it climbs towards 370, and the
  // last update sets 10, which looks the same.
  if (target_) target_->setRotation(t >= 1 ? to_ : from_ + turn_ * t);
}

std::shared_ptr<Action> RotateTo::clone() const {
  return create(duration_, to_);
}

std::shared_ptr<RotateBy> RotateBy::create(float duration, float degrees) {
  return std::make_shared<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  from_ = target->rotation();
}

void RotateBy::update(float t) {
  if (target_) target_->setRotation(from_ + by_ * t);
}

std::shared_ptr<Action> RotateBy::clone() const {
  return create(duration_, by_);
}

// ---- opacity and colour

std::shared_ptr<FadeTo> FadeTo::create(float duration, uint8_t opacity) {
  return std::make_shared<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  from_ = target->opacity();
}

void FadeTo::update(float t) {
  if (target_) target_->setOpacity(t >= 1 ? to_ : lerpByte(from_, to_, t));
}

std::shared_ptr<Action> FadeTo::clone() const {
  return create(duration_, to_);
}

std::shared_ptr<FadeIn> FadeIn::create(float duration) {
  return std::make_shared<FadeIn>(duration);
}

// Overridden because the inherited clone returns a plain FadeTo, while cloneAction casts the copy
// back to the type it was given, without a check.
std::shared_ptr<Action> FadeIn::clone() const {
  return create(duration_);
}

std::shared_ptr<FadeOut> FadeOut::create(float duration) {
  return std::make_shared<FadeOut>(duration);
}

std::shared_ptr<Action> FadeOut::clone() const {
  return create(duration_);
}

std::shared_ptr<TintTo> TintTo::create(float duration, Color3B to) {
  return std::make_shared<TintTo>(duration, to);
}

std::shared_ptr<TintTo> TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
  return create(duration, Color3B{r, g, b});
}

void TintTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  from_ = target->color();
}

void TintTo::update(float t) {
  if (!target_) return;
  if (t >= 1) {
    target_->setColor(to_);
    return;
  }
  // Each channel is rounded on its own, from the colour stored at the start.
  target_->setColor(Color3B{lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t),
                            lerpByte(from_.b, to_.b, t)});
}

std::shared_ptr<Action> TintTo::clone() const {
  return create(duration_, to_);
}

// ---- time

std::shared_ptr<DelayTime> DelayTime::create(float duration) {
  return std::make_shared<DelayTime>(duration);
}

std::shared_ptr<Action> DelayTime::clone() const {
  return create(duration_);
}

namespace {

// Lets the composites call into their parts without testing each one for null.
FiniteActions withoutNulls(FiniteActions parts) {
  std::erase(parts, nullptr);
  return parts;
}

// Copies the parts themselves, since they hold their own target and progress and could not serve
// two composites at once.
FiniteActions clonesOf(const FiniteActions& parts) {
  FiniteActions copies;
  for (const auto& p : parts) copies.push_back(cloneAction(p));
  return copies;
}

}  // namespace

Sequence::Sequence(FiniteActions parts)
    : IntervalAction(0), parts_(withoutNulls(std::move(parts))) {
  // ends_ holds running totals: parts of 1, 0 and 2 seconds give 1, 1 and 3. The duration is known
  // only after this loop, so the base class first gets 0.
  double end = 0;
  for (const auto& p : parts_) {
    end += p->duration();
    ends_.push_back(end);
  }
  duration_ = static_cast<float>(end);
}

std::shared_ptr<Sequence> Sequence::create(FiniteActions parts) {
  return std::make_shared<Sequence>(std::move(parts));
}

void Sequence::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  // Only rewinds. The first part is started by the first update.
  current_ = 0;
  currentStarted_ = false;
}

// One call may finish several parts. With parts of 1 and 2 seconds, t = 0.5 means 1.5 seconds: the
// first part gets update(1) and stop, then the second starts and gets 0.25.
void Sequence::update(float t) {
  if (!target_ || parts_.empty()) return;
  const unsigned run = runs();
  // Taken from ends_ and not from duration_, which was rounded to float, so the times compared
  // below share one precision.
  const double total = ends_.back();
  const double now = static_cast<double>(t) * total;
  // The slack lets an end count as reached slightly early, so a rounding error in t does not hold
  // a part over to another frame.
  const double reached = t >= 1 ? kForever : now + total * kBoundarySlack;
  while (current_ < parts_.size()) {
    // Held: a callback may drop the last other reference to the part that is running it.
    std::shared_ptr<FiniteTimeAction> part = parts_[current_];
    if (!currentStarted_) {
      currentStarted_ = true;
      part->startWithTarget(target_);
    }
    if (reached >= ends_[current_]) {
      part->update(1);
      // A callback in the part stopped or restarted this sequence: the rest is not ours to run.
      if (runs() != run) return;
      // The position moves on before the part is stopped, so a call to this sequence's stop from
      // inside that stop does not stop the part again.
      currentStarted_ = false;
      ++current_;
      part->stop();
      continue;
    }
    // A part of no duration ends where it begins, so it was finished above and does not reach the
    // division. The clamp covers a previous part that the slack ended early, when now is still
    // just before begin.
    double begin = current_ == 0 ? 0 : ends_[current_ - 1];
    part->update(static_cast<float>(std::clamp((now - begin) / part->duration(), 0.0, 1.0)));
    return;
  }
}

void Sequence::stop() {
  // Only the part under way needs stopping: update has stopped the earlier ones, and the later
  // ones have not started.
  if (currentStarted_ && current_ < parts_.size()) {
    currentStarted_ = false;
    parts_[current_]->stop();
  }
  IntervalAction::stop();
}

std::shared_ptr<Action> Sequence::clone() const {
  return create(clonesOf(parts_));
}

Spawn::Spawn(FiniteActions parts) : IntervalAction(0), parts_(withoutNulls(std::move(parts))) {
  // The longest part sets the duration: parts of 1 and 3 seconds give 3. With no parts it stays 0.
  float longest = 0;
  for (const auto& p : parts_) longest = std::max(longest, p->duration());
  duration_ = longest;
}

std::shared_ptr<Spawn> Spawn::create(FiniteActions parts) {
  return std::make_shared<Spawn>(std::move(parts));
}

void Spawn::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  ended_.assign(parts_.size(), false);
  started_ = false;
}

void Spawn::update(float t) {
  if (!target_) return;
  const unsigned run = runs();
  // All parts start before any is updated, so they record the node as it was before the others
  // changed it.
  if (!started_) {
    started_ = true;
    for (auto& p : parts_) p->startWithTarget(target_);
  }
  const double now = static_cast<double>(t) * duration_;
  const double reached = t >= 1 ? kForever : now + duration_ * kBoundarySlack;
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (ended_[i]) continue;
    std::shared_ptr<FiniteTimeAction> part = parts_[i];
    double d = part->duration();
    // With parts of 1 and 2 seconds, t = 0.75 means 1.5 seconds: the first gets 1 and the second
    // 0.75. A part of no duration gets 1 without the division.
    float local = reached >= d ? 1.0f : static_cast<float>(now / d);
    part->update(local);
    // After a restart ended_ belongs to the new run, so marking this part now would make that run
    // skip it.
    if (runs() != run) return;
    if (local >= 1) {
      // Marked before stopping, so that Spawn::stop called from inside does not stop the part a
      // second time.
      ended_[i] = true;
      part->stop();
    }
  }
}

void Spawn::stop() {
  // Before the first update no part has been started, so there is nothing to stop.
  if (started_) {
    for (size_t i = 0; i < parts_.size(); ++i) {
      if (ended_[i]) continue;
      ended_[i] = true;
      parts_[i]->stop();
    }
  }
  IntervalAction::stop();
}

std::shared_ptr<Action> Spawn::clone() const {
  return create(clonesOf(parts_));
}

// The base class is initialised first, so the duration is read before action is moved from. times_
// tests inner_, which must stay declared ahead of it. A null action gives 0 rounds, so update
// never reaches the null inner_.
Repeat::Repeat(std::shared_ptr<FiniteTimeAction> action, unsigned times)
    : IntervalAction(action ? action->duration() * static_cast<float>(times) : 0),
      inner_(std::move(action)),
      times_(inner_ ? times : 0) {}

std::shared_ptr<Repeat> Repeat::create(std::shared_ptr<FiniteTimeAction> action, unsigned times) {
  return std::make_shared<Repeat>(std::move(action), times);
}

void Repeat::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  completed_ = 0;
  innerStarted_ = false;
}

void Repeat::update(float t) {
  if (!target_) return;
  const unsigned run = runs();
  // Rounds passed, whole and part.
  const double rounds = static_cast<double>(t) * times_;
  // With 4 rounds, t = 0.6 means 2.4: two rounds are completed and the third stands at 0.4.
  const double reached = t >= 1 ? kForever : rounds + times_ * kBoundarySlack;
  while (completed_ < times_) {
    if (!innerStarted_) {
      innerStarted_ = true;
      // A fresh start for each round makes the inner action read the node's state again, so a
      // MoveBy goes on from where the last round ended.
      inner_->startWithTarget(target_);
    }
    if (reached - completed_ >= 1) {
      inner_->update(1);
      if (runs() != run) return;
      innerStarted_ = false;
      ++completed_;
      inner_->stop();
      continue;
    }
    // When the slack has ended a round early, the difference is slightly below 0 and is held
    // there.
    inner_->update(static_cast<float>(std::clamp(rounds - completed_, 0.0, 1.0)));
    return;
  }
}

void Repeat::stop() {
  // The flag is set only between a round's start and its end, so an inner action that is not
  // running is left alone.
  if (innerStarted_) {
    innerStarted_ = false;
    inner_->stop();
  }
  IntervalAction::stop();
}

std::shared_ptr<Action> Repeat::clone() const {
  // A null inner action stays null in the copy, which the constructor accepts.
  return create(cloneAction(inner_), times_);
}

std::shared_ptr<RepeatForever> RepeatForever::create(std::shared_ptr<FiniteTimeAction> action) {
  return std::make_shared<RepeatForever>(std::move(action));
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
  // Unlike Repeat, this starts the inner action at once; step relies on finding it started and
  // leaves it started for the next frame.
  if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
  if (!target_ || !inner_) return;
  const unsigned run = runs();
  // As with interval actions, the first frame shows the start.
  if (firstTick_)
    firstTick_ = false;
  else
    elapsed_ += dt;
  const double d = inner_->duration();
  // A round of no length would never use up the elapsed time, and the loop below would not end. So
  // one round runs here and the next is started ready for the following frame.
  if (d <= 0) {
    inner_->update(1);
    if (runs() != run) return;
    inner_->stop();
    inner_->startWithTarget(target_);
    return;
  }
  // A long frame may end several rounds: with a period of 1 and 2.3 elapsed, two rounds end and
  // the third is shown at 0.3.
  while (elapsed_ + d * FiniteTimeAction::kBoundarySlack >= d) {
    inner_->update(1);
    if (runs() != run) return;
    inner_->stop();
    // Subtracting the period, instead of setting 0, keeps the time left over. A round the slack
    // ended early would leave slightly less than 0, hence the lower bound.
    elapsed_ = std::max(elapsed_ - d, 0.0);
    inner_->startWithTarget(target_);
  }
  inner_->update(static_cast<float>(elapsed_ / d));
}

void RepeatForever::stop() {
  // target_ is set from start to stop, so it tells whether the inner action was started. It has to
  // be tested before Action::stop clears it.
  if (inner_ && target_) inner_->stop();
  Action::stop();
}

std::shared_ptr<Action> RepeatForever::clone() const {
  return create(cloneAction(inner_));
}

// ---- frame animation

std::shared_ptr<Animation> Animation::create(std::vector<std::shared_ptr<SpriteFrame>> frames,
                                             float delayPerFrame) {
  // Null frames go before the count is taken, so they add no time to duration().
  std::erase(frames, nullptr);
  return std::make_shared<Animation>(std::move(frames), delayPerFrame);
}

void Animation::addSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
  if (frame) frames_.push_back(std::move(frame));
}

// The duration is read here, once. Frames added to the animation later are shown by update, but
// share the same total time.
Animate::Animate(std::shared_ptr<Animation> animation)
    : IntervalAction(animation ? animation->duration() : 0), animation_(std::move(animation)) {}

std::shared_ptr<Animate> Animate::create(std::shared_ptr<Animation> animation) {
  return std::make_shared<Animate>(std::move(animation));
}

void Animate::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  // Null when the node is not a Sprite; update and stop test for it and then leave the node alone.
  sprite_ = dynamic_cast<Sprite*>(target);
  // Kept only when the animation asks for it. Otherwise it is null, and stop leaves the last frame
  // showing.
  original_ = sprite_ && animation_ && animation_->restoresOriginalFrame() ? sprite_->displayFrame()
                                                                           : nullptr;
  // Matches no index, so the first update sets a frame.
  shown_ = -1;
}

void Animate::update(float t) {
  if (!sprite_ || !animation_ || animation_->frames().empty()) return;
  const auto& frames = animation_->frames();
  int count = static_cast<int>(frames.size());
  // With 4 frames, t = 0.5 gives index 2, and the slack keeps a value just under 2 from showing
  // frame 1 again. At t = 1 the product would be 4, one past the end, so the last index is taken
  // directly.
  int index =
      t >= 1 ? count - 1 : static_cast<int>((static_cast<double>(t) + kBoundarySlack) * count);
  index = std::clamp(index, 0, count - 1);
  if (index == shown_) return;
  shown_ = index;
  sprite_->setSpriteFrame(frames[static_cast<size_t>(index)]);
}

void Animate::stop() {
  // Also runs when the animation is cut short. Clearing both fields afterwards means a second stop
  // does not set the frame again.
  if (sprite_ && original_) sprite_->setSpriteFrame(original_);
  sprite_ = nullptr;
  original_.reset();
  IntervalAction::stop();
}

std::shared_ptr<Action> Animate::clone() const {
  // The copy shares the Animation, which holds no playing position; that is in shown_, which
  // belongs to each Animate.
  return create(animation_);
}

// ---- at once

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
  return std::make_shared<CallFunc>(std::move(fn));
}

void CallFunc::update(float) {
  // Runs at every update, whatever the progress, so whoever drives it must update it once per run,
  // as the composites do. An empty function is skipped, since calling it would throw.
  if (fn_) fn_();
}

std::shared_ptr<Action> CallFunc::clone() const {
  // Values captured by the function are copied with it; captured pointers and references still
  // lead to the same objects.
  return create(fn_);
}

std::shared_ptr<Show> Show::create() {
  return std::make_shared<Show>();
}

void Show::update(float) {
  if (target_) target_->setVisible(true);
}

std::shared_ptr<Action> Show::clone() const {
  return create();
}

std::shared_ptr<Hide> Hide::create() {
  return std::make_shared<Hide>();
}

void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

std::shared_ptr<Action> Hide::clone() const {
  return create();
}

std::shared_ptr<RemoveSelf> RemoveSelf::create() {
  return std::make_shared<RemoveSelf>();
}

void RemoveSelf::update(float) {
  // The clean-up stops this action too, so nothing here may be used after the call.
  if (Node* node = target_) node->removeFromParent(true);
}

std::shared_ptr<Action> RemoveSelf::clone() const {
  return create();
}

std::shared_ptr<Place> Place::create(Vec2 p) {
  return std::make_shared<Place>(p);
}

void Place::update(float) {
  if (target_) target_->setPosition(position_);
}

std::shared_ptr<Action> Place::clone() const {
  return create(position_);
}

// ---- easing

EaseAction::EaseAction(std::shared_ptr<FiniteTimeAction> inner)
    : IntervalAction(inner ? inner->duration() : 0), inner_(std::move(inner)) {}

void EaseAction::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  // The inner action starts together with the wrapper, so its starting values are read before the
  // first update.
  if (inner_) inner_->startWithTarget(target);
}

void EaseAction::update(float t) {
  if (!target_ || !inner_) return;
  // The two ends bypass the curve, so the inner action gets exactly 1 at the end and sets its
  // exact final value, however the curve rounds.
  inner_->update(t <= 0 ? 0.0f : t >= 1 ? 1.0f : ease(t));
}

void EaseAction::stop() {
  // target_ shows whether a run is under way, so a second stop does not reach the inner action.
  if (inner_ && target_) inner_->stop();
  IntervalAction::stop();
}

std::shared_ptr<EaseIn> EaseIn::create(std::shared_ptr<FiniteTimeAction> inner, float rate) {
  return std::make_shared<EaseIn>(std::move(inner), rate);
}

// With a rate of 2, half the time gives a quarter of the way.
float EaseIn::ease(float t) const {
  return std::pow(t, rate_);
}

std::shared_ptr<Action> EaseIn::clone() const {
  // The inner action is copied as well, because it holds the target and state of its own run.
  return create(cloneAction(inner_), rate_);
}

std::shared_ptr<EaseOut> EaseOut::create(std::shared_ptr<FiniteTimeAction> inner, float rate) {
  return std::make_shared<EaseOut>(std::move(inner), rate);
}

float EaseOut::ease(float t) const {
  // With a rate of 2, a quarter of the time already gives half the way.
  return std::pow(t, 1 / rate_);
}

std::shared_ptr<Action> EaseOut::clone() const {
  return create(cloneAction(inner_), rate_);
}

std::shared_ptr<EaseInOut> EaseInOut::create(std::shared_ptr<FiniteTimeAction> inner, float rate) {
  return std::make_shared<EaseInOut>(std::move(inner), rate);
}

float EaseInOut::ease(float t) const {
  // Doubling t gives each half its own 0 to 1 range, and the second half mirrors the first. With a
  // rate of 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; the halves meet at 0.5.
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate_);
  return 1 - 0.5f * std::pow(2 - t, rate_);
}

std::shared_ptr<Action> EaseInOut::clone() const {
  return create(cloneAction(inner_), rate_);
}

std::shared_ptr<EaseSineOut> EaseSineOut::create(std::shared_ptr<FiniteTimeAction> inner) {
  return std::make_shared<EaseSineOut>(std::move(inner));
}

float EaseSineOut::ease(float t) const {
  // The first quarter of a sine wave: quick at first, levelling off at the end. A third of the
  // time is 30 degrees, which gives half the way.
  return std::sin(t * std::numbers::pi_v<float> / 2);
}

std::shared_ptr<Action> EaseSineOut::clone() const {
  return create(cloneAction(inner_));
}

}  // namespace vantorra
