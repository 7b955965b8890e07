#pragma once

#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Action.h"

namespace vantorra {

// An action of a fixed duration; update(t) receives the fraction 0..1 of it that has passed.
// Sequences, repeats and easing drive their parts through update alone, never through step.
class FiniteTimeAction : public Action {
 public:
  explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
  float duration() const { return duration_; }
  void setDuration(float d) { duration_ = d < 0 ? 0 : d; }
  virtual void update(float t) = 0;

  // A frame that ends on a boundary (an action's end, a part's, a round's) must count as having
  // reached it, although the times went through float arithmetic on their way. Relative.
  static constexpr double kBoundarySlack = 1e-6;
  // How far a frame at fraction t reaches, `now` of `total` (in any unit): with the slack, and
  // past every boundary once t reaches the end.
  static double reachedAt(float t, double now, double total) {
    return t >= 1 ? std::numeric_limits<double>::infinity() : now + total * kBoundarySlack;
  }

 protected:
  float duration_;
};

using FiniteActions = std::vector<std::shared_ptr<FiniteTimeAction>>;

template <class... Parts>
concept FiniteTimeParts = (std::is_convertible_v<Parts, std::shared_ptr<FiniteTimeAction>> && ...);

// The parts without the null ones (a missing part is left out rather than run).
FiniteActions withoutNulls(FiniteActions parts);
// Fresh copies of the parts, in order.
FiniteActions clonesOf(const FiniteActions& parts);

}  // namespace vantorra
