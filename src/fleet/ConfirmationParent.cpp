/*
 * Keeps one order confirmation for a cabin screen. Loading asks the screen's host for it and
 * attaches it as a child; showing then fades it in or closes it, and does nothing when none was
 * loaded.
 */
#include "fleet/ConfirmationParent.h"

#include "core/ui/VTLayer.h"
#include "fleet/CabinHost.h"
#include "fleet/CabinScreen.h"

namespace vantorra {
namespace {
constexpr float kFade = 0.2f;
constexpr int kConfirmationZ = 10;
}  // namespace

void ConfirmationParent::loadConfirmBuyPlaneVC() {
  if (confirmation_) return;
  CabinHost* host = cabinHostOf(screen_);
  confirmation_ = host ? host->createOrderConfirmation() : nullptr;
  if (confirmation_) screen_.addChild(confirmation_, kConfirmationZ, cabinScreenLevel(1).tag);
}

void ConfirmationParent::showConfirmBuyPlaneVC(bool show) {
  if (!confirmation_) return;
  if (show) {
    confirmation_->fadeIn(kFade);
  } else {
    screen_.closeChildScreen(confirmation_, kFade);
  }
}

}  // namespace vantorra
