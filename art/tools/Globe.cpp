/*
 * Projects places on a sphere to flat picture points and builds line paths that break off where
 * the globe hides them. Both graticule and route sample their curves, pass each sample through
 * project, and feed the point with its visibility to a fresh Runs.
 */
#include "Globe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantorra::art {

namespace {

struct Vector {
  double x, y, z;
};

constexpr double kDegree = std::numbers::pi / 180;

Vector onSphere(double longitude, double latitude) {
  double lon = longitude * kDegree, lat = latitude * kDegree;
  return {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
}

// Collects the visible runs of a line sampled point by point.
class Runs {
 public:
  // A hidden point only ends the run, so the next visible one starts a new stroke instead of a
  // chord across the gap.
  void add(Point p, bool visible) {
    if (visible) {
      if (open_) {
        path_.line(p);
      } else {
        path_.move(p);
      }
    }
    open_ = visible;
  }
  const Path& path() const { return path_; }

 private:
  Path path_;
  bool open_ = false;
};

}  // namespace

Point Globe::project(double longitude, double latitude, double lift, bool* visible) const {
  Vector v = onSphere(longitude + spin, latitude);
  double t = tilt * kDegree, scale = 1 + lift;
  // Turns the sphere about the picture's horizontal axis: at tilt 20 the north pole gets y 0.94
  // and z 0.34, inside the rim on the near side.
  double y = (v.y * std::cos(t) - v.z * std::sin(t)) * scale;
  double z = (v.y * std::sin(t) + v.z * std::cos(t)) * scale;
  double x = v.x * scale;
  // Behind the globe only where the disc covers it: raised points beyond the rim still show.
  if (visible) *visible = z >= 0 || x * x + y * y > 1;
  return {centre.x + radius * x, centre.y - radius * y};
}

Path Globe::graticule(double step) const {
  Path out;
  const double sample = 3;
  for (double lon = 0; lon < 360; lon += step) {
    Runs runs;
    for (double lat = -90; lat <= 90; lat += sample) {
      bool visible = false;
      Point p = project(lon, lat, 0, &visible);
      runs.add(p, visible);
    }
    out.add(runs.path());
  }
  // The poles are left out, as a parallel there is a single point: step 30 gives -60 to 60.
  for (double lat = -90 + step; lat < 90; lat += step) {
    Runs runs;
    for (double lon = 0; lon <= 360; lon += sample) {
      bool visible = false;
      Point p = project(lon, lat, 0, &visible);
      runs.add(p, visible);
    }
    out.add(runs.path());
  }
  return out;
}

Path Globe::route(Point from, Point to, double lift, double share) const {
  Vector a = onSphere(from.x, from.y), b = onSphere(to.x, to.y);
  // Rounding can push the dot product just past 1, where acos would give NaN.
  double angle = std::acos(std::clamp(a.x * b.x + a.y * b.y + a.z * b.z, -1.0, 1.0));
  Runs runs;
  const int samples = 48;
  for (int i = 0; i <= samples; ++i) {
    // The share scales t itself, so a partly drawn route keeps to the full route's arc: at 0.5 it
    // stops at the peak of the lift.
    double t = share * i / samples;
    // Spherical interpolation between the two places, then back to degrees.
    double wa = angle > 1e-9 ? std::sin((1 - t) * angle) / std::sin(angle) : 1 - t;
    double wb = angle > 1e-9 ? std::sin(t * angle) / std::sin(angle) : t;
    Vector v{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb};
    double lat = std::asin(std::clamp(v.y, -1.0, 1.0)) / kDegree;
    double lon = std::atan2(v.x, v.z) / kDegree;
    bool visible = false;
    Point p = project(lon, lat, lift * std::sin(std::numbers::pi * t), &visible);
    runs.add(p, visible);
  }
  return runs.path();
}

}  // namespace vantorra::art
