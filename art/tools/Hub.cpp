// The main game screen's buttons, countdown chips, airline switch and tutorial pointer.
#include "Hub.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Shapes.h"

namespace vantorra::art {

namespace {

// The face's box: `face` (x,y,w,h in picture points) or the picture less `pad`.
Box faceBox(Kit& kit, const Params& p, double pad) {
  if (!p.has("face")) return kit.svg.bounds().inset(p.number("pad", pad));
  std::vector<double> f = p.numbers("face", 4);
  return Box{f[0], f[1], f[2], f[3]};
}

bool pressedState(const Params& p) {
  std::string state = p.text("state", "normal");
  if (state != "normal" && state != "pressed")
    throw std::runtime_error("state " + state + ": expected normal or pressed");
  return state == "pressed";
}

// A line through a symbol, with a gap of the face's colour along it so that it reads over
// the drawing: "off" or "none".
void slash(Kit& kit, double cx, double cy, double size, Rgb colour, Rgb gap) {
  double d = size * 0.42;
  std::string line =
      fmt::format("M{} {}L{} {}", num(cx - d), num(cy - d), num(cx + d), num(cy + d));
  double w = size / Icons::kGrid * Icons::kStroke;
  kit.svg.add(
      fmt::format("<path d=\"{}\" stroke=\"{}\" stroke-width=\"{}\" stroke-linecap=\"round\"/>",
                  line, hex(gap), num(w * 3)));
  kit.svg.add(
      fmt::format("<path d=\"{}\" stroke=\"{}\" stroke-width=\"{}\" stroke-linecap=\"round\"/>",
                  line, hex(colour), num(w * 1.1)));
}

// A small disc with a dark symbol, set on the lower right of a larger symbol.
void symbolBadge(Kit& kit, const std::string& name, double cx, double cy, double radius, Rgb colour,
                 Rgb ring) {
  Svg& svg = kit.svg;
  svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(cx), num(cy),
                      num(radius + 2), hex(ring)));
  svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(cx), num(cy),
                      num(radius),
                      kit.gradient(mix(colour, kit.colour("white"), 0.15),
                                   mix(colour, kit.colour("black"), 0.12))));
  svg.add(kit.icons.draw(name, cx, cy, radius * 1.45, kit.palette.hex("ink"), 1.5));
}

}  // namespace

void hubButton(Kit& kit, const Params& p) {
  std::string form = p.text("form", "round");
  if (form != "round" && form != "key")
    throw std::runtime_error("form " + form + ": expected round or key");
  bool pressed = pressedState(p);
  Box face = faceBox(kit, p, Kit::kPad);
  double radius = form == "round" ? std::min(face.w, face.h) / 2 : p.number("radius", 12);
  Rgb rim = kit.colour(p.text("rim", "glow"));
  Box glass = kit.instrument(face, radius, pressed, rim);

  std::string chevron = p.text("chevron", "none");
  if (chevron != "none" && chevron != "left" && chevron != "right")
    throw std::runtime_error("chevron " + chevron + ": expected none, left or right");
  double size = std::min(glass.w, glass.h) * p.number("icon-size", 0.56);
  double cx = glass.cx(), cy = glass.cy() + (pressed ? 1 : 0);
  // A badge takes the lower right; the symbol moves up and left to stay clear of it.
  if (p.has("badge")) {
    cx -= size * 0.09;
    cy -= size * 0.07;
  }
  if (chevron != "none") {
    // The symbol moves left to make room for the arrow that tells where the row opens.
    double arrow = glass.h * 0.42;
    cx = glass.x + (glass.w - arrow * 0.55) / 2;
    kit.svg.add(kit.icons.draw(chevron == "right" ? "arrow-right" : "arrow-left",
                               glass.right() - arrow * 0.72, cy, arrow,
                               hex(mix(rim, kit.colour("white"), 0.35)), 1.2));
  }
  // Normal, the symbol is white in a faint halo of the rim's light; pressed, it takes that light.
  Rgb symbol = p.has("symbol")
                   ? kit.colour(p.text("symbol"))
                   : (pressed ? mix(rim, kit.colour("white"), 0.2) : kit.colour("white"));
  kit.litIcon(p.text("icon"), cx, cy, size, symbol, rim, pressed ? 0.75 : 0.45);
  Rgb gap = mix(kit.colour("panel"), kit.colour("ground"), 0.3);
  if (p.number("slash", 0) > 0) slash(kit, cx, cy, size, symbol, gap);
  if (p.has("badge")) {
    double r = size * 0.3;
    symbolBadge(kit, p.text("badge"), cx + size * 0.47, cy + size * 0.42, r,
                kit.colour(p.text("badge-colour", "amber")), gap);
  }
}

void hubChip(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  Box body = faceBox(kit, p, 3);
  double radius = body.h / 2;
  Rgb cap = kit.colour(p.text("cap", "glow"));
  Rgb black = kit.colour("black"), ground = kit.colour("ground");
  kit.shadow(body, radius, 2.5, 2, 0.75);
  svg.add(
      fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(body, radius),
                  kit.gradient(mix(kit.colour("panel"), ground, 0.35), mix(ground, black, 0.3))));
  // The cap: the right end of the capsule, lit in its colour, split from the text by a notch.
  double capWidth = p.number("cap-width", body.h);
  Box capBox{body.right() - capWidth, body.y, capWidth, body.h};
  std::string capClip = kit.clip(body, radius);
  svg.add(fmt::format("<rect {} fill=\"{}\" clip-path=\"{}\"/>", rectAttributes(capBox, 0),
                      kit.gradient(mix(cap, kit.colour("white"), 0.12), mix(cap, black, 0.22)),
                      capClip));
  svg.add(
      fmt::format("<rect x=\"{}\" y=\"{}\" width=\"1.5\" height=\"{}\" fill=\"{}\" "
                  "fill-opacity=\"0.55\"/>",
                  num(capBox.x - 0.75), num(body.y), num(body.h), hex(black)));
  // Rim, sheen and the light along the top, as on every face.
  svg.add(
      fmt::format("<rect {} fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.75\" "
                  "stroke-width=\"1.5\"/>",
                  rectAttributes(body.inset(0.75), radius - 0.75), hex(cap)));
  svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(body.inset(1.5), radius - 1.5),
                      kit.gradient(kit.colour("white"), kit.colour("white"), 0.14, 0)));
  double size = body.h * 0.62;
  double cx = capBox.cx() - capWidth * 0.04, cy = body.cy();
  if (p.has("badge")) cx -= size * 0.08;
  kit.icon(p.text("icon"), cx, cy, size, kit.colour("ink"));
  if (p.has("badge")) {
    svg.add(kit.icons.draw(p.text("badge"), cx + size * 0.42, cy + size * 0.3, size * 0.55,
                           kit.palette.hex("ink"), 1.4));
  }
}

void viewSwitch(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  std::string state = p.text("state");
  if (state != "off" && state != "on") throw std::runtime_error("state: expected off or on");
  bool on = state == "on";
  Box body = faceBox(kit, p, Kit::kPad);
  double radius = body.h / 2;
  Rgb black = kit.colour("black"), white = kit.colour("white");
  if (on) {
    // Lit: a blue face in a cyan glow under the game's white caption.
    Rgb glow = kit.colour("glow");
    kit.glow(body, radius, 3, glow, 0.6);
    kit.shadow(body, radius, 2.5, 2, 0.7);
    Tone blue = kit.tone("blue");
    svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(body, radius),
                        kit.gradient(blue.top, mix(blue.bottom, black, 0.2))));
    svg.add(fmt::format("<rect {} fill=\"none\" stroke=\"{}\" stroke-width=\"1.5\"/>",
                        rectAttributes(body.inset(0.75), radius - 0.75), hex(glow)));
  } else {
    // Off: a light card, for the game's grey caption.
    Rgb card = kit.colour("card"), slate = kit.colour("slate");
    kit.shadow(body, radius, 2.5, 2, 0.7);
    svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(body, radius),
                        kit.gradient(card, mix(card, slate, 0.08))));
    svg.add(fmt::format("<rect {} fill=\"none\" stroke=\"{}\" stroke-width=\"1.5\"/>",
                        rectAttributes(body.inset(0.75), radius - 0.75),
                        hex(mix(card, slate, 0.5))));
  }
  svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(body.inset(1.5), radius - 1.5),
                      kit.gradient(white, white, on ? 0.14 : 0.5, 0)));
  // The knob at the left end carries the eye: slate and white when off, amber when on.
  double r = body.h / 2 - 4, kx = body.x + 4 + r, ky = body.cy();
  Rgb knob = on ? kit.colour("amber") : kit.colour("slate");
  svg.add(
      fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" fill-opacity=\"0.45\" "
                  "filter=\"{}\"/>",
                  num(kx), num(ky + 1.5), num(r), hex(black), kit.blur(1.5)));
  svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(kx), num(ky),
                      num(r),
                      kit.gradient(mix(knob, white, 0.2), mix(knob, black, on ? 0.15 : 0.3))));
  svg.add(
      fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"none\" stroke=\"{}\" "
                  "stroke-opacity=\"0.5\"/>",
                  num(kx), num(ky), num(r - 0.5), hex(white)));
  kit.icon("eye", kx, ky, r * 1.35, on ? kit.colour("ink") : white);
}

void tutorialPointer(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  double w = svg.width(), h = svg.height();
  double margin = p.number("margin", 6);
  double length = (w - 2 * margin) * p.number("length", 1.0);
  double head = length * 0.5, half = std::min(length * 0.36, h / 2 - margin), shaft = length * 0.12;
  // Drawn pointing down, its tip at the origin, then turned to point left with its tip at the
  // middle of the picture's left edge: the hub turns the picture by the pointer's angle, 0 being
  // left, so the arrow must lie along that line to point where each step means.
  std::vector<Point> points = {{0, 0},           {half, -head},     {shaft, -head},
                               {shaft, -length}, {-shaft, -length}, {-shaft, -head},
                               {-half, -head}};
  std::string place = fmt::format("translate({} {}) rotate(90)", num(margin), num(h / 2));
  Path arrow = roundedPolygon(points, length * 0.04);
  Rgb amber = kit.colour("amber"), deep = kit.colour("amber-deep"), white = kit.colour("white");
  svg.add(
      fmt::format("<g transform=\"{}\"><path d=\"{}\" fill=\"{}\" fill-opacity=\"0.55\" "
                  "filter=\"{}\"/></g>",
                  place, arrow.str(), hex(amber), kit.blur(3)));
  svg.add(
      fmt::format("<g transform=\"translate(1.5 2.5)\"><g transform=\"{}\"><path d=\"{}\" "
                  "fill=\"{}\" fill-opacity=\"0.6\" filter=\"{}\"/></g></g>",
                  place, arrow.str(), kit.palette.hex("black"), kit.blur(2)));
  std::string paint = svg.id("g");
  svg.def(
      fmt::format("<linearGradient id=\"{}\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop "
                  "offset=\"0.2\" stop-color=\"{}\"/><stop offset=\"0.8\" stop-color=\"{}\"/>"
                  "</linearGradient>",
                  paint, hex(mix(amber, white, 0.25)), hex(deep)));
  svg.add(
      fmt::format("<g transform=\"{}\"><path d=\"{}\" fill=\"url(#{})\" stroke=\"{}\" "
                  "stroke-width=\"2.2\" stroke-linejoin=\"round\"/></g>",
                  place, arrow.str(), paint, kit.palette.hex("ink")));
  // A line of light down the arrow's left side.
  Path light;
  light.move({-shaft + 3, -length + 4}).line({-shaft + 3, -head - 2});
  svg.add(
      fmt::format("<g transform=\"{}\"><path d=\"{}\" stroke=\"{}\" stroke-opacity=\"0.7\" "
                  "stroke-width=\"2\" stroke-linecap=\"round\" fill=\"none\"/></g>",
                  place, light.str(), hex(white)));
}

}  // namespace vantorra::art
