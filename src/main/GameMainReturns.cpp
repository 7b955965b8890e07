// The back buttons of the hub's sub-screens: each closes its screen and gives the map back what
// the screen took.
#include "core/state/Global.h"
#include "core/ui/PushSwitches.h"
#include "core/ui/Sound.h"
#include "engine/UserDefault.h"
#include "main/GameMain.h"
#include "main/Money.h"

namespace vantorra {

void GameMain::CloseNews() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  show(SubScreen::News, 0);
  updateNewNewsMark();
}

void GameMain::CloseAlarm() {
  PlaySound_back_button();
  global_->mailPanelClosed = true;
  show(SubScreen::Alarm, 0);
  money_->updateView();
}

void GameMain::ClosePushAlarm() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  storePushSwitches(*global_, UserDefault::instance());
  show(SubScreen::PushAlarm, 0);
}

}  // namespace vantorra
