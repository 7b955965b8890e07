// The setting fan's panels, the help panel and the credit screen: how the hub opens and closes
// them.
#include "core/state/Global.h"
#include "core/ui/Sound.h"
#include "main/GameMain.h"
#include "main/GameMainV.h"

namespace vantorra {

void GameMain::InApp() {
  PlaySound_main_menu();
  global_->mapInputEnabled = false;
  closeFans();
  open(SubScreen::InAppVC);
}

void GameMain::CloseInApp() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  show(SubScreen::InAppVC, 0);
}

void GameMain::HelpAction() {
  PlaySound_moregame_credits_help();
}

void GameMain::CloseHelp() {
  PlaySound_x_cancel_button();
}

void GameMain::OptionAction() {
  PlaySound_main_menu();
}

void GameMain::CloseOption() {
  PlaySound_back_button();
}

void GameMain::ChangeUserInfoAction() {
  PlaySound_main_menu();
}

void GameMain::CloseChangeUserInfo(int buttonTag) {
  (void)buttonTag;
  PlaySound_back_button();
}

void GameMain::closeAccountPanelForCredits() {}

void GameMain::ChannelInfoAction() {
  if (global_->currentTurn >= global_->endTurn) return;
  PlaySound_main_menu();
}

void GameMain::CloseChannelInfo() {
  PlaySound_back_button();
}

}  // namespace vantorra
