// The channel choice: brought in and out through its black cover.
#include "account/SelectChannel.h"
#include "app/ConcealAndRemove.h"
#include "app/ScreenSwitch.h"
#include "app/ViewController.h"
#include "core/state/Global.h"
#include "core/state/WorldData.h"
#include "core/ui/FadeCover.h"
#include "core/ui/Sound.h"

namespace vantorra {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void ViewController::loadSelectChannelVC() {
  loadScreen(*this, selectChannel_);
}

void ViewController::showSelectChannelVC(int flag) {
  if (!selectChannel_) return;
  if (flag) {
    selectChannel_->fadeCover->reveal(0, kFadeSeconds);
  } else {
    // A list still on its way must not point the requests at another server once it is gone.
    selectChannel_->dropPendingReplies();
    concealAndRemove(selectChannel_, kFadeSeconds);
  }
}

void ViewController::BackFromSelectChannel() {
  PlaySound_back_button();
  showSelectChannelVC(0);
  DataReinit(*global);
  loadTitleVC();
  showTitleVC(1);
}

void ViewController::NextSelectChannel() {
  PlaySound_next_button();
  showSelectChannelVC(0);
  loadCompanyRegisterVC();
  showCompanyRegisterVC(1);
}

}  // namespace vantorra
