#pragma once

#include <memory>
#include <vector>

#include "engine/FiniteTimeAction.h"
#include "engine/PartsAction.h"

namespace vantorra {

class Node;

// Its parts together; it lasts as long as the longest.
class Spawn : public PartsAction<Spawn> {
 public:
  explicit Spawn(FiniteActions parts);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  std::vector<bool> ended_;
  bool started_ = false;
};

}  // namespace vantorra
