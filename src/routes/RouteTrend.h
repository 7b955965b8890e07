#pragma once

#include <array>
#include <memory>

#include "core/ui/VTLayer.h"

namespace vantorra {

class GraphView;
class Label;
class Menu;

// A route's last five turns over the route detail: the last turn's profit, occupancy and traffic
// against the turn before, the occupancy of each class it sells, and a graph of each.
class RouteTrend : public VTLayer {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kMenuPriority = -152;
  static constexpr int kPoints = 5;

  static std::shared_ptr<RouteTrend> create() { return createScreen<RouteTrend>(); }
  bool init() override;
  void updateView();

  enum Figure : int { kProfit, kOccupancy, kTraffic, kFigureCount };
  std::array<Label*, kFigureCount> captions{};
  std::array<Label*, kFigureCount> values{};
  std::array<Label*, kFigureCount> marks{};
  std::array<Label*, 3> classCaptions{};
  std::array<Label*, 3> classValues{};
  std::array<GraphView*, kFigureCount> graphs{};
  Label* trafficGraphCaption = nullptr;

 private:
  void createLayout();
  // The three series of the last five turns, the oldest first.
  void fillSeries();
  GraphView* addGraph(int series, Color3B colour, std::int64_t maximum, Vec2 at);

  Menu* menu_ = nullptr;
};

}  // namespace vantorra
