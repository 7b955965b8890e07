#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace vantorra {

class Label;

inline constexpr Color3B kRouteRise{0, 255, 0};
inline constexpr Color3B kRouteFall{255, 0, 0};
inline constexpr Color3B kRouteWhite{255, 255, 255};
inline constexpr Color3B kRouteYellow{255, 255, 0};
inline constexpr Color3B kRouteCyan{0, 255, 255};
// Satisfaction at or below this shows red.
inline constexpr std::int32_t kLowSatisfaction = 20;

// The change of a figure from one turn to the next: "▲" and its size for a rise in green, "▼"
// for a fall in red; nothing when it stayed. `withAmount` adds the size in thousands groups.
struct ChangeText {
  std::string text;
  Color3B colour;
};
std::optional<ChangeText> changeText(std::int64_t now, std::int64_t before, bool withAmount);
// Shows the change on the label, or hides it.
void showChange(Label* label, std::int64_t now, std::int64_t before, bool withAmount);

// A fare against its base as the lists show it: "%.2f".
std::string fareRatio(std::int32_t fare, float base);

}  // namespace vantorra
