/*
 * Opens and closes the cabin screens as children of one host, with a slot for each. CabinWizard
 * does the switching between steps, and RenovationHost answers the screens' calls by passing them
 * to its wizard or by asking the player first.
 */
#include "fleet/CabinWizard.h"

#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/ui/Sound.h"
#include "core/ui/VTLayer.h"
#include "fleet/CabinScreen.h"
#include "fleet/SelectSeat.h"
#include "fleet/SetClass.h"
#include "fleet/UpgradePlane.h"

namespace vantorra {
namespace {
constexpr float kFade = 0.2f;
constexpr std::uint8_t kCoverOpacity = 150;
constexpr int kCabinZ = 2;

// The fade starts only if loadChildScreen reports success, as the slot is used right after it.
template <class Screen>
void open(VTLayer& host, std::shared_ptr<Screen>& slot, float seconds) {
  if (host.loadChildScreen(slot, kCabinZ, cabinScreenLevel().tag)) {
    slot->fadeIn(seconds, kCoverOpacity);
  }
}
}  // namespace

void CabinWizard::openSetClass() {
  open(host_, setClass_, setClassFade_);
}

void CabinWizard::closeSetClass() {
  host_.closeChildScreen(setClass_, setClassFade_);
}

void CabinWizard::openSelectSeat() {
  open(host_, selectSeat_, 0);
}

void CabinWizard::closeSelectSeat() {
  host_.closeChildScreen(selectSeat_, 0);
}

void CabinWizard::openUpgradePlane() {
  open(host_, upgradePlane_, kFade);
}

void CabinWizard::closeUpgradePlane() {
  host_.closeChildScreen(upgradePlane_, kFade);
}

// The partition is closed before the seat screen opens, so the two steps replace each other.
void CabinWizard::nextToSelectSeat() {
  PlaySound_next_button();
  closeSetClass();
  openSelectSeat();
}

void CabinWizard::backToSetClass() {
  PlaySound_back_button();
  closeSelectSeat();
  openSetClass();
}

// If the partition's slot is filled, that is the step to close; otherwise it is the seat screen.
void CabinWizard::closeRenovation() {
  if (setClass_) {
    closeSetClass();
  } else {
    closeSelectSeat();
  }
}

// --- the renovation host ------------------------------------------------------------------

void RenovationHost::NextSelectSeatFromSetClass() {
  wizard_.nextToSelectSeat();
}

void RenovationHost::CloseSelectSeat() {
  wizard_.backToSetClass();
}

// This only asks; the wizard is closed in renovationCancelled.
void RenovationHost::CancelFromSetClass() {
  askToConfirm(MSG_CONFIRM_CANCEL_RENOVATION);
}

void RenovationHost::CancelFromSelectSeat() {
  askToConfirm(MSG_CONFIRM_CANCEL_RENOVATION);
}

void RenovationHost::CloseUpgradePlane() {
  PlaySound_back_button();
  wizard_.closeUpgradePlane();
}

// Unlike CloseUpgradePlane, this plays no back sound.
void RenovationHost::CancelFromUpgradePlane() {
  wizard_.closeUpgradePlane();
}

// The caller passes the help topic to return to, since the wizard's steps may have their own.
void RenovationHost::renovationCancelled(int helpTopic) {
  wizard_.closeRenovation();
  Global::sharedGlobal().helpTopic = helpTopic;
}

}  // namespace vantorra
