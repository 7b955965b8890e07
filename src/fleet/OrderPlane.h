#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/ui/CVTLayer.h"
#include "fleet/CabinHost.h"
#include "fleet/CabinWizard.h"
#include "fleet/UsedPlaneListHost.h"

namespace vantorra {

class BuyPlane;
class ConfirmBuyPlane;
class Label;
class LeasePlane;
class MenuItemSprite;
class UsedPlaneList;

// The order hub: buy new aircraft from the catalogue, lease new ones, or go to the used market.
// It owns the order from the choice of a model to the server's answer, which it applies: the
// money goes, the aircraft join the fleet on order with their delivery time. After the model the
// order runs through the cabin wizard: the class partition, the seats, for a purchase the
// upgrades (a freighter goes straight there), and the confirmation over the last of them.
class OrderPlane : public CVTLayer, public CabinHost, public UsedPlaneListHost {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kMenuPriority = -150;
  static constexpr int kHelpTopic = 3;
  static constexpr int kTutorialOpenStep = 6;
  static constexpr int kTutorialBuyStep = 8;
  static constexpr int kTutorialOrderStep = 15;
  // Seconds from an order to its delivery.
  static constexpr int kNormalDeliverySeconds = 1801;
  static constexpr int kUrgentDeliverySeconds = 1;
  static constexpr int kNewLifespan = 240;

  enum OrderType { kPurchase = 0, kLease = 1, kUrgentPurchase = 2, kUrgentLease = 3 };

  OrderPlane() : wizard_(*this) {}
  static std::shared_ptr<OrderPlane> create() { return createScreen<OrderPlane>(); }
  // The hub open under the main screen, or null.
  static OrderPlane* running();
  bool init() override;

  // The three entries.
  void BuyPlaneAction();
  void LeasePlaneAction();
  void UsedPlaneAction();

  void loadBuyPlaneVC();
  void showBuyPlaneVC(int flag);
  void loadLeasePlaneVC();
  void showLeasePlaneVC(int flag);
  void loadUsedPlaneListVC();
  void showUsedPlaneListVC(int flag);

  // Called by the catalogue, the lease list and the confirmation.
  void CloseBuyPlane();
  void BuyFromBuyPlane();
  void CloseLeasePlane();
  void LeaseFromLeasePlane();
  void CloseUsedPlane() override;
  void NormalRequestFromConfirmBuyPlane();
  void UrgentRequestFromConfirmBuyPlane();
  void CloseMessageYes();

  // The cabin wizard's steps; its Cancels ask to drop the order.
  void CloseSetClass() override;
  void NextSelectSeatFromSetClass() override;
  void CancelFromSetClass() override;
  void CloseSelectSeat() override;
  void NextUpgradePlaneFromSelectSeat(SelectSeat& seats) override;
  void CancelFromSelectSeat() override;
  void CloseUpgradePlane() override;
  void CancelFromUpgradePlane() override;
  std::shared_ptr<VTLayer> createOrderConfirmation() override;

  void setInitialPlaneConfiguration();
  void DoOrder(int urgent);
  void responseFromServer(const std::string& reply) override;

  BuyPlane* buyPlane() const { return buyPlane_.get(); }
  LeasePlane* leasePlane() const { return leasePlane_.get(); }
  UsedPlaneList* usedPlaneList() const { return usedPlaneList_.get(); }
  CabinWizard& cabinWizard() { return wizard_; }
  // The confirmation over the seat screen or the upgrade centre, or null.
  ConfirmBuyPlane* confirmBuyPlane() const;

  MenuItemSprite* buyButton = nullptr;
  MenuItemSprite* leaseButton = nullptr;
  MenuItemSprite* usedButton = nullptr;
  MenuItemSprite* backButton = nullptr;
  std::array<Label*, 3> captions{};
  int orderType = kPurchase;
  int pendingCancel = 0;

 protected:
  void requestFailed(const Completion& completion) override;

 private:
  void createLayout();
  void setTexts();
  void startOrder(bool purchase);
  // Closes the wizard's last screen and the confirmation over it.
  void closeWizard();
  void askToCancel(int screen);
  void applyOrder();
  // In the tutorial an order that did not go through must be possible again.
  void allowRetry();
  // True when the fleet has room for the order; else alert 73.
  bool fleetHasRoom();

  std::shared_ptr<BuyPlane> buyPlane_;
  std::shared_ptr<LeasePlane> leasePlane_;
  std::shared_ptr<UsedPlaneList> usedPlaneList_;
  CabinWizard wizard_;
};

// The amount an order takes from the cash now: the total price of a purchase, the down payments
// of a lease.
std::int64_t orderAmountDue(const Global& global);
// Appends the ordered aircraft to the own fleet as the server's "order_ok" says they are.
void appendOrderedPlanes(Global& global, bool urgent);

}  // namespace vantorra
