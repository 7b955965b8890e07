#pragma once

#include <memory>
#include <vector>

#include "engine/FiniteTimeAction.h"
#include "engine/IntervalAction.h"

namespace vantorra {

class Node;

// Its parts together; it lasts as long as the longest.
class Spawn : public IntervalAction {
 public:
  explicit Spawn(FiniteActions parts);
  static std::shared_ptr<Spawn> create(FiniteActions parts);
  template <class... Parts>
  requires FiniteTimeParts<Parts...>
  static std::shared_ptr<Spawn> create(Parts&&... parts) {
    return create(FiniteActions{std::forward<Parts>(parts)...});
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  std::shared_ptr<Action> clone() const override;

 private:
  FiniteActions parts_;
  std::vector<bool> ended_;
  bool started_ = false;
};

}  // namespace vantorra
