/*
 * Routes touches and wheel turns to registered handlers, kept in a list sorted by priority. The
 * four phase calls share dispatch, which walks a snapshot: single-touch handlers first, then the
 * others with the touches that are left. Handlers may call back into this class, so depth_ counts
 * the running walks, removals only set a flag and additions wait in pending_. When the outermost
 * walk ends, flushPending brings the list up to date.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Node.h"

namespace vantorra {

std::shared_ptr<TouchDispatcher::Entry> TouchDispatcher::makeEntry(Node* owner, int priority) {
  auto e = std::make_shared<Entry>();
  e->handle = next_++;
  e->owner = owner;
  // The owner must already be held by a shared_ptr here; otherwise the weak pointer is empty,
  // counts as expired, and the handler is never called.
  if (owner) e->alive = owner->weak_from_this();
  e->priority = priority;
  return e;
}

TouchDispatcher::Handle TouchDispatcher::addTargeted(Node* owner, int priority, bool swallows,
                                                     TargetedHandler handler) {
  auto e = makeEntry(owner, priority);
  e->swallows = swallows;
  e->targetedFns = std::move(handler);
  Handle handle = e->handle;
  insert(std::move(e));
  return handle;
}

TouchDispatcher::Handle TouchDispatcher::addStandard(Node* owner, int priority,
                                                     StandardHandler handler) {
  auto e = makeEntry(owner, priority);
  e->targeted = false;
  e->standardFns = std::move(handler);
  Handle handle = e->handle;
  insert(std::move(e));
  return handle;
}

void TouchDispatcher::insert(std::shared_ptr<Entry> entry) {
  if (depth_ > 0) {
    pending_.push_back(std::move(entry));
    return;
  }
  // Before the handlers of the same priority: the newest screen is offered a touch first.
  auto at = std::find_if(entries_.begin(), entries_.end(),
                         [&](const auto& e) { return e->priority >= entry->priority; });
  // With priorities -1, 0 and 5 in the list, a new 0 goes in right after the -1, ahead of the
  // older 0.
  entries_.insert(at, std::move(entry));
}

// Runs only at depth 0; at any other depth insert would put the entries straight back into
// pending_. They go in by order of arrival, so the newest of equal priority still ends up first.
void TouchDispatcher::flushPending() {
  std::erase_if(entries_, [](const auto& e) { return e->removed; });
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& e : pending) {
    if (!e->removed) insert(std::move(e));
  }
}

void TouchDispatcher::remove(Handle handle) {
  for (auto* list : {&entries_, &pending_}) {
    for (auto& e : *list) {
      // The running snapshot shares these entries, so the flag takes effect at once, even in the
      // middle of a walk.
      if (e->handle == handle) e->removed = true;
    }
  }
  if (depth_ == 0) flushPending();
}

// Owners are compared by address only. A null owner removes all the handlers that were added
// without one.
void TouchDispatcher::removeAll(const Node* owner) {
  for (auto* list : {&entries_, &pending_}) {
    for (auto& e : *list) {
      if (e->owner == owner) e->removed = true;
    }
  }
  if (depth_ == 0) flushPending();
}

bool TouchDispatcher::has(Handle handle) const {
  for (const auto* list : {&entries_, &pending_}) {
    for (const auto& e : *list) {
      if (e->handle == handle && !e->removed) return true;
    }
  }
  return false;
}

size_t TouchDispatcher::targetedCount() const {
  return static_cast<size_t>(std::count_if(
      entries_.begin(), entries_.end(), [](const auto& e) { return e->targeted && !e->removed; }));
}

// Handlers without an owner stay usable until they are removed; the rest also need their owner
// alive.
bool TouchDispatcher::usable(const Entry& e) {
  return !e.removed && (!e.owner || !e.alive.expired());
}

void TouchDispatcher::began(std::vector<Touch*> touches) {
  dispatch(Phase::kBegan, std::move(touches));
}
void TouchDispatcher::moved(std::vector<Touch*> touches) {
  dispatch(Phase::kMoved, std::move(touches));
}
void TouchDispatcher::ended(std::vector<Touch*> touches) {
  dispatch(Phase::kEnded, std::move(touches));
}
void TouchDispatcher::cancelled(std::vector<Touch*> touches) {
  dispatch(Phase::kCancelled, std::move(touches));
}

void TouchDispatcher::dispatch(Phase phase, std::vector<Touch*> touches) {
  if (!enabled_ || touches.empty()) return;
  ++depth_;
  // The snapshot holds every entry alive while handlers add and remove others.
  auto snapshot = entries_;
  for (auto& entry : snapshot) {
    if (touches.empty()) break;
    Entry& e = *entry;
    if (!e.targeted) continue;
    for (auto it = touches.begin(); it != touches.end();) {
      // Checked again for each touch, since the handler may have removed itself or lost its owner
      // during the previous one.
      if (!usable(e)) break;
      Touch* touch = *it;
      bool claim = false;
      if (phase == Phase::kBegan) {
        if (e.targetedFns.began && e.targetedFns.began(*touch)) {
          // The id is remembered, not the pointer, so later phases find the claim by the finger's
          // number.
          e.claimed.push_back(touch->id);
          claim = true;
        }
      } else {
        auto found = std::find(e.claimed.begin(), e.claimed.end(), touch->id);
        if (found != e.claimed.end()) {
          claim = true;
          // The claim is dropped before the callback runs, so a nested dispatch from inside it
          // does not find the finished touch still claimed.
          if (phase != Phase::kMoved) e.claimed.erase(found);
          const auto& fn = phase == Phase::kMoved   ? e.targetedFns.moved
                           : phase == Phase::kEnded ? e.targetedFns.ended
                                                    : e.targetedFns.cancelled;
          if (fn) fn(*touch);
        }
      }
      if (claim && e.swallows) {
        // A swallowed touch leaves the local list, so later handlers do not see it. A claim
        // without swallowing lets it go on, even to the multi-touch handlers.
        it = touches.erase(it);
      } else {
        ++it;
      }
    }
  }
  if (!touches.empty()) {
    for (auto& entry : snapshot) {
      Entry& e = *entry;
      if (e.targeted || !usable(e)) continue;
      const auto& fn = phase == Phase::kBegan   ? e.standardFns.began
                       : phase == Phase::kMoved ? e.standardFns.moved
                       : phase == Phase::kEnded ? e.standardFns.ended
                                                : e.standardFns.cancelled;
      if (fn) fn(touches);
    }
  }
  if (--depth_ == 0) flushPending();
}

bool TouchDispatcher::wheel(Touch& probe, Vec2 amount) {
  // Answering true while disabled keeps the caller from turning the wheel into a pinch.
  if (!enabled_) return true;
  ++depth_;
  bool taken = false;
  auto snapshot = entries_;
  for (auto& entry : snapshot) {
    Entry& e = *entry;
    if (!e.targeted || !usable(e) || !e.targetedFns.began) continue;
    // The probe asks began whether the handler wants this point. The claim is not recorded in
    // claimed, so cancelled is called directly to close what began opened.
    if (!e.targetedFns.began(probe)) continue;
    if (e.targetedFns.wheel) {
      e.targetedFns.wheel(probe, amount);
      if (usable(e) && e.targetedFns.cancelled) e.targetedFns.cancelled(probe);
      taken = true;
      break;
    }
    if (usable(e) && e.targetedFns.cancelled) e.targetedFns.cancelled(probe);
    // A swallowing handler that cannot scroll still blocks those behind it, and the wheel counts
    // as taken.
    if (e.swallows) {
      taken = true;
      break;
    }
  }
  if (--depth_ == 0) flushPending();
  return taken;
}

}  // namespace vantorra
