// The setting fan's panels, the help panel and the credit screen: how the hub opens and closes
// them.
#include "account/ChangeUserInfo.h"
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
  global_->mapInputEnabled = false;
  // The custom logo maker saves under the company's logo file while the panel is open.
  global_->userInfoOpen = true;
  open(SubScreen::ChangeUserInfo);
}

void GameMain::CloseChangeUserInfo(int buttonTag) {
  PlaySound_back_button();
  leaveAccountPanel(buttonTag);
  global_->mapInputEnabled = true;
}

void GameMain::closeAccountPanelForCredits() {
  // The edits go as the back button sends them: leaving for the credits loses none. A custom
  // logo's answer takes its credits here, so the credit screen asks for the balance only after
  // it: the two answers could otherwise cross and count the logo twice or not at all.
  auto* panel = subScreen<ChangeUserInfo>(SubScreen::ChangeUserInfo);
  if (panel && leaveAccountPanel(panel->changedMark())) {
    creditScreenAfterUpload_ = true;
  } else {
    open(SubScreen::InAppVC);
  }
}

void GameMain::openWaitingCreditScreen() {
  if (!creditScreenAfterUpload_) return;
  creditScreenAfterUpload_ = false;
  open(SubScreen::InAppVC);
}

bool GameMain::leaveAccountPanel(int buttonTag) {
  const bool uploading = saveCompanyInfo(buttonTag);
  show(SubScreen::ChangeUserInfo, 0);
  updateMoneyView();
  global_->userInfoOpen = false;
  return uploading;
}

void GameMain::ChannelInfoAction() {
  if (global_->currentTurn >= global_->endTurn) return;
  PlaySound_main_menu();
  global_->mapInputEnabled = false;
  open(SubScreen::ChannelInfo);
}

void GameMain::closeSubview() {
  if (subScreen(SubScreen::ChannelInfo)) CloseChannelInfo();
}

void GameMain::CloseChannelInfo() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  show(SubScreen::ChannelInfo, 0);
}

}  // namespace vantorra
