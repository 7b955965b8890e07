/*
 * Turns frame time into progress from 0 to 1 for interval actions, and keeps the list of running
 * actions that tick steps. Removal marks an entry and stops its action; the entry leaves the list
 * at the end of a tick, so the lookups pass over marked entries.
 */
#include "engine/Action.h"

#include <algorithm>

#include "engine/Node.h"

namespace vantorra {

void IntervalAction::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
}

void IntervalAction::step(float dt) {
  // The first frame only starts the clock, so an action begins where it was set up.
  if (firstTick_) {
    firstTick_ = false;
    elapsed_ = 0;
  } else {
    elapsed_ += dt;
  }
  // With a duration of 2, 0.5 elapsed gives 0.25. A duration of zero or less goes straight to 1
  // and avoids the division.
  float t = duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
  update(t);
}

void ActionManager::add(std::shared_ptr<Action> action, Node* target) {
  auto entry = std::make_shared<Entry>();
  entry->target = target;
  // The weak reference tells tick that the node has been destroyed, which the raw pointer cannot.
  entry->alive = target->weak_from_this();
  entry->action = std::move(action);
  entry->action->startWithTarget(target);
  entries_.push_back(std::move(entry));
}

void ActionManager::remove(Action* action) {
  for (auto& e : entries_) {
    if (!e->removed && e->action.get() == action) {
      e->removed = true;
      e->action->stop();
    }
  }
}

void ActionManager::removeAll(const Node* target) {
  for (auto& e : entries_) {
    if (!e->removed && e->target == target) {
      e->removed = true;
      e->action->stop();
    }
  }
}

void ActionManager::removeByTag(int tag, const Node* target) {
  for (auto& e : entries_) {
    if (!e->removed && e->target == target && e->action->tag() == tag) {
      e->removed = true;
      e->action->stop();
      return;
    }
  }
}

Action* ActionManager::byTag(int tag, const Node* target) const {
  for (const auto& e : entries_) {
    if (!e->removed && e->target == target && e->action->tag() == tag) return e->action.get();
  }
  return nullptr;
}

int ActionManager::count(const Node* target) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
    return !e->removed && e->target == target;
  }));
}

bool ActionManager::isRunning(const Action* action) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return !e->removed && e->action.get() == action; });
}

void ActionManager::tick(float dt) {
  // A step may add entries, which could invalidate iterators into entries_. The copy shares the
  // entries themselves, so removal marks set meanwhile still show here.
  auto snapshot = entries_;
  for (auto& e : snapshot) {
    if (e->removed) continue;
    if (e->alive.expired()) {
      e->removed = true;
      continue;
    }
    if (!e->target->isRunning()) continue;
    // Keep the action alive through its own step: a callback inside it may stop it.
    std::shared_ptr<Action> action = e->action;
    action->step(dt);
    // If the step removed this entry, stop has already run and must not run twice.
    if (!e->removed && action->isDone()) {
      e->removed = true;
      action->stop();
    }
  }
  std::erase_if(entries_, [](const auto& e) { return e->removed; });
}

}  // namespace vantorra
