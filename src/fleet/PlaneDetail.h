#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/state/Records.h"
#include "core/ui/CVTLayer.h"
#include "core/ui/MessageCloseTarget.h"
#include "core/ui/RecordHolder.h"
#include "fleet/CabinWizard.h"
#include "fleet/CaptainSprites.h"
#include "fleet/SellPlaneHost.h"

namespace vantorra {

class SellPlane;

class Label;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;

// One aircraft of the own fleet: its picture, state or route, captain, cabin, figures and
// upgrades, stepped through in the order of the list it was opened from. Its buttons return a
// leased aircraft, withdraw one from the used market, renovate its cabin or upgrade it, and open
// the captain editor and the route.
class PlaneDetail : public CVTLayer,
                    public RecordHolder,
                    public SellPlaneHost,
                    public RenovationHost {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kMenuPriority = -150;
  enum RequestTag : std::int32_t { kCaptainTag = 0, kReturnTag = 1, kWithdrawTag = 2 };

  PlaneDetail() : RenovationHost(static_cast<VTLayer&>(*this), kSetClassFade) {}
  static std::shared_ptr<PlaneDetail> create() { return createScreen<PlaneDetail>(); }
  bool init() override;

  // Global::currentPlaneIndex := the listed aircraft at Global::listPosition (unchanged when
  // none).
  void getPlaneIndex();
  void updateView();
  void Left(Node* sender);
  void Right(Node* sender);
  // Returns a leased aircraft (after a confirm) or withdraws one from the market.
  void SellThisPlane(Node* sender);
  // The selling pop-up's exit.
  void CloseSellThisPlane() override;
  SellPlane* sellPlane() const { return sellPlane_.get(); }
  void Renovation(Node* sender);
  void Upgrade(Node* sender);
  // The upgrade centre's Back and Exit: what it fitted shows here.
  void CloseUpgradePlane() override;
  void CancelFromUpgradePlane() override;
  // The Yes of this screen's confirm boxes, by the shown box's id.
  void CloseMessageYes();
  // Sends the captain the editor stored.
  void setCaptainImg();

  void responseFromServer(const std::string& reply) override;
  void ChangeViewByMessageClose(int messageId) override;
  // After a download: the same aircraft by its id at its place in the list made again; closes
  // when it is gone.
  void findRecordsAgain() override;

  Label* modelLabel = nullptr;
  Label* statusLabel = nullptr;
  Label* captainNameLabel = nullptr;
  Sprite* picture = nullptr;
  CaptainSprites captain;
  // Caption and value of the seats, value, lifespan, satisfaction, upgrades, range, speed, fuel
  // efficiency and payload, and the bonuses of range, speed and fuel.
  enum Line : std::uint8_t {
    kSeats,
    kValue,
    kLifespan,
    kSatisfaction,
    kUpgrades,
    kRange,
    kSpeed,
    kFuel,
    kPayload,
    kLineCount
  };
  std::array<Label*, kLineCount> captions{};
  std::array<Label*, kLineCount> values{};
  std::array<Label*, 3> bonuses{};  // range, speed, fuel
  MenuItemSprite* leftArrow = nullptr;
  MenuItemSprite* rightArrow = nullptr;
  MenuItemSprite* routeButton = nullptr;
  MenuItemSprite* renovationButton = nullptr;
  MenuItemSprite* upgradeButton = nullptr;
  MenuItemSprite* photoButton = nullptr;
  MenuItemSprite* sellButton = nullptr;

 private:
  std::shared_ptr<SellPlane> sellPlane_;
  void createLayout();
  void step(int by);
  const PlaneRecord& plane() const;
  // Hides everything of the aircraft: the list has none left.
  void showEmpty();
  void askToConfirm(int messageId) override;
  void sendForPlane(int tag, const char* script);
  void returned(const std::string& reply);
  void withdrawn(const std::string& reply);

  Menu* menu_ = nullptr;
  bool arrowsHidden_ = false;
  // The id of the aircraft a return or withdrawal was sent for: the table may have been
  // downloaded again before the answer comes.
  std::int32_t requestPlaneId_ = 0;
  // The id of the aircraft shown, by which a download finds it again.
  std::int32_t shownPlaneId_ = 0;
};

}  // namespace vantorra
