// The sub-screens: how each comes and goes, and the switch by view id.
#include "account/ChangeUserInfo.h"
#include "account/ChannelInfo.h"
#include "account/Help.h"
#include "account/InAppVC.h"
#include "account/Mail.h"
#include "account/Option.h"
#include "airports/AirportList.h"
#include "airports/AirportVC.h"
#include "airports/BuildAirportVC.h"
#include "airports/UserAirportListVC.h"
#include "company/AllianceListVC.h"
#include "company/AllianceManageVC.h"
#include "company/Human.h"
#include "company/Investment.h"
#include "company/Rank.h"
#include "company/Report.h"
#include "core/state/Global.h"
#include "core/ui/BackgroundMusic.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Root.h"
#include "core/ui/VTLayer.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "fleet/OrderPlane.h"
#include "fleet/PlaneDetail.h"
#include "fleet/PlaneList.h"
#include "fleet/PlaneListDetail.h"
#include "fleet/SetCaptain.h"
#include "main/Alarm.h"
#include "main/EndingVC.h"
#include "main/GameMain.h"
#include "main/GameMainV.h"
#include "main/News.h"
#include "main/PushAlarm.h"
#include "main/TutorialVC.h"
#include "routes/EndMakeRoute.h"
#include "routes/MakeRoute.h"
#include "routes/OpenRoute.h"
#include "routes/RouteDetail.h"
#include "routes/RouteList.h"
#include "routes/SelectPlanes.h"
#include "routes/SelectService.h"

namespace vantorra {
namespace {

// Makes, shows and removes the hub's sub-screens by one table, and turns Global's viewId into such
// moves. open has load make the layer if its slot in screens_ is empty, then show applies the
// row's opening; show with 0 undoes the row's extras, closes the layer and empties the slot. load
// takes map input away where the row asks for it, but show does not give it back, so that falls to
// the closing methods. changeView tries the alerts first, then its own cases, and hands the
// remaining ids to airportViewChanged.
constexpr std::uint8_t kCoverOpacity = 150;

// Gives every screen's create the same signature, so that the table can hold plain function
// pointers. A screen has to derive from VTLayer to fit.
template <class Screen>
std::shared_ptr<VTLayer> make() {
  return Screen::create();
}

// One row per sub-screen, in the order of SubScreen.
constexpr std::array<SubScreenRow, static_cast<std::size_t>(SubScreen::kCount)> kSubScreens{{
    {SubScreen::EndingVC, kEndingZ, false, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<EndingVC>},
    {SubScreen::News, kFirstLevelZ, true, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<News>},
    {SubScreen::Alarm, kOverTopBarZ, false, Opening::kFade, Closing::kFade, 0.1f, kNoExtra,
     make<Alarm>},
    {SubScreen::PushAlarm, kOverTopBarZ, false, Opening::kSet, Closing::kNow, 0.2f, kNoExtra,
     make<PushAlarm>},
    // The airport screen comes and goes at once, without a cover, the hub's menus off.
    {SubScreen::AirportVC, kFirstLevelZ, true, Opening::kTransparent, Closing::kNow, 0,
     kDisablesHubMenus, make<AirportVC>},
    {SubScreen::AirportList, kFirstLevelZ, true, Opening::kSet, Closing::kNow, 0, kNoExtra,
     make<AirportList>},
    {SubScreen::UserAirportListVC, kFirstLevelZ, true, Opening::kSet, Closing::kNow, 0, kNoExtra,
     make<UserAirportListVC>},
    {SubScreen::BuildAirportVC, kFirstLevelZ, false, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<BuildAirportVC>},
    {SubScreen::Report, kFirstLevelZ, true, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<Report>},
    {SubScreen::Human, kFirstLevelZ, false, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<Human>},
    {SubScreen::Investment, kFirstLevelZ, false, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<Investment>},
    {SubScreen::Rank, kOverTopBarZ, true, Opening::kFade, Closing::kFade, 0.1f,
     kHidesTopBar | kLeaderBoardMusic, make<Rank>},
    {SubScreen::PlaneList, kFirstLevelZ, true, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<PlaneList>},
    {SubScreen::PlaneListDetail, kFirstLevelZ, true, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<PlaneListDetail>},
    {SubScreen::PlaneDetail, kFirstLevelZ, true, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<PlaneDetail>},
    {SubScreen::SetCaptain, kFirstLevelZ, false, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<SetCaptain>},
    {SubScreen::Mail, kOverTopBarZ, false, Opening::kFade, Closing::kFade, 0.1f, kNoExtra,
     make<Mail>},
    {SubScreen::OrderPlane, kFirstLevelZ, true, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<OrderPlane>},
    {SubScreen::InAppVC, kFirstLevelZ, true, Opening::kFade, Closing::kFade, 0.1f, kOverMailPanel,
     make<InAppVC>},
    {SubScreen::Help, kOverMailZ, false, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<Help>},
    {SubScreen::Option, kOverTopBarZ, false, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<Option>},
    {SubScreen::ChannelInfo, kOverTopBarZ, false, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<ChannelInfo>},
    {SubScreen::ChangeUserInfo, kOverTopBarZ, false, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<ChangeUserInfo>},
    {SubScreen::RouteList, kFirstLevelZ, true, Opening::kFade, Closing::kFade, 0.3f, kNoExtra,
     make<RouteList>},
    {SubScreen::RouteDetail, kFirstLevelZ, true, Opening::kFade, Closing::kFade, 0.2f, kNoExtra,
     make<RouteDetail>},
    {SubScreen::AllianceListVC, kOverTopBarZ, false, Opening::kSet, Closing::kNow, 0, kHidesTopBar,
     make<AllianceListVC>},
    {SubScreen::AllianceManageVC, kOverTopBarZ, false, Opening::kSet, Closing::kNow, 0,
     kHidesTopBar, make<AllianceManageVC>},
    // The tutorial's panel places itself by the step.
    {SubScreen::TutorialVC, kOverTopBarZ, false, Opening::kAsMade, Closing::kNow, 0, kCentred,
     make<TutorialVC>},
    // The route-opening steps come and go at once, over their cover.
    {SubScreen::MakeRoute, kFirstLevelZ, true, Opening::kSet, Closing::kNow, 0, kNoExtra,
     make<MakeRoute>},
    {SubScreen::SelectPlanes, kFirstLevelZ, true, Opening::kSet, Closing::kNow, 0, kNoExtra,
     make<SelectPlanes>},
    {SubScreen::OpenRoute, kFirstLevelZ, true, Opening::kSet, Closing::kNow, 0, kNoExtra,
     make<OpenRoute>},
    {SubScreen::SelectService, kFirstLevelZ, true, Opening::kSet, Closing::kNow, 0, kNoExtra,
     make<SelectService>},
    {SubScreen::EndMakeRoute, kFirstLevelZ, true, Opening::kSet, Closing::kNow, 0, kNoExtra,
     make<EndMakeRoute>},
}};

// The enum's value is the index both into kSubScreens and into screens_. A row out of order would
// therefore make another screen than the one asked for, so a new SubScreen value needs its row at
// the same position.
constexpr std::size_t slot(SubScreen screen) {
  return static_cast<std::size_t>(screen);
}

// The view ids that only show an alert.
struct ViewAlert {
  ViewId view;
  MessageId message;
};
// changeView searches this table before its switch, so an id listed here never reaches a case
// there. The array's length must grow with the rows.
constexpr std::array<ViewAlert, 7> kViewAlerts{{
    {VIEW_ALERT_NO_AIRPORT, MSG_CITY_HAS_NO_AIRPORT},
    {VIEW_ALERT_ROUTE_TOO_SHORT, MSG_ROUTE_TOO_SHORT},
    {VIEW_ALERT_ROUTE_TOO_LONG, MSG_ROUTE_TOO_LONG_FOR_FIRST_PLANE},
    {VIEW_ALERT_FEW_SLOTS, MSG_FEW_SLOTS_IN_CITY},
    {VIEW_ALERT_AIRPORT_WORK_RUNNING, MSG_AIRPORT_WORK_RUNNING},
    {VIEW_ALERT_AIRPORT_IN_CITY, MSG_AIRPORT_IN_CITY_ALREADY},
    {VIEW_ALERT_AIRPORT_UNDER_CONSTRUCTION, MSG_AIRPORT_UNDER_CONSTRUCTION},
}};

// Without a running root the request for music is dropped.
void playMusic(int kind) {
  if (Root* root = runningRoot()) root->playMusic(kind);
}

}  // namespace

// The row lives in a static table, so the reference stays valid for the whole run.
const SubScreenRow& subScreenRow(SubScreen screen) {
  return kSubScreens[slot(screen)];
}

// Null while the screen is not loaded, so callers test the result. The pointer is only borrowed:
// screens_ owns the layer, and show with 0 may release it at once.
VTLayer* GameMain::subScreen(SubScreen screen) const {
  return screens_[slot(screen)].get();
}

VTLayer* GameMain::load(SubScreen screen) {
  std::shared_ptr<VTLayer>& held = screens_[slot(screen)];
  // A screen already held is returned as it is, without a second addChild, a new position or
  // another change to map input.
  if (held) return held.get();
  const SubScreenRow& row = subScreenRow(screen);
  held = row.make();
  // Tested before map input is cleared, so that a screen that could not be made does not leave the
  // map locked.
  if (!held) return nullptr;
  if (row.clearsMapInput) global_->mapInputEnabled = false;
  int z = row.z;
  // The row's own z is replaced in both cases: the layer goes above the mail panel while that is
  // open, and to 0 otherwise.
  if (row.extras & kOverMailPanel) z = mailOpen_ ? kOverMailZ : 0;
  if (row.extras & kCentred) {
    const Size size = held->contentSize();
    // Puts the layer's middle at (568, 320), counting its position from the lower left corner. A
    // panel of 400 by 300 is placed at (368, 170).
    held->setPosition(Vec2(568 - size.width / 2, 320 - size.height / 2));
  }
  addChild(held, z);
  return held.get();
}

// A screen that could not be made is not shown, so the row's extras are not applied for it either.
void GameMain::open(SubScreen screen) {
  if (load(screen)) show(screen, 1);
}

// A flag of 1 opens and any other value closes. The layer must have been loaded for either; show
// does not make one.
void GameMain::show(SubScreen screen, int flag) {
  std::shared_ptr<VTLayer>& held = screens_[slot(screen)];
  // Leaving here for an empty slot lets callers close a screen without asking whether it is open.
  // It also keeps the extras below from being undone for a screen that never applied them.
  if (!held) return;
  const SubScreenRow& row = subScreenRow(screen);
  if (flag == 1) {
    if (row.extras & kDisablesHubMenus) setMenuEnabled(false);
    if (row.extras & kHidesTopBar) setTopBarVisible(false);
    if (row.extras & kLeaderBoardMusic) playMusic(BackgroundMusic::kLeaderBoard);
    // Fading and setting end at the same cover opacity; they differ only in the time taken. An
    // opening of kAsMade leaves the layer's opacity untouched.
    switch (row.opening) {
      case Opening::kFade:
        held->fadeIn(row.seconds, kCoverOpacity);
        break;
      case Opening::kSet:
        held->setOpacity(kCoverOpacity);
        break;
      case Opening::kTransparent:
        held->setOpacity(0);
        break;
      case Opening::kAsMade:
        break;
    }
    return;
  }
  // The extras are undone as the closing starts, so during a fade the menus, the top bar and the
  // music are already back.
  if (row.extras & kDisablesHubMenus) setMenuEnabled(true);
  if (row.extras & kHidesTopBar) setTopBarVisible(true);
  if (row.extras & kLeaderBoardMusic) playMusic(BackgroundMusic::kInGame);
  // The member is forgotten when the screen goes, so that a new load makes a new one; a screen
  // loaded again during the fade is left alone.
  VTLayer* leaving = held.get();
  auto removal = [this, screen, leaving] {
    std::shared_ptr<VTLayer>& member = screens_[slot(screen)];
    if (member.get() != leaving) return;
    // Moving the pointer out empties the slot before the layer leaves its parent, while keep holds
    // the layer alive until removeFromParent has returned.
    std::shared_ptr<VTLayer> keep = std::move(member);
    keep->removeFromParent(true);
  };
  if (row.closing == Closing::kNow) {
    // The slot that held refers to is empty after this call, so nothing below may run for a screen
    // closed at once.
    removal();
    return;
  }
  // Set to the full cover first, so that the fade starts from the same value even if the opening
  // had not finished.
  held->setOpacity(kCoverOpacity);
  held->fadeOut(row.seconds, removal);
}

// The bar is looked up by its tag each time, and without one the call does nothing.
void GameMain::setTopBarVisible(bool visible) {
  if (Node* bar = childByTag(TAG_MONEY_BAR)) bar->setVisible(visible);
}

// --- the switch by view id ----------------------------------------------------------------

void GameMain::changeView() {
  for (const ViewAlert& alert : kViewAlerts) {
    if (alert.view == global_->viewId) {
      showMessageBox(BOX_ALERT, alert.message);
      return;
    }
  }
  switch (global_->viewId) {
    case VIEW_PLANE_LIST_DETAIL:
      // The two screens have separate slots, so the list can still be fading out while the detail
      // is opened.
      show(SubScreen::PlaneList, 0);
      open(SubScreen::PlaneListDetail);
      break;
    case VIEW_PLANE_DETAIL:
      show(SubScreen::PlaneListDetail, 0);
      open(SubScreen::PlaneDetail);
      break;
    case VIEW_REFRESH_NEWS_MARK:
      updateNewNewsMark();
      break;
    case VIEW_COMPETITOR:
      CloseRankWithOtherCompanyView();
      break;
    case VIEW_CONNECTING:
      // Until the hub's next own request has been answered.
      loadConnectingVC();
      break;
    case VIEW_CHECK_NEW_AIRPORT:
      checkNewAirport();
      break;
    // These ids are only passed on; an id added here also needs its case in routeViewChanged,
    // whose default does nothing.
    case VIEW_AIRPORT_ROUTES:
    case VIEW_ROUTE_DETAIL:
    case VIEW_ROUTE_CLOSED:
    case VIEW_ROUTE_DETAIL_FROM_ALLIANCE:
      routeViewChanged();
      break;
    case VIEW_CREDIT_FROM_ACCOUNT:
      closeAccountPanelForCredits();
      break;
    // CloseMessageYes comes this way after the question about missing credits has been answered
    // with yes.
    case VIEW_CREDIT_SCREEN:
      open(SubScreen::InAppVC);
      break;
    case VIEW_PASSENGER_ROUTE_OPENED:
    case VIEW_CARGO_ROUTE_OPENED:
    case VIEW_SELECT_SERVICE:
    case VIEW_CLOSE_MAKE_ROUTE:
      routeOpeningViewChanged();
      break;
    // Both ids share one method; the comparison tells it which of the two lists to close and to
    // remember.
    case VIEW_AIRPORT_FROM_LIST:
    case VIEW_AIRPORT_FROM_OWNED_LIST:
      airportFromList(global_->viewId == VIEW_AIRPORT_FROM_LIST);
      break;
    case VIEW_CLOSE_ALLIANCE_LIST:
      CloseAllianceList();
      break;
    case VIEW_ALLIANCE_MANAGE:
      // The order matters for the top bar, which both rows hide: closing the list shows the bar
      // and opening the management hides it again. The other way round, the bar would stay visible
      // over the management.
      show(SubScreen::AllianceListVC, 0);
      open(SubScreen::AllianceManageVC);
      break;
    default:
      // The remaining ids are left to the airport's switch, which ignores those it does not know.
      airportViewChanged();
      break;
  }
}

// The airport screens' ends: construction and upgrade started, renamed, sold, bought.
void GameMain::airportViewChanged() {
  Global& g = *global_;
  // May be null, as a construction starts without the airport screen. The cases that use the
  // pointer test it first.
  auto* airport = subScreen<AirportVC>(SubScreen::AirportVC);
  switch (g.viewId) {
    case VIEW_AIRPORT_BUILD_STARTED:
      g.mapInputEnabled = true;
      showMessageBox(BOX_NOTICE, MSG_AIRPORT_BUILD_STARTED);
      worldMap_->showCityInfo();
      show(SubScreen::BuildAirportVC, 0);
      break;
    case VIEW_AIRPORT_UPGRADE_STARTED:
      showDelayMessageBox(BOX_NOTICE, MSG_AIRPORT_UPGRADE_STARTED);
      // Only the upgrade panel closes; the airport screen beneath it stays open.
      if (airport) airport->CloseAirportUpgrade();
      break;
    case VIEW_AIRPORT_NAME_CHANGED:
      if (airport) airport->CloseSetAirportName();
      // The new name is shown in two places, the map's city info and the airport screen, and both
      // are refreshed.
      worldMap_->showCityInfo();
      if (airport) airport->updateView();
      break;
    case VIEW_AIRPORT_SOLD:
      // The panel is closed before CloseAirport, which removes the airport layer at once; the
      // pointer must not be used after that.
      if (airport) airport->CloseAirportManagement();
      CloseAirport();
      showDelayMessageBox(BOX_NOTICE, MSG_REQUEST_SUBMITTED);
      g.mapInputEnabled = true;
      break;
    case VIEW_AIRPORT_BOUGHT:
      if (airport) {
        airport->CloseBuyAirport();
        airport->updateView();
      }
      // The names lie in one flat array, kPlacesPerCity to a city; with 4 places, city 3 and
      // airport 2 would give index 14. GoAirportFromRoute splits such an index the other way. The
      // text is stored before the notice is asked for.
      g.messageExtraText =
          g.airportNames[static_cast<std::size_t>(g.selectedCity) * kPlacesPerCity +
                         static_cast<std::size_t>(g.selectedAirport)];
      showDelayMessageBox(BOX_NOTICE, MSG_AIRPORT_BOUGHT);
      break;
    default:
      break;
  }
}

}  // namespace vantorra
