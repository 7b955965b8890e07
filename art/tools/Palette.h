#pragma once

#include <map>
#include <string>
#include <vector>

namespace vantorra::art {

// A colour with channels from 0 to 1.
struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
std::string hex(Rgb c);           // "#RRGGBB"
// Relative luminance as the contrast rule defines it (sRGB, linearised).
double luminance(Rgb c);

// The named colours of art/palette, in file order.
class Palette {
 public:
  // Throws std::runtime_error with the line at fault.
  static Palette load(const std::string& path);

  Rgb operator[](const std::string& name) const;  // throws for an unknown name
  bool has(const std::string& name) const { return colours_.count(name) > 0; }
  std::string hex(const std::string& name) const { return art::hex((*this)[name]); }
  const std::vector<std::string>& names() const { return order_; }

 private:
  std::map<std::string, Rgb> colours_;
  std::vector<std::string> order_;
};

}  // namespace vantorra::art
