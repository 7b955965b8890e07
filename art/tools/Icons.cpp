/*
 * Reads icon drawings from a folder, keeps the markup inside each root tag, and wraps it in a
 * group that sets place, scale, colour and stroke.
 */
#include "Icons.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Svg.h"

namespace vantorra::art {

const std::string& Icons::elements(const std::string& name) {
  auto it = cache_.find(name);
  if (it != cache_.end()) return it->second;
  std::string path = folder_ + "/" + name + ".svg";
  std::ifstream in(path);
  if (!in) throw std::runtime_error("no icon " + path);
  // A cached icon returns above, so using it again neither reads nor lists the file a second time.
  read_.push_back(path);
  std::stringstream text;
  text << in.rdbuf();
  std::string svg = text.str();
  // The elements lie between the end of the root tag and its closing tag.
  size_t root = svg.find("<svg");
  size_t open = root == std::string::npos ? root : svg.find('>', root);
  size_t close = svg.rfind("</svg>");
  if (open == std::string::npos || close == std::string::npos || close < open)
    throw std::runtime_error(path + ": not an SVG drawing");
  std::string body = svg.substr(open + 1, close - open - 1);
  if (body.find("stroke-width") != std::string::npos)
    throw std::runtime_error(path + ": the family has one stroke weight; drop stroke-width");
  // References into a std::map stay valid as later icons are inserted, so callers may hold the
  // result.
  return cache_[name] = body;
}

std::string Icons::draw(const std::string& name, double cx, double cy, double size,
                        const std::string& colour, double weight) {
  // The stroke scales with the drawing: size 12 gives scale 0.5, so the default 2-unit stroke
  // comes out 1 point wide.
  double s = size / kGrid;
  return fmt::format(
      "<g transform=\"translate({} {}) scale({})\" color=\"{}\" fill=\"none\" "
      "stroke=\"currentColor\" stroke-width=\"{}\" stroke-linecap=\"round\" "
      "stroke-linejoin=\"round\">{}</g>",
      num(cx - size / 2), num(cy - size / 2), num(s), colour, num(kStroke * weight),
      elements(name));
}

}  // namespace vantorra::art
