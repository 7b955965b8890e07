#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/MailSender.h"
#include "account/OutgoingMail.h"
#include "core/ui/CVTLayer.h"
#include "core/ui/MessageCloseTarget.h"

namespace vantorra {

class AirportSubVC;
class AirportUserListVC;
class AirportV;
class BuyAirportVC;
class ManageAirportVC;
class SendMail;
class SetAirportNameVC;
class UpgradeAirportVC;
class CProgressView;
class FacilityVC;
class Label;
class Menu;
class MenuItemSprite;
class OfficeVC;
class SlotVC;
class Sprite;
class SubBizVC;
struct Touch;
struct AirportPresence;
struct AirportRecord;

// The screen of one airport place (Global::selectedCity, selectedAirport): the living picture
// behind, the information card in the top left corner, and over them one icon per holding with
// its count, price and usage, and the buttons of the airport's panels. It alone sends the
// holding requests; the panels edit Global::requestCount and call it.
class AirportVC : public CVTLayer, public MessageCancelTarget, public MailSender {
 public:
  static constexpr int kMenuPriority = -150;
  static constexpr int kPanelZ = 0;
  static constexpr int kTopPanelZ = 1;
  // The holdings' figures stand over their controls; the panels stand over the figures.
  static constexpr int kFigureZ = 2;
  static constexpr float kPanelSeconds = 0.1f;
  static constexpr float kMinZoomScale = 0.8f;
  static constexpr float kMaxZoomGrowth = 1.4f;

  // The hub's request tags.
  enum RequestTag : int {
    kSlotTag = 0,
    kFacilityTag = 1,
    kCancelSlotTag = 2,
    kManageTag = 3,
    kMailTag = 4,
  };
  // Global::facilityKind.
  enum FacilityKind : std::int32_t {
    kSlots = 0,
    kCounters = 1,
    kOffices = 2,
    kLounge = 3,
    kFuelTanks = 4,
    kCargoStorage = 5,
    kMaintenance = 6,
  };
  // The manage button's tag: manage an own airport or buy a state one.
  enum ManageMode : int { kManage = 0, kBuy = 1 };

  static std::shared_ptr<AirportVC> create() { return createScreen<AirportVC>(); }
  AirportVC();
  ~AirportVC() override;
  bool init() override;

  void updateView();
  void countOilTank();
  void drawAirportView();

  // --- the panels' openers
  void Slot();
  void Counter();
  void Office();
  void OilStorage();
  void Lounge();
  void Maintenance();
  void Warehouse();
  void SubBiz();
  void AirportManagement(Node* sender);
  void AirportUpgrade();
  void AirportUserList();
  void AirportRouteList();
  void SendMailAction();
  void SetAirportName();

  // --- the panels' closers
  void CloseSlot();
  void CloseOffice();
  void CloseFacility();
  void CloseSubBiz();
  void CloseAirportManagement();
  void CloseAirportUpgrade();
  void CloseAirportUserList();
  void CloseBuyAirport();
  void CloseSetAirportName();
  // --- the mail to the owner: the compose panel's buttons
  void Send() override;
  void CloseSendMail() override;
  int composeTouchPriority() const override;

  // The picture and the card go (before the hub closes); the picture's timers stop.
  void closeSubView();
  void AnimationTimerOff();

  // --- requests
  void RequestSlot();
  void UrgentRequestSlot();
  void RequestOffice();
  void RequestFacilityFromFacility();
  void requestFacility();
  void CloseMessageYes();
  void CloseMessageNo(int messageId) override;
  void responseFromServer(const std::string& reply) override;

  // --- pan and pinch, in half-scale points
  void touchesBegan(const std::vector<Touch*>& touches) override;
  void touchesMoved(const std::vector<Touch*>& touches) override;
  void touchesEnded(const std::vector<Touch*>& touches) override;
  void touchesCancelled(const std::vector<Touch*>& touches) override;

  AirportV* airportView() const { return airportView_.get(); }
  AirportSubVC* airportSubView() const { return airportSubView_.get(); }
  SlotVC* slotPanel() const { return slotPanel_.get(); }
  OfficeVC* officePanel() const { return officePanel_.get(); }
  FacilityVC* facilityPanel() const { return facilityPanel_.get(); }
  SubBizVC* subBizPanel() const { return subBizPanel_.get(); }
  ManageAirportVC* managePanel() const { return manageAirportPanel_.get(); }
  BuyAirportVC* buyPanel() const { return buyAirportPanel_.get(); }
  UpgradeAirportVC* upgradePanel() const { return upgradeAirportPanel_.get(); }
  AirportUserListVC* userListPanel() const { return airportUserListPanel_.get(); }
  SetAirportNameVC* renamePanel() const { return setAirportNamePanel_.get(); }
  SendMail* sendMailPanel() const { return sendMailPanel_.get(); }

  bool subPanelOpen = false;
  float zoomScale = 1;
  float minZoomScale = kMinZoomScale;
  Vec2 viewCentre{284, 160};
  float pinchDistance = 0;
  Vec2 touchPoint;
  Vec2 lastTouchPoint;
  int lastTouchCount = 1;
  std::int32_t totalFuelTanks = 0;
  std::int32_t expressRequest = 0;
  std::int32_t facilityCreditCost = 0;
  std::string monthUnit;
  std::string notYetText;
  std::string requestText;
  std::string runningText;

  // The controls, for the tutorial, the tests and the shots.
  struct Holding {
    MenuItemSprite* button = nullptr;
    Label* caption = nullptr;
    Label* count = nullptr;
    Sprite* plate = nullptr;
    Label* price = nullptr;
    Label* state = nullptr;  // the usage's percentage or the running state
    CProgressView* bar = nullptr;
  };
  Holding slot;
  Holding counter;
  Holding office;
  Holding lounge;
  Holding fuelTank;
  Holding maintenance;
  Holding cargoStorage;
  Label* slotRequestLabel = nullptr;
  std::array<MenuItemSprite*, 3> businessButtons{};
  std::array<Label*, 3> businessCaptions{};
  std::array<Label*, 3> businessProfits{};
  MenuItemSprite* manageButton = nullptr;
  MenuItemSprite* upgradeButton = nullptr;
  MenuItemSprite* userListButton = nullptr;
  MenuItemSprite* routeListButton = nullptr;
  Sprite* banner = nullptr;
  Label* bannerLabel = nullptr;
  MenuItemSprite* mailButton = nullptr;
  MenuItemSprite* backButton = nullptr;

 private:
  void createLayout();
  Holding addHolding(const char* picture, const std::string& caption, Vec2 at, bool withBar,
                     void (AirportVC::*handler)());
  void initProgress();
  void copyCityBusinesses();
  void applyTutorialHooks();
  // The buttons an ended channel keeps off, whatever updateView made of them.
  void applyEndOfGameLock();
  void setFacilityButtonsEnabled();
  std::vector<MenuItemSprite*> tutorialLockedButtons() const;

  void loadAirportV();
  void showAirportV(int flag);
  void loadAirportSubVC();
  void showAirportSubVC(int flag);

  template <class Panel>
  Panel* openPanel(std::shared_ptr<Panel>& slot, float seconds = kPanelSeconds, int z = kPanelZ);

  void sendSlotRequest(bool urgent);
  void slotRequestAnswered(const std::string& reply);
  void facilityAnswered(const std::string& reply);
  void slotCancelAnswered(const std::string& reply);
  void managementAnswered(const std::string& reply);
  void mailAnswered(const std::string& reply);
  void askCreditCost(std::int32_t credits);
  // The Yes of the scene's box comes back to CloseMessageYes of the airport screen shown.
  static void answerYesHere();
  void fadeOutRequestPanel();

  AirportRecord& place() const;
  AirportPresence& presence() const;
  int placeIndex() const;

  // The fingers down, by id, in half-scale points.
  std::map<int, Vec2> fingers_;
  Menu* menu_ = nullptr;
  std::shared_ptr<AirportV> airportView_;
  std::shared_ptr<AirportSubVC> airportSubView_;
  std::shared_ptr<SlotVC> slotPanel_;
  std::shared_ptr<OfficeVC> officePanel_;
  std::shared_ptr<FacilityVC> facilityPanel_;
  std::shared_ptr<SubBizVC> subBizPanel_;
  std::shared_ptr<ManageAirportVC> manageAirportPanel_;
  std::shared_ptr<BuyAirportVC> buyAirportPanel_;
  std::shared_ptr<UpgradeAirportVC> upgradeAirportPanel_;
  std::shared_ptr<AirportUserListVC> airportUserListPanel_;
  std::shared_ptr<SetAirportNameVC> setAirportNamePanel_;
  std::shared_ptr<SendMail> sendMailPanel_;
  OutgoingMail mailContent_;  // the mail in flight, as sent
};

// The hub's price labels: "$%sK/%s" of the monthly price and the month unit.
std::string monthlyPriceText(std::int32_t price, const std::string& monthUnit);
// A percentage label "%.1f %%".
std::string percentText(float percent);
// The manage_airport body's banner: the typed text without the backticks that would cut the
// download's fields apart.
std::string bannerForServer(const std::string& banner);

}  // namespace vantorra
