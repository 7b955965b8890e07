#pragma once

#include <memory>
#include <vector>

namespace vantorra {

class Node;

// Something that changes a node over time. The action manager steps it once a frame while the
// node is in the running scene, and drops it when it is done or its node has gone.
class Action {
 public:
  virtual ~Action() = default;
  virtual void startWithTarget(Node* target) { target_ = target; }
  virtual void step(float dt) = 0;
  virtual bool isDone() const = 0;
  virtual void stop() { target_ = nullptr; }
  // A fresh copy that can run on another node (sequences and repeats restart their parts).
  virtual std::shared_ptr<Action> clone() const = 0;
  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int t) { tag_ = t; }

 protected:
  Node* target_ = nullptr;
  int tag_ = -1;
};

// An action of a fixed duration; update(t) receives the fraction 0..1 of it that has passed.
class FiniteTimeAction : public Action {
 public:
  explicit FiniteTimeAction(float duration) : duration_(duration) {}
  float duration() const { return duration_; }
  void setDuration(float d) { duration_ = d; }
  virtual void update(float t) = 0;

 protected:
  float duration_;
};

class IntervalAction : public FiniteTimeAction {
 public:
  explicit IntervalAction(float duration) : FiniteTimeAction(duration) {}
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return elapsed_ >= duration_; }
  float elapsed() const { return elapsed_; }

 protected:
  float elapsed_ = 0;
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
    update(1);
    done_ = true;
  }
  bool isDone() const override { return done_; }

 private:
  bool done_ = false;
};

class ActionManager {
 public:
  void add(std::shared_ptr<Action> action, Node* target);
  void remove(Action* action);
  void removeAll(const Node* target);
  void removeByTag(int tag, const Node* target);
  Action* byTag(int tag, const Node* target) const;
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
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace vantorra
