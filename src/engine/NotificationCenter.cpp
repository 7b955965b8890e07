/*
 * Calls the closures registered under a name, in the order they were added. Observer records are
 * shared: post() walks a copy of the list, so closures may add or remove observers meanwhile, and
 * a removal shows through the record's flag.
 */
#include "engine/NotificationCenter.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Node.h"

namespace vantorra {

NotificationCenter& NotificationCenter::instance() {
  static NotificationCenter center;
  return center;
}

void NotificationCenter::addObserver(const Node& owner, const std::string& name, Fn fn) {
  for (auto& o : observers_) {
    // A record left by a dead node at the same address is not reused.
    if (live(*o) && o->owner == &owner && o->name == name) {
      o->fn = std::move(fn);
      return;
    }
  }
  // The owner must already be held by a shared_ptr. In its constructor weak_from_this() is empty,
  // and the observer would count as dead at once.
  observers_.push_back(
      std::make_shared<Observer>(Observer{&owner, owner.weak_from_this(), name, std::move(fn)}));
}

void NotificationCenter::removeWhere(const std::function<bool(const Observer&)>& match) {
  for (auto& o : observers_) {
    // Mark before erasing: a post in progress still holds the record and checks this flag.
    if (match(*o)) o->removed = true;
  }
  std::erase_if(observers_, [](const auto& o) { return !live(*o); });
}

void NotificationCenter::removeObserver(const Node& owner, const std::string& name) {
  removeWhere([&](const Observer& o) { return o.owner == &owner && o.name == name; });
}

void NotificationCenter::removeAllObservers(const Node& owner) {
  removeWhere([&](const Observer& o) { return o.owner == &owner; });
}

void NotificationCenter::post(const std::string& name) {
  auto snapshot = observers_;
  for (auto& o : snapshot) {
    if (!live(*o) || o->name != name) continue;
    // A copy: the observer may replace its own closure while it runs.
    Fn fn = o->fn;
    fn();
  }
  std::erase_if(observers_, [](const auto& o) { return !live(*o); });
}

size_t NotificationCenter::observerCount(const std::string& name) const {
  return static_cast<size_t>(
      std::count_if(observers_.begin(), observers_.end(),
                    [&](const auto& o) { return live(*o) && o->name == name; }));
}

}  // namespace vantorra
