#pragma once

#include <cstdint>
#include <memory>

#include "engine/IntervalAction.h"

namespace vantorra {

class Node;

// From the opacity the node has when the action starts to the given one (0..255).
class FadeTo : public IntervalAction {
 public:
  FadeTo(float duration, uint8_t opacity) : IntervalAction(duration), to_(opacity) {}
  static std::shared_ptr<FadeTo> create(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 private:
  uint8_t to_;
  uint8_t from_ = 255;
};

}  // namespace vantorra
