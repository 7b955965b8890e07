// The catalogue's picture of a model: its airframe built as lit surfaces, seen in flight at night
// from above its left front, over a dark sky and the lights of a city far below. The airframe
// wears the game's own house colours: white, a blue belly sweeping up into a blue fin.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "Aircraft.h"
#include "Airframe.h"
#include "Files.h"
#include "Raster.h"

namespace vantorra::art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kSamples = 3;  // per side of a pixel

// The number goes with each triangle into the raster and comes back in Fragment::material, where
// shade() chooses the paint by it.
enum Material : int {
  kPaint,  // the fuselage
  kFinPaint,
  kMetal,  // wings and tailplane
  kCowl,   // engine cowls
  kDark,   // intakes
  kNozzle,
  kSpinner,
};

// Turns an sRGB colour into linear light, since lights can only be added and multiplied there. A
// mid grey of 0.5 becomes about 0.21.
Light linear(Rgb c) {
  auto f = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return {f(c.r), f(c.g), f(c.b)};
}

// Rounded airfoil: the half thickness at a share u of the chord, 1 at its thickest.
double airfoil(double u) {
  // The factor 2.6 brings the peak, at u = 1/3, to about 1. Both ends give 0, so the upper and
  // lower faces meet there. The max keeps a share rounded just below zero out of the square root.
  return 2.6 * std::sqrt(std::max(u, 0.0)) * (1 - u);
}

// Builds the airframe in its own coordinates (x from nose to tail, y to the right, z up), turns
// every point by place() on its way into the raster, and lays the resolved picture into the SVG
// between background() and lights(). The shape methods run twice, first to measure and then to
// draw.
class Portrait {
 public:
  Portrait(Kit& kit, const Airframe& a)
      : kit_(kit),
        a_(a),
        raster_(static_cast<int>(kit.svg.width()), static_cast<int>(kit.svg.height()), kSamples) {}

  void draw();

 private:
  // The aircraft's attitude: a gentle climb and bank about its middle.
  Vec3 place(Vec3 p) const;
  // Turns a direction as place() turns a point, without the shift.
  Vec3 turn(Vec3 n) const;
  void grid(const std::vector<std::vector<Vec3>>& rows, const std::vector<Vec3>& centres,
            int material, bool around);
  void fan(Vec3 centre, const std::vector<Vec3>& ring, Vec3 normal, int material);
  void fuselage();
  void surface(const Surface& s, double side, int material);
  void lathe(Vec3 front, double length, const std::function<double(double)>& radius, int material,
             int steps = 20);
  void nacelle(const Nacelle& n);
  void box(const std::vector<Vec3>& corners, int material);
  void propeller(const Propeller& p);

  Light shade(const Fragment& f) const;
  bool onWindow(Vec3 p, Vec3 n) const;
  bool onWindscreen(Vec3 p) const;
  double doorLine(Vec3 p) const;

  void background();
  void lights();

  // Kit and airframe are only referred to, so both must outlive the portrait.
  Kit& kit_;
  const Airframe& a_;
  Raster raster_;
  Vec3 middle_;
  double pitch_ = 0, bank_ = 0;
  // Kept in placed coordinates, the same ones the raster gets.
  std::vector<Vec3> outline_;  // points of the airframe, for framing
  bool measuring_ = false;     // only gathering the outline
  // Unit direction towards the moon, in the placed frame, so the light does not turn with the
  // aircraft.
  Vec3 key_;
};

// Rotates about middle_, which must be set before anything is placed. Pitch comes first and bank
// second, and shade() undoes them in the opposite order. With a bank of 4 degrees a point 10 units
// out on the left sinks by 10 * sin 4° = 0.7.
Vec3 Portrait::place(Vec3 p) const {
  Vec3 r = p - middle_;
  // Nose up (the nose is at -x), then the left wing down.
  double cp = std::cos(pitch_), sp = std::sin(pitch_);
  Vec3 q{r.x * cp + r.z * sp, r.y, -r.x * sp + r.z * cp};
  double cb = std::cos(bank_), sb = std::sin(bank_);
  Vec3 s{q.x, q.y * cb - q.z * sb, q.y * sb + q.z * cb};
  return middle_ + s;
}

Vec3 Portrait::turn(Vec3 n) const {
  // The rotation leaves middle_ where it is, so subtracting it again leaves just the turned
  // vector.
  return place(middle_ + n) - middle_;
}

// Skins a net of points: each row is one cross-section, and centres holds one inner point per row,
// which tells outside from inside. With `around` the last column joins the first; without it the
// net stays open. All rows need the same number of points, and there must be at least one row.
void Portrait::grid(const std::vector<std::vector<Vec3>>& rows, const std::vector<Vec3>& centres,
                    int material, bool around) {
  const size_t ni = rows.size(), nj = rows.front().size();
  auto point = [&](long i, long j) {
    // At the first and last row the clamp turns the central difference into a one-sided one, so
    // the normal needs no neighbour beyond the edge.
    i = std::clamp<long>(i, 0, static_cast<long>(ni) - 1);
    // Column -1 becomes nj - 1 and column nj becomes 0, which keeps the light smooth across the
    // seam of a closed ring.
    if (around) j = (j + static_cast<long>(nj)) % static_cast<long>(nj);
    j = std::clamp<long>(j, 0, static_cast<long>(nj) - 1);
    return rows[i][j];
  };
  std::vector<std::vector<Vertex>> v(ni, std::vector<Vertex>(nj));
  for (size_t i = 0; i < ni; ++i) {
    for (size_t j = 0; j < nj; ++j) {
      long li = static_cast<long>(i), lj = static_cast<long>(j);
      Vec3 du = point(li + 1, lj) - point(li - 1, lj);
      Vec3 dv = point(li, lj + 1) - point(li, lj - 1);
      Vec3 n = normalized(cross(du, dv));
      // The cross product's sign depends on the order of the points and flips when a wing is
      // mirrored, so the normal is turned away from the row's centre instead.
      if (dot(n, rows[i][j] - centres[i]) < 0) n = n * -1;
      v[i][j] = {place(rows[i][j]), turn(n)};
      // Gathered before the measuring pass returns. The drawing pass appends the same points
      // again, but by then the framing is done.
      outline_.push_back(v[i][j].position);
    }
  }
  if (measuring_) return;
  for (size_t i = 0; i + 1 < ni; ++i) {
    // A closed ring of 28 points gives 28 strips; an open row of 29 points gives 28 as well, as
    // its last point has no next one.
    for (size_t j = 0; j + (around ? 0 : 1) < nj; ++j) {
      size_t k = (j + 1) % nj;
      raster_.triangle(v[i][j], v[i + 1][j], v[i + 1][k], material);
      raster_.triangle(v[i][j], v[i + 1][k], v[i][k], material);
    }
  }
}

// Closes an open end with triangles from the centre to the ring. All corners share one normal, so
// the cap is lit as a flat face even if its centre is set deeper. It adds nothing to the outline.
void Portrait::fan(Vec3 centre, const std::vector<Vec3>& ring, Vec3 normal, int material) {
  Vertex c{place(centre), turn(normal)};
  if (measuring_) return;
  for (size_t j = 0; j < ring.size(); ++j) {
    Vertex p{place(ring[j]), c.normal}, q{place(ring[(j + 1) % ring.size()]), c.normal};
    raster_.triangle(c, p, q, material);
  }
}

void Portrait::fuselage() {
  const double L = a_.spec().length;
  const int around = 56, along = 150;
  std::vector<std::vector<Vec3>> rows;
  std::vector<Vec3> centres;
  for (int i = 0; i <= along; ++i) {
    double u = static_cast<double>(i) / along;
    double x = L * (0.0015 + 0.997 * (u < 0.15 ? u * u / 0.3 : u - 0.075));
    std::vector<Vec3> ring;
    // The ring does not repeat its first point, because grid() closes it.
    for (int j = 0; j < around; ++j) ring.push_back(a_.hullPoint(x, 2 * kPi * j / around));
    rows.push_back(ring);
    // The centre droops along with the hull; otherwise the normals near the nose could be judged
    // from a point off the body's axis.
    centres.push_back(a_.drooped({x, 0, a_.widest(x)}));
  }
  grid(rows, centres, kPaint, true);
  // The nose cap's centre lies midway between the hull points at angles 0 and pi for x = 0, just
  // ahead of the first ring.
  fan(a_.hullPoint(0, 0) * 0.5 + a_.hullPoint(0, kPi) * 0.5, rows.front(), {-1, 0, 0}, kPaint);
  fan({L, 0, (a_.top(L) + a_.bottom(L)) / 2}, rows.back(), {1, 0, 0}, kNozzle);
}

// Skins a wing, tailplane or fin from root to tip. side is 1 or -1 and mirrors it in y, so one
// description serves both halves.
void Portrait::surface(const Surface& s, double side, int material) {
  const int n = 14;
  std::vector<std::vector<Vec3>> rows;
  std::vector<Vec3> centres;
  // Between the given sections, enough rows for smooth light.
  std::vector<double> ts;
  const int steps = 10;
  for (int i = 0; i <= steps; ++i) ts.push_back(static_cast<double>(i) / steps);
  for (double t : ts) {
    Section q = Airframe::sectionAt(s, t);
    std::vector<Vec3> ring;
    // The 2n + 1 = 29 points start and end at the trailing edge, where the thickness is 0. The
    // outline therefore closes by itself and the grid can stay open there, keeping the edge sharp.
    for (int k = 0; k <= 2 * n; ++k) {
      // Around the airfoil: the trailing edge, the upper face to the nose, the lower face back.
      double v = k <= n ? 1 - static_cast<double>(k) / n : static_cast<double>(k - n) / n;
      // The cosine crowds the points at both edges of the chord, where the rounded nose needs
      // them: the first step from the nose, v = 1/14, reaches only u = 0.0125.
      double u = (1 - std::cos(kPi * v)) / 2;
      // Thickness is a share of the chord: 0.12 on a chord of 5 gives at most 0.5 * 0.12 * 5 = 0.3
      // to each side.
      double half = 0.5 * q.thickness * q.chord * airfoil(u) * (k <= n ? 1 : -1);
      Vec3 p = q.lead + Vec3{u * q.chord, 0, 0};
      // A fin stands upright, so its thickness goes sideways instead of up and down.
      if (s.vertical)
        p.y += half;
      else
        p.z += half;
      p.y *= side;
      ring.push_back(p);
    }
    rows.push_back(ring);
    Vec3 c = q.lead + Vec3{0.4 * q.chord, 0, 0};
    c.y *= side;
    centres.push_back(c);
  }
  grid(rows, centres, material, false);
  // The root stays open, but the tip needs a cap. Reading the last section requires that the
  // surface has one.
  Section tip = s.sections.back();
  Vec3 out = s.vertical ? Vec3{0, 0, 1} : Vec3{0, side, 0};
  Vec3 c = tip.lead + Vec3{0.4 * tip.chord, 0, 0};
  c.y *= side;
  fan(c, rows.back(), out, material);
}

// Turns a profile about an axis parallel to x. radius gets the share of the length, 0 at the front
// and 1 at the back, and is called only during this call, so it may refer to the caller's locals.
// Both ends stay open unless the profile closes them or the caller adds a fan.
void Portrait::lathe(Vec3 front, double length, const std::function<double(double)>& radius,
                     int material, int steps) {
  const int around = 28;
  std::vector<std::vector<Vec3>> rows;
  std::vector<Vec3> centres;
  for (int i = 0; i <= steps; ++i) {
    double u = static_cast<double>(i) / steps;
    double r = radius(u);
    std::vector<Vec3> ring;
    for (int j = 0; j < around; ++j) {
      double a = 2 * kPi * j / around;
      ring.push_back(front + Vec3{u * length, r * std::sin(a), r * std::cos(a)});
    }
    rows.push_back(ring);
    centres.push_back(front + Vec3{u * length, 0, 0});
  }
  grid(rows, centres, material, true);
}

void Portrait::box(const std::vector<Vec3>& c, int material) {
  // Corners: front top left, front top right, front bottom right, front bottom left, then the back.
  const int faces[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 5, 1, 0},
                           {3, 2, 6, 7}, {4, 0, 3, 7}, {1, 5, 6, 2}};
  for (int face = 0; face < 6; ++face) {
    const int* f = faces[face];
    // Each face has its own four vertices with one normal, which keeps the box's edges hard.
    Vec3 n = normalized(cross(c[f[1]] - c[f[0]], c[f[3]] - c[f[0]]));
    Vec3 mid = (c[0] + c[6]) * 0.5;
    // Corners 0 and 6 are diagonally opposite, so their midpoint lies inside and shows which way
    // is out.
    if (dot(n, c[f[0]] - mid) < 0) n = n * -1;
    Vertex v[4];
    for (int k = 0; k < 4; ++k) {
      v[k] = {place(c[f[k]]), turn(n)};
      outline_.push_back(v[k].position);
    }
    int m = face == 0 ? kDark : material;
    // Going on instead of returning lets all six faces reach the outline.
    if (measuring_) continue;
    raster_.triangle(v[0], v[1], v[2], m);
    raster_.triangle(v[0], v[2], v[3], m);
  }
}

// Box engines and roof intakes are finished within their cases. The remaining kinds share one cowl
// profile with different numbers, and then get a core or a pylon where they need one.
void Portrait::nacelle(const Nacelle& n) {
  switch (n.kind) {
    case Nacelle::kBox: {
      double x0 = n.front.x, x1 = n.front.x + n.length, y0 = n.front.y - n.radius,
             y1 = n.front.y + n.radius, zt = n.front.z + n.height, zb = n.front.z - n.height;
      // The lower lip starts 1.6 behind the upper one, so the mouth slopes back.
      box({{x0, y0, zt},
           {x0, y1, zt},
           {x0 + 1.6, y1, zb},
           {x0 + 1.6, y0, zb},
           {x1, y0, zt},
           {x1, y1, zt},
           {x1 - 0.2, y1, zb + 0.3},
           {x1 - 0.2, y0, zb + 0.3}},
          kCowl);
      return;
    }
    case Nacelle::kIntake: {
      // A fairing on the roof with the intake's dark mouth, running into the fin.
      Vec3 front = n.front;
      lathe(
          front, n.length,
          [&](double u) {
            // The radius widens from 0.92 to its full size over the first quarter, then narrows to
            // 0.65 at the back.
            return n.radius * (0.92 + 0.08 * std::min(u * 4, 1.0)) * (1 - 0.35 * u * u);
          },
          kPaint);
      std::vector<Vec3> ring;
      for (int j = 0; j < 28; ++j) {
        double a = 2 * kPi * j / 28;
        ring.push_back(front +
                       Vec3{0.02, 0.85 * n.radius * std::sin(a), 0.85 * n.radius * std::cos(a)});
      }
      // The disc's centre lies deeper than its ring, which makes the mouth a shallow hollow.
      fan(front + Vec3{0.3, 0, 0}, ring, {-1, 0, 0}, kDark);
      return;
    }
    default:
      break;
  }
  bool old = n.kind == Nacelle::kJet, prop = n.kind == Nacelle::kProp;
  // A fan's cowl covers only the first 0.86 of the length and leaves the rest to the core.
  double body = old || prop ? 1.0 : 0.86;
  auto radius = [&](double u) {
    // From here u is a share of the whole nacelle, so shortening the cowl cuts the profile off
    // instead of squeezing it.
    u *= body;
    // The pieces meet without a step: at u = 0.15 the nose reaches 0.55 + 0.45 = 1, and the tail
    // falls from 1 to 0.25.
    if (prop)
      return n.radius * (u < 0.15 ? 0.55 + 3 * u : u < 0.6 ? 1.0 : 1.0 - 0.75 * (u - 0.6) / 0.4);
    double lip = old ? 0.78 : 0.9, widest = old ? 0.25 : 0.32, end = old ? 0.55 : 0.72;
    if (u < widest) {
      // A quarter of an ellipse, from lip at the front to 1 at the widest place, where it runs
      // level into the taper.
      double s = u / widest;
      return n.radius * (lip + (1 - lip) * std::sqrt(1 - (1 - s) * (1 - s)));
    }
    return n.radius * (1 - (1 - end) * std::pow((u - widest) / (1 - widest), 1.6));
  };
  lathe(n.front, n.length * body, radius, kCowl);
  // The intake: a dark disc set in the lip.
  std::vector<Vec3> ring;
  for (int j = 0; j < 28; ++j) {
    double a = 2 * kPi * j / 28;
    double r = radius(0) * 0.97;
    ring.push_back(n.front + Vec3{0.01, r * std::sin(a), r * std::cos(a)});
  }
  // A propeller engine gets the same disc in the cowl's own colour, so its front looks closed.
  fan(n.front + Vec3{0.25 * n.radius, 0, 0}, ring, {-1, 0, 0}, prop ? kCowl : kDark);
  if (!old && !prop) {
    // The core starts at 0.84 of the length, a little inside the cowl's end at 0.86, so no gap
    // shows between them. Its last part is a cone that closes to a point.
    Vec3 core = n.front + Vec3{0.84 * n.length, 0, 0};
    lathe(
        core, 0.18 * n.length, [&](double u) { return n.radius * (0.56 - 0.16 * u); }, kNozzle, 4);
    lathe(
        core + Vec3{0.18 * n.length, 0, 0}, 0.3 * n.radius,
        [&](double u) { return n.radius * 0.3 * (1 - u); }, kNozzle, 4);
  }
  // The pylon to the wing or the body.
  double top = n.front.z + 0.6 * n.radius;
  if (n.kind == Nacelle::kFan || n.kind == Nacelle::kJet) {
    // A mount more than half a radius above the axis means a wing overhead; otherwise the engine
    // hangs on the body's side.
    bool onWing = n.mount.z > n.front.z + n.radius * 0.5;
    // Half the pylon's thickness, never under 0.12 so that small engines keep a visible one.
    double w = std::max(0.12, 0.12 * n.radius);
    if (onWing) {
      double x0 = n.front.x + 0.3 * n.length, x1 = n.mount.x + 0.3 * n.length;
      double y = n.front.y;
      box({{x0, y - w, n.mount.z + 0.1},
           {x0, y + w, n.mount.z + 0.1},
           {x0, y + w, top},
           {x0, y - w, top},
           {x1, y - w, n.mount.z + 0.1},
           {x1, y + w, n.mount.z + 0.1},
           {x1, y + w, top - 0.3 * n.radius},
           {x1, y - w, top - 0.3 * n.radius}},
          kMetal);
    } else if (n.front.y != 0) {
      double x0 = n.front.x + 0.35 * n.length, x1 = n.front.x + 0.75 * n.length;
      double y0 = n.front.y, y1 = n.mount.y, z = n.front.z;
      box({{x0, y1, z + w * 2},
           {x0, y0, z + w * 2},
           {x0, y0, z - w * 2},
           {x0, y1, z - w * 2},
           {x1, y1, z + w * 2},
           {x1, y0, z + w * 2},
           {x1, y0, z - w * 2},
           {x1, y1, z - w * 2}},
          kMetal);
    }
  }
}

// Called after both passes, so measuring_ is already false and the spinner is really drawn. The
// discs take no part in the framing.
void Portrait::propeller(const Propeller& p) {
  lathe(
      p.hub - Vec3{0.5, 0, 0}, 0.8, [](double u) { return 0.42 * std::sqrt(u); }, kSpinner, 6);
  // The turning blades: a faint disc with a brighter blur where the blades are.
  const int n = 48;
  Light tint = linear(kit_.colour("card"));
  for (int j = 0; j < n; ++j) {
    double a = 2 * kPi * j / n, b = 2 * kPi * (j + 1) / n;
    auto at = [&](double r, double t) {
      return place(p.hub + Vec3{0, r * std::sin(t), r * std::cos(t)});
    };
    // The cosine peaks once per blade, every 90 degrees with four blades. Squared, it takes the
    // glaze from 0.08 between the blades to 0.2 on them.
    double blade = 0.5 + 0.5 * std::cos(p.blades * (a + 0.3));
    raster_.glaze(place(p.hub), at(p.radius, a), at(p.radius, b), tint,
                  0.08 + 0.12 * blade * blade);
  }
}

bool Portrait::onWindow(Vec3 p, Vec3 n) const {
  // Faces that look mostly up, down, forward or back carry no windows, even at a window's height.
  if (std::abs(n.y) < 0.25) return false;
  for (const auto& row : a_.windows()) {
    if (std::abs(p.z - row.z) > row.height / 2) continue;
    // Needs the row's centres in rising order. It finds the first window whose right half could
    // still hold the point: with centres 5.0 and 5.5 and a width of 0.3, x = 5.6 searches from
    // 5.45 and finds 5.5, which is 0.1 away and a hit.
    auto it = std::lower_bound(row.xs.begin(), row.xs.end(), p.x - row.width / 2);
    if (it == row.xs.end() || std::abs(*it - p.x) > row.width / 2) continue;
    // Rounded corners.
    double dx = std::abs(*it - p.x) / (row.width / 2),
           dz = std::abs(p.z - row.z) / (row.height / 2);
    // With fourth powers the shape is nearly a rectangle: 0.8 of the way to both edges is inside
    // (0.82), 0.9 is outside (1.31).
    if (dx * dx * dx * dx + dz * dz * dz * dz <= 1) return true;
  }
  return false;
}

// Tests the point in the side view only, by counting the polygon's edges crossed on one side of
// it; an odd count means inside. As y is not looked at, both sides of the nose get the same glass.
bool Portrait::onWindscreen(Vec3 p) const {
  const auto& poly = a_.windscreen();
  if (p.x > a_.noseLength() * 1.2) return false;
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec3 &a = poly[i], &b = poly[j];
    // The first comparison also rules out level edges, whose height difference would be a zero
    // divisor.
    if ((a.z > p.z) != (b.z > p.z) && p.x < (b.x - a.x) * (p.z - a.z) / (b.z - a.z) + a.x)
      inside = !inside;
  }
  return inside;
}

// How much a point lies on a door's outline (0 none, 1 on it).
double Portrait::doorLine(Vec3 p) const {
  const double line = 0.045;
  auto edge = [&](const Door& d) {
    // dx is the distance from the nearer upright edge, negative between the two edges.
    double dx = std::abs(p.x - d.x) - d.width / 2, z0 = d.bottom, z1 = d.bottom + d.height;
    bool nearSide = std::abs(dx) < line && p.z > z0 && p.z < z1;
    bool nearTop = std::abs(p.x - d.x) < d.width / 2 &&
                   (std::abs(p.z - z0) < line || std::abs(p.z - z1) < line);
    return nearSide || nearTop;
  };
  for (const Door& d : a_.doors())
    if (edge(d)) return 1;
  // A width of 0 stands for a model without a cargo door.
  if (a_.cargoDoor().width > 0 && edge(a_.cargoDoor())) return 1;
  return 0;
}

// Gives the light leaving one visible point: the material's own colour and pattern first, then the
// same moon, sky and city light for all materials. It relies on the attitude, middle_ and key_
// that draw() has set.
Light Portrait::shade(const Fragment& f) const {
  const Palette& pal = kit_.palette;
  Vec3 p = f.position, n = f.normal;
  // Back into the airframe's own frame for the paint's patterns.
  double cp = std::cos(-pitch_), sp = std::sin(-pitch_), cb = std::cos(-bank_),
         sb = std::sin(-bank_);
  // Undoes place(), bank first and then pitch, but returns the offset from middle_ rather than the
  // point.
  auto unplace = [&](Vec3 q) {
    Vec3 r = q - middle_;
    Vec3 s{r.x, r.y * cb - r.z * sb, r.y * sb + r.z * cb};
    return Vec3{s.x * cp + s.z * sp, s.y, -s.x * sp + s.z * cp};
  };
  // The point gets middle_ added back. The normal gets it added beforehand, so that the
  // subtraction inside cancels out.
  Vec3 local = middle_ + unplace(p), ln = unplace(middle_ + n);
  Light albedo{0.7, 0.7, 0.7};
  Light glow;
  double gloss = 0.35, shine = 40;
  const double d = a_.spec().body, L = a_.spec().length;
  Light white = linear(mix(pal["card"], pal["white"], 0.4)),
        blue = linear(mix(pal["raised"], pal["glow"], 0.12));
  switch (f.material) {
    case kPaint: {
      // A blue belly sweeping up towards the tail into the fin's blue.
      double u = std::clamp((local.x - 0.55 * L) / (0.42 * L), 0.0, 1.0);
      // The edge lies 0.4 of the body's depth above the belly up to 0.55 L, then climbs as a
      // square: 0.575 at 0.76 L and 1.1 from 0.97 L on.
      double line = a_.belly() + d * (0.4 + 0.7 * u * u);
      albedo = local.z < line ? blue : white;
      // A thin glowing line along the edge of the blue.
      if (std::abs(local.z - line) < 0.035 * d)
        glow = linear(pal["glow"]) * 0.35, albedo = linear(pal["glow"]) * 0.3;
      // The windscreen goes before the windows, so a point in both counts as windscreen.
      if (onWindscreen(local)) {
        albedo = linear(pal["ink"]);
        gloss = 1.2, shine = 90;
        glow = linear(pal["glow"]) * 0.05;
      } else if (onWindow(local, ln)) {
        // With no albedo a window takes no diffuse light, so its lamp light looks the same on the
        // moonlit and the dark side.
        albedo = {0, 0, 0};
        glow = linear(mix(pal["amber"], pal["white"], 0.35)) * 1.6;
      }
      // Applied last, so a door's outline darkens whichever colour lies beneath it.
      if (doorLine(local) > 0) albedo = albedo * 0.45;
      break;
    }
    case kFinPaint:
      albedo = blue;
      gloss = 0.45;
      break;
    case kMetal:
      albedo = linear(mix(pal["slate"], pal["card"], 0.45));
      gloss = 0.6, shine = 30;
      break;
    case kCowl:
      albedo = linear(mix(pal["card"], pal["slate"], 0.15));
      gloss = 0.7, shine = 50;
      break;
    case kDark:
      albedo = linear(pal["ink"]) * 0.6;
      gloss = 0.2;
      break;
    case kNozzle:
      albedo = linear(mix(pal["slate-dark"], pal["ink"], 0.4));
      gloss = 0.5, shine = 20;
      break;
    case kSpinner:
      albedo = linear(pal["card"]);
      gloss = 0.8;
      break;
    default:
      break;
  }
  Vec3 v = normalized(raster_.eye() - p);
  if (dot(n, v) < 0 && f.material != kPaint) n = n * -1;  // thin surfaces seen from behind
  Light moon = linear(mix(pal["white"], pal["glow"], 0.12)) * 1.8;
  Light sky = linear(mix(pal["raised"], pal["glow"], 0.2)) * 0.35;
  Light city = linear(mix(pal["amber-deep"], pal["raised"], 0.3)) * 0.3;
  double diffuse = std::max(0.0, dot(n, key_));
  // 1 for a face looking straight up, lit by the sky alone, and 0 for one looking down, lit by the
  // city.
  double up = 0.5 + 0.5 * n.z;
  Light ambient = sky * up + city * (1 - up);
  Vec3 h = normalized(key_ + v);
  double specular = gloss * std::pow(std::max(0.0, dot(n, h)), shine);
  // Grows only where the surface turns edge-on to the eye, which draws a thin bright contour
  // against the night.
  double rim = std::pow(1 - std::max(0.0, dot(n, v)), 4);
  Light cyan = linear(pal["glow"]);
  return albedo * (moon * diffuse + ambient) + moon * specular + cyan * (0.55 * rim) + glow;
}

// Sets the attitude and light, then the camera, then measures and draws, and last stacks the
// layers in the SVG. The order matters: place() needs the attitude, the framing needs the outline,
// and later SVG elements cover earlier ones.
void Portrait::draw() {
  const AircraftSpec& spec = a_.spec();
  const double L = spec.length;
  middle_ = {L * 0.5, 0, a_.belly() + a_.roof() * 0};
  middle_.z = (a_.belly() + a_.roof()) / 2;
  // Level, a little banked; the moon high on its right.
  pitch_ = 0;
  bank_ = 4 * kPi / 180;
  key_ = normalized({0.6, 0.5, 0.8});

  // Seen from above its left front, over the city far below; the camera turns so that the body
  // runs up the tall picture, the nose to the lower left.
  double az = 35 * kPi / 180, el = 35 * kPi / 180;
  // A unit vector from the aircraft to the eye: 35 degrees round from the nose towards the left,
  // and 35 degrees up.
  Vec3 dir{-std::cos(az) * std::cos(el), -std::sin(az) * std::cos(el), std::sin(el)};
  double distance = 4.5 * std::max(L, spec.span);
  Vec3 eye = middle_ + dir * distance;
  auto slant = [&] {
    Vec3 nose = raster_.project(place({0, 0, a_.widest(0)}));
    Vec3 tail = raster_.project(place({L, 0, a_.widest(L)}));
    return std::atan2(tail.y - nose.y, tail.x - nose.x);  // 0: level, the nose on the left
  };
  const double climb = -70 * kPi / 180, fov = 0.3;
  // A first look without roll, so that slant() can measure how the body lies in the picture.
  raster_.look(eye, middle_, {0, 0, 1}, fov, 0);
  double roll = slant() - climb;
  raster_.look(eye, middle_, {0, 0, 1}, fov, roll);
  // If the body missed the wanted slant, the roll went the wrong way round, and the opposite sign
  // is taken.
  if (std::abs(slant() - climb) > 0.01) raster_.look(eye, middle_, {0, 0, 1}, fov, roll = -roll);

  // The airframe is measured first, to fill the picture with it, then drawn.
  for (int pass = 0; pass < 2; ++pass) {
    measuring_ = pass == 0;
    // Has to stand between the passes: it needs the complete outline, and the triangles need the
    // final camera.
    if (pass == 1) raster_.frame(outline_, 26, 40);
    fuselage();
    for (double side : {-1.0, 1.0}) {
      surface(a_.wing(), side, kMetal);
      // A model may have no tailplane, and surface() reads the last section without checking for
      // one.
      if (!a_.tailplane().sections.empty()) surface(a_.tailplane(), side, kMetal);
      for (const Surface& t : a_.tipSurfaces()) surface(t, side, kFinPaint);
    }
    surface(a_.fin(), 1, kFinPaint);
    for (const Nacelle& n : a_.nacelles()) nacelle(n);
  }
  for (const Propeller& p : a_.propellers()) propeller(p);

  background();
  std::vector<uint8_t> pixels = raster_.resolve([&](const Fragment& f) { return shade(f); }, 1.35);
  Svg& svg = kit_.svg;
  std::string png = encodePng(int(svg.width()), int(svg.height()), pixels);
  // The aircraft, and its shadow on the haze far below, which sets it off the lights.
  std::string uri = dataUriOfBytes(png), shadow = svg.id("f");
  svg.def(
      fmt::format("<filter id=\"{}\" x=\"0\" y=\"0\" width=\"{}\" height=\"{}\" "
                  "filterUnits=\"userSpaceOnUse\"><feGaussianBlur in=\"SourceAlpha\" "
                  "stdDeviation=\"7\"/><feOffset dx=\"10\" dy=\"16\"/><feComponentTransfer>"
                  "<feFuncA type=\"linear\" slope=\"0.7\"/></feComponentTransfer></filter>",
                  shadow, num(svg.width()), num(svg.height())));
  // The filter passes on only the blurred, shifted alpha, so this copy shows as a shadow and the
  // picture itself follows on top.
  svg.add(fmt::format("<image width=\"{}\" height=\"{}\" href=\"{}\" filter=\"url(#{})\"/>",
                      num(svg.width()), num(svg.height()), uri, shadow));
  svg.add(fmt::format("<image width=\"{}\" height=\"{}\" href=\"{}\"/>", num(svg.width()),
                      num(svg.height()), uri));
  lights();
}

void Portrait::background() {
  Svg& svg = kit_.svg;
  const double W = svg.width(), H = svg.height();
  const Palette& pal = kit_.palette;
  // A city at night far below: dark ground, a river, streets of lights and scattered windows,
  // softened by the height and the haze.
  svg.add(fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(W), num(H),
                      kit_.gradient(mix(pal["ground"], pal["panel"], 0.5),
                                    mix(pal["panel"], pal["raised"], 0.35))));
  // A fixed seed gives the same city on every run. All the draws share one sequence, so adding or
  // removing one changes everything after it.
  unsigned seed = 20240607;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8 & 0xFFFF) / 65535.0;
  };
  // The streets: a grid turned across the picture, denser where the town's centre is.
  const double turn = 24 * kPi / 180, c = std::cos(turn), sn = std::sin(turn);
  const double cx = W * 0.62, cy = H * 0.58;
  // 1 at the town's centre, falling off smoothly on all sides.
  auto density = [&](double x, double y) {
    double dx = (x - cx) / W, dy = (y - cy) / H;
    return std::exp(-(dx * dx * 3.5 + dy * dy * 2.2));
  };
  std::string streets, dots;
  const double pitch = 26;
  for (int i = -24; i <= 24; ++i) {
    for (int axis = 0; axis < 2; ++axis) {
      for (int j = -24; j < 24; ++j) {
        if (next() < 0.35) continue;  // not every block's side is lit
        double a = i * pitch, b0 = j * pitch, b1 = (j + 1) * pitch;
        // u is the street's fixed coordinate and v runs along it. Swapping them by axis lets one
        // loop make both directions before the grid is turned.
        auto at = [&](double u, double v) {
          double x = axis ? v : u, y = axis ? u : v;
          return std::pair<double, double>{cx + x * c - y * sn, cy + x * sn + y * c};
        };
        auto [x0, y0] = at(a, b0);
        auto [x1, y1] = at(a, b1);
        double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        // The untilted grid reaches 24 * 26 = 624 units each way, so pieces well outside the
        // picture are dropped before they cost any output.
        if (mx < -pitch || mx > W + pitch || my < -pitch || my > H + pitch) continue;
        double dens = density(mx, my);
        // At the centre the limit is 1.15 and every piece stays; far out only about a quarter do.
        if (next() > 0.25 + 0.9 * dens) continue;
        streets +=
            fmt::format("<path d=\"M{} {} L{} {}\" stroke-opacity=\"{}\"/>", num(x0), num(y0),
                        num(x1), num(y1), num((0.05 + 0.3 * dens) * (0.5 + next())));
        // Lamps along the street.
        for (int k = 0; k < 4; ++k) {
          // One lamp falls at random in each quarter of the piece, so lamps are uneven but do not
          // bunch up.
          double t = (k + next()) / 4;
          dots += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill-opacity=\"{}\"/>",
                              num(x0 + (x1 - x0) * t), num(y0 + (y1 - y0) * t),
                              num(0.7 + next() * 0.9), num(0.3 + 0.6 * dens * next()));
        }
      }
    }
  }
  std::string soft = kit_.blur(0.9);
  svg.add(fmt::format("<g stroke=\"{}\" stroke-width=\"1.1\" filter=\"{}\">{}</g>",
                      pal.hex("amber-deep"), soft, streets));
  svg.add(
      fmt::format("<g fill=\"{}\" filter=\"{}\">{}</g>", pal.hex("amber"), kit_.blur(0.6), dots));
  // Windows of tall buildings, white and cool, in the middle of the town.
  std::string windows;
  for (int i = 0; i < 260; ++i) {
    double x = next() * W, y = next() * H;
    // Points are spread evenly and then kept with the density as their chance, which gathers them
    // in the town.
    if (next() > density(x, y)) continue;
    windows += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill-opacity=\"{}\"/>", num(x),
                           num(y), num(0.6 + next()), num(0.3 + 0.5 * next()));
  }
  svg.add(
      fmt::format("<g fill=\"{}\" filter=\"{}\">{}</g>", pal.hex("card"), kit_.blur(0.5), windows));
  // A river winding through, dark, with a faint sheen.
  std::string river =
      fmt::format("M{} {} C{} {} {} {} {} {} S{} {} {} {}", num(-20), num(H * 0.22), num(W * 0.3),
                  num(H * 0.3), num(W * 0.2), num(H * 0.55), num(W * 0.5), num(H * 0.68),
                  num(W * 0.95), num(H * 0.8), num(W + 30), num(H * 1.02));
  svg.add(
      fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"34\" "
                  "stroke-linecap=\"round\" filter=\"{}\"/>",
                  river, pal.hex("ground"), kit_.blur(3)));
  // The sheen follows the same path as the dark river but is narrower, so it stays inside the
  // banks.
  svg.add(
      fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.12\" "
                  "stroke-width=\"10\" filter=\"{}\"/>",
                  river, pal.hex("glow"), kit_.blur(4)));
  // The haze between, and a darker edge all round.
  svg.add(fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"{}\" fill-opacity=\"0.35\"/>",
                      num(W), num(H), pal.hex("panel")));
  std::string edge = svg.id("v");
  svg.def(fmt::format(
      "<radialGradient id=\"{}\" cx=\"0.5\" cy=\"0.5\" r=\"0.75\"><stop offset=\"0.55\" "
      "stop-color=\"{}\" stop-opacity=\"0\"/><stop offset=\"1\" stop-color=\"{}\" "
      "stop-opacity=\"0.85\"/></radialGradient>",
      edge, pal.hex("ground"), pal.hex("ground")));
  svg.add(
      fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"url(#{})\"/>", num(W), num(H), edge));
}

void Portrait::lights() {
  Svg& svg = kit_.svg;
  const Palette& pal = kit_.palette;
  const AircraftSpec& spec = a_.spec();
  Section tip = a_.wing().sections.back();
  struct Lamp {
    Vec3 at;
    Rgb colour;
    double size;
  };
  Vec3 leftTip = tip.lead + Vec3{0.3 * tip.chord, 0, 0};
  // The section describes the right wing, so y is negated for the left tip. Both lamps sit 0.1
  // outside the wing.
  leftTip.y = -leftTip.y - 0.1;
  Vec3 rightTip = tip.lead + Vec3{0.3 * tip.chord, 0.1, 0};
  const Section& fin = a_.fin().sections.back();
  std::vector<Lamp> lamps{
      {leftTip, pal["loss"], 1},
      {rightTip, pal["gain"], 1},
      {{spec.length * 0.45, 0, a_.top(spec.length * 0.45) + 0.15}, pal["loss"], 0.8},
      {{fin.lead.x + fin.chord * 0.9, 0, fin.lead.z}, pal["white"], 0.8},
  };
  for (const Lamp& l : lamps) {
    // Lamps are given in airframe coordinates and must be placed like the surfaces before the
    // raster can test or project them.
    Vec3 w = place(l.at);
    if (!raster_.visible(w)) continue;
    Vec3 s = raster_.project(w);
    svg.add(
        fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" fill-opacity=\"0.55\" "
                    "filter=\"{}\"/>",
                    num(s.x), num(s.y), num(7 * l.size), hex(l.colour), kit_.blur(4)));
    // A small, nearly white core over the wide halo makes the lamp look brighter than its colour.
    svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(s.x), num(s.y),
                        num(1.6 * l.size), hex(mix(l.colour, pal["white"], 0.6))));
  }
}

}  // namespace

void aircraftPortrait(Kit& kit, const Params& params) {
  // The portrait keeps a reference to this airframe, so it must be a named local that lives until
  // draw() returns.
  Airframe airframe(AircraftSpec::read(params));
  Portrait(kit, airframe).draw();
}

}  // namespace vantorra::art
