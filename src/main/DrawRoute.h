#pragma once

#include <memory>

#include "main/RouteLayer.h"

namespace vantorra {

// The world map's own routes: every route of the company in view in the class shown, white for
// passengers and pale yellow for cargo, and while a route is being marked the pending line from
// its first city to the city tapped.
class DrawRoute : public RouteLayer {
 public:
  static constexpr float kLineWidth = 1.5f;
  static constexpr Color3B kPassengerColor{255, 255, 255};
  static constexpr Color3B kCargoColor{255, 255, 153};
  static constexpr Color3B kPendingColor{255, 255, 255};

  static std::shared_ptr<DrawRoute> create() { return createScreen<DrawRoute>(); }
  bool init() override;

  // Draws the lines anew for the current view and data.
  void drawMyRoute();

  // The colour of the lines being drawn.
  Color3B lineColor = kPassengerColor;
};

}  // namespace vantorra
