#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace vantorra {

class Sprite;
struct SpriteFrame;

// ---- moving, scaling, turning

class MoveTo : public IntervalAction {
 public:
  MoveTo(float duration, Vec2 to) : IntervalAction(duration), to_(to) {}
  static std::shared_ptr<MoveTo> create(float duration, Vec2 to);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 private:
  Vec2 to_;
  Vec2 from_;
};

class MoveBy : public IntervalAction {
 public:
  MoveBy(float duration, Vec2 delta) : IntervalAction(duration), delta_(delta) {}
  static std::shared_ptr<MoveBy> create(float duration, Vec2 delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 private:
  Vec2 delta_;
  Vec2 from_;
};

class ScaleTo : public IntervalAction {
 public:
  ScaleTo(float duration, float sx, float sy) : IntervalAction(duration), toX_(sx), toY_(sy) {}
  static std::shared_ptr<ScaleTo> create(float duration, float scale);
  static std::shared_ptr<ScaleTo> create(float duration, float sx, float sy);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 private:
  float toX_, toY_;
  float fromX_ = 1, fromY_ = 1;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public IntervalAction {
 public:
  ScaleBy(float duration, float fx, float fy) : IntervalAction(duration), byX_(fx), byY_(fy) {}
  static std::shared_ptr<ScaleBy> create(float duration, float factor);
  static std::shared_ptr<ScaleBy> create(float duration, float fx, float fy);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 private:
  float byX_, byY_;
  float fromX_ = 1, fromY_ = 1;
};

// Turns to an angle (degrees, clockwise) the short way round, and ends exactly at that angle:
// from 350 to 10 it turns 20 degrees forward, not 340 back.
class RotateTo : public IntervalAction {
 public:
  RotateTo(float duration, float degrees) : IntervalAction(duration), to_(degrees) {}
  static std::shared_ptr<RotateTo> create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 private:
  float to_;
  float from_ = 0;
  float turn_ = 0;
};

// Turns by an angle (degrees, clockwise; more than a full turn allowed). The node's rotation is
// never wrapped: a spinner repeating "by 360" can hand its angle on to the next spinner.
class RotateBy : public IntervalAction {
 public:
  RotateBy(float duration, float degrees) : IntervalAction(duration), by_(degrees) {}
  static std::shared_ptr<RotateBy> create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 private:
  float by_;
  float from_ = 0;
};

// ---- opacity and colour

// From the opacity the node has when the action starts to the given one (0..255).
class FadeTo : public IntervalAction {
 public:
  FadeTo(float duration, uint8_t opacity) : IntervalAction(duration), to_(opacity) {}
  static std::shared_ptr<FadeTo> create(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 private:
  uint8_t to_;
  uint8_t from_ = 255;
};

// To full opacity from the current one (set 0 first to fade in from nothing).
class FadeIn : public FadeTo {
 public:
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
  static std::shared_ptr<FadeIn> create(float duration);
  std::shared_ptr<Action> clone() const override;
};

class FadeOut : public FadeTo {
 public:
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
  static std::shared_ptr<FadeOut> create(float duration);
  std::shared_ptr<Action> clone() const override;
};

class TintTo : public IntervalAction {
 public:
  TintTo(float duration, Color3B to) : IntervalAction(duration), to_(to) {}
  static std::shared_ptr<TintTo> create(float duration, Color3B to);
  static std::shared_ptr<TintTo> create(float duration, uint8_t r, uint8_t g, uint8_t b);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 private:
  Color3B to_;
  Color3B from_;
};

// ---- time

class DelayTime : public IntervalAction {
 public:
  explicit DelayTime(float duration) : IntervalAction(duration) {}
  static std::shared_ptr<DelayTime> create(float duration);
  void update(float) override {}
  std::shared_ptr<Action> clone() const override;
};

using FiniteActions = std::vector<std::shared_ptr<FiniteTimeAction>>;

template <class... Parts>
concept FiniteTimeParts = (std::is_convertible_v<Parts, std::shared_ptr<FiniteTimeAction>> && ...);

// Its parts one after another. Every part runs exactly once and in order, instant ones too, also
// when one frame spans several parts; the time a part leaves over goes to the next. A part starts
// when its time comes, so a MoveBy after a MoveTo starts where the MoveTo ended.
class Sequence : public IntervalAction {
 public:
  explicit Sequence(FiniteActions parts);
  static std::shared_ptr<Sequence> create(FiniteActions parts);
  template <class... Parts>
  requires FiniteTimeParts<Parts...>
  static std::shared_ptr<Sequence> create(Parts&&... parts) {
    return create(FiniteActions{std::forward<Parts>(parts)...});
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  std::shared_ptr<Action> clone() const override;

 private:
  FiniteActions parts_;
  std::vector<double> ends_;  // when each part ends, from the start of the sequence
  size_t current_ = 0;        // the first part that has not ended
  bool currentStarted_ = false;
};

// Its parts together; it lasts as long as the longest.
class Spawn : public IntervalAction {
 public:
  explicit Spawn(FiniteActions parts);
  static std::shared_ptr<Spawn> create(FiniteActions parts);
  template <class... Parts>
  requires FiniteTimeParts<Parts...>
  static std::shared_ptr<Spawn> create(Parts&&... parts) {
    return create(FiniteActions{std::forward<Parts>(parts)...});
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  std::shared_ptr<Action> clone() const override;

 private:
  FiniteActions parts_;
  std::vector<bool> ended_;
  bool started_ = false;
};

// The action `times` times in a row, each time from the state the last one left.
class Repeat : public IntervalAction {
 public:
  Repeat(std::shared_ptr<FiniteTimeAction> action, unsigned times);
  static std::shared_ptr<Repeat> create(std::shared_ptr<FiniteTimeAction> action, unsigned times);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  std::shared_ptr<Action> clone() const override;

 private:
  std::shared_ptr<FiniteTimeAction> inner_;
  unsigned times_;
  unsigned completed_ = 0;
  bool innerStarted_ = false;
};

// The action again and again until stopped. Time left over at the end of one round goes to the
// next, so the rounds keep their exact period however the frames fall. An action of no duration
// runs once a frame.
class RepeatForever : public Action {
 public:
  explicit RepeatForever(std::shared_ptr<FiniteTimeAction> action) : inner_(std::move(action)) {}
  static std::shared_ptr<RepeatForever> create(std::shared_ptr<FiniteTimeAction> action);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  void stop() override;
  std::shared_ptr<Action> clone() const override;

 private:
  std::shared_ptr<FiniteTimeAction> inner_;
  double elapsed_ = 0;  // within the current round
  bool firstTick_ = true;
};

// ---- frame animation

// Frames shown one after another, each for the same time.
class Animation {
 public:
  Animation(std::vector<std::shared_ptr<SpriteFrame>> frames, float delayPerFrame)
      : frames_(std::move(frames)), delay_(delayPerFrame) {}
  static std::shared_ptr<Animation> create(std::vector<std::shared_ptr<SpriteFrame>> frames,
                                           float delayPerFrame);
  // Null frames (a name missing from the cache) are skipped.
  void addSpriteFrame(std::shared_ptr<SpriteFrame> frame);
  const std::vector<std::shared_ptr<SpriteFrame>>& frames() const { return frames_; }
  float delayPerFrame() const { return delay_; }
  float duration() const { return delay_ * static_cast<float>(frames_.size()); }
  // Whether the sprite goes back to the frame it showed before, once the animation stops.
  bool restoresOriginalFrame() const { return restore_; }
  void setRestoreOriginalFrame(bool restore) { restore_ = restore; }

 private:
  std::vector<std::shared_ptr<SpriteFrame>> frames_;
  float delay_;
  bool restore_ = false;
};

// Plays an animation on a sprite (on any other node it does nothing).
class Animate : public IntervalAction {
 public:
  explicit Animate(std::shared_ptr<Animation> animation);
  static std::shared_ptr<Animate> create(std::shared_ptr<Animation> animation);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  std::shared_ptr<Action> clone() const override;
  const std::shared_ptr<Animation>& animation() const { return animation_; }

 private:
  std::shared_ptr<Animation> animation_;
  Sprite* sprite_ = nullptr;
  std::shared_ptr<SpriteFrame> original_;
  int shown_ = -1;
};

// ---- at once

class CallFunc : public InstantAction {
 public:
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  static std::shared_ptr<CallFunc> create(std::function<void()> fn);
  void update(float) override;
  std::shared_ptr<Action> clone() const override;

 private:
  std::function<void()> fn_;
};

class Show : public InstantAction {
 public:
  static std::shared_ptr<Show> create();
  void update(float) override;
  std::shared_ptr<Action> clone() const override;
};

class Hide : public InstantAction {
 public:
  static std::shared_ptr<Hide> create();
  void update(float) override;
  std::shared_ptr<Action> clone() const override;
};

// Removes the node from its parent with clean-up (its actions and timers stop); it lives to the
// end of the frame.
class RemoveSelf : public InstantAction {
 public:
  static std::shared_ptr<RemoveSelf> create();
  void update(float) override;
  std::shared_ptr<Action> clone() const override;
};

class Place : public InstantAction {
 public:
  explicit Place(Vec2 p) : position_(p) {}
  static std::shared_ptr<Place> create(Vec2 p);
  void update(float) override;
  std::shared_ptr<Action> clone() const override;

 private:
  Vec2 position_;
};

// ---- easing: the wrapped action's progress bent by a curve that starts at 0 and ends at 1

class EaseAction : public IntervalAction {
 public:
  explicit EaseAction(std::shared_ptr<FiniteTimeAction> inner);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  const std::shared_ptr<FiniteTimeAction>& inner() const { return inner_; }

 protected:
  virtual float ease(float t) const = 0;
  std::shared_ptr<FiniteTimeAction> inner_;
};

// Slow start: t to the power of rate.
class EaseIn : public EaseAction {
 public:
  EaseIn(std::shared_ptr<FiniteTimeAction> inner, float rate)
      : EaseAction(std::move(inner)), rate_(rate) {}
  static std::shared_ptr<EaseIn> create(std::shared_ptr<FiniteTimeAction> inner, float rate);
  std::shared_ptr<Action> clone() const override;

 protected:
  float ease(float t) const override;
  float rate_;
};

// Slow end: t to the power of 1 / rate.
class EaseOut : public EaseAction {
 public:
  EaseOut(std::shared_ptr<FiniteTimeAction> inner, float rate)
      : EaseAction(std::move(inner)), rate_(rate) {}
  static std::shared_ptr<EaseOut> create(std::shared_ptr<FiniteTimeAction> inner, float rate);
  std::shared_ptr<Action> clone() const override;

 protected:
  float ease(float t) const override;
  float rate_;
};

// Slow start and end, halfway at half time.
class EaseInOut : public EaseAction {
 public:
  EaseInOut(std::shared_ptr<FiniteTimeAction> inner, float rate)
      : EaseAction(std::move(inner)), rate_(rate) {}
  static std::shared_ptr<EaseInOut> create(std::shared_ptr<FiniteTimeAction> inner, float rate);
  std::shared_ptr<Action> clone() const override;

 protected:
  float ease(float t) const override;
  float rate_;
};

class EaseSineOut : public EaseAction {
 public:
  explicit EaseSineOut(std::shared_ptr<FiniteTimeAction> inner) : EaseAction(std::move(inner)) {}
  static std::shared_ptr<EaseSineOut> create(std::shared_ptr<FiniteTimeAction> inner);
  std::shared_ptr<Action> clone() const override;

 protected:
  float ease(float t) const override;
};

}  // namespace vantorra
