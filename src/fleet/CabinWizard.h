#pragma once

#include <memory>

#include "fleet/CabinHost.h"

namespace vantorra {

class SelectSeat;
class SetClass;
class UpgradePlane;
class VTLayer;

// The cabin screens a host opens as its children, one of each at most: the seat screen appears
// and goes at once, the upgrade centre fades; the class partition appears and goes at once in an
// order and fades over an own aircraft's screens.
class CabinWizard {
 public:
  explicit CabinWizard(VTLayer& host, float setClassFade = 0)
      : host_(host), setClassFade_(setClassFade) {}
  CabinWizard(const CabinWizard&) = delete;
  CabinWizard& operator=(const CabinWizard&) = delete;

  void openSetClass();
  void closeSetClass();
  void openSelectSeat();
  void closeSelectSeat();
  void openUpgradePlane();
  void closeUpgradePlane();
  // Next of the partition: on to the seat screen.
  void nextToSelectSeat();
  // Back of the seat screen: the partition again.
  void backToSetClass();
  // A renovation given up: the partition if it is open, else the seat screen.
  void closeRenovation();

  SetClass* setClass() const { return setClass_.get(); }
  SelectSeat* selectSeat() const { return selectSeat_.get(); }
  UpgradePlane* upgradePlane() const { return upgradePlane_.get(); }

 private:
  VTLayer& host_;
  float setClassFade_;
  std::shared_ptr<SetClass> setClass_;
  std::shared_ptr<SelectSeat> selectSeat_;
  std::shared_ptr<UpgradePlane> upgradePlane_;
};

// The host of a renovation of own aircraft (an aircraft's detail, the fleet list): the wizard's
// steps, and its Cancel asks to give the renovation up (confirm 52, answered by the screen's
// own Yes, which calls renovationCancelled).
class RenovationHost : public CabinHost {
 public:
  void NextSelectSeatFromSetClass() override;
  void CloseSelectSeat() override;
  void CancelFromSetClass() override;
  void CancelFromSelectSeat() override;
  void CloseUpgradePlane() override;
  void CancelFromUpgradePlane() override;

  CabinWizard& cabinWizard() { return wizard_; }

 protected:
  // The aircraft's detail and the fleet list fade the partition in and out; the route's aircraft
  // choice shows it at once.
  static constexpr float kSetClassFade = 0.2f;
  explicit RenovationHost(VTLayer& screen, float setClassFade = 0)
      : wizard_(screen, setClassFade) {}
  // Shows the confirm box with the screen's Yes handler.
  virtual void askToConfirm(int messageId) = 0;
  // Yes on 52.
  void renovationCancelled(int helpTopic);

 private:
  CabinWizard wizard_;
};

}  // namespace vantorra
