// The game's own mark and the pictures that carry it: the title's logo and the credits roll.
#include "Brand.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "Shapes.h"

namespace vantorra::art {
namespace {

constexpr double kFrameWidth = 600, kFrameHeight = 160;
// The mark's centre and radius in the frame; the words start right of it.
constexpr double kMarkX = 96, kMarkY = 80, kMarkRadius = 62;
constexpr double kWordsLeft = 182, kWordsWidth = 336;

std::string gradient(Svg& svg, Rgb a, Rgb b, double x1, double y1, double x2, double y2) {
  std::string id = svg.id("g");
  svg.def(
      fmt::format("<linearGradient id=\"{}\" x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\">"
                  "<stop offset=\"0\" stop-color=\"{}\"/><stop offset=\"1\" stop-color=\"{}\"/>"
                  "</linearGradient>",
                  id, num(x1), num(y1), num(x2), num(y2), hex(a), hex(b)));
  return "url(#" + id + ")";
}

// A small airliner seen from above, nose up, in a frame of 34 units around its middle.
Path airlinerFromAbove(Point at, double size, double degrees) {
  const std::vector<Point> right = {{0, -17},   {1.8, -14}, {2.2, -5}, {15, 3},   {15, 5.5},
                                    {2.2, 2.5}, {2, 10},    {6.5, 14}, {6.5, 16}, {0, 15}};
  std::vector<Point> outline = right;
  for (size_t i = right.size() - 1; i-- > 1;) outline.push_back({-right[i].x, right[i].y});
  double a = degrees * std::numbers::pi / 180, s = size / 34;
  for (Point& p : outline) {
    Point q{p.x * s, p.y * s};
    p = {at.x + q.x * std::cos(a) - q.y * std::sin(a),
         at.y + q.x * std::sin(a) + q.y * std::cos(a)};
  }
  return polygon(outline);
}

// The mark in a frame of its own, centre at the origin, radius 50: the splash's medallion in
// small. An amber rim round the night sky; the lit edge of the globe below; from a hub on it two
// routes climb into a V, one to a star, one carrying an airliner.
std::string mark(Kit& kit) {
  Svg& svg = kit.svg;
  Rgb glow = kit.colour("glow"), amber = kit.colour("amber"), deep = kit.colour("amber-deep");
  Rgb ground = kit.colour("ground"), raised = kit.colour("raised"), white = kit.colour("white");
  std::string out;
  std::string sky = svg.id("d");
  svg.def(
      fmt::format("<radialGradient id=\"{}\" cx=\"0.5\" cy=\"0.3\" r=\"0.8\">"
                  "<stop offset=\"0\" stop-color=\"{}\"/><stop offset=\"1\" "
                  "stop-color=\"{}\"/></radialGradient>",
                  sky, hex(mix(raised, glow, 0.12)), hex(mix(ground, kit.colour("black"), 0.2))));
  std::string clip = svg.id("c");
  svg.def(fmt::format("<clipPath id=\"{}\"><circle r=\"45\"/></clipPath>", clip));
  out += fmt::format("<circle r=\"50\" fill=\"{}\" fill-opacity=\"0.5\" filter=\"{}\"/>",
                     hex(kit.colour("black")), kit.blur(2.5));
  out += fmt::format("<circle r=\"45\" fill=\"url(#{})\"/>", sky);
  // A few stars in the medallion's sky.
  const double stars[][3] = {
      {-20, -34, 0.9}, {6, -38, 0.7}, {24, -12, 0.8}, {-34, -6, 0.7}, {14, -26, 0.6}};
  for (const auto& st : stars)
    out += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" fill-opacity=\"0.8\"/>",
                       num(st[0]), num(st[1]), num(st[2]), hex(white));
  // The globe below, its meridians and parallels, and its lit edge.
  const Point globe{0, 66};
  const double globeRadius = 62;
  std::string lines;
  for (double rx : {18.0, 40.0}) lines += ellipse(globe, rx, globeRadius).str();
  lines += fmt::format("M0 {}V{}", num(globe.y - globeRadius), num(globe.y + globeRadius));
  for (double dy : {-44.0, -30.0, -14.0}) {
    double half = std::sqrt(globeRadius * globeRadius - dy * dy);
    lines += ellipse({0, globe.y + dy}, half, half * 0.18).str();
  }
  out += fmt::format(
      "<g clip-path=\"url(#{})\"><circle cx=\"0\" cy=\"{}\" r=\"{}\" "
      "fill=\"{}\"/><path d=\"{}\" fill=\"none\" stroke=\"{}\" "
      "stroke-opacity=\"0.45\" stroke-width=\"0.9\"/><circle cx=\"0\" cy=\"{}\" "
      "r=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"2.4\"/><circle cx=\"0\" "
      "cy=\"{}\" r=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"6\" "
      "stroke-opacity=\"0.4\" filter=\"{}\"/></g>",
      clip, num(globe.y), num(globeRadius), hex(mix(ground, raised, 0.5)), lines, hex(glow),
      num(globe.y), num(globeRadius), hex(glow), num(globe.y), num(globeRadius), hex(glow),
      kit.blur(2));
  // The two routes: amber blades from the hub, bent a little outwards.
  const Point hub{0, 22}, star{-25, -26}, plane{27, -28};
  std::string trail = gradient(svg, amber, deep, 0, 1, 0, 0);
  out += fmt::format("<path d=\"{}{}\" fill=\"{}\"/>", blade(hub, star, 7, -0.06).str(),
                     blade(hub, plane, 7, 0.06).str(), trail);
  out += fmt::format("<path d=\"{}\" fill=\"{}\"/>", sparkle(star, 8).str(), hex(white));
  out += fmt::format("<path d=\"{}\" fill=\"{}\"/>", airlinerFromAbove(plane, 20, 40).str(),
                     hex(white));
  out += fmt::format(
      "<circle cx=\"{}\" cy=\"{}\" r=\"3.6\" fill=\"{}\" stroke=\"{}\" "
      "stroke-width=\"2\"/>",
      num(hub.x), num(hub.y), hex(white), hex(amber));
  // The amber rim, lit from above.
  out += fmt::format("<circle r=\"47.5\" fill=\"none\" stroke=\"{}\" stroke-width=\"5\"/>",
                     gradient(svg, amber, deep, 0, 0, 0, 1));
  out += fmt::format(
      "<circle r=\"49.6\" fill=\"none\" stroke=\"{}\" stroke-width=\"0.8\" "
      "stroke-opacity=\"0.5\"/>",
      hex(mix(deep, kit.colour("black"), 0.4)));
  return out;
}

}  // namespace

void drawGameLogo(Kit& kit, double x, double y, double scale) {
  Svg& svg = kit.svg;
  Rgb white = kit.colour("white"), ice = kit.colour("logo-ice"), amber = kit.colour("amber");
  Rgb black = kit.colour("black");
  std::string words;
  const double nameBase = 98, lineBase = 140;
  // A dark bed under the words, so that they hold over stars and city light.
  words += fmt::format(
      "<rect x=\"{}\" y=\"28\" width=\"{}\" height=\"120\" rx=\"40\" fill=\"{}\" "
      "fill-opacity=\"0.35\" filter=\"{}\"/>",
      num(kWordsLeft - 10), num(kWordsWidth + 20), hex(black), kit.blur(14));
  std::string name = fmt::format(
      "x=\"{}\" y=\"{}\" font-family=\"Roboto Condensed\" font-weight=\"700\" font-size=\"86\" "
      "letter-spacing=\"3\" textLength=\"{}\" lengthAdjust=\"spacingAndGlyphs\"",
      num(kWordsLeft), num(nameBase), num(kWordsWidth));
  words += fmt::format("<text {} fill=\"{}\" fill-opacity=\"0.7\" filter=\"{}\">VANTORRA</text>",
                       name, hex(black), kit.blur(3));
  words += fmt::format(
      "<text {} fill=\"none\" stroke=\"{}\" stroke-width=\"5\" "
      "stroke-opacity=\"0.3\" filter=\"{}\">VANTORRA</text>",
      name, hex(kit.colour("glow")), kit.blur(4));
  words += fmt::format("<text {} fill=\"{}\">VANTORRA</text>", name,
                       gradient(svg, white, ice, 0, 0, 0, 1));
  // "ONLINE" spaced wide between two rules, in the amber of the main actions.
  const double lineLeft = kWordsLeft + 96, lineWidth = kWordsWidth - 192;
  words += fmt::format(
      "<text x=\"{}\" y=\"{}\" font-family=\"Roboto Condensed\" font-weight=\"500\" "
      "font-size=\"30\" letter-spacing=\"10\" textLength=\"{}\" lengthAdjust=\"spacing\" "
      "fill=\"{}\">ONLINE</text>",
      num(lineLeft), num(lineBase), num(lineWidth), hex(amber));
  // The rules end in a dot at their outer ends, as on the splash.
  const double ruleY = lineBase - 10.5, ruleLength = 72;
  for (double from : {lineLeft - 18 - ruleLength, lineLeft + lineWidth + 14}) {
    bool left = from < lineLeft;
    words += fmt::format(
        "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"3\" rx=\"1.5\" "
        "fill=\"{}\"/><circle cx=\"{}\" cy=\"{}\" r=\"3.6\" fill=\"{}\"/>",
        num(from), num(ruleY - 1.5), num(ruleLength), hex(amber),
        num(left ? from : from + ruleLength), num(ruleY), hex(amber));
  }
  svg.add(
      fmt::format("<g transform=\"translate({} {}) scale({})\">{}<g "
                  "transform=\"translate({} {}) scale({})\">{}</g></g>",
                  num(x), num(y), num(scale), words, num(kMarkX), num(kMarkY),
                  num(kMarkRadius / 50), mark(kit)));
}

void gameLogo(Kit& kit, const Params&) {
  double scale = std::min(kit.svg.width() / kFrameWidth, kit.svg.height() / kFrameHeight);
  drawGameLogo(kit, (kit.svg.width() - kFrameWidth * scale) / 2,
               (kit.svg.height() - kFrameHeight * scale) / 2, scale);
}

void creditsRoll(Kit& kit, const Params& params) {
  std::string form = params.text("form");
  Box body = kit.svg.bounds().inset(params.number("pad", 2));
  kit.panel(body, "panel", Kit::kCorner, false);
  if (form == "head") {
    // The logo across the top, over a glow like the title's sky.
    double scale = (body.w - 24) / kFrameWidth;
    std::string id = kit.svg.id("r");
    kit.svg.def(
        fmt::format("<radialGradient id=\"{}\"><stop offset=\"0\" stop-color=\"{}\" "
                    "stop-opacity=\"0.22\"/><stop offset=\"1\" stop-color=\"{}\" "
                    "stop-opacity=\"0\"/></radialGradient>",
                    id, kit.palette.hex("glow"), kit.palette.hex("glow")));
    kit.svg.add(fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"80\" fill=\"url(#{})\"/>",
                            num(body.cx()), num(body.y + 96), num(body.w / 2), id));
    drawGameLogo(kit, body.x + 12, body.y + 24, scale);
    kit.rule(body.x + 40, body.y + 226.5, body.right() - 40, body.y + 226.5, 0.3);
  } else if (form == "list") {
    double height = params.number("band", 48);
    for (double top : params.list("bands"))
      kit.band(body, Kit::kCorner, top, top + height, "raised");
  } else {
    throw std::runtime_error("form " + form + ": expected head or list");
  }
}

}  // namespace vantorra::art
