#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/state/Capacities.h"
#include "core/ui/VTLayer.h"
#include "fleet/CabinPlaneHolder.h"
#include "fleet/CabinScreen.h"

namespace vantorra {

class ClassPitch;
class Label;
class MenuItemSprite;
class Sprite;

// The cabin wizard's first step: the player shares the cabin of the model among its classes by
// dragging two partitions along a drawn cabin (first class at the nose, then business, then
// economy), sets each class's pitch in the pitch pop-up, and sees the seats, price and
// satisfaction that follow. Hosted by the screen that orders or renovates (a CabinHost).
class SetClass : public VTLayer, public CabinPlaneHolder {
 public:
  // The cabin strip, in design points; its seats stand on its middle line.
  static constexpr float kStripLeft = 280;
  static constexpr float kStripRight = 936;
  static constexpr float kStripLength = kStripRight - kStripLeft;
  static constexpr float kSeatsY = 412;
  static constexpr float kPartitionY = 400;
  static constexpr float kPartitionScale = 1.1891892f;
  static constexpr float kHiddenX = -100;
  static constexpr int kSeatSprites = 40;

  SetClass() : CabinPlaneHolder(static_cast<Node&>(*this)) {}
  static std::shared_ptr<SetClass> create() { return createScreen<SetClass>(); }
  bool init() override;
  ~SetClass() override;

  // --- buttons
  void Next();
  void Cancel();
  void Close();
  void EconomyPitch() { openPitch(0); }
  void BusinessPitch() { openPitch(1); }
  void FirstPitch() { openPitch(2); }
  // The pitch pop-up's OK.
  void CloseClassPitch();

  void loadClassPitchVC();
  // Fades the pop-up in, or out and then removes it.
  void showClassPitchVC(bool show);

  void calcClassBorder();
  void updateView();

  bool touchBegan(Touch& touch) override;
  void touchMoved(Touch& touch) override;
  void touchEnded(Touch& touch) override;
  void onExit() override;

  // The partitions: 0 the first/business border, 1 the business/economy border.
  std::array<Sprite*, 2> partitions{};
  float partitionWidth = 0;
  float usableLength = kStripLength;
  // Class starts and ends on the strip (economy, business, first).
  std::array<int, kClassCount> classStarts{};
  std::array<int, kClassCount> classEnds{};
  std::vector<Sprite*> seatSprites;
  int dragging = 0;  // 0 none, 1 the first partition, 2 the second
  // The seats each class shows in the diagram.
  std::array<int, kClassCount> diagramSeats{};

  struct ClassRow {
    Label* name = nullptr;
    Label* ratio = nullptr;
    MenuItemSprite* pitch = nullptr;
    Label* seats = nullptr;
  };
  std::array<ClassRow, kClassCount> rows{};
  Label* modelName = nullptr;
  Label* totalSeats = nullptr;
  Label* price = nullptr;
  Label* satisfaction = nullptr;
  WizardButtons buttons;
  ClassPitch* pitchPopUp() const { return pitch_.get(); }

 private:
  void createLayout();
  void createTable();
  void placePartitions();
  void drawDiagram();
  void ratiosFromPartitions();
  void openPitch(int travelClass);
  float leftEdge(int partition) const;
  float rightEdge(int partition) const;
  int classCount() const;

  CabinLevel level_;
  std::shared_ptr<ClassPitch> pitch_;
};

}  // namespace vantorra
