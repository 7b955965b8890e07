#pragma once

#include <algorithm>
#include <cmath>

namespace vantorra::test {

// A colour in 0-255 channels.
struct Rgb {
  double r, g, b;
};

// The relative luminance of sRGB, 0 for black to 1 for white.
inline double luminance(Rgb c) {
  auto linear = [](double v) {
    v /= 255;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The contrast ratio of two colours, 1 (alike) to 21 (black on white).
inline double contrast(Rgb a, Rgb b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace vantorra::test
