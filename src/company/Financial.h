#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/state/Capacities.h"
#include "core/ui/VTLayer.h"

namespace vantorra {

class Global;
class Label;
class Menu;

// The statement of the last closed month over the management report: four income lines, nine
// expense lines, their totals and the net profit, each with its change, and the month's aircraft
// sales and purchases, which enter no total. Its back button closes it through the report.
class Financial : public VTLayer {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kMenuPriority = -152;
  static constexpr std::size_t kIncomeLines = 4;

  static std::shared_ptr<Financial> create() { return createScreen<Financial>(); }
  bool init() override;
  void updateView();

  std::int32_t incomeTotal = 0;
  std::int32_t expenseTotal = 0;

  Label* dateLabel = nullptr;
  std::array<Label*, kStatementLines> lineValues{};
  std::array<Label*, kStatementLines> lineChanges{};
  // Sales, then purchases.
  std::array<Label*, 2> aircraftValues{};
  // Total income, total expense, net profit.
  std::array<Label*, 3> totalValues{};
  std::array<Label*, 3> totalChanges{};
  Menu* menu = nullptr;

 private:
  void createLayout();
};

// "1961.01": the year and month of the statement, the month before the current turn.
std::string statementDateText(std::int32_t currentTurn);

}  // namespace vantorra
