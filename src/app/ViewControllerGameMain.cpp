// The game hub in the root scene: brought in when the player's data has been downloaded after a
// login, taken out on exit and log-out.
#include "app/ConcealAndRemove.h"
#include "app/ScreenSwitch.h"
#include "app/ViewController.h"
#include "core/state/Global.h"
#include "core/ui/FadeCover.h"
#include "main/GameMain.h"

namespace vantorra {
namespace {

constexpr float kGameMainFadeSeconds = 0.5f;

}  // namespace

void ViewController::loadGameMainVC() {
  loadScreen(*this, gameMain_);
}

void ViewController::showGameMainVC(int flag) {
  if (!gameMain_) return;
  music_.stopMusic();
  if (flag) {
    music_.kind = BackgroundMusic::kInGame;
    music_.startMusic();
    gameMain_->fadeCover->reveal(0, kGameMainFadeSeconds);
    return;
  }
  music_.kind = BackgroundMusic::kTitle;
  music_.startMusic();
  global->inGame = false;
  // The title coming in is the main screen from now on.
  gameMain_->setTag(kNoTag);
  concealAndRemove(gameMain_, kGameMainFadeSeconds);
}

}  // namespace vantorra
