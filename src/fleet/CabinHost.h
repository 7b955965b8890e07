#pragma once

#include <memory>

namespace vantorra {

class SelectSeat;
class VTLayer;

// What the cabin screens (the class partition, the seat screen and the upgrade centre) need of
// the screen that hosts them: the order hub, an aircraft's detail, the fleet list or a route's
// aircraft choice. The cabin screens are the host's children and find it as their parent; a
// parent that is no CabinHost is told nothing.
class CabinHost {
 public:
  virtual ~CabinHost() = default;

  // --- the class partition
  // Closes the partition and opens the seat screen.
  virtual void NextSelectSeatFromSetClass() = 0;
  // Asks whether to drop the order or renovation, and closes the wizard on Yes.
  virtual void CancelFromSetClass() = 0;
  // Back to the catalogue; only an order goes back past the partition.
  virtual void CloseSetClass() {}

  // --- the seat screen
  // Closes the seat screen and opens the partition again.
  virtual void CloseSelectSeat() = 0;
  virtual void CancelFromSelectSeat() = 0;
  // The seat screen's Next, its seat codes packed: a renovation goes on on the seat screen
  // itself; an order's hub overrides this (a purchase goes on to the upgrade centre).
  virtual void NextUpgradePlaneFromSelectSeat(SelectSeat& seats);

  // --- the upgrade centre
  // Leaves the upgrade centre (an aircraft's host refreshes what it shows of the aircraft).
  virtual void CloseUpgradePlane() = 0;
  virtual void CancelFromUpgradePlane() = 0;

  // The order confirmation the seat screen or the upgrade centre opens over itself at the end
  // of an order; null for a host that orders nothing.
  virtual std::shared_ptr<VTLayer> createOrderConfirmation() { return nullptr; }
};

}  // namespace vantorra
