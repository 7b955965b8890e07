#pragma once

#include <memory>
#include <vector>

#include "engine/Layer.h"

namespace vantorra::test {

// A full-screen layer that claims every finger at its priority and counts what reaches it, as a
// modal screen or the screen beneath a control does.
class TouchCatcher : public Layer {
 public:
  static std::shared_ptr<TouchCatcher> create(int priority, bool swallows) {
    auto layer = std::make_shared<TouchCatcher>();
    layer->setTouchEnabled(true, priority, swallows);
    return layer;
  }
  bool touchBegan(Touch& touch) override {
    if (!touch.isGesture()) ++began;
    return true;
  }
  void touchMoved(Touch&) override { ++moved; }
  void touchEnded(Touch&) override { ++ended; }
  void touchCancelled(Touch&) override { ++cancelled; }

  int began = 0;
  int moved = 0;
  int ended = 0;
  int cancelled = 0;
};

// A full-screen layer that receives every unclaimed touch at once, as a pinching map does.
class MultiTouchCatcher : public Layer {
 public:
  static std::shared_ptr<MultiTouchCatcher> create() {
    auto layer = std::make_shared<MultiTouchCatcher>();
    layer->setMultiTouchEnabled(true);
    return layer;
  }
  void touchesBegan(const std::vector<Touch*>& t) override { record(began, t); }
  void touchesMoved(const std::vector<Touch*>& t) override {
    record(moved, t);
    if (t.size() == 2) spreads.push_back(t[0]->location.distance(t[1]->location));
  }
  void touchesEnded(const std::vector<Touch*>& t) override { record(ended, t); }
  void touchesCancelled(const std::vector<Touch*>& t) override { record(cancelled, t); }

  // The number of touches of each call.
  std::vector<size_t> began, moved, ended, cancelled;
  std::vector<float> spreads;

 private:
  static void record(std::vector<size_t>& calls, const std::vector<Touch*>& t) {
    calls.push_back(t.size());
  }
};

}  // namespace vantorra::test
