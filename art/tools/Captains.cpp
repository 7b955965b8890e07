// The captain's layers: bodies in uniform, faces, hair, eyes, noses, mouths and caps, drawn on
// one 200 by 200 frame so that any choice of each fits the others.
#include "Captains.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

#include "Paint.h"
#include "Shapes.h"

namespace vantorra::art {
namespace {

// The coordinates in the layers are in this frame. A picture's scale is its width divided by this,
// so one 100 wide draws at 0.5.
constexpr double kFrame = 200;
// Where the head sits in the frame (y down).
constexpr Point kHead{100, 90};

// What a layer needs to know: the sex and the variant number. Each layer reduces `n` by its own
// remainders, so the same number picks unrelated shapes and colours in different layers. `n` must
// not be negative, since a negative remainder would index outside the colour arrays.
struct Look {
  bool female = false;
  int n = 0;
};

// Colours of the family, from the one palette.
struct Inks {
  // Note that `white` is the palette's "card" colour, not its "white"; code that wants the latter
  // asks the kit for it directly.
  explicit Inks(Kit& kit)
      : navy(kit.colour("logo-navy")),
        gold(kit.colour("amber")),
        goldDeep(kit.colour("amber-deep")),
        white(kit.colour("card")),
        ink(kit.colour("ink")),
        black(kit.colour("black")) {}
  // Members are initialised in this order, so keep it in step with the constructor's list.
  Rgb navy, gold, goldDeep, white, ink, black;
};

// Collects shapes as SVG text in frame coordinates and hands them over as one scaled group when it
// is destroyed. Nothing it draws reaches the picture before then, so its scope decides where its
// group lands among whatever else is added.
class Drawing {
 public:
  Drawing(Kit& kit, double scale) : kit_(kit), scale_(scale) {}
  // The only place where the collected text is written out. A caller that wraps a Drawing in a
  // group of its own must end the Drawing's scope before adding the closing tag.
  ~Drawing() { kit_.svg.add(fmt::format("<g transform=\"scale({})\">{}</g>", num(scale_), out_)); }
  void fill(const Path& p, Rgb colour, double opacity = 1) {
    out_ += fmt::format("<path d=\"{}\" fill=\"{}\" fill-opacity=\"{}\"/>", p.str(), hex(colour),
                        num(opacity));
  }
  // Round caps and joins let short strokes such as lashes, brows and lips end softly without extra
  // shapes.
  void stroke(const Path& p, Rgb colour, double width, double opacity = 1) {
    out_ += fmt::format(
        "<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" stroke-opacity=\"{}\" "
        "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>",
        p.str(), hex(colour), num(width), num(opacity));
  }
  // A shape filled with a gradient from top to bottom.
  void shade(const Path& p, Rgb top, Rgb bottom) {
    out_ += fmt::format("<path d=\"{}\" fill=\"{}\"/>", p.str(),
                        linear(kit_.svg, {{0, top}, {1, bottom}}));
  }
  Kit& kit() { return kit_; }
  // Drawing inside a transform until endGroup; none for an empty transform.
  void group(const std::string& transform) {
    // One flag remembers whether a tag was opened, so groups don't nest: call endGroup before
    // starting another. An empty transform writes no tag, and endGroup then writes none either.
    grouped_ = !transform.empty();
    if (grouped_) out_ += fmt::format("<g transform=\"{}\">", transform);
  }
  void endGroup() {
    if (grouped_) out_ += "</g>";
    grouped_ = false;
  }

 private:
  Kit& kit_;
  double scale_;
  std::string out_;
  bool grouped_ = false;
};

// --- skin ------------------------------------------------------------------------------------

Rgb skinOf(Kit& kit, int face) {
  // Palette mixes ordered from light to dark. Five tones and five head shapes both follow n % 5,
  // so a given head shape comes with a fixed tone.
  const std::array<Rgb, 5> tones{
      mix(kit.colour("logo-cream"), kit.colour("logo-coral"), 0.22),
      mix(kit.colour("logo-sand"), kit.colour("logo-coral"), 0.3),
      mix(kit.colour("logo-sand"), kit.colour("logo-copper"), 0.45),
      mix(kit.colour("logo-copper"), kit.colour("logo-cocoa"), 0.35),
      mix(kit.colour("logo-cocoa"), kit.colour("logo-copper"), 0.25),
  };
  return tones[static_cast<std::size_t>(face % 5)];
}

// The outline of the head: five shapes, from oval to broad.
Path headShape(const Look& look) {
  // With the head at y 90 the outline runs from 40 to 134. Hair and hats are placed from the same
  // kHead, so moving it shifts them too, but many features use fixed coordinates and would stay
  // behind.
  const double cx = kHead.x, top = kHead.y - 50, chin = kHead.y + 44;
  const std::array<double, 5> halfWidth{36, 40, 39, 34, 42};
  // Scales how far the cheek's control points reach down and out. For a man with n = 1, w is 40
  // and j 0.75, so the cheek's control point is at y 108 and the chin's at x 124; a larger value
  // pushes both outwards and squares the jaw.
  const std::array<double, 5> jaw{0.55, 0.75, 0.95, 0.5, 0.85};  // how square the jaw is
  const int s = look.n % 5;
  double w = halfWidth[static_cast<std::size_t>(s)] - (look.female ? 2 : 0);
  double j = jaw[static_cast<std::size_t>(s)] * (look.female ? 0.7 : 1);
  // The fourth and narrowest shape also gets a chin 4 lower, at 138, which makes it a long face.
  double c = chin - (s == 3 ? -4 : 0);
  Path p;
  // Four curves clockwise from the crown: right temple, right jaw, left jaw, left temple. The left
  // half mirrors the right, so a change to one needs the same change in the other.
  p.move({cx, top});
  p.cubic({cx + w * 0.8, top}, {cx + w, top + 22}, {cx + w, kHead.y});
  p.cubic({cx + w, kHead.y + 24 * j}, {cx + w * (0.3 + 0.4 * j), c}, {cx, c});
  p.cubic({cx - w * (0.3 + 0.4 * j), c}, {cx - w, kHead.y + 24 * j}, {cx - w, kHead.y});
  p.cubic({cx - w, top + 22}, {cx - w * 0.8, top}, {cx, top});
  return p.close();
}

// Paints from back to front: neck, ears, head, then the soft lights. The head must come after the
// neck and ears because it hides their inner parts.
void face(Drawing& d, const Look& look) {
  Kit& kit = d.kit();
  Rgb skin = skinOf(kit, look.n), shade = mix(skin, kit.colour("logo-cocoa"), 0.35);
  // Neck with its shadow under the jaw, then the ears and the head.
  d.fill(rect(84, 120, 32, 34, 8), shade);
  d.fill(ellipse({100, 132}, 17, 6), mix(shade, kit.colour("black"), 0.2), 0.5);
  // Only the broadest head, 42 to a side, needs its ears moved out; at 38 too little of them would
  // show beside it.
  const double ear = look.n % 5 == 4 ? 43 : 38;
  for (double side : {-1.0, 1.0}) {
    d.fill(ellipse({100 + side * ear, 94}, 7, 11), shade);
    d.fill(ellipse({100 + side * ear, 94}, 3.5, 6), mix(shade, kit.colour("logo-wine"), 0.2), 0.6);
  }
  Path head = headShape(look);
  d.shade(head, mix(skin, kit.colour("white"), 0.12), skin);
  // A soft shade along one cheek gives the head its roundness, a glow on the other.
  d.fill(ellipse({124, 104}, 12, 18), shade, 0.1);
  d.fill(ellipse({78, 76}, 10, 8), kit.colour("white"), 0.12);
  // The blush belongs to the face layer, so it sits under whatever eyes and mouth are chosen.
  if (look.female) {
    for (double side : {-1.0, 1.0}) {
      d.fill(ellipse({100 + side * 22, 108}, 8, 5), kit.colour("logo-coral"), 0.25);
    }
  }
}

// --- eyes ------------------------------------------------------------------------------------

void eyes(Drawing& d, const Look& look) {
  Kit& kit = d.kit();
  const std::array<Rgb, 5> irises{mix(kit.colour("logo-cocoa"), kit.colour("black"), 0.2),
                                  kit.colour("logo-sky"), kit.colour("logo-green"),
                                  mix(kit.colour("slate"), kit.colour("logo-ice"), 0.2),
                                  mix(kit.colour("logo-copper"), kit.colour("logo-cocoa"), 0.5)};
  const int n = look.n;
  Rgb iris = irises[static_cast<std::size_t>(n % 5)];
  // Brow colour comes from the eye number alone. The layers are chosen separately, so it doesn't
  // follow the hair.
  Rgb brow = mix(kit.colour("logo-cocoa"), kit.colour("black"), n % 3 == 0 ? 0.55 : 0.2);
  Rgb white = kit.colour("card"), ink = kit.colour("ink");
  // The shape: round, almond, narrow, hooded, wide and smiling eyes.
  const int shape = n % (look.female ? 7 : 6);
  // The eyes' centres are at x 84 and 116. `side` is -1 on the left and 1 on the right, and
  // multiplying an offset by it turns that offset outwards on both eyes.
  const double y = 88, spread = 16;
  for (double side : {-1.0, 1.0}) {
    const double x = 100 + side * spread;
    // Only shapes 0, 2, 4 and 5 depart from these sizes in outline or width; shape 3 differs by
    // its lid alone. Shape 6, reached only by women, falls through to the same measures as shape
    // 1.
    double rx = 7, ry = shape == 2 ? 3.2 : shape == 0 ? 5.5 : 4.5;
    if (shape == 4) rx = 8;
    if (shape == 5) {
      // Smiling: the lids closed into arcs.
      Path arc;
      // A quadratic curve reaches halfway to its control point, so this arc peaks at y - 2.5.
      // White, iris and pupil are left out because the eye is shut.
      arc.move({x - 7, y + 1}).quad({x, y - 6}, {x + 7, y + 1});
      d.stroke(arc, ink, 2.4);
    } else {
      d.fill(ellipse({x, y}, rx, ry), white);
      // Iris and pupil are sized from the eye's height, so a narrow eye gets a smaller iris
      // instead of one spilling over the lids: 5.5 gives radii of about 4.95 and 2.5, 3.2 gives
      // 2.9 and 1.4.
      d.fill(circle({x + side * 0.5, y + 0.4}, ry * 0.9), iris);
      d.fill(circle({x + side * 0.5, y + 0.4}, ry * 0.45), kit.colour("black"));
      // The offset of 1.4 is not multiplied by `side`, so the glint sits to the right in both
      // eyes, as if from one light.
      d.fill(circle({x + side * 0.5 + 1.4, y - 1.3}, 1.2), kit.colour("white"));
      // The upper lid, heavier on hooded eyes.
      Path lid;
      // The lid peaks at half its control height. With ry 4.5 the usual factor 2.1 puts it about
      // 4.7 up, just over the white; the hooded factor 1.2 puts it 2.7 up, so the line crosses the
      // eye.
      lid.move({x - rx - 0.5, y}).quad({x, y - ry * (shape == 3 ? 1.2 : 2.1)}, {x + rx + 0.5, y});
      d.stroke(lid, ink, shape == 3 ? 2.6 : 1.6);
    }
    if (look.female) {
      // Lashes at the outer corner.
      for (int i = 0; i < 3; ++i) {
        Path lash;
        // Counts inwards from the outer corner: with rx 7 the three lashes start 6, 3.8 and 1.6
        // from the eye's centre, each leaning outwards.
        const double lx = x + side * (rx - 1 - i * 2.2);
        lash.move({lx, y - ry + 0.5}).line({lx + side * 2.5, y - ry - 2.5});
        d.stroke(lash, ink, 1.2);
      }
    }
    // Brows: straight, arched, raised or thick.
    const int browKind = (n / 2) % 4;
    // Halving n gives neighbouring numbers the same brow: 0 and 1 straight, 2 and 3 arched, 4 and
    // 5 raised, 6 and 7 thick, then straight again from 8.
    const double lift = browKind == 2 ? 4 : 0;
    Path b;
    b.move({x - side * 9, y - 11 - lift})
        .quad({x, y - (browKind == 1 ? 17 : 14) - lift}, {x + side * 10, y - 10 - lift});
    // The thick brow keeps its width for both sexes; the others are thinner on women.
    d.stroke(b, brow, browKind == 3 ? 4.2 : look.female ? 2.0 : 3.0);
  }
  // Glasses for the last men's pictures: thin rims or aviators.
  if (!look.female && n >= 8) {
    // Only 8 gets the thin metal rim. The dark rim goes to 9 and above, but the tinted glass below
    // is for 9 alone.
    Rgb rim = n == 8 ? mix(kit.colour("logo-gold"), kit.colour("logo-copper"), 0.4)
                     : kit.colour("logo-night");
    for (double side : {-1.0, 1.0}) {
      const double x = 100 + side * spread;
      if (n == 9) {
        // Laid over the finished eyes at partial opacity, so that they still show through the
        // glass.
        d.fill(
            roundedPolygon({{x - 11, y - 6}, {x + 11, y - 6}, {x + 9, y + 8}, {x - 9, y + 8}}, 5),
            mix(kit.colour("logo-night"), kit.colour("logo-ocean"), 0.3), 0.55);
      }
      d.stroke(
          roundedPolygon({{x - 11, y - 6}, {x + 11, y - 6}, {x + 9, y + 8}, {x - 9, y + 8}}, 5),
          rim, 1.8);
    }
    Path bridge;
    // The ends at 95 and 105 are the inner edges of the two rims, 84 + 11 and 116 - 11. Changing
    // the spread or the rim's half width means moving them as well.
    bridge.move({95, y - 3}).quad({100, y - 6}, {105, y - 3});
    d.stroke(bridge, rim, 1.8);
  }
}

// --- nose ------------------------------------------------------------------------------------

void nose(Drawing& d, const Look& look) {
  Kit& kit = d.kit();
  // Uses one fixed skin tone, because the nose layer isn't told which face it will lie on. The
  // partly transparent shapes let the real skin show through.
  Rgb skin = skinOf(kit, 1), line = mix(kit.colour("logo-cocoa"), skin, 0.35);
  const int n = look.n;
  // Shape, tip and width follow remainders of 5, 3 and 4, so a combination returns only after 60
  // numbers. For a man with n = 5 the shape is the hook, the tip is at 112 and the width is 7.7.
  const double top = 92, tip = 108 + (n % 3) * 2 - (look.female ? 3 : 0);
  const double width = (look.female ? 5 : 6.5) + (n % 4) * 1.2;
  switch (n % 5) {
    case 0: {  // a soft hook with nostrils
      Path p;
      p.move({98, top})
          .quad({96, tip - 6}, {100 - width, tip})
          .quad({100, tip + 3}, {100 + width, tip});
      d.stroke(p, line, 2, 0.8);
      break;
    }
    case 1: {  // a shade down one side and a round tip
      d.fill(polygon({{101, top}, {106, tip - 2}, {100, tip + 1}}), line, 0.3);
      d.fill(ellipse({100, tip}, width * 0.7, 3.5), line, 0.35);
      break;
    }
    case 2: {  // a button: two nostrils only
      d.fill(ellipse({100 - width * 0.5, tip}, 2, 1.4), line, 0.8);
      d.fill(ellipse({100 + width * 0.5, tip}, 2, 1.4), line, 0.8);
      break;
    }
    case 3: {  // a straight bridge
      Path p;
      p.move({101, top}).line({103, tip - 2}).quad({100, tip + 3}, {100 - width * 0.7, tip});
      d.stroke(p, line, 1.8, 0.85);
      break;
    }
    default: {  // a broad nose
      Path p;
      // Two separate curves in one path, one for each nostril wing, with a gap of 4 left between
      // them at the middle.
      p.move({100 - width, tip - 1})
          .quad({100 - width - 2, tip + 4}, {100 - 2, tip + 3})
          .move({100 + width, tip - 1})
          .quad({100 + width + 2, tip + 4}, {100 + 2, tip + 3});
      d.stroke(p, line, 2, 0.8);
      d.fill(ellipse({100, tip - 2}, width * 0.6, 4), kit.colour("white"), 0.12);
      break;
    }
  }
  // Past the five shapes the nose carries freckles or a highlight on its bridge.
  if (n >= 5) {
    // Even numbers get the highlight and odd ones the freckles: 6 has the first, 7 the second. The
    // freckles sit at fixed places on the cheeks, whatever the width of the nose.
    if (n % 2 == 0) {
      d.fill(ellipse({100, top + 6}, 1.8, 6), kit.colour("white"), 0.25);
    } else {
      for (Point f : {Point{86, 100}, Point{90, 103}, Point{84, 104}, Point{114, 100},
                      Point{110, 103}, Point{116, 104}}) {
        d.fill(circle(f, 1.1), mix(kit.colour("logo-copper"), kit.colour("logo-cocoa"), 0.4), 0.6);
      }
    }
  }
}

// --- mouth -----------------------------------------------------------------------------------

void mouth(Drawing& d, const Look& look) {
  Kit& kit = d.kit();
  const int n = look.n;
  const double y = 119;
  // Women's lip colour and the mouth's form both follow n % 4, so each form comes in one colour.
  // Men share a single muted tone.
  Rgb lip = look.female ? std::array<Rgb, 4>{kit.colour("logo-red"), kit.colour("logo-berry"),
                                             kit.colour("logo-coral"),
                                             mix(kit.colour("logo-wine"), kit.colour("logo-rose"),
                                                 0.3)}[static_cast<std::size_t>(n % 4)]
                        : mix(kit.colour("logo-wine"), kit.colour("logo-coral"), 0.45);
  const double w = 10 + (n % 3) * 2;
  switch (n % 4) {
    case 0: {  // a broad smile showing teeth
      Path p;
      // The lower edge is drawn first, then the upper one back to the start. In the middle the
      // opening runs from y 120 to 124.5 and the teeth from 121 to 122, which leaves a dark line
      // above and below them.
      p.move({100 - w, y - 1})
          .quad({100, y + 12}, {100 + w, y - 1})
          .quad({100, y + 3}, {100 - w, y - 1});
      d.fill(p.close(), mix(lip, kit.colour("black"), 0.35));
      Path teeth;
      teeth.move({100 - w + 2, y})
          .quad({100, y + 4}, {100 + w - 2, y})
          .quad({100, y + 6}, {100 - w + 2, y});
      d.fill(teeth.close(), kit.colour("white"));
      break;
    }
    case 1: {  // a closed smile
      Path p;
      p.move({100 - w, y}).quad({100, y + 7}, {100 + w, y});
      d.stroke(p, mix(lip, kit.colour("black"), 0.3), 2.6);
      break;
    }
    case 2: {  // full lips, calm
      // The lens gives the body of the lips and the seam across it parts them. Men's are fainter,
      // so that they don't look painted.
      d.fill(lens({100 - w, y + 1}, {100 + w, y + 1}, 4.5), lip, look.female ? 1 : 0.7);
      Path seam;
      seam.move({100 - w + 1, y + 1}).quad({100, y + 2.5}, {100 + w - 1, y + 1});
      d.stroke(seam, mix(lip, kit.colour("black"), 0.45), 1.2);
      break;
    }
    default: {  // a lopsided grin
      Path p;
      // The right corner ends 4 higher and 2 further out than the left, which is all that makes
      // the grin lopsided.
      p.move({100 - w, y + 1}).quad({100 + 2, y + 6}, {100 + w + 2, y - 3});
      d.stroke(p, mix(lip, kit.colour("black"), 0.3), 2.6);
      break;
    }
  }
  // Men's later pictures wear a moustache or a beard, in dark or grey hair.
  if (!look.female && n >= 4) {
    // Facial hair is part of the mouth layer, so its colour goes by this layer's number and need
    // not match the hair on the head: dark when even, grey when odd.
    Rgb hair = n % 2 == 0 ? mix(kit.colour("logo-cocoa"), kit.colour("black"), 0.35)
                          : mix(kit.colour("slate"), kit.colour("white"), 0.35);
    // Numbers 4 to 6 get a moustache alone, 7 and above a beard with a moustache.
    if (n <= 6) {
      Path m;
      m.move({100, y - 7}).quad({88, y - 9}, {84, y - 1}).quad({92, y - 3}, {100, y - 4});
      m.quad({108, y - 3}, {116, y - 1}).quad({112, y - 9}, {100, y - 7});
      d.fill(m.close(), hair);
    } else {
      // A trimmed beard round the chin, the mouth left clear.
      Path beard;
      // Goes down the outer edge and up the other side, then returns along an inner edge, so
      // closing it leaves a band open at the top. At the chin the band runs from y 128 to 140, a
      // little below the usual chin at 134.
      beard.move({64, 96})
          .cubic({64, 128}, {80, 140}, {100, 140})
          .cubic({120, 140}, {136, 128}, {136, 96});
      beard.line({128, 100})
          .cubic({126, 118}, {114, 128}, {100, 128})
          .cubic({86, 128}, {74, 118}, {72, 100});
      d.fill(beard.close(), hair, 0.92);
      Path m;
      m.move({100, y - 7}).quad({88, y - 9}, {86, y - 2}).quad({100, y - 5}, {114, y - 2});
      m.quad({112, y - 9}, {100, y - 7});
      d.fill(m.close(), hair);
    }
  }
}

// --- hair ------------------------------------------------------------------------------------

Rgb hairColour(Kit& kit, int n) {
  // Six colours against five styles for men and seven for women, so a style changes colour each
  // time it comes round.
  const std::array<Rgb, 6> colours{mix(kit.colour("logo-cocoa"), kit.colour("black"), 0.45),
                                   kit.colour("logo-cocoa"),
                                   mix(kit.colour("logo-sand"), kit.colour("logo-gold"), 0.35),
                                   mix(kit.colour("logo-copper"), kit.colour("logo-red"), 0.2),
                                   mix(kit.colour("slate"), kit.colour("white"), 0.45),
                                   kit.colour("logo-night")};
  return colours[static_cast<std::size_t>(n % 6)];
}

void hair(Drawing& d, const Look& look) {
  Kit& kit = d.kit();
  const int n = look.n;
  // The shift by one gives a woman a different colour from the man with the same number.
  Rgb colour = hairColour(kit, n + (look.female ? 1 : 0));
  Rgb light = mix(colour, kit.colour("white"), 0.25);
  // Works out as 38, two above the top of the head at 40, so that no skin shows over the hair.
  const double top = kHead.y - 52;
  if (!look.female) {
    const int style = n % 5;
    // The crown over the forehead: short crop, side part, quiff, curls, receding.
    Path cap;
    double fringe = style == 4 ? 60 : 54;
    // The outline goes from the left temple over the crown to the right temple and comes back
    // along the hairline. The quiff raises only the outer control points, by 8, so its hairline
    // stays put.
    cap.move({60, 92}).cubic({56, 48}, {80, top - (style == 2 ? 10 : 2)},
                             {104, top - (style == 2 ? 8 : 0)});
    cap.cubic({128, top}, {146, 52}, {140, 92});
    cap.line({136, 80}).cubic({130, 64}, {118, fringe}, {104, fringe + (style == 1 ? 6 : 0)});
    cap.cubic({86, fringe}, {70, 64}, {64, 82});
    d.fill(cap.close(), colour);
    if (style == 3) {
      // Circles of radius 8 set 11 apart overlap into one bumpy edge, and the step of 4 on every
      // other one keeps it uneven.
      for (int i = 0; i < 7; ++i)
        d.fill(circle({66.0 + i * 11, top + 10 + (i % 2) * 4}, 8), colour);
    }
    if (style == 1) {
      Path part;
      part.move({84, top + 6}).quad({80, 50}, {78, 62});
      d.stroke(part, light, 2, 0.7);
    }
    if (style == 2) {
      Path wave;
      wave.move({84, top + 2}).quad({104, top - 10}, {124, top + 6});
      d.stroke(wave, light, 3, 0.6);
    }
    // Sideburns; the later pictures keep them grey at the temples.
    for (double side : {-1.0, 1.0}) {
      d.fill(rect(100 + side * 37 - 3.5, 78, 7, 18, 3),
             n >= 5 ? mix(colour, kit.colour("white"), 0.5) : colour);
    }
    // Men's hair is complete here; the crown, falls and sheen below are for women only.
    return;
  }
  // Women: bob, bun, ponytail, long, pixie, curls, braid.
  const int style = n % 7;
  // Built now but filled only after the side falls, so that the crown covers their upper ends.
  Path crown;
  crown.move({58, 100}).cubic({50, 50}, {78, top - 4}, {102, top - 4});
  crown.cubic({126, top - 4}, {152, 50}, {142, 100});
  crown.line({136, 86}).cubic({132, 66}, {120, 58}, {100, 58});
  crown.cubic({86, 62}, {74, 66}, {66, 88});
  // Hair that falls past the jaw at the sides, outside the face.
  if (style == 0 || style == 3 || style == 5) {
    // A y position in the frame, not a distance: the bob ends at 126, above the chin, the other
    // two at 162, over the shoulders.
    const double length = style == 0 ? 126 : 162;
    for (double side : {-1.0, 1.0}) {
      Path fall;
      // The inner edge stays 34 to 40 from the middle line, close to the side of the head, because
      // the hair is painted after the face and would hide the cheeks if it came further in.
      fall.move({100 + side * 36, 70})
          .cubic({100 + side * 50, 90}, {100 + side * 52, length - 20}, {100 + side * 46, length});
      fall.line({100 + side * 34, length - 6})
          .cubic({100 + side * 40, 110}, {100 + side * 38, 96}, {100 + side * 36, 84});
      d.fill(fall.close(), colour);
    }
  }
  d.fill(crown.close(), colour);
  switch (style) {
    case 1:  // a bun on top
      d.fill(circle({100, top - 8}, 14), colour);
      d.fill(circle({96, top - 12}, 5), light, 0.5);
      break;
    case 2:  // a ponytail at one side
      d.fill(lens({138, 70}, {156, 130}, 9), colour);
      // The hair tie is painted after the tail, to cover the point where it leaves the head.
      d.fill(rect(134, 68, 10, 8, 3), kit.colour("logo-berry"));
      break;
    case 4: {  // a pixie fringe
      Path f;
      f.move({70, 70}).quad({96, 54}, {124, 74}).line({104, 62}).close();
      d.fill(f, light, 0.8);
      break;
    }
    case 5:  // curls round the crown
      for (int i = 0; i < 8; ++i)
        d.fill(circle({62.0 + i * 11, top + 14 + (i % 2) * 5}, 8), colour);
      break;
    case 6:  // a braid over one shoulder
      // Ovals of radius 7 set 12 apart overlap by 2, and the alternating colours make them read as
      // strands. The braid runs from y 108 down to 168 and drifts 7.5 inwards.
      for (int i = 0; i < 6; ++i)
        d.fill(ellipse({142 - i * 1.5, 108.0 + i * 12}, 7, 7), i % 2 ? light : colour);
      break;
    default:
      // The bob and the long hair end up here, since the side falls were all they needed.
      break;
  }
  // The sheen of the crown.
  Path sheen;
  sheen.move({78, top + 14}).quad({100, top + 2}, {122, top + 12});
  d.stroke(sheen, kit.colour("white"), 2.5, 0.18);
}

// --- hat -------------------------------------------------------------------------------------

void hat(Drawing& d, const Look& look) {
  const int n = look.n;
  // Number 0 means no hat and leaves the layer empty. The return also makes the `n - 1` below
  // non-negative.
  if (n == 0) return;  // bare-headed
  Kit& kit = d.kit();
  Inks ink(kit);
  // The band's colour, the crown's and the badge's: navy, white, black, sky, wine and grey caps.
  const std::array<Rgb, 6> crowns{ink.white,
                                  ink.navy,
                                  mix(ink.black, ink.navy, 0.3),
                                  kit.colour("logo-sky"),
                                  kit.colour("logo-wine"),
                                  mix(kit.colour("slate"), ink.white, 0.3)};
  // Hats count from 1, so 1 is the white cap and 7 is white again.
  Rgb crown = crowns[static_cast<std::size_t>((n - 1) % 6)];
  Rgb band = n % 2 ? ink.navy : mix(ink.black, ink.navy, 0.4);
  const double top = kHead.y - 78;
  // Women get this hat for even numbers and the peaked cap for odd ones. With the colour taken
  // from n - 1, the cabin hat therefore only comes in navy, sky and grey.
  if (look.female && n % 2 == 0) {
    // A rounded cabin-crew hat, set at an angle.
    Path h;
    h.move({66, 62})
        .cubic({62, top + 6}, {98, top - 4}, {122, top + 4})
        .cubic({144, top + 10}, {142, 50}, {136, 62});
    h.close();
    d.shade(h, mix(crown, kit.colour("white"), 0.2), crown);
    d.fill(rect(64, 56, 76, 9, 4), band);
    d.fill(lens({70, 62}, {138, 62}, 3), kit.colour("logo-gold"), 0.7);
    return;
  }
  // A peaked pilot's cap: crown, band, peak and winged badge; the later ones with gold braid.
  Path c;
  // The crown spans 52 to 148, wider than any of the heads, so that it overhangs the hair at the
  // sides.
  c.move({52, 58}).cubic({46, top + 4}, {84, top - 6}, {100, top - 6});
  c.cubic({118, top - 6}, {156, top + 4}, {148, 58});
  d.shade(c.close(), mix(crown, kit.colour("white"), 0.25), crown);
  d.fill(rect(58, 50, 84, 14, 4), band);
  if (n >= 4) d.fill(rect(58, 52, 84, 3, 1), ink.gold, 0.9);
  Path peak;
  peak.move({58, 62}).quad({100, 80}, {142, 62}).line({136, 70}).quad({100, 86}, {64, 70});
  // Painted after the band, whose lower edge it overlaps; in the middle the peak reaches from
  // about y 71 to 78, just down to the brows.
  d.fill(peak.close(), mix(ink.black, band, 0.3));
  Path wings;
  // Both wings are closed pieces of one path, and the round badge goes on afterwards to hide where
  // they meet.
  wings.move({100, 42}).quad({114, 34}, {128, 38}).quad({114, 42}, {104, 48}).close();
  wings.move({100, 42}).quad({86, 34}, {72, 38}).quad({86, 42}, {96, 48}).close();
  d.fill(wings, ink.gold);
  d.fill(circle({100, 43}, 5), n % 3 == 0 ? kit.colour("logo-red") : ink.goldDeep);
}

// --- body ------------------------------------------------------------------------------------

void body(Drawing& d, const Look& look) {
  Kit& kit = d.kit();
  Inks ink(kit);
  const int n = look.n;
  // Eight jackets, while ties and stripes repeat every three and scarves every four.
  const std::array<Rgb, 8> jackets{ink.navy,
                                   mix(ink.black, ink.navy, 0.35),
                                   mix(kit.colour("slate"), ink.navy, 0.4),
                                   kit.colour("logo-wine"),
                                   kit.colour("logo-pine"),
                                   mix(kit.colour("logo-ocean"), ink.navy, 0.3),
                                   kit.colour("logo-plum"),
                                   mix(kit.colour("logo-cocoa"), ink.black, 0.2)};
  Rgb jacket = jackets[static_cast<std::size_t>(n % 8)];
  Rgb light = mix(jacket, kit.colour("logo-sky"), 0.25);
  // Half the width of the shoulders. At the bottom edge the coat is 14 wider on each side, so a
  // man's spans x 16 to 184 and a woman's 26 to 174.
  const double shoulder = look.female ? 60 : 70;
  Path coat;
  coat.move({100 - shoulder - 14, 200})
      .cubic({100 - shoulder - 14, 168}, {100 - shoulder, 150}, {82, 146});
  coat.line({118, 146})
      .cubic({100 + shoulder, 150}, {100 + shoulder + 14, 168}, {100 + shoulder + 14, 200});
  d.shade(coat.close(), light, jacket);
  // Shirt in the V of the collar, and a tie or a scarf.
  d.fill(polygon({{84, 146}, {116, 146}, {100, 190}}), ink.white);
  if (look.female) {
    Rgb scarf =
        std::array<Rgb, 4>{kit.colour("logo-red"), kit.colour("logo-gold"), kit.colour("logo-sky"),
                           kit.colour("logo-berry")}[static_cast<std::size_t>(n % 4)];
    // The knot is a lens across the collar and the tail a triangle hanging from its right side, in
    // the same colour.
    d.fill(lens({86, 152}, {114, 152}, 6), scarf);
    d.fill(polygon({{104, 152}, {116, 178}, {106, 176}}), scarf);
  } else {
    Rgb tie = n % 3 == 0   ? mix(ink.black, ink.navy, 0.5)
              : n % 3 == 1 ? kit.colour("logo-wine")
                           : ink.navy;
    // Tie and shirt are painted before the lapels, which overlap their sides and make the V look
    // tucked in.
    d.fill(polygon({{96, 152}, {104, 152}, {107, 182}, {100, 192}, {93, 182}}), tie);
    d.fill(polygon({{95, 146}, {105, 146}, {104, 153}, {96, 153}}), mix(tie, ink.black, 0.2));
  }
  // Lapels.
  d.fill(polygon({{82, 146}, {92, 146}, {100, 194}, {86, 168}}), light, 0.8);
  d.fill(polygon({{118, 146}, {108, 146}, {100, 194}, {114, 168}}), light, 0.8);
  // Shoulder boards with the rank's stripes (four for a captain, three or two on some), and
  // wings on the chest.
  const int stripes = n % 3 == 2 ? 3 : 4;
  // The boards follow the shoulder width: their centres are at 36 and 164 for men, 46 and 154 for
  // women. Four stripes, 4 apart from y 154, end at 168.2, inside the board's 152 to 170; a fifth
  // would not fit.
  for (double side : {-1.0, 1.0}) {
    const double x = 100 + side * (shoulder - 6);
    d.fill(rect(x - 14, 152, 28, 18, 3), mix(ink.black, jacket, 0.4));
    for (int i = 0; i < stripes; ++i) d.fill(rect(x - 12, 154.0 + i * 4, 24, 2.2, 1), ink.gold);
  }
  Path wings;
  // Painted last so that the wings lie over the lapel; they appear on the right of the picture
  // only.
  wings.move({124, 172}).quad({136, 166}, {146, 168}).quad({136, 172}, {128, 176}).close();
  wings.move({124, 172}).quad({116, 168}, {108, 170}).quad({116, 174}, {120, 176}).close();
  d.fill(wings, ink.gold);
}

// Maps the part names used in the parameters to the functions above; "eye" draws both eyes and
// "lip" also brings the moustache or beard. Any other name throws.
void drawLayer(Drawing& d, const std::string& part, const Look& look) {
  if (part == "face") {
    face(d, look);
  } else if (part == "eye") {
    eyes(d, look);
  } else if (part == "nose") {
    nose(d, look);
  } else if (part == "lip") {
    mouth(d, look);
  } else if (part == "hair") {
    hair(d, look);
  } else if (part == "hat") {
    hat(d, look);
  } else if (part == "body") {
    body(d, look);
  } else {
    throw std::runtime_error("part " + part + ": expected face, eye, nose, lip, hair, hat or body");
  }
}

// A whole captain, for the buttons: the layers in their order.
void wholeCaptain(Drawing& d, bool female, int variant) {
  // The order matters. The face covers the collar's top, hair falls over the edge of the face, and
  // the features come after the hair so that a fringe can't hide them.
  for (const char* part : {"body", "face", "hair", "eye", "nose", "lip", "hat"}) {
    // The hat is always given 0, which draws nothing, so the captain on a button is bare-headed.
    drawLayer(d, part, Look{female, std::string(part) == "hat" ? 0 : variant});
  }
}

}  // namespace

// Draws one layer on an otherwise empty picture, with nothing behind it. The scale is taken from
// the width alone, so the picture should be square for the whole frame to fit. `n` defaults to 0.
void captainLayer(Kit& kit, const Params& p) {
  const std::string sex = p.text("sex");
  if (sex != "male" && sex != "female") throw std::runtime_error("sex: expected male or female");
  Drawing d(kit, kit.svg.width() / kFrame);
  drawLayer(d, p.text("part"), Look{sex == "female", static_cast<int>(p.number("n", 0))});
}

// `kind` is "none", "random", "male", "female" or one of the part names; a name outside these ends
// in drawLayer's exception.
void captainButton(Kit& kit, const Params& p) {
  const std::string kind = p.text("kind");
  const State state = stateNamed(p.text("state", "normal"));
  Box body = kit.svg.bounds().inset(Kit::kPad);
  if (kind == "none") {
    // The empty seat: a pale silhouette behind a question mark.
    Drawing d(kit, kit.svg.width() / kFrame);
    // This kind fills the whole picture and returns before the button body is drawn, so `state`
    // has no visible effect on it.
    Rgb ghost = mix(kit.colour("raised"), kit.colour("glow"), 0.25);
    d.fill(ellipse({100, 88}, 40, 48), ghost, 0.8);
    Path coat;
    coat.move({20, 200})
        .cubic({20, 160}, {50, 144}, {100, 144})
        .cubic({150, 144}, {180, 160}, {180, 200});
    d.fill(coat.close(), ghost, 0.8);
    Path q;
    q.move({86, 76}).cubic({86, 56}, {114, 56}, {114, 76}).cubic({114, 90}, {100, 90}, {100, 104});
    d.stroke(q, kit.colour("glow"), 8, 0.9);
    d.fill(circle({100, 120}, 5), kit.colour("glow"), 0.9);
    return;
  }
  const bool pressed = state == State::kPressed;
  // A pressed button is shown by the amber tone and by its content moving down 1, so the control
  // itself is asked for its normal state.
  kit.control(body, kit.tone(pressed ? "amber" : "raised"), pressed ? State::kNormal : state);
  // The largest square that leaves 5 free on each side in the shorter direction. A body 90 by 90
  // gives a side of 80 and a scale of 0.4.
  const double side = std::min(body.w, body.h) - 10;
  const double scale = side / kFrame;
  const double x = body.cx() - side / 2, y = body.cy() - side / 2 + (pressed ? 1 : 0);
  if (kind == "random") {
    // A die showing five.
    kit.svg.add(fmt::format("<g transform=\"translate({} {})\">", num(x), num(y)));
    {
      // The braces around this Drawing make it write its shapes before the closing tag is added.
      // Without them the die would land outside the group and lose its offset.
      Drawing d(kit, scale);
      d.fill(roundedPolygon({{40, 40}, {160, 40}, {160, 160}, {40, 160}}, 24), kit.colour("card"));
      for (Point pip :
           {Point{70, 70}, Point{130, 70}, Point{100, 100}, Point{70, 130}, Point{130, 130}}) {
        d.fill(circle(pip, 11), kit.colour("ink"));
      }
    }
    kit.svg.add("</g>");
    return;
  }
  kit.svg.add(fmt::format("<g transform=\"translate({} {})\">", num(x), num(y)));
  {
    Drawing d(kit, scale);
    if (kind == "male" || kind == "female") {
      // Fixed variants, so that the two buttons always show the same faces: the woman with long
      // hair, the man with a side part.
      wholeCaptain(d, kind == "female", kind == "female" ? 3 : 1);
    } else {
      // The part alone on a faint head, so that each button shows what it changes; the small
      // features seen closer.
      const bool close = kind == "eye" || kind == "nose" || kind == "lip";
      std::string zoom;
      if (close) {
        const double cy = kind == "eye" ? 88 : kind == "nose" ? 102 : 114;
        // SVG applies these from right to left: the feature's centre moves to the origin, is
        // enlarged, then goes to the middle of the frame. For the eyes, (100, 88) lands on (100,
        // 100) and the left eye's x of 84 becomes 64.8.
        zoom = fmt::format("translate(100 100) scale(2.2) translate(-100 {})", num(-cy));
      }
      d.group(zoom);
      // Drawn inside the same group as the part, so the faint head is enlarged along with the
      // feature and the two stay aligned.
      d.fill(headShape(Look{false, 0}), mix(kit.colour("raised"), kit.colour("glow"), 0.3), 0.5);
      // The hat needs at least 1, because 0 would leave the button without one. Eyes use 0, the
      // round open pair, and the other parts use 2.
      drawLayer(d, kind, Look{false, kind == "hat" ? 1 : kind == "eye" ? 0 : 2});
      d.endGroup();
    }
  }
  kit.svg.add("</g>");
}

}  // namespace vantorra::art
