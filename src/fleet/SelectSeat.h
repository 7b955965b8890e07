#pragma once

#include <array>
#include <memory>

#include "core/state/Capacities.h"
#include "core/ui/CVTLayer.h"
#include "fleet/CabinPlaneHolder.h"
#include "fleet/CabinScreen.h"
#include "fleet/ConfirmationParent.h"

namespace vantorra {

class Label;
class MenuItemSprite;
class Sprite;

// The cabin wizard's second step: per class with seats, the seat type (pictures, stepped with two
// arrows) and the seat options the month offers, with the whole cabin's price and satisfaction.
// Its Next ends the wizard: an order goes on to its hub; a renovation is confirmed and sent, for
// the one aircraft or for every aircraft of its model under the threshold, and the answer applied.
class SelectSeat : public CVTLayer, public ConfirmationParent, public CabinPlaneHolder {
 public:
  static constexpr int kOnePlaneTag = 0;
  static constexpr int kModelTag = 1;

  SelectSeat()
      : ConfirmationParent(static_cast<VTLayer&>(*this)),
        CabinPlaneHolder(static_cast<Node&>(*this)) {}
  static std::shared_ptr<SelectSeat> create() { return createScreen<SelectSeat>(); }
  bool init() override;

  // --- buttons
  void SelectOption(int tag);  // class * 10 + option
  // The class's seat type, one down or up, round the types on offer.
  void PreviousSeatType(int travelClass) { stepSeatType(travelClass, -1); }
  void NextSeatType(int travelClass) { stepSeatType(travelClass, 1); }
  void Next();
  void Back();
  void Cancel();
  // Packs the seat codes, then asks to renovate or opens the order confirmation.
  void NextFromSelectSeat();
  void CloseMessageYes();

  void updateView();

  void responseFromServer(const std::string& reply) override;

  struct ClassPanel {
    Sprite* panel = nullptr;
    Sprite* seat = nullptr;
    Label* name = nullptr;
    Label* options = nullptr;
    MenuItemSprite* previous = nullptr;
    MenuItemSprite* next = nullptr;
    std::array<MenuItemSprite*, kSeatOptionCount> optionButtons{};
    std::array<Label*, kSeatOptionCount> optionLabels{};
  };
  std::array<ClassPanel, kClassCount> panels{};
  int seatTypes = 1;  // types on offer this month
  Label* price = nullptr;
  Label* satisfaction = nullptr;
  WizardButtons buttons;

 private:
  void createLayout();
  void createPanel(std::size_t c, Menu* menu);
  void stepSeatType(int travelClass, int step);
  void tutorialHook();
  void renovationAnswered(const std::string& reply);

  CabinLevel level_;
};

}  // namespace vantorra
