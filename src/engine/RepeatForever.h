#pragma once

#include <memory>

#include "engine/Action.h"
#include "engine/FiniteTimeAction.h"

namespace vantorra {

class Node;

// The action again and again until stopped. Time left over at the end of one round goes to the
// next, so the rounds keep their exact period however the frames fall. An action of no duration
// runs once a frame.
class RepeatForever : public Action {
 public:
  explicit RepeatForever(std::shared_ptr<FiniteTimeAction> action) : inner_(std::move(action)) {}
  static std::shared_ptr<RepeatForever> create(std::shared_ptr<FiniteTimeAction> action);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  void stop() override;
  std::shared_ptr<Action> clone() const override;

 private:
  std::shared_ptr<FiniteTimeAction> inner_;
  double elapsed_ = 0;  // within the current round
  bool firstTick_ = true;
};

}  // namespace vantorra
