// The airport screen's living picture. Everything is drawn in one 2:1 isometric projection, in
// the game's own positions: the game places each picture by its middle on a 1136 by 640 field
// (y up), and the aircraft follow fixed paths on it, so every drawing here converts the game's
// points into its own picture's points and paints runways, taxiways and gates exactly under them.
#include "AirportScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "Paint.h"
#include "Shapes.h"

namespace vantorra::art {
namespace {

// --- the game's field ----------------------------------------------------------------------

// A picture placed by its middle at a point of the game's field, sized in points.
struct Placement {
  Point middle;  // game field, y up
  double w, h;
  Point at(Point game) const {  // game field -> picture, y down
    return {game.x - (middle.x - w / 2), (middle.y + h / 2) - game.y};
  }
};

// The aircraft's paths (half-scale, y down from the top of the 568 by 320 half screen), as the
// game flies them; a point (x, y) lies at (2x, 640 - 2y) on the field.
Point field(double hx, double hy) {
  return {2 * hx, 640 - 2 * hy};
}
// Runway thresholds (take-off start, waypoint 9) and ends (waypoint 2) of the three pairs.
const std::array<Point, 3> kRunwayStart{field(110, 44), field(68, 70), field(22, 90)};
const std::array<Point, 3> kTouchdown{field(130, 54), field(88, 78), field(46, 102)};
const std::array<Point, 3> kRunwayEnd{field(466, 226), field(423, 250), field(380, 271)};
const Point kExitJoin = field(485, 215);  // waypoint 3, shared
const Point kHoldPoint = field(128, 32);  // waypoint 8, shared
const std::array<Point, 3> kTaxiIn{field(306, 125), field(368, 156), field(441, 190)};
const std::array<Point, 3> kGate{field(322, 116), field(386, 147), field(459, 185)};
const std::array<Point, 3> kPushBack{field(307, 106), field(369, 138), field(438, 173)};
const std::array<Point, 3> kTaxiOut{field(290, 115), field(350, 148), field(420, 182)};

const Placement kBackdrop{{568, 320}, 1420, 800};
// Where the game puts the terminal of each style and level (half-scale points).
constexpr std::array<std::array<std::array<double, 2>, 8>, 2> kTerminalAt{{
    {{{409, 76}, {411, 65}, {465, 65}, {405, 43}, {407, 53}, {461, 86}, {467, 19}, {452, -2}}},
    {{{412, 67}, {432, 70}, {446, 59}, {446, 55}, {464, 49}, {465, 36}, {417, 11}, {486, 4}}},
}};
const std::array<Placement, 3> kRunways{Placement{{578, 372}, 828, 418},
                                        Placement{{504, 332}, 844, 428},
                                        Placement{{414, 286}, 844, 428}};
// A runway's paved half-width with its shoulders, in points across it.
constexpr double kRunwayHalfWidth = 28;
// The service road from the fuel farm past the shop and the warehouse (game field), and its
// half-width.
const Point kServiceRoadFrom{-150, 425};
const Point kServiceRoadTo{760, -30};
constexpr double kServiceRoadHalfWidth = 10;

// A piece the game draws scaled at a point of its field: the maintenance shop and the warehouse.
struct ScaledPlacement {
  Point middle;  // game field, y up
  double w, h;   // the picture
  double scaleX, scaleY;
  Point at(Point game) const {  // game field -> picture, y down
    return {(game.x - middle.x) / scaleX + w / 2, h / 2 - (game.y - middle.y) / scaleY};
  }
};
const ScaledPlacement kShopPlace{{302, 242}, 280, 180, 0.957, 0.956};
const ScaledPlacement kWarehousePlace{{496, 138}, 334, 200, 0.898, 0.9};

// The ground between the third runway and the service road, where the shop and the warehouse
// stand, as the band of the picture's isometric rows: a row is the line y - x / 2 = c, and a box
// of the projection whose footprint starts at row c0 covers rows c0 - height to c0 + depth.
struct Rows {
  double top, bottom;
};
double rowOf(Point p) {
  return p.y - p.x / 2;
}
Rows groundBetweenRunwayAndRoad(const ScaledPlacement& place) {
  // Both edges run nearly along the projection's x axis: their points level with the piece's
  // middle fix their rows.
  auto levelWith = [&](Point a, Point b) {
    return place.at(lerp(a, b, (place.middle.x - a.x) / (b.x - a.x)));
  };
  const Point runway = levelWith(kRunwayStart[2], kRunwayEnd[2]);
  const Point road = levelWith(kServiceRoadFrom, kServiceRoadTo);
  const double across = std::sqrt(1.25) / place.scaleY;  // rows per point across a row
  return {rowOf(runway) + kRunwayHalfWidth * across, rowOf(road) - kServiceRoadHalfWidth * across};
}

// --- drawing helpers -----------------------------------------------------------------------

std::string pathOf(const std::vector<Point>& points) {
  return polygon(points).str();
}

Point unit(Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  return {dx / l, dy / l};
}

// A strip of the given width along the segment a-b (picture points), squared at its ends.
std::vector<Point> strip(Point a, Point b, double width, double extend = 0) {
  const Point u = unit(a, b);
  const Point n{-u.y * width / 2, u.x * width / 2};
  a = {a.x - u.x * extend, a.y - u.y * extend};
  b = {b.x + u.x * extend, b.y + u.y * extend};
  return {{a.x + n.x, a.y + n.y},
          {b.x + n.x, b.y + n.y},
          {b.x - n.x, b.y - n.y},
          {a.x - n.x, a.y - n.y}};
}

// The isometric box: x runs to the lower right (1, 0.5), y to the lower left (-1, 0.5), z up.
struct Iso {
  Point origin;
  double s = 1;
  Point at(double x, double y, double z = 0) const {
    return {origin.x + (x - y) * s, origin.y + (x + y) * 0.5 * s - z * s};
  }
};

class Painter {
 public:
  explicit Painter(Kit& kit) : kit_(kit), svg_(kit.svg) {}
  Rgb c(const std::string& name) const { return kit_.colour(name); }
  void add(const std::string& element) { svg_.add(element); }
  void fill(const std::string& d, Rgb colour, double opacity = 1) {
    add(fmt::format("<path d=\"{}\" fill=\"{}\" fill-opacity=\"{}\"/>", d, hex(colour),
                    num(opacity)));
  }
  void fillWith(const std::string& d, const std::string& paint) {
    add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", d, paint));
  }
  void line(Point a, Point b, Rgb colour, double width, double opacity = 1,
            const std::string& dash = "") {
    add(
        fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"{}\" "
                    "stroke-width=\"{}\" stroke-opacity=\"{}\" stroke-linecap=\"round\"{}/>",
                    num(a.x), num(a.y), num(b.x), num(b.y), hex(colour), num(width), num(opacity),
                    dash.empty() ? "" : " stroke-dasharray=\"" + dash + "\""));
  }
  void polyline(const std::vector<Point>& points, Rgb colour, double width, double opacity = 1) {
    std::string d;
    for (std::size_t i = 0; i < points.size(); ++i)
      d += fmt::format("{}{} {} ", i ? "L" : "M", num(points[i].x), num(points[i].y));
    add(
        fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" "
                    "stroke-opacity=\"{}\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>",
                    d, hex(colour), num(width), num(opacity)));
  }
  void glow(Point p, double r, Rgb colour, double opacity, double spread = 4) {
    if (spread > 0)
      add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(p.x), num(p.y),
                      num(r * spread), radial(svg_, {{0, colour, opacity * 0.6}, {1, colour, 0}})));
    add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" fill-opacity=\"{}\"/>",
                    num(p.x), num(p.y), num(r), hex(mix(colour, c("white"), 0.55)), num(opacity)));
  }
  // An isometric box: its top and the two faces turned to the viewer.
  void box(const Iso& iso, double x, double y, double z, double sx, double sy, double sz, Rgb top,
           Rgb left, Rgb right) {
    fill(pathOf({iso.at(x, y + sy, z), iso.at(x + sx, y + sy, z), iso.at(x + sx, y + sy, z + sz),
                 iso.at(x, y + sy, z + sz)}),
         left);
    fill(pathOf({iso.at(x + sx, y, z), iso.at(x + sx, y + sy, z), iso.at(x + sx, y + sy, z + sz),
                 iso.at(x + sx, y, z + sz)}),
         right);
    fill(pathOf({iso.at(x, y, z + sz), iso.at(x + sx, y, z + sz), iso.at(x + sx, y + sy, z + sz),
                 iso.at(x, y + sy, z + sz)}),
         top);
  }
  // Rows of windows on the face turned to the lower left (the y + sy face) of a box.
  void windowsLeft(const Iso& iso, double x, double y, double z, double sx, double sy, double sz,
                   int rows, double pitch, Rgb colour, double opacity) {
    for (int r = 0; r < rows; ++r) {
      const double z0 = z + sz * (r + 0.3) / rows, z1 = z + sz * (r + 0.75) / rows;
      for (double wx = x + pitch * 0.4; wx + pitch * 0.5 < x + sx; wx += pitch) {
        fill(pathOf({iso.at(wx, y + sy, z0), iso.at(wx + pitch * 0.6, y + sy, z0),
                     iso.at(wx + pitch * 0.6, y + sy, z1), iso.at(wx, y + sy, z1)}),
             colour, opacity);
      }
    }
  }
  void windowsRight(const Iso& iso, double x, double y, double z, double sx, double sy, double sz,
                    int rows, double pitch, Rgb colour, double opacity) {
    for (int r = 0; r < rows; ++r) {
      const double z0 = z + sz * (r + 0.3) / rows, z1 = z + sz * (r + 0.75) / rows;
      for (double wy = y + pitch * 0.4; wy + pitch * 0.5 < y + sy; wy += pitch) {
        fill(pathOf({iso.at(x + sx, wy, z0), iso.at(x + sx, wy + pitch * 0.6, z0),
                     iso.at(x + sx, wy + pitch * 0.6, z1), iso.at(x + sx, wy, z1)}),
             colour, opacity);
      }
    }
  }

  Kit& kit_;
  Svg& svg_;
};

Rgb shade(Rgb colour, double amount) {  // < 0 darker, > 0 lighter
  return amount < 0 ? mix(colour, Rgb{0, 0, 0}, -amount) : mix(colour, Rgb{1, 1, 1}, amount);
}

Rgb rgb(int hexValue) {
  return {((hexValue >> 16) & 255) / 255.0, ((hexValue >> 8) & 255) / 255.0,
          (hexValue & 255) / 255.0};
}

// By night everything takes the blue of the hour and loses most of its light.
Rgb dusk(Rgb colour, bool night) {
  return night ? mix(mix(colour, rgb(0x0B2340), 0.55), Rgb{0, 0, 0}, 0.35) : colour;
}

// --- the backdrops -------------------------------------------------------------------------

enum class Country { kMountains, kCity, kHills, kSea, kDesert, kSnow, kForest, kIslands };

struct Scene {
  Country country;
  int skyTop, skyLow;  // day
  int grassA, grassB;  // the field's two tones
  int far;             // the far country's colour by day
};

// Nineteen places of the world: greens, dry plains, sand, snow, coast and city.
constexpr std::array<Scene, 19> kScenes{{
    {Country::kHills, 0x3F8FD8, 0xBFE3F5, 0x6E9F4C, 0x7DAE57, 0x5F8A64},
    {Country::kCity, 0x4A86C8, 0xD6E6EE, 0x6A9650, 0x789F57, 0x6C7C90},
    {Country::kMountains, 0x3478C6, 0xC9E4F2, 0x729A4A, 0x82A955, 0x5B6E86},
    {Country::kSea, 0x3C9AE0, 0xD2EEF8, 0x83A956, 0x91B460, 0x2D78B0},
    {Country::kDesert, 0x6AA9DC, 0xF3E3C0, 0xC9A86A, 0xD4B678, 0xB98A58},
    {Country::kSnow, 0x5C8FC4, 0xE2ECF4, 0xD9E3EA, 0xE6EDF2, 0x8C9EB4},
    {Country::kForest, 0x3F86C2, 0xCBE4EE, 0x5E8C44, 0x6B9A4D, 0x2F5A3A},
    {Country::kIslands, 0x2FA2E6, 0xC8F0F8, 0x8DBA5A, 0x9CC466, 0x1E8FB8},
    {Country::kCity, 0x5677A8, 0xE8D8C8, 0x7A9A58, 0x87A662, 0x7C6F7C},
    {Country::kHills, 0x4D95CF, 0xE8E6C8, 0x9AA85A, 0xA8B464, 0x7E8E58},
    {Country::kMountains, 0x2F6FB8, 0xDCE8F0, 0x6E8E4E, 0x7C9C58, 0x6D7890},
    {Country::kDesert, 0x7AB0D8, 0xF6D8A8, 0xD8B070, 0xE0BE84, 0xC27A48},
    {Country::kSea, 0x4E8CC8, 0xE0E8E8, 0x789E58, 0x86AA60, 0x3A6E98},
    {Country::kCity, 0x3D7FC0, 0xCFE0EA, 0x668F52, 0x74995A, 0x56657A},
    {Country::kSnow, 0x6E9ACC, 0xEEF2F6, 0xC8D4DC, 0xD8E2E8, 0x7F90A8},
    {Country::kForest, 0x4C8CC0, 0xD8E8D8, 0x557F40, 0x628C48, 0x365C38},
    {Country::kIslands, 0x37A8E0, 0xD8F4F4, 0x97BE62, 0xA6C86E, 0x2296C0},
    {Country::kHills, 0x5A9AD0, 0xF0DCC0, 0x8EA45C, 0x9CB066, 0x8C7A5C},
    {Country::kCity, 0x4476B4, 0xF0C8A0, 0x6E9452, 0x7A9E5C, 0x6A6078},
}};

constexpr double kHorizon = 96;  // picture points from the backdrop's top

class Backdrop : public Painter {
 public:
  Backdrop(Kit& kit, const Scene& scene, int index, bool night)
      : Painter(kit), scene_(scene), night_(night), dice_(7919u * (index + 1)) {}

  void draw() {
    sky();
    farCountry();
    ground();
    fields();
    serviceRoads();
    apron();
    taxiways();
    tower();
    if (night_) nightLights();
  }

 private:
  Point at(Point game) const { return kBackdrop.at(game); }
  Rgb d(Rgb colour) const { return dusk(colour, night_); }

  void sky() {
    Rgb top = rgb(scene_.skyTop), low = rgb(scene_.skyLow);
    if (night_) {
      top = mix(c("ground"), Rgb{0, 0, 0}, 0.4);
      low = mix(c("raised"), rgb(0x3A4E7A), 0.5);
    }
    add(fmt::format("<rect width=\"1420\" height=\"{}\" fill=\"{}\"/>", num(kHorizon + 20),
                    linear(svg_, {{0, top}, {1, low}})));
    if (night_) {
      std::string dots;
      for (int i = 0; i < 90; ++i) {
        dots += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill-opacity=\"{}\"/>",
                            num(dice_.in(0, 1420)), num(dice_.in(2, kHorizon - 30)),
                            num(dice_.in(0.5, 1.3)), num(dice_.in(0.3, 0.9)));
      }
      add(fmt::format("<g fill=\"{}\">{}</g>", hex(c("white")), dots));
    } else {
      // Soft clouds drifting over the far country.
      for (int i = 0; i < 7; ++i) {
        const double x = dice_.in(60, 1360), y = dice_.in(16, 60), w = dice_.in(60, 140);
        add(
            fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"{}\" "
                        "fill-opacity=\"0.55\" filter=\"{}\"/>",
                        num(x), num(y), num(w), num(w * 0.16), hex(c("white")), kit_.blur(6)));
      }
    }
  }

  void farCountry() {
    const Rgb far = night_ ? mix(rgb(scene_.far), c("ground"), 0.75) : rgb(scene_.far);
    const Rgb near = shade(far, -0.18);
    switch (scene_.country) {
      case Country::kMountains:
      case Country::kSnow: {
        for (int layer = 0; layer < 2; ++layer) {
          std::vector<Point> ridge{{0, kHorizon}};
          for (double x = 0; x <= 1420; x += dice_.in(50, 110))
            ridge.push_back({x, kHorizon - dice_.in(18, layer ? 44 : 70)});
          ridge.push_back({1420, kHorizon});
          fill(pathOf(ridge), layer ? near : far);
          if (scene_.country == Country::kSnow && layer == 0) {
            for (std::size_t i = 1; i + 1 < ridge.size(); ++i) {
              const Point p = ridge[i];
              fill(pathOf({p, {p.x - 10, p.y + 12}, {p.x + 10, p.y + 12}}), d(rgb(0xF4F8FC)), 0.9);
            }
          }
        }
        break;
      }
      case Country::kCity: {
        for (double x = 10; x < 1420; x += dice_.in(18, 34)) {
          const double h = dice_.in(14, 62), w = dice_.in(12, 26);
          fill(rect(x, kHorizon - h, w, h + 2).str(), dice_.next() < 0.5 ? far : near);
          if (night_) {
            for (double wy = kHorizon - h + 4; wy < kHorizon - 2; wy += 6)
              for (double wx = x + 2; wx < x + w - 2; wx += 5)
                if (dice_.next() < 0.45)
                  fill(rect(wx, wy, 2, 2.5).str(), c("amber"), dice_.in(0.5, 0.95));
          }
        }
        break;
      }
      case Country::kSea:
      case Country::kIslands: {
        const Rgb sea = night_ ? mix(rgb(0x1B3E66), c("ground"), 0.5) : rgb(scene_.far);
        fill(rect(0, kHorizon - 22, 1420, 24).str(), sea);
        for (int i = 0; i < 14; ++i) {
          const double x = dice_.in(0, 1420), y = dice_.in(kHorizon - 20, kHorizon - 3);
          line({x, y}, {x + dice_.in(12, 40), y}, shade(sea, 0.35), 1, 0.6);
        }
        const int islands = scene_.country == Country::kIslands ? 4 : 1;
        for (int i = 0; i < islands; ++i) {
          const double x = dice_.in(100, 1300), w = dice_.in(60, 160);
          fill(ellipse({x, kHorizon - 22}, w, dice_.in(8, 18)).str(), near);
        }
        break;
      }
      case Country::kDesert: {
        for (int layer = 0; layer < 2; ++layer) {
          Path dunes;
          dunes.move({0, kHorizon});
          for (double x = 0; x < 1420; x += 180) {
            const double h = dice_.in(10, layer ? 22 : 36);
            dunes.quad({x + 90, kHorizon - 2 * h}, {x + 180, kHorizon - dice_.in(0, 6)});
          }
          dunes.line({1420, kHorizon}).close();
          fill(dunes.str(), layer ? near : far);
        }
        break;
      }
      case Country::kHills:
      case Country::kForest: {
        Path hills;
        hills.move({0, kHorizon});
        for (double x = 0; x < 1420; x += 240)
          hills.quad({x + 120, kHorizon - dice_.in(40, 70)}, {x + 240, kHorizon - dice_.in(6, 20)});
        hills.line({1420, kHorizon}).close();
        fill(hills.str(), far);
        if (scene_.country == Country::kForest) {
          for (double x = 0; x < 1420; x += dice_.in(7, 12)) {
            const double h = dice_.in(10, 22);
            fill(pathOf({{x, kHorizon + 1}, {x + 5, kHorizon - h}, {x + 10, kHorizon + 1}}), near);
          }
        }
        break;
      }
    }
  }

  void ground() {
    const Rgb a = d(rgb(scene_.grassA)), b = d(rgb(scene_.grassB));
    add(fmt::format("<rect y=\"{}\" width=\"1420\" height=\"{}\" fill=\"{}\"/>", num(kHorizon),
                    num(800 - kHorizon),
                    linear(svg_, {{0, mix(a, rgb(night_ ? 0x0E2538 : 0xC8D8E0), 0.35)},
                                  {0.25, a},
                                  {1, shade(b, 0.04)}})));
  }

  // Patches of field in the grid of the runways.
  void fields() {
    const Rgb a = d(rgb(scene_.grassA)), b = d(rgb(scene_.grassB));
    for (int i = 0; i < 46; ++i) {
      Iso iso{{dice_.in(-100, 1500), dice_.in(kHorizon + 20, 820)}, 1};
      const double w = dice_.in(40, 150), h = dice_.in(30, 110);
      fill(pathOf({iso.at(0, 0), iso.at(w, 0), iso.at(w, h), iso.at(0, h)}),
           dice_.next() < 0.5 ? shade(a, -0.06) : shade(b, 0.05), 0.7);
    }
    // Mown strips along the runways.
    for (std::size_t k = 0; k < kRunwayStart.size(); ++k) {
      fill(pathOf(strip(at(kRunwayStart[k]), at(kRunwayEnd[k]), 86, 60)), shade(b, 0.06), 0.5);
    }
  }

  Rgb concrete() const { return d(rgb(0xB9C1C6)); }
  Rgb asphalt() const { return d(rgb(0x5B636A)); }

  // The road that serves the fuel farm, the maintenance shop and the warehouse's yard.
  void serviceRoads() {
    const Point a = at(kServiceRoadFrom), b = at(kServiceRoadTo);
    fill(pathOf(strip(a, b, 2 * kServiceRoadHalfWidth)), asphalt());
    line(a, b, d(rgb(0xE8E2C8)), 1.2, 0.7, "10 10");
    // Spurs up to the tanks, the shop and the warehouse.
    for (Point spur : {Point{150, 322}, Point{302, 242}, Point{520, 120}}) {
      const Point from = at(spur);
      const Point to{from.x + 26, from.y + 13};
      fill(pathOf(strip(from, to, 14, 8)), asphalt());
    }
    // The fuel farm's pad.
    Iso pad{at({50, 350}), 1};
    fill(pathOf({pad.at(0, 0), pad.at(150, 0), pad.at(150, 56), pad.at(0, 56)}),
         shade(concrete(), -0.12), 0.9);
  }

  // The apron between the taxiway and the terminal.
  void apron() {
    const std::vector<Point> area{at({520, 440}), at({1030, 178}), at({1290, 300}), at({1290, 720}),
                                  at({760, 720})};
    fillWith(pathOf(area),
             linear(svg_, {{0, shade(concrete(), 0.05)}, {1, shade(concrete(), -0.08)}}));
    // Expansion joints in the iso grid.
    for (double t = -400; t < 900; t += 46) {
      const Point p = at({520 + t, 440 + t * 0.5});
      line(p, {p.x + 420, p.y - 210}, shade(concrete(), -0.15), 0.8, 0.35);
    }
  }

  void taxiway(const std::vector<Point>& gamePoints, double width) {
    std::vector<Point> points;
    for (Point p : gamePoints) points.push_back(at(p));
    polyline(points, d(rgb(0xE3C34A)), width + 3, 0.9);  // the edge paint
    polyline(points, asphalt(), width);
    polyline(points, d(rgb(0xF2C230)), 1.4, 0.95);  // the centre line
  }

  void taxiways() {
    // The parallel taxiway from the runways' far ends back to the holding point.
    taxiway({{kExitJoin.x + 14, kExitJoin.y - 7}, kExitJoin, kHoldPoint}, 26);
    for (std::size_t k = 0; k < 3; ++k) {
      taxiway({kRunwayEnd[k], kExitJoin}, 22);     // the exits
      taxiway({kHoldPoint, kRunwayStart[k]}, 22);  // the links to the thresholds
      // The stand's lead-in and push-back lines, painted on the apron.
      std::vector<Point> lead;
      for (Point q : {kTaxiIn[k], kGate[k], kPushBack[k], kTaxiOut[k]}) lead.push_back(at(q));
      polyline(lead, d(rgb(0xF2C230)), 1.6, 0.95);
      // The stand: its box around the parked aircraft (its nose to the upper left along the
      // taxiway), from the taxiway's edge toward the terminal.
      const Point g = at(kGate[k]);
      const Iso stand{g, 1};
      add(fmt::format(
          "<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"1.6\"/>",
          pathOf({stand.at(-46, -28), stand.at(46, -28), stand.at(46, 10), stand.at(-46, 10)}),
          hex(d(rgb(0xF5F5F0)))));
      standEquipment(g);
    }
    // Holding bars before the thresholds.
    for (std::size_t k = 0; k < 3; ++k) {
      const Point p = at(lerp(kHoldPoint, kRunwayStart[k], 0.75));
      line({p.x - 9, p.y - 9}, {p.x + 9, p.y + 9}, d(rgb(0xF2C230)), 2.2);
    }
  }

  // The stands are served from the apron: stairs at the parked aircraft's front door (its nose
  // turns to the upper left) and a bus on the terminal's side, clear of the paths in and out.
  void standEquipment(Point aircraft) {
    const Iso stand{aircraft, 1};
    const Rgb white = d(rgb(0xE8ECEE));
    box(stand, -32, -22, 0, 9, 5, 3, shade(white, 0.05), white, shade(white, -0.25));
    line(stand.at(-28, -19, 3), stand.at(-23, -7), d(rgb(0x9AA4AC)), 2.6);
    const Rgb paint = d(rgb(0x2F7FC8));
    box(stand, 6, -46, 0, 26, 8, 8, shade(white, 0.08), paint, shade(paint, -0.25));
    windowsLeft(stand, 6, -46, 0, 26, 8, 8, 1, 5, night_ ? c("amber") : d(rgb(0xBFD8EA)), 0.9);
  }

  // The control tower beyond the apron, where the radar turns on its roof.
  void tower() {
    const Point top = at({834, 604});
    const Rgb body = d(rgb(0xD9DEE2));
    fill(pathOf({{top.x - 7, top.y + 8},
                 {top.x + 7, top.y + 8},
                 {top.x + 9, top.y + 86},
                 {top.x - 9, top.y + 86}}),
         body);
    fill(pathOf({{top.x + 2, top.y + 8},
                 {top.x + 7, top.y + 8},
                 {top.x + 9, top.y + 86},
                 {top.x + 3, top.y + 86}}),
         shade(body, -0.2));
    fill(pathOf({{top.x - 16, top.y - 6},
                 {top.x + 16, top.y - 6},
                 {top.x + 11, top.y + 9},
                 {top.x - 11, top.y + 9}}),
         night_ ? mix(c("amber"), c("glow"), 0.3) : d(rgb(0x5E8FB0)));
    fill(rect(top.x - 17, top.y - 9, 34, 4).str(), shade(body, -0.3));
  }

  void nightLights() {
    // Floodlights over the apron, blue edge lights along the taxiways.
    for (Point p : {Point{700, 470}, Point{860, 390}, Point{1010, 316}, Point{1120, 420}}) {
      const Point q = at(p);
      add(fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"120\" ry=\"60\" fill=\"{}\"/>", num(q.x),
                      num(q.y), radial(svg_, {{0, c("amber"), 0.32}, {1, c("amber"), 0}})));
      glow({q.x, q.y - 40}, 1.8, c("amber"), 0.95, 3);
    }
    const Rgb blue = mix(c("glow"), c("logo-sky"), 0.6);
    for (double t = 0; t <= 1.0001; t += 0.045) {
      const Point p = at(lerp(kExitJoin, kHoldPoint, t));
      glow({p.x, p.y - 15}, 1.3, blue, 0.9, 3);
      glow({p.x, p.y + 15}, 1.3, blue, 0.9, 3);
    }
  }

  const Scene& scene_;
  bool night_;
  Dice dice_;
};

// --- runways -------------------------------------------------------------------------------

void drawRunway(Kit& kit, int form, bool night) {
  Painter p(kit);
  // Runway 1 and 2 share a picture: its strip lies between their two paths.
  const Placement& place = kRunways[form == 0 ? 0 : 1];
  Point a = place.at(kRunwayStart[form == 0 ? 0 : 1]);
  Point b = place.at(kRunwayEnd[form == 0 ? 0 : 1]);
  if (form != 0) {
    const Point a2 = kRunways[2].at(kRunwayStart[2]), b2 = kRunways[2].at(kRunwayEnd[2]);
    a = lerp(a, a2, 0.5);
    b = lerp(b, b2, 0.5);
  }
  const double width = 2 * kRunwayHalfWidth - 10;
  const Rgb tarmac = dusk(rgb(0x4A5157), night);
  const Rgb paint = dusk(rgb(0xF4F4EE), night);
  p.fill(pathOf(strip(a, b, width + 10, 34)), dusk(rgb(0x8E968C), night), 0.55);  // shoulders
  p.fillWith(pathOf(strip(a, b, width, 28)),
             linear(kit.svg, {{0, shade(tarmac, 0.06)}, {1, shade(tarmac, -0.05)}}));
  const Point u = unit(a, b);
  const double length = std::hypot(b.x - a.x, b.y - a.y) + 56;
  const Point start{a.x - u.x * 28, a.y - u.y * 28};
  auto along = [&](double s, double side) {
    return Point{start.x + u.x * s - u.y * side, start.y + u.y * s + u.x * side};
  };
  // The centre line, threshold piano keys at both ends, touchdown zone bars.
  p.line(along(70, 0), along(length - 70, 0), paint, 1.6, 0.9, "14 12");
  for (double end : {6.0, length - 22}) {
    for (double side = -18; side <= 18.1; side += 6)
      p.line(along(end, side), along(end + 16, side), paint, 2.4, 0.95);
  }
  for (double s : {90.0, 130.0, length - 130, length - 90}) {
    p.line(along(s, -11), along(s + 20, -11), paint, 3, 0.85);
    p.line(along(s, 11), along(s + 20, 11), paint, 3, 0.85);
  }
  if (!night) return;
  for (double s = 0; s <= length; s += 26) {
    const Rgb edge = s < 4             ? kit.colour("gain")
                     : s > length - 26 ? kit.colour("loss")
                                       : rgb(0xFFF2D0);
    p.glow(along(s, -width / 2), 1.3, edge, 0.95, 3);
    p.glow(along(s, width / 2), 1.3, edge, 0.95, 3);
  }
  for (double s = 70; s < length - 60; s += 30) p.glow(along(s, 0), 0.9, rgb(0xFFFFFF), 0.7, 2);
}

// --- terminals -----------------------------------------------------------------------------

// A terminal of the style and level (1 to 8): a hall that lengthens and rises with the level,
// piers toward the apron, and from level 4 glass towers and a second hall.
void drawTerminal(Kit& kit, int style, int level, bool night) {
  Painter p(kit);
  const double h = kit.svg.height();
  const auto& half = kTerminalAt[style == 1 ? 1 : 0][std::clamp(level, 1, 8) - 1];
  const Placement place{field(half[0], half[1]), kit.svg.width(), h};
  // The hall's front stands behind the middle gate, as far down as the picture reaches; the
  // hall runs along the taxiway and rises away from it.
  Point front = place.at({kGate[1].x + 70, kGate[1].y + 34});
  const double reachOfHall = (60 + 14 * level + 14) / 2;  // the front's right end, below its middle
  front.y = std::min(front.y, h - 12 - reachOfHall);
  front.x = std::clamp(front.x, 300.0, kit.svg.width() - 300);
  const Iso iso{front, 1};
  const bool modern = style == 1;
  const Rgb wall = dusk(modern ? rgb(0xE6ECF0) : rgb(0xD8CDBB), night);
  const Rgb roof = dusk(modern ? rgb(0x9FB4C4) : rgb(0x8C8478), night);
  const Rgb glass = night ? mix(kit.colour("amber"), rgb(0xFFFFFF), 0.25)
                          : (modern ? rgb(0x6FA6CF) : rgb(0x5C7F9C));
  const double glassOpacity = night ? 0.9 : 0.85;
  const double length = 120 + 28 * level;  // along x
  const double depth = 46 + 5 * level;     // along y
  const double height = 18 + 5 * level;
  // The front face's middle (x0 + length / 2, y0 + depth) is the iso origin.
  const double x0 = -length / 2, y0 = -depth;

  // The shadow on the apron.
  p.fill(pathOf({iso.at(x0 - 6, y0 + depth + 14), iso.at(x0 + length + 14, y0 + depth + 14),
                 iso.at(x0 + length + 14, y0 - 4), iso.at(x0 - 6, y0 - 4)}),
         Rgb{0, 0, 0}, 0.16);

  // A second, taller hall behind from level 5.
  if (level >= 5) {
    const double bx = x0 + length * 0.25, by = y0 - 40, bl = length * 0.6;
    p.box(iso, bx, by, 0, bl, 40, height * 1.5, shade(roof, 0.1), shade(wall, -0.12),
          shade(wall, -0.28));
    p.windowsLeft(iso, bx, by, 0, bl, 40, height * 1.5, 3, 9, glass, glassOpacity);
  }
  // Towers of glass from level 4, more and taller at the top levels.
  const int towers = level >= 4 ? (level >= 7 ? 3 : level >= 6 ? 2 : 1) : 0;
  for (int t = 0; t < towers; ++t) {
    const double tx = x0 + length * (0.15 + 0.3 * t), ty = y0 - 36;
    const double th = height * (2.2 + 0.5 * t + 0.2 * (level - 4));
    p.box(iso, tx, ty, 0, 26, 26, th, shade(roof, 0.15), mix(wall, glass, 0.5),
          shade(mix(wall, glass, 0.5), -0.25));
    p.windowsLeft(iso, tx, ty, 0, 26, 26, th, static_cast<int>(th / 9), 6, glass, glassOpacity);
    p.windowsRight(iso, tx, ty, 0, 26, 26, th, static_cast<int>(th / 9), 6, shade(glass, -0.15),
                   glassOpacity);
  }

  // The main hall.
  p.box(iso, x0, y0, 0, length, depth, height, roof, wall, shade(wall, -0.22));
  const int rows = 1 + level / 3;
  p.windowsLeft(iso, x0, y0, 0, length, depth, height, rows, modern ? 7 : 10, glass, glassOpacity);
  p.windowsRight(iso, x0, y0, 0, length, depth, height, rows, 9, shade(glass, -0.15), glassOpacity);
  if (modern) {
    // A wave roof over the hall, white steel.
    Path wave;
    const Point r0 = iso.at(x0 - 6, y0 + depth + 4, height + 2);
    const Point r1 = iso.at(x0 + length + 6, y0 + depth + 4, height + 2);
    const Point r2 = iso.at(x0 + length + 6, y0 - 4, height + 2);
    const Point r3 = iso.at(x0 - 6, y0 - 4, height + 2);
    wave.move(r0).quad({lerp(r0, r1, 0.5).x, lerp(r0, r1, 0.5).y - 10 - level}, r1).line(r2);
    wave.quad({lerp(r3, r2, 0.5).x, lerp(r3, r2, 0.5).y - 10 - level}, r3).close();
    p.fill(wave.str(), dusk(rgb(0xF6F8FA), night), 0.95);
    p.line(r0, r1, dusk(rgb(0xB8C6D0), night), 1.4);
  } else {
    // Parapets and roof plant of the classic hall.
    for (double x = x0 + 20; x < x0 + length - 30; x += 46)
      p.box(iso, x, y0 + 10, height, 16, 14, 6, shade(roof, 0.15), shade(roof, -0.1),
            shade(roof, -0.25));
  }
  // Piers out to the stands in use at this level (one for each runway), a corridor along the
  // front to those beyond the hall's ends, and a jet bridge to the parked aircraft's door. A
  // stand beyond the picture's reach is served by the apron bus; a hall that reaches none of
  // its stands keeps short piers of its own.
  const double pierHeight = height * 0.55;
  auto pier = [&](double px, double reach) {
    p.box(iso, px, y0 + depth, 0, 18, reach, pierHeight, shade(roof, 0.05), wall,
          shade(wall, -0.22));
    p.windowsLeft(iso, px, y0 + depth, 0, 18, reach, pierHeight, 1, 6, glass, glassOpacity);
  };
  auto corridor = [&](double from, double to) {
    p.box(iso, from, y0 + depth, 0, to - from, 14, pierHeight * 0.8, shade(roof, 0.05), wall,
          shade(wall, -0.22));
    p.windowsLeft(iso, from, y0 + depth, 0, to - from, 14, pierHeight * 0.8, 1, 6, glass,
                  glassOpacity);
  };
  const Rgb bridge = dusk(rgb(0x9AA4AC), night);
  const int stands = std::min(3, (level + 1) / 2);
  int served = 0;
  for (int k = 0; k < stands; ++k) {
    // The stand in the hall's own coordinates, the pier over the aircraft's nose, ending at the
    // stand's far edge.
    const Point g = place.at(kGate[k]);
    const double across = g.x - front.x, down = g.y - front.y;
    const double gx = down + across / 2, gy = down - across / 2;
    const double px = gx - 34, reach = gy - 30 - (y0 + depth);
    const Point lowest = iso.at(px + 18, y0 + depth + reach);
    const Point leftmost = iso.at(std::min(px, x0), y0 + depth + reach);
    if (reach < 12 || lowest.y > h - 6 || leftmost.x < 4 ||
        iso.at(px + 18, y0 + depth).x > kit.svg.width() - 4)
      continue;
    if (px < x0) corridor(px, x0);
    if (px + 18 > x0 + length) corridor(x0 + length, px + 18);
    pier(px, reach);
    p.line(iso.at(px + 9, y0 + depth + reach, 4), iso.at(gx - 24, gy - 8, 4), bridge, 5);
    ++served;
  }
  const int piers = served > 0 ? 0 : std::min(1 + level / 2, 4);
  for (int k = 0; k < piers; ++k) {
    const double px = x0 + length * (0.12 + 0.8 * k / std::max(piers, 1));
    // Piers end inside the picture, short of its lower edge.
    const double reach =
        std::min(30.0 + 6 * level, 2 * (h - 8 - front.y) - (px + 18) + (y0 + depth));
    if (reach < 10) continue;
    pier(px, reach);
    const Point base = iso.at(px + 18, y0 + depth + reach * 0.7, 6);
    p.line(base, {base.x + 24, base.y + 2}, bridge, 5);
  }
  // Red obstruction lights along the roof by night.
  if (night) {
    for (double x = x0 + 8; x < x0 + length; x += 26)
      p.glow(iso.at(x, y0 + depth, height + 1), 1, kit.colour("loss"), 0.8, 2.5);
  }
}

// --- aircraft ------------------------------------------------------------------------------

// The house liveries: a blue fin, a coral fin with a cheat line, a teal fin with a gold band.
struct Livery {
  int fin, band;
};
constexpr std::array<Livery, 3> kLiveries{
    {{0x1E5FA8, 0x3A86D0}, {0xD94B3A, 0xF0A030}, {0x0E8C8A, 0xF4B73A}}};

void drawPlane(Kit& kit, int heading, int liveryIndex, bool night, bool shadow) {
  Painter p(kit);
  const double w = kit.svg.width(), h = kit.svg.height();
  // The nose's direction on the picture: 0 right-down, 1 right-up, 2 left-up, 3 left-down.
  const std::array<Point, 4> dirs{{{2, 1}, {2, -1}, {-2, -1}, {-2, 1}}};
  const Point raw = dirs[heading];
  const double l = std::hypot(raw.x, raw.y);
  const Point f{raw.x / l, raw.y / l};         // forward
  const Point s{-raw.y / l * 1.0, raw.x / l};  // to the side, as seen
  // The wing axis in the isometric field is the other axis, seen foreshortened.
  const Point wingAxis = heading % 2 == 0 ? Point{2 / l, -1 / l} : Point{2 / l, 1 / l};
  const Point c{w / 2, h / 2};
  auto at = [&](double along, double side) {
    return Point{c.x + f.x * along + wingAxis.x * side, c.y + f.y * along + wingAxis.y * side};
  };
  (void)s;
  // By night the aircraft keep more light than the ground: the apron's floods fall on them.
  const Rgb body = shadow ? Rgb{0, 0, 0} : night ? rgb(0x9FB0C4) : rgb(0xF7F9FB);
  const double alpha = shadow ? 0.3 : 1;
  const Livery& livery = kLiveries[liveryIndex];
  // Wings and tailplane first, then the fuselage over them.
  const Rgb wing = shadow ? body : night ? rgb(0x7F90A6) : rgb(0xC9D2DA);
  p.fill(pathOf({at(6, 0), at(-8, 28), at(-16, 28), at(-10, 0), at(-16, -28), at(-8, -28)}), wing,
         alpha);
  p.fill(pathOf({at(-34, 0), at(-42, 11), at(-46, 11), at(-44, 0), at(-46, -11), at(-42, -11)}),
         wing, alpha);
  if (!shadow) {
    // Engines under the wings.
    for (double side : {-14.0, 14.0}) {
      const Point e = at(-1, side);
      p.fill(ellipse(e, 4.2, 2.6).str(), dusk(rgb(0x8C97A2), night));
    }
  }
  // The fuselage: a capsule from tail to nose.
  const double half = 5.4;
  std::vector<Point> hull;
  for (int i = 0; i <= 12; ++i) {
    const double a = std::numbers::pi * (0.5 - i / 12.0);
    hull.push_back(at(38 + std::cos(a) * 5, std::sin(a) * half));
  }
  hull.push_back(at(-44, -half * 0.6));
  hull.push_back(at(-48, 0));
  hull.push_back(at(-44, half * 0.6));
  p.fill(pathOf(hull), body, alpha);
  if (shadow) return;
  // Cheat line, windows, cockpit, fin.
  p.line(at(-38, 0), at(30, 0), dusk(rgb(livery.band), night), 1.6, 0.9);
  p.fill(pathOf({at(36, -2.2), at(40, -1), at(40, 1), at(36, 2.2)}), dusk(rgb(0x2B3F55), night));
  const Point finBase = at(-38, 0), finTip = at(-46, 0);
  p.fill(pathOf({finBase,
                 {finTip.x, finTip.y - 16},
                 {finTip.x - f.x * 6, finTip.y - 16 - f.y * 6},
                 {finTip.x - f.x * 4, finTip.y}}),
         dusk(rgb(livery.fin), night));
  if (night) {
    p.glow(at(-12, 28), 1.2, kit.colour("loss"), 1, 3);
    p.glow(at(-12, -28), 1.2, kit.colour("gain"), 1, 3);
    p.glow(at(40, 0), 1.3, rgb(0xFFF6D8), 1, 4);
    p.glow({finTip.x, finTip.y - 16}, 1, rgb(0xFFFFFF), 0.9, 3);
  }
}

// --- the smaller pieces --------------------------------------------------------------------

void drawTank(Painter& p, double w, double h, int variant, bool night, bool light) {
  const double r = 20 + 6 * variant, tall = 22 + 8 * variant;
  const Point base{w / 2, h - 18};
  if (light) {
    p.glow({base.x, base.y - tall - r * 0.5 - 4}, 2, p.c("loss"), 1, 5);
    p.add(fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"{}\"/>", num(base.x),
                      num(base.y), num(r * 1.6), num(r * 0.8),
                      radial(p.svg_, {{0, p.c("amber"), 0.45}, {1, p.c("amber"), 0}})));
    return;
  }
  const Rgb shell = dusk(rgb(0xE8ECEE), night);
  p.fill(ellipse({base.x + 6, base.y + 3}, r + 6, r * 0.5 + 3).str(), Rgb{0, 0, 0}, 0.18);
  p.fillWith(pathOf({{base.x - r, base.y},
                     {base.x - r, base.y - tall},
                     {base.x + r, base.y - tall},
                     {base.x + r, base.y}}),
             linear(p.svg_, {{0, shade(shell, 0.05)}, {1, shade(shell, -0.3)}}, 0, 0, 1, 0));
  p.fill(ellipse({base.x, base.y}, r, r * 0.5).str(), shade(shell, -0.3));
  p.fill(ellipse({base.x, base.y - tall}, r, r * 0.5).str(), shade(shell, 0.08));
  p.line({base.x - r, base.y - tall * 0.55}, {base.x + r, base.y - tall * 0.55},
         dusk(rgb(0xD9534F), night), 3, 0.9);
  p.line({base.x + r * 0.6, base.y - tall - 2}, {base.x + r * 0.6, base.y - 2},
         dusk(rgb(0x8C97A2), night), 1.2);
}

// A hall of the projection set on the ground between the third runway and the service road:
// its front on row `front`, its roof kept clear of the runway's shoulder (lowered if need be),
// centred across the picture at `middleX`.
struct Hall {
  Iso iso;
  double length, depth, tall;
};
Hall hallBetween(Rows rows, double front, double length, double depth, double tall,
                 double middleX) {
  const double start = front - depth;
  tall = std::min(tall, start - rows.top);
  const double ox = middleX + (depth - length) / 2;
  return {Iso{{ox, start + ox / 2}, 1}, length, depth, tall};
}

void drawWarehouse(Painter& p, double w, double h, int variant, bool night, bool light) {
  (void)h;
  const Rows rows = groundBetweenRunwayAndRoad(kWarehousePlace);
  // The trucks shuttle along the front (the game moves them from the picture's box); the nearer
  // one runs on this row, and the hall's front stands just behind it.
  const Point truckLane = kWarehousePlace.at(
      {kWarehousePlace.middle.x - kWarehousePlace.w * kWarehousePlace.scaleX / 2 + 212,
       kWarehousePlace.middle.y + kWarehousePlace.h * kWarehousePlace.scaleY / 2 - 116});
  const double front = std::min(rowOf(truckLane) - 8, rows.bottom - 4);
  const Hall hall = hallBetween({rows.top + 4, rows.bottom}, front, 124 + 30 * variant,
                                24 + 2 * variant, 20 + 3 * variant, w * 0.56);
  const Iso& iso = hall.iso;
  const double length = hall.length, depth = hall.depth, tall = hall.tall;
  // The yard reaches from the hall's front to the road.
  const double yard = rows.bottom - front + 4;
  if (light) {
    const Point door = iso.at(length * 0.5, depth, 6);
    p.add(fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"90\" ry=\"32\" fill=\"{}\"/>", num(door.x),
                      num(door.y + 16),
                      radial(p.svg_, {{0, p.c("amber"), 0.5}, {1, p.c("amber"), 0}})));
    p.glow({door.x, door.y - 8}, 2, p.c("amber"), 1, 4);
    return;
  }
  // The yard the trucks cross, then the hall with its loading doors.
  p.fill(pathOf({iso.at(-34, depth), iso.at(length + 24, depth), iso.at(length + 24, depth + yard),
                 iso.at(-34, depth + yard)}),
         dusk(rgb(0x8D969C), night), 0.9);
  const Rgb wall = dusk(rgb(0xC6A36A), night);
  p.box(iso, 0, 0, 0, length, depth, tall, dusk(rgb(0x7F8B94), night), wall, shade(wall, -0.25));
  for (double x = 10; x < length - 14; x += 24) {
    p.fill(pathOf({iso.at(x, depth, 0), iso.at(x + 14, depth, 0), iso.at(x + 14, depth, tall * 0.6),
                   iso.at(x, depth, tall * 0.6)}),
           night ? shade(p.c("amber"), -0.2) : shade(wall, -0.4), night ? 0.9 : 1);
  }
  // Containers stacked at the yard's far end, clear of the trucks.
  for (int k = 0; k < 2 + variant; ++k) {
    const Rgb colour = dusk(rgb(k % 2 ? 0x3A86D0 : 0xD9534F), night);
    p.box(iso, -30, depth + 2 + 10 * (k % 2), 9 * (k / 2), 22, 8, 9, colour, shade(colour, -0.15),
          shade(colour, -0.3));
  }
}

void drawShop(Painter& p, double w, double h, int variant, int frame, bool night, bool light) {
  (void)h;
  const Rows rows = groundBetweenRunwayAndRoad(kShopPlace);
  const Hall hall = hallBetween({rows.top + 6, rows.bottom}, rows.bottom - 4, 96 + 24 * variant,
                                30 + 4 * variant, 30 + 4 * variant, w * 0.5);
  const Iso& iso = hall.iso;
  const double length = hall.length, depth = hall.depth, tall = hall.tall;
  if (light) {
    const Point door = iso.at(length * 0.5, depth, 10);
    p.add(fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"80\" ry=\"30\" fill=\"{}\"/>", num(door.x),
                      num(door.y + 16),
                      radial(p.svg_, {{0, rgb(0xBFE8FF), 0.5}, {1, rgb(0xBFE8FF), 0}})));
    return;
  }
  const Rgb wall = dusk(rgb(0xDDE3E8), night);
  // A hangar: a low box between the runway and the road, the doors open on an aircraft's nose.
  p.box(iso, 0, 0, 0, length, depth, tall, dusk(rgb(0x6F8FA8), night), wall, shade(wall, -0.25));
  const Point d0 = iso.at(length * 0.15, depth, 0), d1 = iso.at(length * 0.85, depth, 0);
  const Point d2 = iso.at(length * 0.85, depth, tall * 0.8),
              d3 = iso.at(length * 0.15, depth, tall * 0.8);
  p.fill(pathOf({d0, d1, d2, d3}), night ? rgb(0x2A3A4A) : dusk(rgb(0x3C4A56), night));
  const Point nose = lerp(d0, d1, 0.5);
  p.fill(ellipse({nose.x, nose.y - 7}, 11, 5).str(), dusk(rgb(0xF2F4F6), night));
  // The welding spark and the hoist that move between the two frames.
  const Point spark = lerp(d3, d2, frame == 0 ? 0.35 : 0.62);
  p.glow({spark.x, spark.y + 8}, frame == 0 ? 1.6 : 1.1, rgb(0xBFE8FF), 1, 4);
  p.line(lerp(d3, d2, 0.2), lerp(d3, d2, 0.8), dusk(rgb(0xF2C230), night), 2);
  const Point hook = lerp(d3, d2, frame == 0 ? 0.3 : 0.7);
  p.line(hook, {hook.x, hook.y + 10}, dusk(rgb(0xF2C230), night), 1.2);
}

void drawTruck(Painter& p, double w, double h, int variant, bool night) {
  const Iso iso{{w * 0.5, h * 0.3}, variant == 0 ? 0.9 : 0.8};
  const Rgb cab = dusk(rgb(variant == 0 ? 0xF2C230 : 0xE8ECEE), night);
  const double len = variant == 0 ? 10 : 22;
  p.box(iso, -len / 2, -3, 0, len, 7, 6, shade(cab, 0.1), cab, shade(cab, -0.25));
  if (variant == 1)
    p.box(iso, -len / 2 - 8, -3, 0, 7, 7, 8, dusk(rgb(0x3A86D0), night), dusk(rgb(0x2F6FB0), night),
          dusk(rgb(0x24598E), night));
  if (night) p.glow(iso.at(len / 2, 0, 3), 1, rgb(0xFFF6D8), 1, 3);
}

void drawWindsock(Painter& p, double w, double h, int frame) {
  const Point pole{w * 0.3, h - 4};
  p.line(pole, {pole.x, 6}, rgb(0xD0D6DC), 1.4);
  // The sock fills and swings a little between the three frames.
  const double lift = std::array<double, 3>{3, 0, -2}[frame];
  const double len = std::array<double, 3>{13, 14.5, 12}[frame];
  for (int k = 0; k < 4; ++k) {
    const double x0 = pole.x + len * k / 4, x1 = pole.x + len * (k + 1) / 4;
    const double r0 = 3.2 - k * 0.5, r1 = 3.2 - (k + 1) * 0.5;
    p.fill(pathOf({{x0, 8 - r0},
                   {x1, 8 - r1 + lift * (k + 1) / 4},
                   {x1, 8 + r1 + lift * (k + 1) / 4},
                   {x0, 8 + r0}}),
           k % 2 ? rgb(0xF4F4EE) : rgb(0xF07A28));
  }
}

void drawRadar(Painter& p, double w, double h, int frame, bool night) {
  const Point c{w / 2, h * 0.6};
  const double turn = frame * std::numbers::pi * 2 / 7;
  const double rx = 8 * std::cos(turn), ry = 2.4;
  p.fill(rect(c.x - 1, c.y, 2, h - c.y).str(), dusk(rgb(0x9AA4AC), night));
  p.fill(ellipse(c, std::max(std::fabs(rx), 1.5), ry + 1.5).str(), dusk(rgb(0xE8ECEE), night));
  p.line({c.x - rx, c.y - ry}, {c.x + rx, c.y + ry}, dusk(rgb(0x5B6B7A), night), 1.2);
  if (night) p.glow({c.x, 2.5}, 1, p.c("loss"), 1, 2);
}

}  // namespace

void airportBackdrop(Kit& kit, const Params& params) {
  const int index = static_cast<int>(params.number("scene", 0));
  if (index < 0 || index >= static_cast<int>(kScenes.size()))
    throw std::runtime_error("airport-backdrop: scene 0 to 18");
  Backdrop backdrop(kit, kScenes[index], index, params.number("night", 0) != 0);
  backdrop.draw();
}

void airportRunway(Kit& kit, const Params& params) {
  drawRunway(kit, static_cast<int>(params.number("form", 0)), params.number("night", 0) != 0);
}

void airportTerminal(Kit& kit, const Params& params) {
  drawTerminal(kit, static_cast<int>(params.number("style", 0)),
               static_cast<int>(params.number("level", 1)), params.number("night", 0) != 0);
}

void airportPlane(Kit& kit, const Params& params) {
  drawPlane(kit, static_cast<int>(params.number("heading", 0)),
            static_cast<int>(params.number("livery", 0)), params.number("night", 0) != 0,
            params.number("shadow", 0) != 0);
}

void airportPiece(Kit& kit, const Params& params) {
  Painter p(kit);
  const std::string kind = params.text("kind");
  const int variant = static_cast<int>(params.number("variant", 0));
  const int frame = static_cast<int>(params.number("frame", 0));
  const bool night = params.number("night", 0) != 0;
  const bool light = params.number("light", 0) != 0;
  const double w = kit.svg.width(), h = kit.svg.height();
  if (kind == "tank") {
    drawTank(p, w, h, variant, night, light);
  } else if (kind == "warehouse") {
    drawWarehouse(p, w, h, variant, night, light);
  } else if (kind == "shop") {
    drawShop(p, w, h, variant, frame, night, light);
  } else if (kind == "truck") {
    drawTruck(p, w, h, variant, night);
  } else if (kind == "windsock") {
    drawWindsock(p, w, h, frame);
  } else if (kind == "radar") {
    drawRadar(p, w, h, frame, night);
  } else {
    throw std::runtime_error("airport-piece: no kind " + kind);
  }
}

void airportCard(Kit& kit, const Params& params) {
  const Box b = kit.svg.bounds().inset(Kit::kPad);
  const double radius = params.number("radius", Kit::kCorner);
  const bool off = params.number("off", 0) != 0;
  kit.panel(b, params.text("tone", "panel"), radius);
  const double header = params.number("header", 0);
  if (header > 0) kit.band(b, radius, 0, header, "raised");
  if (params.has("accent")) kit.accent(b, radius, kit.colour(params.text("accent")));
  const int pips = static_cast<int>(params.number("pips", 0));
  if (pips > 0) {
    // Eight marks in two rows of four, the level's lit in amber.
    for (int k = 0; k < 8; ++k) {
      const double x = b.x + 8 + (k % 4) * (b.w - 16) / 4, y = b.y + b.h * (k < 4 ? 0.56 : 0.22);
      const Rgb colour = k < pips ? kit.colour("amber") : kit.colour("slate-dark");
      kit.svg.add(fmt::format("<rect {} fill=\"{}\"/>",
                              rectAttributes({x + 1, y, (b.w - 16) / 4 - 2, b.h * 0.18}, 1.5),
                              hex(colour)));
    }
    return;
  }
  if (!params.has("icon")) return;
  const std::vector<double> at = params.numbers("icon-at", 2, {b.cx(), b.cy()});
  const double size = params.number("icon-size", 36);
  const Rgb colour = off ? kit.colour("slate") : kit.colour("white");
  const Rgb halo = off ? kit.colour("slate-dark") : kit.colour("glow");
  kit.litIcon(params.text("icon"), at[0], at[1], size, colour, halo, off ? 0.2 : 0.55);
}

}  // namespace vantorra::art
