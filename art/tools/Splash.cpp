// The first pictures of the game: the splash's emblem in each frame of its animation, the game's
// name under it, and the items of the language choice.
#include "Splash.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "Emblems.h"
#include "Files.h"
#include "Globe.h"

namespace vantorra::art {

namespace {

constexpr int kEmblemFrames = 29;

double clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}
// How far the animation is through a step running from one frame to another, 0 to 1.
double step(double frame, double from, double to) {
  return clamp01((frame - from) / (to - from));
}
double easeOut(double t) {
  return 1 - std::pow(1 - t, 3);
}
// Overshoots a little and settles, as a thing that springs into place.
double backOut(double t) {
  const double c1 = 1.70158, c3 = c1 + 1;
  return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
}

std::string circleAt(Point c, double r) {
  return fmt::format("cx=\"{}\" cy=\"{}\" r=\"{}\"", num(c.x), num(c.y), num(r));
}

// A clip path of any shape; returns "url(#id)".
std::string clipTo(Svg& svg, const Path& shape) {
  std::string id = svg.id("c");
  svg.def(fmt::format("<clipPath id=\"{}\"><path d=\"{}\"/></clipPath>", id, shape.str()));
  return "url(#" + id + ")";
}

// A small airliner from above, nose up, about 34 points long, as a closed outline: the right
// half, mirrored.
Path airliner(Point at, double size, double degrees) {
  const std::vector<Point> half = {
      {0, -17},   {1.6, -15}, {2.3, -11},  {2.4, -4},   {15, 4},     {15.2, 6.6},
      {2.4, 2.6}, {2.1, 10},  {6.6, 13.6}, {6.6, 15.6}, {1.4, 14.6}, {0, 16.6},
  };
  std::vector<Point> outline = half;
  for (size_t i = half.size() - 1; i-- > 1;) outline.push_back({-half[i].x, half[i].y});
  double a = degrees * std::numbers::pi / 180, s = size / 34;
  for (Point& p : outline) {
    Point q{p.x * s, p.y * s};
    p = {at.x + q.x * std::cos(a) - q.y * std::sin(a),
         at.y + q.x * std::sin(a) + q.y * std::cos(a)};
  }
  return polygon(outline);
}

// The direction in which a blade of Shapes ends at its tip, in degrees clockwise from up.
double bladeHeading(Point base, Point tip, double bend) {
  double len = std::hypot(tip.x - base.x, tip.y - base.y);
  Point d{(tip.x - base.x) / len, (tip.y - base.y) / len}, n{-d.y, d.x};
  // From the last control point of the blade's outer edge to its tip.
  Point towards = add(scaled(d, len * 0.3), scaled(n, -bend * len * 0.6));
  return std::atan2(towards.x, -towards.y) * 180 / std::numbers::pi;
}

}  // namespace

// The game's emblem, one frame of 29: on the splash's white, an amber-rimmed medallion of the
// night sky springs open, a globe rises into it and turns, and from a hub on the globe two routes
// climb into a V, one to a star, one carrying an airliner; a pulse runs out from the hub and a
// glint round the rim. The last frame is the still mark.
void splashEmblem(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  Canvas canvas(svg, 1);
  const double frame = p.number("frame", kEmblemFrames);
  if (frame < 1 || frame > kEmblemFrames || frame != std::floor(frame))
    throw std::runtime_error(fmt::format("frame {}: expected 1 to {}", frame, kEmblemFrames));

  const Point centre{svg.width() / 2, svg.height() / 2};
  // Drawn in units of a 320-point picture, whatever the picture's size, the rim 140 points
  // from the middle, so that the spring's overshoot stays inside.
  const double unit = svg.width() / 320 * 140 / 131;
  const double open = 0.12 + 0.88 * backOut(step(frame, 1, 7));
  const double s = unit * open;
  auto at = [&](double x, double y) { return Point{centre.x + x * s, centre.y + y * s}; };
  const double rim = 131, inner = 123;
  // The rim keeps its width while the medallion opens, so that it starts as an amber dot.
  const double night = std::max(rim * s - (rim - inner) * unit, 0.0);

  const Rgb white = kit.colour("white"), glow = kit.colour("glow"), amber = kit.colour("amber");
  const Rgb deep = kit.colour("amber-deep"), black = kit.colour("black");

  // The medallion on the white: its soft shadow, the amber rim, the night inside.
  svg.add(fmt::format("<circle {} fill=\"{}\" fill-opacity=\"{}\" filter=\"{}\"/>",
                      circleAt(at(0, 7), rim * s), hex(black), num(0.28 * step(frame, 1, 4)),
                      kit.blur(8 * s)));
  svg.add(fmt::format("<circle {} fill=\"{}\"/>", circleAt(centre, rim * s),
                      kit.gradient(amber, mix(amber, deep, 0.75))));
  svg.add(fmt::format("<circle {} fill=\"none\" stroke=\"{}\" stroke-width=\"{}\"/>",
                      circleAt(centre, (rim - 0.8) * s), kit.gradient(white, white, 0.75, 0),
                      num(1.6 * s)));
  const Rgb sky = kit.colour("raised"), ground = kit.colour("ground");
  svg.add(fmt::format("<circle {} fill=\"{}\"/>", circleAt(centre, night),
                      kit.gradient(mix(sky, glow, 0.08), ground)));
  svg.add(
      fmt::format("<circle {} fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.55\" "
                  "stroke-width=\"{}\"/>",
                  circleAt(centre, night), hex(mix(deep, black, 0.45)), num(2 * s)));
  const std::string inside = clipTo(svg, circle(centre, (inner - 0.5) * s));
  svg.add("<g clip-path=\"" + inside + "\">");

  // Stars, fading in and twinkling.
  const double starsIn = step(frame, 5, 13);
  std::uint32_t seed = 7;
  auto random = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
  };
  for (int i = 0; i < 22; ++i) {
    double x = -112 + 224 * random(), y = -118 + 104 * random(), size = 0.6 + 1.3 * random();
    double twinkle = 0.65 + 0.35 * std::sin(frame * 0.9 + i * 1.7);
    if (std::hypot(x, y) > inner - 8) continue;
    canvas.fill(circle(at(x, y), size * s), white, starsIn * twinkle * (0.35 + 0.5 * random()));
  }

  // The globe rises from below and turns all the while.
  const double rise = (1 - easeOut(step(frame, 2, 11))) * 110;
  Globe globe{at(0, 198 + rise), 200 * s, 24 + frame * 2.6, 14};
  const double lit = step(frame, 7, 14);
  svg.add(fmt::format("<circle {} fill=\"{}\"/>", circleAt(globe.centre, globe.radius),
                      kit.gradient(mix(kit.colour("panel"), glow, 0.12), ground)));
  svg.add(
      fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-opacity=\"{}\" "
                  "stroke-width=\"{}\"/>",
                  globe.graticule(20).str(), hex(glow), num(0.22 + 0.1 * lit), num(1.1 * s)));
  // City lights that turn with it, on the northern cap that the medallion shows.
  const Point cities[] = {{5, 56},    {-20, 48},  {-45, 60}, {-70, 45}, {-95, 55},
                          {-120, 47}, {-140, 62}, {-60, 72}, {-110, 70}};
  for (Point city : cities) {
    bool visible = false;
    Point dot = globe.project(city.x, city.y, 0, &visible);
    if (visible) canvas.fill(circle(dot, 1.7 * s), amber, 0.8 * lit);
  }
  // The horizon glows.
  svg.add(
      fmt::format("<circle {} fill=\"none\" stroke=\"{}\" stroke-opacity=\"{}\" "
                  "stroke-width=\"{}\" filter=\"{}\"/>",
                  circleAt(globe.centre, globe.radius), hex(glow), num(0.7 * lit), num(9 * s),
                  kit.blur(6 * s)));
  svg.add(
      fmt::format("<circle {} fill=\"none\" stroke=\"{}\" stroke-opacity=\"{}\" "
                  "stroke-width=\"{}\"/>",
                  circleAt(globe.centre, globe.radius), hex(mix(glow, white, 0.4)),
                  num(0.35 + 0.6 * lit), num(1.8 * s)));

  // The hub and its pulse, flattened onto the globe.
  const Point hub = at(0, 40);
  const double hubIn = easeOut(step(frame, 10, 13));
  const double pulse = step(frame, 19, 27);
  if (pulse > 0 && pulse < 1) {
    double r = (8 + 48 * easeOut(pulse)) * s;
    svg.add(
        fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"none\" "
                    "stroke=\"{}\" stroke-opacity=\"{}\" stroke-width=\"{}\"/>",
                    num(hub.x), num(hub.y), num(r), num(r * 0.38), hex(amber),
                    num(0.85 * (1 - pulse)), num(2.2 * s)));
  }

  // Two routes climb from the hub into a V: the left to a star, the right carrying an airliner.
  struct Route {
    Point tip;
    double width, bend, from, to;
  };
  const Route routes[] = {
      {{-72, -80}, 14, -0.12, 10, 17},
      {{70, -84}, 16, 0.12, 12, 20},
  };
  for (const Route& route : routes) {
    double grown = easeOut(step(frame, route.from, route.to));
    if (grown <= 0) continue;
    Point tip = lerp(hub, at(route.tip.x, route.tip.y), grown);
    double width = route.width * s * (0.45 + 0.55 * grown);
    Path shape = blade(hub, tip, width, route.bend);
    svg.add(fmt::format("<path d=\"{}\" fill=\"{}\" fill-opacity=\"0.55\" filter=\"{}\"/>",
                        shape.str(), hex(amber), kit.blur(5 * s)));
    svg.add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", shape.str(),
                        kit.gradient(mix(amber, white, 0.35), deep)));
    if (&route == &routes[1]) {
      double heading = bladeHeading(hub, tip, route.bend);
      Path plane = airliner(tip, 36 * s * (0.55 + 0.45 * grown), heading);
      svg.add(fmt::format("<path d=\"{}\" fill=\"{}\" fill-opacity=\"0.7\" filter=\"{}\"/>",
                          plane.str(), hex(glow), kit.blur(3 * s)));
      canvas.fill(plane, white);
    }
  }
  const double star = step(frame, 17, 20);
  if (star > 0) {
    Point tip = at(routes[0].tip.x, routes[0].tip.y);
    double r = 13 * s * backOut(star);
    svg.add(fmt::format("<circle {} fill=\"{}\" fill-opacity=\"0.5\" filter=\"{}\"/>",
                        circleAt(tip, r * 0.7), hex(glow), kit.blur(5 * s)));
    canvas.fill(sparkle(tip, r), white);
  }
  if (hubIn > 0) {
    svg.add(fmt::format("<circle {} fill=\"{}\" fill-opacity=\"0.7\" filter=\"{}\"/>",
                        circleAt(hub, 11 * s * hubIn), hex(amber), kit.blur(5 * s)));
    canvas.fill(circle(hub, 7.5 * s * hubIn), deep);
    canvas.fill(circle(hub, 4 * s * hubIn), white);
  }
  svg.add("</g>");

  // A glint runs round the rim before the mark settles.
  const double glint = step(frame, 21, 28);
  if (glint > 0 && glint < 1) {
    double middle = -50 + 270 * easeOut(glint), half = 26;
    double r = (rim + inner) / 2 * s;
    Point a = add(centre, polar(r, middle - half)), b = add(centre, polar(r, middle + half));
    Path arc;
    arc.move(a).arc(r, false, true, b);
    svg.add(
        fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-opacity=\"{}\" "
                    "stroke-width=\"{}\" stroke-linecap=\"round\" filter=\"{}\"/>",
                    arc.str(), hex(white), num(0.9 * std::sin(std::numbers::pi * glint)),
                    num((rim - inner) * s * 0.7), kit.blur(1.5 * s)));
  }
}

// The game's name under the emblem, on the splash's white: VANTORRA large in the condensed
// face, ONLINE spaced out below between two amber rules.
void splashWordmark(Kit& kit, const Params&) {
  Svg& svg = kit.svg;
  const double cx = svg.width() / 2, u = svg.height() / 128;
  const std::string font = "font-family=\"Roboto Condensed\"";
  const double nameSize = 82 * u, nameSpacing = 5 * u;
  svg.add(fmt::format(
      "<text x=\"{}\" y=\"{}\" {} font-weight=\"700\" font-size=\"{}\" letter-spacing=\"{}\" "
      "text-anchor=\"middle\" fill=\"{}\">VANTORRA</text>",
      num(cx), num(74 * u), font, num(nameSize), num(nameSpacing),
      kit.gradient(kit.colour("raised"), kit.colour("ink"))));
  const double tagSize = 24 * u, tagSpacing = 13 * u, tagY = 114 * u;
  svg.add(fmt::format(
      "<text x=\"{}\" y=\"{}\" {} font-weight=\"500\" font-size=\"{}\" letter-spacing=\"{}\" "
      "text-anchor=\"middle\" fill=\"{}\">ONLINE</text>",
      num(cx), num(tagY), font, num(tagSize), num(tagSpacing), kit.palette.hex("logo-ocean")));
  const double gap = 80 * u, length = 118 * u, ruleY = tagY - tagSize * 0.36;
  for (int side : {-1, 1}) {
    Point near{cx + side * gap, ruleY}, far{cx + side * (gap + length), ruleY};
    svg.add(
        fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"{}\" "
                    "stroke-width=\"{}\" stroke-linecap=\"round\"/>",
                    num(near.x), num(near.y), num(far.x), num(far.y), kit.palette.hex("amber-deep"),
                    num(2.4 * u)));
    Canvas(svg, 1).fill(circle(far, 3.2 * u), kit.colour("amber-deep"));
  }
}

// One language of the language choice, named in its own language and script: a dark key when
// off; when on, an amber key with the selection's glow, its name bold and a ticked mark.
void languageItem(Kit& kit, const Params& p) {
  struct Name {
    const char* text;
    const char* family;
    const char* lang;
  };
  static const std::map<std::string, Name> names = {
      {"en", {"English", "Roboto", "en"}},
      {"ko", {"한국어", "Noto Sans CJK KR", "ko"}},
      {"es", {"Español", "Roboto", "es"}},
      {"de", {"Deutsch", "Roboto", "de"}},
      {"zh_TW", {"繁體中文", "Noto Sans CJK TC", "zh-TW"}},
      {"ja", {"日本語", "Noto Sans CJK JP", "ja"}},
      {"zh_CN", {"简体中文", "Noto Sans CJK SC", "zh-CN"}},
      {"ru", {"Русский", "Roboto", "ru"}},
  };
  std::string language = p.text("language");
  auto found = names.find(language);
  if (found == names.end()) throw std::runtime_error("language " + language + ": not the game's");
  std::string state = p.text("state");
  if (state != "off" && state != "on") throw std::runtime_error("state " + state + ": off or on");
  const bool on = state == "on";
  const Name& name = found->second;

  Svg& svg = kit.svg;
  Canvas canvas(svg, 1);
  Box body = svg.bounds().inset(p.number("pad", Kit::kPad));
  kit.control(body, kit.tone(on ? "amber" : "raised"), on ? State::kSelected : State::kNormal);
  const Rgb ink = kit.colour("ink"), card = kit.colour("card");

  // The mark at the left: an empty ring, or a dark disc with a tick.
  Point mark{body.x + 30, body.cy() - 1.5};
  if (on) {
    canvas.fill(circle(mark, 11), ink);
    kit.icon("ok", mark.x, mark.y, 16, kit.colour("amber"));
  } else {
    canvas.stroke(circle(mark, 9.5), mix(kit.colour("slate"), card, 0.45), 2);
  }
  const double size = 26;
  svg.add(fmt::format(
      "<text x=\"{}\" y=\"{}\" font-family=\"{}\" font-weight=\"{}\" font-size=\"{}\" "
      "xml:lang=\"{}\" text-anchor=\"middle\" fill=\"{}\">{}</text>",
      num(body.cx() + 12), num(body.cy() - 1.5 + size * 0.36), name.family, on ? 700 : 400,
      num(size), name.lang, hex(on ? ink : card), xmlEscaped(name.text)));
}

}  // namespace vantorra::art
