/*
 * Calls the stored function on each update, whatever the progress value; an empty function is
 * skipped, and a clone gets its own copy.
 */
#include "engine/CallFunc.h"

#include <functional>
#include <memory>

namespace vantorra {

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
  return std::make_shared<CallFunc>(std::move(fn));
}

void CallFunc::update(float) {
  if (fn_) fn_();
}

std::shared_ptr<Action> CallFunc::clone() const {
  return create(fn_);
}

}  // namespace vantorra
