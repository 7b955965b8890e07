#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/ui/CVTLayer.h"
#include "fleet/OrderConfirmHost.h"

namespace vantorra {

class BuyPlane;
class ConfirmBuyPlane;
class Label;
class LeasePlane;
class MenuItemSprite;

// The order hub: buy new aircraft from the catalogue, lease new ones, or go to the used market.
// It owns the order from the choice of a model to the server's answer, which it applies: the
// money goes, the aircraft join the fleet on order with their delivery time.
class OrderPlane : public CVTLayer, public OrderConfirmHost {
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

  // Called by the catalogue, the lease list and the confirmation.
  void CloseBuyPlane();
  void BuyFromBuyPlane();
  void CloseLeasePlane();
  void LeaseFromLeasePlane();
  void NormalRequestFromConfirmBuyPlane();
  void UrgentRequestFromConfirmBuyPlane();
  void CloseMessageYes();
  // The confirmation's Cancel: back to the model choice.
  void CancelFromConfirmBuyPlane() override;

  void setInitialPlaneConfiguration();
  void DoOrder(int urgent);
  void responseFromServer(const std::string& reply) override;

  BuyPlane* buyPlane() const { return buyPlane_.get(); }
  LeasePlane* leasePlane() const { return leasePlane_.get(); }
  ConfirmBuyPlane* confirmBuyPlane() const { return confirm_.get(); }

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
  void openConfirmation();
  void closeConfirmation();
  void applyOrder();
  // In the tutorial an order that did not go through must be possible again.
  void allowRetry();
  // True when the fleet has room for the order; else alert 73.
  bool fleetHasRoom();

  std::shared_ptr<BuyPlane> buyPlane_;
  std::shared_ptr<LeasePlane> leasePlane_;
  std::shared_ptr<ConfirmBuyPlane> confirm_;
};

// The amount an order takes from the cash now: the total price of a purchase, the down payments
// of a lease.
std::int64_t orderAmountDue(const Global& global);
// Appends the ordered aircraft to the own fleet as the server's "order_ok" says they are.
void appendOrderedPlanes(Global& global, bool urgent);

}  // namespace vantorra
