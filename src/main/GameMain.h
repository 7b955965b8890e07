#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/ServerRequester.h"
#include "engine/Layer.h"
#include "main/SubScreens.h"

namespace vantorra {

class FadeCover;
class GameMainV;
class Global;
class Image;
class Label;
class Menu;
class MenuItem;
class Money;
class MenuItemSprite;
class MenuItemToggle;
class Sprite;
class TutorialVC;
class VTLayer;

// The in-game hub: the running scene's child tagged TAG_MAIN_SCREEN once the player's data is
// downloaded, and the parent of every in-game screen. It holds the world map, the status bar
// and the bottom bar with its four fans and the setting fan, opens each sub-screen once when it
// is asked for and removes it when it closes, and switches map input off while a screen covers
// the map.
class GameMain : public Layer, public Hub, public ServerRequester {
 public:
  // One of the four fans of the bottom bar: a button that lifts two items above it.
  struct Fan {
    MenuItemSprite* button = nullptr;
    std::array<MenuItemSprite*, 2> items{};
    bool open = false;
  };
  enum FanId : std::uint8_t { kInvestFan, kPlaneFan, kAirportFan, kAllianceFan, kFanCount };
  static constexpr int kSettingItems = 5;

  static constexpr float kFanSeconds = 0.15f;
  static constexpr float kSettingFanSeconds = 0.3f;
  static constexpr float kSettingStep = 100;
  static constexpr int kPlaneLimit = 8000;
  static constexpr int kRouteLimit = 4000;
  static constexpr int kShortestRouteKm = 150;
  static constexpr int kFirstAllianceTurn = 60;  // January 1965
  static constexpr std::uint8_t kTutorialCoverOpacity = 150;
  static constexpr std::uint8_t kBadgeOpacity = 242;
  // The switch's caption while the own company is viewed.
  static constexpr Color3B kCompanyLabelGrey{102, 102, 102};

  // The tags of the hub's requests. Those of the main channel are switched on by
  // responseFromServer; each timed completion and the mail poll has a tag of its own, so that
  // their answers never take the main channel's place.
  enum RequestTag : std::int32_t {
    kRegisterCompanyTag = 0,
    kChangeInvestTag = 1,
    kChangeHumanTag = 2,
    kExpressDeliveryTag = 3,
    kAllowDetailTag = 4,
    kCheckNewAirportTag = 5,
    kWithdrawTag = 6,
    kAirportInfoTag = 7,
    kCancelOrderTag = 8,
    // The account change with the custom logo, which costs credits when it is accepted; its own
    // tag keeps its answer apart from the form's.
    kRegisterCompanyLogoTag = 9,
    kTutorialDoneTag = 10,
    kOrderDoneTag = 901,        // "request1"
    kSlotRequestDoneTag = 902,  // "request2"
    kMailCheckTag = 903,        // "request3", without overlay or failure alert
    kBuildDoneTag = 904,        // "request4"
  };
  // What the custom logo costs when the account panel sends it.
  static constexpr std::int32_t kCustomLogoCredits = 10;

  static std::shared_ptr<GameMain> create();
  GameMain();
  ~GameMain() override;

  // The tutorial's pointer stands on the running scene while the hub is in it.
  void onEnter() override;
  void onExit() override;

  // --- Hub
  void changeView() override;
  void tutorialRun() override;
  void updateMoneyView() override;
  void SetCityToRoute() override;
  void SelectRouteType(int iconTag) override;
  void ViewAirport() override;
  void CloseAirport() override;
  void CloseAirportList() override;
  void CloseMyAirportList() override;
  void CloseBuildAirport() override;
  // The new-airport check's "empty": the form to found an airport at the place.
  void BuildAirport();
  Node* tutorialPointer() override { return tutorialPointer_.get(); }
  void MailAction() override;
  void AlarmAction() override;
  void CloseMail() override;
  void EndingAction() override;
  void CloseEnding() override;
  void CloseNews() override;
  void CloseAlarm() override;
  void ClosePushAlarm() override;
  void CloseReport() override;
  void CloseHuman() override;
  void CloseInvestment() override;
  void CloseRank() override;
  void ClosePlaneList() override;
  void PlaneListDetailAction() override;
  void ClosePlaneListDetail() override;
  void ClosePlaneDetail() override;
  void GoRouteFromPlaneDetail() override;
  void SetCaptainAction() override;
  void OKFromSetCaptain() override;
  void CloseSetCaptain() override;
  void CloseOrderPlane() override;
  void CloseRouteList() override;
  void CloseRouteDetail() override;
  void GoAirportFromRoute(int placeIndex) override;
  void CloseAllianceList() override;
  void CloseAllianceManage() override;
  void CloseMakeRoute() override;
  void OpenRouteFromMakeRoute() override;
  void AirportFromMakeRoute() override;
  void NextFromSelectPlanes() override;
  void CancelFromSelectPlanes() override;
  void BackFromSelectPlanes() override;
  void NextFromOpenRoute() override;
  void BackFromOpenRoute() override;
  void CancelFromOpenRoute() override;
  void BackFromSelectService() override;
  void CancelFromSelectService() override;
  void OkFromEndMakeRoute() override;
  void HelpAction() override;
  void CloseHelp() override;
  void CloseOption() override;
  void CloseChannelInfo() override;
  void CloseChangeUserInfo(int buttonTag) override;
  void CloseInApp() override;

  // --- the sub-screens: load makes a screen once and adds it, show 1 brings it in and 0 takes
  // it out (fading or at once, as its row says) and forgets it
  VTLayer* load(SubScreen screen);
  void show(SubScreen screen, int flag);
  VTLayer* subScreen(SubScreen screen) const;
  template <class T>
  T* subScreen(SubScreen screen) const {
    return dynamic_cast<T*>(subScreen(screen));
  }
  // Load then show with 1.
  void open(SubScreen screen);

  // --- operations other screens call
  void updateNewNewsMark();
  // After a download: figures, marks and the map again; screens that hold a row number find
  // their record again by id.
  void updateAllScreen();
  void setMenuEnabled(bool enabled);
  // Stops the map's flying aircraft (on exit).
  void offTimer();
  // On exit: the channel panel closes before the game goes.
  void closeSubview();

  // --- the bottom bar's handlers
  void OptionButtonOpen();
  void RouteClassify();
  void ShowOtherRouteAction();
  void InvestmentMenu();
  void PlaneMenu();
  void AirportMenu();
  void ReportMenu();
  void InvestmentAction();
  void HumanAction();
  void AirportListAction();
  void MyAirportList();
  void RouteListAction();
  void OrderPlaneAction();
  void PlaneListAction();
  void AllianceList();
  void AllianceManage();
  void ReportAction();
  void NewsAction();
  void InApp();
  void RankAction();
  void OptionAction();
  void ChangeUserInfoAction();
  void PushAlarmAction();
  void ChannelInfoAction();
  void ClickRemainOrderPlane();
  void updateButtonMenu();
  // The delivery badge's two buttons: confirm 50 and confirm 63.
  void CancelRequest();
  void UrgentRequest();
  // The withdraw button at the end of the channel: the player's data in it is removed at once.
  void WithDraw();
  // The Yes of the hub's confirm boxes, by the box's id.
  void CloseMessageYes();

  // --- another airline viewed: view 20 loads the one named in slot 1 of companyNames; the
  // switch of the bottom bar then moves the map and the screens between it and the own company
  void CloseRankWithOtherCompanyView();
  void requestCompanyLogo(const std::string& companyName);
  // 1: the switch comes for the airline just loaded; 0: it goes, with the unlock of the turn.
  // The view returns to the own company in both cases.
  void showCompanyChange(int flag);
  void ChangeCompany();
  void updateChangeCompany();
  // --- the tutorial: the panel's Next, its minimise button (the step's actions run again) and
  // its Skip (confirm 96); the view of the current step; the pointer's pulse
  void tutorialRunIBAction();
  void TutorialViewOn();
  void TutorialSkip();
  void tutorialUpdateView();
  void tutorialArrowAnimation();
  void endTutorialArrowAnimationDidStop();
  TutorialVC* tutorialVC() const;
  Sprite* tutorialCover() const { return tutorialCover_; }
  float pointerAngle() const { return pointerAngle_; }
  bool pointerAnimating() const { return pointerAnimating_; }

  // --- the per-second duties: the root's clock calls doAtEverySecond after advancing serverNow,
  // searchOrderPlaneRequestSlot once the server's time is known, resetMailTimer when it
  // downloads the player's data again
  void doAtEverySecond();
  void searchOrderPlaneRequestSlot();
  void resetMailTimer() { mailCounter_ = 0; }
  void checkPlaneDeliveryTime();
  void checkRequestSlotTime();
  void checkAirportBuildTime();
  void checkNewMail();
  void checkMaintenanceTime();
  void resetDeliveryTime();
  void resetSlotRequestTime();
  void resetAirportBuildTime();

  // --- the requests of screens that the hub closes, and of the tutorial
  // The staff levels and the investment levels, when their screens changed them.
  void saveStaffLevels();
  void saveInvestLevels();
  // The livery and logo as the account panel left them, when its closing button has tag 1 or the
  // logo changed: a custom logo that changed goes as a picture, anything else as a form. True
  // when the picture went, whose answer takes the logo's credits.
  bool saveCompanyInfo(int buttonTag);
  // False when the picture could not be read and nothing went.
  bool uploadCompanyInfotoServer(const std::string& path, const std::string& name,
                                 const std::string& code);
  void sendTutorialDone();
  // View 31: is the selected empty airport place free to build on?
  void checkNewAirport();

  void responseFromServer(const std::string& reply) override;
  // The custom logo of the airline being loaded.
  void responseFromServerImage(const Image& picture) override;
  // Closes each of the four fans that is open.
  void closeFans();

  // --- what tests and the tick read
  const Fan& fan(FanId id) const { return fans_[id]; }
  bool settingFanOpen() const { return settingFanOpen_; }
  bool orderButtonsShown() const { return orderButtonsShown_; }
  Menu* bottomMenu() const { return bottomMenu_; }
  MenuItemSprite* settingButton() const { return settingButton_; }
  MenuItemSprite* settingItem(int i) const { return settingItems_[i]; }
  MenuItemSprite* withdrawButton() const { return withdrawButton_; }
  MenuItemSprite* routeClassButton() const { return routeClassButton_; }
  MenuItemToggle* otherRoutesToggle() const { return otherRoutesToggle_; }
  MenuItemToggle* companyToggle() const { return companyToggle_; }
  Label* companyLabel() const { return companyLabel_; }
  MenuItemSprite* reportButton() const { return reportButton_; }
  // The bar's plain buttons: route list, news, credits, ranking.
  std::array<MenuItemSprite*, 4> barButtons() const {
    return {routeListButton_, newsButton_, inAppButton_, rankingButton_};
  }
  Sprite* newsMark() const { return newsMark_; }
  Sprite* allianceMark() const { return allianceMark_; }
  bool mailOpen() const { return mailOpen_; }
  Money* money() const { return money_; }
  GameMainV* worldMap() const { return worldMap_; }
  Sprite* deliveryBadge() const { return deliveryBadge_; }
  Label* deliveryLabel() const { return deliveryLabel_; }
  MenuItemSprite* deliveryTapArea() const { return deliveryTapArea_; }
  MenuItemSprite* cancelOrderButton() const { return cancelOrderButton_; }
  MenuItemSprite* urgentButton() const { return urgentButton_; }
  Sprite* workBadge() const { return workBadge_; }
  Label* workLabel() const { return workLabel_; }
  const std::string& workBadgePicture() const { return workBadgePicture_; }
  std::int32_t mailPhase() const { return mailPhase_; }
  std::int32_t mailCounter() const { return mailCounter_; }
  std::int32_t expressCredits() const { return expressCredits_; }

  // The black layer the root fades to bring the hub in and take it out.
  FadeCover* fadeCover = nullptr;

 private:
  bool somethingStandsOverTheBar() const;
  bool init();
  void createLayout();
  void createBottomBar();
  void createBadges();
  void createSettingFan();
  void loadMoneyVC();
  void startValues();
  // The route class and the other airlines' routes as the player left them.
  void restoreRouteSettings();

  // A fan button and its two items, the first lifted one content height above the button and
  // the second two.
  void addFan(FanId id, const char* normal, const char* pressed, void (GameMain::*handler)(),
              std::array<const char*, 2> items, std::array<void (GameMain::*)(), 2> itemHandlers,
              Vec2 position);
  void toggleFan(FanId id);
  void openFan(FanId id);
  void closeFan(FanId id);
  bool fanBusy(FanId id) const;
  void closeOtherFans(FanId keep);
  void openSettingFan();
  void closeSettingFan();
  void redrawRouteLayers();
  // View 45: the account panel goes as its back button takes it, then the credit screen comes.
  void closeAccountPanelForCredits();
  // The account panel's livery and logo sent when they changed, the panel closed. True when a
  // custom logo's upload went.
  bool leaveAccountPanel(int buttonTag);
  // The credit screen that waited for the logo's upload to be answered.
  void openWaitingCreditScreen();
  void setTopBarVisible(bool visible);
  bool viewedCompanyOwnsAnAirport() const;
  // Another airline's lists ask for the unlock first; true when the list may open.
  bool askUnlockFor(int target);
  // The fleet by model, over the map.
  void openPlaneList();
  // Views 4 and 5: the list goes, the airport of its row comes, and the list comes back after.
  void airportFromList(bool fullList);
  void airportViewChanged();
  // Views 6, 10, 11 and 46: the route list and the route detail come and go.
  void routeViewChanged();
  // The airport screen goes for the list of its routes.
  void openAirportRoutes();
  // The route-opening steps moving on: the service step, the route opened, the end by a code share.
  void routeOpeningViewChanged();

  // What a button runs: the member handler on this hub.
  ButtonHandler handler(void (GameMain::*member)());

  // The tutorial's parts: what a step does to the hub, the panel of the step, the controls the
  // tutorial holds, its end by the last Next and by the skip.
  void tutorialStepActions(int step);
  void arrangeTutorialPanel();
  void setTutorialHoldsControls(bool held);
  void endTutorial();
  void skipTutorial();
  void finishTutorial();
  void holdAtChannelEnd();
  void placeTutorialPointer(Vec2 at);
  void showTutorialPointer(bool shown);

  // The tick's steps.
  void tickTutorialPointer();
  void pollMail();
  void tickDelivery();
  void tickSlotRequests();
  void tickAirportWork();
  void showOrderButtons(bool shown);
  void showWorkBadge(const char* picture);

  // The confirm box of the id, answered by CloseMessageYes.
  void askToConfirm(int messageId, bool delayed = false);
  // The replies.
  void orderDoneAnswered(const std::string& reply);
  void slotRequestDoneAnswered(const std::string& reply);
  void buildDoneAnswered(const std::string& reply);
  void mailChecked(const std::string& reply);
  void airportInfoAnswered(const std::string& reply);
  void orderCancelled(const std::string& reply);
  void expressDeliveryAnswered(const std::string& reply);
  void detailUnlocked(const std::string& reply);
  void newAirportChecked(const std::string& reply);
  void withdrawn(const std::string& reply);
  void companyInfoSaved(const std::string& reply);
  void otherCompanyLoaded(const std::string& reply);
  // The switch set back to the own company, and the view with it.
  void returnToOwnCompany();
  void requestFailed(const Completion& completion) override;

  Global* global_;
  Menu* bottomMenu_ = nullptr;
  Money* money_ = nullptr;
  GameMainV* worldMap_ = nullptr;
  std::array<std::shared_ptr<VTLayer>, static_cast<std::size_t>(SubScreen::kCount)> screens_{};

  std::array<Fan, kFanCount> fans_{};
  MenuItemSprite* settingButton_ = nullptr;
  std::array<MenuItemSprite*, kSettingItems> settingItems_{};
  MenuItemSprite* routeClassButton_ = nullptr;
  MenuItemToggle* otherRoutesToggle_ = nullptr;
  MenuItemToggle* companyToggle_ = nullptr;
  MenuItemSprite* rankingButton_ = nullptr;
  MenuItemSprite* inAppButton_ = nullptr;
  MenuItemSprite* reportButton_ = nullptr;
  MenuItemSprite* withdrawButton_ = nullptr;
  Label* companyLabel_ = nullptr;
  Sprite* newsMark_ = nullptr;
  Sprite* allianceMark_ = nullptr;

  Sprite* tutorialCover_ = nullptr;
  std::shared_ptr<Sprite> tutorialPointer_;
  float pointerAngle_ = 0;  // radians
  float pointerScale_ = 1;
  bool pointerPulse_ = false;
  bool pointerAnimating_ = false;
  // The tutorial's end has been told to the server in this game.
  bool tutorialReported_ = false;
  MenuItemSprite* routeListButton_ = nullptr;
  MenuItemSprite* newsButton_ = nullptr;

  Sprite* deliveryBadge_ = nullptr;
  Label* deliveryLabel_ = nullptr;
  MenuItemSprite* deliveryTapArea_ = nullptr;
  MenuItemSprite* cancelOrderButton_ = nullptr;
  MenuItemSprite* urgentButton_ = nullptr;
  Sprite* workBadge_ = nullptr;
  Label* workLabel_ = nullptr;

  bool settingFanOpen_ = false;
  bool orderButtonsShown_ = false;
  bool mailOpen_ = false;
  // View 45 with a custom logo's upload under way: the credit screen opens on its answer.
  bool creditScreenAfterUpload_ = false;
  // What a locked list of another airline opens once its details are unlocked.
  enum UnlockTarget : std::int32_t { kUnlockRoutes = 0, kUnlockPlanes = 1, kUnlockAirports = 2 };
  std::int32_t detailUnlockTarget_ = kUnlockRoutes;
  std::int32_t mailPhase_ = 0;    // the second of the mail round at which this device polls
  std::int32_t mailCounter_ = 0;  // 0..119
  std::int32_t expressPlaneCount_ = 0;
  std::int32_t expressCredits_ = 0;
  std::string workBadgePicture_;
  // The airline slot 1 holds, and the one asked for by the last view 20.
  std::string loadedCompany_;
  std::string requestedCompany_;
};

}  // namespace vantorra
