// The turn card, the status bar and the closing show of a channel: layered poster skies, the
// captain, the rank's laurel, the bonus plaque, the sweeping airliner and the studio's mark.
#include "Ending.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "Emblems.h"
#include "Globe.h"
#include "Paint.h"
#include "Shapes.h"

namespace vantorra::art {
namespace {

// Turns degrees into radians for std::sin and std::cos. The rotate() in an SVG transform takes
// plain degrees, so the factor must not be applied there; milkyWay uses both forms side by side.
constexpr double kDegree = std::numbers::pi / 180;

// Takes the fill as text, so it accepts a hex colour or the paint string that linear and radial
// return. It returns the markup without adding it to the picture: character and airplane collect
// such strings first and wrap them in one scaled group.
std::string pathElement(const Path& path, const std::string& fill, double opacity = 1) {
  return fmt::format("<path d=\"{}\" fill=\"{}\" fill-opacity=\"{}\"/>", path.str(), fill,
                     num(opacity));
}

// The same element for a plain colour, converted by hex and passed to the version above.
std::string pathElement(const Path& path, Rgb fill, double opacity = 1) {
  return pathElement(path, hex(fill), opacity);
}

// A soft round light: a halo and a brighter core.
void glowDot(Svg& svg, Point at, double r, Rgb colour, double opacity, double spread) {
  // The halo fades from 55% of the given opacity to nothing at r * spread: the tower's lamp,
  // radius 1.6 with spread 6, gets a halo of radius 9.6. A spread of zero or less leaves the bare
  // core.
  if (spread > 0) {
    svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(at.x), num(at.y),
                        num(r * spread),
                        radial(svg, {{0, colour, opacity * 0.55}, {1, colour, 0}})));
  }
  // Added after the halo so that it lies on top, and mixed half with white so that it reads as
  // brighter than its own glow.
  svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" fill-opacity=\"{}\"/>",
                      num(at.x), num(at.y), num(r), hex(mix(colour, Rgb{1, 1, 1}, 0.5)),
                      num(opacity)));
}

// --- the skies ------------------------------------------------------------------------------

enum class Far { kNone, kMountains, kSnowPeaks, kCity, kDunes, kIslands, kHills };
// The foreground, chosen apart from the background above. Landscape::draw paints it after the far
// layer, so it covers whatever reaches below the horizon.
enum class Near { kNone, kAirport, kSea, kDunes, kCity, kFields };
// The two moon forms share one halo in Landscape::light and differ in the disc. With kNone no
// light is drawn, and the sea puts its path of glints in the middle.
enum class Light { kNone, kSun, kMoon, kCrescent };

// One row of the table below. The rows are filled by position, so a field added or moved here
// shifts the values in them unless every row is changed too. The colour names are looked up when
// the sky is drawn, not when the table is built.
struct SkyLook {
  const char* top;
  const char* middle;
  const char* horizon;
  double middleMix;  // how far the middle colour leans to the horizon's
  Light light;
  // Centre and radius in the picture's points, y counted down from the top. They are zero in the
  // row that has no light.
  double lightX, lightY, lightRadius;
  // How many dots are scattered over the sky; zero skips the layer and its dice rolls.
  int stars;
  Far far;
  Near near;
  double cloud;   // opacity of the drifting clouds
  double column;  // darkness of the column behind the list
  bool aurora;
  bool lit;         // lit windows and lamps
  double horizonY;  // from the top
};

// One day round the world, then the last night at home. Colours are palette names.
const SkyLook kSkies[] = {
    {},  // 0 is the stage, drawn apart
    {"logo-night", "logo-navy", "logo-rose", 0.25, Light::kMoon, 880, 150, 30, 140, Far::kMountains,
     Near::kAirport, 0.18, 0.42, false, true, 470},
    {"logo-ocean", "logo-sky", "logo-gold", 0.35, Light::kSun, 760, 430, 44, 0, Far::kIslands,
     Near::kSea, 0.3, 0.5, false, false, 440},
    {"logo-sky", "logo-ice", "logo-sand", 0.4, Light::kSun, 250, 120, 36, 0, Far::kDunes,
     Near::kDunes, 0.2, 0.58, false, false, 450},
    {"logo-blue", "logo-sky", "logo-ice", 0.3, Light::kSun, 940, 96, 34, 0, Far::kCity, Near::kCity,
     0.45, 0.6, false, false, 480},
    {"logo-sky", "logo-ice", "logo-cream", 0.45, Light::kSun, 300, 220, 38, 0, Far::kHills,
     Near::kFields, 0.35, 0.58, false, false, 430},
    {"logo-plum", "logo-coral", "logo-sun", 0.4, Light::kSun, 620, 448, 70, 0, Far::kCity,
     Near::kAirport, 0.25, 0.5, false, true, 470},
    {"logo-night", "logo-violet", "logo-rose", 0.3, Light::kCrescent, 260, 130, 26, 90,
     Far::kIslands, Near::kSea, 0.15, 0.4, false, false, 450},
    {"ground", "logo-lagoon", "logo-pine", 0.35, Light::kNone, 0, 0, 0, 220, Far::kSnowPeaks,
     Near::kNone, 0, 0.35, true, false, 480},
    {"ground", "logo-navy", "amber-deep", 0.2, Light::kMoon, 210, 140, 34, 200, Far::kCity,
     Near::kAirport, 0.12, 0.38, false, true, 470},
    {"black", "logo-navy", "amber-deep", 0.15, Light::kMoon, 940, 120, 46, 320, Far::kMountains,
     Near::kAirport, 0.1, 0.3, false, true, 500},
};

// Paints one picture from back to front: each helper appends elements to the same Svg, and later
// elements cover earlier ones, so the order of calls is the depth of the scene. The helpers also
// share one dice_, so an extra roll in one layer changes what the later random layers of that
// picture get. It keeps references to the kit and its Svg, which must outlive it.
class Landscape {
 public:
  // The seed depends on the sky's number alone, which gives each sky its own: 7936 for sky 1,
  // 15855 for sky 2. Changing the formula rearranges the random stars, clouds and towers in every
  // sky that rolls for them.
  Landscape(Kit& kit, int number)
      : kit_(kit),
        svg_(kit.svg),
        dice_(7919u * static_cast<unsigned>(number) + 17),
        w_(kit.svg.width()),
        h_(kit.svg.height()) {}

  void draw(const SkyLook& look);
  void stage();

 private:
  // Hides the free function of the same name further down, which takes the kit as an argument.
  Rgb c(const std::string& name) const { return kit_.colour(name); }
  // Appends to the picture at once, so call order is drawing order. Inside this class the name
  // also hides the free add for points that starPiece uses.
  void add(const std::string& element) { svg_.add(element); }

  void sky(const SkyLook& look);
  void stars(int count, double below);
  void light(const SkyLook& look);
  void aurora();
  void milkyWay();
  void clouds(double opacity, Rgb tint);
  // base is the foot line and height the scale of the peaks above it. phase shifts the waves, so
  // that two ridges laid over each other don't run parallel, and rough weighs the finest wave.
  void ridge(double base, double height, double phase, double rough, Rgb colour, double opacity,
             bool snow = false);
  // haze dims the windows and so has an effect only when lit is true.
  void skyline(double base, double tallest, Rgb body, bool lit, double haze);
  void islands(double base, Rgb colour);
  void sea(double top, const SkyLook& look);
  void fields(double top);
  void airport(double base, bool lit);
  void departure();
  void column(double darkness);

  Kit& kit_;
  Svg& svg_;
  Dice dice_;
  double w_, h_;
};

// Fills the whole picture with a vertical gradient whose stops hang on the horizon. With the
// horizon at 480 in a picture 640 high, at is 0.75 and the stops fall at about 0.41, 0.64 and
// 0.75. Below the horizon it runs on toward the ground colour, for the parts the near layer leaves
// open.
void Landscape::sky(const SkyLook& look) {
  Rgb top = c(look.top), horizon = c(look.horizon);
  Rgb middle = mix(c(look.middle), horizon, look.middleMix);
  // Gradient stops are fractions of the height, while horizonY is in points. It must stay below 1
  // to keep the stops in rising order.
  double at = look.horizonY / h_;
  add(fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(w_), num(h_),
                  linear(svg_, {{0, top},
                                {at * 0.55, mix(top, middle, 0.7)},
                                {at * 0.85, middle},
                                {at, horizon},
                                {1, mix(horizon, c("ground"), 0.6)}})));
  // The horizon's glow, wide and low.
  add(fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"{}\"/>",
                  num(look.light == Light::kSun ? look.lightX : w_ * 0.5), num(look.horizonY),
                  num(w_ * 0.7), num(150), radial(svg_, {{0, horizon, 0.6}, {1, horizon, 0}})));
}

// Scatters dots between the top and the line `below`, denser and brighter toward the top.
void Landscape::stars(int count, double below) {
  Rgb white = c("white"), ice = mix(white, c("glow"), 0.3), warm = mix(white, c("amber"), 0.3);
  std::string dots;
  for (int i = 0; i < count; ++i) {
    // The power pulls the rolls toward zero and so toward the top: a roll of 0.25 becomes 0.125.
    // The same t dims the star further down.
    double t = std::pow(dice_.next(), 1.5);
    double x = dice_.in(0, w_), y = t * below;
    // A roll under 0.07 makes the star 1.7 times larger, which gives a few bright ones among the
    // many small.
    double r = dice_.in(0.4, 1.2) * (dice_.next() < 0.07 ? 1.7 : 1);
    // One roll picks the tint by thresholds: below 0.15 warm, from there to 0.5 icy, the rest
    // white.
    double roll = dice_.next();
    Rgb colour = roll < 0.15 ? warm : roll < 0.5 ? ice : white;
    // A star near the lower limit, with t close to 1, keeps about 30% of its rolled opacity, so
    // the stars thin out into the glow of the horizon.
    dots += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" fill-opacity=\"{}\"/>",
                        num(x), num(y), num(r), hex(colour),
                        num(std::clamp(dice_.in(0.35, 0.95) * (1 - t * 0.7), 0.1, 1.0)));
  }
  add("<g>" + dots + "</g>");
}

// Runs before the far and near layers, so a low light sinks behind them: the sun of sky 6 has its
// centre at 448 and radius 70, while the horizon is at 470. With Light::kNone neither branch runs.
void Landscape::light(const SkyLook& look) {
  Point at{look.lightX, look.lightY};
  double r = look.lightRadius;
  // A halo of six radii first, then the disc over it.
  if (look.light == Light::kSun) {
    Rgb core = mix(c("logo-sun"), c("white"), 0.45);
    add(fmt::format(
        "<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(at.x), num(at.y), num(r * 6),
        radial(svg_, {{0, c("logo-sun"), 0.55}, {0.35, c("amber"), 0.18}, {1, c("amber"), 0}})));
    add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(at.x), num(at.y),
                    num(r), linear(svg_, {{0, core}, {1, c("logo-sun")}})));
  } else if (look.light == Light::kMoon || look.light == Light::kCrescent) {
    Rgb face = mix(c("white"), c("amber"), 0.1);
    add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(at.x), num(at.y),
                    num(r * 4.5),
                    radial(svg_, {{0, face, 0.3}, {0.3, c("glow"), 0.08}, {1, c("glow"), 0}})));
    // The second circle given to crescent is nearly as large as the moon and shifted right and up.
    // For sky 7, with radius 26, it lies 11.7 right and 5.2 up with a radius of 23.92.
    if (look.light == Light::kCrescent) {
      add(pathElement(crescent(at, r, {at.x + r * 0.45, at.y - r * 0.2}, r * 0.92), face));
    } else {
      add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(at.x), num(at.y),
                      num(r),
                      linear(svg_, {{0, face}, {1, mix(face, c("slate"), 0.3)}}, 0.2, 0, 0.8, 1)));
      std::string seas;
      // Offsets and radii in units of the moon's radius, so the spots scale with it. For sky 10,
      // at (940, 120) with radius 46, the first spot is centred at (926.2, 108.5) with a radius of
      // about 12.9. All four lie wholly inside the disc, so they need no clip; a spot moved
      // outward might.
      const double spots[][3] = {
          {-0.3, -0.25, 0.28}, {0.2, -0.4, 0.18}, {0.35, 0.15, 0.3}, {-0.15, 0.4, 0.15}};
      for (const auto& s : spots)
        seas += circle({at.x + s[0] * r, at.y + s[1] * r}, s[2] * r).str();
      add(fmt::format("<path d=\"{}\" fill=\"{}\" fill-opacity=\"0.16\"/>", seas,
                      kit_.palette.hex("slate")));
    }
  }
}

// Curtains of green light over the snow, their folds drawn as soft vertical strokes.
void Landscape::aurora() {
  const Rgb green = c("gain"), mint = c("logo-mint");
  // Each further band hangs 40 points lower, swings wider and is fainter: hems around 250, 290 and
  // 330, amplitudes 40, 50 and 60, opacities 0.4, 0.32 and 0.24.
  for (int band = 0; band < 3; ++band) {
    double base = 250 + band * 40, amplitude = 40 + band * 10;
    std::string strokes;
    // The step equals the stroke width of 6, so neighbouring strokes join into a curtain. Starting
    // and ending 20 points outside the picture keeps the curtain's ends and their blur out of
    // sight.
    for (double x = -20; x < w_ + 20; x += 6) {
      // The hem's height: a long wave with a shorter one on it. The band number shifts both, so
      // the folds of the three curtains don't line up.
      double y =
          base + amplitude * std::sin(x * 0.006 + band * 1.7) + 18 * std::sin(x * 0.017 + band);
      // The inner bracket stays between 0 and 1, so the strokes are 90 to 150 points long.
      double length = 90 + 60 * (0.5 + 0.5 * std::sin(x * 0.011 + band * 2.3));
      // The upper end lies 8 points to the right of the hem, which gives the curtain its slant.
      strokes += fmt::format("M{} {}L{} {}", num(x), num(y), num(x + 8), num(y - length));
    }
    // Brightest at the curtain's hem, fading upward into the night.
    std::string paint =
        linear(svg_, {{0, mint, 0}, {0.7, band == 1 ? mint : green, 0.5}, {1, green, 0.9}});
    add(
        fmt::format("<path d=\"{}\" stroke=\"{}\" stroke-width=\"6\" fill=\"none\" "
                    "stroke-opacity=\"{}\" filter=\"{}\"/>",
                    strokes, paint, num(0.4 - band * 0.08), kit_.blur(3)));
  }
}

// The band of the galaxy across the last night's sky.
void Landscape::milkyWay() {
  // The glow is turned by an SVG transform, the dust below by hand. Both use 18 degrees about (w_
  // / 2, 220), so a change to the angle or the pivot has to be made in both.
  add(
      fmt::format("<g transform=\"rotate(-18 {} {})\"><ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" "
                  "ry=\"70\" fill=\"{}\" fill-opacity=\"0.16\" filter=\"{}\"/></g>",
                  num(w_ / 2), num(220), num(w_ / 2), num(220), num(w_ * 0.7),
                  kit_.palette.hex("logo-ice"), kit_.blur(40)));
  std::string dust;
  for (int i = 0; i < 260; ++i) {
    // Multiplying two rolls crowds v around zero, so the dust is thickest along the band's axis.
    double u = dice_.in(-0.5, 0.5), v = dice_.in(-1, 1) * dice_.next();
    // The dust reaches 0.6 of the width to each side and 55 points up and down, which keeps it
    // within the ellipse's radii of 0.7 of the width and 70.
    double x = w_ / 2 + u * w_ * 1.2, y = 220 + v * 55;
    double a = -18 * kDegree;
    // A plain rotation about the pivot. As y grows downward, the negative angle lifts the right
    // end: a point 100 to the right of the pivot ends 95.1 to the right and 30.9 above it.
    Point p{w_ / 2 + (x - w_ / 2) * std::cos(a) - (y - 220) * std::sin(a),
            220 + (x - w_ / 2) * std::sin(a) + (y - 220) * std::cos(a)};
    // The dots carry no fill of their own and take the colour and opacity of the group they are
    // wrapped in below.
    dust += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\"/>", num(p.x), num(p.y),
                        num(dice_.in(0.3, 0.9)));
  }
  add(fmt::format("<g fill=\"{}\" fill-opacity=\"0.6\">{}</g>", kit_.palette.hex("white"), dust));
}

void Landscape::clouds(double opacity, Rgb tint) {
  // Sky 8 has a cloud opacity of 0 and returns here, without rolling the dice.
  if (opacity <= 0) return;
  for (int i = 0; i < 6; ++i) {
    // The heights are fixed rather than tied to the horizon. The highest horizon in the table is
    // at 430, so centres between 90 and 360 stay in the sky; a higher horizon would need this
    // range lowered with it.
    double x = dice_.in(0, w_), y = dice_.in(90, 360), rx = dice_.in(120, 260),
           ry = dice_.in(7, 16);
    // Each cloud gets between half and all of the given opacity, and a blur in proportion to its
    // thickness: 8 for a cloud with ry 10.
    add(
        fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"{}\" "
                    "fill-opacity=\"{}\" filter=\"{}\"/>",
                    num(x), num(y), num(rx), num(ry), hex(tint), num(opacity * dice_.in(0.5, 1)),
                    kit_.blur(ry * 0.8)));
  }
}

// Draws a mountain or dune outline from three sine waves and fills it down to the foot of the
// picture. No dice are used, so the same arguments give the same outline, and ridges can be added
// without disturbing the random layers.
void Landscape::ridge(double base, double height, double phase, double rough, Rgb colour,
                      double opacity, bool snow) {
  Path p;
  std::vector<Point> tops;
  for (double x = -8; x <= w_ + 8; x += 8) {
    double u = x / w_;
    // The bracket lies between 0.16 - rough and 0.94 + rough. The outline therefore stays above
    // base while rough is under 0.16; the highest value passed in is 0.1.
    double y = base - height * (0.55 + 0.25 * std::sin(u * 7.1 + phase) +
                                0.14 * std::sin(u * 17.3 + phase * 2) +
                                rough * std::sin(u * 47 + phase * 3));
    // Kept for the snow, which needs the same points again after the ridge is drawn.
    tops.push_back({x, y});
  }
  // Begins and ends beyond the picture's sides and foot, so the closing edges don't show.
  // Everything under the outline is covered, and later layers have to paint over it.
  p.move({-8, h_ + 2});
  for (Point t : tops) p.line(t);
  p.line({w_ + 8, h_ + 2}).close();
  add(pathElement(p, colour, opacity));
  if (!snow) return;
  // Snow on the peaks: the ridge line copied a little lower, cut off above the snow line.
  double line = base - height * 0.72;
  Path caps;
  // Leaves out the first and last points, which belong to the picture's edges. Written as i + 1 <
  // size() because size() - 1 would wrap round on an empty list.
  for (size_t i = 1; i + 1 < tops.size(); ++i) {
    Point t = tops[i];
    // y grows downward, so a larger y is below the snow line.
    if (t.y > line) continue;
    // Each point above the line gets a small triangle that grows with its height over the line.
    // One 20 points above gets a depth of 18 and a half width of 14.8. The factor 0.9 ends the
    // snow short of the line, and as the points are 8 apart with half widths of at least 4,
    // neighbouring triangles join into one cap.
    double depth = (line - t.y) * 0.9;
    caps.move({t.x - 4 - depth * 0.6, t.y + depth})
        .line({t.x, t.y})
        .line({t.x + 4 + depth * 0.6, t.y + depth});
    caps.close();
  }
  add(pathElement(caps, mix(c("logo-ice"), c("white"), 0.4), 0.75));
}

// Sets towers of random width side by side from the left edge to the right, tallest around the
// middle, each standing on base.
void Landscape::skyline(double base, double tallest, Rgb body, bool lit, double haze) {
  Rgb warm = mix(c("white"), c("amber"), 0.45), amber = c("amber"),
      cool = mix(c("white"), c("glow"), 0.35);
  // The loop has no step of its own: x moves on at the end of the body, by the tower's width and a
  // small gap.
  for (double x = -6; x < w_;) {
    double w = dice_.in(16, 44);
    // A bell curve, 1 in the middle of the picture and about 0.37 at 0.3 of the width to either
    // side, where the height factor below has fallen from 1 to about 0.53.
    double centre = std::exp(-std::pow((x - w_ * 0.5) / (w_ * 0.3), 2));
    // With tallest at 150, a tower in the very middle comes out between 75 and 150 high.
    double h = tallest * (0.25 + 0.75 * centre) * dice_.in(0.5, 1.0);
    double top = base - h;
    // Reaches 4 points below base. The airport begins at horizon + 4, so the towers meet its
    // ground without a strip of sky between.
    add(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(x),
                    num(top), num(w), num(h + 4), hex(body)));
    if (lit) {
      std::string windows;
      for (double y = top + 5; y + 3 < base - 2; y += 7) {
        // Decided once per storey: about a third of the storeys have most windows lit and the rest
        // only a few, which looks like floors in use rather than even noise.
        double floor = dice_.next() < 0.35 ? 0.7 : 0.08;
        for (double wx = x + 3; wx + 2.6 < x + w - 2; wx += 6) {
          // A roll above the storey's share leaves the window dark, and a dark window adds no
          // element.
          if (dice_.next() > floor) continue;
          double roll = dice_.next();
          Rgb colour = roll < 0.55 ? warm : roll < 0.85 ? amber : cool;
          // With the haze of 0.4 used for the distant city, the windows keep 60% of their
          // brightness.
          windows += fmt::format(
              "<rect x=\"{}\" y=\"{}\" width=\"2.6\" height=\"3.1\" fill=\"{}\" "
              "fill-opacity=\"{}\"/>",
              num(wx), num(y), hex(colour), num(dice_.in(0.5, 0.95) * (1 - haze)));
        }
      }
      add("<g>" + windows + "</g>");
    }
    // The gap runs from -2 to 4, so towers may overlap a little. Widths start at 16, so x gains at
    // least 14 each time and the loop ends.
    x += w + dice_.in(-2, 4);
  }
}

// Four low islands at random places, which may overlap one another. Their feet lie at horizon + 1,
// the line where draw starts the sea.
void Landscape::islands(double base, Rgb colour) {
  for (int i = 0; i < 4; ++i) {
    double cx = dice_.in(60, w_ - 60), width = dice_.in(90, 260), height = dice_.in(14, 46);
    Path p;
    // The control point lies above the summit, so the left slope bulges: the curve peaks at about
    // 1.09 times the height, a little left of the centre, before the right side falls away more
    // gently.
    p.move({cx - width / 2, base})
        .quad({cx - width * 0.2, base - height * 1.4}, {cx, base - height});
    p.quad({cx + width * 0.25, base - height * 0.6}, {cx + width / 2, base}).close();
    add(pathElement(p, colour, 0.9));
  }
}

// Water to the foot of the picture: darker toward the viewer, a path of light under the sun or
// the moon, and glints on the swell.
void Landscape::sea(double top, const SkyLook& look) {
  // The water borrows the sky's colours, turned round: lightest at the horizon and deepest at the
  // viewer's feet.
  Rgb horizon = mix(c(look.horizon), c(look.middle), 0.5);
  Rgb deep = mix(c(look.top), c("ground"), 0.5);
  add(fmt::format("<rect x=\"0\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(top),
                  num(w_), num(h_ - top), linear(svg_, {{0, horizon}, {1, deep}})));
  Rgb glint = mix(c(look.horizon), c("white"), 0.5);
  // The glints gather under the light, so the path on the water follows lightX when a row of the
  // table is changed.
  double x = look.light == Light::kNone ? w_ / 2 : look.lightX;
  std::string lines;
  // The rows move apart toward the viewer, which gives depth. The step is about 5 points at the
  // horizon and 10 points where the water is 100 below it.
  for (double y = top + 3; y < h_; y += 5 + (y - top) * 0.05) {
    // The path widens from 20 points at the horizon; 100 points lower it is 110 wide and its bars
    // are 2 thick. Each bar takes 30 to 100% of that width and is shifted sideways by up to half
    // of it.
    double spread = 20 + (y - top) * 0.9;
    double width = dice_.in(0.3, 1) * spread;
    double cx = x + dice_.in(-0.5, 0.5) * spread;
    lines += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"1\"/>",
                         num(cx - width / 2), num(y), num(width), num(1 + (y - top) * 0.01));
  }
  add(fmt::format("<g fill=\"{}\" fill-opacity=\"0.55\">{}</g>", hex(glint), lines));
}

void Landscape::fields(double top) {
  Rgb green = mix(c("logo-olive"), c("logo-pine"), 0.4);
  add(fmt::format("<rect x=\"0\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(top),
                  num(w_), num(h_ - top),
                  linear(svg_, {{0, mix(green, c("logo-sand"), 0.3)}, {1, c("logo-pine")}})));
  // Rows of the fields running to the horizon, and a lane of trees.
  std::string rows;
  // The lines are 26 points apart at the horizon and 160 at the foot, so they seem to run together
  // in the distance. The line for i = 3 goes from 78 to 480 points right of the middle.
  for (int i = -12; i <= 12; ++i) {
    double far = w_ / 2 + i * 26, near = w_ / 2 + i * 160;
    rows += fmt::format("M{} {}L{} {}", num(far), num(top), num(near), num(h_));
  }
  add(fmt::format("<path d=\"{}\" stroke=\"{}\" stroke-opacity=\"0.18\" stroke-width=\"2\"/>", rows,
                  kit_.palette.hex("logo-pine")));
  // The spacing is rolled anew after each tree, so their number varies with the dice.
  for (double x = 20; x < w_; x += dice_.in(28, 60)) {
    double r = dice_.in(8, 16);
    // Larger trees stand both higher and lower: with r = 10 the centre is at top and the crown
    // reaches 10 points below it, which hides the edge between field and sky.
    add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(x),
                    num(top + 6 - r * 0.6), num(r), kit_.palette.hex("logo-pine")));
  }
}

// The airport: a low terminal with a glass front, the tower and the runway lights.
void Landscape::airport(double base, bool lit) {
  // The x positions of the halls, tower and runway are fixed points, not shares of w_. A picture
  // of another width would need them set again.
  Rgb body = mix(c("ground"), c("black"), 0.35);
  add(fmt::format("<rect x=\"0\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(base),
                  num(w_), num(h_ - base),
                  linear(svg_, {{0, mix(c("panel"), c("ground"), 0.4)},
                                {1, mix(c("ground"), c("black"), 0.5)}})));
  // Two separate buildings in one path, with slightly arched roofs. Both reach beyond the
  // picture's left edge or far to the right, so they look as if they go on.
  Path hall;
  hall.move({-4, base + 2}).line({-4, base - 24}).quad({150, base - 40}, {330, base - 26});
  hall.line({330, base + 2}).close();
  hall.move({700, base + 2}).line({700, base - 26}).quad({880, base - 40}, {1140, base - 24});
  hall.line({1140, base + 2}).close();
  add(pathElement(hall, body));
  if (lit) {
    // The glass front lies within the right building, from 18 to 4 points above the ground.
    add(fmt::format("<rect x=\"712\" y=\"{}\" width=\"428\" height=\"14\" fill=\"{}\"/>",
                    num(base - 18),
                    linear(svg_, {{0, c("amber"), 0.7}, {1, c("amber-deep"), 0.4}})));
  }
  // The tower.
  const double x = 1030, cab = base - 120;
  add(pathElement(polygon({{x - 9, base}, {x - 5, cab + 12}, {x + 5, cab + 12}, {x + 9, base}}),
                  body));
  // Wider at the top than at the foot, so the glass leans outward like a real control room; it
  // stays visible but dimmer when the airport is not lit.
  add(pathElement(polygon({{x - 22, cab + 12}, {x + 22, cab + 12}, {x + 27, cab}, {x - 27, cab}}),
                  mix(c("glow"), c("gain"), 0.3), lit ? 0.7 : 0.35));
  add(pathElement(polygon({{x - 28, cab}, {x + 28, cab}, {x + 20, cab - 7}, {x - 20, cab - 7}}),
                  body));
  glowDot(svg_, {x, cab - 20}, 1.6, c("loss"), 1, 6);
  // Runway edge lights closing toward the horizon.
  Rgb white = mix(c("white"), c("amber"), 0.15);
  for (int i = 0; i < 26; ++i) {
    // Runs from exactly 0 to 1 because the divisor is one less than the number of lamp pairs;
    // change the two together.
    double t = i / 25.0;
    // Squaring t crowds the far lamps near the horizon. The pair at t = 0.2 has come only 4% of
    // the way down and stands 62.4 points from the centre line, while the nearest pair is at the
    // foot and 600 points out.
    double y = base + 6 + (h_ - base - 6) * t * t;
    double spread = 40 + 560 * t * t;
    for (double side : {-1.0, 1.0})
      glowDot(svg_, {300 + side * spread, y}, 0.8 + t * 2, white, 0.9, lit ? 4 : 2.5);
  }
}

// An airliner leaving with its lights on, small and high.
void Landscape::departure() {
  // A fixed place in the sky; the shape and its lights are offsets from it.
  Point at{420, 300};
  Path plane;
  // Two shapes in one path: the slim body climbing to the right, then the wing hanging below it.
  plane.move({at.x - 26, at.y + 3}).line({at.x + 24, at.y - 4}).line({at.x + 28, at.y - 2});
  plane.line({at.x - 22, at.y + 6}).close();
  plane.move({at.x - 2, at.y}).line({at.x - 10, at.y + 14}).line({at.x - 4, at.y + 14});
  plane.line({at.x + 8, at.y - 1}).close();
  add(pathElement(plane, c("black"), 0.8));
  // The lamps repeat the offsets of the nose, the wing tip and the tail from the path above, so
  // they have to move along with those points.
  glowDot(svg_, {at.x + 28, at.y - 2}, 1.6, c("white"), 1, 7);
  glowDot(svg_, {at.x - 6, at.y + 14}, 1.2, c("loss"), 1, 5);
  glowDot(svg_, {at.x - 26, at.y + 3}, 1.0, c("white"), 0.9, 4);
}

// The column the route list rolls over: darker in the middle, fading out at its sides.
void Landscape::column(double darkness) {
  // The stops keep the same black and change only its opacity, so the sides fade without a tint.
  // The band spans x 148 to 988 and is at full darkness from about 366 to 770. The gradient's last
  // four arguments turn it from vertical to horizontal.
  Rgb black = c("black");
  add(fmt::format("<rect x=\"148\" y=\"0\" width=\"840\" height=\"{}\" fill=\"{}\"/>", num(h_),
                  linear(svg_,
                         {{0, black, 0},
                          {0.16, black, darkness * 0.6},
                          {0.26, black, darkness},
                          {0.74, black, darkness},
                          {0.84, black, darkness * 0.6},
                          {1, black, 0}},
                         0, 0, 1, 0)));
}

// Paints a sky back to front: air, stars, light, clouds, the far layer, the near layer, then the
// dark column. `look` must refer to the table's own element, because two details are chosen by its
// address; a copy of row 10 would lose them.
void Landscape::draw(const SkyLook& look) {
  sky(look);
  // Stops 60 points above the horizon, where the glow would swallow them.
  if (look.stars > 0) stars(look.stars, look.horizonY - 60);
  if (look.aurora) aurora();
  // Only the last night has the galaxy, and below, the departing airliner. The comparison is by
  // address, so this index has to follow if a row is inserted or moved.
  if (&look == &kSkies[10]) milkyWay();
  light(look);
  clouds(look.cloud, mix(c(look.horizon), c("white"), 0.4));
  const double horizon = look.horizonY;
  // Shades for the layers, drawn from the sky's own colours: the far one lies between middle and
  // top, the near one is the top colour darkened toward the ground, which sets the layers apart in
  // depth.
  Rgb farColour = mix(c(look.middle), c(look.top), 0.45);
  Rgb nearColour = mix(c(look.top), c("ground"), 0.6);
  switch (look.far) {
    case Far::kMountains:
      ridge(horizon, 110, 0.8, 0.05, mix(farColour, c(look.horizon), 0.25), 0.85);
      // A lower, darker range in front of the first, with its own phase and a foot 6 points
      // further down.
      ridge(horizon + 6, 60, 2.4, 0.08, mix(farColour, nearColour, 0.6), 0.95);
      break;
    case Far::kSnowPeaks:
      ridge(horizon, 190, 1.3, 0.1, mix(c("logo-lagoon"), c("ground"), 0.5), 0.95, true);
      ridge(horizon + 40, 90, 3.1, 0.06, mix(c("ground"), c("black"), 0.3), 1);
      break;
    case Far::kCity:
      skyline(horizon, 150, mix(farColour, c(look.horizon), 0.3), look.lit, 0.4);
      break;
    case Far::kDunes:
      ridge(horizon, 40, 0.3, 0.0, mix(c("logo-sand"), c("logo-copper"), 0.3), 0.9);
      break;
    case Far::kIslands:
      // Starts one point below the horizon, as the sea does, so land and water share an edge.
      islands(horizon + 1, mix(farColour, nearColour, 0.5));
      break;
    case Far::kHills:
      ridge(horizon, 70, 1.9, 0.02, mix(c("logo-olive"), c(look.horizon), 0.45), 0.9);
      break;
    case Far::kNone:
      break;
  }
  switch (look.near) {
    case Near::kAirport:
      airport(horizon + 4, look.lit);
      break;
    case Near::kSea:
      sea(horizon + 1, look);
      break;
    case Near::kDunes:
      // Foreground dunes are measured from the foot of the picture, not from the horizon, so they
      // keep their place when the horizon changes.
      ridge(h_ - 60, 90, 4.1, 0.0, mix(c("logo-copper"), c("logo-sand"), 0.35), 1);
      ridge(h_ - 10, 70, 5.2, 0.0, mix(c("logo-copper"), c("logo-cocoa"), 0.4), 1);
      break;
    case Near::kCity:
      // The towers stand just below the picture's foot and rise past the horizon: the tallest
      // possible roof is at horizon - 116, whatever the picture's height. Unlit, they form a dark
      // mass in front of the distant city.
      skyline(h_ + 4, h_ - horizon + 120, mix(c("logo-navy"), c("ground"), 0.3), false, 0);
      break;
    case Near::kFields:
      fields(horizon + 2);
      break;
    case Near::kNone:
      break;
  }
  if (&look == &kSkies[10]) departure();
  // Last, so that it darkens the whole scene behind the list.
  column(look.column);
}

// The stage of the final figures: a dark hall lit from above, the captain's spotlight at the
// left, a glass panel with a well for each figure, and a podium for the rank and the bonus.
void Landscape::stage() {
  // Nothing here rolls the dice, so the stage doesn't depend on the seed. The stops at 0.62 and
  // 0.63 lie close together on purpose: the sudden change is the line where wall meets floor.
  Rgb ground = c("ground"), panel = c("panel"), glow = c("glow"), amber = c("amber");
  add(fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(w_), num(h_),
                  linear(svg_, {{0, mix(ground, c("black"), 0.4)},
                                {0.62, panel},
                                {0.63, mix(panel, ground, 0.5)},
                                {1, mix(ground, c("black"), 0.5)}})));
  // Faint wall globes and rays of light from the ceiling.
  Canvas canvas(svg_, 1);
  Globe globe{{860, 180}, 260, 30, 18};
  canvas.stroke(globe.graticule(15), glow, 1, 0.06);
  canvas.stroke(circle(globe.centre, globe.radius), glow, 1.5, 0.12);
  // The beams widen from 80 to 360 points and end on the floor line. The first shares x 260 with
  // the pool of light under the captain, so the two must move together.
  for (double x : {260.0, 820.0}) {
    add(pathElement(polygon({{x - 40, 0}, {x + 40, 0}, {x + 180, h_ * 0.62}, {x - 180, h_ * 0.62}}),
                    linear(svg_, {{0, c("white"), 0.16}, {1, c("white"), 0}}), 1));
  }
  // The spotlight's pool on the floor under the captain.
  add(fmt::format("<ellipse cx=\"260\" cy=\"{}\" rx=\"230\" ry=\"40\" fill=\"{}\"/>",
                  num(h_ * 0.63 + 30), radial(svg_, {{0, amber, 0.35}, {1, amber, 0}})));
  // The figures' panel: name (y 322), value (252) and cash (178), from x 660.
  Box glass{640, h_ - 372, 460, 236};
  kit_.shadow(glass, 14, 10, 4, 0.6);
  add(fmt::format(
      "<rect {} fill=\"{}\"/>", rectAttributes(glass, 14),
      linear(svg_, {{0, mix(panel, c("raised"), 0.6), 0.85}, {1, mix(panel, ground, 0.5), 0.92}})));
  // The half point of inset puts the thin line inside the panel's edge, and the corner radius
  // shrinks by the same half point to stay concentric.
  add(fmt::format("<rect {} fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.45\"/>",
                  rectAttributes(glass.inset(0.5), 13.5), hex(glow)));
  kit_.accent(glass, 14, amber, 3);
  // These heights count up from the foot, while the picture counts down from the top, hence h_ -
  // y. The further 28 centres the 56-point well on the line: the one for 322 runs from h_ - 350 to
  // h_ - 294.
  for (double y : {322.0, 252.0, 178.0}) {
    kit_.well(Box{664, h_ - y - 28, 412, 56}, Kit::kCorner);
  }
  // A low podium right across, with its rim lit: the rank and the bonus stand on it.
  Box podium{300, h_ - 128, 760, 140};
  add(fmt::format(
      "<rect {} fill=\"{}\"/>", rectAttributes(podium, 18),
      linear(svg_, {{0, mix(c("raised"), panel, 0.3)}, {1, mix(ground, c("black"), 0.3)}})));
  // Starts and ends 18 points in, the corner radius, so the light stays on the straight part of
  // the edge.
  add(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"2\" fill=\"{}\" filter=\"{}\"/>",
                  num(podium.x + 18), num(podium.y), num(podium.w - 36), hex(glow),
                  kit_.blur(1.5)));
  // A vignette to hold the eye in the middle.
  add(fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(w_), num(h_),
                  radial(svg_, {{0.6, c("black"), 0}, {1, c("black"), 0.5}})));
}

// --- the pieces -----------------------------------------------------------------------------

Rgb c(Kit& kit, const std::string& name) {
  // Shortens the many colour lookups in character.
  return kit.colour(name);
}

// The captain from the waist up, facing us with a smile: jacket with four stripes, white shirt
// and tie, the cap with its winged badge. Drawn in a 300 by 400 frame.
void character(Kit& kit) {
  Svg& svg = kit.svg;
  // The two scales are independent, so a picture that isn't 3 by 4 stretches the figure. At 600 by
  // 800 both are 2.
  const double sx = svg.width() / 300, sy = svg.height() / 400;
  Rgb navy = mix(c(kit, "logo-navy"), c(kit, "ground"), 0.25);
  Rgb navyLight = mix(navy, c(kit, "logo-sky"), 0.25);
  Rgb gold = c(kit, "amber"), goldDeep = c(kit, "amber-deep"), white = c(kit, "card");
  Rgb skin = mix(c(kit, "logo-sand"), c(kit, "logo-coral"), 0.3);
  Rgb skinShade = mix(skin, c(kit, "logo-copper"), 0.45);
  Rgb hair = mix(c(kit, "logo-cocoa"), c(kit, "black"), 0.3);
  // The figure's parts gather here in frame coordinates and reach the picture as one scaled group
  // at the end. The gradients, in contrast, are made on svg straight away.
  std::string out;
  // Appends in call order, so each part covers those before it: the collar lies over the shirt,
  // the cap over the hair.
  auto fill = [&](const Path& p, Rgb colour, double opacity = 1) {
    out += pathElement(p, colour, opacity);
  };
  // The halo of the spotlight behind.
  out += fmt::format("<ellipse cx=\"150\" cy=\"170\" rx=\"140\" ry=\"160\" fill=\"{}\"/>",
                     radial(svg, {{0, gold, 0.25}, {1, gold, 0}}));
  // Jacket: shoulders and arms, lapels.
  Path jacket;
  jacket.move({20, 400}).cubic({20, 300}, {40, 262}, {100, 246}).line({200, 246});
  jacket.cubic({260, 262}, {280, 300}, {280, 400}).close();
  fill(jacket, navy);
  // The jacket's outline again, with a light that fades away from the upper left, so the sheen
  // ends exactly at the cloth's edge.
  out += fmt::format("<path d=\"{}\" fill=\"{}\"/>", jacket.str(),
                     linear(svg, {{0, navyLight, 0.6}, {1, navy, 0}}, 0, 0, 0.6, 1));
  // Shirt and tie in the V of the lapels.
  fill(polygon({{116, 246}, {184, 246}, {150, 350}}), white);
  fill(polygon({{143, 262}, {157, 262}, {162, 330}, {150, 346}, {138, 330}}),
       mix(c(kit, "logo-navy"), c(kit, "black"), 0.3));
  fill(polygon({{140, 250}, {160, 250}, {157, 264}, {143, 264}}),
       mix(c(kit, "logo-navy"), c(kit, "black"), 0.4));
  // The lapels come after the shirt and overlap its slanting sides, which leaves the V open in the
  // middle.
  fill(polygon({{100, 246}, {128, 246}, {150, 352}, {112, 300}}), navyLight, 0.9);
  fill(polygon({{200, 246}, {172, 246}, {150, 352}, {188, 300}}), navyLight, 0.9);
  // Buttons and the wings on the chest.
  for (double y : {362.0, 392.0}) {
    out += fmt::format("<circle cx=\"150\" cy=\"{}\" r=\"4\" fill=\"{}\"/>", num(y), hex(gold));
  }
  Path wings;
  wings.move({196, 296}).quad({214, 286}, {236, 288}).quad({218, 294}, {206, 300}).close();
  wings.move({196, 296}).quad({184, 290}, {172, 292}).quad({182, 298}, {190, 300}).close();
  fill(wings, gold);
  // Covers the point where the two wings meet.
  out += fmt::format("<circle cx=\"196\" cy=\"297\" r=\"4\" fill=\"{}\"/>", hex(goldDeep));
  // Four stripes on each shoulder board.
  for (double side : {-1.0, 1.0}) {
    double x = 150 + side * 86;
    for (int i = 0; i < 4; ++i) {
      // Stripes 4 thick at steps of 7, so 3 points of jacket show between them. The side * 3 below
      // slopes both shoulders down and outward.
      double y = 262 + i * 7;
      fill(polygon(
               {{x - 24, y}, {x + 24, y + side * 3}, {x + 24, y + 4 + side * 3}, {x - 24, y + 4}}),
           gold);
    }
  }
  // Neck and head.
  fill(rect(132, 200, 36, 52, 10), skinShade);
  // Drawn after the neck, so the chin overlaps it.
  fill(ellipse({150, 160}, 52, 62), skin);
  // Ears.
  fill(ellipse({98, 166}, 9, 15), skinShade);
  fill(ellipse({202, 166}, 9, 15), skinShade);
  // Hair at the temples under the cap.
  fill(polygon({{100, 128}, {112, 112}, {116, 160}, {102, 156}}), hair);
  fill(polygon({{200, 128}, {188, 112}, {184, 160}, {198, 156}}), hair);
  // Face: brows, eyes with a glint, the nose's shade and a smile.
  for (double side : {-1.0, 1.0}) {
    double x = 150 + side * 20;
    fill(rect(x - 10, 138, 20, 4, 2), hair);
    out += fmt::format("<ellipse cx=\"{}\" cy=\"156\" rx=\"5\" ry=\"6\" fill=\"{}\"/>", num(x),
                       hex(mix(c(kit, "logo-navy"), c(kit, "black"), 0.5)));
    // The glint is shifted to the right in both eyes instead of being mirrored, as one light from
    // one side would show it.
    out += fmt::format("<circle cx=\"{}\" cy=\"154\" r=\"1.6\" fill=\"{}\"/>", num(x + 1.5),
                       hex(white));
  }
  fill(polygon({{150, 160}, {144, 182}, {154, 182}}), skinShade, 0.7);
  Path smile;
  // Two curves between the same corners: the lower passes through y 202 in the middle and the
  // upper through 197, so the mouth is 5 points thick there and tapers to nothing.
  smile.move({130, 192}).quad({150, 212}, {170, 192}).quad({150, 202}, {130, 192}).close();
  fill(smile, mix(c(kit, "logo-wine"), skinShade, 0.3));
  // The cap: crown, band, peak and badge.
  Path crown;
  crown.move({88, 118})
      .cubic({84, 78}, {118, 64}, {150, 64})
      .cubic({182, 64}, {216, 78}, {212, 118});
  crown.close();
  fill(crown, white);
  // The same outline once more, for shading that stops at the cap's edge.
  out += fmt::format("<path d=\"{}\" fill=\"{}\"/>", crown.str(),
                     linear(svg, {{0, c(kit, "white"), 0.4}, {1, c(kit, "slate"), 0.35}}));
  // Band, gold line and peak follow the crown in that order, each hiding the lower edge of the one
  // before.
  fill(rect(94, 106, 112, 18, 4), navy);
  fill(rect(94, 110, 112, 3, 1), gold, 0.8);
  Path peak;
  peak.move({96, 122}).quad({150, 146}, {204, 122}).line({198, 130}).quad({150, 150}, {102, 130});
  peak.close();
  fill(peak, mix(c(kit, "black"), navy, 0.3));
  Path badgeWings;
  // The left wing mirrors the right about x 150, so a point moved on one side needs its partner
  // moved on the other; the disc below hides where they meet.
  badgeWings.move({150, 92}).quad({166, 82}, {182, 86}).quad({166, 92}, {156, 98}).close();
  badgeWings.move({150, 92}).quad({134, 82}, {118, 86}).quad({134, 92}, {144, 98}).close();
  fill(badgeWings, gold);
  out += fmt::format("<circle cx=\"150\" cy=\"93\" r=\"6\" fill=\"{}\" stroke=\"{}\"/>", hex(gold),
                     hex(goldDeep));
  svg.add(fmt::format("<g transform=\"scale({} {})\">{}</g>", num(sx), num(sy), out));
}

void starPiece(Kit& kit) {
  Svg& svg = kit.svg;
  Point c0{svg.width() / 2, svg.height() / 2};
  // Half the smaller side, so the glow fits whatever the picture's proportions.
  double r = std::min(svg.width(), svg.height()) / 2;
  Rgb gold = kit.colour("amber"), sun = kit.colour("logo-sun"), deep = kit.colour("amber-deep");
  svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(c0.x), num(c0.y),
                      num(r), radial(svg, {{0, sun, 0.55}, {1, gold, 0}})));
  Path shape = star(c0, 5, r * 0.78, r * 0.34);
  svg.add(
      fmt::format("<path d=\"{}\" fill=\"{}\" stroke=\"{}\" stroke-width=\"2\" "
                  "stroke-linejoin=\"round\"/>",
                  shape.str(), linear(svg, {{0, mix(sun, kit.colour("white"), 0.4)}, {1, deep}}),
                  hex(mix(deep, kit.colour("black"), 0.3))));
  // Facets: each point lit on one side.
  std::vector<Point> outer = starPoints(5, r * 0.78, r * 0.34);
  std::string facets;
  // Joins every second point to its successor and the centre, so lit and unlit sectors alternate.
  // The points must come from the same two radii as the star above, or the facets leave its
  // outline.
  for (size_t i = 0; i < outer.size(); i += 2) {
    Point tip = add(c0, outer[i]), side = add(c0, outer[(i + 1) % outer.size()]);
    facets += polygon({c0, tip, side}).str();
  }
  svg.add(fmt::format("<path d=\"{}\" fill=\"{}\" fill-opacity=\"0.35\"/>", facets,
                      hex(kit.colour("white"))));
  svg.add(fmt::format("<path d=\"{}\" fill=\"{}\"/>",
                      sparkle({c0.x + r * 0.42, c0.y - r * 0.46}, r * 0.16).str(),
                      hex(kit.colour("white"))));
}

// A laurel of gold leaves round a dark plate, where the game writes the rank.
void rank(Kit& kit) {
  Svg& svg = kit.svg;
  Point c0{svg.width() / 2, svg.height() / 2};
  // The 6 points held back are for the ribbon, whose tails hang as far as r + 6 below the centre.
  double r = std::min(svg.width(), svg.height()) / 2 - 6;
  Rgb gold = kit.colour("amber"), deep = kit.colour("amber-deep");
  std::string leaf = linear(svg, {{0, mix(gold, kit.colour("white"), 0.3)}, {1, deep}});
  std::string leaves;
  // Leaves climb each side of the wreath from the ribbon to the top, each pointing along it and
  // a little outward.
  const double R = r * 0.84, length = r * 0.34;
  for (double side : {-1.0, 1.0}) {
    for (int i = 0; i < 7; ++i) {
      // Degrees from the horizontal, counted upward: the seven leaves run from -62, low on the
      // wreath, to 64 near the top. side mirrors them to the other half.
      double a = (-62 + i * 21) * kDegree;
      Point base{c0.x + side * R * std::cos(a), c0.y - R * std::sin(a)};
      double t = a + 0.35;
      Point tip{base.x - side * length * std::sin(t), base.y - length * std::cos(t)};
      // The leaves become a single path, so one gradient runs over the whole wreath instead of
      // starting anew in each leaf.
      leaves += lens(base, tip, r * 0.075).str();
    }
  }
  svg.add(fmt::format("<path d=\"{}\" fill=\"{}\" stroke=\"{}\" stroke-opacity=\"0.4\"/>", leaves,
                      leaf, hex(mix(deep, kit.colour("black"), 0.4))));
  // The plate and its rim.
  double plate = r * 0.68;
  // The plate's soft shadow, a little larger and 3 points lower, so it has to come before the
  // plate.
  svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" filter=\"{}\"/>", num(c0.x),
                      num(c0.y + 3), num(plate + 2), hex(kit.colour("black")), kit.blur(3)));
  svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(c0.x), num(c0.y),
                      num(plate),
                      linear(svg, {{0, kit.colour("raised")}, {1, kit.colour("ground")}})));
  // A 4-point stroke reaches 2 points to each side of its line, so at plate - 2 its outer edge
  // falls exactly on the plate's.
  svg.add(
      fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"none\" stroke=\"{}\" "
                  "stroke-width=\"4\"/>",
                  num(c0.x), num(c0.y), num(plate - 2), linear(svg, {{0, gold}, {1, deep}})));
  // A ribbon's tails below.
  Rgb ribbon = kit.colour("logo-red");
  for (double side : {-1.0, 1.0}) {
    // Both tails start from one point inside the plate's lower edge and are drawn over it. The
    // point at r - 4 between the two lower ones cuts the notch in each end.
    Path tail = polygon({{c0.x, c0.y + plate * 0.8},
                         {c0.x + side * plate * 0.55, c0.y + r + 4},
                         {c0.x + side * plate * 0.3, c0.y + r - 4},
                         {c0.x + side * plate * 0.15, c0.y + r + 6}});
    svg.add(pathElement(tail, ribbon, 0.9));
  }
}

// The bonus plaque: a coin with the credit gem on an amber ribbon that points to the label.
void bonus(Kit& kit) {
  Svg& svg = kit.svg;
  Box b = svg.bounds().inset(4);
  Rgb gold = kit.colour("amber"), deep = kit.colour("amber-deep");
  // Begins under the coin's centre, so the coin drawn later hides its left end. With b.h at 60 the
  // band is 36 high and the notch on the right is 15 deep.
  Path ribbon = polygon({{b.x + b.h * 0.5, b.y + b.h * 0.2},
                         {b.right(), b.y + b.h * 0.2},
                         {b.right() - b.h * 0.25, b.cy()},
                         {b.right(), b.bottom() - b.h * 0.2},
                         {b.x + b.h * 0.5, b.bottom() - b.h * 0.2}});
  kit.shadow(Box{b.x + b.h * 0.5, b.y + b.h * 0.2, b.w - b.h * 0.5, b.h * 0.6}, 4, 3, 2, 0.5);
  svg.add(pathElement(ribbon, linear(svg, {{0, mix(kit.colour("raised"), kit.colour("glow"), 0.2)},
                                           {1, kit.colour("panel")}})));
  svg.add(fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.6\"/>",
                      ribbon.str(), hex(kit.colour("glow"))));
  Point coin{b.x + b.h / 2, b.cy()};
  // The circle is drawn at r - 1 with a 2-point stroke, so its outer edge comes to r and fills the
  // height exactly.
  double r = b.h / 2;
  svg.add(
      fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" stroke=\"{}\" "
                  "stroke-width=\"2\"/>",
                  num(coin.x), num(coin.y), num(r - 1),
                  linear(svg, {{0, mix(gold, kit.colour("white"), 0.35)}, {1, deep}}),
                  hex(mix(deep, kit.colour("black"), 0.35))));
  kit.icon("credits", coin.x, coin.y + 1, r * 1.1, kit.colour("ink"));
}

// An airliner flying right, seen from the side: lit by a low sun from the left, windows warm,
// the trail behind it.
void airplane(Kit& kit) {
  Svg& svg = kit.svg;
  // The aircraft is drawn in a 640 by 200 frame; this is the horizontal scale, and the vertical
  // one is worked out at the end.
  const double s = svg.width() / 640;
  Rgb body = kit.colour("card"), shade = mix(kit.colour("slate"), kit.colour("card"), 0.35);
  Rgb tail = kit.colour("amber"), ink = kit.colour("ink");
  std::string out;
  // The trail: two soft streams fading to the left.
  out += fmt::format(
      "<rect x=\"0\" y=\"98\" width=\"330\" height=\"10\" rx=\"5\" fill=\"{}\" "
      "filter=\"{}\"/>",
      linear(svg, {{0, kit.colour("white"), 0}, {1, kit.colour("white"), 0.55}}, 0, 0, 1, 0),
      kit.blur(3));
  Path hull;
  // The hull runs from the nose at x 610 back to the tail at 182. The trail ends at 330, so the
  // hull covers its near end.
  hull.move({610, 100}).cubic({606, 86}, {590, 80}, {566, 80}).line({250, 80});
  hull.cubic({224, 80}, {200, 84}, {182, 92}).line({182, 100});
  hull.cubic({202, 110}, {226, 118}, {250, 118}).line({566, 118});
  hull.cubic({592, 118}, {608, 112}, {610, 100}).close();
  Path fin = polygon({{240, 82}, {196, 20}, {222, 20}, {290, 82}});
  Path farWing = polygon({{400, 86}, {360, 58}, {372, 56}, {430, 86}});
  Path wing = polygon({{440, 108}, {340, 156}, {360, 158}, {470, 110}});
  Path stabiliser = polygon({{230, 96}, {186, 84}, {196, 80}, {250, 92}});
  Path engine = roundedPolygon({{376, 124}, {430, 122}, {432, 142}, {378, 144}}, 8);
  // The far wing is added before the hull, which hides its root; fin, stabiliser, near wing and
  // engine come after and lie in front.
  out += pathElement(farWing, shade);
  out += fmt::format("<path d=\"{}\" fill=\"{}\"/>", hull.str(),
                     linear(svg, {{0, kit.colour("white")}, {0.6, body}, {1, shade}}));
  out += pathElement(
      fin, linear(svg, {{0, mix(tail, kit.colour("white"), 0.2)}, {1, kit.colour("amber-deep")}}));
  out += pathElement(stabiliser, shade);
  out += pathElement(wing, linear(svg, {{0, body}, {1, shade}}));
  out += pathElement(
      engine, linear(svg, {{0, mix(shade, kit.colour("white"), 0.4)}, {1, mix(shade, ink, 0.3)}}));
  // A cheat line in the house amber, the windows and the cockpit.
  out +=
      fmt::format("<rect x=\"200\" y=\"104\" width=\"400\" height=\"3\" fill=\"{}\"/>", hex(tail));
  std::string windows;
  // 33 windows, from x 268 to 556. They have no fill of their own and take the ink colour from the
  // group around them.
  for (double x = 268; x < 560; x += 9)
    windows += fmt::format("<rect x=\"{}\" y=\"90\" width=\"4\" height=\"5\" rx=\"1.5\"/>", num(x));
  out += fmt::format("<g fill=\"{}\" fill-opacity=\"0.85\">{}</g>", hex(ink), windows);
  out += pathElement(polygon({{578, 86}, {598, 90}, {600, 96}, {580, 95}}), ink, 0.85);
  out += fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.4\"/>",
                     hull.str(), hex(ink));
  svg.add(
      fmt::format("<g transform=\"scale({} {})\">{}</g>", num(s), num(svg.height() / 200), out));
}

// The head of the route list: two cities joined by an arc with an airliner on it, between two
// rules that end in dots, as on the splash.
void routeListHead(Kit& kit) {
  Svg& svg = kit.svg;
  double w = svg.width(), h = svg.height();
  Rgb glow = kit.colour("glow"), amber = kit.colour("amber");
  // The cities sit 90 points either side of the middle at 70% of the height; the arc, rules and
  // dots use the same line.
  Point a{w / 2 - 90, h * 0.7}, b{w / 2 + 90, h * 0.7};
  Path arc;
  // A quadratic curve comes halfway to its control point, so the arc's top is at 0.375 of the
  // height. The airliner at 0.38 therefore sits on it, and has to be moved if the control point
  // is.
  arc.move(a).quad({w / 2, h * 0.05}, b);
  svg.add(
      fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"3\" "
                  "stroke-dasharray=\"2 7\" stroke-linecap=\"round\"/>",
                  arc.str(), hex(amber)));
  for (Point p : {a, b}) glowDot(svg, p, 5, glow, 1, 3);
  kit.icon("plane", w / 2, h * 0.38, 30, kit.colour("white"));
  for (double side : {-1.0, 1.0}) {
    // The rules begin 40 points beyond the cities and end 270 from the middle, so the picture has
    // to be a little over 540 wide to show both end dots.
    double from = w / 2 + side * 130, to = w / 2 + side * 270;
    svg.add(fmt::format("<path d=\"M{} {}L{} {}\" stroke=\"{}\" stroke-width=\"2\"/>", num(from),
                        num(h * 0.7), num(to), num(h * 0.7), hex(glow)));
    svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"3\" fill=\"{}\"/>", num(to), num(h * 0.7),
                        hex(glow)));
  }
}

// The bars that frame the rolling list: a dark glass band with a glowing rule on its inner
// edge.
void bar(Kit& kit, const std::string& form) {
  Svg& svg = kit.svg;
  double w = svg.width(), h = svg.height();
  // Any form other than top or bottom is refused before anything is drawn, so a misspelt one can't
  // come out as a bottom bar.
  bool top = form == "top";
  if (!top && form != "bottom")
    throw std::runtime_error("form " + form + ": expected top or bottom");
  Rgb deep = mix(kit.colour("ground"), kit.colour("black"), 0.3), panel = kit.colour("panel");
  // The panel colour is at the inner edge in both forms, next to the list.
  svg.add(fmt::format(
      "<rect width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(w), num(h),
      top ? linear(svg, {{0, deep}, {1, panel}}) : linear(svg, {{0, panel}, {1, deep}})));
  // The inner edge is the lower one of the top bar and the upper one of the bottom bar. The 1.5
  // points keep the rule and the 3-point glow behind it inside the picture.
  double edge = top ? h - 1.5 : 1.5;
  svg.add(
      fmt::format("<rect x=\"0\" y=\"{}\" width=\"{}\" height=\"3\" fill=\"{}\" "
                  "fill-opacity=\"0.5\" filter=\"{}\"/>",
                  num(edge - 1.5), num(w), kit.palette.hex("glow"), kit.blur(2)));
  kit.rule(0, edge, w, edge, 0.8);
  // The top bar gets a faint second line along its outer edge as well.
  if (top) kit.rule(0, 1.5, w, 1.5, 0.15);
}

}  // namespace

void endingSky(Kit& kit, const Params& p) {
  // Without the parameter the stage is drawn. The cast drops a fraction, so 3.7 gives sky 3.
  int number = static_cast<int>(p.number("sky", 0));
  // Guards the table index below, so the limit has to grow with kSkies.
  if (number < 0 || number > 10) throw std::runtime_error("sky: expected 0 to 10");
  Landscape scene(kit, number);
  if (number == 0) {
    scene.stage();
  } else {
    // Passes the table's element itself, which draw needs to recognise the last sky.
    scene.draw(kSkies[number]);
  }
}

void endingPiece(Kit& kit, const Params& p) {
  // The name picks one drawing function. "form" is read for the bar alone, so the other pieces
  // need not give it.
  std::string piece = p.text("piece");
  if (piece == "character") {
    character(kit);
  } else if (piece == "star") {
    starPiece(kit);
  } else if (piece == "rank") {
    rank(kit);
  } else if (piece == "bonus") {
    bonus(kit);
  } else if (piece == "airplane") {
    airplane(kit);
  } else if (piece == "route-list") {
    routeListHead(kit);
  } else if (piece == "bar") {
    bar(kit, p.text("form"));
  } else {
    // An unknown name stops with an error instead of leaving an empty picture.
    throw std::runtime_error("piece " + piece + ": not a piece of the ending");
  }
}

// The layout follows from the height: the seal fills a square at the left, and the name takes what
// remains. The picture has to be more than h + 22 wide to leave the name any room.
void studioMark(Kit& kit, const Params&) {
  Svg& svg = kit.svg;
  double h = svg.height();
  Rgb amber = kit.colour("amber"), deep = kit.colour("amber-deep"), glow = kit.colour("glow");
  Point c0{h / 2, h / 2};
  double r = h / 2 - 6;
  // The seal: a ring, a horizon across its lower third and two contrails rising into a V.
  svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(c0.x), num(c0.y),
                      num(r), linear(svg, {{0, kit.colour("raised")}, {1, kit.colour("ground")}})));
  std::string clip = svg.id("c");
  // Clips at r - 3, under the ring that later covers r - 4 to r, so the cut edge of the landscape
  // doesn't show.
  svg.def(fmt::format("<clipPath id=\"{}\"><circle cx=\"{}\" cy=\"{}\" r=\"{}\"/></clipPath>", clip,
                      num(c0.x), num(c0.y), num(r - 3)));
  // The ground's rectangle is far larger than needed and relies on the clip to be trimmed to the
  // circle.
  svg.add(fmt::format(
      "<g clip-path=\"url(#{})\"><rect x=\"0\" y=\"{}\" width=\"{}\" "
      "height=\"{}\" fill=\"{}\"/><ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" "
      "ry=\"{}\" fill=\"{}\"/></g>",
      clip, num(c0.y + r * 0.35), num(h), num(h),
      linear(svg, {{0, mix(kit.colour("panel"), glow, 0.15)}, {1, kit.colour("ground")}}),
      num(c0.x), num(c0.y + r * 0.35), num(r), num(r * 0.25),
      radial(svg, {{0, amber, 0.5}, {1, amber, 0}})));
  // The foot of both contrails, on the horizon line used just above.
  Point base{c0.x, c0.y + r * 0.35};
  // Runs from bottom to top, so the trails are bright at the horizon and deepen toward their tips.
  std::string trail = linear(svg, {{0, amber}, {1, deep}}, 0, 1, 0, 0);
  svg.add(fmt::format("<path d=\"{}{}\" fill=\"{}\"/>",
                      blade(base, {c0.x - r * 0.55, c0.y - r * 0.6}, r * 0.16, -0.05).str(),
                      blade(base, {c0.x + r * 0.55, c0.y - r * 0.6}, r * 0.16, 0.05).str(), trail));
  svg.add(fmt::format("<path d=\"{}\" fill=\"{}\"/>",
                      sparkle({c0.x, c0.y - r * 0.38}, r * 0.16).str(), hex(kit.colour("white"))));
  svg.add(
      fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"none\" stroke=\"{}\" "
                  "stroke-width=\"4\"/>",
                  num(c0.x), num(c0.y), num(r - 2), linear(svg, {{0, amber}, {1, deep}})));
  // The name beside it, with a thin rule under it.
  double x = h + 14, width = svg.width() - x - 8;
  // textLength fixes the width of the name, and glyphs are stretched with the spacing, so it fills
  // the space even when the font's own widths differ. In a picture of 400 by 100 it starts at 114
  // and is 278 wide.
  svg.add(
      fmt::format("<text x=\"{}\" y=\"{}\" font-family=\"Roboto Condensed\" font-weight=\"700\" "
                  "font-size=\"{}\" textLength=\"{}\" lengthAdjust=\"spacingAndGlyphs\" "
                  "fill=\"{}\">VANTORRA</text>",
                  num(x), num(h * 0.6), num(h * 0.42), num(width), kit.palette.hex("white")));
  kit.rule(x, h * 0.72, x + width, h * 0.72, 0.6);
  svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"3\" fill=\"{}\"/>", num(x + width),
                      num(h * 0.72), hex(amber)));
}

void turnCard(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  // The card stands 8 points inside the picture, and what follows is measured from this box,
  // except the title and bonus boxes, which come from the parameters.
  Box body = svg.bounds().inset(8);
  const double radius = 16;
  kit.panel(body, "panel", radius);
  // The strip of dawn along the top: the globe's edge with the month's route and an airliner.
  double strip = body.y + body.h * 0.42;
  // Starts one point inside the card's edge and ends one point below strip, under the rule drawn
  // there later.
  Box sky{body.x + 1, body.y + 1, body.w - 2, strip - body.y};
  // One clip for the strip's layers, so they stop at the card's rounded corners; the radius
  // shrinks by the point of inset.
  std::string clip = kit.clip(body.inset(1), radius - 1);
  Rgb night = mix(kit.colour("logo-night"), kit.colour("ground"), 0.3);
  Rgb dawn = mix(kit.colour("logo-rose"), kit.colour("amber"), 0.5);
  svg.add(fmt::format(
      "<g clip-path=\"{}\"><rect {} fill=\"{}\"/></g>", clip, rectAttributes(sky, 0),
      linear(svg, {{0, night}, {0.7, mix(kit.colour("logo-violet"), night, 0.5)}, {1, dawn}})));
  // A fixed seed, independent of the parameters.
  Dice dice(4242);
  std::string dots;
  for (int i = 0; i < 70; ++i) {
    dots +=
        fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\"/>", num(dice.in(sky.x, sky.right())),
                    num(sky.y + std::pow(dice.next(), 1.6) * sky.h * 0.7), num(dice.in(0.4, 1.1)));
  }
  svg.add(fmt::format("<g fill=\"{}\" fill-opacity=\"0.7\" clip-path=\"{}\">{}</g>",
                      kit.palette.hex("white"), clip, dots));
  Canvas canvas(svg, 1);
  // The centre lies far below, so only a shallow cap shows. With a card 400 wide the radius is 380
  // and the top of the globe is 20 points above strip, while at the card's sides the edge has
  // dropped about 37 below it.
  Globe globe{{body.cx(), strip + body.w * 0.9}, body.w * 0.95, 20, 30};
  // Left open on purpose, so that the canvas calls below land inside the clipped group. The
  // closing tag must follow them on every path.
  svg.add(fmt::format("<g clip-path=\"{}\">", clip));
  canvas.fill(circle(globe.centre, globe.radius),
              mix(kit.colour("ground"), kit.colour("panel"), 0.4), 1);
  canvas.stroke(globe.graticule(10), kit.colour("glow"), 1, 0.12);
  canvas.stroke(circle(globe.centre, globe.radius), kit.colour("amber"), 3, 0.8);
  svg.add("</g>");
  // The ends lie where the globe's edge crosses the strip: at 0.3 of the width from the middle
  // that edge is within a point of strip on a 400-point card. Changing the globe's radius or
  // centre means placing them again.
  Point from{body.cx() - body.w * 0.3, strip + 2}, to{body.cx() + body.w * 0.3, strip + 2};
  Path route;
  route.move(from).quad({body.cx(), body.y + 10}, to);
  svg.add(
      fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"2.5\" "
                  "stroke-dasharray=\"2 6\" stroke-linecap=\"round\" clip-path=\"{}\"/>",
                  route.str(), kit.palette.hex("amber"), clip));
  for (Point pt : {from, to}) glowDot(svg, pt, 3.5, kit.colour("glow"), 1, 3);
  kit.icon("plane", body.cx() + body.w * 0.08, body.y + 36, 28, kit.colour("white"));
  kit.rule(body.x + 1, strip + 0.5, body.right() - 1, strip + 0.5, 0.5);
  // The title's well and the bonus row's tray.
  std::vector<double> t = p.numbers("title", 4), b = p.numbers("bonus", 4);
  // Both boxes are given as x, y, width and height, and are drawn after the globe so that they lie
  // on top of it.
  kit.well(Box{t[0], t[1], t[2], t[3]}, Kit::kCorner);
  Box tray{b[0], b[1], b[2], b[3]};
  kit.panel(tray, "raised", Kit::kCorner, false);
  kit.accent(tray, Kit::kCorner, kit.colour("amber"), 2);
  kit.accent(body, radius, kit.colour("amber"), 3);
}

void statusBar(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  double w = svg.width(), h = svg.height();
  Rgb deep = mix(kit.colour("ground"), kit.colour("black"), 0.25);
  // Slightly transparent, so a little of what lies behind the bar shows through.
  svg.add(fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(w), num(h),
                      linear(svg, {{0, deep, 0.97}, {1, kit.colour("panel"), 0.93}})));
  svg.add(
      fmt::format("<rect x=\"0\" y=\"{}\" width=\"{}\" height=\"3\" fill=\"{}\" "
                  "fill-opacity=\"0.45\" filter=\"{}\"/>",
                  num(h - 3), num(w), kit.palette.hex("glow"), kit.blur(2)));
  kit.rule(0, h - 1.5, w, h - 1.5, 0.7);
  // A well for each figure, level with the figures' line (24 points under the top), and the
  // symbol of what it counts at its left, where the right-aligned figures leave room.
  std::vector<double> cells = p.list("cells");
  // The list is flat, x and width in turn, so an odd count means a value is missing. An empty list
  // passes and gives a bar without wells.
  if (cells.size() % 2) throw std::runtime_error("cells: expected groups of x,w");
  std::string names = p.text("icons", "");
  std::vector<std::string> icons;
  // Splits at the commas and keeps empty entries, so that positions still match the cells. The <=
  // lets a trailing comma give one last empty entry; an empty text gives no icons at all.
  for (size_t from = 0; from <= names.size() && !names.empty();) {
    size_t comma = names.find(',', from);
    icons.push_back(names.substr(from, comma == std::string::npos ? comma : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  const double line = 24, half = 19;
  for (size_t i = 0; i < cells.size(); i += 2) {
    // 38 points high and centred on the figures' line, so from y 5 to 43.
    Box well{cells[i], line - half, cells[i + 1], 2 * half};
    kit.well(well, Kit::kCorner);
    // Two values make one cell, so i = 4 is cell 2.
    size_t n = i / 2;
    // Cells beyond the end of the icon list stay plain, and "-" leaves out the symbol of one cell
    // without shifting the others.
    if (n < icons.size() && icons[n] != "-")
      kit.icon(icons[n], well.x + 14, line, 18, mix(kit.colour("glow"), kit.colour("slate"), 0.5));
  }
  // The logo's square well, lit at its rim.
  double x = p.number("logo", 140);
  // Centred on the logo's x, from y 4 to 48.
  Box square{x - 22, 26 - 22, 44, 44};
  // Before the well, so that the light shows round its rim and not across it.
  kit.glow(square, 6, 2, kit.colour("glow"), 0.35);
  kit.well(square, 6);
}

void bonusIcon(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  std::string kind = p.text("kind");
  Box b = svg.bounds().inset(4);
  if (kind == "credit") {
    Rgb gold = kit.colour("amber"), deep = kit.colour("amber-deep");
    Point c0{b.cx(), b.cy()};
    // Taken from the width, so the coin fits only where the picture is about square.
    double r = b.w / 2;
    svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" filter=\"{}\"/>",
                        num(c0.x), num(c0.y + 2), num(r), hex(kit.colour("black")), kit.blur(2)));
    // The same mixes, stroke and symbol size as the coin in bonus, so the two look alike; change
    // them together.
    svg.add(
        fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" stroke=\"{}\" "
                    "stroke-width=\"2\"/>",
                    num(c0.x), num(c0.y), num(r - 1),
                    linear(svg, {{0, mix(gold, kit.colour("white"), 0.35)}, {1, deep}}),
                    hex(mix(deep, kit.colour("black"), 0.35))));
    svg.add(
        fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"none\" stroke=\"{}\" "
                    "stroke-opacity=\"0.5\"/>",
                    num(c0.x), num(c0.y), num(r - 6), kit.palette.hex("white")));
    kit.icon("credits", c0.x, c0.y + 1, r * 1.1, kit.colour("ink"));
  } else if (kind == "cash") {
    // A band of 60% of the height, centred, for the shape of a banknote.
    Box note{b.x, b.y + b.h * 0.2, b.w, b.h * 0.6};
    Rgb gain = kit.colour("gain");
    kit.shadow(note, 6, 2, 2, 0.6);
    // A second, darker note behind the first, 3 points left and 4 up. The 4-point inset of b
    // leaves room for the shift to the left.
    svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(note.moved(-3, -4), 6),
                        hex(mix(gain, kit.colour("ground"), 0.5))));
    svg.add(fmt::format("<rect {} fill=\"{}\" stroke=\"{}\" stroke-opacity=\"0.5\"/>",
                        rectAttributes(note, 6),
                        linear(svg, {{0, mix(gain, kit.colour("white"), 0.3)},
                                     {1, mix(gain, kit.colour("ground"), 0.25)}}),
                        kit.palette.hex("black")));
    kit.icon("money", note.cx(), note.cy(), note.h * 1.2, kit.colour("ink"));
  } else {
    throw std::runtime_error("kind " + kind + ": expected credit or cash");
  }
}

}  // namespace vantorra::art
