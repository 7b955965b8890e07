/*
 * Builds a picture's SVG text: callers gather definitions and drawing in two strings, and text()
 * wraps both in one root element whose viewBox stretches design units over the pixel size.
 */
#include "Svg.h"

#include <fmt/format.h>

namespace vantorra::art {

std::string num(double v) {
  // Three decimals always leave a point, which stops the zero trimming: 100 becomes 100.000, then
  // "100.", then 100.
  std::string s = fmt::format("{:.3f}", v);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  // -0.0001 is rounded to -0.000 and trimmed to -0, so it is written as 0.
  return s == "-0" ? "0" : s;
}

Svg::Svg(double width, double height, int pixelWidth, int pixelHeight)
    : width_(width), height_(height), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight) {}

std::string Svg::id(const std::string& prefix) {
  return prefix + std::to_string(++ids_);
}

std::string Svg::text() const {
  return fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\" "
      "preserveAspectRatio=\"none\">\n<defs>\n{}</defs>\n{}</svg>\n",
      pixelWidth_, pixelHeight_, num(width_), num(height_), defs_, body_);
}

std::string rectAttributes(Box b, double radius) {
  return fmt::format("x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\"", num(b.x), num(b.y),
                     num(b.w), num(b.h), num(radius));
}

}  // namespace vantorra::art
