// The setting fan's panels, the help panel and the credit screen: how the hub opens and closes
// them.
#include "core/state/Global.h"
#include "core/ui/BackgroundMusic.h"
#include "core/ui/Sound.h"
#include "engine/UserDefault.h"
#include "main/GameMain.h"
#include "main/GameMainV.h"

namespace vantorra {
namespace {

constexpr char kMapStyleKey[] = "MAP_STYLE";

}  // namespace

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
  open(SubScreen::Help);
}

void GameMain::CloseHelp() {
  PlaySound_x_cancel_button();
  show(SubScreen::Help, 0);
}

void GameMain::OptionAction() {
  PlaySound_main_menu();
  global_->mapInputEnabled = false;
  open(SubScreen::Option);
}

void GameMain::CloseOption() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  UserDefault& settings = UserDefault::instance();
  settings.setInt(kMapStyleKey, global_->mapStyle);
  BackgroundMusic::saveSettings(settings);
  settings.flush();
  show(SubScreen::Option, 0);
  worldMap_->loadMapImage();
  worldMap_->drawMap();
  redrawRouteLayers();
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
  global_->mapInputEnabled = false;
  open(SubScreen::ChannelInfo);
}

void GameMain::CloseChannelInfo() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  show(SubScreen::ChannelInfo, 0);
}

}  // namespace vantorra
