#pragma once

#include <memory>
#include <vector>

namespace vantorra {

class Node;

// Something that changes a node over time. The action manager steps it once a frame while the
// node is in the running scene, and drops it when it is done or its node has gone.
// One action object runs on one node at a time: to run it again elsewhere, clone it.
class Action {
 public:
  Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;
  virtual ~Action() = default;
  virtual void startWithTarget(Node* target) {
    target_ = target;
    ++runs_;
  }
  virtual void step(float dt) = 0;
  virtual bool isDone() const = 0;
  virtual void stop() {
    target_ = nullptr;
    ++runs_;
  }
  // A fresh copy of what it does (not its tag, not where it is), ready to run on any node.
  virtual std::shared_ptr<Action> clone() const = 0;
  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int t) { tag_ = t; }

 protected:
  // Changes on every start and stop. A composite that called into its parts compares it with the
  // value it had before, to learn whether a callback stopped or restarted it meanwhile.
  unsigned runs() const { return runs_; }

  Node* target_ = nullptr;
  int tag_ = -1;

 private:
  friend class ActionManager;
  unsigned runs_ = 0;
};

// A fresh copy that keeps its type, for building sequences out of copies: cloneAction(fade).
template <class T>
std::shared_ptr<T> cloneAction(const std::shared_ptr<T>& action) {
  return action ? std::static_pointer_cast<T>(action->clone()) : nullptr;
}

// An action of a fixed duration; update(t) receives the fraction 0..1 of it that has passed.
// Sequences, repeats and easing drive their parts through update alone, never through step.
class FiniteTimeAction : public Action {
 public:
  explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
  float duration() const { return duration_; }
  void setDuration(float d) { duration_ = d < 0 ? 0 : d; }
  virtual void update(float t) = 0;

  // A frame that ends on a boundary (an action's end, a part's, a round's) must count as having
  // reached it, although the times went through float arithmetic on their way. Relative.
  static constexpr double kBoundarySlack = 1e-6;

 protected:
  float duration_;
};

class IntervalAction : public FiniteTimeAction {
 public:
  explicit IntervalAction(float duration) : FiniteTimeAction(duration) {}
  void startWithTarget(Node* target) override;
  // The first step shows the start (t = 0); each later step advances by its dt.
  void step(float dt) override;
  bool isDone() const override { return elapsed_ + duration_ * kBoundarySlack >= duration_; }
  float elapsed() const { return static_cast<float>(elapsed_); }

 protected:
  // Double: long actions summed from many short frames must not drift.
  double elapsed_ = 0;
  bool firstTick_ = true;
};

// An action that happens at once, on its first step.
class InstantAction : public FiniteTimeAction {
 public:
  InstantAction() : FiniteTimeAction(0) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
  }
  void step(float) override {
    done_ = true;
    update(1);
  }
  bool isDone() const override { return done_; }

 private:
  bool done_ = false;
};

class ActionManager {
 public:
  // Starts the action on the node. False, and nothing runs, when it is already running.
  bool add(std::shared_ptr<Action> action, Node* target);
  void remove(Action* action);
  void removeAll(const Node* target);
  void removeByTag(int tag, const Node* target);
  Action* byTag(int tag, const Node* target) const;
  // Running actions, counting those paused while their node is out of the running scene.
  int count(const Node* target) const;
  bool isRunning(const Action* action) const;
  void tick(float dt);

 private:
  struct Entry {
    Node* target;
    std::weak_ptr<Node> alive;
    std::shared_ptr<Action> action;
    bool removed = false;
  };
  // Not removed, and its node still exists (a new node may reuse a dead one's address).
  static bool live(const Entry& e) { return !e.removed && !e.alive.expired(); }
  void drop(Entry& e);
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace vantorra
