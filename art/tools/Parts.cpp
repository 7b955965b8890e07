// The parametric parts of the manifest. Each reads its parameters and draws with the kit.
#include "Parts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

#include "Aircraft.h"
#include "AirportScene.h"
#include "Brand.h"
#include "Bulletin.h"
#include "Captains.h"
#include "Emblems.h"
#include "Ending.h"
#include "Globe.h"
#include "Hub.h"
#include "Logos.h"
#include "Makers.h"
#include "MapCards.h"
#include "Scenery.h"
#include "Splash.h"

namespace vantorra::art {

namespace {

// One colour over the whole picture, or nothing ("none": a transparent picture).
void fill(Kit& kit, const Params& p) {
  std::string name = p.text("colour");
  if (name == "none") return;
  kit.svg.add(fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"{}\" fill-opacity=\"{}\"/>",
                          num(kit.svg.width()), num(kit.svg.height()), kit.palette.hex(name),
                          num(p.number("opacity", 1))));
}

// Symbols on a face: dark on the light faces, white on the others.
Rgb symbolColour(Kit& kit, const std::string& tone, State state) {
  if (state == State::kDisabled) return kit.colour("slate");
  bool light = tone == "amber" || tone == "gain" || tone == "glow";
  return light ? kit.colour("ink") : kit.colour("white");
}

// A button face of any size in any state, optionally with an icon in its middle.
void button(Kit& kit, const Params& p) {
  std::string tone = p.text("tone", "amber");
  State state = stateNamed(p.text("state", "normal"));
  Box body = kit.svg.bounds().inset(p.number("pad", Kit::kPad));
  double radius = p.number("radius", Kit::kCorner);
  kit.control(body, kit.tone(tone), state, radius);
  if (p.has("icon")) {
    double dy = state == State::kPressed ? 1 : 0;
    double size = p.number("icon-size", std::min(body.w, body.h) * 0.6);
    // A symbol beside a caption that the game writes stands at `icon-x` instead of the middle.
    double x = p.number("icon-x", body.cx());
    kit.icon(p.text("icon"), x, body.cy() + dy, size, symbolColour(kit, tone, state));
  }
}

// An on-off switch face; the game writes ON or OFF over its middle, so the lamp sits at the left.
void switchFace(Kit& kit, const Params& p) {
  bool on = p.text("state") == "on";
  Box body = kit.svg.bounds().inset(p.number("pad", Kit::kPad));
  kit.control(body, kit.tone(on ? "blue" : "disabled"), on ? State::kSelected : State::kNormal);
  double cx = body.x + 18, cy = body.cy(), r = 5;
  Rgb lamp = on ? kit.colour("gain") : mix(kit.colour("slate-dark"), kit.colour("black"), 0.45);
  if (on) {
    kit.svg.add(
        fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" fill-opacity=\"0.6\" "
                    "filter=\"{}\"/>",
                    num(cx), num(cy), num(r + 2), hex(lamp), kit.blur(2.5)));
  }
  kit.svg.add(
      fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" stroke=\"{}\" "
                  "stroke-opacity=\"0.5\"/>",
                  num(cx), num(cy), num(r), hex(lamp), kit.palette.hex("black")));
}

// A check box: a dark well when off, an amber face with a tick when on.
void check(Kit& kit, const Params& p) {
  std::string state = p.text("state");
  Box body = kit.svg.bounds().inset(p.number("pad", Kit::kPad));
  double radius = Kit::kCorner;
  if (state == "off") {
    kit.well(body, radius);
    kit.svg.add(fmt::format("<rect {} fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.55\"/>",
                            rectAttributes(body.inset(0.5), radius - 0.5),
                            kit.palette.hex("glow")));
    return;
  }
  State s = state == "on" ? State::kNormal : stateNamed(state);
  kit.control(body, kit.tone("amber"), s, radius);
  double dy = s == State::kPressed ? 1 : 0;
  kit.icon("ok", body.cx(), body.cy() + dy, body.w * 0.72, symbolColour(kit, "amber", s));
}

// The three pictures of a slider: the track, the filled part (cut at the thumb) and the thumb.
void slider(Kit& kit, const Params& p) {
  std::string role = p.text("role");
  Box b = kit.svg.bounds();
  if (role == "track") {
    kit.well(b, b.h / 2);
    kit.svg.add(fmt::format("<rect {} fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.3\"/>",
                            rectAttributes(b.inset(0.5), b.h / 2 - 0.5), kit.palette.hex("glow")));
  } else if (role == "fill") {
    kit.face(b.inset(1), b.h / 2 - 1, kit.tone("glow"), 0.8);
  } else if (role == "thumb") {
    Box body = b.inset(p.number("pad", 3));
    Rgb card = kit.colour("card");
    kit.shadow(body, body.w / 2, 1.5, 1.5, 0.6);
    kit.face(body, body.w / 2, {card, mix(card, kit.colour("slate"), 0.35)}, 1);
    kit.svg.add(
        fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" stroke=\"{}\" "
                    "stroke-opacity=\"0.35\"/>",
                    num(body.cx()), num(body.cy()), num(body.w * 0.16),
                    kit.palette.hex("amber-deep"), kit.palette.hex("black")));
  } else {
    throw std::runtime_error("role " + role + ": expected track, fill or thumb");
  }
}

// A ring that the game turns: a glowing arc whose tail fades, the head leading clockwise.
void spinner(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  double c = svg.width() / 2, r = svg.width() * 0.36, w = svg.width() * 0.1;
  std::string glow = kit.palette.hex("glow");
  svg.add(
      fmt::format("<circle cx=\"{0}\" cy=\"{0}\" r=\"{1}\" fill=\"none\" stroke=\"{2}\" "
                  "stroke-opacity=\"0.12\" stroke-width=\"{3}\"/>",
                  num(c), num(r), glow, num(w)));
  const int segments = 48;
  const double sweep = p.number("sweep", 300) * std::numbers::pi / 180;
  auto at = [&](double a) {
    return fmt::format("{} {}", num(c + r * std::sin(a)), num(c - r * std::cos(a)));
  };
  for (int i = 0; i < segments; ++i) {
    double a0 = sweep * i / segments, a1 = sweep * (i + 1.15) / segments;
    double t = (i + 1.0) / segments;
    svg.add(
        fmt::format("<path d=\"M{} A{} {} 0 0 1 {}\" fill=\"none\" stroke=\"{}\" "
                    "stroke-opacity=\"{}\" stroke-width=\"{}\"/>",
                    at(a0), num(r), num(r), at(std::min(a1, sweep)), glow, num(t * t), num(w)));
  }
  double hx = c + r * std::sin(sweep), hy = c - r * std::cos(sweep);
  svg.add(
      fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" fill-opacity=\"0.8\" "
                  "filter=\"{}\"/>",
                  num(hx), num(hy), num(w * 0.9), glow, kit.blur(2)));
  svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(hx), num(hy),
                      num(w / 2), hex(mix(kit.colour("glow"), kit.colour("white"), 0.6))));
}

// An icon of the family on its own, in a palette colour.
void icon(Kit& kit, const Params& p) {
  Box b = kit.svg.bounds();
  double size = std::min(b.w, b.h) * p.number("extent", 1);
  kit.icon(p.text("name"), b.cx(), b.cy(), size, kit.colour(p.text("colour", "glow")));
}

// A globe on the wall of the operations room, faint behind the controls: its graticule, its rim
// and a few routes between lit cities. Each of a picture's globes shows another side of the
// world.
void wallGlobe(Kit& kit, Point centre, double radius, int index) {
  Svg& svg = kit.svg;
  Canvas canvas(svg, 1);
  Globe globe{centre, radius, -18.0 + 47 * index, 22.0 - 9 * (index % 2)};
  Rgb glow = kit.colour("glow"), amber = kit.colour("amber");
  canvas.fill(circle(centre, radius), mix(kit.colour("ground"), kit.colour("panel"), 0.5), 0.8);
  canvas.stroke(globe.graticule(20), glow, 1, 0.09);
  canvas.stroke(circle(centre, radius), glow, 1.5, 0.22);
  canvas.stroke(circle(centre, radius + 10), glow, 1, 0.08);
  const Point cities[] = {{-10, 50}, {30, 40}, {60, 22}, {-40, 30}, {12, 12}, {80, 44}};
  const int routes[2][5][2] = {{{0, 1}, {1, 2}, {3, 0}, {1, 4}, {2, 5}},
                               {{3, 4}, {4, 2}, {2, 5}, {4, 1}, {0, 3}}};
  for (const auto& r : routes[index % 2])
    canvas.stroke(globe.route(cities[r[0]], cities[r[1]], 0.12), amber, 1.5, 0.32);
  for (Point city : cities) {
    bool visible = false;
    Point dot = globe.project(city.x, city.y, 0, &visible);
    if (visible) canvas.fill(circle(dot, 2.5), amber, 0.55);
  }
}

// A header tab in the top left corner, `w` wide and `h` high, its right end slanted, with the
// glowing lower rule of a band.
void headerTab(Kit& kit, double w, double h) {
  Svg& svg = kit.svg;
  Tone t = kit.tone("raised");
  double slant = h * 0.45;
  Path shape = polygon({{0, 0}, {w + slant, 0}, {w, h}, {0, h}});
  svg.add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", shape.str(), kit.gradient(t.top, t.bottom)));
  Path edge;
  edge.move({0, h - 0.5}).line({w, h - 0.5}).line({w + slant, 0});
  svg.add(
      fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.2\" "
                  "stroke-width=\"3\" filter=\"{}\"/>",
                  edge.str(), kit.palette.hex("glow"), kit.blur(1.5)));
  svg.add(fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.4\"/>",
                      edge.str(), kit.palette.hex("glow")));
}

// A panel with the parts of a screen's layout: a header band or tab, column rules, raised groups,
// trays, wells and light cards, all in picture points from the top left. `groups`, `trays`
// (panels with a shadow and a lit edge that a list of raised controls stands on), `wells` and
// `cards` are x,y,w,h groups; `globes` (cx,cy,r groups) are faint wall displays behind the rest.
void panel(Kit& kit, const Params& p) {
  Box body = kit.svg.bounds().inset(p.number("pad", 8));
  // A clear strip above the body, for a caption the screen sets over the panel's top.
  if (p.has("pad-top")) {
    const double top = p.number("pad-top", 8);
    body.h += body.y - top;
    body.y = top;
  }
  double radius = p.number("radius", Kit::kCorner);
  kit.panel(body, p.text("tone", "panel"), radius, p.number("pad", 8) > 0);
  std::vector<double> globes = p.list("globes");
  if (globes.size() % 3) throw std::runtime_error("globes: expected groups of cx,cy,r");
  for (size_t i = 0; i < globes.size(); i += 3)
    wallGlobe(kit, Point{globes[i], globes[i + 1]}, globes[i + 2], static_cast<int>(i / 3));
  double header = p.number("header", 0);
  if (header > 0) kit.band(body, radius, body.y, header, "raised");
  std::vector<double> tab = p.numbers("tab", 2, {0, 0});
  if (tab[0] > 0) headerTab(kit, tab[0], tab[1]);
  double top = header > 0 ? header + 8 : body.y + 8;
  for (double x : p.list("rules"))
    kit.rule(std::floor(x) + 0.5, top, std::floor(x) + 0.5, body.bottom() - 8);
  auto boxes = [&](const std::string& key, auto draw) {
    std::vector<double> v = p.list(key);
    if (v.size() % 4) throw std::runtime_error(key + ": expected groups of x,y,w,h");
    for (size_t i = 0; i < v.size(); i += 4) draw(Box{v[i], v[i + 1], v[i + 2], v[i + 3]});
  };
  boxes("groups", [&](Box b) { kit.panel(b, "raised", radius, false); });
  boxes("trays", [&](Box b) {
    kit.panel(b, "panel", radius);
    kit.accent(b, radius, kit.colour("glow"), 2);
  });
  boxes("wells", [&](Box b) { kit.well(b, radius); });
  boxes("cards", [&](Box b) { kit.card(b, radius); });
  // Column rules over the wells of a list, between `column-span` top and bottom.
  std::vector<double> span = p.numbers("column-span", 2, {0, 0});
  for (double x : p.list("columns"))
    kit.rule(std::floor(x) + 0.5, span[0], std::floor(x) + 0.5, span[1], 0.18);
  // A strip of colour along the top that tells a panel's kind, as the message boxes have.
  if (p.has("accent")) kit.accent(body, radius, kit.colour(p.text("accent")));
}

// A round button whose picture the game also shows turned by half a turn (an arrow pointing the
// other way): lit from its centre, with no top or bottom, so both ways look alike.
void roundArrow(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  bool pressed = p.text("state", "normal") == "pressed";
  double c = svg.width() / 2, r = svg.width() / 2 - p.number("pad", Kit::kPad) - 2;
  Rgb black = kit.colour("black"), glow = kit.colour("glow");
  Tone face = kit.tone("raised");
  std::string lit = svg.id("r");
  Rgb middle = pressed ? mix(face.bottom, black, 0.25) : face.top;
  Rgb rim = pressed ? mix(face.bottom, black, 0.45) : face.bottom;
  svg.def(
      fmt::format("<radialGradient id=\"{}\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0\" "
                  "stop-color=\"{}\"/><stop offset=\"1\" stop-color=\"{}\"/></radialGradient>",
                  lit, hex(middle), hex(rim)));
  // A halo all round instead of a shadow below.
  svg.add(fmt::format(
      "<circle cx=\"{0}\" cy=\"{0}\" r=\"{1}\" fill=\"{2}\" fill-opacity=\"0.55\" filter=\"{3}\"/>",
      num(c), num(r + 1), hex(black), kit.blur(2)));
  svg.add(fmt::format("<circle cx=\"{0}\" cy=\"{0}\" r=\"{1}\" fill=\"url(#{2})\"/>", num(c),
                      num(r), lit));
  svg.add(fmt::format(
      "<circle cx=\"{0}\" cy=\"{0}\" r=\"{1}\" fill=\"none\" stroke=\"{2}\" stroke-opacity=\"{3}\" "
      "stroke-width=\"1.5\"/>",
      num(c), num(r - 0.75), hex(glow), pressed ? "0.9" : "0.55"));
  Rgb symbol = pressed ? kit.colour("amber") : kit.colour("white");
  kit.icon(p.text("icon", "arrow-left"), c - r * 0.06, c, r * 1.05, symbol);
}

// The main-hub choice's world map: the 2048 by 1024 map of one style drawn at `map-scale` points
// a map unit with its bottom left corner at `map-at` (screen points, origin bottom left), as the
// game plots its cities on it; a translucent header band over its top and wells (x,y,w,h in
// picture points from the top left) for the captions below it.
void worldMap(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  const int style = static_cast<int>(p.number("style", 0));
  std::vector<double> at = p.numbers("map-at", 2);
  const double scale = p.number("map-scale", 1);
  const double tileW = 1024 * scale, tileH = 512 * scale;
  const double left = at[0], top = svg.height() - at[1] - 2 * tileH;
  Box map{left, top, 2 * tileW, 2 * tileH};

  Tone ground = kit.tone("ground");
  svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(svg.bounds(), 0),
                      kit.gradient(ground.top, ground.bottom)));
  kit.shadow(map, 0, 6, 3, 0.7);
  // Tiles 0 and 1 are the western half, top then bottom; 2 and 3 the eastern.
  for (int tile = 0; tile < 4; ++tile) {
    std::string name = fmt::format("Image/Map/worldmap{}_{}_2048.jpg", style, tile);
    svg.add(fmt::format(
        "<image x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" preserveAspectRatio=\"none\" "
        "href=\"{}\"/>",
        num(left + (tile / 2) * tileW), num(top + (tile % 2) * tileH), num(tileW), num(tileH),
        kit.committedPicture(name)));
  }
  svg.add(fmt::format("<rect {} fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.35\"/>",
                      rectAttributes(map.inset(-0.5), 0), kit.palette.hex("glow")));

  double header = p.number("header", 0);
  if (header > 0) {
    Box band{0, 0, svg.width(), header};
    Rgb deep = kit.colour("ground");
    svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(band, 0),
                        kit.gradient(deep, mix(deep, kit.colour("panel"), 0.5), 0.92, 0.72)));
    kit.rule(0, header - 0.5, svg.width(), header - 0.5, 0.35);
  }
  std::vector<double> wells = p.list("wells");
  if (wells.size() % 4) throw std::runtime_error("wells: expected groups of x,y,w,h");
  for (size_t i = 0; i < wells.size(); i += 4)
    kit.well(Box{wells[i], wells[i + 1], wells[i + 2], wells[i + 3]}, Kit::kCorner);
}

// A light card on its own.
void card(Kit& kit, const Params& p) {
  kit.card(kit.svg.bounds().inset(p.number("pad", 6)), p.number("radius", Kit::kCorner));
}

// The message box backgrounds. Positions are the screen's (design points, origin bottom left):
// `at` is where the game centres the picture, `title` its title, `text` the text's box (centre,
// width, height) and `buttons` the two buttons' centres. The picture's areas follow them.
void message(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  std::string kind = p.text("kind");
  const std::map<std::string, std::pair<const char*, const char*>> kinds = {
      {"notice", {"glow", "info"}},
      {"alert", {"loss", "alert"}},
      {"confirm", {"amber", "question"}},
      {"done", {"gain", "ok"}},
  };
  auto found = kinds.find(kind);
  if (found == kinds.end()) throw std::runtime_error("kind " + kind + ": not a message box");
  Rgb accent = kit.colour(found->second.first);

  std::vector<double> at = p.numbers("at", 2);
  double left = at[0] - svg.width() / 2, top = at[1] + svg.height() / 2;
  auto toX = [&](double x) { return x - left; };
  auto toY = [&](double y) { return top - y; };
  std::vector<double> t = p.numbers("text", 4);
  Box text{toX(t[0] - t[2] / 2), toY(t[1] + t[3] / 2), t[2], t[3]};
  bool darkText = p.text("ink", "white") == "dark";

  Box body = svg.bounds().inset(p.number("pad", 8));
  double radius = Kit::kCorner;
  kit.panel(body, "panel", radius);
  Box inside = body.inset(1);

  // A faint plotting grid and the rings of a radar sweeping from the lower right corner.
  std::string grid = svg.id("p"), glow = kit.palette.hex("glow");
  svg.def(fmt::format(
      "<pattern id=\"{}\" width=\"16\" height=\"16\" patternUnits=\"userSpaceOnUse\" x=\"{}\" "
      "y=\"{}\"><circle cx=\"8\" cy=\"8\" r=\"0.9\" fill=\"{}\" fill-opacity=\"0.16\"/></pattern>",
      grid, num(body.x), num(body.y), glow));
  std::string clipBody = kit.clip(inside, radius - 1);
  svg.add(fmt::format("<rect {} fill=\"url(#{})\"/>", rectAttributes(inside, radius), grid));
  std::string rings;
  for (int i = 1; i <= 5; ++i) {
    rings += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\"/>", num(body.right() - 40),
                         num(body.bottom() + 30), num(i * 70));
  }
  svg.add(
      fmt::format("<g fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.07\" stroke-width=\"2\" "
                  "clip-path=\"{}\">{}</g>",
                  glow, clipBody, rings));

  double bandBottom = body.y;
  if (p.has("title")) {
    std::vector<double> title = p.numbers("title", 2);
    double ty = toY(title[1]);
    bandBottom = 2 * ty - body.y;
    kit.band(body, radius, body.y, bandBottom, "raised");
    kit.badge(found->second.second, body.right() - 36, ty, 19, accent);
  }
  kit.accent(inside, radius - 1, accent);
  if (p.has("buttons")) {
    std::vector<double> b = p.numbers("buttons", 4);
    double footer = toY(std::max(b[1], b[3])) - 46;
    Box area{inside.x, footer, inside.w, inside.bottom() - footer};
    svg.add(fmt::format("<rect {} fill=\"{}\" fill-opacity=\"0.3\" clip-path=\"{}\"/>",
                        rectAttributes(area, 0), kit.palette.hex("black"), clipBody));
    kit.rule(area.x + 12, std::floor(footer) + 0.5, area.right() - 12, std::floor(footer) + 0.5,
             0.3);
  } else if (!p.has("icon")) {
    // Marks at the corners of where the text goes, below the header.
    double y = std::max(text.y - 4, bandBottom + 12);
    kit.brackets(Box{text.x - 24, y, text.w + 48, text.bottom() + 8 - y}, 14, 0.5);
  }
  if (p.has("icon")) {
    // The picture of what was done, in a column left of the text, with its badge.
    Box column{body.x + 12, body.y + 14, text.x - 14 - (body.x + 12), body.h - 26};
    kit.panel(column, "raised", radius, false);
    double size = std::min(column.w * 0.62, 80.0);
    double cx = column.cx(), cy = column.cy() - 6;
    svg.add(
        fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" fill-opacity=\"0.16\" "
                    "filter=\"{}\"/>",
                    num(cx), num(cy), num(size * 0.55), glow, kit.blur(10)));
    kit.icon(p.text("icon"), cx, cy, size, kit.colour("glow"));
    kit.badge(p.text("badge", "ok"), cx + size * 0.42, cy + size * 0.5, 15, accent);
  }
  Box area{text.x - 8, text.y - 8, text.w + 16, text.h + 16};
  if (darkText) {
    kit.card(area);
  } else if (p.has("icon")) {
    kit.well(area, radius);
  }
}

// The frame over the logo maker's photo: everything the logo will not keep is dimmed, and the
// square window in the middle (`window` points a side) stays clear, so the photo shows through it
// as the logo will be.
void cropFrame(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  const double side = p.number("window", 200);
  Box outer = svg.bounds();
  Box window{outer.cx() - side / 2, outer.cy() - side / 2, side, side};
  svg.add(fmt::format(
      "<path d=\"M0 0H{0}V{1}H0Z M{2} {3}V{5}H{4}V{3}Z\" fill=\"{6}\" fill-opacity=\"0.6\" "
      "fill-rule=\"evenodd\"/>",
      num(outer.w), num(outer.h), num(window.x), num(window.y), num(window.right()),
      num(window.bottom()), kit.palette.hex("ground")));
  // Thirds inside the window, faint, to place a face or an emblem by.
  for (int i = 1; i <= 2; ++i) {
    double x = window.x + window.w * i / 3, y = window.y + window.h * i / 3;
    kit.rule(x, window.y + 1, x, window.bottom() - 1, 0.18);
    kit.rule(window.x + 1, y, window.right() - 1, y, 0.18);
  }
  kit.glow(window, 0, 2.5, kit.colour("glow"), 0.7);
  svg.add(fmt::format("<rect {} fill=\"none\" stroke=\"{}\" stroke-width=\"1.5\"/>",
                      rectAttributes(window, 0), kit.palette.hex("glow")));
  kit.brackets(window.inset(-10), 24, 0.9);
  svg.add(fmt::format("<rect {} fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.35\"/>",
                      rectAttributes(outer.inset(0.5), 0), kit.palette.hex("glow")));
}

// A livery style at a glance (`areas` 1, 2 or 3): an airliner seen from its left side, painted in
// as many colour areas as the style has, the way the game lays them: the first colour below, the
// second as the upper body (two areas) or a cheat line under the third (three areas), and a chip
// for each colour in the corner.
void liveryStyle(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  const int areas = static_cast<int>(p.number("areas", 1));
  if (areas < 1 || areas > 3) throw std::runtime_error("areas: expected 1, 2 or 3");
  Box body = svg.bounds().inset(4);
  kit.panel(body, "raised", Kit::kCorner, false);
  const Rgb colours[] = {kit.colour("card"), kit.colour("amber"), kit.colour("logo-sky")};
  const std::string hull =
      "M40 82 C40 67 56 62 80 62 L300 62 L334 18 L354 18 L352 62 C358 64 364 72 364 79 "
      "C352 92 338 98 320 98 L80 98 C56 98 40 95 40 82 Z";
  std::string clip = svg.id("c");
  svg.def(fmt::format("<clipPath id=\"{}\"><path d=\"{}\"/></clipPath>", clip, hull));
  // The shadow under the airframe, then its paint, area by area from the bottom up.
  svg.add(
      fmt::format("<path d=\"{}\" fill=\"{}\" fill-opacity=\"0.5\" filter=\"{}\" "
                  "transform=\"translate(0 3)\"/>",
                  hull, kit.palette.hex("black"), kit.blur(3)));
  constexpr double kCentreLine = 80, kCheatLine = 88;
  auto band = [&](double bottom, Rgb colour) {
    svg.add(
        fmt::format("<rect x=\"0\" y=\"0\" width=\"{}\" height=\"{}\" fill=\"{}\" "
                    "clip-path=\"url(#{})\"/>",
                    num(svg.width()), num(bottom), hex(colour), clip));
  };
  band(svg.height(), colours[0]);
  if (areas >= 2) band(kCheatLine, colours[1]);
  if (areas == 3) band(kCentreLine, colours[2]);
  // Shading along the belly, then the outline.
  svg.add(fmt::format("<path d=\"{}\" fill=\"{}\" clip-path=\"url(#{})\"/>", hull,
                      kit.gradient(kit.colour("white"), kit.colour("black"), 0.18, 0.28), clip));
  svg.add(
      fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.7\" "
                  "stroke-width=\"1.5\" stroke-linejoin=\"round\"/>",
                  hull, kit.palette.hex("ink")));
  // Cabin windows, the cockpit, the wing with its engine and the tailplane.
  std::string windows;
  for (double x = 96; x <= 296; x += 11)
    windows += fmt::format("<circle cx=\"{}\" cy=\"73\" r=\"2.2\"/>", num(x));
  svg.add(
      fmt::format("<g fill=\"{}\" fill-opacity=\"0.75\">{}</g>", kit.palette.hex("ink"), windows));
  svg.add(
      fmt::format("<path d=\"M50 72 C54 67 60 66 68 66 L70 73 L50 74 Z\" fill=\"{}\" "
                  "fill-opacity=\"0.8\"/>",
                  kit.palette.hex("ink")));
  const std::string metal = hex(mix(kit.colour("slate"), kit.colour("card"), 0.25));
  const std::string dark = kit.palette.hex("slate-dark");
  svg.add(fmt::format("<path d=\"M322 80 L356 72 L364 75 L334 88 Z\" fill=\"{}\" stroke=\"{}\"/>",
                      metal, dark));
  svg.add(
      fmt::format("<path d=\"M150 90 L236 90 L262 106 L176 106 Z\" fill=\"{}\" "
                  "stroke=\"{}\"/>",
                  metal, dark));
  svg.add(
      fmt::format("<rect x=\"164\" y=\"100\" width=\"46\" height=\"16\" rx=\"8\" "
                  "fill=\"{}\" stroke=\"{}\"/>",
                  metal, dark));
  // One chip for each colour of the style, in the lower right corner.
  for (int i = 0; i < areas; ++i) {
    Box chip{body.right() - 14 - (areas - i) * 22.0, body.bottom() - 26, 16, 16};
    svg.add(fmt::format("<rect {} fill=\"{}\" stroke=\"{}\" stroke-opacity=\"0.6\"/>",
                        rectAttributes(chip, 4), hex(colours[i]), kit.palette.hex("ink")));
  }
}

// The palette's colours with their names, for the contact sheets: rows of up to 14.
void swatches(Kit& kit, const Params&) {
  const auto& names = kit.palette.names();
  const size_t perRow = 14, rows = (names.size() + perRow - 1) / perRow;
  double w = kit.svg.width() / std::min(perRow, names.size()), h = kit.svg.height() / rows;
  for (size_t i = 0; i < names.size(); ++i) {
    double x = (i % perRow) * w, y = (i / perRow) * h;
    Box b{x + 4, y + 4, w - 8, h - 30};
    kit.svg.add(fmt::format("<rect {} fill=\"{}\" stroke=\"{}\" stroke-opacity=\"0.4\"/>",
                            rectAttributes(b, 6), kit.palette.hex(names[i]),
                            kit.palette.hex("slate")));
    kit.svg.add(
        fmt::format("<text x=\"{}\" y=\"{}\" font-family=\"Roboto Condensed\" "
                    "font-size=\"13\" text-anchor=\"middle\" fill=\"{}\">{}</text>",
                    num(b.cx()), num(y + h - 8), kit.palette.hex("slate"), names[i]));
  }
}

const std::map<std::string, std::function<void(Kit&, const Params&)>>& parts() {
  static const std::map<std::string, std::function<void(Kit&, const Params&)>> table = {
      {"fill", fill},
      {"button", button},
      {"switch", switchFace},
      {"check", check},
      {"slider", slider},
      {"spinner", spinner},
      {"icon", icon},
      {"panel", panel},
      {"card", card},
      {"round-arrow", roundArrow},
      {"world-map", worldMap},
      {"message", message},
      {"crop-frame", cropFrame},
      {"livery-style", liveryStyle},
      {"swatches", swatches},
      {"logo", companyLogo},
      {"alliance-logo", allianceLogo},
      {"aircraft-side", aircraftSide},
      {"aircraft-portrait", aircraftPortrait},
      {"splash-emblem", splashEmblem},
      {"splash-wordmark", splashWordmark},
      {"language-item", languageItem},
      {"title-poster", titlePoster},
      {"game-logo", gameLogo},
      {"credits-roll", creditsRoll},
      {"hub-button", hubButton},
      {"hub-chip", hubChip},
      {"view-switch", viewSwitch},
      {"tutorial-pointer", tutorialPointer},
      {"ending-sky", endingSky},
      {"ending-piece", endingPiece},
      {"studio-mark", studioMark},
      {"turn-card", turnCard},
      {"status-bar", statusBar},
      {"bonus-icon", bonusIcon},
      {"city-popup", cityPopup},
      {"route-panel", routePanel},
      {"route-chooser", routeChooser},
      {"airport-tab", airportTab},
      {"news-picture", newsPicture},
      {"alarm-row", alarmRow},
      {"airport-backdrop", airportBackdrop},
      {"airport-runway", airportRunway},
      {"airport-terminal", airportTerminal},
      {"airport-plane", airportPlane},
      {"airport-piece", airportPiece},
      {"airport-card", airportCard},
      {"captain-layer", captainLayer},
      {"captain-button", captainButton},
      {"maker-card", makerCard},
  };
  return table;
}

}  // namespace

bool drawPart(const std::string& name, Kit& kit, const Params& params) {
  auto it = parts().find(name);
  if (it == parts().end()) return false;
  it->second(kit, params);
  return true;
}

}  // namespace vantorra::art
