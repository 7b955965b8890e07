#include "engine/ActionManager.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/Action.h"
#include "engine/Node.h"

namespace vantorra {

bool ActionManager::add(std::shared_ptr<Action> action, Node* target) {
  if (!action || !target) return false;
  if (isRunning(action.get())) {
    std::fprintf(stderr, "an action runs on one node at a time: run a clone of it instead\n");
    return false;
  }
  auto entry = std::make_shared<Entry>();
  entry->target = target;
  entry->alive = target->weak_from_this();
  entry->action = std::move(action);
  entries_.push_back(entry);
  entry->action->startWithTarget(target);
  return true;
}

void ActionManager::drop(Entry& e) {
  if (e.removed) return;
  e.removed = true;
  if (e.alive.expired()) {
    // Its node is gone: nothing may touch it, so the action is only let go of.
    e.action->target_ = nullptr;
    ++e.action->runs_;
  } else {
    e.action->stop();
  }
  // Whatever its callbacks hold goes now; a step under way holds the action itself.
  e.action.reset();
}

void ActionManager::remove(Action* action) {
  for (auto& e : entries_) {
    if (e->action.get() == action) drop(*e);
  }
}

void ActionManager::removeAll(const Node* target) {
  for (auto& e : entries_) {
    if (e->target == target) drop(*e);
  }
}

void ActionManager::removeByTag(int tag, const Node* target) {
  for (auto& e : entries_) {
    if (live(*e) && e->target == target && e->action->tag() == tag) {
      drop(*e);
      return;
    }
  }
}

Action* ActionManager::byTag(int tag, const Node* target) const {
  for (const auto& e : entries_) {
    if (live(*e) && e->target == target && e->action->tag() == tag) return e->action.get();
  }
  return nullptr;
}

int ActionManager::count(const Node* target) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
    return live(*e) && e->target == target;
  }));
}

bool ActionManager::isRunning(const Action* action) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return live(*e) && e->action.get() == action; });
}

void ActionManager::tick(float dt) {
  // Actions started during this tick take their first step in the next one.
  auto snapshot = entries_;
  for (auto& e : snapshot) {
    if (e->removed) continue;
    if (e->alive.expired()) {
      drop(*e);
      continue;
    }
    if (!e->target->isRunning()) continue;
    // Keep the action alive through its own step: a callback inside it may stop it.
    std::shared_ptr<Action> action = e->action;
    action->step(dt);
    if (!e->removed && action->isDone()) drop(*e);
  }
  std::erase_if(entries_, [](const auto& e) { return e->removed; });
}

}  // namespace vantorra
