#pragma once

#include <memory>
#include <vector>

#include "engine/FiniteTimeAction.h"
#include "engine/PartsAction.h"

namespace vantorra {

class Node;

// Its parts one after another. Every part runs exactly once and in order, instant ones too, also
// when one frame spans several parts; the time a part leaves over goes to the next. A part starts
// when its time comes, so a MoveBy after a MoveTo starts where the MoveTo ended.
class Sequence : public PartsAction<Sequence> {
 public:
  explicit Sequence(FiniteActions parts);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  std::vector<double> ends_;  // when each part ends, from the start of the sequence
  size_t current_ = 0;        // the first part that has not ended
  bool currentStarted_ = false;
};

}  // namespace vantorra
