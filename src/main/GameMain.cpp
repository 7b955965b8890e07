/*
 * Builds the in-game hub, sets its starting state and answers the closing of several of its
 * screens. create runs init, which makes the bottom bar and badges first, then lets startValues
 * hide, show and fill them, so each widget must exist before that step. Much of the state sits in
 * the shared Global, which other screens read too, while the hub keeps plain pointers to widgets
 * that the node tree owns. The status bar and the world map are made inside startValues, and the
 * operations further down rely on both being there. After a download updateAllScreen leads the
 * refresh from the hub's own controls down to the screens that are open.
 */
#include "main/GameMain.h"

#include <ctime>

#include "airports/AirportVC.h"
#include "company/Report.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/text/Translate.h"
#include "core/ui/FadeCover.h"
#include "core/ui/RecordHolder.h"
#include "core/ui/Root.h"
#include "core/ui/Sound.h"
#include "core/ui/VTLayer.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "main/EndingVC.h"
#include "main/GameMainV.h"
#include "main/Money.h"
#include "main/PendingWork.h"

namespace vantorra {
namespace {

// The bottom bar on the 1136 by 640 design screen.
constexpr Vec2 kRouteClassAt{276, 556};
constexpr Vec2 kOtherRoutesAt{376, 556};
constexpr Vec2 kZoomOutAt{128, 30};
constexpr Vec2 kRankingAt{1008, 30};
// The eight buttons from here to the credits one stand 92 points apart on one line: 246, 338, 430
// and so on to 246 + 7 * 92 = 890. A new button has to fit that step.
constexpr Vec2 kInvestFanAt{246, 42};
constexpr Vec2 kAirportFanAt{338, 42};
constexpr Vec2 kRouteListAt{430, 42};
constexpr Vec2 kPlaneFanAt{522, 42};
constexpr Vec2 kAllianceFanAt{614, 42};
// A mark sits up and to the left of its button: 584, 72 against the alliance fan's 614, 42 is 30
// left and 30 up. Nothing ties the two together, so moving a button means moving its mark as well.
constexpr Vec2 kAllianceMarkAt{584, 72};
constexpr Vec2 kReportAt{706, 42};
constexpr Vec2 kNewsAt{798, 42};
constexpr Vec2 kNewsMarkAt{766, 72};
constexpr Vec2 kInAppAt{890, 42};
constexpr Vec2 kCompanyToggleAt{972, 120};
constexpr Vec2 kWithdrawAt{568, 140};
constexpr float kWithdrawFontSize = 28;
constexpr float kCompanyLabelSize = 24;

// The badges of a pending order and of airport work.
constexpr Vec2 kDeliveryBadgeAt{1068, 516};
constexpr Vec2 kDeliveryLabelAt{1026, 516};
constexpr Size kDeliveryTapSize{60, 30};
constexpr Vec2 kCancelOrderAt{1024, 452};
constexpr Vec2 kUrgentAt{1088, 452};
constexpr Vec2 kWorkBadgeAt{1056, 464};
constexpr Vec2 kWorkLabelAt{1008, 460};
constexpr float kCountdownFontSize = 24;

constexpr Size kDesignScreen{1136, 640};
constexpr Vec2 kTutorialPointerAt{906, 224};
// The pointer is a child of the scene, so this order ranks it against the hub itself and the hub's
// siblings, not against the screens inside the hub.
constexpr int kTutorialPointerZ = 10010;

constexpr const char* kCountdownFont = "Font/Futura-CondensedMedium.ttf";
constexpr const char* kWithdrawFont = "Font/helvetica bold.ttf";

// The withdraw button's caption, by language.
struct WithdrawCaption {
  const char* text;
  // True draws the caption in kScriptFont, false in kWithdrawFont.
  bool scriptFont;
};
// Indexed by the language number, so the order of the rows matters, and their count must agree
// with the bound of 8 tested in createBottomBar.
constexpr std::array<WithdrawCaption, 8> kWithdrawCaptions{{
    {"WithDraw", false},
    {"나가기", true},
    {"Retirarse", false},
    {"Verlassen", false},
    {"退出", true},
    {"撤退する", true},
    {"退出", true},
    {"WithDraw", true},
}};

}  // namespace

// The one way to get a usable hub: a bare constructor leaves the widget pointers null until init
// has run. The caller receives null if init reports failure.
std::shared_ptr<GameMain> GameMain::create() {
  auto hub = std::make_shared<GameMain>();
  if (!hub->init()) return nullptr;
  return hub;
}

// Layer stands before ServerRequester in the list of bases, so the node part is already built when
// its reference is handed over here. Changing the order of the bases would break that.
GameMain::GameMain()
    : ServerRequester(static_cast<Node&>(*this)), global_(&Global::sharedGlobal()) {}

GameMain::~GameMain() = default;

// Turns a member without parameters into a button callback and drops the sender node. The callback
// holds a bare this and does not keep the hub alive, so it must not run after the hub is
// destroyed.
ButtonHandler GameMain::handler(void (GameMain::*member)()) {
  return [this, member](Node*) { (this->*member)(); };
}

bool GameMain::init() {
  setTag(TAG_MAIN_SCREEN);
  // Frames must be in the shared cache before a sprite asks for them by name, hence ahead of the
  // layout.
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo_alliance.plist");
  createLayout();
  startValues();
  auto cover = FadeCover::create();
  // The plain pointer is for the root's use; it stays valid because the cover is a child of the
  // hub, not through the local shared pointer, which ends with this method.
  fadeCover = cover.get();
  addChild(cover, FadeCover::kZOrder);
  return true;
}

void GameMain::onEnter() {
  Layer::onEnter();
  // The scene the hub stands in, which is the running one in the game.
  Node* scene = this;
  while (scene->parent()) scene = scene->parent();
  // A hub without a parent finds itself as the top node and leaves the pointer off. The parent
  // test keeps a second entry from adding the pointer twice.
  if (scene != this && !tutorialPointer_->parent()) {
    scene->addChild(tutorialPointer_, kTutorialPointerZ);
  }
}

// The pointer is the scene's child and would stay on screen after the hub left, so it is taken off
// here. The hub's shared pointer keeps the sprite alive for the next onEnter.
void GameMain::onExit() {
  if (tutorialPointer_->parent()) tutorialPointer_->removeFromParent();
  Layer::onExit();
}

// --- layout ------------------------------------------------------------------------------

void GameMain::createLayout() {
  // Both steps below put their buttons into this menu, so it has to be made first.
  bottomMenu_ = addMenu(this);
  createBottomBar();
  createBadges();
}

void GameMain::createBottomBar() {
  Menu* menu = bottomMenu_;
  createSettingFan();
  // Its picture follows the class shown (updateButtonMenu).
  routeClassButton_ =
      addMenuItemImage("Image/Button/passenger_btn.png", "Image/Button/passenger_btn.png",
                       handler(&GameMain::RouteClassify), kRouteClassAt, menu);
  otherRoutesToggle_ =
      addMenuItemToggle("Image/GameMain/routeview_btn_dn.png", "Image/GameMain/routeview_btn.png",
                        handler(&GameMain::ShowOtherRouteAction), kOtherRoutesAt, 1, 1, menu);

  addMenuItemImage(
      "Image/GameMain/icon_bottom_zoomout.png", "Image/GameMain/icon_bottom_zoomout_dn.png",
      [this](Node*) {
        // The button is made before the map, which startValues adds later, so the pointer can
        // still be null here.
        if (worldMap_) worldMap_->ZoomOut();
      },
      kZoomOutAt, menu);
  // The bar's plain buttons fade while the tutorial or the channel's end holds them.
  rankingButton_ = addMenuItemImage(
      "Image/GameMain/icon_bottom_ranking.png", "Image/GameMain/icon_bottom_ranking.png",
      "Image/GameMain/icon_bottom_ranking.png", handler(&GameMain::RankAction), kRankingAt, menu);

  addFan(kInvestFan, "Image/GameMain/icon_bottom_1invest.png",
         "Image/GameMain/icon_bottom_1invest_dn.png", &GameMain::InvestmentMenu,
         {"Image/GameMain/icon_bottom_1_1.png", "Image/GameMain/icon_bottom_1_2.png"},
         {&GameMain::InvestmentAction, &GameMain::HumanAction}, kInvestFanAt);
  addFan(kAirportFan, "Image/GameMain/icon_bottom_3airport.png",
         "Image/GameMain/icon_bottom_3airport_dn.png", &GameMain::AirportMenu,
         {"Image/GameMain/icon_bottom_3_1.png", "Image/GameMain/icon_bottom_3_2.png"},
         {&GameMain::AirportListAction, &GameMain::MyAirportList}, kAirportFanAt);
  routeListButton_ = addMenuItemImage("Image/GameMain/icon_bottom_3route.png",
                                      "Image/GameMain/icon_bottom_3route_dn.png",
                                      "Image/GameMain/icon_bottom_3route.png",
                                      handler(&GameMain::RouteListAction), kRouteListAt, menu);
  // The order of the items counts: holdAtChannelEnd disables item 0, the ordering one, by its
  // index. Swapping the pair would lock the plane list instead.
  addFan(kPlaneFan, "Image/GameMain/icon_bottom_4plane.png",
         "Image/GameMain/icon_bottom_4plane_dn.png", &GameMain::PlaneMenu,
         {"Image/GameMain/icon_bottom_4_1.png", "Image/GameMain/icon_bottom_4_2.png"},
         {&GameMain::OrderPlaneAction, &GameMain::PlaneListAction}, kPlaneFanAt);
  // The alliance fan lifts the management item first and the list above it.
  addFan(kAllianceFan, "Image/GameMain/icon_bottom_5.png", "Image/GameMain/icon_bottom_5_dn.png",
         &GameMain::ReportMenu,
         {"Image/GameMain/icon_bottom_5_3.png", "Image/GameMain/icon_bottom_5_2.png"},
         {&GameMain::AllianceManage, &GameMain::AllianceList}, kAllianceFanAt);
  allianceMark_ = addImage("Image/Misc/icon_new.png", kAllianceMarkAt, this);
  // Faded while another airline is viewed.
  reportButton_ = addMenuItemImage(
      "Image/GameMain/icon_bottom_6report.png", "Image/GameMain/icon_bottom_6report_dn.png",
      "Image/GameMain/icon_bottom_6report.png", handler(&GameMain::ReportAction), kReportAt, menu);
  newsButton_ = addMenuItemImage(
      "Image/GameMain/icon_bottom_2news.png", "Image/GameMain/icon_bottom_2news_dn.png",
      "Image/GameMain/icon_bottom_2news.png", handler(&GameMain::NewsAction), kNewsAt, menu);
  newsMark_ = addImage("Image/Misc/icon_new.png", kNewsMarkAt, this);
  inAppButton_ = addMenuItemImage(
      "Image/GameMain/icon_bottom_inapp.png", "Image/GameMain/icon_bottom_inapp_dn.png",
      "Image/GameMain/icon_bottom_inapp.png", handler(&GameMain::InApp), kInAppAt, menu);

  // Shown once another airline has been loaded (showCompanyChange).
  companyToggle_ =
      addMenuItemToggle("Image/GameMain/viewroute_off.png", "Image/GameMain/viewroute_on.png",
                        handler(&GameMain::ChangeCompany), kCompanyToggleAt, 1, 1, menu);
  // The caption lies on the switch's centre but belongs to the hub, not to the menu, so hiding the
  // switch does not hide it; the two must be shown and hidden together.
  companyLabel_ = addColorLabel(tr("Company"), kLabelFont, kCompanyLabelSize, kCompanyToggleAt,
                                Vec2(0.5f, 0.5f), kCompanyLabelGrey, this);

  // A language outside 0 to 7 falls back to the first caption, so -1 and 8 both give row 0 and the
  // table is never read past its end.
  const int language = global_->language >= 0 && global_->language < 8 ? global_->language : 0;
  const WithdrawCaption& caption = kWithdrawCaptions[language];
  withdrawButton_ =
      addMenuItemImageLabel("Image/Button/gray_btn.png", "Image/Button/gray_btn_dn.png", "",
                            handler(&GameMain::WithDraw), kWithdrawAt, menu, 1, 1, caption.text,
                            caption.scriptFont ? kScriptFont : kWithdrawFont, kWithdrawFontSize);
}

// Pictures and handlers are matched by index. The button and both items start at the same
// position, so a closed fan has its items lying under its button.
void GameMain::addFan(FanId id, const char* normal, const char* pressed,
                      void (GameMain::*fanHandler)(), std::array<const char*, 2> items,
                      std::array<void (GameMain::*)(), 2> itemHandlers, Vec2 position) {
  Fan& fan = fans_[id];
  // The items are made first so that the button sits above them while they fold in.
  for (int i = 0; i < 2; ++i) {
    fan.items[i] =
        addMenuItemImage(items[i], items[i], handler(itemHandlers[i]), position, bottomMenu_);
  }
  // Faded while it is off: the investment fan at the channel's end and for another airline.
  fan.button =
      addMenuItemImage(normal, pressed, normal, handler(fanHandler), position, bottomMenu_);
}

void GameMain::createBadges() {
  deliveryBadge_ = addImage("Image/Misc/notice1.png", kDeliveryBadgeAt, this);
  // The text only fills the label until the first countdown. The anchor at the left edge keeps the
  // start of the text in place while its width changes with the digits.
  deliveryLabel_ =
      addLabel("30:00", kCountdownFont, kCountdownFontSize, kDeliveryLabelAt, Vec2(0, 0.5f), this);
  // The badge is a plain sprite outside the menu and takes no presses, so an item stretched from a
  // tiny picture lies on the same centre to catch them.
  deliveryTapArea_ =
      addMenuItemImageScale("Image/Empty/1by1tp.png", "Image/Empty/1by1tp.png", "",
                            handler(&GameMain::ClickRemainOrderPlane), kDeliveryBadgeAt,
                            kDeliveryTapSize.width, kDeliveryTapSize.height, bottomMenu_);
  // Cancelling and speeding up an order ask their confirmations first.
  cancelOrderButton_ =
      addMenuItemImage("Image/Misc/notice1_0.png", "Image/Misc/notice1_0.png",
                       handler(&GameMain::CancelRequest), kCancelOrderAt, bottomMenu_);
  urgentButton_ = addMenuItemImage("Image/Misc/notice1_1.png", "Image/Misc/notice1_1.png",
                                   handler(&GameMain::UrgentRequest), kUrgentAt, bottomMenu_);
  workBadge_ = addImage("Image/Misc/notice2.png", kWorkBadgeAt, this);
  workLabel_ =
      addLabel("30:00", kCountdownFont, kCountdownFontSize, kWorkLabelAt, Vec2(0, 0.5f), this);

  tutorialCover_ = addImageScale("Image/Empty/1by1.png", kScreenCentre, kDesignScreen.width,
                                 kDesignScreen.height, this);
  tutorialCover_->setColor(colors::kBlack);
  tutorialCover_->setOpacity(kTutorialCoverOpacity);
  // Only made here, not added: the hub has no scene yet, so the shared pointer holds the sprite
  // until onEnter finds one.
  tutorialPointer_ = Sprite::create("Image/Tutorial/arrow.png");
  tutorialPointer_->setPosition(kTutorialPointerAt);
}

// --- start values --------------------------------------------------------------------------

void GameMain::startValues() {
  Global& g = *global_;
  // Global outlives the hub, so a way back or a mode left set by an earlier game would still hold
  // now. Each flag is therefore set outright instead of being taken as clear.
  g.inGame = true;
  g.mapInputEnabled = true;
  g.mailPanelClosed = true;
  g.airportFromRouteDetail = false;
  g.routeDetailFromPlane = false;
  g.routeDetailFromAllianceMail = false;
  g.routeDetailFromMap = false;
  g.competitorFromMakeRoute = false;
  g.routeListFromAirport = false;
  g.singlePlaneMode = false;
  // Slot 1 outlives the hub: an airline loaded before the last login is still there, and a
  // refused load must leave it under its own name.
  loadedCompany_ = g.companyNames[1];

  settingFanOpen_ = false;
  // Fans start closed, with their items hidden as well as marked closed, so that the flag and the
  // picture agree from the start.
  for (Fan& fan : fans_) {
    fan.open = false;
    for (MenuItemSprite* item : fan.items) item->setVisible(false);
  }
  orderButtonsShown_ = false;
  cancelOrderButton_->setVisible(false);
  urgentButton_->setVisible(false);
  withdrawButton_->setVisible(false);

  g.planeDeliverySecondsLeft = 0;
  g.airportWorkSecondsLeft = 0;
  g.viewedCompany = 0;
  mailOpen_ = false;

  restoreRouteSettings();

  // The seed must come before the draw for the mail phase to differ between starts. It counts
  // whole seconds, so two starts within one second draw the same phase.
  seedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
  mailPhase_ = mailPhaseFrom(randomNonNegative());
  mailCounter_ = 0;

  // The labels are hidden by visibility but the badges by opacity. Whatever brings one back must
  // change the same property, as making a badge visible at opacity 0 shows nothing.
  deliveryLabel_->setVisible(false);
  workLabel_->setVisible(false);
  workBadge_->setOpacity(0);
  deliveryBadge_->setOpacity(0);
  deliveryTapArea_->setVisible(false);

  // Shown only when both hold: preChannel is 0 and the current turn equals the end turn. On turn
  // 99 of 100 it stays hidden. CloseEnding applies the same test.
  withdrawButton_->setVisible(g.preChannel == 0 && g.currentTurn == g.endTurn);

  g.competitorDetailUnlocked = false;
  // On a fresh hub the status bar and the map are still null here, so this call must not depend on
  // either.
  showCompanyChange(0);
  loadMoneyVC();

  auto map = GameMainV::create();
  worldMap_ = map.get();
  addChild(map, kWorldMapZ, TAG_WORLD_MAP);
  worldMap_->showSelectRouteType(0);

  // The tutorial is first switched off completely, then started only for a player whose
  // tutorialDone is 0. Its panel is opened before tutorialRun, which finds the step at -1.
  g.tutorialMode = false;
  g.tutorialStep = -1;
  g.tutorialPanelPosition = 0;
  tutorialCover_->setVisible(false);
  tutorialPointer_->setVisible(false);
  if (g.tutorialDone == 0) {
    g.tutorialMode = true;
    open(SubScreen::TutorialVC);
    tutorialRun();
  }

  updateNewNewsMark();
}

// --- operations other screens call ---------------------------------------------------------

void GameMain::loadMoneyVC() {
  // A second call does nothing, so there is never more than one status bar, and updateMoneyView
  // may be called once this has run.
  if (money_) return;
  auto bar = Money::create();
  money_ = bar.get();
  addChild(bar, kTopBarZ, TAG_MONEY_BAR);
}

void GameMain::updateMoneyView() {
  money_->updateView();
}

void GameMain::updateNewNewsMark() {
  newsMark_->setVisible(global_->hasNewNews);
  // A waiting mail alone is not enough: with hasNewAllianceMail set but an alliance id of 0 the
  // mark stays hidden.
  allianceMark_->setVisible(global_->hasNewAllianceMail && global_->myAllianceId > 0);
}

// Switches the hub's own touches, the bottom bar and the map's popup menus together. It leaves
// mapInputEnabled alone, which the opening and closing of screens govern.
void GameMain::setMenuEnabled(bool enabled) {
  setTouchEnabled(enabled);
  bottomMenu_->setEnabled(enabled);
  worldMap_->setPopupMenusEnabled(enabled);
}

void GameMain::offTimer() {
  worldMap_->offTimerAnimation();
}

void GameMain::redrawRouteLayers() {
  worldMap_->drawRoute();
  worldMap_->drawOtherRoute();
}

void GameMain::EndingAction() {
  global_->mapInputEnabled = false;
  open(SubScreen::EndingVC);
}

void GameMain::CloseReport() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  show(SubScreen::Report, 0);
}

void GameMain::CloseHuman() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  show(SubScreen::Human, 0);
  // Sent after the screen has been told to go, and only when the levels were changed there.
  saveStaffLevels();
}

void GameMain::CloseInvestment() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  show(SubScreen::Investment, 0);
  saveInvestLevels();
}

void GameMain::CloseRank() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  show(SubScreen::Rank, 0);
}

void GameMain::CloseEnding() {
  global_->mapInputEnabled = true;
  withdrawButton_->setVisible(global_->preChannel == 0 && global_->currentTurn == global_->endTurn);
  // The timer is stopped before the screen goes, because show with 0 makes the hub forget the
  // screen and this lookup would then find nothing. A screen that is not open gives null and is
  // skipped.
  if (auto* ending = subScreen<EndingVC>(SubScreen::EndingVC)) ending->TimerOff();
  show(SubScreen::EndingVC, 0);
}

// The channel's last turn takes investing, ordering and buying credits away.
void GameMain::holdAtChannelEnd() {
  // The result is written both ways, so the same call that locks the three controls on the last
  // turn unlocks them when the turn is any other, for example after a new channel's data arrives.
  const bool ended = global_->currentTurn == global_->endTurn;
  fans_[kInvestFan].button->setEnabled(!ended);
  fans_[kPlaneFan].items[0]->setEnabled(!ended);
  inAppButton_->setEnabled(!ended);
}

void GameMain::updateAllScreen() {
  // While the tutorial runs it holds these itself, and gives them back at its end.
  if (!global_->tutorialMode) holdAtChannelEnd();
  // The view goes back to the own company before anything is redrawn, so the figures and routes
  // below are drawn for that company.
  showCompanyChange(0);
  money_->updateView();
  updateNewNewsMark();
  worldMap_->showCityLabels();
  worldMap_->showCityInfo();
  redrawRouteLayers();
  // A download can move records to other rows, so screens that hold a row find their record again
  // before the views below are refreshed; the other order could show another record's data.
  findRecordsAgainUnder(*this);
  // A screen that is not open gives null here, so only those on display are refreshed.
  if (auto* airport = subScreen<AirportVC>(SubScreen::AirportVC)) airport->updateView();
  if (auto* report = subScreen<Report>(SubScreen::Report)) report->updateView();
}

}  // namespace vantorra
