#pragma once

#include <memory>

#include "core/ui/VTLayer.h"

namespace vantorra {

class GraphView;
class Global;
class Label;
class Menu;

// Sixty months of one of the company's histories over the management report, the one that
// Global::graphKind names: company value, passengers, cargo, the world traveler index or the
// fuel price. The months before the history began are left out.
class GraphVC : public VTLayer {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kMenuPriority = -152;

  static std::shared_ptr<GraphVC> create() { return createScreen<GraphVC>(); }
  bool init() override;
  void createLayout();

  Label* title = nullptr;
  GraphView* graph = nullptr;
  Menu* menu = nullptr;
};

// Fills series 0 of the graph buffer from the history of the kind, oldest month first (company
// values in dollars), drops the months before it began from all four series and returns the
// months left.
int fillHistorySeries(Global& global, int kind);

}  // namespace vantorra
