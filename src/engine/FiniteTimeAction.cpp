/*
 * Helpers for lists of action parts: one drops the null entries, the other clones in order.
 */
#include "engine/FiniteTimeAction.h"

namespace vantorra {

FiniteActions withoutNulls(FiniteActions parts) {
  std::erase(parts, nullptr);
  return parts;
}

FiniteActions clonesOf(const FiniteActions& parts) {
  FiniteActions copies;
  for (const auto& p : parts) copies.push_back(cloneAction(p));
  return copies;
}

}  // namespace vantorra
