#pragma once

#include <string>

#include "engine/Geometry.h"

namespace vantorra::gallery {

// Pictures for the control gallery, painted by code in the game's palette and put into the
// texture cache under the returned name.
std::string roundedButton(const std::string& name, int width, int height, Color4B top,
                          Color4B bottom, float radius = 8);
std::string circle(const std::string& name, int diameter, Color4B fill, Color4B rim);
std::string bar(const std::string& name, int width, int height, Color4B fill);

constexpr Color4B kAmberTop{255, 194, 61, 255};
constexpr Color4B kAmberBottom{224, 138, 0, 255};
constexpr Color4B kSlate{91, 107, 122, 255};
constexpr Color4B kSlateDark{52, 66, 79, 255};
constexpr Color4B kPanel{14, 37, 56, 255};
constexpr Color4B kRaised{23, 58, 84, 255};
constexpr Color4B kGlow{0, 255, 252, 255};
constexpr Color4B kCard{238, 243, 247, 255};

}  // namespace vantorra::gallery
