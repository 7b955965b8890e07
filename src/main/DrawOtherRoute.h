#pragma once

#include <memory>

#include "main/RouteLayer.h"

namespace vantorra {

// The world map's other airlines: in grey, every city pair that other airlines fly in the class
// shown, while other routes are switched on.
class DrawOtherRoute : public RouteLayer {
 public:
  static constexpr float kLineWidth = 1.0f;
  // 127.5 of 255, applied as a whole number.
  static constexpr std::uint8_t kLineOpacity = 127;
  static constexpr Color3B kPassengerColor{178, 178, 178};
  static constexpr Color3B kCargoColor{178, 178, 127};

  static std::shared_ptr<DrawOtherRoute> create() { return createScreen<DrawOtherRoute>(); }
  bool init() override;

  // Draws the lines anew for the current view and data.
  void drawOtherRoute();

  Color3B lineColor = kPassengerColor;
  float lineWidth = kLineWidth;
};

}  // namespace vantorra
