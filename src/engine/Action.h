#pragma once

#include <memory>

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

}  // namespace vantorra
