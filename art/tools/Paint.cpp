/*
 * Turns colour stops into SVG gradients: each call adds a definition to the drawing and returns
 * the reference to paint with, which must be used in that same Svg.
 */
#include "Paint.h"

#include <fmt/format.h>

namespace vantorra::art {
namespace {

std::string stopList(const std::vector<Stop>& stops) {
  std::string text;
  for (const Stop& s : stops)
    text += fmt::format("<stop offset=\"{}\" stop-color=\"{}\" stop-opacity=\"{}\"/>", num(s.at),
                        hex(s.colour), num(s.opacity));
  return text;
}

}  // namespace

// The coordinates are fractions of the painted shape's box, SVG's default, so they do not depend
// on its size.
std::string linear(Svg& svg, const std::vector<Stop>& stops, double x1, double y1, double x2,
                   double y2) {
  std::string id = svg.id("g");
  svg.def(
      fmt::format("<linearGradient id=\"{}\" x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\">{}"
                  "</linearGradient>",
                  id, num(x1), num(y1), num(x2), num(y2), stopList(stops)));
  return "url(#" + id + ")";
}

std::string radial(Svg& svg, const std::vector<Stop>& stops) {
  std::string id = svg.id("r");
  svg.def(fmt::format("<radialGradient id=\"{}\">{}</radialGradient>", id, stopList(stops)));
  return "url(#" + id + ")";
}

}  // namespace vantorra::art
