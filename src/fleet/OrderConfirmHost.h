#pragma once

namespace vantorra {

// What the order confirmation needs of the screen it is opened over: to be closed again, by its
// Cancel or by the order step.
class OrderConfirmHost {
 public:
  virtual ~OrderConfirmHost() = default;
  virtual void CancelFromConfirmBuyPlane() = 0;
};

}  // namespace vantorra
