#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantorra {

class Node;

// Timers of nodes. A timer runs while its node is in the running scene and pauses otherwise.
// A timer shorter than a frame fires as often as its interval passed, so time is not lost.
class Scheduler {
 public:
  using Fn = std::function<void(float)>;
  static constexpr unsigned kRepeatForever = 0xffffffffu;

  // Fires after `delay`, then every `interval` (0: every frame), 1 + `repeat` times in all.
  // Scheduling a key that the node already has replaces it: a timer is never doubled.
  // Scheduled from a timer's callback, it counts from the moment that callback was due, so a
  // timer that sets itself again from its callback keeps its pace.
  void schedule(Node* target, const std::string& key, Fn fn, float interval, unsigned repeat,
                float delay);
  void unschedule(const Node* target, const std::string& key);
  void unscheduleAll(const Node* target);
  bool isScheduled(const Node* target, const std::string& key) const;

  // Timers that belong to no node (the engine's own duties); they never pause.
  void scheduleGlobal(const std::string& key, Fn fn, float interval);
  void unscheduleGlobal(const std::string& key);

  void tick(float dt);
  size_t size() const { return timers_.size(); }

 private:
  struct Timer {
    Node* target = nullptr;  // null for global timers
    std::weak_ptr<Node> alive;
    std::string key;
    Fn fn;
    float interval = 0;
    unsigned repeatsLeft = 0;
    float delay = 0;
    float elapsed = 0;
    bool delayed = false;
    bool removed = false;
    unsigned setInTick = 0;  // the tick during which it was last scheduled, if any
  };
  std::shared_ptr<Timer> find(const Node* target, const std::string& key) const;
  void fire(const std::shared_ptr<Timer>& timer, float dt);

  std::vector<std::shared_ptr<Timer>> timers_;
  float firingLate_ = 0;  // while a callback runs: how long ago it was due
  unsigned tickSerial_ = 0;
  bool ticking_ = false;
};

}  // namespace vantorra
