// The turn-change card over the game: shown when a download of the player's data ends, closed by
// a touch, which at the end turn of the current channel opens the ending.
#include "app/ViewController.h"
#include "core/rules/Calendar.h"
#include "core/state/Global.h"
#include "core/ui/Hub.h"
#include "main/TurnOver.h"

namespace vantorra {
namespace {

constexpr float kTurnOverFadeSeconds = 0.5f;
// A notice counts as new for a day after it was sent.
constexpr std::int64_t kNoticeNewSeconds = 86'399;

}  // namespace

void ViewController::loadTurnOverVC() {
  // A card still up from an earlier turn gives way to the new month's.
  dropTurnOverVC();
  turnOver_ = TurnOver::create();
  if (turnOver_) addChild(turnOver_, TurnOver::kZOrder);
}

void ViewController::showTurnOverVC(int flag) {
  if (!turnOver_) return;
  if (flag) {
    turnOver_->appear(kTurnOverFadeSeconds);
    return;
  }
  TurnOver* card = turnOver_.get();
  card->disappear(kTurnOverFadeSeconds, [this, card] {
    card->removeFromParent();
    if (turnOver_.get() == card) turnOver_.reset();
  });
}

void ViewController::dropTurnOverVC() {
  if (!turnOver_) return;
  turnOver_->removeFromParent();
  turnOver_.reset();
}

bool ViewController::hasRecentNotice(const Global& g) {
  return g.noticeCount > 0 && getTimeInterval(g.noticeTimes[0], g.serverNow) <= kNoticeNewSeconds;
}

void ViewController::CloseTurnOver() {
  if (!turnOver_ || turnOver_->closing()) return;
  // The card goes in any case: with no game under it, it would hold every touch for good.
  showTurnOverVC(0);
  Hub* hub = runningHub();
  if (!hub) return;
  if (global->currentTurn == global->endTurn && global->preChannel == 0) hub->EndingAction();
  if (hasRecentNotice(*global)) {
    global->hasNewAlarm = true;
    hub->updateMoneyView();
  }
}

}  // namespace vantorra
