#pragma once

#include <memory>
#include <utility>

#include "engine/FiniteTimeAction.h"
#include "engine/IntervalAction.h"

namespace vantorra {

// An action made of parts, one after another or together: the parts (null ones left out), how
// it is made from them and how it is copied. `Self` is the action itself.
template <class Self>
class PartsAction : public IntervalAction {
 public:
  static std::shared_ptr<Self> create(FiniteActions parts) {
    return std::make_shared<Self>(std::move(parts));
  }
  template <class... Parts>
  requires FiniteTimeParts<Parts...>
  static std::shared_ptr<Self> create(Parts&&... parts) {
    return create(FiniteActions{std::forward<Parts>(parts)...});
  }
  std::shared_ptr<Action> clone() const override { return create(clonesOf(parts_)); }

 protected:
  explicit PartsAction(FiniteActions parts)
      : IntervalAction(0), parts_(withoutNulls(std::move(parts))) {}

  FiniteActions parts_;
};

}  // namespace vantorra
