#pragma once

#include "core/ui/MessageCloseTarget.h"

namespace vantorra {

// What the selling pop-up needs of the aircraft screen that opens it (as its child tagged
// TAG_SCREEN_2, itself the hub's TAG_SCREEN_1). Closing notice 45 (sold) or 46 (on the market)
// reaches the host's ChangeViewByMessageClose, which hides the pop-up and shows what is left.
class SellPlaneHost : public MessageCloseTarget {
 public:
  // The pop-up's exit: the back sound, and the pop-up faded out.
  virtual void CloseSellThisPlane() = 0;
};

}  // namespace vantorra
