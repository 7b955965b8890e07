#include "engine/Sequence.h"

#include <algorithm>
#include <memory>

#include "engine/Node.h"

namespace vantorra {

Sequence::Sequence(FiniteActions parts) : PartsAction(std::move(parts)) {
  double end = 0;
  for (const auto& p : parts_) {
    end += p->duration();
    ends_.push_back(end);
  }
  duration_ = static_cast<float>(end);
}

void Sequence::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::update(float t) {
  if (!target_ || parts_.empty()) return;
  const unsigned run = runs();
  const double total = ends_.back();
  const double now = static_cast<double>(t) * total;
  const double reached = reachedAt(t, now, total);
  while (current_ < parts_.size()) {
    // Held: a callback may drop the last other reference to the part that is running it.
    std::shared_ptr<FiniteTimeAction> part = parts_[current_];
    if (!currentStarted_) {
      currentStarted_ = true;
      part->startWithTarget(target_);
    }
    if (reached >= ends_[current_]) {
      part->update(1);
      // A callback in the part stopped or restarted this sequence: the rest is not ours to run.
      if (runs() != run) return;
      currentStarted_ = false;
      ++current_;
      part->stop();
      continue;
    }
    double begin = current_ == 0 ? 0 : ends_[current_ - 1];
    part->update(static_cast<float>(std::clamp((now - begin) / part->duration(), 0.0, 1.0)));
    return;
  }
}

void Sequence::stop() {
  if (currentStarted_ && current_ < parts_.size()) {
    currentStarted_ = false;
    parts_[current_]->stop();
  }
  IntervalAction::stop();
}

}  // namespace vantorra
