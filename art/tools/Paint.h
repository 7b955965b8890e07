#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Palette.h"
#include "Svg.h"

namespace vantorra::art {

// A colour stop of a gradient.
struct Stop {
  double at;
  Rgb colour;
  double opacity = 1;
};

// A linear gradient along the line (x1, y1) to (x2, y2) of the shape's box, top to bottom unless
// told; returns "url(#id)".
std::string linear(Svg& svg, const std::vector<Stop>& stops, double x1 = 0, double y1 = 0,
                   double x2 = 0, double y2 = 1);
// A radial gradient from the shape's middle outward; returns "url(#id)".
std::string radial(Svg& svg, const std::vector<Stop>& stops);

// A small generator of its own, so that a scenery picture is the same on every machine.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double next() {  // 0 to 1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xffffff) / double(0x1000000);
  }
  double in(double low, double high) { return low + (high - low) * next(); }

 private:
  std::uint32_t state_;
};

}  // namespace vantorra::art
