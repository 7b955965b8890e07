// The main-hub choice: added and removed at once, without a fade of its own.
#include "account/SelectMainHub.h"
#include "app/ScreenSwitch.h"
#include "app/ViewController.h"
#include "core/ui/Sound.h"

namespace vantorra {

void ViewController::loadSelectMainHubVC() {
  loadScreen(*this, selectMainHub_);
}

void ViewController::showSelectMainHubVC(int flag) {
  if (!selectMainHub_ || flag) return;
  selectMainHub_->dropPendingReplies();
  selectMainHub_->removeFromParent();
  selectMainHub_.reset();
}

void ViewController::BackSelectMainHub() {
  PlaySound_back_button();
  showSelectMainHubVC(0);
  loadCompanyRegisterVC();
  showCompanyRegisterVC(1);
}

}  // namespace vantorra
