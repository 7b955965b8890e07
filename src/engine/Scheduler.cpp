#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Node.h"

namespace vantorra {

namespace {
// A stalled frame may not replay an unbounded backlog of short timers.
constexpr int kMaxFiresPerFrame = 120;
}  // namespace

std::shared_ptr<Scheduler::Timer> Scheduler::find(const Node* target,
                                                  const std::string& key) const {
  for (const auto& t : timers_) {
    if (!t->removed && t->target == target && t->key == key) return t;
  }
  return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, Fn fn, float interval,
                         unsigned repeat, float delay) {
  auto timer = find(target, key);
  if (!timer) {
    timer = std::make_shared<Timer>();
    timer->target = target;
    if (target) timer->alive = target->weak_from_this();
    timer->key = key;
    timers_.push_back(timer);
  }
  timer->fn = std::move(fn);
  timer->interval = std::max(0.0f, interval);
  timer->repeatsLeft = repeat;
  timer->delay = std::max(0.0f, delay);
  timer->delayed = delay > 0;
  timer->elapsed = firingLate_;
  // Its time this frame is already counted: a later turn in the same tick must not add dt.
  timer->setInTick = ticking_ ? tickSerial_ : 0;
}

void Scheduler::unschedule(const Node* target, const std::string& key) {
  if (auto t = find(target, key)) {
    t->removed = true;
    t->fn = nullptr;  // what the callback holds goes now, not at the next frame
  }
}

void Scheduler::unscheduleAll(const Node* target) {
  for (auto& t : timers_) {
    if (t->target == target) {
      t->removed = true;
      t->fn = nullptr;
    }
  }
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
  return find(target, key) != nullptr;
}

void Scheduler::scheduleGlobal(const std::string& key, Fn fn, float interval) {
  schedule(nullptr, key, std::move(fn), interval, kRepeatForever, 0);
}

void Scheduler::unscheduleGlobal(const std::string& key) {
  unschedule(nullptr, key);
}

void Scheduler::fire(const std::shared_ptr<Timer>& timer, float dt) {
  // Hold the callable: the callback may reschedule or unschedule its own key.
  Fn fn = timer->fn;
  if (timer->repeatsLeft != kRepeatForever) {
    if (timer->repeatsLeft == 0) {
      timer->removed = true;
      timer->fn = nullptr;
    } else {
      --timer->repeatsLeft;
    }
  }
  float outer = firingLate_;
  firingLate_ = timer->elapsed;
  if (fn) fn(dt);
  firingLate_ = outer;
}

void Scheduler::tick(float dt) {
  ++tickSerial_;
  ticking_ = true;
  auto snapshot = timers_;
  for (auto& timer : snapshot) {
    if (timer->removed || timer->setInTick == tickSerial_) continue;
    if (timer->target) {
      if (timer->alive.expired()) {
        timer->removed = true;
        timer->fn = nullptr;
        continue;
      }
      if (!timer->target->isRunning()) continue;
    }
    timer->elapsed += dt;
    if (timer->delayed) {
      if (timer->elapsed < timer->delay) continue;
      timer->elapsed -= timer->delay;
      timer->delayed = false;
      float late = timer->elapsed;
      fire(timer, timer->delay + late);
      if (timer->removed || timer->delayed) continue;
      // Every frame from the next one on; or the rounds that fell into the rest of this frame.
      if (timer->interval <= 0) {
        timer->elapsed = 0;
        continue;
      }
    }
    if (timer->interval <= 0) {
      float elapsed = timer->elapsed;
      timer->elapsed = 0;
      fire(timer, elapsed);
      continue;
    }
    Timer* raw = timer.get();
    for (int n = 0; n < kMaxFiresPerFrame && !raw->removed && raw->elapsed >= raw->interval; ++n) {
      raw->elapsed -= raw->interval;
      float interval = raw->interval;
      fire(timer, interval);
    }
    if (raw->elapsed >= raw->interval) raw->elapsed = 0;
  }
  ticking_ = false;
  std::erase_if(timers_, [](const std::shared_ptr<Timer>& t) { return t->removed; });
}

}  // namespace vantorra
