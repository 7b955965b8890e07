#pragma once

#include <string>

#include "Palette.h"
#include "Shapes.h"
#include "Svg.h"

namespace vantorra::art {

// Writes filled and stroked shapes into a picture, in groups that move, turn, scale and clip.
class Canvas {
 public:
  // `bold` widens strokes, for the small forms of a family.
  Canvas(Svg& svg, double bold) : svg_(svg), bold_(bold) {}

  double bold() const { return bold_; }
  void fill(const Path& path, Rgb colour, double opacity = 1);
  void stroke(const Path& path, Rgb colour, double width, double opacity = 1,
              const char* cap = "round", const char* join = "round");
  // A group with an SVG transform ("translate(...) rotate(...)"); every open needs a close.
  void open(const std::string& transform);
  void openClip(const Path& path);
  void close();

 private:
  Svg& svg_;
  double bold_;
};

// "translate(x y) rotate(a) scale(s)" for a group drawn about the origin.
std::string placed(Point at, double scale = 1, double degrees = 0, bool mirrored = false);

// The colours an emblem is drawn in: its main colour, a second one, the plate's (for cuts into
// the emblem) and a shade between main colour and plate (for faces turned away).
struct Look {
  Rgb ink, accent, plate, shade;
};

// The emblems of the company family. Each draws about the origin within a radius of 30 points,
// in one of its `variants`.
struct Motif {
  const char* name;
  int variants;
  void (*draw)(Canvas&, const Look&, int variant);
};
const std::vector<Motif>& companyMotifs();

// The centres of the alliance family's seals: networks, links and meetings.
const std::vector<Motif>& allianceMotifs();

}  // namespace vantorra::art
