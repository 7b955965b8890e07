#include "engine/NotificationCenter.h"

#include <algorithm>

namespace vantorra {

NotificationCenter& NotificationCenter::instance() {
  static NotificationCenter center;
  return center;
}

void NotificationCenter::addObserver(const void* owner, const std::string& name, Fn fn,
                                     std::weak_ptr<const void> alive) {
  for (auto& o : observers_) {
    if (!o->removed && o->owner == owner && o->name == name) {
      o->fn = std::move(fn);
      return;
    }
  }
  bool tracked = !alive.expired();
  observers_.push_back(
      std::make_shared<Observer>(Observer{owner, name, std::move(fn), std::move(alive), tracked}));
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
  for (auto& o : observers_) {
    if (o->owner == owner && o->name == name) o->removed = true;
  }
  std::erase_if(observers_, [](const auto& o) { return o->removed; });
}

void NotificationCenter::removeAllObservers(const void* owner) {
  for (auto& o : observers_) {
    if (o->owner == owner) o->removed = true;
  }
  std::erase_if(observers_, [](const auto& o) { return o->removed; });
}

void NotificationCenter::post(const std::string& name, const void* object) {
  auto snapshot = observers_;
  for (auto& o : snapshot) {
    if (o->removed || o->name != name) continue;
    if (o->tracked && o->alive.expired()) {
      o->removed = true;
      continue;
    }
    Fn fn = o->fn;
    fn(name, object);
  }
  std::erase_if(observers_, [](const auto& o) { return o->removed; });
}

size_t NotificationCenter::observerCount(const std::string& name) const {
  return static_cast<size_t>(
      std::count_if(observers_.begin(), observers_.end(),
                    [&](const auto& o) { return !o->removed && o->name == name; }));
}

}  // namespace vantorra
