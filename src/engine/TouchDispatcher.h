#pragma once

#include <memory>
#include <vector>

#include "engine/Touch.h"

namespace vantorra {

class Node;

// Offers each touch to the single-touch handlers by priority, lower first whatever the z-order
// (a newer handler before an older one of the same priority), then to the multi-touch handlers.
// Handlers may be added or removed from inside a handler: a removed one gets no further call, an
// added one takes part from the next touch on.
class TouchDispatcher {
 public:
  using Handle = int;
  Handle addTargeted(Node* owner, int priority, bool swallows, TargetedHandler handler);
  Handle addStandard(Node* owner, int priority, StandardHandler handler);
  void remove(Handle handle);
  void removeAll(const Node* owner);
  bool has(Handle handle) const;
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }

  void began(std::vector<Touch*> touches);
  void moved(std::vector<Touch*> touches);
  void ended(std::vector<Touch*> touches);
  void cancelled(std::vector<Touch*> touches);
  // The wheel at a point: scrolls the first claiming handler that scrolls; answers false when no
  // swallowing handler took it, so the caller may turn it into a pinch.
  bool wheel(Touch& probe, Vec2 amount);

  size_t targetedCount() const;

 private:
  enum class Phase { kBegan, kMoved, kEnded, kCancelled };
  struct Entry {
    Handle handle = 0;
    const Node* owner = nullptr;
    std::weak_ptr<const Node> alive;
    int priority = 0;
    bool swallows = false;
    bool targeted = true;
    TargetedHandler targetedFns;
    StandardHandler standardFns;
    std::vector<int> claimed;  // touch ids
    bool removed = false;
  };
  void dispatch(Phase phase, std::vector<Touch*> touches);
  std::shared_ptr<Entry> makeEntry(Node* owner, int priority);
  void insert(std::shared_ptr<Entry> entry);
  void flushPending();
  static bool usable(const Entry& e);

  std::vector<std::shared_ptr<Entry>> entries_;
  std::vector<std::shared_ptr<Entry>> pending_;
  Handle next_ = 1;
  int depth_ = 0;
  bool enabled_ = true;
};

}  // namespace vantorra
