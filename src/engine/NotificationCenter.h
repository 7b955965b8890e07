#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantorra {

class Node;

// Named broadcasts inside the process. Observers are removed by owner; an observer whose owner
// node has gone is dropped on the next post.
class NotificationCenter {
 public:
  using Fn = std::function<void(const std::string& name, const void* object)>;
  static NotificationCenter& instance();
  void addObserver(const void* owner, const std::string& name, Fn fn,
                   std::weak_ptr<const void> alive = {});
  void removeObserver(const void* owner, const std::string& name);
  void removeAllObservers(const void* owner);
  void post(const std::string& name, const void* object = nullptr);
  size_t observerCount(const std::string& name) const;

 private:
  struct Observer {
    const void* owner;
    std::string name;
    Fn fn;
    std::weak_ptr<const void> alive;
    bool tracked;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace vantorra
