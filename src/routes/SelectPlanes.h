#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/ui/CVTLayer.h"
#include "core/ui/MessageCloseTarget.h"
#include "fleet/CabinWizard.h"
#include "routes/RouteStep.h"

namespace vantorra {

class Label;
class LayerColor;
class Menu;
class MenuItemSprite;
class RecycledList;
class Sprite;

// The aircraft of a route, one to five, chosen from the own aircraft that can fly it, with the
// details of the one picked; the cabin of a passenger aircraft may be renovated and an aircraft
// upgraded from here. A step of opening a route, or a pop-up of the screen that changes one.
class SelectPlanes : public CVTLayer, public RenovationHost, public MessageCloseTarget {
 public:
  static constexpr int kHelpTopic = 8;
  static constexpr int kMostCandidates = 500;
  static constexpr int kPool = 12;
  static constexpr float kRowHeight = 48;

  SelectPlanes() : RenovationHost(static_cast<VTLayer&>(*this)) {}
  static std::shared_ptr<SelectPlanes> create() { return createScreen<SelectPlanes>(); }
  bool init() override;

  void Next();
  void Cancel();
  void Back();
  void Renovation();
  void Upgrade();
  // The Yes of confirms 38 and 52, by the box's id.
  void CloseMessageYes();
  void ChangeViewByMessageClose(int messageId) override;
  void CloseUpgradePlane() override;
  void CancelFromUpgradePlane() override;

  // A tap on candidate row `row` at x `x` of the list: picks it, and in the check box toggles it.
  void tapRow(int row, float x);
  void checkPlane();
  void updatePlaneInfo(int candidate);
  void updateScrollList();

  const RouteStepMode& mode() const { return mode_; }
  bool isChosen(int fleetIndex) const;

  std::vector<int> candidates;
  int selectedRow = 0;
  bool concordeChosen = false;

  MenuItemSprite* nextButton = nullptr;
  MenuItemSprite* backButton = nullptr;
  MenuItemSprite* cancelButton = nullptr;
  MenuItemSprite* renovationButton = nullptr;
  MenuItemSprite* upgradeButton = nullptr;
  Label* lifespanLabel = nullptr;
  Label* leasedLabel = nullptr;
  Label* speedLabel = nullptr;
  Label* rangeLabel = nullptr;
  Label* satisfactionLabel = nullptr;
  Label* efficiencyLabel = nullptr;
  Label* seatsCaption = nullptr;
  Label* seatsLabel = nullptr;
  std::array<Label*, 3> classSeatLabels{};
  std::array<Sprite*, 3> seatPictures{};
  Label* engineLabel = nullptr;
  Label* coatingLabel = nullptr;
  Sprite* enginePicture = nullptr;
  Sprite* livery = nullptr;
  Sprite* logo = nullptr;
  std::array<LayerColor*, 3> liveryBands{};
  RecycledList* list() const { return list_.get(); }

 private:
  void createLayout();
  void initScrollList();
  void fillRow(Node& node, int row);
  void planeColor();
  void findCandidates();
  void askToConfirm(int messageId) override;

  RouteStepMode mode_;
  std::shared_ptr<RecycledList> list_;
  Menu* menu_ = nullptr;
};

}  // namespace vantorra
