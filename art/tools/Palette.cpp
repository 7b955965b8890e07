/*
 * Reads named colours from a text file and does the colour arithmetic on them. Channels stay
 * fractions from load until hex writes them as bytes, so mixing loses nothing to rounding in
 * between.
 */
#include "Palette.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vantorra::art {

// t is not limited: values outside 0 to 1 run past the two colours, and hex later clamps the
// channels.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

std::string hex(Rgb c) {
  auto byte = [](double v) {
    // Clamping first keeps both digit lookups in range; 0.5 gives 127.5, rounded to 128, written
    // 80.
    long n = std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255);
    const char* digits = "0123456789ABCDEF";
    return std::string{digits[n / 16], digits[n % 16]};
  };
  return "#" + byte(c.r) + byte(c.g) + byte(c.b);
}

double luminance(Rgb c) {
  auto linear = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

Palette Palette::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the palette " + path);
  Palette palette;
  std::string line;
  // Blank and comment lines count too, so the number in an error matches the file.
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream fields(line);
    std::string name, colour;
    if (!(fields >> name) || name[0] == '#') continue;
    fields >> colour;
    unsigned value = 0;
    if (colour.size() != 7 || colour[0] != '#' ||
        std::sscanf(colour.c_str() + 1, "%6x", &value) != 1 || palette.colours_.count(name)) {
      throw std::runtime_error(path + ":" + std::to_string(number) +
                               ": expected a new name and #RRGGBB");
    }
    // #FF8000 gives 1, 128 / 255 (about 0.502) and 0.
    palette.colours_[name] = {(value >> 16) / 255.0, ((value >> 8) & 255) / 255.0,
                              (value & 255) / 255.0};
    palette.order_.push_back(name);
  }
  return palette;
}

Rgb Palette::operator[](const std::string& name) const {
  auto it = colours_.find(name);
  if (it == colours_.end()) throw std::runtime_error("the palette has no colour \"" + name + "\"");
  return it->second;
}

}  // namespace vantorra::art
