/*
 * Sends Next back to the seat screen for hosts that don't override it.
 */
#include "fleet/CabinHost.h"

#include "fleet/SelectSeat.h"

namespace vantorra {

void CabinHost::NextUpgradePlaneFromSelectSeat(SelectSeat& seats) {
  seats.NextFromSelectSeat();
}

}  // namespace vantorra
