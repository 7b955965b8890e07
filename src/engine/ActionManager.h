#pragma once

#include <memory>
#include <vector>

namespace vantorra {

class Action;
class Node;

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
