#pragma once

#include "Shapes.h"

namespace vantorra::art {

// A globe seen from afar, as the operations room's wall displays draw it: longitudes turned by
// `spin` degrees and the north pole tipped towards the viewer by `tilt` degrees.
struct Globe {
  Point centre;
  double radius = 100;
  double spin = 0;
  double tilt = 20;

  // Where a place (degrees east, degrees north) lies in the picture, `lift` radii above the
  // ground. `visible` tells whether the globe hides it.
  Point project(double longitude, double latitude, double lift = 0, bool* visible = nullptr) const;
  // Meridians and parallels every `step` degrees: the parts on the near side.
  Path graticule(double step = 30) const;
  // The great circle between two places, raised by `lift` radii at its middle; the parts the
  // globe does not hide. `share` of it from the first place (0 to 1), for a route being drawn.
  Path route(Point from, Point to, double lift, double share = 1) const;
};

}  // namespace vantorra::art
