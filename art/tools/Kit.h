#pragma once

#include <string>
#include <vector>

#include "Icons.h"
#include "Palette.h"
#include "Svg.h"

namespace vantorra::art {

enum class State { kNormal, kPressed, kSelected, kDisabled };
State stateNamed(const std::string& name);  // normal, pressed, selected, disabled

// The two ends of a face's vertical gradient.
struct Tone {
  Rgb top, bottom;
};

// The shared drawing of every picture: faces, panels, bands, cards, shadows and icons, in the
// palette's colours. Parts combine these; none draws a control its own way.
class Kit {
 public:
  static constexpr double kCorner = 8;  // controls and panels
  static constexpr double kPad = 4;     // room around a control for its shadow and glow

  Kit(Svg& svg, const Palette& palette, Icons& icons) : svg(svg), palette(palette), icons(icons) {}

  Rgb colour(const std::string& name) const { return palette[name]; }
  // Faces: amber (main action), slate (second action), raised, panel, ground, gain, loss, glow.
  Tone tone(const std::string& name) const;

  // A vertical gradient from top to bottom; returns "url(#id)".
  std::string gradient(Rgb top, Rgb bottom, double topOpacity = 1, double bottomOpacity = 1);
  // A Gaussian blur as a filter; returns "url(#id)".
  std::string blur(double deviation);
  // The shape as a clip path; returns "url(#id)".
  std::string clip(Box b, double radius);

  void shadow(Box b, double radius, double blur, double dy, double opacity);
  void glow(Box b, double radius, double blur, Rgb colour, double opacity);
  // A gradient face with a darker rim, a one-point light top edge and a faint gloss.
  void face(Box b, double radius, Tone tone, double light = 0.7);
  // A face pressed in: darker, lit from below, shaded along its top.
  void pressedFace(Box b, double radius, Tone tone);
  // A control in one of its states, drawn inside `b` (the shadow and glow fall around it).
  void control(Box b, Tone tone, State state, double radius = kCorner);
  // The hub's instrument face, standing over the map: a dark bezel with a ring of light in `rim`
  // around a glass face (round when `radius` is half the side). Pressed, the face sinks and
  // darkens and the ring dims. Returns the glass face inside the bezel.
  Box instrument(Box b, double radius, bool pressed, Rgb rim);
  // A symbol lit from behind: a soft halo of `halo` under the drawing in `colour`.
  void litIcon(const std::string& name, double cx, double cy, double size, Rgb colour, Rgb halo,
               double haloOpacity);
  // A panel of the ground, panel or raised family: soft gradient, hairline, light top edge.
  void panel(Box b, const std::string& toneName, double radius = kCorner, bool dropShadow = true);
  // A band across a panel (a header), clipped to the panel's corners, with a glowing lower rule.
  void band(Box panel, double radius, double top, double bottom, const std::string& toneName);
  // A strip of colour along a panel's top, which tells the kinds of panel apart.
  void accent(Box panel, double radius, Rgb colour, double height = 3);
  // Corner marks around an area, like a sight's.
  void brackets(Box b, double length, double opacity);
  // A light card under dark text.
  void card(Box b, double radius = kCorner);
  // A dark well let into a panel (a text area, a slider's track).
  void well(Box b, double radius);
  void rule(double x1, double y1, double x2, double y2, double opacity = 0.25);
  // Round badge with an icon, in an accent colour.
  void badge(const std::string& icon, double cx, double cy, double radius, Rgb accent);
  void icon(const std::string& name, double cx, double cy, double size, Rgb colour);
  // A committed picture of the resource folder (such as a world map tile) as a data address,
  // read and noted for the build's dependency list; throws without a resource folder.
  std::string committedPicture(const std::string& name);

  Svg& svg;
  const Palette& palette;
  Icons& icons;
  // The source tree's resources, whose committed pictures some parts build on; may be empty.
  std::string resources;
  std::vector<std::string> picturesRead;
};

}  // namespace vantorra::art
