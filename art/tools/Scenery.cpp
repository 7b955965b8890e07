// The title poster, drawn back to front: sky, stars, moon and cloud, the far mountains, the city,
// the airport with its tower, terminal and runway, the climbing airliner, then the shading that
// holds the logo and the login card.
#include "Scenery.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "Paint.h"
#include "Shapes.h"

namespace vantorra::art {
namespace {

constexpr double kHorizon = 470;  // where the sky meets the ground, from the top

class Poster {
 public:
  Poster(Kit& kit) : kit_(kit), svg_(kit.svg), dice_(20260612) {}

  void draw(const Params& p);

 private:
  Rgb c(const std::string& name) const { return kit_.colour(name); }
  void add(const std::string& element) { svg_.add(element); }
  void glowDot(double x, double y, double r, Rgb colour, double opacity, double spread);

  void sky();
  void stars();
  void moon();
  void clouds();
  void mountains();
  void city();
  void building(double x, double w, double h, Rgb body, double lit, double windowScale);
  void ground();
  void runway();
  void terminal();
  void tower();
  void airliner();
  void shading();
  void card(Box b, const std::vector<Box>& wells);

  Kit& kit_;
  Svg& svg_;
  Dice dice_;
  double w_ = 0, h_ = 0;
};

void Poster::glowDot(double x, double y, double r, Rgb colour, double opacity, double spread) {
  if (spread > 0) {
    add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(x), num(y),
                    num(r * spread), radial(svg_, {{0, colour, opacity * 0.55}, {1, colour, 0}})));
  }
  add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" fill-opacity=\"{}\"/>", num(x),
                  num(y), num(r), hex(mix(colour, c("white"), 0.5)), num(opacity)));
}

// Deep blue overhead, lighter toward the horizon, where the last of the dusk and the city's
// glow meet.
void Poster::sky() {
  Rgb top = mix(c("ground"), c("black"), 0.35);
  Rgb high = mix(c("ground"), c("raised"), 0.35);
  Rgb low = mix(c("raised"), c("glow"), 0.12);
  Rgb dusk = mix(c("amber-deep"), c("raised"), 0.45);
  add(fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(w_), num(h_),
                  linear(svg_, {{0, top},
                                {0.32, high},
                                {0.62, low},
                                {kHorizon / h_ - 0.02, mix(low, dusk, 0.55)},
                                {kHorizon / h_, dusk},
                                {1, dusk}})));
  // The city's glow on the haze, warm and wide, strongest left of the middle.
  add(fmt::format(
      "<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"{}\"/>", num(w_ * 0.42),
      num(kHorizon), num(w_ * 0.6), num(130),
      radial(svg_, {{0, c("amber"), 0.5}, {0.4, c("amber-deep"), 0.2}, {1, c("amber"), 0}})));
  // A cool band of moonlit haze higher up.
  add(fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"{}\"/>", num(w_ * 0.2),
                  num(170), num(420), num(230),
                  radial(svg_, {{0, c("glow"), 0.1}, {1, c("glow"), 0}})));
}

void Poster::stars() {
  Rgb white = c("white"), ice = mix(c("white"), c("glow"), 0.25),
      warm = mix(c("white"), c("amber"), 0.25);
  std::string dots;
  for (int i = 0; i < 260; ++i) {
    double x = dice_.in(0, w_);
    // Fewer and fainter toward the horizon's haze.
    double t = std::pow(dice_.next(), 1.6);
    double y = t * (kHorizon - 80);
    double fade = 1 - t * 0.75;
    double r = dice_.in(0.35, 1.15) * (dice_.next() < 0.08 ? 1.6 : 1);
    double roll = dice_.next();
    Rgb colour = roll < 0.15 ? warm : roll < 0.5 ? ice : white;
    dots += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" fill-opacity=\"{}\"/>",
                        num(x), num(y), num(r), hex(colour),
                        num(std::clamp(dice_.in(0.35, 0.95) * fade, 0.1, 1.0)));
  }
  add("<g>" + dots + "</g>");
  // A few bright ones with a glint.
  const Point bright[] = {{96, 58}, {342, 118}, {590, 214}, {1010, 70}, {862, 160}, {52, 250}};
  for (Point s : bright) {
    glowDot(s.x, s.y, 1.4, ice, 0.95, 5);
    add(fmt::format("<path d=\"{}\" fill=\"{}\" fill-opacity=\"0.8\"/>", sparkle(s, 6).str(),
                    hex(ice)));
  }
}

// A full moon high on the left, its halo and a few soft seas.
void Poster::moon() {
  const Point m{214, 150};
  const double r = 40;
  Rgb light = mix(c("white"), c("amber"), 0.12);
  add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(m.x), num(m.y),
                  num(r * 4.2),
                  radial(svg_, {{0, light, 0.28}, {0.3, c("glow"), 0.08}, {1, c("glow"), 0}})));
  add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(m.x), num(m.y), num(r),
                  linear(svg_, {{0, light}, {1, mix(light, c("slate"), 0.25)}}, 0.2, 0, 0.8, 1)));
  std::string seas;
  const double spots[][3] = {{-12, -10, 11}, {8, -16, 7}, {14, 6, 12}, {-6, 16, 6}, {-20, 8, 5}};
  for (const auto& s : spots)
    seas += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\"/>", num(m.x + s[0]), num(m.y + s[1]),
                        num(s[2]));
  add(fmt::format("<g fill=\"{}\" fill-opacity=\"0.16\">{}</g>", kit_.palette.hex("slate"), seas));
}

// Long thin clouds drifting across the moon and under the logo, lit from above.
void Poster::clouds() {
  struct Wisp {
    double x, y, rx, ry, opacity;
  };
  const Wisp wisps[] = {{250, 176, 210, 9, 0.34},
                        {120, 196, 160, 6, 0.22},
                        {700, 232, 280, 8, 0.14},
                        {980, 300, 220, 7, 0.12},
                        {420, 330, 300, 10, 0.1}};
  Rgb tint = mix(c("slate"), c("white"), 0.35);
  for (const Wisp& w : wisps) {
    add(
        fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"{}\" "
                    "fill-opacity=\"{}\" filter=\"{}\"/>",
                    num(w.x), num(w.y), num(w.rx), num(w.ry), hex(tint), num(w.opacity),
                    kit_.blur(w.ry * 0.8)));
  }
}

// Two ranges: the far one pale with haze, the nearer one darker.
void Poster::mountains() {
  auto range = [&](double base, double height, double phase, Rgb colour, double opacity) {
    Path p;
    p.move({0, kHorizon + 2});
    for (double x = 0; x <= w_ + 8; x += 8) {
      double u = x / w_;
      double y = base - height * (0.55 + 0.25 * std::sin(u * 7.1 + phase) +
                                  0.14 * std::sin(u * 17.3 + phase * 2) +
                                  0.06 * std::sin(u * 41 + phase * 3));
      p.line({x, y});
    }
    p.line({w_ + 8, kHorizon + 2}).close();
    add(fmt::format("<path d=\"{}\" fill=\"{}\" fill-opacity=\"{}\"/>", p.str(), hex(colour),
                    num(opacity)));
  };
  range(kHorizon, 92, 0.6, mix(c("raised"), c("slate"), 0.45), 0.7);
  range(kHorizon + 4, 46, 2.2, mix(c("panel"), c("raised"), 0.5), 0.85);
}

void Poster::building(double x, double w, double h, Rgb body, double lit, double windowScale) {
  double top = kHorizon - h;
  add(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(x),
                  num(top), num(w), num(h + 4), hex(body)));
  // Windows floor by floor: a floor is mostly dark or mostly lit, as offices are at night.
  Rgb amber = c("amber"), warm = mix(c("white"), c("amber"), 0.45),
      cool = mix(c("white"), c("glow"), 0.35);
  double stepX = 6 * windowScale, stepY = 7 * windowScale;
  double ww = 2.6 * windowScale, wh = 3.1 * windowScale;
  std::string windows;
  for (double y = top + 5 * windowScale; y + wh < kHorizon - 2; y += stepY) {
    double floor = dice_.next() < lit ? 0.7 : 0.08;
    for (double wx = x + 3 * windowScale; wx + ww < x + w - 2 * windowScale; wx += stepX) {
      if (dice_.next() > floor) continue;
      double roll = dice_.next();
      Rgb colour = roll < 0.55 ? warm : roll < 0.85 ? amber : cool;
      windows += fmt::format(
          "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\" fill-opacity=\"{}\"/>",
          num(wx), num(y), num(ww), num(wh), hex(colour), num(dice_.in(0.5, 0.95)));
    }
  }
  add("<g>" + windows + "</g>");
}

// Two rows of towers: far and hazy, then near and dark, tallest left of the middle.
void Poster::city() {
  Rgb far = mix(c("raised"), c("ground"), 0.35);
  for (double x = -6; x < w_;) {
    double w = dice_.in(16, 34);
    double centre = std::exp(-std::pow((x - 470) / 300, 2));
    double h = 18 + 60 * centre + dice_.in(0, 26);
    building(x, w, h, far, 0.22, 0.8);
    x += w + dice_.in(-2, 3);
  }
  Rgb near = mix(c("ground"), c("black"), 0.2);
  for (double x = -4; x < w_;) {
    double w = dice_.in(18, 44);
    double centre = std::exp(-std::pow((x - 420) / 220, 2));
    double h = 10 + 96 * centre + dice_.in(0, 22) * (0.4 + centre);
    bool spire = centre > 0.6 && dice_.next() < 0.35;
    if (spire) h += 40;
    building(x, w, h, near, 0.3, 1);
    if (h > 70) {
      // Masts on the tall ones, with the red light that warns aircraft off.
      double mx = x + w / 2, top = kHorizon - h;
      add(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"1.4\" height=\"16\" fill=\"{}\"/>",
                      num(mx - 0.7), num(top - 16), hex(near)));
      glowDot(mx, top - 16, 1.3, c("loss"), 0.95, 5);
    }
    x += w + dice_.in(0, 5);
  }
}

// The apron and the field: dark ground under a thin line of haze.
void Poster::ground() {
  Rgb horizon = mix(c("panel"), c("ground"), 0.4), bottom = mix(c("ground"), c("black"), 0.45);
  add(fmt::format("<rect x=\"0\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(kHorizon),
                  num(w_), num(h_ - kHorizon), linear(svg_, {{0, horizon}, {1, bottom}})));
  add(
      fmt::format("<rect x=\"0\" y=\"{}\" width=\"{}\" height=\"3\" fill=\"{}\" "
                  "fill-opacity=\"0.35\" filter=\"{}\"/>",
                  num(kHorizon - 1), num(w_), kit_.palette.hex("amber"), kit_.blur(2)));
}

// The runway runs from the horizon toward the viewer: its edge lights close up in the distance,
// the centre line between them, green at the near threshold and red at the far end.
void Poster::runway() {
  const Point v{560, kHorizon + 4};
  const double nearLeft = 250, nearRight = 930, nearY = h_ + 30;
  auto at = [&](double edge, double z) {
    return Point{v.x + (edge - v.x) / z, v.y + (nearY - v.y) / z};
  };
  // The paved strip, a shade lighter than the field.
  Path strip = polygon({at(nearLeft, 60), at(nearRight, 60), at(nearRight, 1), at(nearLeft, 1)});
  add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", strip.str(),
                  linear(svg_, {{0, mix(c("panel"), c("slate-dark"), 0.3), 0.9},
                                {1, mix(c("ground"), c("slate-dark"), 0.35), 0.9}})));
  Rgb white = mix(c("white"), c("amber"), 0.12);
  for (double z = 1.15; z < 60; z *= 1.16) {
    double r = std::max(0.55, 2.8 / std::sqrt(z));
    for (double edge : {nearLeft, nearRight}) {
      Point p = at(edge, z);
      if (p.y < h_ + 4) glowDot(p.x, p.y, r, white, 0.9, 4);
    }
    Point centre = at((nearLeft + nearRight) / 2, z * 1.08);
    if (centre.y < h_ + 4) glowDot(centre.x, centre.y, r * 0.7, white, 0.6, 0);
  }
  for (int i = 0; i <= 8; ++i) {
    double edge = nearLeft + (nearRight - nearLeft) * i / 8;
    Point far = at(edge, 62);
    glowDot(far.x, far.y, 0.7, c("loss"), 0.95, 4);
  }
  // Blue taxiway lights curving from the apron at the left onto the runway.
  std::vector<Point> taxi;
  for (double t = 0; t <= 1.0001; t += 0.05) {
    double x = 40 + t * 420, y = 560 - 70 * std::sin(t * std::numbers::pi / 2) * (1 - 0.3 * t);
    taxi.push_back({x, y});
  }
  Rgb blue = mix(c("glow"), c("logo-sky"), 0.6);
  for (Point p : taxi) glowDot(p.x, p.y, 1.3, blue, 0.9, 4);
}

// The terminal at the left: a long low hall with a lit glass front, and fins of parked aircraft.
void Poster::terminal() {
  Rgb body = mix(c("ground"), c("black"), 0.3);
  const double top = kHorizon - 34, bottom = kHorizon + 22;
  Path hall;
  hall.move({-4, bottom}).line({-4, top + 8}).quad({170, top - 10}, {380, top + 10});
  hall.line({380, bottom}).close();
  add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", hall.str(), hex(body)));
  // The glass front, tall and warm, its mullions and the light falling on the apron.
  const double glassTop = top + 10, glassHeight = bottom - 6 - glassTop;
  add(fmt::format("<rect x=\"4\" y=\"{}\" width=\"368\" height=\"{}\" fill=\"{}\"/>", num(glassTop),
                  num(glassHeight),
                  linear(svg_, {{0, mix(c("amber"), c("white"), 0.25), 0.6},
                                {0.6, c("amber"), 0.45},
                                {1, c("amber-deep"), 0.3}})));
  std::string mullions;
  for (double x = 26; x < 372; x += 23)
    mullions += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"1.2\" height=\"{}\"/>", num(x),
                            num(glassTop), num(glassHeight));
  mullions += fmt::format("<rect x=\"4\" y=\"{}\" width=\"368\" height=\"1.2\"/>",
                          num(glassTop + glassHeight * 0.45));
  add(fmt::format("<g fill=\"{}\" fill-opacity=\"0.8\">{}</g>", hex(body), mullions));
  add(fmt::format("<ellipse cx=\"190\" cy=\"{}\" rx=\"230\" ry=\"16\" fill=\"{}\"/>",
                  num(bottom + 4), radial(svg_, {{0, c("amber"), 0.3}, {1, c("amber"), 0}})));
  // Parked aircraft along the glass, noses to the hall: bodies, fins and lit windows.
  Rgb windowLight = mix(c("white"), c("amber"), 0.5);
  for (double x : {70.0, 190.0, 310.0}) {
    double y = bottom - 4;
    Path plane;
    plane.move({x + 46, y}).cubic({x + 46, y - 7}, {x + 40, y - 10}, {x + 30, y - 10});
    plane.line({x - 30, y - 10}).line({x - 44, y - 34}).line({x - 52, y - 34});
    plane.line({x - 50, y - 10}).cubic({x - 54, y - 6}, {x - 50, y}, {x - 40, y}).close();
    add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", plane.str(), hex(body)));
    std::string windows;
    for (double wx = x - 30; wx < x + 34; wx += 3.2)
      windows += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"1.4\" height=\"1.8\"/>", num(wx),
                             num(y - 7.5));
    add(fmt::format("<g fill=\"{}\" fill-opacity=\"0.75\">{}</g>", hex(windowLight), windows));
    glowDot(x - 46, y - 33, 1.1, c("loss"), 0.9, 4);
  }
}

// The control tower beyond the far end of the runway, clear of its edge lights: a slim shaft,
// the lit cab with its slanted glass, a beacon on the roof.
void Poster::tower() {
  Rgb body = mix(c("ground"), c("black"), 0.45);
  const double x = 520, base = kHorizon + 8, cabBottom = 300, cabTop = 272;
  Path shaft =
      polygon({{x - 14, base}, {x - 8, cabBottom + 16}, {x + 8, cabBottom + 16}, {x + 14, base}});
  add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", shaft.str(), hex(body)));
  Path deck = polygon({{x - 26, cabBottom + 16},
                       {x + 26, cabBottom + 16},
                       {x + 32, cabBottom},
                       {x - 32, cabBottom}});
  add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", deck.str(), hex(body)));
  Path glass =
      polygon({{x - 32, cabBottom}, {x + 32, cabBottom}, {x + 38, cabTop}, {x - 38, cabTop}});
  Rgb lit = mix(c("glow"), c("gain"), 0.35);
  add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", glass.str(),
                  linear(svg_, {{0, mix(lit, c("white"), 0.3), 0.85}, {1, lit, 0.55}})));
  std::string frames;
  for (double fx = -24; fx <= 24; fx += 12)
    frames += fmt::format("<path d=\"M{} {}L{} {}\"/>", num(x + fx), num(cabBottom),
                          num(x + fx * 1.18), num(cabTop));
  add(fmt::format("<g stroke=\"{}\" stroke-width=\"2\">{}</g>", hex(body), frames));
  add(fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"70\" ry=\"40\" fill=\"{}\"/>", num(x),
                  num((cabTop + cabBottom) / 2), radial(svg_, {{0, lit, 0.22}, {1, lit, 0}})));
  Path roof =
      polygon({{x - 40, cabTop}, {x + 40, cabTop}, {x + 30, cabTop - 8}, {x - 30, cabTop - 8}});
  add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", roof.str(), hex(body)));
  add(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"2\" height=\"26\" fill=\"{}\"/>", num(x - 1),
                  num(cabTop - 34), hex(body)));
  glowDot(x, cabTop - 35, 1.8, c("gain"), 1, 6);
}

// An airliner just off the runway, climbing toward the moon: a dark shape edged by moonlight and
// warmed underneath by the city, its cabin windows lit, landing lights burning ahead and its
// navigation lights on.
void Poster::airliner() {
  Rgb body = mix(c("panel"), c("ground"), 0.55);
  Rgb moonlit = mix(c("slate"), c("white"), 0.55);
  Rgb citylit = mix(c("amber-deep"), c("slate"), 0.4);
  // Drawn nose to the right in its own frame, then flipped and turned to climb to the left.
  const Point at{300, 262};
  const double turn = 12, scale = 1.25;
  Path farWing = polygon({{16, -6}, {-14, -24}, {-9, -25}, {-2, -6}});
  Path hull;
  hull.move({93, 1}).cubic({91, -5}, {81, -8}, {66, -8}).line({-56, -8});
  hull.cubic({-70, -8}, {-83, -7}, {-91, -4}).line({-91, -1});
  hull.cubic({-80, 2}, {-66, 8}, {-52, 8}).line({66, 8}).cubic({80, 8}, {91, 6}, {93, 1}).close();
  Path fin = polygon({{-50, -7}, {-77, -40}, {-90, -40}, {-86, -5}});
  Path tailplane = polygon({{-62, 0}, {-93, -6}, {-89, -10}, {-50, -3}});
  Path nearTailplane = polygon({{-58, 4}, {-84, 15}, {-78, 16}, {-70, 5}});
  Path wing = polygon({{26, 5}, {-14, 38}, {-30, 39}, {-12, 7}});
  Path engine = roundedPolygon({{2, 13}, {28, 12}, {30, 22}, {4, 24}}, 4);
  std::string frame = fmt::format("<g transform=\"translate({} {}) rotate({}) scale({} {})\">",
                                  num(at.x), num(at.y), num(turn), num(-scale), num(scale));
  std::string shapes =
      hull.str() + fin.str() + tailplane.str() + nearTailplane.str() + wing.str() + engine.str();
  std::string drawing =
      fmt::format("<path d=\"{}\" fill=\"{}\"/>", farWing.str(), hex(mix(body, c("black"), 0.3)));
  // Moonlight along the upper edges, city light along the lower ones: the same shapes shifted.
  drawing += fmt::format(
      "<path d=\"{}\" fill=\"{}\" fill-opacity=\"0.75\" "
      "transform=\"translate(0 -1.3)\"/>",
      shapes, hex(moonlit));
  drawing += fmt::format(
      "<path d=\"{}\" fill=\"{}\" fill-opacity=\"0.5\" "
      "transform=\"translate(0 1.1)\"/>",
      shapes, hex(citylit));
  drawing += fmt::format("<path d=\"{}\" fill=\"{}\"/>", shapes, hex(body));
  std::string windows;
  for (double x = -50; x <= 62; x += 3.4)
    windows +=
        fmt::format("<rect x=\"{}\" y=\"-3\" width=\"1.5\" height=\"2\" rx=\"0.6\"/>", num(x));
  drawing += fmt::format("<g fill=\"{}\" fill-opacity=\"0.9\">{}</g>",
                         hex(mix(c("white"), c("amber"), 0.45)), windows);
  drawing += fmt::format("<path d=\"M80 -4.5h6l2 2h-8z\" fill=\"{}\" fill-opacity=\"0.8\"/>",
                         hex(mix(c("glow"), c("white"), 0.5)));
  add(frame + drawing + "</g>");
  // Lights, placed by the same turn.
  double a = turn * std::numbers::pi / 180;
  auto place = [&](double x, double y) {
    double px = -x * scale, py = y * scale;
    return Point{at.x + px * std::cos(a) - py * std::sin(a),
                 at.y + px * std::sin(a) + py * std::cos(a)};
  };
  Point landing = place(16, 8), ahead = place(150, 20);
  add(fmt::format("<path d=\"M{} {}L{} {}L{} {}Z\" fill=\"{}\" filter=\"{}\"/>", num(landing.x),
                  num(landing.y), num(ahead.x), num(ahead.y - 22), num(ahead.x), num(ahead.y + 22),
                  linear(svg_, {{0, c("white"), 0.28}, {1, c("white"), 0}}, 1, 0, 0, 0),
                  kit_.blur(5)));
  glowDot(landing.x, landing.y, 2.2, c("white"), 1, 7);
  Point tipLight = place(-22, 39), beacon = place(-10, -9), tail = place(-91, -2);
  glowDot(tipLight.x, tipLight.y, 1.7, c("loss"), 1, 6);
  glowDot(beacon.x, beacon.y, 1.4, c("loss"), 0.9, 5);
  glowDot(tail.x, tail.y, 1.3, c("white"), 0.9, 5);
}

// Darker at the top for the logo and the link buttons, and at the corners.
void Poster::shading() {
  Rgb dark = c("black");
  add(fmt::format("<rect width=\"{}\" height=\"210\" fill=\"{}\"/>", num(w_),
                  linear(svg_, {{0, dark, 0.5}, {1, dark, 0}})));
  std::string id = svg_.id("v");
  svg_.def(
      fmt::format("<radialGradient id=\"{}\" cx=\"0.5\" cy=\"0.46\" r=\"0.72\">"
                  "<stop offset=\"0.55\" stop-color=\"{}\" stop-opacity=\"0\"/>"
                  "<stop offset=\"1\" stop-color=\"{}\" stop-opacity=\"0.55\"/>"
                  "</radialGradient>",
                  id, hex(dark), hex(dark)));
  add(fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"url(#{})\"/>", num(w_), num(h_), id));
}

// The glass card of the login form: a dark pane over the view, with wells for its boxes.
void Poster::card(Box b, const std::vector<Box>& wells) {
  const double radius = Kit::kCorner * 1.5;
  kit_.shadow(b, radius, 8, 4, 0.6);
  Tone t = kit_.tone("panel");
  add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(b, radius),
                  linear(svg_, {{0, t.top, 0.9}, {1, mix(t.bottom, c("ground"), 0.5), 0.94}})));
  add(fmt::format("<rect {} fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.4\"/>",
                  rectAttributes(b.inset(0.5), radius - 0.5), kit_.palette.hex("glow")));
  add(fmt::format("<rect {} fill=\"none\" stroke=\"{}\"/>",
                  rectAttributes(b.inset(1.5), radius - 1.5),
                  linear(svg_, {{0, c("white"), 0.25}, {0.08, c("white"), 0}})));
  kit_.accent(b, radius, c("amber"), 3);
  for (const Box& well : wells) {
    kit_.well(well, Kit::kCorner);
    add(fmt::format("<rect {} fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.45\"/>",
                    rectAttributes(well.inset(0.5), Kit::kCorner - 0.5), kit_.palette.hex("glow")));
  }
}

void Poster::draw(const Params& p) {
  w_ = svg_.width();
  h_ = svg_.height();
  std::vector<double> box = p.numbers("card", 4);
  std::vector<double> list = p.list("wells");
  if (list.size() % 4) throw std::runtime_error("wells: expected groups of x,y,w,h");
  std::vector<Box> wells;
  for (size_t i = 0; i < list.size(); i += 4)
    wells.push_back({list[i], list[i + 1], list[i + 2], list[i + 3]});
  sky();
  stars();
  clouds();
  moon();
  mountains();
  city();
  ground();
  runway();
  terminal();
  tower();
  airliner();
  shading();
  card({box[0], box[1], box[2], box[3]}, wells);
}

}  // namespace

void titlePoster(Kit& kit, const Params& params) {
  Poster(kit).draw(params);
}

}  // namespace vantorra::art
