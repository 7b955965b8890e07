// The two logo families: company logos (an emblem on a plate) and alliance seals (a ring or a
// shield with marks for the members around a sign of joining). Every member is readable on white
// and on the game's dark ground: its edge, or the plate just inside a light or dark rim, holds
// 3:1 against both.
#include "Logos.h"

#include <fmt/format.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "Emblems.h"

namespace vantorra::art {

namespace {

constexpr double kCentre = 50;
// A plate edge between these luminances holds 3:1 against white and against the ground.
constexpr double kEdgeDarkest = 0.125, kEdgeLightest = 0.29;

double contrast(Rgb a, Rgb b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// ---- Plates ----

struct Plate {
  const char* name;
  Path (*outline)();
  Point centre;        // where the emblem sits
  double emblemScale;  // how large it is drawn there
};

std::vector<Point> around(std::vector<Point> pts) {
  for (Point& p : pts) p = {p.x + kCentre, p.y + kCentre};
  return pts;
}

Path circlePlate() {
  return circle({kCentre, kCentre}, 46);
}
Path squarePlate() {
  return roundedPolygon({{5, 5}, {95, 5}, {95, 95}, {5, 95}}, 20);
}
Path pentagonPlate() {
  std::vector<Point> pts = around(regularPoints(5, 50, 0));
  for (Point& p : pts) p.y += 4;
  return roundedPolygon(pts, 10);
}
Path shieldPlate() {
  Path p;
  p.move({50, 4}).cubic({64, 11}, {78, 11}, {90, 9}).line({90, 48});
  p.cubic({90, 72}, {72, 88}, {50, 97}).cubic({28, 88}, {10, 72}, {10, 48});
  p.line({10, 9}).cubic({22, 11}, {36, 11}, {50, 4});
  return p.close();
}
Path hexagonPlate() {
  return roundedPolygon(around(regularPoints(6, 48, 0)), 9);
}
Path octagonPlate() {
  return roundedPolygon(around(regularPoints(8, 48, 22.5)), 6);
}
Path diamondPlate() {
  return roundedPolygon(around(regularPoints(4, 49, 0)), 12);
}
Path windowPlate() {
  return roundedPolygon({{14, 4}, {86, 4}, {86, 96}, {14, 96}}, 34);
}
Path leafPlate() {
  Path p;
  p.move({40, 5}).line({89, 5}).quad({95, 5}, {95, 11}).line({95, 60});
  p.arc(35, false, true, {60, 95}).line({11, 95}).quad({5, 95}, {5, 89}).line({5, 40});
  p.arc(35, false, true, {40, 5});
  return p.close();
}

const std::vector<Plate> kPlates = {
    {"circle", circlePlate, {50, 50}, 1.04},    {"square", squarePlate, {50, 50}, 1.1},
    {"pentagon", pentagonPlate, {50, 56}, 0.9}, {"shield", shieldPlate, {50, 47}, 0.92},
    {"hexagon", hexagonPlate, {50, 50}, 0.98},  {"octagon", octagonPlate, {50, 50}, 1.06},
    {"diamond", diamondPlate, {50, 50}, 0.84},  {"window", windowPlate, {50, 50}, 0.9},
    {"leaf", leafPlate, {50, 50}, 1.06},
};

enum Treatment { kSolid, kSplit, kRing, kRays, kTreatments };

// ---- Colours ----

struct Scheme {
  const char *plate, *ink, *accent, *rim;  // rim: "" for a plate in the middle tones
};

const std::vector<Scheme> kCompanySchemes = {
    {"logo-red", "white", "logo-sun", ""},
    {"logo-blue", "white", "logo-sun", ""},
    {"logo-teal", "white", "logo-night", ""},
    {"logo-green", "white", "logo-lime", ""},
    {"logo-violet", "white", "logo-gold", ""},
    {"logo-orange", "white", "logo-navy", ""},
    {"logo-berry", "white", "logo-rose", ""},
    {"logo-sky", "white", "logo-navy", ""},
    {"logo-navy", "logo-gold", "white", "logo-gold"},
    {"logo-olive", "logo-cream", "logo-night", ""},
    {"logo-wine", "logo-sand", "logo-gold", "logo-sand"},
    {"logo-cream", "logo-red", "logo-navy", "logo-red"},
    {"logo-copper", "logo-cream", "logo-night", ""},
    {"logo-pine", "logo-mint", "logo-gold", "logo-mint"},
    {"logo-red", "logo-sun", "white", ""},
    {"logo-ice", "logo-blue", "logo-navy", "logo-blue"},
    {"logo-plum", "logo-lilac", "logo-sun", "logo-lilac"},
    {"logo-blue", "logo-sun", "white", ""},
    {"logo-sun", "logo-night", "logo-red", "logo-orange"},
    {"logo-teal", "logo-night", "white", ""},
    {"logo-night", "logo-sky", "logo-sun", "logo-sky"},
    {"logo-green", "logo-cream", "logo-sun", ""},
    {"logo-mint", "logo-pine", "logo-teal", "logo-teal"},
    {"logo-cocoa", "logo-sand", "logo-coral", "logo-sand"},
    {"logo-orange", "logo-night", "white", ""},
    {"logo-navy", "white", "logo-coral", "white"},
    {"logo-sand", "logo-cocoa", "logo-copper", "logo-copper"},
    {"logo-sky", "logo-night", "white", ""},
    {"logo-night", "logo-coral", "white", "logo-coral"},
    {"logo-rose", "logo-wine", "logo-berry", "logo-berry"},
    {"logo-pine", "white", "logo-lime", "logo-lime"},
    {"logo-wine", "logo-rose", "white", "logo-rose"},
};

struct Colours {
  Rgb plate, plateTop, plateBottom, ink, accent, rim;
  bool hasRim;
};

Colours colours(const Palette& palette, const Scheme& s) {
  Colours c;
  c.plate = palette[s.plate];
  c.plateTop = mix(c.plate, palette["white"], 0.06);
  c.plateBottom = c.plate;
  c.ink = palette[s.ink];
  c.accent = palette[s.accent];
  c.hasRim = *s.rim != 0;
  c.rim = c.hasRim ? palette[s.rim] : c.plate;
  // The rules that keep a logo readable, checked here so that a new scheme cannot break them.
  auto check = [&](bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error(fmt::format("scheme {}/{}: {}", s.plate, s.ink, what));
  };
  check(contrast(c.ink, c.plate) >= 3, "the emblem is too close to its plate");
  check(contrast(c.accent, c.plate) >= 2.5, "the accent is too close to its plate");
  auto middle = [](Rgb x) {
    double l = luminance(x);
    return l >= kEdgeDarkest && l <= kEdgeLightest;
  };
  if (!c.hasRim) {
    check(middle(c.plateTop) && middle(c.plateBottom), "a plate without a rim needs a middle tone");
  } else {
    // A dark plate shows on white and its light rim on the ground; a light plate the other way.
    bool dark = luminance(c.plate) < kEdgeDarkest;
    Rgb ground = palette["ground"], white = palette["white"];
    check(contrast(c.rim, dark ? ground : white) >= 3, "the rim is lost on its ground");
    check(contrast(c.plate, dark ? white : ground) >= 3, "the plate is lost on its ground");
  }
  return c;
}

// ---- Drawing ----

double boldness(const Params& p) {
  std::string form = p.text("form", "large");
  if (form == "large") return 1;
  if (form == "small") return 1.35;
  throw std::runtime_error("form " + form + ": expected large or small");
}

int indexIn(const Params& p, int count) {
  double index = p.number("index", -1);
  if (index < 0 || index >= count || index != std::floor(index))
    throw std::runtime_error(fmt::format("index: expected 0 to {}", count - 1));
  return static_cast<int>(index);
}

// Draws in the 100-point square whatever the picture's size.
void openSquare(Kit& kit, Canvas& canvas) {
  canvas.open(fmt::format("scale({} {})", num(kit.svg.width() / 100), num(kit.svg.height() / 100)));
}

// The plate's second tone, for a split plate and a band across it. It reaches the edge too, so
// on a plate without a rim it keeps to the middle tones.
Rgb secondTone(const Palette& palette, const Colours& col) {
  if (luminance(col.plate) > 0.4) return mix(col.plate, col.ink, 0.1);
  for (double t : {0.16, 0.06}) {
    Rgb darker = mix(col.plate, palette["black"], t);
    if (col.hasRim || luminance(darker) >= kEdgeDarkest) return darker;
  }
  return mix(col.plate, palette["white"], 0.14);
}

// The plate: its fill, its treatment and its rim, clipped to its outline.
void plate(Kit& kit, Canvas& c, const Plate& shape, const Colours& col, int treatment) {
  Path outline = shape.outline();
  std::string gradient = kit.gradient(col.plateTop, col.plateBottom);
  kit.svg.add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", outline.str(), gradient));
  c.openClip(outline);
  Rgb lighter = mix(col.plate, col.ink, 0.08), darker = secondTone(kit.palette, col);
  // The small form keeps the plate's two tones and drops its fine lines.
  if (c.bold() > 1 && (treatment == kRing || treatment == kRays)) treatment = kSolid;
  switch (treatment) {
    case kSplit:
      c.fill(polygon({{100, 0}, {100, 100}, {0, 100}}), darker);
      break;
    case kRays:
      for (int i = 0; i < 16; i += 2) {
        std::vector<Point> wedge{{0, 0}, polar(80, i * 22.5), polar(80, (i + 1) * 22.5)};
        for (Point& p : wedge) p = {p.x + shape.centre.x, p.y + shape.centre.y};
        c.fill(polygon(wedge), lighter);
      }
      break;
    case kRing: {
      // The outline again, a little smaller, as a thin line inside the edge.
      double s = 0.84;
      c.open(fmt::format("translate({} {}) scale({}) translate({} {})", num(shape.centre.x),
                         num(shape.centre.y), num(s), num(-shape.centre.x), num(-shape.centre.y)));
      c.stroke(outline, col.accent, 2.2 / s);
      c.close();
      break;
    }
    default:
      break;
  }
  // Half of the line falls inside; as wide in pixels in the small form, since the plate just
  // inside it must be near the edge to show on a ground of the rim's own kind.
  if (col.hasRim) {
    double pixels = c.bold() > 1 ? 1.8 : 2.6;
    c.stroke(outline, col.rim, pixels * 200 / kit.svg.width() / c.bold());
  }
  c.close();
}

// What a company logo is made of: an emblem (motif, variant, setting) on a plate (shape, the
// way it is filled, colours).
struct CompanyDesign {
  int motif = 0, variant = 0, setting = 0, plate = 0, treatment = 0, scheme = 0;
};

// How the emblem sits on its plate: on it, or cut out of a disc of its own colour.
enum Setting { kPlain, kMedallion, kSettings };

std::vector<CompanyDesign> companyFamily() {
  const auto& motifs = companyMotifs();
  const int m = static_cast<int>(motifs.size()), plates = static_cast<int>(kPlates.size());
  std::vector<CompanyDesign> family;
  std::set<std::pair<int, int>> platesUsed;
  for (int i = 0; i < kCompanyLogos; ++i) {
    // Motifs go round in turn, so that neighbours in the picker's rows of eight always differ.
    // Each round of a motif takes its next variant, set in a medallion once the variants are
    // used up, so that no emblem comes twice in one setting; the plate and its colours are never
    // the same pair twice.
    CompanyDesign d;
    d.motif = i % m;
    int round = i / m;
    const Motif& motif = motifs[d.motif];
    d.variant = round % motif.variants;
    d.setting = (round / motif.variants) % kSettings;
    d.treatment = (d.motif + round * 3) % kTreatments;
    d.scheme = (i * 11) % static_cast<int>(kCompanySchemes.size());
    d.plate = (d.motif * 2 + round * 4) % plates;
    while (!platesUsed.insert({d.plate, d.scheme}).second) d.plate = (d.plate + 1) % plates;
    family.push_back(d);
  }
  return family;
}

// The emblem in its setting, about the plate's centre.
void emblem(Kit& kit, Canvas& c, const Plate& shape, const Colours& col, const CompanyDesign& d) {
  const Motif& motif = companyMotifs()[d.motif];
  Rgb black = kit.colour("black"), white = kit.colour("white");
  Look look{col.ink, col.accent, col.plate, mix(col.ink, col.plate, 0.38)};
  double scale = shape.emblemScale;
  c.openClip(shape.outline());
  if (d.setting == kMedallion) {
    // The emblem cut out of a disc of its own colour: the plate's colour shows through.
    // Of one of four shapes, so that the medallions of a plate do not all look alike.
    c.open(placed(shape.centre, scale));
    switch ((d.motif + d.variant) % 4) {
      case 0:
        c.fill(circle({0, 0}, 30.5), col.ink);
        break;
      case 1:
        c.fill(rect(-27, -27, 54, 54, 9), col.ink);
        break;
      case 2:
        c.fill(roundedPolygon(regularPoints(4, 34, 0), 5), col.ink);
        break;
      default:
        c.fill(roundedPolygon(regularPoints(6, 31, 30), 4), col.ink);
        break;
    }
    c.close();
    Rgb accent = col.accent;
    if (contrast(accent, col.ink) < 2.5)
      accent = mix(col.plate, luminance(col.ink) > luminance(col.plate) ? black : white, 0.3);
    look = {col.plate, accent, col.ink, mix(col.plate, col.ink, 0.38)};
    scale *= 0.74;
  }
  c.open(placed(shape.centre, scale));
  motif.draw(c, look, d.variant);
  c.close();
  c.close();
}

}  // namespace

void companyLogo(Kit& kit, const Params& p) {
  static const std::vector<CompanyDesign> family = companyFamily();
  const CompanyDesign& d = family[indexIn(p, kCompanyLogos)];
  Canvas c(kit.svg, boldness(p));
  const Plate& shape = kPlates[d.plate];
  Colours col = colours(kit.palette, kCompanySchemes[d.scheme]);
  openSquare(kit, c);
  plate(kit, c, shape, col, d.treatment);
  emblem(kit, c, shape, col, d);
  c.close();
}

namespace {

// ---- Alliance seals ----

enum Frame { kRingSeal, kShieldSeal, kHexSeal, kRosette, kFrames };

struct SealColours {
  const char *field, *band;
};

// Fields in deep colours, bands in the light metals and tints; the band's marks and the field's
// sign take the other colour of the pair.
const char* kFields[] = {"logo-navy",  "logo-wine",  "logo-pine",   "logo-plum",
                         "logo-ocean", "logo-cocoa", "logo-lagoon", "logo-night"};
const char* kBands[] = {"logo-gold", "logo-ice", "logo-sand", "logo-coral"};
const char* kAccents[] = {"white", "logo-sun", "logo-mint", "logo-rose", "logo-lime"};

Path shieldSealOutline() {
  Path p;
  p.move({8, 6}).line({92, 6}).line({92, 50});
  p.cubic({92, 74}, {72, 89}, {50, 97}).cubic({28, 89}, {8, 74}, {8, 50});
  return p.close();
}

}  // namespace

void allianceLogo(Kit& kit, const Params& p) {
  int index = indexIn(p, kAllianceLogos);
  double bold = boldness(p);
  const auto& motifs = allianceMotifs();
  int frame = index % kFrames, centre = index / kFrames;
  const Palette& palette = kit.palette;
  Rgb field = palette[kFields[(centre + frame * 3) % 8]];
  Rgb band = palette[kBands[(centre + frame) % 4]];
  Rgb accent = palette[kAccents[(centre * 3 + frame) % 5]];
  if (contrast(band, field) < 3 || contrast(accent, field) < 3 ||
      contrast(band, palette["ground"]) < 3 || contrast(field, palette["white"]) < 3)
    throw std::runtime_error("alliance seal: the band or the sign is lost");
  Canvas c(kit.svg, bold);
  openSquare(kit, c);
  // The marks on the band, one for each member: small stars, or dots in the small form.
  int marks = 5 + (index * 5) % 8;
  auto mark = [&](Point at, double size) {
    if (bold > 1) {
      c.fill(circle(at, size * 0.55), field);
    } else {
      c.fill(star(at, 5, size, size * 0.42), field);
    }
  };
  Point middle{50, 50};
  double scale = 0.78;
  switch (frame) {
    case kRingSeal:
    case kRosette: {
      if (frame == kRingSeal) {
        c.fill(circle(middle, 47), field);
        c.fill(circle(middle, 44), band);
      } else {
        std::vector<Point> scallops;
        for (int i = 0; i < 48; ++i)
          scallops.push_back(add(middle, polar(i % 2 ? 44 : 48, i * 7.5)));
        c.fill(roundedPolygon(scallops, 2.5), band);
        c.stroke(roundedPolygon(scallops, 2.5), field, 2.2);
      }
      c.fill(circle(middle, frame == kRingSeal ? 33 : 35), field);
      if (frame == kRosette) c.stroke(circle(middle, 31), band, 1.6);
      double r = frame == kRingSeal ? 38.8 : 40;
      for (int i = 0; i < marks; ++i) mark(add(middle, polar(r, i * 360.0 / marks)), 4.6);
      scale = frame == kRingSeal ? 0.9 : 0.86;
      break;
    }
    case kShieldSeal: {
      Path outline = shieldSealOutline();
      c.fill(outline, field);
      c.openClip(outline);
      c.fill(rect(0, 0, 100, 27), band);
      c.stroke(outline, band, 10 / bold);
      c.stroke(outline, field, 4 / bold);
      c.close();
      int row = std::min(marks, 7);
      for (int i = 0; i < row; ++i) mark({50 + (i - (row - 1) / 2.0) * 11, 16.5}, 4.4);
      middle = {50, 59};
      scale = 0.8;
      break;
    }
    default: {
      Path outline = roundedPolygon(around(regularPoints(6, 48, 30)), 6);
      c.fill(outline, field);
      c.openClip(outline);
      c.stroke(outline, band, 24 / bold);
      c.stroke(outline, field, 5);
      c.close();
      std::vector<Point> corners = regularPoints(6, 41.5, 30);
      for (int i = 0; i < 6; ++i) mark(add(middle, corners[i]), 4.6);
      if (marks > 8)
        for (int i = 0; i < 6; ++i)
          mark(add(middle, lerp(corners[i], corners[(i + 1) % 6], 0.5)), 3.4);
      scale = 0.86;
      break;
    }
  }
  Look look{band, accent, field, mix(band, field, 0.4)};
  c.open(placed(middle, scale));
  motifs[centre].draw(c, look, frame % motifs[centre].variants == 0 ? 0 : 1);
  c.close();
  c.close();
}

}  // namespace vantorra::art
