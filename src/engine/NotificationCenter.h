#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantorra {

class Node;

// Named broadcasts inside the process, without an object: "event_come_to_foreground" after the
// drawing context came back, for one. Observers belong to a node and are removed by it; one
// whose node has gone is never called again and is dropped on the next post.
class NotificationCenter {
 public:
  using Fn = std::function<void()>;
  static NotificationCenter& instance();
  // Observing a name again for the same owner replaces its closure.
  void addObserver(const Node& owner, const std::string& name, Fn fn);
  void removeObserver(const Node& owner, const std::string& name);
  void removeAllObservers(const Node& owner);
  // An observer removed during a post is not called; one added is called from the next post on.
  void post(const std::string& name);
  size_t observerCount(const std::string& name) const;

 private:
  struct Observer {
    const Node* owner;
    std::weak_ptr<const Node> alive;
    std::string name;
    Fn fn;
    bool removed = false;
  };
  // Not removed, and its node still exists (a new node may reuse a dead one's address).
  static bool live(const Observer& o) { return !o.removed && !o.alive.expired(); }
  void removeWhere(const std::function<bool(const Observer&)>& match);
  std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace vantorra
