// The title screen in the root scene: brought in at start and after every way back to it, taken
// out when the player moves on.
#include "account/Title.h"
#include "app/ConcealAndRemove.h"
#include "app/ScreenSwitch.h"
#include "app/ViewController.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/ui/FadeCover.h"

namespace vantorra {
namespace {

constexpr float kTitleFadeSeconds = 0.8f;

}  // namespace

void ViewController::loadTitleVC() {
  loadScreen(*this, title_);
}

void ViewController::showTitleVC(int flag) {
  if (!title_) return;
  if (flag) {
    title_->setTag(TAG_MAIN_SCREEN);
    title_->fadeCover->reveal(0, kTitleFadeSeconds);
    global->titleShowing = true;
  } else {
    stopNetworkPoll();
    global->titleShowing = false;
    // On its way out the title is no longer the main screen: the screen coming in is.
    title_->setTag(kNoTag);
    concealAndRemove(title_, kTitleFadeSeconds);
  }
}

}  // namespace vantorra
