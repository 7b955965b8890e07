// The world map's cards: the city popup, the route panels, the class chooser and the airport
// tabs.
#include "MapCards.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Shapes.h"

namespace vantorra::art {

namespace {

Box boxOf(const Params& p, const std::string& key) {
  std::vector<double> v = p.numbers(key, 4);
  return Box{v[0], v[1], v[2], v[3]};
}

// A panel's face along a path, as Kit::panel draws a rectangle: soft gradient, cyan hairline,
// light along the top, and a shadow under it.
void panelPath(Kit& kit, const Path& shape, const std::string& toneName) {
  Svg& svg = kit.svg;
  Tone t = kit.tone(toneName);
  svg.add(
      fmt::format("<path d=\"{}\" fill=\"{}\" fill-opacity=\"0.6\" filter=\"{}\" "
                  "transform=\"translate(0 3)\"/>",
                  shape.str(), kit.palette.hex("black"), kit.blur(4)));
  svg.add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", shape.str(), kit.gradient(t.top, t.bottom)));
  svg.add(fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.55\"/>",
                      shape.str(), kit.palette.hex("glow")));
  Rgb white = kit.colour("white");
  svg.add(fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\"/>", shape.str(),
                      kit.gradient(white, white, 0.25, 0)));
}

// A rounded box with a pointer from the middle of its lower edge's `at` down to `tip`.
Path calloutShape(Box b, double radius, Point tip, double halfBase) {
  const double r = radius;
  Path p;
  p.move({b.x + r, b.y})
      .line({b.right() - r, b.y})
      .arc(r, false, true, {b.right(), b.y + r})
      .line({b.right(), b.bottom() - r})
      .arc(r, false, true, {b.right() - r, b.bottom()})
      .line({tip.x + halfBase, b.bottom()})
      .line(tip)
      .line({tip.x - halfBase, b.bottom()})
      .line({b.x + r, b.bottom()})
      .arc(r, false, true, {b.x, b.bottom() - r})
      .line({b.x, b.y + r})
      .arc(r, false, true, {b.x + r, b.y})
      .close();
  return p;
}

}  // namespace

void cityPopup(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  const Box body = boxOf(p, "body");
  std::vector<double> tip = p.numbers("pointer", 2);
  const double radius = Kit::kCorner;
  const Point pointer{tip[0], tip[1]};
  panelPath(kit, calloutShape(body, radius, pointer, 9), "panel");
  kit.band(body, radius, body.y, p.number("band", body.y), "raised");
  // The column of the two buttons, let into the card's right end.
  const Box column = boxOf(p, "column");
  kit.well(column, radius - 2);
  // The airport's symbol before its code.
  std::vector<double> icon = p.numbers("icon-at", 3);
  svg.add(fmt::format(
      "<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" fill-opacity=\"0.14\" filter=\"{}\"/>",
      num(icon[0]), num(icon[1]), num(icon[2] * 0.6), kit.palette.hex("glow"), kit.blur(4)));
  kit.icon(p.text("icon", "airport"), icon[0], icon[1], icon[2], kit.colour("glow"));
  // The city's own mark where the pointer ends, so that the popup reads as its city's.
  svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"2.5\" fill=\"{}\"/>", num(pointer.x),
                      num(pointer.y - 3), kit.palette.hex("glow")));
}

void routePanel(Kit& kit, const Params& p) {
  const Box body = kit.svg.bounds().inset(p.number("pad", 4));
  const double radius = Kit::kCorner;
  kit.panel(body, "panel", radius);
  kit.band(body, radius, body.y, p.number("band", body.cy()), "raised");
  // Along the left side, an amber strip like a departure board's.
  Box strip{body.x, body.y, 4, body.h};
  kit.svg.add(fmt::format("<rect {} fill=\"{}\" clip-path=\"{}\"/>", rectAttributes(strip, 0),
                          kit.palette.hex("amber"), kit.clip(body, radius)));
}

void routeChooser(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  const Box body = svg.bounds().inset(p.number("pad", 5));
  const double radius = body.h / 2;
  kit.shadow(body, radius, 4, 3, 0.65);
  Tone t = kit.tone("panel");
  svg.add(fmt::format("<rect {} fill=\"{}\" fill-opacity=\"0.94\"/>", rectAttributes(body, radius),
                      kit.gradient(t.top, t.bottom)));
  kit.glow(body, radius, 2.5, kit.colour("glow"), 0.45);
  svg.add(fmt::format("<rect {} fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.8\"/>",
                      rectAttributes(body.inset(0.5), radius - 0.5), kit.palette.hex("glow")));
  kit.rule(body.cx(), body.y + body.h * 0.22, body.cx(), body.bottom() - body.h * 0.22, 0.45);
}

void airportTab(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  const std::string state = p.text("state");
  // The face runs past the picture's lower edge, which cuts it square where it meets the popup.
  Box face{2, 2, svg.width() - 4, svg.height() + Kit::kCorner};
  Rgb card = kit.colour("card"), slate = kit.colour("slate");
  if (state == "selected") {
    kit.face(face, Kit::kCorner, Tone{card, mix(card, slate, 0.18)}, 1);
    kit.accent(face, Kit::kCorner, kit.colour("amber"), 4);
  } else if (state == "airport") {
    kit.face(face, Kit::kCorner, Tone{mix(card, slate, 0.3), mix(card, slate, 0.48)}, 0.8);
  } else if (state == "empty" || state == "empty-pressed") {
    const bool pressed = state == "empty-pressed";
    if (pressed) {
      kit.pressedFace(face, Kit::kCorner, kit.tone("raised"));
    } else {
      kit.face(face, Kit::kCorner, kit.tone("raised"));
    }
    svg.add(
        fmt::format("<rect {} fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.35\" "
                    "stroke-dasharray=\"4 3\"/>",
                    rectAttributes(face.inset(3), Kit::kCorner - 3), kit.palette.hex("glow")));
    kit.icon("plus", face.cx(), svg.height() / 2 + 1 + (pressed ? 1 : 0), svg.height() * 0.5,
             pressed ? kit.colour("amber") : kit.colour("glow"));
  } else {
    throw std::runtime_error("state " + state +
                             ": expected selected, airport, empty or "
                             "empty-pressed");
  }
}

}  // namespace vantorra::art
