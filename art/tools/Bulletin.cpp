/*
 * Draws two kinds of picture, a small news poster and the strip behind an alarm. A poster starts
 * from a table row found by subject name; that row fixes the sky colours, the land, the symbol and
 * the arrow seal, and the layers are then painted from back to front. Land and terminal go inside
 * a clip group, so they may run past the picture's edge, while the symbol, seal and border follow
 * once that group is closed. One Dice seeded from the subject name supplies the irregular details,
 * so changing the number or order of its draws changes the pictures that use it.
 */
#include "Bulletin.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "Paint.h"

namespace vantorra::art {
namespace {

// Each value needs its own case in ground(), which has no default and would leave the lower part
// as bare sky.
enum class Below { kSkyline, kSea, kField, kSnow, kApron };
// Gives only the arrow's direction. Its colour is a separate field, because rising news can be
// bad: "oil-up" points up in the loss colour and "oil-down" points down in the gain colour.
enum class Seal { kNone, kUp, kDown };

// One table row. The pointers refer to string literals, so rows can be held and passed without any
// ownership; the colour names are looked up in the palette only when the picture is drawn.
struct Subject {
  const char* sky;  // palette names of the sky's top and its horizon
  const char* horizon;
  Below below;
  const char* symbol;  // icon name
  Seal seal;
  // Read only when seal is not kNone, though each row fills it in.
  const char* sealColour;
};

const std::map<std::string, Subject>& subjects() {
  // Built on the first call and kept for the whole run, so references to its rows stay valid after
  // the function returns.
  static const std::map<std::string, Subject> table{
      {"plane-test", {"raised", "amber", Below::kApron, "plane", Seal::kNone, "amber"}},
      {"plane-new", {"panel", "glow", Below::kApron, "plane", Seal::kUp, "gain"}},
      {"plane-end", {"ground", "loss", Below::kApron, "plane", Seal::kDown, "loss"}},
      {"title", {"panel", "raised", Below::kSkyline, "news", Seal::kNone, "glow"}},
      {"summer", {"raised", "amber", Below::kSkyline, "torch", Seal::kNone, "amber"}},
      {"winter", {"panel", "card", Below::kSnow, "snowflake", Seal::kNone, "glow"}},
      {"cup", {"panel", "gain", Below::kField, "trophy", Seal::kNone, "amber"}},
      {"expo", {"raised", "logo-lilac", Below::kSkyline, "network", Seal::kNone, "glow"}},
      {"oil-up", {"ground", "loss", Below::kSkyline, "fuel", Seal::kUp, "loss"}},
      {"oil-down", {"panel", "gain", Below::kSkyline, "fuel", Seal::kDown, "gain"}},
      {"crisis", {"ground", "slate", Below::kSkyline, "report", Seal::kDown, "loss"}},
      {"growth", {"panel", "gain", Below::kSkyline, "report", Seal::kUp, "gain"}},
      {"tour", {"logo-ocean", "amber", Below::kSea, "palm", Seal::kNone, "amber"}},
      {"airport-new", {"panel", "glow", Below::kApron, "airport", Seal::kNone, "glow"}},
      {"airport-grow", {"raised", "amber", Below::kApron, "airport", Seal::kUp, "gain"}},
      {"alliance", {"panel", "logo-sky", Below::kSkyline, "alliance", Seal::kNone, "glow"}},
  };
  return table;
}

// Fills the width with buildings from left to right. The last one may overrun the right edge,
// where the caller's clip group cuts it off.
void skyline(Kit& kit, Box b, double base, Dice& dice) {
  Rgb far = mix(kit.colour("ground"), kit.colour("raised"), 0.45);
  Rgb lit = kit.colour("amber");
  double x = b.x;
  while (x < b.right()) {
    // The width is also the loop's step, so its lower bound of 7 guarantees progress. It keeps the
    // window range below valid too: the narrowest building still leaves 1.5 to 4 for a window's
    // offset.
    const double w = dice.in(7, 15), h = dice.in(8, 26);
    // The rectangle runs on from the horizon to the bottom of the picture, because the skyline
    // case paints no land of its own and the sky would show beneath the houses.
    kit.svg.add(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>",
                            num(x), num(base - h), num(w), num(h + b.bottom() - base), hex(far)));
    // At most one window per row, rows 4 apart. A building 8 high has a single row, at base - 5;
    // one 26 high has six, from base - 23 to base - 3.
    for (double wy = base - h + 3; wy < base - 2; wy += 4) {
      if (dice.next() < 0.45)
        kit.svg.add(fmt::format(
            "<rect x=\"{}\" y=\"{}\" width=\"1.6\" height=\"1.6\" fill=\"{}\" opacity=\"0.8\"/>",
            num(x + dice.in(1.5, w - 3)), num(wy), hex(lit)));
    }
    x += w + dice.in(0, 2);
  }
}

// Paints what lies below the horizon `base`, over the sky that is already there. Only the skyline
// and the sea draw from the dice.
void ground(Kit& kit, Box b, Below below, double base, Dice& dice) {
  Svg& svg = kit.svg;
  const Box land{b.x, base, b.w, b.bottom() - base};
  switch (below) {
    case Below::kSkyline:
      skyline(kit, b, base, dice);
      break;
    case Below::kSea:
      svg.add(
          fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(land, 0),
                      linear(svg, {{0, kit.colour("logo-lagoon")}, {1, kit.colour("ground")}})));
      for (double y = base + 4; y < b.bottom(); y += 5)
        kit.rule(b.x + dice.in(0, 20), y, b.right() - dice.in(0, 20), y, 0.3);
      break;
    case Below::kField:
      svg.add(
          fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(land, 0),
                      linear(svg, {{0, kit.colour("logo-green")}, {1, kit.colour("logo-pine")}})));
      svg.add(
          fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"none\" "
                      "stroke=\"{}\" stroke-opacity=\"0.6\"/>",
                      num(b.cx()), num(base + land.h / 2), num(b.w * 0.2), num(land.h * 0.3),
                      kit.palette.hex("white")));
      break;
    case Below::kSnow:
      // A single outline: a drift that peaks 14 above the horizon at 30% of the width, dips to 4
      // below it at 62%, then slopes to the bottom right corner. It rises past `base`, so it
      // covers part of the sun and sky.
      svg.add(fmt::format("<path d=\"M{} {} L{} {} L{} {} L{} {} L{} {} Z\" fill=\"{}\"/>",
                          num(b.x), num(b.bottom()), num(b.x), num(base + 6), num(b.x + b.w * 0.3),
                          num(base - 14), num(b.x + b.w * 0.62), num(base + 4), num(b.right()),
                          num(b.bottom()), kit.palette.hex("card")));
      break;
    case Below::kApron:
      svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(land, 0),
                          linear(svg, {{0, kit.colour("slate-dark")}, {1, kit.colour("ground")}})));
      // Dashes 7 long every 14 points, leaving gaps as long as the dashes, a little below the
      // middle of the apron.
      for (double x = b.x + 6; x < b.right(); x += 14)
        svg.add(
            fmt::format("<rect x=\"{}\" y=\"{}\" width=\"7\" height=\"1.5\" fill=\"{}\" "
                        "opacity=\"0.7\"/>",
                        num(x), num(base + land.h * 0.55), kit.palette.hex("amber")));
      break;
  }
}

// A terminal of eight sizes: piers, a hall and a control tower, lit windows.
void terminal(Kit& kit, Box b, double base, int level) {
  Svg& svg = kit.svg;
  Rgb body = mix(kit.colour("raised"), kit.colour("slate"), 0.35);
  Rgb glass = kit.colour("glow");
  // Level 0 gives a hall 34 by 9, level 7 one of 100.5 by 24.4. The tower stands 4 beyond the
  // right end, so the whole group reaches further right than left of the centre.
  const double width = 34 + level * 9.5, height = 9 + level * 2.2;
  const double left = b.cx() - width / 2;
  svg.add(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"2\" fill=\"{}\"/>",
                      num(left), num(base - height), num(width), num(height), hex(body)));
  svg.add(
      fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"2\" fill=\"{}\" "
                  "opacity=\"0.75\"/>",
                  num(left + 2), num(base - height + 3), num(width - 4), hex(glass)));
  // A hall that arches over the larger terminals.
  if (level >= 3)
    svg.add(fmt::format("<path d=\"M{} {} Q{} {} {} {}\" fill=\"{}\"/>", num(left + 6),
                        num(base - height), num(b.cx()), num(base - height - 6 - level),
                        num(left + width - 6), num(base - height), hex(body)));
  // The tower outgrows the hall at both ends of the range: 18 against 9 at level 0, 35.5 against
  // 24.4 at level 7.
  const double tower = 18 + level * 2.5, tx = left + width + 4;
  svg.add(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"3\" height=\"{}\" fill=\"{}\"/>", num(tx),
                      num(base - tower), num(tower), hex(body)));
  svg.add(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"9\" height=\"5\" rx=\"1.5\" fill=\"{}\"/>",
                      num(tx - 3), num(base - tower - 4), hex(glass)));
}

}  // namespace

// Needs a `subject` from the table and throws before anything is drawn if it isn't there. `level`
// matters only to subjects whose name starts with "airport".
void newsPicture(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  const std::string name = p.text("subject");
  auto found = subjects().find(name);
  if (found == subjects().end()) throw std::runtime_error("subject: unknown " + name);
  const Subject& s = found->second;
  const Box b = svg.bounds();
  const double base = b.h * 0.72;
  // Seeding from the name gives a subject the same skyline on each run with the same standard
  // library; std::hash may differ between library implementations.
  Dice dice(static_cast<std::uint32_t>(std::hash<std::string>{}(name)&0xffffffff));
  svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(b, 6),
                      linear(svg, {{0, kit.colour(s.sky)}, {1, kit.colour(s.horizon)}})));
  const std::string clip = kit.clip(b, 6);
  // Opens a raw group that must be closed by the matching tag below; whatever is added in between
  // is cut to the rounded picture.
  svg.add(fmt::format("<g clip-path=\"{}\">", clip));
  // A low sun or moon over the horizon.
  svg.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" opacity=\"0.35\"/>",
                      num(b.w * 0.78), num(base - 4), num(b.h * 0.2), kit.palette.hex("white")));
  // Painted after the sun, so that the land hides its lower part.
  ground(kit, b, s.below, base, dice);
  const bool airport = name.rfind("airport", 0) == 0;
  // The level is cut to a whole number and clamped, so 12 draws as 7 and -1 as 0. Setting the base
  // 2 below the horizon makes the building overlap the apron instead of balancing on its edge.
  if (airport) terminal(kit, b, base + 2, std::clamp(static_cast<int>(p.number("level", 0)), 0, 7));
  svg.add("</g>");
  // Airport posters use a smaller symbol set higher, to leave room for the terminal: in a picture
  // 100 high it is 30 in size at y 28, where other subjects have 44 at y 40.
  const double symbol = airport ? b.h * 0.3 : b.h * 0.44;
  const double symbolY = airport ? b.h * 0.28 : b.h * 0.4;
  kit.litIcon(airport ? "plane" : s.symbol, b.cx(), symbolY, symbol, kit.colour("white"),
              kit.colour("glow"), 0.5);
  if (s.seal != Seal::kNone)
    kit.badge(s.seal == Seal::kUp ? "arrow-up" : "arrow-down", b.right() - 17, 17, 12,
              kit.colour(s.sealColour));
  svg.add(fmt::format("<rect {} fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.5\"/>",
                      rectAttributes(b.inset(0.5), 6), kit.palette.hex("ink")));
}

// Draws only the background and the symbol. `icon` names the symbol, and `accent` falls back to
// "glow".
void alarmRow(Kit& kit, const Params& p) {
  Svg& svg = kit.svg;
  const Box b = svg.bounds().inset(1);
  const Rgb accent = kit.colour(p.text("accent", "glow"));
  kit.panel(b, "panel", 6, false);
  // The tile's width is fixed at 64 while its height follows the row, and the icon is sized from
  // that height.
  const Box tile{b.x + 4, b.y + 4, 64, b.h - 8};
  svg.add(fmt::format("<rect {} fill=\"{}\"/>", rectAttributes(tile, 5),
                      hex(mix(accent, kit.colour("panel"), 0.78))));
  kit.icon(p.text("icon"), tile.cx(), tile.cy(), tile.h * 0.72, accent);
  // The month's column and the sentence's, parted by a hairline.
  kit.rule(b.x + 176.5, b.y + 8, b.x + 176.5, b.bottom() - 8, 0.3);
  // The accent stripe goes on after the panel, so that it covers the panel's left edge.
  svg.add(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"3\" height=\"{}\" fill=\"{}\"/>", num(b.x),
                      num(b.y + 6), num(b.h - 12), hex(accent)));
}

}  // namespace vantorra::art
