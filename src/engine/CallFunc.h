/*
 * Wraps a function as an instant action, so whatever the function captured by value lives as long
 * as the action or a clone holds it.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/InstantAction.h"

namespace vantorra {

class CallFunc : public InstantAction {
 public:
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  static std::shared_ptr<CallFunc> create(std::function<void()> fn);
  void update(float) override;
  std::shared_ptr<Action> clone() const override;

 private:
  std::function<void()> fn_;
};

}  // namespace vantorra
