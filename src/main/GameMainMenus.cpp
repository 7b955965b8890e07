// The bottom bar: the four fans, the setting fan and the handlers of their buttons.
#include <algorithm>

#include "core/state/Global.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Root.h"
#include "core/ui/Sound.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/Hide.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "fleet/OrderPlane.h"
#include "main/GameMain.h"
#include "main/GameMainV.h"

namespace vantorra {
namespace {

// Holds the route class as a number from 0 to 2, not a yes or no.
constexpr const char* kShowCargoRouteKey = "SHOW_CARGO_ROUTE";
// Stored inverted: true means the other routes are hidden, so a missing key, read as false, shows
// them.
constexpr const char* kShowOtherRouteKey = "SHOW_OTHER_ROUTE";
// Indexed by shownRouteClass, so the order here must match its values 0, 1 and 2.
constexpr std::array<const char*, 3> kRouteClassPictures{"Image/Button/passenger_btn.png",
                                                         "Image/Button/cargo_btn.png",
                                                         "Image/Button/icon_noroute.png"};
constexpr const char* kSettingButton = "Image/GameMain/icon_setting_btn.png";
constexpr const char* kSettingButtonPressed = "Image/GameMain/icon_setting_btn_dn.png";
constexpr Rect kSettingButtonFrame{0, 0, 110, 62};
constexpr Vec2 kSettingButtonAt{176, 558};

// The fade and the move run together, and the hide waits for both. The item ends up invisible at
// the button, ready for the next foldOut.
void foldIn(MenuItemSprite* item, float seconds, Vec2 to) {
  item->runAction(Sequence::create(
      Spawn::create(FadeOut::create(seconds), MoveTo::create(seconds, to)), Hide::create()));
}

// The item was hidden when it last folded in, so it must be made visible first or the fade would
// run unseen.
void foldOut(MenuItemSprite* item, float seconds, Vec2 to) {
  item->setVisible(true);
  item->runAction(Spawn::create(FadeIn::create(seconds), MoveTo::create(seconds, to)));
}

}  // namespace

// --- the four fans -------------------------------------------------------------------------

bool GameMain::fanBusy(FanId id) const {
  const Fan& fan = fans_[id];
  // An item with a running action is still folding in or out. The menu handlers drop a tap in that
  // time, so two opposite moves do not run on the same item.
  return std::any_of(fan.items.begin(), fan.items.end(),
                     [](const MenuItemSprite* item) { return item->numberOfRunningActions() > 0; });
}

void GameMain::openFan(FanId id) {
  Fan& fan = fans_[id];
  fan.open = true;
  const Vec2 at = fan.button->position();
  const float h = fan.button->contentSize().height;
  // Item i rises i + 1 button heights above the button: with a height of 60, the first stops 60
  // above it and the second 120.
  for (int i = 0; i < 2; ++i) foldOut(fan.items[i], kFanSeconds, Vec2(at.x, at.y + h * (i + 1)));
}

void GameMain::closeFan(FanId id) {
  Fan& fan = fans_[id];
  // The flag changes at once, while the items are still moving; fanBusy covers the time until they
  // arrive.
  fan.open = false;
  for (MenuItemSprite* item : fan.items) foldIn(item, kFanSeconds, fan.button->position());
}

void GameMain::toggleFan(FanId id) {
  if (fans_[id].open) {
    closeFan(id);
  } else {
    openFan(id);
  }
}

void GameMain::closeOtherFans(FanId keep) {
  for (int id = 0; id < kFanCount; ++id) {
    if (id != keep && fans_[id].open) closeFan(static_cast<FanId>(id));
  }
}

void GameMain::closeFans() {
  // kFanCount is one past the last fan id, so it matches none of them and every open fan is
  // closed.
  closeOtherFans(kFanCount);
}

bool GameMain::viewedCompanyOwnsAnAirport() const {
  const std::int32_t owner = global_->companyIds[global_->viewedCompany];
  return std::any_of(global_->airports.begin(), global_->airports.end(),
                     [owner](const AirportRecord& place) { return place.ownerCompanyId == owner; });
}

// Returns true when the details may be shown at once: for the own company, or once
// competitorDetailUnlocked is set. Otherwise it notes what was asked for, puts the question and
// returns false, and the caller must then open nothing.
bool GameMain::askUnlockFor(int target) {
  if (global_->viewedCompany == 0 || global_->competitorDetailUnlocked) return true;
  detailUnlockTarget_ = target;
  askToConfirm(MSG_CONFIRM_COMPANY_DETAILS);
  return false;
}

void GameMain::InvestmentMenu() {
  if (fanBusy(kInvestFan)) return;
  PlaySound_main_menu();
  closeOtherFans(kInvestFan);
  toggleFan(kInvestFan);
}

void GameMain::PlaneMenu() {
  if (fanBusy(kPlaneFan)) return;
  PlaySound_main_menu();
  // Another airline has no fan here: its button leads straight to the plane list, once the details
  // are unlocked.
  if (global_->viewedCompany != 0) {
    if (askUnlockFor(kUnlockPlanes)) openPlaneList();
    return;
  }
  closeOtherFans(kPlaneFan);
  toggleFan(kPlaneFan);
}

void GameMain::AirportMenu() {
  PlaySound_main_menu();
  closeOtherFans(kAirportFan);
  if (global_->viewedCompany == 0) {
    // With no airport owned there is nothing for the fan to offer beyond the general list, so that
    // list opens directly.
    if (viewedCompanyOwnsAnAirport()) {
      toggleFan(kAirportFan);
    } else {
      global_->mapInputEnabled = false;
      open(SubScreen::AirportList);
    }
    return;
  }
  if (!askUnlockFor(kUnlockAirports)) return;
  global_->mapInputEnabled = false;
  open(SubScreen::UserAirportListVC);
}

void GameMain::ReportMenu() {
  if (fanBusy(kAllianceFan)) return;
  PlaySound_main_menu();
  // The turn is tested before the viewed company, so the message about alliances appears even
  // while another airline is viewed.
  if (global_->currentTurn < kFirstAllianceTurn) {
    showMessageBox(BOX_ALERT, MSG_ALLIANCE_NOT_YET);
    return;
  }
  if (global_->viewedCompany != 0) return;
  closeOtherFans(kAllianceFan);
  // The item's state is worked out again at each opening, so it follows a change of myAllianceId
  // since the last one.
  toggleFan(kAllianceFan);
  // The management item is the first one lifted.
  if (fans_[kAllianceFan].open)
    fans_[kAllianceFan].items[0]->setEnabled(global_->myAllianceId != 0);
}

// --- the fans' items and the other buttons ---------------------------------------------------

void GameMain::InvestmentAction() {
  PlaySound_main_menu();
  global_->mapInputEnabled = false;
  // The item is tapped with its fan open, so calling the button's own handler toggles the fan
  // shut. The other fan items below use their buttons the same way.
  InvestmentMenu();
  open(SubScreen::Investment);
}

void GameMain::HumanAction() {
  PlaySound_main_menu();
  global_->mapInputEnabled = false;
  InvestmentMenu();
  open(SubScreen::Human);
}

void GameMain::AirportListAction() {
  PlaySound_main_menu();
  global_->mapInputEnabled = false;
  AirportMenu();
  open(SubScreen::AirportList);
}

void GameMain::MyAirportList() {
  PlaySound_main_menu();
  global_->mapInputEnabled = false;
  AirportMenu();
  open(SubScreen::UserAirportListVC);
}

void GameMain::PlaneListAction() {
  PlaySound_main_menu();
  PlaneMenu();
  openPlaneList();
}

void GameMain::OrderPlaneAction() {
  PlaySound_main_menu();
  // Slot 0 is the player's own fleet. The limit is tested before PlaneMenu, so a refusal leaves
  // the fan open.
  if (global_->planeCount[0] >= kPlaneLimit) {
    showMessageBox(BOX_ALERT, MSG_PLANE_LIMIT);
    return;
  }
  PlaneMenu();
  open(SubScreen::OrderPlane);
}

void GameMain::CloseOrderPlane() {
  PlaySound_back_button();
  Global& g = *global_;
  g.mapInputEnabled = true;
  // Closing the order screen moves the tutorial on only from the order step or the one after it.
  // Both end on the step after, so a step already advanced is not pushed further. The panel is
  // unhidden before tutorialRun.
  if (g.tutorialMode && (g.tutorialStep == OrderPlane::kTutorialOrderStep ||
                         g.tutorialStep == OrderPlane::kTutorialOrderStep + 1)) {
    g.tutorialStep = OrderPlane::kTutorialOrderStep + 1;
    g.tutorialPanelHidden = false;
    tutorialRun();
  }
  show(SubScreen::OrderPlane, 0);
}

void GameMain::AllianceList() {
  PlaySound_main_menu();
  global_->mapInputEnabled = false;
  ReportMenu();
  open(SubScreen::AllianceListVC);
}

void GameMain::AllianceManage() {
  PlaySound_main_menu();
  global_->mapInputEnabled = false;
  ReportMenu();
  open(SubScreen::AllianceManageVC);
}

void GameMain::CloseAllianceList() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  show(SubScreen::AllianceListVC, 0);
}

void GameMain::CloseAllianceManage() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  show(SubScreen::AllianceManageVC, 0);
}

void GameMain::RouteListAction() {
  PlaySound_main_menu();
  // Asked before anything else changes: when the question goes up, the sort order and map input
  // stay as they were.
  if (!askUnlockFor(kUnlockRoutes)) return;
  global_->mapInputEnabled = false;
  global_->listSorts[LIST_ROUTES] = ListSortState{};
  // While another airline is viewed the fans are already shut, because ChangeCompany closed them
  // on the way there.
  if (global_->viewedCompany == 0) closeFans();
  open(SubScreen::RouteList);
}

void GameMain::ReportAction() {
  PlaySound_main_menu();
  closeFans();
  open(SubScreen::Report);
}

void GameMain::NewsAction() {
  PlaySound_main_menu();
  global_->mapInputEnabled = false;
  closeFans();
  open(SubScreen::News);
}

void GameMain::RankAction() {
  PlaySound_main_menu();
  closeFans();
  open(SubScreen::Rank);
}

// The help page and the scene's message box are drawn over the mail and notice panels but take
// touches after the status bar's buttons: a panel opened under them would take every touch, the
// page's exit button's and the box's too.
bool GameMain::somethingStandsOverTheBar() const {
  return subScreen(SubScreen::Help) != nullptr || sceneMessageBox() != nullptr;
}

void GameMain::MailAction() {
  // Tested before the sound, so a blocked tap has no effect at all.
  if (somethingStandsOverTheBar()) return;
  PlaySound_main_menu();
  mailOpen_ = true;
  global_->mailPanelClosed = false;
  closeFans();
  open(SubScreen::Mail);
}

void GameMain::CloseMail() {
  PlaySound_back_button();
  // Both flags set by MailAction are put back here; they always move in opposite directions in
  // this pair.
  mailOpen_ = false;
  global_->mailPanelClosed = true;
  show(SubScreen::Mail, 0);
  updateMoneyView();
}

void GameMain::AlarmAction() {
  if (somethingStandsOverTheBar()) return;
  PlaySound_main_menu();
  // The notice panel clears the same flag as the mail panel but leaves mailOpen_ alone.
  global_->mailPanelClosed = false;
  closeFans();
  open(SubScreen::Alarm);
}

void GameMain::PushAlarmAction() {
  PlaySound_main_menu();
  global_->mapInputEnabled = false;
  open(SubScreen::PushAlarm);
}

void GameMain::ClickRemainOrderPlane() {
  showOrderButtons(!orderButtonsShown_);
}

// --- the setting fan and the route buttons ----------------------------------------------------

void GameMain::createSettingFan() {
  // Faded while the tutorial holds it.
  settingButton_ =
      addMenuItemImage(kSettingButton, kSettingButton, kSettingButton,
                       handler(&GameMain::OptionButtonOpen), kSettingButtonAt, bottomMenu_);
  // One row per button; a null handler marks the exit button, which has no GameMain method of its
  // own.
  struct Item {
    const char* picture;
    void (GameMain::*handler)();
  };
  // In fan order: options, account, notifications, channel, exit.
  const std::array<Item, kSettingItems> items{{
      {"Image/GameMain/icon_setting_sound.png", &GameMain::OptionAction},
      {"Image/GameMain/icon_setting_user.png", &GameMain::ChangeUserInfoAction},
      {"Image/GameMain/icon_push.png", &GameMain::PushAlarmAction},
      {"Image/GameMain/icon_setting_ch.png", &GameMain::ChannelInfoAction},
      {"Image/GameMain/icon_setting_exit.png", nullptr},
  }};
  for (int i = 0; i < kSettingItems; ++i) {
    // The exit row gets a lambda that looks up the running root when tapped and does nothing if
    // there is none.
    ButtonHandler run = items[i].handler ? handler(items[i].handler) : [](Node*) {
      if (Root* root = runningRoot()) root->Exit();
    };
    // Each waits, hidden, on the setting button until the fan opens.
    settingItems_[i] = addMenuItemImage(items[i].picture, items[i].picture, std::move(run),
                                        kSettingButtonAt, bottomMenu_);
    settingItems_[i]->setVisible(false);
  }
}

void GameMain::restoreRouteSettings() {
  UserDefault& settings = UserDefault::instance();
  // A saved number outside 0 to 2 is pulled to the nearest end, so it can always index the
  // pictures. With nothing saved the class is 0.
  global_->shownRouteClass = std::clamp(settings.getInt(kShowCargoRouteKey, 0), 0, 2);
  global_->showOtherRoutes = !settings.getBool(kShowOtherRouteKey, false);
  // The switch is set to match the restored value, because ShowOtherRouteAction later reads the
  // setting back from the switch's index.
  otherRoutesToggle_->setSelectedIndex(global_->showOtherRoutes ? 1 : 0);
  updateButtonMenu();
}

void GameMain::OptionButtonOpen() {
  // A tap while any item is still moving is dropped, as fanBusy does for the four fans.
  if (std::any_of(settingItems_.begin(), settingItems_.end(),
                  [](const MenuItemSprite* item) { return item->numberOfRunningActions() > 0; })) {
    return;
  }
  PlaySound_main_menu();
  closeFans();
  if (settingFanOpen_) {
    closeSettingFan();
  } else {
    openSettingFan();
  }
}

void GameMain::openSettingFan() {
  settingFanOpen_ = true;
  changeButtonImage(settingButton_, kSettingButtonPressed, kSettingButtonFrame);
  // The two route controls are hidden while the fan is open, and closeSettingFan brings them back.
  routeClassButton_->setVisible(false);
  otherRoutesToggle_->setVisible(false);
  const Vec2 at = settingButton_->position();
  for (int i = 0; i < kSettingItems; ++i) {
    // The items line up to the right at the button's height: the first is one kSettingStep away
    // and the exit button, at index 4, five.
    foldOut(settingItems_[i], kSettingFanSeconds, Vec2(at.x + kSettingStep * (i + 1), at.y));
  }
}

void GameMain::closeSettingFan() {
  settingFanOpen_ = false;
  changeButtonImage(settingButton_, kSettingButton, kSettingButtonFrame);
  routeClassButton_->setVisible(true);
  otherRoutesToggle_->setVisible(true);
  for (MenuItemSprite* item : settingItems_) {
    foldIn(item, kSettingFanSeconds, settingButton_->position());
  }
}

void GameMain::RouteClassify() {
  PlaySound_main_menu();
  // Steps 0, 1, 2 and back to 0, since (2 + 1) % 3 is 0. The choice is flushed at once, then the
  // button, the route layers and the flying planes are brought into line with it.
  global_->shownRouteClass = (global_->shownRouteClass + 1) % 3;
  UserDefault& settings = UserDefault::instance();
  settings.setInt(kShowCargoRouteKey, global_->shownRouteClass);
  settings.flush();
  updateButtonMenu();
  redrawRouteLayers();
  worldMap_->resetFlyingPlane();
  worldMap_->assignFlyingPlane(0);
}

void GameMain::ShowOtherRouteAction() {
  PlaySound_main_menu();
  global_->showOtherRoutes = otherRoutesToggle_->selectedIndex() == 1;
  UserDefault& settings = UserDefault::instance();
  // Saved inverted to suit restoreRouteSettings: index 1 shows the routes and stores false.
  settings.setBool(kShowOtherRouteKey, !global_->showOtherRoutes);
  settings.flush();
  worldMap_->drawOtherRoute();
}

void GameMain::updateButtonMenu() {
  const int shown = std::clamp(global_->shownRouteClass, 0, 2);
  // The pressed picture is the same one darkened, as addMenuItemImage makes it.
  auto normal = Sprite::create(kRouteClassPictures[shown]);
  // A second sprite is needed because the tint would otherwise darken the normal picture too.
  auto pressed = Sprite::create(kRouteClassPictures[shown]);
  pressed->setColor(kPressedTint);
  routeClassButton_->setNormalImage(std::move(normal));
  routeClassButton_->setSelectedImage(std::move(pressed));
}

}  // namespace vantorra
