// The side view, in the layout units of the game's livery (284 x 84): the game draws its colour
// bands behind the picture and the logo on the fin, so the picture is a hangar wall with a hole
// the shape of the hull, and everything that is not painted in the airline's colours on top.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "Aircraft.h"
#include "Airframe.h"

namespace vantorra::art {

namespace {

using Point = std::pair<double, double>;

// Follows a quarter circle that starts upright at 0 and is level at 1, so 0.5 already gives about
// 0.87. The clamp keeps the value under the root between 0 and 1 when a caller's share strays past
// either end.
double rounded01(double s) {
  s = std::clamp(s, 0.0, 1.0);
  return std::sqrt(1 - (1 - s) * (1 - s));
}

// The first point becomes a move and the others become lines, with coordinates written through
// num(). Pass close as false for open strokes such as frames and leading edges, which would
// otherwise get a line back to their start.
std::string pathOf(const std::vector<Point>& points, bool close = true) {
  std::string d;
  for (size_t i = 0; i < points.size(); ++i)
    d += fmt::format("{}{} {}", i ? " L" : "M", num(points[i].first), num(points[i].second));
  return close ? d + " Z" : d;
}

// The convex hull of a set of points (monotone chain), for the outline of a swept surface seen
// from the side.
std::vector<Point> hull(std::vector<Point> p) {
  // Sorting by x and then y is what lets the two passes below work: the first walks the points
  // left to right along one side of the hull, the second walks back along the other.
  std::sort(p.begin(), p.end());
  if (p.size() < 3) return p;
  // The two chains together can briefly need more entries than there are points, so the buffer is
  // twice the input and is cut to size at the end.
  std::vector<Point> h(2 * p.size());
  size_t k = 0;
  auto turn = [](Point o, Point a, Point b) {
    return (a.first - o.first) * (b.second - o.second) -
           (a.second - o.second) * (b.first - o.first);
  };
  // A point is dropped when the newest one makes no strict turn after it. Because the test is <= 0
  // rather than < 0, collinear and duplicate points go too, which matters for fins, whose sections
  // arrive as rows of points on one level.
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && turn(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The return chain starts next to the last point, which is already in place. The limit t = k + 1
  // stops its pops from eating into the finished first chain.
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && turn(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
    h[k++] = p[i - 1];
  }
  // The second pass ends by adding the starting point again. It is cut off here, since pathOf
  // closes the outline itself.
  h.resize(k - 1);
  return h;
}

// Draws one aircraft by appending SVG elements in painter's order: whatever is added later covers
// what came before, so the order of calls in draw() is part of the picture. Airframe measures are
// turned into layout units by s_ just before they are written.
class SideView {
 public:
  // Only references to the kit and the airframe are kept, so both must outlive this object.
  SideView(Kit& kit, const Airframe& a) : kit_(kit), svg_(kit.svg), a_(a), s_(a.side()) {}

  void draw();

 private:
  // Picture y runs downwards while z runs upwards, so a higher point gets a smaller y. Rectangles
  // therefore take their corner from the top of a part, and gradients run from the upper z to the
  // lower one.
  Point at(double x, double z) const { return {s_.x(x), s_.y(z)}; }
  Point at(Vec3 p) const { return at(p.x, p.z); }
  std::string colour(const std::string& name) const { return kit_.palette.hex(name); }
  std::string mixed(const std::string& a, const std::string& b, double t) const {
    return hex(mix(kit_.colour(a), kit_.colour(b), t));
  }
  std::string stops(const std::vector<std::tuple<double, std::string, double>>& list, Point from,
                    Point to);

  std::vector<Point> fuselage() const;
  std::vector<Point> surface(const Surface& s, double from = 0) const;
  std::vector<Point> intakeFairing() const;

  void background(const std::string& hullPath);
  void shading(const std::string& fuselagePath, const std::string& finPath);
  void details();
  void wing(const Surface& s, double from);
  void nacelle(const Nacelle& n);
  void propeller(const Propeller& p);
  void gear(const Gear& g);

  Kit& kit_;
  Svg& svg_;
  const Airframe& a_;
  SideScale s_;
  // Holds the mask's id, not its markup. It is empty until background() has run, so anything that
  // refers to the mask has to be drawn after that call.
  std::string mask_;  // everything but the hull
};

// Adds a new gradient to the definitions and returns the reference to use as a fill. The two
// points are in picture coordinates, not relative to the filled shape, so a full-size rectangle
// and a small part are shaded alike if they are given the same points. Each entry is offset,
// colour, opacity.
std::string SideView::stops(const std::vector<std::tuple<double, std::string, double>>& list,
                            Point from, Point to) {
  std::string id = svg_.id("s");
  std::string text = fmt::format(
      "<linearGradient id=\"{}\" gradientUnits=\"userSpaceOnUse\" x1=\"{}\" y1=\"{}\" x2=\"{}\" "
      "y2=\"{}\">",
      id, num(from.first), num(from.second), num(to.first), num(to.second));
  for (const auto& [offset, c, opacity] : list)
    text += fmt::format("<stop offset=\"{}\" stop-color=\"{}\" stop-opacity=\"{}\"/>", num(offset),
                        c, num(opacity));
  svg_.def(text + "</linearGradient>");
  return "url(#" + id + ")";
}

// Samples the hull at angle 0 for the crown and at pi for the keel, then joins the crown from nose
// to tail with the keel from tail to nose, so the result is one closed loop.
std::vector<Point> SideView::fuselage() const {
  const double L = a_.spec().length;
  std::vector<Point> top, bottom;
  const int steps = 320;
  for (int i = 0; i <= steps; ++i) {
    // Closer steps at the nose, where the outline turns fastest.
    double u = static_cast<double>(i) / steps;
    // The square and the straight part meet at u = 0.1, where both give 0.1 L. The first of the
    // 320 steps is about 0.0001 L long instead of 0.003 L, which keeps a blunt nose round.
    double x = L * (u < 0.1 ? u * u * 10 : u);
    top.push_back(at(a_.hullPoint(x, 0)));
    bottom.push_back(at(a_.hullPoint(x, std::numbers::pi)));
  }
  std::vector<Point> out(top.begin(), top.end());
  out.insert(out.end(), bottom.rbegin(), bottom.rend());
  return out;
}

// A surface's outline seen from the side, in pieces: the hull of each pair of neighbouring
// sections' airfoils, from the share `from` of its length outwards.
std::vector<Point> SideView::surface(const Surface& s, double from) const {
  // This buffer is shared with the lambda below, which only appends. It has to be cleared before
  // each pair of sections, or a hull would also enclose the earlier pieces and fill in any kink of
  // the outline.
  std::vector<Point> points;
  const int n = 12;
  auto airfoil = [&](const Section& q) {
    for (int i = 0; i <= n; ++i) {
      double u = static_cast<double>(i) / n;
      // A simple airfoil: zero at both edges and thickest a third of the way back. There sqrt(u) *
      // (1 - u) is about 0.385, and 2.6 times that is 1, so the full depth peaks at thickness *
      // chord.
      double half = 0.5 * q.thickness * q.chord * 2.6 * std::sqrt(u) * (1 - u);
      double x = q.lead.x + u * q.chord;
      // A fin's thickness points towards the viewer and can't be seen from the side, so each of
      // its sections is just a level line as long as its chord.
      if (s.vertical) {
        points.push_back(at(x, q.lead.z));
      } else {
        points.push_back(at(x, q.lead.z + half));
        points.push_back(at(x, q.lead.z - half));
      }
    }
  };
  // The list starts with a section interpolated exactly at `from`, so a wing can begin where it
  // leaves the body instead of at its root on the centre line.
  std::vector<Section> list{Airframe::sectionAt(s, from)};
  for (const Section& q : s.sections) {
    double along =
        s.vertical ? q.lead.z - s.sections.front().lead.z : q.lead.y - s.sections.front().lead.y;
    double total = s.vertical ? s.sections.back().lead.z - s.sections.front().lead.z
                              : s.sections.back().lead.y - s.sections.front().lead.y;
    // Only sections beyond the start are added; the small margin keeps one that lies exactly at
    // `from` from appearing twice. With from = 0 the root is skipped here because the interpolated
    // section already stands for it. Dividing by the total also cancels the sign, so a surface
    // running towards negative y works the same way. A total of zero would divide by zero, so
    // every section is then taken.
    if (total == 0 || along / total > from + 1e-9) list.push_back(q);
  }
  std::vector<Point> outline;
  // Each neighbouring pair gets its own convex hull because a single hull over the whole surface
  // would bridge a cranked edge. Three sections give two pieces, with one marker between them.
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    points.clear();
    airfoil(list[i]);
    airfoil(list[i + 1]);
    std::vector<Point> h = hull(points);
    if (outline.empty()) {
      outline = h;
    } else {
      // Consecutive pieces overlap; the caller draws each piece's path in one.
      outline.push_back({-1, -1});
      outline.insert(outline.end(), h.begin(), h.end());
    }
  }
  return outline;
}

// Paths of pieces separated by a (-1, -1) marker.
std::string piecesPath(const std::vector<Point>& pieces) {
  std::string d;
  std::vector<Point> piece;
  for (const Point& p : pieces) {
    if (p.first < 0 && p.second < 0) {
      d += pathOf(piece) + " ";
      piece.clear();
    } else {
      piece.push_back(p);
    }
  }
  return d + pathOf(piece);
}

// Returns the outline of the fairing for the first intake nacelle, or an empty list if the
// aircraft has none; draw() tests for that before adding it to the hull.
std::vector<Point> SideView::intakeFairing() const {
  for (const Nacelle& n : a_.nacelles()) {
    if (n.kind != Nacelle::kIntake) continue;
    // The intake's mouth leans forward; its top runs back into the fin's leading edge.
    double r = n.radius, x = n.front.x, lip = n.front.z + r;
    const Surface& fin = a_.fin();
    // The lip's height as a share of the fin's height, used to find the fin's leading edge at that
    // level. The clamp below keeps a lip lower or higher than the fin on its root or tip section.
    double t = (lip - fin.sections.front().lead.z) /
               (fin.sections.back().lead.z - fin.sections.front().lead.z);
    Section at_lip = Airframe::sectionAt(fin, std::clamp(t, 0.0, 1.0));
    // The outline starts 0.3 below the body's crown and ends 0.3 below the roof, so it overlaps
    // the fuselage and leaves no sliver of wall between the two in the mask.
    std::vector<Point> out{at(x + 0.4 * r, a_.top(x) - 0.3), at(x + 0.4 * r, a_.top(x + 0.4 * r))};
    for (int i = 0; i <= 8; ++i) {
      double u = i / 8.0;
      // Nine points run from the lip to 0.3 behind the fin's leading edge, again to overlap. The
      // sine lifts the middle of the line by 0.08 of the radius and leaves both ends at lip
      // height.
      out.push_back(at(x + u * (at_lip.lead.x + 0.3 - x), lip + 0.08 * r * std::sin(u * 3.14159)));
    }
    out.push_back(at(at_lip.lead.x + at_lip.chord * 0.5, a_.roof() - 0.3));
    return out;
  }
  return {};
}

// The hull's path is built first because the wall's hole, the glow and the ink edge must all
// follow the same line. Background, shading and details come next, and the parts that stand in
// front of the hull are added last.
void SideView::draw() {
  std::string fuselagePath = pathOf(fuselage());
  std::string finPath = piecesPath(surface(a_.fin()));
  std::string hullPath = fuselagePath + " " + finPath;
  std::vector<Point> fairing = intakeFairing();
  if (!fairing.empty()) hullPath += " " + pathOf(fairing);
  // Has to come before the edge stroke below, which uses the mask made here. With the hull masked
  // out, only the outer half of that 1.1 wide stroke remains, about 0.55 units.
  background(hullPath);
  shading(fuselagePath, finPath);
  details();
  // The hull's edge, just outside it: opaque, so that no colour shows past the aircraft.
  svg_.add(fmt::format(
      "<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\" "
      "mask=\"url(#{})\"/>",
      hullPath, colour("ink"), num(1.1), mask_));

  // The near side's parts, back to front: what is further out on the left is nearer.
  for (const Nacelle& n : a_.nacelles())
    if (n.front.y == 0) nacelle(n);
  // wing() reads the first and last section, which an empty list does not have, so an aircraft
  // without a tailplane must be skipped here.
  if (!a_.tailplane().sections.empty()) wing(a_.tailplane(), 0);
  for (const Gear& g : a_.gear())
    if (g.y <= 0) gear(g);
  // The share of the half span that lies inside the body, measured at the wing root's leading
  // edge. With a half width of 2 and a span of 40 it is 2 / 20 = 0.1, so the near wing is drawn
  // from a tenth of its length outwards.
  double w = a_.halfWidth(a_.wing().sections.front().lead.x) / (a_.spec().span / 2);
  std::vector<const Nacelle*> near;
  for (const Nacelle& n : a_.nacelles())
    if (n.front.y < 0) near.push_back(&n);
  // These y values are all negative, so the descending order puts the inner engine first: -5 is
  // drawn before -10, and the outer one covers it where they overlap.
  std::sort(near.begin(), near.end(),
            [](const Nacelle* p, const Nacelle* q) { return p->front.y > q->front.y; });
  // A high wing is painted over its engines and hides the tops of their pylons. On other aircraft
  // the engines come after the wing and stay whole in front of it.
  bool high = a_.spec().highWing;
  if (high) {
    for (const Nacelle* n : near) nacelle(*n);
    wing(a_.wing(), w);
  } else {
    wing(a_.wing(), w);
    for (const Nacelle* n : near) nacelle(*n);
  }
  for (const Propeller& p : a_.propellers())
    if (p.hub.y < 0) propeller(p);
  for (const Surface& t : a_.tipSurfaces()) {
    std::string path = piecesPath(surface(t));
    // The outline goes down before the fill, so the fill hides the lines between overlapping
    // pieces and only the outer half of the stroke is left around the whole.
    svg_.add(fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"0.45\"/>", path,
                         colour("ink")));
    svg_.add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", path,
                         stops({{0, colour("card"), 1}, {1, mixed("card", "slate", 0.55), 1}},
                               at(0, a_.spec().height), at(0, 0))));
  }
  // Under a T tail, the fairing where the tailplane meets the fin.
  if (a_.spec().tail == TailForm::kT) {
    const Section& tip = a_.fin().sections.back();
    // A slim teardrop that starts 0.12 of the tip chord ahead of the fin and is 0.85 chords long.
    // Its half height is zero at the front, peaks near the middle at about 0.55 h and ends at 0.1
    // h, which leaves a small blunt tail. For a chord of 4, h is 0.28 and the peak about 0.15.
    double c = tip.chord, h = 0.07 * c, x = tip.lead.x - 0.12 * c, z = tip.lead.z - 0.04;
    std::string d = fmt::format("M{} {}", num(s_.x(x)), num(s_.y(z)));
    for (int i = 1; i <= 12; ++i) {
      double u = i / 12.0, w = h * std::sqrt(u) * (1 - u * u * 0.9);
      d += fmt::format(" L{} {}", num(s_.x(x + u * 0.85 * c)), num(s_.y(z + w)));
    }
    // The lower side runs back to the nose, mirroring the upper one. It starts again at 12 so that
    // the blunt tail gets its upright edge.
    for (int i = 12; i >= 0; --i) {
      double u = i / 12.0, w = h * std::sqrt(u) * (1 - u * u * 0.9);
      d += fmt::format(" L{} {}", num(s_.x(x + u * 0.85 * c)), num(s_.y(z - w)));
    }
    svg_.add(fmt::format("<path d=\"{} Z\" fill=\"{}\" stroke=\"{}\" stroke-width=\"0.25\"/>", d,
                         mixed("slate", "card", 0.5), colour("ink")));
  }
}

void SideView::background(const std::string& hullPath) {
  const double W = SideScale::kWidth, H = SideScale::kHeight, G = SideScale::kGround;
  // White keeps and black hides, so everything painted through this mask stays off the hull. The
  // id is stored in the member too, since draw() needs it again for the edge.
  std::string mask = mask_ = svg_.id("m");
  // Everything reaches a little past the picture's edges, so that no edge pixel is left clear.
  svg_.def(fmt::format(
      "<mask id=\"{}\" maskUnits=\"userSpaceOnUse\" x=\"-1\" y=\"-1\" width=\"{}\" height=\"{}\">"
      "<rect x=\"-1\" y=\"-1\" width=\"{}\" height=\"{}\" fill=\"#FFFFFF\"/><path d=\"{}\" "
      "fill=\"#000000\"/></mask>",
      mask, num(W + 2), num(H + 2), num(W + 2), num(H + 2), hullPath));
  // This group stays open through the wall, the light, the floor, the shadow and the glow, and is
  // closed at the end of the method. Anything added in between is cut out where the hull is.
  svg_.add(fmt::format("<g mask=\"url(#{})\">", mask));
  // A hangar wall at night, lit from above the aircraft, and its floor.
  svg_.add(fmt::format("<rect x=\"-1\" y=\"-1\" width=\"{}\" height=\"{}\" fill=\"{}\"/>",
                       num(W + 2), num(H + 2),
                       stops({{0, mixed("ground", "panel", 0.35), 1},
                              {0.75, colour("panel"), 1},
                              {1, mixed("panel", "raised", 0.5), 1}},
                             {0, 0}, {0, G})));
  // The round light is squashed to 0.42 of its height about its own centre. Moving the centre to
  // the origin and back around the scaling keeps it in place; scaling alone would shift it
  // upwards. For a width of 284 it reaches 142 units sideways and about 60 up and down.
  std::string light = svg_.id("r");
  svg_.def(fmt::format(
      "<radialGradient id=\"{}\" gradientUnits=\"userSpaceOnUse\" cx=\"{}\" cy=\"{}\" r=\"{}\" "
      "gradientTransform=\"translate({} {}) scale(1 0.42) translate({} {})\">"
      "<stop offset=\"0\" stop-color=\"{}\" stop-opacity=\"0.75\"/>"
      "<stop offset=\"1\" stop-color=\"{}\" stop-opacity=\"0\"/></radialGradient>",
      light, num(W / 2), num(G * 0.55), num(W * 0.5), num(W / 2), num(G * 0.55), num(-W / 2),
      num(-G * 0.55), colour("raised"), colour("raised")));
  svg_.add(
      fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"url(#{})\"/>", num(W), num(G), light));
  // Panel seams of the wall, faint.
  std::string seams;
  for (double x = 8; x < W; x += 16)
    seams += fmt::format("<path d=\"M{} 0 V{}\"/>", num(x), num(G));
  for (double y = 10; y < G; y += 14)
    seams += fmt::format("<path d=\"M0 {} H{}\"/>", num(y), num(W));
  svg_.add(fmt::format("<g stroke=\"{}\" stroke-opacity=\"0.05\" stroke-width=\"0.25\">{}</g>",
                       colour("glow"), seams));
  // The floor, with the light's reflection and the aircraft's shadow.
  svg_.add(fmt::format(
      "<rect x=\"-1\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(G), num(W + 2),
      num(H - G + 1),
      stops({{0, mixed("raised", "panel", 0.3), 1}, {1, colour("ground"), 1}}, {0, G}, {0, H})));
  svg_.add(fmt::format(
      "<rect y=\"{}\" width=\"{}\" height=\"0.35\" fill=\"{}\"/>", num(G - 0.1), num(W),
      stops({{0, colour("glow"), 0}, {0.5, colour("glow"), 0.45}, {1, colour("glow"), 0}}, {0, 0},
            {W, 0})));
  // The shadow is 0.92 of the aircraft's length, 0.46 to each side of the middle, and sits just
  // below the ground line.
  const double L = a_.spec().length;
  svg_.add(fmt::format(
      "<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"1.1\" fill=\"{}\" "
      "fill-opacity=\"0.6\" filter=\"{}\"/>",
      num(s_.x(L / 2)), num(G + 0.6), num(s_.k * L * 0.46), colour("black"), kit_.blur(1.2)));
  // A glow along the hull, so that a dark livery still stands off the dark wall.
  svg_.add(
      fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.5\" "
                  "stroke-width=\"1.6\" filter=\"{}\"/>",
                  hullPath, colour("glow"), kit_.blur(0.9)));
  // Ends the masked group. The glow was drawn inside it, so its inner half does not tint the
  // colours that show through the hull.
  svg_.add("</g>");
}

void SideView::shading(const std::string& fuselagePath, const std::string& finPath) {
  const double L = a_.spec().length, d = a_.spec().body;
  // The crown's height is taken a little behind the nose, where the body has left the nose's
  // curve, and serves as the top of the light gradient.
  double highest = a_.top(a_.noseLength() * 1.2);
  std::string body = svg_.id("c");
  svg_.def(fmt::format("<clipPath id=\"{}\"><path d=\"{}\"/></clipPath>", body, fuselagePath));
  // The fin's own shading stops at the body.
  std::string fin = svg_.id("m");
  // A clip path can only keep an area, not subtract one, so the fin needs a mask: its own shape in
  // white with the fuselage in black on top. Without that, the part of the fin within the body
  // would be shaded twice.
  svg_.def(
      fmt::format("<mask id=\"{}\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"{}\" "
                  "height=\"{}\"><path d=\"{}\" fill=\"#FFFFFF\"/><path d=\"{}\" "
                  "fill=\"#000000\"/></mask>",
                  fin, num(SideScale::kWidth), num(SideScale::kHeight), finPath, fuselagePath));
  // All shading is black or white at partial opacity, so the livery behind the picture shows
  // through. Between 0.3 and 0.6 of the body's height both are fully clear. The group clipped to
  // the fuselage opens here and takes in the nose and tail shades as well.
  const double W = SideScale::kWidth;
  // Round: light along the crown, the middle clear for the colours, shade under the belly.
  svg_.add(fmt::format("<g clip-path=\"url(#{})\"><rect width=\"{}\" height=\"{}\" fill=\"{}\"/>",
                       body, num(W), num(SideScale::kHeight),
                       stops({{0, colour("white"), 0.34},
                              {0.1, colour("white"), 0.16},
                              {0.3, colour("white"), 0},
                              {0.6, colour("black"), 0},
                              {0.84, colour("black"), 0.22},
                              {1, colour("black"), 0.45}},
                             at(0, highest), at(0, a_.belly()))));
  // The nose and the tail cone turn away from the light.
  svg_.add(fmt::format(
      "<rect width=\"{}\" height=\"{}\" fill=\"{}\"/>", num(W), num(SideScale::kHeight),
      stops({{0, colour("black"), 0.3}, {1, colour("black"), 0}}, at(0, 0), at(1.3 * d, 0))));
  // The shade begins 0.4 of the way into the tail cone. For a length of 40 and a cone starting at
  // 30 it runs from 34 to 40. The closing tag ends the fuselage's clip.
  svg_.add(fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"{}\"/></g>", num(W),
                       num(SideScale::kHeight),
                       stops({{0, colour("black"), 0}, {1, colour("black"), 0.3}},
                             at(a_.tailStart() + 0.4 * (L - a_.tailStart()), 0), at(L, 0))));
  // The fin: light on its leading edge.
  Section root = a_.fin().sections.front();
  // The gradient spans the root's chord only. Where a swept fin leans back beyond it, the last
  // stop simply continues, so the rear of the tip keeps the darkest shade.
  svg_.add(fmt::format("<g mask=\"url(#{})\"><path d=\"{}\" fill=\"{}\"/></g>", fin, finPath,
                       stops({{0, colour("white"), 0.22},
                              {0.25, colour("white"), 0},
                              {0.8, colour("black"), 0},
                              {1, colour("black"), 0.2}},
                             at(root.lead.x, 0), at(root.lead.x + root.chord, 0))));
}

void SideView::details() {
  const AircraftSpec& spec = a_.spec();
  const double d = spec.body, k = s_.k;
  std::string ink = colour("ink");
  // Cabin windows: dark glass with a light rim.
  std::string glass;
  for (const auto& row : a_.windows()) {
    // Window sizes are scaled to layout units here, and each x and z is the centre of a pane,
    // hence the half width and half height taken off below.
    double w = row.width * k, h = row.height * k;
    for (double x : row.xs) {
      Point c = at(x, row.z);
      glass +=
          fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\"/>",
                      num(c.first - w / 2), num(c.second - h / 2), num(w), num(h), num(w * 0.42));
    }
  }
  // The rim grows with the scale but stops at 0.16: at k = 1 it is 0.09, and from about k = 1.8
  // the cap holds. The other line widths in this method are capped in the same way, so small
  // aircraft drawn large do not get heavy lines.
  svg_.add(
      fmt::format("<g fill=\"{}\" stroke=\"{}\" stroke-opacity=\"0.45\" stroke-width=\"{}\">"
                  "{}</g>",
                  ink, colour("white"), num(std::min(0.16, 0.09 * k)), glass));
  // Doors: outlines with a handle.
  std::string doors;
  auto door = [&](const Door& door, double radius) {
    // A door's x is its middle and its bottom is the sill, so adding the height gives the upper
    // left corner that an SVG rectangle starts from.
    Point lo = at(door.x - door.width / 2, door.bottom + door.height);
    doors +=
        fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\"/>", num(lo.first),
                    num(lo.second), num(door.width * k), num(door.height * k), num(radius * k));
  };
  // Narrow doors get a smaller corner: a width of 0.6 gives 0.2, while anything from 0.75 up gets
  // 0.25.
  for (const Door& d0 : a_.doors()) door(d0, std::min(0.25, d0.width / 3));
  // A width of zero stands for no cargo door.
  if (a_.cargoDoor().width > 0) door(a_.cargoDoor(), 0.15);
  svg_.add(
      fmt::format("<g fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.6\" stroke-width=\"{}\">"
                  "{}</g>",
                  ink, num(std::min(0.24, 0.09 * k)), doors));
  // Seams of the nose: a drooping or a lifting nose shows where it moves.
  std::string seams;
  auto seam = [&](double x) {
    Point a = at(a_.hullPoint(x, 0)), b = at(a_.hullPoint(x, std::numbers::pi));
    seams += fmt::format("<path d=\"M{} {} L{} {}\"/>", num(a.first), num(a.second), num(b.first),
                         num(b.second));
  };
  if (spec.nose == NoseForm::kDroop) seam(a_.droopHinge().x);
  if (spec.nose == NoseForm::kVisor) {
    double x = a_.noseLength() * 0.5;
    // The visor's seam leans forward: its lower end is 0.15 of the body's depth nearer the nose
    // than its upper end, and the control point behind both bows the line backwards.
    Point a = at(x, a_.top(x) - 0.02), b = at(x - 0.15 * d, a_.bottom(x - 0.15 * d));
    seams += fmt::format("<path d=\"M{} {} Q{} {} {} {}\"/>", num(a.first), num(a.second),
                         num(a.first + 0.1 * d * k), num((a.second + b.second) / 2), num(b.first),
                         num(b.second));
  }
  // The rudder's hinge line.
  const auto& fin = a_.fin().sections;
  // The hinge starts 8% of the way up the fin, clear of the body, at 0.7 of the chord there, and
  // ends at 0.66 of the tip's chord.
  Section r = Airframe::sectionAt(a_.fin(), 0.08), t = fin.back();
  Point ra = at(r.lead.x + 0.7 * r.chord, r.lead.z), ta = at(t.lead.x + 0.66 * t.chord, t.lead.z);
  seams += fmt::format("<path d=\"M{} {} L{} {}\"/>", num(ra.first), num(ra.second), num(ta.first),
                       num(ta.second));
  svg_.add(
      fmt::format("<g fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.45\" stroke-width=\"{}\">"
                  "{}</g>",
                  ink, num(std::min(0.22, 0.08 * k)), seams));

  // The glass nose of a navigator's station: panes in light frames below the windscreen.
  if (spec.nose == NoseForm::kGlazed) {
    double n = a_.noseLength(), tip = (a_.top(0) + a_.bottom(0)) / 2;
    double from = 0.015 * n, to = 0.3 * n;
    // The upper edge follows the crown closely at the tip, then stays level at 0.22 of the body's
    // depth above the nose's middle once the crown has climbed past that. This keeps the glass low
    // on the nose.
    auto upper = [&](double x) { return std::min(a_.top(x) - 0.05 * d, tip + 0.22 * d); };
    auto lower = [&](double x) { return a_.bottom(x) + 0.06 * d; };
    // Nine points along the upper edge and nine back along the lower one make a closed pane that
    // follows the curve of the nose.
    std::vector<Point> pane;
    for (int i = 0; i <= 8; ++i)
      pane.push_back(at(from + (to - from) * i / 8, upper(from + (to - from) * i / 8)));
    for (int i = 8; i >= 0; --i)
      pane.push_back(at(from + (to - from) * i / 8, lower(from + (to - from) * i / 8)));
    Point top = at(0, tip + 0.22 * d), bottom = at(0, tip - 0.3 * d);
    svg_.add(fmt::format(
        "<path d=\"{}\" fill=\"{}\"/>", pathOf(pane),
        stops({{0, mixed("ink", "glow", 0.35), 1}, {1, colour("ink"), 1}}, top, bottom)));
    std::string frames;
    // Three upright frames divide the glass into four equal lengths. With a nose of 10 the glass
    // runs from 0.15 to 3, and the frames stand at about 0.86, 1.58 and 2.29.
    for (int i = 1; i < 4; ++i) {
      double x = from + (to - from) * i / 4;
      Point a = at(x, upper(x)), b = at(x, lower(x));
      frames += fmt::format("<path d=\"M{} {} L{} {}\"/>", num(a.first), num(a.second),
                            num(b.first), num(b.second));
    }
    std::vector<Point> middle;
    for (int i = 0; i <= 8; ++i) {
      double x = from + (to - from) * i / 8;
      middle.push_back(at(x, (upper(x) + lower(x)) / 2));
    }
    frames += fmt::format("<path d=\"{}\" fill=\"none\"/>", pathOf(middle, false));
    frames += fmt::format("<path d=\"{}\" fill=\"none\"/>", pathOf(pane));
    svg_.add(fmt::format("<g stroke=\"{}\" stroke-opacity=\"0.8\" stroke-width=\"{}\">{}</g>",
                         mixed("card", "slate", 0.3), num(std::min(0.25, 0.1 * k)), frames));
  }
  // The windscreen.
  std::vector<Point> screen;
  for (const Vec3& p : a_.windscreen()) screen.push_back(at(p));
  svg_.add(fmt::format("<path d=\"{}\" fill=\"{}\" stroke=\"{}\" stroke-width=\"0.15\"/>",
                       pathOf(screen), ink, ink));
  if (screen.size() > 4) {
    std::vector<Point> shine(screen.begin() + 2, screen.begin() + 6);
    svg_.add(
        fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.6\" "
                    "stroke-width=\"{}\"/>",
                    pathOf(shine, false), colour("glow"), num(std::min(0.25, 0.1 * k))));
  }
}

void SideView::wing(const Surface& s, double from) {
  std::vector<Point> pieces = surface(s, from);
  // These start far outside the picture so that the first real point replaces both. They give the
  // gradient the exact height of the surface.
  double top = 1e9, bottom = -1e9;
  for (const Point& p : pieces) {
    // Skips the markers between pieces, whose -1 would otherwise become the top and stretch the
    // gradient.
    if (p.first < 0) continue;
    top = std::min(top, p.second);
    bottom = std::max(bottom, p.second);
  }
  // The near wing is seen from below when it rises to its tip, from above when it droops.
  bool underside = s.sections.back().lead.z >= s.sections.front().lead.z;
  const std::string base = "slate";
  // A level wing counts as seen from below, because the test above includes equality.
  std::string fill =
      underside ? stops({{0, mixed(base, "card", 0.35), 1}, {1, mixed(base, "ink", 0.45), 1}},
                        {0, top}, {0, bottom})
                : stops({{0, mixed(base, "card", 0.6), 1}, {1, mixed(base, "ink", 0.2), 1}},
                        {0, top}, {0, bottom});
  // Its pieces overlap: the outline of them all first, then their faces over the inner lines.
  std::string path = piecesPath(pieces);
  svg_.add(
      fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"0.5\" "
                  "stroke-linejoin=\"round\"/>",
                  path, colour("ink")));
  svg_.add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", path, fill));
  // A light line along the leading edge.
  std::vector<Point> edge;
  Section a = Airframe::sectionAt(s, from), b = s.sections.back();
  edge.push_back(at(a.lead));
  edge.push_back(at(b.lead));
  svg_.add(
      fmt::format("<path d=\"{}\" stroke=\"{}\" stroke-opacity=\"0.5\" stroke-width=\"0.3\" "
                  "stroke-linecap=\"round\"/>",
                  pathOf(edge, false), colour("card")));
}

// Boxes and intakes have their own shapes and return early. The other kinds share one round body,
// painted back to front: pylon, core, cowl, then the lip and the exhaust ring.
void SideView::nacelle(const Nacelle& n) {
  std::string ink = colour("ink");
  std::vector<Point> outline;
  if (n.kind == Nacelle::kBox) {
    double x0 = n.front.x, x1 = n.front.x + n.length, zt = n.front.z + n.height,
           zb = n.front.z - n.height;
    // The height is counted from the centre line both ways, so the box is twice that deep. Its
    // lower front corner is set back by 1.6, which gives the slanted mouth that the thick line
    // below traces.
    outline = {at(x0, zt), at(x1, zt), at(x1 - 0.2, zb + 0.3), at(x0 + 1.6, zb)};
    // The pylon-less box hangs straight from the wing.
    svg_.add(fmt::format(
        "<path d=\"{}\" fill=\"{}\" stroke=\"{}\" stroke-width=\"0.25\"/>", pathOf(outline),
        stops({{0, mixed("slate", "card", 0.55), 1}, {1, mixed("slate", "ink", 0.4), 1}}, at(0, zt),
              at(0, zb)),
        ink));
    Point a = at(x0, zt), b = at(x0 + 1.6, zb);
    svg_.add(fmt::format("<path d=\"M{} {} L{} {}\" stroke=\"{}\" stroke-width=\"0.6\"/>",
                         num(a.first), num(a.second), num(b.first), num(b.second), ink));
    return;
  }
  if (n.kind == Nacelle::kIntake) {
    // Only the intake's mouth; its fairing belongs to the hull.
    double r = n.radius, x = n.front.x, lip = n.front.z + r;
    // The mouth's foot stands on the crown 0.4 radii behind the lip, the same place where
    // intakeFairing() starts, so the mouth and the fairing meet. Changing one offset means
    // changing the other.
    double floor = a_.top(x + 0.4 * r);
    std::vector<Point> mouth{at(x + 0.4 * r, floor + 0.05), at(x, lip),
                             at(x + 0.3 * r, lip - 0.1 * r), at(x + 0.62 * r, floor + 0.12)};
    svg_.add(fmt::format("<path d=\"{}\" fill=\"{}\" stroke=\"{}\" stroke-width=\"0.25\"/>",
                         pathOf(mouth), ink, colour("card")));
    // Its exhaust at the tail's end.
    const double L = a_.spec().length;
    // The exhaust covers the last 0.5 of the body, takes the hull's depth at that point and sticks
    // out 0.3 layout units behind the tail.
    Point top = at(a_.hullPoint(L - 0.5, 0)), bottom = at(a_.hullPoint(L - 0.5, std::numbers::pi));
    Point end = at(L, 0);
    svg_.add(
        fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\" stroke=\"{}\" "
                    "stroke-width=\"0.2\"/>",
                    num(top.first), num(top.second), num(end.first - top.first + 0.3),
                    num(bottom.second - top.second),
                    stops({{0, mixed("slate", "ink", 0.45), 1}, {1, colour("ink"), 1}},
                          {0, top.second}, {0, bottom.second}),
                    ink));
    return;
  }
  // A body of revolution: intake lip, the widest third, the exhaust.
  bool old = n.kind == Nacelle::kJet, prop = n.kind == Nacelle::kProp;
  // Gives the radius at a share u of the length. For a propeller engine it grows from 0.55 at the
  // front to full size at 0.15, stays there to 0.6 and narrows to 0.25 at the end. The others
  // swell from the lip along a quarter circle to their widest point, then taper ever more steeply.
  auto radius = [&](double u) {
    if (prop)
      return n.radius * (u < 0.15 ? 0.55 + 3 * u : u < 0.6 ? 1.0 : 1.0 - 0.75 * (u - 0.6) / 0.4);
    double lip = old ? 0.78 : 0.9, widest = old ? 0.25 : 0.32, end = old ? 0.55 : 0.72;
    if (u < widest) return n.radius * (lip + (1 - lip) * rounded01(u / widest));
    return n.radius * (1 - (1 - end) * std::pow((u - widest) / (1 - widest), 1.6));
  };
  const int steps = 24;
  std::vector<Point> upper, lower;
  double body = old || prop ? 1.0 : 0.86;  // the fan's cowl ends before the core's nozzle
  for (int i = 0; i <= steps; ++i) {
    // The share stops at `body`, so a fan's cowl is cut off at 0.86 of the length, where its
    // radius is still about 0.81 of the widest.
    double u = body * i / steps;
    upper.push_back(at(n.front.x + u * n.length, n.front.z + radius(u)));
    lower.push_back(at(n.front.x + u * n.length, n.front.z - radius(u)));
  }
  outline = upper;
  outline.insert(outline.end(), lower.rbegin(), lower.rend());
  // The pylon, from the top of the nacelle's back half to the wing or the body.
  if (n.kind == Nacelle::kFan || n.kind == Nacelle::kJet) {
    // A pylon is drawn only when the mount lies clearly outside the body and above the engine.
    // With a body of 4 the mount must be more than 2.01 from the centre line; engines on the
    // fuselage's sides get none.
    bool onWing = std::abs(n.mount.y) > 0.5 * a_.spec().body + 0.01 && n.mount.z > n.front.z;
    if (onWing) {
      // The pylon's lower corners reach inside the nacelle, and the cowl painted afterwards hides
      // them, so there is no gap at the joint.
      std::vector<Point> pylon{at(n.front.x + 0.3 * n.length, n.front.z + 0.6 * n.radius),
                               at(n.mount.x - 0.55 * n.length * 0.4, n.mount.z + 0.1),
                               at(n.mount.x + 0.35 * n.length, n.mount.z + 0.05),
                               at(n.front.x + 1.05 * n.length, n.front.z + 0.3 * n.radius)};
      svg_.add(fmt::format("<path d=\"{}\" fill=\"{}\" stroke=\"{}\" stroke-width=\"0.22\"/>",
                           pathOf(pylon), mixed("slate", "card", 0.25), ink));
    }
  }
  if (!old && !prop) {
    // The core's nozzle and its plug behind the fan's cowl.
    double x0 = n.front.x + 0.84 * n.length, x1 = n.front.x + 1.02 * n.length;
    double r0 = 0.52 * n.radius, r1 = 0.4 * n.radius;
    std::vector<Point> core{at(x0, n.front.z + r0), at(x1, n.front.z + r1), at(x1, n.front.z - r1),
                            at(x0, n.front.z - r0)};
    svg_.add(fmt::format("<path d=\"{}\" fill=\"{}\" stroke=\"{}\" stroke-width=\"0.2\"/>",
                         pathOf(core), mixed("slate", "ink", 0.35), ink));
    std::vector<Point> plug{at(x1, n.front.z + 0.24 * n.radius),
                            at(x1 + 0.35 * n.radius, n.front.z),
                            at(x1, n.front.z - 0.24 * n.radius)};
    svg_.add(fmt::format("<path d=\"{}\" fill=\"{}\"/>", pathOf(plug), mixed("slate", "ink", 0.6)));
  }
  double zt = n.front.z + n.radius, zb = n.front.z - n.radius;
  svg_.add(fmt::format("<path d=\"{}\" fill=\"{}\" stroke=\"{}\" stroke-width=\"0.25\"/>",
                       pathOf(outline),
                       stops({{0, colour("card"), 1},
                              {0.45, mixed("card", "slate", 0.35), 1},
                              {1, mixed("slate", "ink", 0.35), 1}},
                             at(0, zt), at(0, zb)),
                       ink));
  // The intake's polished lip, and the exhaust's dark ring.
  double lipW = std::max(0.08 * n.length, 0.25);
  Point lt = at(n.front.x, n.front.z + radius(0)),
        lb = at(n.front.x + lipW, n.front.z - radius(0.05));
  svg_.add(fmt::format(
      "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\" fill=\"{}\" "
      "fill-opacity=\"0.9\"/>",
      num(lt.first), num(lt.second), num(lb.first - lt.first), num(lb.second - lt.second),
      num((lb.first - lt.first) / 2), mixed("card", "white", 0.5)));
  // The ring covers the last 0.05 of the length before the cowl's end, wherever `body` puts it,
  // and stays 2% inside the radius so that it doesn't cover the outline.
  double xe = n.front.x + body * n.length;
  Point et = at(xe - 0.05 * n.length, n.front.z + radius(body) * 0.98),
        eb = at(xe, n.front.z - radius(body) * 0.98);
  svg_.add(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>",
                       num(et.first), num(et.second), num(eb.first - et.first),
                       num(eb.second - et.second), mixed("slate", "ink", 0.5)));
}

void SideView::propeller(const Propeller& p) {
  Point hub = at(p.hub);
  double r = p.radius * s_.k, w = 0.32 * s_.k;
  // The turning blades: a faint disc seen edge on, with a blur of blades.
  svg_.add(
      fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"{}\" "
                  "fill-opacity=\"0.16\" stroke=\"{}\" stroke-opacity=\"0.3\" "
                  "stroke-width=\"0.2\"/>",
                  num(hub.first), num(hub.second), num(w), num(r), colour("card"), colour("card")));
  std::string blades;
  for (int i = 0; i < p.blades; ++i) {
    // The 0.3 turns the whole set so that no blade stands exactly upright. Four blades point to
    // 27, 117, 207 and 297 degrees, and the first one reaches about 0.89 of the radius above the
    // hub.
    double a = std::numbers::pi * 2 * (i + 0.3) / p.blades;
    double y = std::cos(a) * r;
    blades += fmt::format("<path d=\"M{} {} L{} {}\"/>", num(hub.first), num(hub.second),
                          num(hub.first + std::sin(a) * w * 0.6), num(hub.second - y));
  }
  svg_.add(
      fmt::format("<g stroke=\"{}\" stroke-opacity=\"0.55\" stroke-width=\"{}\" "
                  "stroke-linecap=\"round\">{}</g>",
                  mixed("slate", "ink", 0.5), num(0.22 * s_.k), blades));
  std::vector<Point> spinner{at(p.hub.x - 0.45, p.hub.z), at(p.hub.x + 0.3, p.hub.z + 0.32),
                             at(p.hub.x + 0.3, p.hub.z - 0.32)};
  svg_.add(fmt::format("<path d=\"{}\" fill=\"{}\" stroke=\"{}\" stroke-width=\"0.2\"/>",
                       pathOf(spinner), colour("card"), colour("ink")));
}

void SideView::gear(const Gear& g) {
  const double k = s_.k, r = g.wheel;
  std::string ink = colour("ink");
  // A wheel is 2 r across, so neighbouring wheels are left with a gap of 0.15 r.
  double spacing = 2.15 * r;
  // Centres the row of wheels on the gear's own position. Three axles with r = 0.5 are 1.075
  // apart, so the first is 1.075 ahead of it; a single axle sits exactly on it.
  double first = g.x - spacing * (g.axles - 1) / 2;
  if (g.sponson) {
    // The fairing that the wheels fold into.
    double x0 = first - 1.3 * r, x1 = first + spacing * (g.axles - 1) + 1.3 * r;
    // The fairing reaches 0.3 r past the outer wheels at each end and just below the belly. The
    // wheels are painted after it and stay visible in front.
    Point a = at(x0, g.top + 0.2), b = at(x1, a_.belly() - 0.15);
    svg_.add(
        fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\" "
                    "fill=\"{}\" stroke=\"{}\" stroke-width=\"0.25\"/>",
                    num(a.first), num(a.second), num(b.first - a.first), num(b.second - a.second),
                    num((b.second - a.second) / 2),
                    stops({{0, mixed("slate", "card", 0.3), 1}, {1, mixed("slate", "ink", 0.4), 1}},
                          {0, a.second}, {0, b.second}),
                    ink));
  } else {
    // Leg and strut, then the bogie beam.
    Point top = at(g.x, g.top + 0.1), axle = at(g.x, r);
    // The leg gets thicker with its wheels, but only from a radius of 0.5 up: at 0.6 the factor is
    // 1.2, and smaller wheels all keep the factor 1.
    svg_.add(
        fmt::format("<path d=\"M{} {} L{} {}\" stroke=\"{}\" stroke-width=\"{}\" "
                    "stroke-linecap=\"round\"/>",
                    num(top.first), num(top.second), num(axle.first), num(axle.second),
                    mixed("slate", "ink", 0.5), num(0.32 * k * std::max(1.0, r * 2))));
    svg_.add(fmt::format("<path d=\"M{} {} L{} {}\" stroke=\"{}\" stroke-width=\"{}\"/>",
                         num(top.first), num(top.second), num(axle.first), num(axle.second),
                         mixed("slate", "card", 0.4), num(0.1 * k)));
    if (g.axles > 1) {
      Point a = at(first, r), b = at(first + spacing * (g.axles - 1), r);
      svg_.add(
          fmt::format("<path d=\"M{} {} L{} {}\" stroke=\"{}\" stroke-width=\"{}\" "
                      "stroke-linecap=\"round\"/>",
                      num(a.first), num(a.second), num(b.first), num(b.second),
                      mixed("slate", "ink", 0.5), num(0.22 * k)));
    }
  }
  // Wheels come last so that they cover the foot of the leg and the beam. Their centres are one
  // radius above z = 0, so the tyres just touch the ground.
  for (int i = 0; i < g.axles; ++i) {
    Point c = at(first + spacing * i, r);
    svg_.add(fmt::format(
        "<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" stroke=\"{}\" "
        "stroke-width=\"0.2\"/>",
        num(c.first), num(c.second), num(r * k), mixed("ink", "slate", 0.15), colour("black")));
    svg_.add(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", num(c.first),
                         num(c.second), num(r * k * 0.5), mixed("slate", "card", 0.35)));
  }
}

}  // namespace

// Reads the specification, builds the airframe and draws it inside one scaled group. Width and
// height are scaled separately, so the drawing always fills the whole output, and is stretched if
// the output's proportions differ from the layout's.
void aircraftSide(Kit& kit, const Params& params) {
  Airframe airframe(AircraftSpec::read(params));
  // Drawn in layout units.
  kit.svg.add(fmt::format("<g transform=\"scale({:.6f} {:.6f})\">",
                          kit.svg.width() / SideScale::kWidth,
                          kit.svg.height() / SideScale::kHeight));
  // The airframe is a local that the view only refers to, so the drawing has to be finished within
  // this call.
  SideView(kit, airframe).draw();
  kit.svg.add("</g>");
}

}  // namespace vantorra::art
