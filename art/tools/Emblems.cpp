// The shapes of the logo families, drawn as geometry about the origin (y down, a radius of 30).
// No letters and no words: the game speaks eight languages.
#include "Emblems.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantorra::art {

void Canvas::fill(const Path& path, Rgb colour, double opacity) {
  svg_.add(fmt::format("<path d=\"{}\" fill=\"{}\"{}/>", path.str(), hex(colour),
                       opacity < 1 ? fmt::format(" fill-opacity=\"{}\"", num(opacity)) : ""));
}

void Canvas::stroke(const Path& path, Rgb colour, double width, double opacity, const char* cap,
                    const char* join) {
  svg_.add(fmt::format(
      "<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" stroke-linecap=\"{}\" "
      "stroke-linejoin=\"{}\"{}/>",
      path.str(), hex(colour), num(width * bold_), cap, join,
      opacity < 1 ? fmt::format(" stroke-opacity=\"{}\"", num(opacity)) : ""));
}

void Canvas::open(const std::string& transform) {
  svg_.add(fmt::format("<g transform=\"{}\">", transform));
}

void Canvas::openClip(const Path& path) {
  std::string id = svg_.id("c");
  svg_.def(fmt::format("<clipPath id=\"{}\"><path d=\"{}\"/></clipPath>", id, path.str()));
  svg_.add(fmt::format("<g clip-path=\"url(#{})\">", id));
}

void Canvas::close() {
  svg_.add("</g>");
}

std::string placed(Point at, double scale, double degrees, bool mirrored) {
  std::string t = fmt::format("translate({} {})", num(at.x), num(at.y));
  if (degrees != 0) t += fmt::format(" rotate({})", num(degrees));
  if (scale != 1 || mirrored)
    t += fmt::format(" scale({} {})", num(mirrored ? -scale : scale), num(scale));
  return t;
}

namespace {

constexpr double kPi = std::numbers::pi;

// ---- The company family ----

// A cloud of three puffs on a flat base.
Path cloudShape(Point at, double s) {
  Path p;
  auto q = [&](double x, double y) { return Point{at.x + x * s, at.y + y * s}; };
  p.move(q(-18, 16)).arc(9 * s, false, true, q(-14, 1)).arc(14 * s, false, true, q(10, -2));
  p.arc(10 * s, false, true, q(20, 16)).close();
  return p;
}

// A pair of aviator's wings, feathers swept up from a badge in the middle.
void wings(Canvas& c, const Look& k, int v) {
  int feathers = v % 2 ? 4 : 3;
  double lift = v == 2 ? 16 : 8;
  for (int side : {-1, 1}) {
    c.open(placed({0, 0}, 1, side * -lift, side < 0));
    for (int i = 0; i < feathers; ++i) {
      double h = feathers == 3 ? 6.5 : 5, gap = feathers == 3 ? 8.5 : 6.8;
      double y = -10 + i * gap, len = 23 - i * (feathers == 3 ? 6 : 4.5);
      c.fill(roundedPolygon({{7, y}, {7 + len, y}, {7 + len - 6, y + h}, {7, y + h}}, 1.2),
             i == 0 ? k.ink : k.ink, i == feathers - 1 && v == 3 ? 0.75 : 1);
    }
    c.close();
  }
  Rgb mid = k.accent;
  switch (v % 4) {
    case 0:
      c.fill(circle({0, -1}, 8.5), mid);
      break;
    case 1:
      c.fill(star({0, -1}, 5, 11, 4.6), mid);
      break;
    case 2:
      c.fill(roundedPolygon({{0, -12}, {8, -1}, {0, 10}, {-8, -1}}, 1.5), mid);
      break;
    default:
      c.fill(roundedPolygon({{-7, -10}, {7, -10}, {7, 2}, {0, 9}, {-7, 2}}, 2), mid);
      break;
  }
}

// One swept wing of three feathers fanned from its root, with a disc or a sparkle in the crook.
void swift(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    // A pair, as a bird seen from below.
    for (bool mirrored : {false, true}) {
      c.open(placed({mirrored ? -4.0 : 4.0, 4}, 0.72, mirrored ? 24 : -24, mirrored));
      swift(c, k, 0);
      c.close();
    }
    return;
  }
  const Point root{-22, 22};
  const Point tips[] = {{28, -26}, {26, -4}, {18, 14}};
  const double widths[] = {15, 13, 11};
  for (int i = 2; i >= 0; --i) {
    Point base = add(root, {i * 3.0, -i * 2.0});
    c.fill(blade(base, tips[i], widths[i], -0.1), i == 1 ? k.accent : k.ink);
  }
  if (v == 1) c.fill(circle({-14, -14}, 8), k.accent);
  if (v == 2) c.fill(sparkle({-12, -14}, 11), k.accent);
}

// A globe of meridians with a ring in orbit, part behind and part in front.
void globe(Canvas& c, const Look& k, int v) {
  double tilt = v % 2 ? 24 : -24, r = 18;
  Path orbit = ellipse({0, 0}, 30, 9);
  c.open(placed({0, 0}, 1, tilt));
  c.stroke(orbit, k.accent, 3.5);
  c.close();
  c.fill(circle({0, 0}, r), k.ink);
  c.openClip(circle({0, 0}, r - 0.01));
  if (v != 2) {
    c.stroke(ellipse({0, 0}, 9, r), k.plate, 2.2);
    c.stroke(Path().move({0, -r}).line({0, r}), k.plate, 2.2);
    if (v != 1) c.stroke(Path().move({-r, 0}).line({r, 0}), k.plate, 2.2);
  }
  if (v >= 2) {
    for (double y : {-9.0, 0.0, 9.0}) c.stroke(Path().move({-r, y}).line({r, y}), k.plate, 2.2);
    if (v == 3) c.stroke(ellipse({0, 0}, 8, r), k.plate, 2.2);
  }
  c.close();
  // The front half of the orbit, and what flies on it.
  c.open(placed({0, 0}, 1, tilt));
  c.openClip(rect(-40, 0, 80, 20));
  c.stroke(orbit, k.accent, 3.5);
  c.close();
  c.fill(circle({v % 2 ? -20.0 : 20.0, 6.7}, 4.2), k.accent);
  c.close();
}

// Stars: faceted, with a comet's tail, a cluster of sparkles, or in a ring.
void starMotif(Canvas& c, const Look& k, int v) {
  switch (v % 4) {
    case 0: {
      std::vector<Point> pts = starPoints(5, 29, 12, 0);
      for (int i = 0; i < 5; ++i) {
        Point tip = pts[2 * i], left = pts[(2 * i + 9) % 10], right = pts[2 * i + 1];
        c.fill(polygon({{0, 2}, left, tip}), k.ink);
        c.fill(polygon({{0, 2}, tip, right}), k.shade);
      }
      break;
    }
    case 1: {
      for (int i = 0; i < 3; ++i) {
        double y = -2 + i * 7.0;
        c.stroke(Path().move({-28 + i * 4.0, y + 14}).line({2, y - 6}), i == 1 ? k.accent : k.ink,
                 4.2);
      }
      c.fill(star({10, -10}, 5, 17, 7.2, 10), k.ink);
      break;
    }
    case 2:
      c.fill(sparkle({-4, 4}, 24), k.ink);
      c.fill(sparkle({17, -16}, 11), k.accent);
      c.fill(sparkle({19, 17}, 7), k.ink);
      break;
    default:
      c.stroke(circle({0, 0}, 26), k.accent, 3.5);
      c.fill(star({0, 1}, 7, 20, 10), k.ink);
      break;
  }
}

// A rising arrow: an arc, a circling arrow, or two arcs side by side.
void arrow(Canvas& c, const Look& k, int v) {
  // A head whose base sits on the line's end, pointing along it.
  auto head = [&](Point base, double degrees, double size, Rgb colour) {
    c.open(placed(base, size, degrees));
    c.fill(roundedPolygon({{0, -13}, {10, 0}, {-10, 0}}, 1.2), colour);
    c.close();
  };
  if (v == 3) {
    // Three arrows fanning upward.
    for (int i = -1; i <= 1; ++i) {
      Point tip = add({0, 24}, polar(40, i * 32));
      Rgb colour = i ? k.ink : k.accent;
      c.stroke(Path().move({0, 24}).line(lerp({0, 24}, tip, 0.72)), colour, 5.5, 1, "butt");
      head(lerp({0, 24}, tip, 0.7), i * 32, 0.85, colour);
    }
    return;
  }
  if (v == 1) {
    Path ring;
    ring.move(polar(22, 40)).arc(22, true, true, polar(22, -20));
    c.stroke(ring, k.ink, 7, 1, "butt");
    head(polar(22, -20), 70, 1, k.ink);
    c.fill(circle({0, 0}, 8), k.accent);
    return;
  }
  int arcs = v == 2 ? 2 : 1;
  for (int i = 0; i < arcs; ++i) {
    double o = arcs == 2 ? i * 11.0 - 5.5 : 0;
    Rgb colour = i ? k.accent : k.ink;
    Path a =
        Path().move({-28 + o, 24 + o}).cubic({-8 + o, 22 + o}, {8 + o, 10 + o}, {14 + o, -8 + o});
    c.stroke(a, colour, arcs == 2 ? 6.5 : 9, 1, "round");
    head({14 + o, -8 + o}, 19, arcs == 2 ? 0.9 : 1.15, colour);
  }
}

// Waves under a sun, under a bird, or a sea of them.
void waves(Canvas& c, const Look& k, int v) {
  int lines = v == 2 ? 4 : 3;
  double top = v == 2 ? -14 : 2;
  for (int i = 0; i < lines; ++i) {
    double y = top + i * 10;
    c.stroke(wave(y, -26 + i * 1.5, 26 - i * 1.5, 3.2, 19, i * 0.9),
             v == 2 && i % 2 ? k.accent : k.ink, 5);
  }
  if (v == 0) c.fill(circle({0, -15}, 10), k.accent);
  if (v == 1) {
    Path gull;
    gull.move({-16, -14})
        .cubic({-10, -22}, {-4, -20}, {0, -14})
        .cubic({4, -20}, {10, -22}, {16, -14});
    c.stroke(gull, k.accent, 3.6);
  }
}

// A gull: one, a flight of three, or one over the sea.
Path gullShape() {
  Path p;
  p.move({-29, -3});
  p.cubic({-21, -17}, {-7, -16}, {0, -2});
  p.cubic({7, -16}, {21, -17}, {29, -3});
  p.cubic({20, -10}, {8, -8}, {0, 10});
  p.cubic({-8, -8}, {-20, -10}, {-29, -3});
  return p.close();
}

void gull(Canvas& c, const Look& k, int v) {
  if (v == 1) {
    struct Bird {
      Point at;
      double size;
      bool accent;
    };
    for (const Bird& b :
         {Bird{{-6, 8}, 0.75, false}, Bird{{13, -14}, 0.5, true}, Bird{{-16, -17}, 0.36, false}}) {
      c.open(placed(b.at, b.size, -8));
      c.fill(gullShape(), b.accent ? k.accent : k.ink);
      c.close();
    }
    return;
  }
  if (v == 2) {
    c.open(placed({0, -8}, 0.85, -6));
    c.fill(gullShape(), k.ink);
    c.close();
    c.stroke(wave(17, -24, 24, 2.5, 16), k.accent, 4.5);
    return;
  }
  c.fill(circle({15, -16}, 8), k.accent);
  c.open(placed({-2, 6}, 1, -10));
  c.fill(gullShape(), k.ink);
  c.close();
}

// A bird folded from paper: faces in two tones.
void origami(Canvas& c, const Look& k, int v) {
  if (v == 2) c.fill(circle({-13, -14}, 10), k.accent);
  c.open(placed({0, v == 2 ? 4.0 : 0.0}, 1, v == 1 ? -14 : 0));
  c.fill(polygon({{-27, 3}, {-10, 7}, {-22, 16}}), k.shade);           // tail
  c.fill(polygon({{-14, 6}, {14, 0}, {4, 16}}), k.ink);                // body
  c.fill(polygon({{-6, 5}, {-14, -24}, {6, 2}}), k.shade);             // far wing
  c.fill(polygon({{-2, 4}, {12, -28}, {12, 1}}), k.ink);               // near wing
  c.fill(polygon({{12, 1}, {22, -10}, {28, -7}, {16, 4}}), k.accent);  // neck and head
  c.close();
}

// A paper dart with the dotted trail it has flown.
void dart(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    // A formation of three.
    const Point at[] = {{-4, 6}, {16, -14}, {-18, -16}};
    for (int i = 0; i < 3; ++i) {
      c.open(placed(at[i], i ? 0.4 : 0.62));
      c.fill(polygon({{-24, 4}, {26, -18}, {-6, 10}}), i ? k.accent : k.ink);
      c.fill(polygon({{-6, 10}, {26, -18}, {-2, 22}}), i ? k.accent : k.shade);
      c.close();
    }
    return;
  }
  c.open(placed({3, 0}, 1, v == 1 ? -12 : 0));
  c.fill(polygon({{-24, 4}, {26, -18}, {-6, 10}}), k.ink);
  c.fill(polygon({{-6, 10}, {26, -18}, {-2, 22}}), k.shade);
  c.fill(polygon({{-6, 10}, {26, -18}, {-11, 16}}), k.accent);
  c.close();
  int dots = v == 2 ? 0 : 4;
  for (int i = 0; i < dots; ++i) {
    double t = i / 3.0;
    c.fill(circle({-14 - t * 14, 22 - t * t * 14 + t * 4}, 2.6 - t * 0.7), k.ink);
  }
  if (v == 2) c.stroke(Path().move({-28, 24}).cubic({-18, 30}, {-14, 14}, {-22, 12}), k.ink, 3);
}

// A sun with pointed rays, with rounded rays, rising, or ringed with dots.
void sun(Canvas& c, const Look& k, int v) {
  if (v == 2) {
    c.openClip(rect(-40, -40, 80, 45));
    c.fill(circle({0, 5}, 15), k.ink);
    for (int i = 0; i < 7; ++i) {
      double a = -72 + i * 24;
      c.fill(polygon({add({0, 5}, polar(19, a - 5)), add({0, 5}, polar(30, a)),
                      add({0, 5}, polar(19, a + 5))}),
             k.ink);
    }
    c.close();
    c.fill(rect(-26, 10, 52, 5, 2.5), k.accent);
    c.fill(rect(-18, 19, 36, 5, 2.5), k.accent);
    return;
  }
  c.fill(circle({0, 0}, 12), v == 3 ? k.accent : k.ink);
  int rays = v == 1 ? 8 : 12;
  for (int i = 0; i < rays; ++i) {
    double a = i * 360.0 / rays;
    if (v == 0) {
      c.fill(polygon({polar(16, a - 7), polar(29, a), polar(16, a + 7)}), k.ink);
    } else if (v == 1) {
      c.stroke(Path().move(polar(17, a)).line(polar(27, a)), i % 2 ? k.accent : k.ink, 5);
    } else {
      c.fill(circle(polar(22, a), i % 2 ? 2.4 : 3.6), k.ink);
    }
  }
}

// A crescent moon with sparkles, over the sea, or with a trail.
void moon(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    c.fill(crescent({-6, -4}, 20, {4, -10}, 17), k.ink);
    c.open(placed({10, 12}, 0.75));
    c.fill(cloudShape({0, 0}, 1), k.accent);
    c.close();
    return;
  }
  if (v == 1) {
    c.fill(crescent({-3, -6}, 17, {6, -12}, 14), k.ink);
    c.stroke(wave(16, -24, 24, 2.5, 16), k.accent, 4);
    c.fill(sparkle({16, -4}, 6), k.accent);
    return;
  }
  c.fill(crescent({-4, 1}, 25, {8, -6}, 21), k.ink);
  if (v == 0) {
    c.fill(sparkle({14, 4}, 9), k.accent);
    c.fill(sparkle({21, -15}, 5), k.accent);
  } else {
    for (int i = 0; i < 3; ++i)
      c.fill(circle({6.0 + i * 7, 14.0 - i * 6}, 2.5 + i * 0.7), k.accent);
  }
}

// Mountain peaks with snow, under a sun or a moon.
void peaks(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    // A peak and its reflection in a lake.
    c.fill(polygon({{-26, 4}, {0, -27}, {26, 4}}), k.ink);
    c.fill(polygon({{-8, -17}, {0, -27}, {8, -17}, {4, -19}, {0, -15}, {-4, -19}}), k.plate);
    c.fill(rect(-28, 6, 56, 3, 1.5), k.accent);
    for (int i = 0; i < 3; ++i)
      c.fill(rect(-18 + i * 6.0, 12 + i * 6.0, 36 - i * 12.0, 3, 1.5), k.shade);
    return;
  }
  if (v == 0) c.fill(circle({13, -13}, 9), k.accent);
  if (v == 2) c.fill(crescent({-13, -15}, 8, {-9, -18}, 7), k.accent);
  c.fill(polygon({{-30, 22}, {-11, -4}, {6, 22}}), k.shade);
  c.fill(polygon({{-18, 22}, {4, -22}, {28, 22}}), k.ink);
  c.fill(polygon({{-5, -8}, {4, -22}, {12.5, -6}, {8, -9}, {4, -5}, {0, -10}}), k.plate);
  if (v == 1) {
    c.stroke(wave(22, -27, 27, 1.8, 13), k.accent, 3.6);
    c.fill(circle({-18, -14}, 5), k.accent);
  }
}

// Petals about a centre: five, six or eight, or a lotus opening upward.
void petals(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    for (int i = -2; i <= 2; ++i) {
      double a = i * 30;
      c.fill(lens(add({0, 16}, polar(2, a)), add({0, 16}, polar(34 - std::abs(i) * 4, a)), 7),
             i % 2 ? k.accent : k.ink);
    }
    return;
  }
  int n = v == 0 ? 5 : v == 1 ? 6 : 8;
  for (int i = 0; i < n; ++i) {
    double a = i * 360.0 / n;
    c.fill(lens(polar(5, a), polar(29, a), n == 8 ? 5.5 : 8), i % 2 && n != 5 ? k.accent : k.ink);
  }
  c.fill(circle({0, 0}, 5.5), n == 5 ? k.accent : k.plate);
}

// Curved blades turning about a hub.
void pinwheel(Canvas& c, const Look& k, int v) {
  int n = v == 0 ? 3 : v == 1 ? 5 : 6;
  for (int i = 0; i < n; ++i) {
    double a = i * 360.0 / n;
    c.fill(blade(polar(6, a), polar(29, a + 38), n == 3 ? 14 : 9, 0.22),
           i % 2 && n == 6 ? k.accent : k.ink);
  }
  c.fill(circle({0, 0}, 7), k.accent);
  c.fill(circle({0, 0}, 2.5), k.plate);
}

// A compass rose of two-tone points.
void compass(Canvas& c, const Look& k, int v) {
  auto point = [&](double a, double len, double side) {
    c.fill(polygon({{0, 0}, polar(side, a - 45), polar(len, a)}), k.ink);
    c.fill(polygon({{0, 0}, polar(len, a), polar(side, a + 45)}), k.shade);
  };
  if (v == 0) c.stroke(circle({0, 0}, 19), k.accent, 3);
  if (v != 2)
    for (int i = 0; i < 4; ++i) point(45 + i * 90, 18, 4.5);
  for (int i = 0; i < 4; ++i) point(i * 90, 30, 7);
  if (v == 2)
    for (int i = 0; i < 8; ++i) c.fill(circle(polar(24, 22.5 + i * 45), 2.6), k.accent);
  c.fill(circle({0, 0}, 3.5), k.accent);
}

// Three chevrons: climbing, racing ahead, or nested.
void chevrons(Canvas& c, const Look& k, int v) {
  c.open(placed({0, 0}, 1, v == 1 ? 90 : 0));
  for (int i = 0; i < 3; ++i) {
    double y = (v == 2 ? -6 : -14) + i * (v == 2 ? 6 : 13);
    double w = v == 2 ? 12 + i * 7 : 22;
    double h = v == 2 ? 8 + i * 5 : 13;
    c.stroke(Path().move({-w, y + h}).line({0, y}).line({w, y + h}), i == 0 ? k.accent : k.ink, 6.5,
             1, "round", "miter");
  }
  c.close();
}

// The front of a jet engine: curved fan blades inside the cowl.
void turbine(Canvas& c, const Look& k, int v) {
  int n = v == 1 ? 7 : 9;
  if (v != 1) c.stroke(circle({0, 0}, 27), k.ink, 5);
  if (v == 2) c.stroke(circle({0, 0}, 21), k.accent, 1.6);
  double out = v == 1 ? 28 : 23;
  for (int i = 0; i < n; ++i) {
    double a = i * 360.0 / n;
    c.fill(blade(polar(7, a), polar(out, a + 30), v == 1 ? 8 : 6, 0.15), v == 1 ? k.ink : k.accent);
  }
  c.fill(circle({0, 0}, 8), k.ink);
  c.stroke(Path().move({-3, -3}).arc(4, false, true, {3, 2}), k.plate, 1.8);
}

// Cheat lines: bands swept upward, swept in an arc, or with a sun.
void stripes(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    // A disc cut into bands, thinner toward its foot.
    c.openClip(circle({0, 0}, 27));
    double y = -27;
    for (int i = 0; i < 5; ++i) {
      double h = 14 - i * 2.5;
      c.fill(rect(-30, y, 60, h), i == 0 ? k.accent : k.ink);
      y += h + 2.6;
    }
    c.close();
    return;
  }
  if (v == 1) {
    // Bands curving up like a livery's cheat line, each narrowing to its end.
    for (int i = 0; i < 3; ++i) {
      double o = i * 11;
      Path band;
      band.move({-29, 4 + o}).cubic({-6, 4 + o}, {12, -4 + o * 0.6}, {28, -24 + o * 0.9});
      band.cubic({14, -10 + o * 0.7}, {-6, -3 + o}, {-29, -4 + o});
      c.fill(band.close(), i == 1 ? k.accent : k.ink);
    }
    return;
  }
  c.open(placed({0, 0}, 1, -30));
  for (int i = 0; i < 3; ++i) {
    double y = -12 + i * 10, len = 52 - i * 10;
    c.fill(
        roundedPolygon(
            {{-len / 2 - 4, y + 7}, {-len / 2 + 4, y}, {len / 2 + 4, y}, {len / 2 - 4, y + 7}}, 1),
        i == 1 ? k.accent : k.ink);
  }
  c.close();
  if (v == 2) c.fill(circle({-16, -15}, 7), k.accent);
}

// A tail fin with its band, its sun or its star.
void fin(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    // The twin fins of a tail.
    for (int i = 0; i < 2; ++i) {
      c.open(placed({i ? 11.0 : -11.0, 4}, 0.72));
      Path shape = roundedPolygon({{-20, 20}, {2, -28}, {19, -28}, {15, 0}, {20, 20}}, 2.5);
      c.fill(shape, i ? k.accent : k.ink);
      c.close();
    }
    c.fill(rect(-28, 20, 56, 5, 2.5), k.ink);
    return;
  }
  Path shape = roundedPolygon({{-20, 20}, {2, -28}, {19, -28}, {15, 0}, {20, 20}}, 2.5);
  c.fill(shape, k.ink);
  c.fill(Path()
             .move({-30, 22})
             .quad({0, 16}, {30, 22})
             .line({30, 28})
             .quad({0, 22}, {-30, 28})
             .close(),
         k.ink);
  c.openClip(shape);
  if (v == 0) {
    c.fill(polygon({{-30, 8}, {30, -12}, {30, -4}, {-30, 16}}), k.accent);
  } else if (v == 1) {
    c.fill(circle({8, -6}, 9), k.accent);
  } else {
    c.fill(star({7, -6}, 5, 10, 4.2), k.accent);
    c.fill(polygon({{-30, 18}, {30, 12}, {30, 18}, {-30, 24}}), k.accent);
  }
  c.close();
}

// Orbits about a centre, or a ringed planet.
void orbits(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    // A planet with its moon on a dotted path.
    c.fill(circle({-6, 4}, 17), k.ink);
    for (int i = 0; i < 7; ++i) c.fill(circle(add({-6, 4}, polar(25, -20 + i * 20)), 1.8), k.ink);
    c.fill(circle(add({-6, 4}, polar(25, 130)), 6), k.accent);
    c.openClip(circle({-6, 4}, 17));
    c.fill(circle({2, -4}, 14), k.shade);
    c.close();
    return;
  }
  if (v == 1) {
    c.fill(circle({0, 0}, 15), k.ink);
    c.open(placed({0, 0}, 1, -18));
    c.openClip(rect(-40, -40, 80, 40));
    c.stroke(ellipse({0, 0}, 29, 8), k.accent, 4);
    c.close();
    c.openClip(rect(-40, 0, 80, 40));
    c.stroke(ellipse({0, 0}, 29, 8), k.accent, 4);
    c.close();
    c.close();
    c.openClip(circle({0, 0}, 15));
    c.stroke(Path().move({-20, 8}).line({20, -5}), k.plate, 2);
    c.close();
    return;
  }
  for (double a : {-35.0, 35.0}) {
    c.open(placed({0, 0}, 1, a));
    c.stroke(ellipse({0, 0}, 29, 10), k.ink, 3.6);
    c.close();
  }
  if (v == 2) {
    c.fill(star({0, 0}, 5, 10, 4.3), k.accent);
  } else {
    c.fill(circle({0, 0}, 7), k.accent);
  }
  c.fill(circle(polar(29, 55), 3.8), k.accent);
}

// A leaf with its vein, a sprig of three, or two leaves and a bud.
void leaf(Canvas& c, const Look& k, int v) {
  auto one = [&](Point from, Point to, double width, Rgb colour) {
    c.fill(lens(from, to, width), colour);
    c.stroke(Path().move(lerp(from, to, 0.12)).line(lerp(from, to, 0.8)), k.plate, 1.8);
  };
  if (v == 0) {
    one({-22, 22}, {22, -22}, 15, k.ink);
  } else if (v == 1) {
    c.stroke(Path().move({0, 28}).quad({2, 8}, {0, -6}), k.ink, 3);
    one({0, 8}, {-24, -10}, 9, k.ink);
    one({0, 8}, {24, -10}, 9, k.ink);
    one({0, -2}, {0, -29}, 9, k.accent);
  } else {
    one({-4, 24}, {-22, -14}, 10, k.ink);
    one({4, 24}, {24, -8}, 10, k.shade);
    c.fill(circle({2, -18}, 7), k.accent);
  }
}

// A cut gem, its facets in two tones.
void gem(Canvas& c, const Look& k, int v) {
  Point l{-26, -7}, r{26, -7}, tl{-14, -21}, tr{14, -21}, bottom{0, 25};
  c.fill(polygon({tl, tr, r, l}), k.ink);
  c.fill(polygon({l, {0, -7}, bottom}), k.ink);
  c.fill(polygon({{0, -7}, r, bottom}), k.shade);
  c.fill(polygon({tl, {0, -21}, {-8, -7}}), k.accent);
  c.fill(polygon({{0, -21}, tr, {8, -7}}), k.shade);
  if (v == 1) c.fill(sparkle({20, -22}, 8), k.accent);
  if (v == 2) {
    c.stroke(Path().move(l).line(r), k.plate, 1.6);
    c.fill(polygon({{-8, -7}, {8, -7}, bottom}), k.accent);
  }
}

// A cube seen from a corner: three faces in three tones.
void cube(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    // Three small cubes stacked.
    for (Point at : {Point{-13, 9}, Point{13, 9}, Point{0, -13}}) {
      std::vector<Point> hex = regularPoints(6, 14, 0);
      for (Point& p : hex) p = add(p, at);
      c.fill(polygon({hex[0], hex[1], at, hex[5]}), k.ink);
      c.fill(polygon({hex[5], at, hex[3], hex[4]}), k.accent);
      c.fill(polygon({at, hex[1], hex[2], hex[3]}), k.shade);
    }
    return;
  }
  std::vector<Point> hex = regularPoints(6, 28, 0);
  Point o{0, 0};
  c.fill(polygon({hex[0], hex[1], o, hex[5]}), k.ink);
  c.fill(polygon({hex[5], o, hex[3], hex[4]}), k.accent);
  c.fill(polygon({o, hex[1], hex[2], hex[3]}), k.shade);
  if (v == 1) {
    std::vector<Point> in = regularPoints(6, 12, 0);
    c.fill(polygon({in[0], in[1], o, in[5]}), k.plate);
  }
  if (v == 2) c.stroke(polygon(hex), k.plate, 1.5);
}

// A runway running to the horizon, under a sun, a rising fan of rays or a moon.
void runway(Canvas& c, const Look& k, int v) {
  c.fill(polygon({{-6, -2}, {6, -2}, {25, 27}, {-25, 27}}), k.ink);
  for (int i = 0; i < 3; ++i) {
    double y0 = 1 + i * 8.5 + i * i * 0.6, y1 = y0 + 3.5 + i * 1.6;
    double w0 = 0.6 + i * 0.35;
    c.fill(polygon({{-w0, y0}, {w0, y0}, {w0 + 0.6, y1}, {-w0 - 0.6, y1}}), k.plate);
  }
  c.fill(rect(-28, -5, 56, 2.6, 1.3), k.ink);
  if (v == 0) {
    c.openClip(rect(-40, -40, 80, 35));
    c.fill(circle({0, -6}, 16), k.accent);
    c.close();
  } else if (v == 1) {
    for (int i = 0; i < 5; ++i) {
      double a = -60 + i * 30;
      c.stroke(Path().move(add({0, -8}, polar(8, a))).line(add({0, -8}, polar(20, a))), k.accent,
               3.5);
    }
  } else {
    c.fill(crescent({0, -17}, 9, {5, -20}, 8), k.accent);
  }
}

// A hot-air balloon with its gores and basket.
void balloon(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    c.open(placed({-15, 4}, 0.5));
    balloon(c, k, 0);
    c.close();
    c.open(placed({15, -2}, 0.62));
    balloon(c, k, 0);
    c.close();
    c.open(placed({0, -16}, 0.38));
    balloon(c, Look{k.accent, k.ink, k.plate, k.shade}, 0);
    c.close();
    return;
  }
  auto one = [&](Point at, double s, Rgb body, Rgb gores) {
    c.open(placed(at, s));
    Path envelope;
    envelope.move({-8, 14}).cubic({-30, -4}, {-20, -28}, {0, -28});
    envelope.cubic({20, -28}, {30, -4}, {8, 14}).close();
    c.fill(envelope, body);
    c.openClip(envelope);
    c.fill(lens({0, -34}, {0, 20}, 7), gores);
    c.close();
    c.stroke(Path().move({-7, 15}).line({-5, 21}).move({7, 15}).line({5, 21}), body, 1.5);
    c.fill(rect(-5.5, 21, 11, 7, 1.5), body);
    c.close();
  };
  if (v == 1) {
    one({15, -8}, 0.5, k.accent, k.ink);
    one({-5, 2}, 0.9, k.ink, k.accent);
  } else {
    one({0, 0}, 1, k.ink, k.accent);
  }
  if (v == 2) c.stroke(wave(-24, -28, -14, 1.5, 8), k.accent, 2.5);
}

// A three-bladed propeller with the blur of its turning.
void propeller(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    // Four straight blades, turned a little.
    for (int i = 0; i < 4; ++i)
      c.fill(lens(polar(5, i * 90 + 20), polar(29, i * 90 + 20), 5), k.ink);
    c.fill(circle({0, 0}, 7.5), k.accent);
    return;
  }
  int n = v == 1 ? 2 : 3;
  if (v == 2) c.stroke(circle({0, 0}, 27), k.accent, 2.2, 0.9);
  c.open(placed({0, 0}, 1, v == 1 ? 30 : 0));
  for (int i = 0; i < n; ++i) {
    double a = i * 360.0 / n;
    c.fill(lens(polar(4, a), polar(29, a + 6), 6.5), k.ink);
  }
  c.close();
  if (v == 1) {
    Path arc;
    arc.move(polar(26, 60)).arc(26, false, true, polar(26, 150));
    c.stroke(arc, k.accent, 3);
    Path arc2;
    arc2.move(polar(26, 240)).arc(26, false, true, polar(26, 330));
    c.stroke(arc2, k.accent, 3);
  }
  c.fill(circle({0, 0}, 7), k.accent);
  c.fill(circle({0, 0}, 3), k.ink);
}

// A ribbon tied in an endless loop.
void knot(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    // A loop with three leaves, drawn in one line.
    std::vector<Point> pts;
    for (int i = 0; i <= 72; ++i) {
      double t = i / 72.0 * kPi, r = 27 * std::cos(3 * t);
      pts.push_back(polar(r, t * 180 / kPi));
    }
    c.stroke(curve(pts), k.ink, 5.5);
    c.fill(circle({0, 0}, 4), k.accent);
    return;
  }
  std::vector<Point> a, b;
  for (int i = 0; i <= 24; ++i) {
    double t = i / 24.0 * kPi;
    double s = std::sin(t), co = std::cos(t);
    a.push_back({27 * co / (1 + s * s), 27 * s * co / (1 + s * s) * (v == 1 ? 1.25 : 1)});
    b.push_back({a.back().x, -a.back().y});
  }
  // Standing up, lying down, or tilted with a city in each loop.
  c.open(placed({0, 0}, 1, v == 0 ? 0 : v == 1 ? 90 : -30));
  // The far half, then the near half over it with a gap in the plate's colour.
  c.stroke(curve(b), k.accent, 7);
  c.stroke(curve(a), k.plate, 11);
  c.stroke(curve(a), k.ink, 7);
  if (v == 2)
    for (int side : {-1, 1}) c.fill(circle({side * 16.0, 0}, 4), k.accent);
  c.close();
}

// A kite with its spars and the bows of its tail.
void kite(Canvas& c, const Look& k, int v) {
  if (v == 2) {
    c.open(placed({-15, -14}, 0.45, -24));
    c.fill(roundedPolygon({{0, -26}, {17, -6}, {0, 22}, {-17, -6}}, 1), k.accent);
    c.close();
  }
  c.open(placed({4, -4}, 1, v == 1 ? 18 : -10));
  Point top{0, -26}, right{17, -6}, bottom{0, 22}, left{-17, -6};
  c.fill(polygon({top, right, {0, -6}}), k.ink);
  c.fill(polygon({top, {0, -6}, left}), k.shade);
  c.fill(polygon({left, {0, -6}, bottom}), k.accent);
  c.fill(polygon({{0, -6}, right, bottom}), k.ink);
  c.close();
  Path tail = curve({{2, 19}, {-6, 24}, {-15, 22}, {-25, 27}});
  c.stroke(tail, k.ink, 2.4);
  for (Point p : {Point{-6, 24}, Point{-17, 22.5}}) {
    c.fill(polygon({{p.x, p.y}, {p.x - 5, p.y - 4}, {p.x - 5, p.y + 4}}), k.accent);
    c.fill(polygon({{p.x, p.y}, {p.x + 5, p.y - 4}, {p.x + 5, p.y + 4}}), k.accent);
  }
}

// A feather with the cuts between its barbs.
void feather(Canvas& c, const Look& k, int v) {
  c.open(placed({0, 0}, 1, v == 1 ? 30 : -35));
  Path vane;
  vane.move({0, 26}).cubic({-14, 8}, {-12, -18}, {0, -30}).cubic({12, -18}, {13, 8}, {0, 26});
  c.fill(vane.close(), k.ink);
  for (int i = 0; i < 4; ++i) {
    double y = -14 + i * 9;
    c.stroke(Path().move({0, y + 2}).line({-13, y - 5}), k.plate, 1.6, 1, "butt");
    c.stroke(Path().move({0, y + 5}).line({12, y - 1}), k.plate, 1.6, 1, "butt");
  }
  c.stroke(Path().move({0, 30}).line({0, -24}), v == 2 ? k.accent : k.plate, 2, 1, "butt");
  c.close();
  if (v == 2) c.fill(circle({16, 14}, 6), k.accent);
}

// A flame: one tongue with its core, three tongues, or a core in three tones.
Path tongue(Point at, double s, bool mirrored = false) {
  double m = mirrored ? -1 : 1;
  auto p = [&](double x, double y) { return Point{at.x + m * x * s, at.y + y * s}; };
  Path path;
  path.move(p(0, 26)).cubic(p(-16, 26), p(-22, 12), p(-18, 0));
  path.cubic(p(-14, -10), p(-6, -12), p(-4, -29)).cubic(p(8, -18), p(20, -8), p(18, 6));
  path.cubic(p(17, 18), p(10, 26), p(0, 26));
  return path.close();
}

void flame(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    // A torch: the flame in its cup.
    c.fill(tongue({0, -8}, 0.7), k.accent);
    c.fill(roundedPolygon({{-13, 12}, {13, 12}, {6, 24}, {-6, 24}}, 1.5), k.ink);
    c.fill(rect(-4, 24, 8, 6, 1), k.ink);
    return;
  }
  if (v == 1) {
    c.fill(tongue({-15, 10}, 0.55, true), k.accent);
    c.fill(tongue({15, 10}, 0.55), k.accent);
    c.fill(tongue({0, 2}, 0.95), k.ink);
    return;
  }
  c.fill(tongue({0, 0}, 1.05), k.ink);
  c.fill(tongue({1, 8}, 0.62, true), v == 2 ? k.shade : k.accent);
  if (v == 2) c.fill(tongue({0, 14}, 0.32), k.accent);
}

// A cloud under a sun, with a dart flying over it, or two clouds.
void cloud(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    c.fill(cloudShape({0, -6}, 1.05), k.ink);
    for (int i = 0; i < 4; ++i) {
      double x = -15 + i * 10;
      c.stroke(Path().move({x, 16}).line({x - 4, 26}), k.accent, 3.4);
    }
    return;
  }
  if (v == 0) c.fill(circle({11, -9}, 13), k.accent);
  if (v == 2) c.fill(cloudShape({9, -14}, 0.62), k.accent);
  c.fill(cloudShape({-2, 6}, 1.15), k.ink);
  if (v == 1) {
    c.open(placed({12, -20}, 0.5, -10));
    c.fill(polygon({{-24, 4}, {26, -18}, {-6, 10}}), k.accent);
    c.fill(polygon({{-6, 10}, {26, -18}, {-2, 22}}), k.accent);
    c.close();
  }
}

// A bolt of lightning, plain, with its shadow, or with speed lines.
void bolt(Canvas& c, const Look& k, int v) {
  std::vector<Point> pts{{6, -29}, {-15, 4}, {-2, 4}, {-8, 29}, {16, -7}, {3, -7}, {12, -29}};
  if (v == 1) {
    std::vector<Point> behind = pts;
    for (Point& p : behind) p = {p.x + 5, p.y + 3};
    c.fill(roundedPolygon(behind, 1), k.accent);
  }
  c.fill(roundedPolygon(pts, 1), k.ink);
  if (v == 2)
    for (int i = 0; i < 3; ++i)
      c.stroke(Path().move({-28, -8.0 + i * 8}).line({-19 + i * 2.0, -8.0 + i * 8}), k.accent, 3.2);
}

// Cells of a honeycomb: seven, three, or a ring round a dot.
void honeycomb(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    // Four cells in a diamond.
    for (int i = 0; i < 4; ++i) {
      Point at = i == 0 ? Point{0, -15} : i == 3 ? Point{0, 15} : Point{i == 1 ? -13.0 : 13.0, 0};
      std::vector<Point> hex = regularPoints(6, 9, 0);
      for (Point& p : hex) p = add(p, at);
      c.fill(roundedPolygon(hex, 1.5), i == 0 ? k.accent : k.ink);
    }
    return;
  }
  auto cell = [&](Point at, Rgb colour) {
    std::vector<Point> hex = regularPoints(6, 9.2, 30);
    for (Point& p : hex) p = add(p, at);
    c.fill(roundedPolygon(hex, 1.5), colour);
  };
  const double d = 17.5;
  if (v == 1) {
    for (int i = 0; i < 3; ++i) cell(polar(d / std::sqrt(3.0), i * 120), i ? k.ink : k.accent);
    return;
  }
  for (int i = 0; i < 6; ++i) cell(polar(d, i * 60), i == 1 && v == 0 ? k.accent : k.ink);
  if (v == 0) cell({0, 0}, k.ink);
  if (v == 2) c.fill(circle({0, 0}, 5), k.accent);
}

// A snowflake of six arms.
void snowflake(Canvas& c, const Look& k, int v) {
  for (int i = 0; i < 6; ++i) {
    double a = i * 60;
    c.stroke(Path().move({0, 0}).line(polar(27, a)), k.ink, 4);
    if (v == 1) {
      Point tip = polar(25, a);
      c.fill(polygon({add(tip, polar(6, a)), add(tip, polar(4, a + 90)),
                      add(tip, polar(5, a + 180)), add(tip, polar(4, a - 90))}),
             k.accent);
    } else {
      for (double r : {12.0, 20.0}) {
        if (v == 2 && r > 15) continue;
        Point on = polar(r, a);
        c.stroke(Path().move(add(on, polar(7, a - 45))).line(on).line(add(on, polar(7, a + 45))),
                 r > 15 ? k.ink : k.accent, 3.2);
      }
    }
  }
  if (v == 2) c.fill(roundedPolygon(regularPoints(6, 9, 30), 1.5), k.accent);
}

// A windsock on its mast, flying straight out or drooping, its bands in two colours.
void windsock(Canvas& c, const Look& k, int v) {
  if (v == 2) c.fill(circle({16, 14}, 9), k.accent);
  c.stroke(Path().move({-22, -26}).line({-22, 28}), k.ink, 3.6);
  c.open(placed({-22, -20}, 1, v == 1 ? 22 : 4));
  Path sock = polygon({{0, -9}, {46, -5}, {46, 5}, {0, 9}});
  c.openClip(sock);
  for (int i = 0; i < 4; ++i) c.fill(rect(i * 11.5, -12, 11.5, 24), i % 2 ? k.accent : k.ink);
  c.close();
  c.close();
  c.fill(circle({-22, -27}, 3), k.ink);
}

// A control tower with its cab, its beacon and what it watches.
void tower(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    // A radar mast sweeping beside a low tower.
    c.fill(polygon({{-20, 28}, {-6, 28}, {-9, 2}, {-17, 2}}), k.ink);
    c.fill(roundedPolygon({{-24, -6}, {-2, -6}, {-6, 3}, {-20, 3}}, 1), k.ink);
    c.stroke(Path().move({12, 28}).line({12, -4}), k.ink, 3);
    c.fill(lens({0, -12}, {24, -4}, 5), k.accent);
    for (int i = 0; i < 2; ++i) {
      double r = 8 + i * 7;
      c.stroke(Path()
                   .move(add({12, -8}, polar(r, -60)))
                   .arc(r, false, true, add({12, -8}, polar(r, 20))),
               k.accent, 2.6);
    }
    return;
  }
  c.fill(polygon({{-7, 28}, {7, 28}, {4, -4}, {-4, -4}}), k.ink);
  c.fill(roundedPolygon({{-16, -17}, {16, -17}, {10, -4}, {-10, -4}}, 1), k.ink);
  c.fill(polygon({{-12, -14}, {12, -14}, {10, -9}, {-10, -9}}), k.accent);
  c.fill(rect(-11, -23, 22, 5, 1.5), k.ink);
  c.stroke(Path().move({0, -23}).line({0, -29}), k.ink, 2);
  c.fill(circle({0, -29}, 2.6), k.accent);
  if (v == 1) {
    for (int side : {-1, 1})
      c.fill(polygon({{0, -29}, {side * 30.0, -34}, {side * 30.0, -24}}), k.accent, 0.8);
  }
  if (v == 2) {
    c.fill(rect(-28, 25, 56, 3, 1.5), k.ink);
    c.open(placed({19, -2}, 0.38, -20));
    c.fill(polygon({{-24, 4}, {26, -18}, {-6, 10}}), k.accent);
    c.fill(polygon({{-6, 10}, {26, -18}, {-2, 22}}), k.accent);
    c.close();
  }
}

// A dragonfly with its two pairs of wings.
void dragonfly(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    c.open(placed({-10, 8}, 0.6, -20));
    dragonfly(c, k, 0);
    c.close();
    c.open(placed({14, -12}, 0.45, 25));
    dragonfly(c, Look{k.accent, k.ink, k.plate, k.shade}, 0);
    c.close();
    return;
  }
  c.open(placed({0, 0}, 1, v == 1 ? 35 : 0));
  for (int side : {-1, 1}) {
    c.fill(lens({side * 2.0, -11}, {side * 29.0, -17}, 5.5), k.ink);
    c.fill(lens({side * 2.0, -5}, {side * 25.0, 4}, 4.8), v == 2 ? k.ink : k.accent);
    if (v == 2) c.stroke(Path().move({side * 6.0, -12}).line({side * 24.0, -16}), k.plate, 1.2);
  }
  c.fill(lens({0, -16}, {0, 29}, 2.8), k.ink);
  c.fill(circle({0, -19}, 5), v == 2 ? k.accent : k.ink);
  c.close();
}

// Arcs of a rainbow: on the horizon, over a sun, or between two clouds.
void arcs(Canvas& c, const Look& k, int v) {
  const Point o{0, 14};
  for (int i = 0; i < 3; ++i) {
    double r = 12 + i * 8;
    Path a;
    a.move(add(o, {-r, 0})).arc(r, false, true, add(o, {r, 0}));
    c.stroke(a, i == 1 ? k.accent : k.ink, 5.5, 1, "butt");
  }
  if (v == 0) c.fill(rect(-30, 16, 60, 4, 2), k.ink);
  if (v == 1) c.fill(circle(o, 6.5), k.accent);
  if (v == 2)
    for (int side : {-1, 1}) {
      c.fill(circle({side * 20.0, 15}, 7), k.accent);
      c.fill(circle({side * 27.0, 18}, 5), k.accent);
      c.fill(circle({side * 13.0, 18}, 5), k.accent);
    }
}

// A drop of water: with its gleam, with the sea inside, or three.
Path dropShape(Point at, double s) {
  auto p = [&](double x, double y) { return Point{at.x + x * s, at.y + y * s}; };
  Path path;
  path.move(p(0, -29)).cubic(p(7, -17), p(20, -3), p(20, 9));
  path.arc(20 * s, false, true, p(-20, 9)).cubic(p(-20, -3), p(-7, -17), p(0, -29));
  return path.close();
}

void drop(Canvas& c, const Look& k, int v) {
  if (v == 3) {
    // A drop falling into its rings.
    c.fill(dropShape({0, -10}, 0.62), k.ink);
    c.stroke(ellipse({0, 18}, 14, 4), k.accent, 3);
    c.stroke(ellipse({0, 18}, 26, 8), k.ink, 2.6);
    return;
  }
  if (v == 2) {
    c.fill(dropShape({-11, 4}, 0.6), k.ink);
    c.fill(dropShape({12, -6}, 0.48), k.accent);
    c.fill(dropShape({8, 18}, 0.36), k.ink);
    return;
  }
  c.fill(dropShape({0, 0}, 1), k.ink);
  if (v == 0) c.stroke(Path().move({-12, 10}).arc(12, false, false, {-2, 20}), k.plate, 3);
  if (v == 1) {
    c.openClip(dropShape({0, 0}, 1));
    Path sea = wave(8, -24, 24, 2.5, 14);
    sea.line({24, 40}).line({-24, 40}).close();
    c.fill(sea, k.accent);
    c.close();
  }
}

const std::vector<Motif> kCompany = {
    {"wings", 4, wings},
    {"swift", 4, swift},
    {"globe", 4, globe},
    {"star", 4, starMotif},
    {"arrow", 4, arrow},
    {"waves", 3, waves},
    {"gull", 3, gull},
    {"origami", 3, origami},
    {"dart", 4, dart},
    {"sun", 4, sun},
    {"moon", 4, moon},
    {"peaks", 4, peaks},
    {"petals", 4, petals},
    {"pinwheel", 3, pinwheel},
    {"compass", 3, compass},
    {"chevrons", 3, chevrons},
    {"turbine", 3, turbine},
    {"stripes", 4, stripes},
    {"fin", 4, fin},
    {"orbits", 4, orbits},
    {"leaf", 3, leaf},
    {"gem", 3, gem},
    {"cube", 4, cube},
    {"runway", 3, runway},
    {"balloon", 4, balloon},
    {"propeller", 4, propeller},
    {"knot", 4, knot},
    {"kite", 3, kite},
    {"feather", 3, feather},
    {"flame", 4, flame},
    {"cloud", 4, cloud},
    {"bolt", 3, bolt},
    {"honeycomb", 4, honeycomb},
    {"snowflake", 3, snowflake},
    {"windsock", 3, windsock},
    {"tower", 4, tower},
    {"dragonfly", 4, dragonfly},
    {"arcs", 3, arcs},
    {"drop", 4, drop},
};

// ---- The alliance family: many joined into one ----

// Stars joined by lines, as a constellation is drawn on a chart.
void constellation(Canvas& c, const Look& k, int v) {
  std::vector<Point> pts =
      v ? std::vector<Point>{{-24, 10}, {-10, -4}, {4, 6}, {14, -16}, {26, -4}, {20, 20}}
        : std::vector<Point>{{-22, -16}, {-8, 2}, {-18, 22}, {10, 8}, {24, -12}, {14, 24}};
  Path lines;
  for (size_t i = 0; i < pts.size(); ++i) i ? lines.line(pts[i]) : lines.move(pts[i]);
  if (v)
    lines.move(pts[2]).line(pts[5]);
  else
    lines.move(pts[1]).line(pts[3]);
  c.stroke(lines, k.accent, 2.2);
  for (size_t i = 0; i < pts.size(); ++i)
    c.fill(i == 3 ? sparkle(pts[i], 9) : circle(pts[i], i % 2 ? 3.6 : 4.6), k.ink);
}

// Rings overlapping: three in a triangle, or a chain of links.
void rings(Canvas& c, const Look& k, int v) {
  if (v == 1) {
    for (int i = 0; i < 3; ++i) {
      c.open(placed({-18 + i * 18.0, 0}, 1, 0));
      c.stroke(ellipse({0, 0}, 12, 17), i == 1 ? k.accent : k.ink, 5);
      c.close();
    }
    // The middle link passes over its neighbours on one side.
    c.openClip(rect(-20, -30, 40, 30));
    c.stroke(ellipse({0, 0}, 12, 17), k.accent, 5);
    c.close();
    return;
  }
  for (int i = 0; i < 3; ++i) c.stroke(circle(polar(11, i * 120), 14), i ? k.ink : k.accent, 4.5);
}

// Arrows from every side meeting at one point.
void meeting(Canvas& c, const Look& k, int v) {
  int n = v ? 3 : 4;
  for (int i = 0; i < n; ++i) {
    double a = i * 360.0 / n + (v ? 0 : 45);
    c.stroke(Path().move(polar(29, a)).line(polar(17, a)), k.ink, 7, 1, "butt");
    c.fill(roundedPolygon({polar(8, a), add(polar(19, a), polar(9, a + 90)),
                           add(polar(19, a), polar(9, a - 90))},
                          1.5),
           k.ink);
  }
  c.fill(circle({0, 0}, 5), k.accent);
}

// A hub with its spokes and the ring of cities they reach.
void network(Canvas& c, const Look& k, int v) {
  int n = v ? 5 : 6;
  std::vector<Point> pts = regularPoints(n, 25, v ? 0 : 30);
  c.stroke(polygon(pts), k.accent, 2.4);
  for (Point p : pts) c.stroke(Path().move({0, 0}).line(p), k.ink, 3);
  for (Point p : pts) c.fill(circle(p, 5), k.ink);
  c.fill(circle({0, 0}, 8), k.accent);
}

// Wings in a ring, all turned the same way.
void wreath(Canvas& c, const Look& k, int v) {
  int n = v ? 6 : 8;
  for (int i = 0; i < n; ++i) {
    double a = i * 360.0 / n;
    c.fill(blade(polar(10, a), polar(29, a + 28), 9, -0.12), i % 2 ? k.accent : k.ink);
  }
}

// Routes flown across a globe, each ending in a city.
void routes(Canvas& c, const Look& k, int v) {
  double r = 25;
  c.stroke(circle({0, 0}, r), k.ink, 4);
  c.openClip(circle({0, 0}, r));
  c.stroke(ellipse({0, 0}, 11, r), k.ink, 2, 0.8);
  c.stroke(Path().move({-r, 0}).line({r, 0}), k.ink, 2, 0.8);
  c.close();
  struct Route {
    Point from, control, to;
  };
  for (const Route& route :
       v ? std::vector<Route>{{{-18, 12}, {-4, -26}, {16, -10}}, {{-14, -14}, {10, -6}, {14, 16}}}
         : std::vector<Route>{{{-20, 6}, {0, -24}, {18, 2}}, {{-8, 18}, {6, -4}, {20, -14}}}) {
    c.stroke(Path().move(route.from).quad(route.control, route.to), k.accent, 3.4);
    c.fill(circle(route.from, 3.8), k.accent);
    c.fill(circle(route.to, 3.8), k.accent);
  }
}

// Two branches of leaves closing round a star.
void laurel(Canvas& c, const Look& k, int v) {
  for (int side : {-1, 1}) {
    c.open(placed({0, 0}, 1, 0, side < 0));
    Path stem;
    stem.move(polar(25, 200)).arc(25, false, false, polar(25, 40));
    c.stroke(stem, k.ink, 2.4);
    for (int i = 0; i < 5; ++i) {
      double a = 190 - i * 32;
      Point on = polar(25, a);
      c.fill(lens(on, add(on, polar(11, a - 60)), 3.6), k.ink);
    }
    c.close();
  }
  if (v) {
    c.fill(star({0, 0}, 5, 13, 5.5), k.accent);
  } else {
    c.fill(circle({0, 0}, 8), k.accent);
    c.fill(circle({0, 0}, 3.5), k.plate);
  }
}

// Stars of several sizes keeping together.
void cluster(Canvas& c, const Look& k, int v) {
  struct Spot {
    Point at;
    double r;
    bool accent;
  };
  for (const Spot& s :
       v ? std::vector<Spot>{{{-8, 6}, 20, false},
                             {{16, -16}, 10, true},
                             {{18, 14}, 7, false},
                             {{-20, -18}, 6, true}}
         : std::vector<Spot>{{{0, -12}, 15, false}, {{-15, 12}, 12, true}, {{15, 12}, 12, false}})
    c.fill(star(s.at, 5, s.r, s.r * 0.42), s.accent ? k.accent : k.ink);
}

const std::vector<Motif> kAlliance = {
    {"constellation", 2, constellation},
    {"rings", 2, rings},
    {"meeting", 2, meeting},
    {"network", 2, network},
    {"wreath", 2, wreath},
    {"routes", 2, routes},
    {"laurel", 2, laurel},
    {"cluster", 2, cluster},
};

}  // namespace

const std::vector<Motif>& companyMotifs() {
  return kCompany;
}

const std::vector<Motif>& allianceMotifs() {
  return kAlliance;
}

}  // namespace vantorra::art
