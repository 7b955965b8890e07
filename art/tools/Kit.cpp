/*
 * Builds the look of controls, panels and hub faces by stacking SVG shapes in one shared document,
 * where later shapes cover earlier ones. Gradients, blurs and clips are stored as definitions
 * under fresh ids, and shapes refer to them by url. Most of the shading is a thin stroke along an
 * outline whose vertical gradient fades to nothing. Larger drawings are made of the smaller ones,
 * so a control is a shadow or glow, a base and a face. Call order is paint order: backgrounds
 * first, symbols last.
 */
#include "Kit.h"

#include "Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace vantorra::art {

namespace {

// Offset runs from 0 at the top to 1 at the bottom of the shape that uses the gradient, not in
// points; callers divide a length by the height to get it.
struct Stop {
  double offset;
  Rgb colour;
  double opacity;
};

// The list must run from top to bottom. Offsets are clamped because lengths turned into fractions
// can leave the range on low shapes: 1 - 2 / h is -1 at a height of 1 and becomes 0. Past the last
// stop SVG repeats its colour, so a fade that ends at opacity 0 stays clear from there down.
std::string stops(Svg& svg, const std::vector<Stop>& list) {
  std::string id = svg.id("g");
  std::string text =
      fmt::format("<linearGradient id=\"{}\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">", id);
  for (const Stop& s : list) {
    text += fmt::format("<stop offset=\"{}\" stop-color=\"{}\" stop-opacity=\"{}\"/>",
                        num(std::clamp(s.offset, 0.0, 1.0)), hex(s.colour), num(s.opacity));
  }
  svg.def(text + "</linearGradient>");
  return "url(#" + id + ")";
}

std::string blurFilter(Svg& svg, double deviation) {
  std::string id = svg.id("f");
  // The whole picture is the filter's region, so no blur is cut short.
  svg.def(
      fmt::format("<filter id=\"{}\" filterUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"{}\" "
                  "height=\"{}\"><feGaussianBlur stdDeviation=\"{}\"/></filter>",
                  id, num(svg.width()), num(svg.height()), num(deviation)));
  return "url(#" + id + ")";
}

// A one-point line just inside the outline, coloured by a vertical gradient.
std::string edge(Box b, double radius, const std::string& paint, double width = 1,
                 double opacity = 1) {
  return fmt::format(
      "<rect {} fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" stroke-opacity=\"{}\"/>",
      rectAttributes(b.inset(width / 2), std::max(radius - width / 2, 0.0)), paint, num(width),
      num(opacity));
}

}  // namespace

// Matches the exact lower-case word; any other name throws instead of falling back to normal.
State stateNamed(const std::string& name) {
  if (name == "normal") return State::kNormal;
  if (name == "pressed") return State::kPressed;
  if (name == "selected") return State::kSelected;
  if (name == "disabled") return State::kDisabled;
  throw std::runtime_error("state " + name + ": expected normal, pressed, selected or disabled");
}

// Besides the faces, this knows the disabled tone, which control fetches itself whatever tone its
// caller passed.
Tone Kit::tone(const std::string& name) const {
  const Palette& p = palette;
  if (name == "amber") return {p["amber"], p["amber-deep"]};
  if (name == "slate") return {p["slate"], mix(p["slate"], p["slate-dark"], 0.8)};
  if (name == "disabled") return {mix(p["slate-dark"], p["slate"], 0.3), p["slate-dark"]};
  if (name == "gain") return {p["gain"], mix(p["gain"], p["ground"], 0.35)};
  if (name == "loss") return {p["loss"], mix(p["loss"], p["ground"], 0.35)};
  if (name == "glow") return {p["glow"], mix(p["glow"], p["raised"], 0.45)};
  if (name == "blue") return {mix(p["raised"], p["glow"], 0.25), mix(p["raised"], p["panel"], 0.3)};
  if (name == "raised")
    return {mix(p["raised"], p["slate"], 0.22), mix(p["raised"], p["panel"], 0.4)};
  if (name == "panel")
    return {mix(p["panel"], p["raised"], 0.55), mix(p["panel"], p["ground"], 0.3)};
  if (name == "ground") return {mix(p["ground"], p["panel"], 0.6), p["ground"]};
  throw std::runtime_error("tone " + name + ": not one of the kit's faces");
}

std::string Kit::gradient(Rgb top, Rgb bottom, double topOpacity, double bottomOpacity) {
  return stops(svg, {{0, top, topOpacity}, {1, bottom, bottomOpacity}});
}

std::string Kit::blur(double deviation) {
  return art::blurFilter(svg, deviation);
}

// Clip path units default to user space, so the box is in the picture's coordinates and not
// relative to the clipped shape.
std::string Kit::clip(Box b, double radius) {
  std::string id = svg.id("c");
  svg.def(fmt::format("<clipPath id=\"{}\"><rect {}/></clipPath>", id, rectAttributes(b, radius)));
  return "url(#" + id + ")";
}

// A filled, blurred copy of the shape, moved down by dy. Call it before drawing the shape, which
// then hides all but the soft fringe.
void Kit::shadow(Box b, double radius, double deviation, double dy, double opacity) {
  svg.add(fmt::format("<rect {} fill=\"{}\" fill-opacity=\"{}\" filter=\"{}\"/>",
                      rectAttributes(b.moved(0, dy), radius), palette.hex("black"), num(opacity),
                      blurFilter(svg, deviation)));
}

// Only the outline is stroked and blurred, so the light falls on both sides of the edge; a face
// drawn afterwards covers the inner half.
void Kit::glow(Box b, double radius, double deviation, Rgb colour, double opacity) {
  svg.add(fmt::format(
      "<rect {} fill=\"none\" stroke=\"{}\" stroke-width=\"3\" "
      "stroke-opacity=\"{}\" filter=\"{}\"/>",
      rectAttributes(b, radius), hex(colour), num(opacity), blurFilter(svg, deviation)));
}

void Kit::face(Box b, double radius, Tone t, double light) {
  Rgb white = colour("white"), black = colour("black");
  svg.add(
      fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(b, radius), gradient(t.top, t.bottom)));
  // A faint gloss on the upper half, then the rim, then the light along the top.
  svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(b, radius),
                      stops(svg, {{0, white, 0.16 * light}, {0.5, white, 0}})));
  svg.add(edge(b, radius, stops(svg, {{0, black, 0.22}, {1, black, 0.42}})));
  // The top light fades out where the corner's curve ends: radius 8 on a height of 32 gives 0.25.
  // The floor of 2 points keeps a square-cornered face from having both stops at 0, which would
  // leave no light at all.
  double corner = std::max(radius, 2.0) / b.h;
  svg.add(edge(b, radius, stops(svg, {{0, white, light}, {corner, white, 0}})));
}

void Kit::pressedFace(Box b, double radius, Tone t) {
  Rgb white = colour("white"), black = colour("black");
  // The tone is turned over: its bottom colour, darkened, goes to the top, and the blend of both
  // ends goes to the bottom, so the light seems to come from below.
  Rgb top = mix(t.bottom, black, 0.2), bottom = mix(mix(t.top, t.bottom, 0.5), black, 0.08);
  svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(b, radius), gradient(top, bottom)));
  svg.add(edge(b, radius, stops(svg, {{0, black, 0.55}, {1, black, 0.3}})));
  // Shade along the inside of the top edge, and a little light caught by the lower edge.
  svg.add(edge(b.inset(1), std::max(radius - 1, 0.0),
               stops(svg, {{0, black, 0.35}, {2.5 / b.h, black, 0}}), 2));
  // Dividing by the height keeps this light to the last 2 points whatever the size; at a height of
  // 40 it starts at 0.95.
  svg.add(edge(b, radius, stops(svg, {{1 - 2 / b.h, white, 0}, {1, white, 0.18}})));
}

void Kit::control(Box b, Tone t, State state, double radius) {
  // The face stands on a darker base, like a key: pressed, it sinks onto the base.
  constexpr double kBase = 3;
  // The base fills all of b and the face is 3 points shorter, so a strip of base shows below it.
  // For a height of 40 the normal face covers 0 to 37.
  Box raised{b.x, b.y, b.w, b.h - kBase};
  Rgb black = colour("black");
  auto base = [&](Tone of) {
    svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(b, radius),
                        hex(mix(of.bottom, black, 0.5))));
  };
  switch (state) {
    case State::kNormal:
      shadow(b, radius, 1.6, 1.2, 0.55);
      base(t);
      face(raised, radius, t);
      break;
    case State::kPressed:
      shadow(b, radius, 0.8, 0.3, 0.4);
      base(t);
      // Moved down 2 points, a face in a 40-point box covers 2 to 39: base shows above it, and 1
      // point is left below. The smaller shadow goes with the lower position.
      pressedFace(raised.moved(0, kBase - 1), radius, t);
      break;
    case State::kSelected:
      glow(b, radius, 2.2, colour("glow"), 0.9);
      base(t);
      face(raised, radius, t);
      // Drawn last and around the whole box, so the ring encloses the base as well as the face and
      // covers the face's own rim.
      svg.add(edge(b, radius, palette.hex("glow"), 2));
      break;
    case State::kDisabled: {
      // Flat and sunk into whatever is behind: no base, no shadow, no light.
      Tone off = tone("disabled");
      svg.add(fmt::format("<rect {} fill=\"{}\" fill-opacity=\"0.8\"/>",
                          rectAttributes(raised.moved(0, 1), radius),
                          hex(mix(off.bottom, colour("ground"), 0.35))));
      svg.add(edge(raised.moved(0, 1), radius, hex(off.top), 1, 0.8));
      break;
    }
  }
}

// Works from the outside in: shadow, dark bezel, ring of light, glass. The caller places its
// symbol in the returned box, which is the same in both states, so a pressed symbol does not move
// unless the caller moves it.
Box Kit::instrument(Box b, double radius, bool pressed, Rgb rim) {
  constexpr double kBezel = 3.5;
  Rgb white = colour("white"), black = colour("black"), ground = colour("ground");
  Rgb raised = colour("raised"), panelColour = colour("panel");
  // A deep shadow lifts the face off the map; pressed, it lies almost flat.
  if (pressed) {
    shadow(b, radius, 1.2, 0.6, 0.7);
  } else {
    shadow(b, radius, 3, 2.5, 0.8);
    glow(b, radius, 3, rim, 0.22);
  }
  svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(b, radius),
                      gradient(mix(panelColour, black, 0.25), mix(ground, black, 0.45))));
  // The box is inset 0.75 here and edge insets half the line width again, so the ring covers 0.75
  // to 2.25 points from the outside. That leaves dark bezel on both sides of it, as the glass
  // starts at 3.5.
  svg.add(edge(b.inset(0.75), std::max(radius - 0.75, 0.0), hex(rim), 1.5, pressed ? 0.45 : 0.9));
  Box glass = b.inset(kBezel);
  // The radius shrinks with the box so that the curves stay concentric: a round 48-point face with
  // radius 24 gets 41 points of glass with radius 20.5, still round.
  double r = std::max(radius - kBezel, 0.0);
  if (pressed) {
    // Sunk: dark at the top, a little light caught at the bottom, shade inside the upper rim.
    svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(glass, r),
                        gradient(mix(ground, black, 0.35), mix(panelColour, raised, 0.35))));
    svg.add(edge(glass.inset(0.5), std::max(r - 0.5, 0.0),
                 stops(svg, {{0, black, 0.7}, {5 / glass.h, black, 0}}), 3));
    svg.add(edge(glass, r, stops(svg, {{1 - 3 / glass.h, white, 0}, {1, white, 0.2}})));
  } else {
    svg.add(
        fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(glass, r),
                    gradient(mix(raised, colour("slate"), 0.3), mix(panelColour, ground, 0.2))));
    // The glass's sheen over its upper half and its lit top edge.
    svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(glass, r),
                        stops(svg, {{0, white, 0.15}, {0.55, white, 0.02}, {0.75, white, 0}})));
    svg.add(edge(glass, r, stops(svg, {{0, black, 0}, {0.7, black, 0}, {1, black, 0.35}})));
    double corner = std::max(r, 2.0) / glass.h;
    // On round glass corner is 0.5, so this light ends at 0.3 of the height, well above the widest
    // point, and stays a cap on the top instead of running down the sides.
    svg.add(edge(glass, r, stops(svg, {{0, white, 0.55}, {corner * 0.6, white, 0}})));
  }
  return glass;
}

void Kit::litIcon(const std::string& name, double cx, double cy, double size, Rgb c, Rgb halo,
                  double haloOpacity) {
  // The same drawing goes under the symbol first, blurred by 6% of its size so that the halo keeps
  // its proportion: 1.2 points at size 20. Opacity is set on the group, so strokes that overlap
  // inside it do not add up.
  svg.add(fmt::format("<g opacity=\"{}\" filter=\"{}\">{}</g>", num(haloOpacity),
                      blurFilter(svg, size * 0.06), icons.draw(name, cx, cy, size, hex(halo))));
  icon(name, cx, cy, size, c);
}

void Kit::panel(Box b, const std::string& toneName, double radius, bool dropShadow) {
  if (dropShadow) shadow(b, radius, 5, 3, 0.6);
  Tone t = tone(toneName);
  svg.add(
      fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(b, radius), gradient(t.top, t.bottom)));
  svg.add(edge(b, radius, palette.hex("glow"), 1, 0.3));
  double corner = std::max(radius, 2.0) / b.h;
  svg.add(edge(b, radius, stops(svg, {{0, colour("white"), 0.22}, {corner, colour("white"), 0}})));
}

// Both top and bottom are heights in the picture, not distances from the panel's top, and bottom
// must lie below the panel's first point.
void Kit::band(Box panelBox, double radius, double top, double bottom,
               const std::string& toneName) {
  Tone t = tone(toneName);
  Box inner = panelBox.inset(1);
  // The inset keeps the band off the panel's hairline. The height is taken from the clamped top so
  // that the lower edge stays put: top 0 and bottom 30 on a panel at 0 give a band from 1 to 30,
  // 29 high.
  Box area{inner.x, std::max(top, inner.y), inner.w, bottom - std::max(top, inner.y)};
  svg.add(fmt::format("<rect {} fill=\"{}\" clip-path=\"{}\"/>", rectAttributes(area, 0),
                      gradient(t.top, t.bottom), clip(inner, std::max(radius - 1, 0.0))));
  // The band's lower rule glows a little into the panel below it; dim enough that white text
  // running over it keeps its contrast.
  std::string glowColour = palette.hex("glow");
  svg.add(
      fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"2\" fill=\"{}\" "
                  "fill-opacity=\"0.15\" filter=\"{}\"/>",
                  num(inner.x), num(bottom), num(inner.w), glowColour, blurFilter(svg, 1.5)));
  // The sharp rule takes the band's own last point, while the blurred one above starts just below
  // it.
  svg.add(
      fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"1\" fill=\"{}\" "
                  "fill-opacity=\"0.3\"/>",
                  num(inner.x), num(bottom - 1), num(inner.w), glowColour));
}

void Kit::accent(Box panelBox, double radius, Rgb c, double height) {
  Box strip{panelBox.x, panelBox.y, panelBox.w, height};
  // SVG applies the filter before the clip, so the blur spreads down into the panel but is cut at
  // its outline.
  svg.add(fmt::format("<rect {} fill=\"{}\" filter=\"{}\" fill-opacity=\"0.6\" clip-path=\"{}\"/>",
                      rectAttributes(strip.moved(0, 1), 0), hex(c), blurFilter(svg, 2),
                      clip(panelBox, radius)));
  svg.add(fmt::format("<rect {} fill=\"{}\" clip-path=\"{}\"/>", rectAttributes(strip, 0), hex(c),
                      clip(panelBox, radius)));
}

void Kit::brackets(Box b, double length, double opacity) {
  std::string d;
  for (int corner = 0; corner < 4; ++corner) {
    // The low bit of the corner number picks right over left, the high bit bottom over top. Each
    // mark runs from the end of its upright to the corner and then along: for a corner at 10,10
    // and length 6 the path is M10 16V10H16.
    double x = corner % 2 ? b.right() : b.x, y = corner / 2 ? b.bottom() : b.y;
    double dx = corner % 2 ? -length : length, dy = corner / 2 ? -length : length;
    d += fmt::format("M{} {}V{}H{}", num(x), num(y + dy), num(y), num(x + dx));
  }
  svg.add(
      fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-opacity=\"{}\" "
                  "stroke-width=\"1.5\" stroke-linecap=\"round\"/>",
                  d, palette.hex("glow"), num(opacity)));
}

void Kit::card(Box b, double radius) {
  Rgb c = colour("card"), slate = colour("slate");
  shadow(b, radius, 2.5, 2, 0.45);
  svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(b, radius),
                      gradient(c, mix(c, slate, 0.1))));
  svg.add(edge(b, radius, hex(mix(c, slate, 0.4))));
  double corner = std::max(radius, 2.0) / b.h;
  // White at full strength covers the grey hairline along the top, and the hairline is back in
  // full where the corner ends.
  svg.add(edge(b, radius, stops(svg, {{0, colour("white"), 1}, {corner, colour("white"), 0}})));
}

// Shaded the opposite way to a raised face, dark above and lighter below, so it reads as a hollow.
// The fades are shares of the height, so they grow with the well, unlike the fixed few points in
// pressedFace.
void Kit::well(Box b, double radius) {
  Rgb black = colour("black"), white = colour("white");
  Rgb top = mix(colour("ground"), black, 0.2), bottom = mix(colour("ground"), colour("panel"), 0.6);
  svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(b, radius), gradient(top, bottom)));
  svg.add(edge(b.inset(0.5), std::max(radius - 0.5, 0.0),
               stops(svg, {{0, black, 0.6}, {0.35, black, 0}}), 1.5));
  svg.add(edge(b, radius, stops(svg, {{0.6, white, 0}, {1, white, 0.16}})));
}

// The stroke is centred on the coordinates, so at one pixel to the point a level or upright rule
// is sharpest on half points.
void Kit::rule(double x1, double y1, double x2, double y2, double opacity) {
  svg.add(
      fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"{}\" "
                  "stroke-opacity=\"{}\" stroke-width=\"1\"/>",
                  num(x1), num(y1), num(x2), num(y2), palette.hex("glow"), num(opacity)));
}

void Kit::badge(const std::string& name, double cx, double cy, double radius, Rgb accent) {
  std::string a = hex(accent);
  svg.add(
      fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"none\" stroke=\"{}\" "
                  "stroke-width=\"4\" stroke-opacity=\"0.45\" filter=\"{}\"/>",
                  num(cx), num(cy), num(radius), a, blurFilter(svg, 3)));
  // The 2-point line is centred on radius - 1, so its outer edge lies exactly on the radius and
  // only the glow reaches beyond.
  svg.add(
      fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" stroke=\"{}\" "
                  "stroke-width=\"2\"/>",
                  num(cx), num(cy), num(radius - 1), hex(mix(accent, colour("panel"), 0.82)), a));
  // The symbol's square stays inside the ring: for radius 20 it is 24 wide, its corners about 17
  // from the centre, and the ring's inner edge is at 18.
  icon(name, cx, cy, radius * 1.2, accent);
}

void Kit::icon(const std::string& name, double cx, double cy, double size, Rgb c) {
  svg.add(icons.draw(name, cx, cy, size, hex(c)));
}

// The path is noted only once the picture has been read. Nothing is cached, so asking for a name
// again reads it and lists it again.
std::string Kit::committedPicture(const std::string& name) {
  if (resources.empty()) throw std::runtime_error(name + ": no resource folder given");
  std::string path = resources + "/" + name;
  std::string uri = dataUri(path);
  picturesRead.push_back(path);
  return uri;
}

}  // namespace vantorra::art
