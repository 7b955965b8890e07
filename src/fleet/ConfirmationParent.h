#pragma once

#include <memory>

#include "fleet/OrderConfirmHost.h"

namespace vantorra {

class VTLayer;

// A cabin screen that shows the order confirmation over itself at the end of an order (the seat
// screen in a lease, the upgrade centre in a purchase). Its host makes the confirmation; the
// confirmation's Cancel, and the order hub once it has sent the order, fade it out and remove it.
class ConfirmationParent : public OrderConfirmHost {
 public:
  explicit ConfirmationParent(VTLayer& screen) : screen_(screen) {}
  ~ConfirmationParent() override = default;
  ConfirmationParent(const ConfirmationParent&) = delete;
  ConfirmationParent& operator=(const ConfirmationParent&) = delete;

  // Creates the confirmation once, one level below the screen.
  void loadConfirmBuyPlaneVC();
  // Fades it in to the cover's opacity, or out and then removes it.
  void showConfirmBuyPlaneVC(bool show);
  void CancelFromConfirmBuyPlane() override { showConfirmBuyPlaneVC(false); }
  VTLayer* confirmation() const { return confirmation_.get(); }

 private:
  VTLayer& screen_;
  std::shared_ptr<VTLayer> confirmation_;
};

}  // namespace vantorra
