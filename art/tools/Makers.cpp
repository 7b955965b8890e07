/*
 * Draws a poster for one of eleven aircraft makers as SVG: a table row supplies what differs
 * between them, and one routine draws them all. makerCard reads the maker number, picks the row,
 * resolves its colour names through the kit and adds shapes to the kit's Svg from the sky forward
 * to the airliner. The order of those calls is the depth order, since SVG paints later elements
 * over earlier ones. The large shapes are placed by shares of the picture's size, and hills and
 * stars come from fixed formulas, so the same maker at the same size keeps the same geometry.
 */
#include "Makers.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace vantorra::art {
namespace {

// What sets one maker's poster apart: its sky, the lay of its hills, and the airliner it rolls
// out (engines under the wings, at the tail, or propellers; a high or low wing; a T-tail).
struct MakerLook {
  // The colours here are palette names, not values; makerCard turns them into Rgb through
  // kit.colour when it draws.
  const char* skyTop;
  const char* skyHorizon;
  const char* glow;
  double sunX;  // share of the width
  // Feeds both the phases of wave() and the scatter of the stars, so changing it alters the sky as
  // well as the hills.
  int hillSeed;
  enum Engines { kWing, kRear, kProp } engines;
  // Moves the wing, and with it a propeller engine, which hangs from the wing's height; the other
  // two engine kinds are placed from the fuselage's centre line.
  bool highWing;
  bool tTail;
  // The airliner's thickness and parts scale from this too, so a larger share gives a bigger
  // aircraft, not a stretched one.
  double length;  // share of the width the airliner takes
  // Paints the fin and the cheat line alike.
  const char* tail;
};

// The row's position is the maker number, so reordering rows changes which maker gets which
// poster. Fields are filled by position and must follow the struct's order. A twelfth row also
// needs the array size and the range in the error text changed.
constexpr std::array<MakerLook, 11> kLooks{{
    {"logo-ocean", "logo-sky", "amber", 0.78, 1, MakerLook::kWing, false, false, 0.62, "logo-blue"},
    {"logo-night", "logo-copper", "amber", 0.22, 2, MakerLook::kRear, false, true, 0.60,
     "logo-red"},
    {"logo-navy", "logo-berry", "logo-cream", 0.70, 3, MakerLook::kWing, false, false, 0.64,
     "logo-sky"},
    {"logo-pine", "logo-teal", "logo-cream", 0.30, 4, MakerLook::kRear, false, true, 0.46,
     "logo-green"},
    {"logo-plum", "logo-orange", "amber", 0.60, 5, MakerLook::kWing, false, false, 0.58,
     "logo-red"},
    {"logo-night", "logo-violet", "logo-cream", 0.40, 6, MakerLook::kWing, false, false, 0.50,
     "logo-sky"},
    {"logo-wine", "logo-copper", "amber", 0.82, 7, MakerLook::kRear, false, true, 0.58,
     "logo-berry"},
    {"logo-ocean", "logo-orange", "amber", 0.18, 8, MakerLook::kWing, false, false, 0.54,
     "logo-red"},
    {"logo-lagoon", "logo-green", "logo-cream", 0.66, 9, MakerLook::kWing, false, false, 0.50,
     "logo-olive"},
    {"logo-navy", "logo-sky", "logo-cream", 0.50, 10, MakerLook::kWing, false, false, 0.66,
     "logo-violet"},
    {"logo-cocoa", "logo-copper", "amber", 0.26, 11, MakerLook::kProp, true, false, 0.66,
     "logo-teal"},
}};

// A small fixed sequence, so that each maker's hills keep their shape from build to build.
double wave(int seed, double x) {
  // The three weights add up to 1, so the result stays within -1 and 1. The hills rely on that to
  // stay above the horizon.
  return std::sin(x * 0.021 + seed * 1.7) * 0.5 + std::sin(x * 0.047 + seed * 0.9) * 0.3 +
         std::sin(x * 0.011 + seed * 2.3) * 0.2;
}

}  // namespace

void makerCard(Kit& kit, const Params& p) {
  const int maker = static_cast<int>(p.number("maker", 0));
  // The array's [] does not check its index, so the range is tested first.
  if (maker < 0 || maker >= static_cast<int>(kLooks.size())) {
    throw std::runtime_error("maker: expected 0 to 10");
  }
  const MakerLook& look = kLooks[maker];
  Svg& svg = kit.svg;
  const double w = svg.width(), h = svg.height();
  // Sky, hills, apron and hall all hang from this line, 64% of the way down.
  const double horizon = h * 0.64;
  const Rgb top = kit.colour(look.skyTop), low = kit.colour(look.skyHorizon);
  const Rgb glow = kit.colour(look.glow);
  const Rgb ground = kit.colour("ground");

  // The sky, darkest above, and the low sun or moon's haze over the hills.
  svg.add(fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(w), num(horizon + 2),
                      kit.gradient(mix(top, kit.colour("black"), 0.35), mix(low, glow, 0.15))));
  // The haze reaches 0.22h below this centre, which is only 0.08h above the horizon; the apron
  // painted later covers the part that hangs below.
  const double sunX = w * look.sunX, sunY = horizon - h * 0.08;
  std::string haze = svg.id("haze");
  svg.def(
      fmt::format("<radialGradient id=\"{}\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0\" "
                  "stop-color=\"{}\" stop-opacity=\"0.75\"/><stop offset=\"1\" stop-color=\"{}\" "
                  "stop-opacity=\"0\"/></radialGradient>",
                  haze, hex(glow), hex(glow)));
  svg.add(fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"url(#{})\"/>",
                      num(sunX), num(sunY), num(w * 0.32), num(h * 0.22), haze));
  svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(sunX), num(sunY),
                      num(h * 0.045), hex(mix(glow, kit.colour("white"), 0.5))));
  // A few stars in the upper sky.
  for (int k = 0; k < 18; ++k) {
    // The remainder wraps each star back into the picture, with no random source. With seed 1,
    // star 0 lies at x 41 and star 1 at 138.3 in a picture wider than that; y stays in the upper
    // half of the sky.
    const double x = std::fmod(k * 97.3 + look.hillSeed * 41.0, w);
    const double y = std::fmod(k * 37.9 + look.hillSeed * 13.0, horizon * 0.5);
    svg.add(
        fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"#FFFFFF\" "
                    "fill-opacity=\"{}\"/>",
                    num(x), num(y), num(0.6 + (k % 3) * 0.3), num(0.35 + (k % 4) * 0.12)));
  }

  // Two ranges of hills, the nearer darker.
  for (int range = 0; range < 2; ++range) {
    std::string d = fmt::format("M0 {}", num(horizon));
    for (double x = 0; x <= w; x += 6) {
      // The bracket runs from 0.2 to 1, so the far ridge rises 0.026h to 0.13h and the near one
      // 0.014h to 0.07h. The shifts by range keep the near ridge from copying the far one.
      const double rise = (range == 0 ? h * 0.13 : h * 0.07) *
                          (0.6 + 0.4 * wave(look.hillSeed + range * 5, x + range * 300));
      d += fmt::format(" L{} {}", num(x), num(horizon - rise));
    }
    // Drops to the horizon at the right edge, so that closing the path gives a flat base.
    d += fmt::format(" L{} {} Z", num(w), num(horizon));
    const Rgb fill = mix(low, ground, range == 0 ? 0.55 : 0.78);
    svg.add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", d, hex(fill)));
  }

  // The apron, with its lit centre line running to the hall.
  svg.add(fmt::format("<rect y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(horizon),
                      num(w), num(h - horizon), kit.gradient(mix(ground, low, 0.25), ground)));
  for (int k = 0; k < 9; ++k) {
    // The nine dashes start at 0.06w and the last ends at 0.99w, with gaps of 0.06w between them.
    const double x = w * 0.06 + k * w * 0.11;
    svg.add(
        fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"1.6\" fill=\"{}\" "
                    "fill-opacity=\"0.7\"/>",
                    num(x), num(h * 0.93), num(w * 0.05), hex(kit.colour("amber"))));
  }

  // The assembly hall: a long barrel roof, its doors open on a lit bay.
  const double hallX = w * (0.16 + 0.1 * (maker % 3 - 1)), hallW = w * 0.68;
  const double hallTop = horizon - h * 0.17;
  // Puts the hall's foot 0.06h below the horizon, so that it stands on the apron.
  const double hallH = horizon + h * 0.06 - hallTop;
  const Rgb wall = mix(kit.colour("raised"), ground, 0.35);
  svg.add(fmt::format("<path d=\"M{0} {1} Q{2} {3} {4} {1} L{4} {5} L{0} {5} Z\" fill=\"{6}\"/>",
                      num(hallX), num(hallTop + h * 0.05), num(hallX + hallW / 2),
                      num(hallTop - h * 0.06), num(hallX + hallW), num(hallTop + hallH),
                      hex(wall)));
  // Repeats the roof curve alone, so the walls get no outline. Its points must change together
  // with those of the filled shape above.
  svg.add(
      fmt::format("<path d=\"M{0} {1} Q{2} {3} {4} {1}\" fill=\"none\" stroke=\"{5}\" "
                  "stroke-opacity=\"0.6\" stroke-width=\"1.2\"/>",
                  num(hallX), num(hallTop + h * 0.05), num(hallX + hallW / 2),
                  num(hallTop - h * 0.06), num(hallX + hallW), hex(kit.colour("glow"))));
  // The height subtracts the same 0.07h that lowers the top, so the bay's foot meets the hall's.
  const Box bay{hallX + hallW * 0.2, hallTop + h * 0.07, hallW * 0.6, hallH - h * 0.07};
  svg.add(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>",
                      num(bay.x), num(bay.y), num(bay.w), num(bay.h),
                      kit.gradient(mix(glow, kit.colour("white"), 0.35), mix(glow, wall, 0.5))));
  // Window rows along the hall's sides.
  for (int side = 0; side < 2; ++side) {
    const double from = side == 0 ? hallX + 6 : bay.right() + 6;
    const double to = side == 0 ? bay.x - 6 : hallX + hallW - 6;
    // Testing the window's right edge keeps a whole window inside the wall; a wall too narrow for
    // one gets none.
    for (double x = from; x + 5 < to; x += 9) {
      svg.add(
          fmt::format("<rect x=\"{}\" y=\"{}\" width=\"5\" height=\"4\" fill=\"{}\" "
                      "fill-opacity=\"0.8\"/>",
                      num(x), num(hallTop + h * 0.09), hex(glow)));
    }
  }

  // The airliner rolled out, facing left: its shadow, fuselage, wing, tail and engines.
  const double len = w * look.length;
  // The thickness follows the picture's width, while y below follows its height. The wheels reach
  // 1.32 bodies under y, so for the longest look, 0.66, they stay in the picture up to a width of
  // about 1.69 times the height.
  const double body = len * 0.115;
  const double noseX = w * 0.5 - len / 2, y = h * 0.83;
  const Rgb hull = kit.colour("card");
  const Rgb shade = mix(hull, kit.colour("slate"), 0.55);
  const Rgb tail = kit.colour(look.tail);
  svg.add(fmt::format(
      "<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"#000000\" "
      "fill-opacity=\"0.45\" filter=\"{}\"/>",
      num(w * 0.5), num(y + body * 1.3), num(len * 0.5), num(body * 0.35), kit.blur(3)));
  const double tailX = noseX + len;
  // Fin.
  const double finBase = tailX - len * 0.16;
  // Painted before the fuselage, which then covers the fin's root.
  svg.add(fmt::format("<path d=\"M{} {} L{} {} L{} {} L{} {} Z\" fill=\"{}\"/>", num(finBase),
                      num(y - body * 0.4), num(tailX - len * 0.05), num(y - body * 2.9),
                      num(tailX + len * 0.005), num(y - body * 2.9), num(tailX),
                      num(y - body * 0.3), hex(tail)));
  // Tailplane: at the fin's top or by the fuselage.
  const double planeY = look.tTail ? y - body * 2.8 : y - body * 0.1;
  // A T-tail sits 0.1 body below the fin's top. A low tailplane is largely covered by the fuselage
  // painted next, which leaves its rear end showing.
  svg.add(fmt::format("<path d=\"M{} {} L{} {} L{} {} Z\" fill=\"{}\"/>", num(tailX - len * 0.1),
                      num(planeY), num(tailX + len * 0.01), num(planeY - body * 0.25),
                      num(tailX + len * 0.01), num(planeY + body * 0.2), hex(shade)));
  // Fuselage: a rounded nose, a tapered tail.
  svg.add(fmt::format(
      "<path d=\"M{0} {1} C{2} {3} {4} {5} {6} {5} L{7} {5} L{8} {9} L{8} {10} L{7} {11} "
      "L{6} {11} C{4} {11} {2} {12} {0} {1} Z\" fill=\"{13}\"/>",
      num(noseX), num(y), num(noseX), num(y - body * 0.55), num(noseX + len * 0.04),
      num(y - body * 0.5), num(noseX + len * 0.08), num(tailX - len * 0.2), num(tailX),
      num(y - body * 0.45), num(y - body * 0.15), num(y + body * 0.5), num(y + body * 0.5),
      kit.gradient(kit.colour("white"), shade)));
  // The maker's cheat line and the cabin windows.
  svg.add(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>",
                      num(noseX + len * 0.06), num(y + body * 0.05), num(len * 0.72),
                      num(body * 0.14), hex(tail)));
  // Start, end and step are all shares of the length, so each airliner gets 26 windows whatever
  // its size. They stop ahead of the tail's taper.
  for (double x = noseX + len * 0.14; x < tailX - len * 0.24; x += len * 0.024) {
    svg.add(fmt::format(
        "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"0.6\" "
        "fill=\"{}\"/>",
        num(x), num(y - body * 0.22), num(len * 0.01), num(body * 0.16), hex(kit.colour("ink"))));
  }
  svg.add(fmt::format("<path d=\"M{} {} L{} {} L{} {} Z\" fill=\"{}\"/>", num(noseX + len * 0.018),
                      num(y - body * 0.2), num(noseX + len * 0.05), num(y - body * 0.3),
                      num(noseX + len * 0.05), num(y - body * 0.12), hex(kit.colour("ink"))));
  // Wing: seen from the side, a thin sweep at the belly or over the top.
  const double wingY = look.highWing ? y - body * 0.5 : y + body * 0.35;
  svg.add(fmt::format("<path d=\"M{} {} L{} {} L{} {} L{} {} Z\" fill=\"{}\"/>",
                      num(noseX + len * 0.36), num(wingY), num(noseX + len * 0.56),
                      num(wingY + body * 0.18), num(noseX + len * 0.6), num(wingY + body * 0.1),
                      num(noseX + len * 0.44), num(wingY - body * 0.1), hex(shade)));
  // Engines.
  auto nacelle = [&](double x, double cy, double length, double height) {
    // cy is the engine's centre line while x is its left end, which is the front, as the airliner
    // faces left. The dark ellipse added next at that end is the intake.
    svg.add(
        fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\" "
                    "fill=\"{}\"/>",
                    num(x), num(cy - height / 2), num(length), num(height), num(height / 2),
                    kit.gradient(hull, mix(shade, kit.colour("ink"), 0.3))));
    svg.add(fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"{}\"/>",
                        num(x + 1), num(cy), num(height * 0.18), num(height * 0.42),
                        hex(kit.colour("ink"))));
  };
  // Each engine kind needs its own case; a kind without one would leave the airliner with no
  // engine.
  switch (look.engines) {
    case MakerLook::kWing:
      nacelle(noseX + len * 0.34, y + body * 0.75, len * 0.11, body * 0.55);
      break;
    case MakerLook::kRear:
      // Ends 0.02 of the length ahead of the fin's base and overlaps the fuselage's top edge, so
      // it looks attached.
      nacelle(tailX - len * 0.3, y - body * 0.55, len * 0.12, body * 0.5);
      break;
    case MakerLook::kProp: {
      const double px = noseX + len * 0.36;
      nacelle(px, wingY + body * 0.1, len * 0.12, body * 0.42);
      // A tall, thin, half-clear ellipse just ahead of the nacelle stands for the turning
      // propeller. On a high wing it reaches down to 0.5 body below y, well above the wheels'
      // foot.
      svg.add(fmt::format(
          "<ellipse cx=\"{}\" cy=\"{}\" rx=\"1.6\" ry=\"{}\" fill=\"{}\" "
          "fill-opacity=\"0.55\"/>",
          num(px - 2), num(wingY + body * 0.1), num(body * 0.9), hex(kit.colour("slate"))));
      break;
    }
  }
  // The wheels on the apron.
  for (double x : {noseX + len * 0.1, noseX + len * 0.52}) {
    svg.add(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"1.6\" height=\"{}\" fill=\"{}\"/>", num(x),
                        num(y + body * 0.5), num(body * 0.55), hex(kit.colour("slate"))));
    // The 0.8 centres the wheel on its 1.6-wide leg.
    svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(x + 0.8),
                        num(y + body * 1.1), num(body * 0.22), hex(kit.colour("ink"))));
  }
  // A soft vignette keeps the edges quiet under the game's frame.
  std::string vignette = svg.id("vignette");
  // Clear out to 0.42 of the picture's size from the centre, then darker: about 0.14 opacity at
  // the middle of each edge and the full 0.5 in the corners.
  svg.def(fmt::format(
      "<radialGradient id=\"{}\" cx=\"0.5\" cy=\"0.5\" r=\"0.7\"><stop offset=\"0.6\" "
      "stop-color=\"#000000\" stop-opacity=\"0\"/><stop offset=\"1\" stop-color=\"#000000\" "
      "stop-opacity=\"0.5\"/></radialGradient>",
      vignette));
  // Has to be added last, so that it darkens everything beneath it.
  svg.add(fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"url(#{})\"/>", num(w), num(h),
                      vignette));
}

}  // namespace vantorra::art
