// The parametric airframe: every part's shape from a model's measures and forms. Proportions
// that the model table does not give (nose and tail lengths, wing area and sweep, engine size)
// follow rules of thumb for airliners, so that a model's class shows in its drawing.
#include "Airframe.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace vantorra::art {

Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A zero vector comes back unchanged, since dividing by its length would give NaNs.
Vec3 normalized(Vec3 v) {
  double n = std::sqrt(dot(v, v));
  return n > 0 ? v * (1 / n) : v;
}

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// A quarter of a superellipse from 0 (at s = 0) to 1 (at s = 1), steep at the start.
double rounded(double s, double p = 2) {
  // Clamping keeps both powers on bases from 0 to 1, so a station past the end of a curve yields
  // exactly 1. With p = 2 and s = 0.5 the result is sqrt(1 - 0.25), about 0.87.
  s = std::clamp(s, 0.0, 1.0);
  return std::pow(1 - std::pow(1 - s, p), 1 / p);
}

// A cubic step with zero slope at both ends, so blends that use it join without a crease. At s =
// 0.25 it gives 0.0625 * 2.5, about 0.16.
double smooth(double s) {
  s = std::clamp(s, 0.0, 1.0);
  return s * s * (3 - 2 * s);
}

// Looks a parameter's word up in a short table. Callers name E themselves, because it can't be
// deduced from nested braces.
template <typename E>
E word(const Params& p, const std::string& key,
       std::initializer_list<std::pair<const char*, E>> forms) {
  std::string value = p.text(key);
  std::string known;
  for (const auto& [name, form] : forms) {
    if (value == name) return form;
    // The list is complete only once the loop has run out, which is also the only way to reach the
    // error that prints it.
    known += std::string(known.empty() ? "" : ", ") + name;
  }
  throw std::runtime_error(key + "=" + value + ": expected one of " + known);
}

double required(const Params& p, const std::string& key) {
  return p.numbers(key, 1)[0];
}

}  // namespace

AircraftSpec AircraftSpec::read(const Params& p) {
  AircraftSpec s;
  s.length = required(p, "length");
  s.span = required(p, "span");
  s.height = required(p, "height");
  s.body = required(p, "body");
  // Casts to int drop a fraction, so 2.9 engines would count as 2.
  s.engines = static_cast<int>(required(p, "engines"));
  s.place = word<EnginePlace>(p, "place",
                              {{"wing", EnginePlace::kWing},
                               {"rear", EnginePlace::kRear},
                               {"wingtail", EnginePlace::kWingTail},
                               {"rear3", EnginePlace::kRear3},
                               {"prop", EnginePlace::kProp}});
  s.tail = word<TailForm>(
      p, "tail", {{"low", TailForm::kLow}, {"T", TailForm::kT}, {"delta", TailForm::kDelta}});
  s.decks =
      word<Decks>(p, "decks", {{"1", Decks::kOne}, {"hump", Decks::kHump}, {"2", Decks::kTwo}});
  s.highWing = word<bool>(p, "wing", {{"low", false}, {"high", true}});
  s.nose = word<NoseForm>(p, "nose",
                          {{"plain", NoseForm::kPlain},
                           {"visor", NoseForm::kVisor},
                           {"droop", NoseForm::kDroop},
                           {"glazed", NoseForm::kGlazed}});
  s.tips = word<WingTips>(p, "tips",
                          {{"plain", WingTips::kPlain},
                           {"fence", WingTips::kFence},
                           {"winglet", WingTips::kWinglet},
                           {"raked", WingTips::kRaked},
                           {"split", WingTips::kSplit}});
  s.seats = static_cast<int>(required(p, "seats"));
  s.cargo = required(p, "cargo") != 0;
  s.range = required(p, "range");
  s.mach = required(p, "mach");
  s.fuel = static_cast<int>(required(p, "fuel"));
  s.first = static_cast<int>(required(p, "first"));
  std::vector<double> logo = p.numbers("logo", 3);
  std::copy(logo.begin(), logo.end(), s.logo.begin());
  // The constructor divides by length and height, and the engine sizing by the engine count, so
  // none of them may be zero.
  if (s.length <= 0 || s.span <= 0 || s.body <= 0 || s.height <= s.body || s.engines < 1)
    throw std::runtime_error("the measures do not make an aircraft");
  return s;
}

// The order of steps matters. The body's measures come first because the outline functions read
// them. The wing precedes the fin, since top() adds a high wing's fairing; the tailplane reads
// wing and fin; the engines hang on wing, fin and tail; the gear may fold into nacelles; and the
// cabin ends ahead of rear engines.
Airframe::Airframe(const AircraftSpec& spec) : spec_(spec) {
  const double L = spec_.length, d = spec_.body;
  // The smaller of the two scales wins, so that the aircraft fits both the width, with 10 units
  // free at each end, and the height above the ground line.
  side_.k = std::min((SideScale::kWidth - 20) / L, (SideScale::kGround - 4) / spec_.height);
  side_.left = (SideScale::kWidth - side_.k * L) / 2;

  bodyHeight_ = spec_.decks == Decks::kTwo ? 1.18 * d : d;
  // A delta wing stands on long legs, for its nose-high landings.
  belly_ = 0.6 + 0.25 * d + (spec_.tail == TailForm::kDelta ? 1.5 : 0);
  roof_ = belly_ + bodyHeight_;
  middle_ = belly_ + bodyHeight_ / 2;

  double empty = 0.135 * L * std::pow(d, 1.5) * (spec_.decks == Decks::kTwo ? 1.45 : 1);
  // For a freighter the seats field carries the load itself; otherwise each seat adds 0.1.
  double load = spec_.cargo ? spec_.seats : spec_.seats * 0.1;
  // Mass grows exponentially with range, as in the Breguet range equation, and a higher fuel
  // number slows the growth. A range of 6000 with fuel 3 gives exp(6000 / 18000), a factor of
  // about 1.4.
  mass_ = (empty + load) * std::exp(spec_.range / (12000 + 2000 * spec_.fuel));

  bool delta = spec_.tail == TailForm::kDelta;
  bool ramp = spec_.highWing && spec_.cargo;  // a loading ramp under an upswept tail
  // The first match decides: a delta overrides everything, and a hump overrides a glazed nose.
  noseLength_ = delta                             ? 5.0 * d
                : spec_.decks == Decks::kHump     ? 2.4 * d
                : spec_.nose == NoseForm::kGlazed ? 1.5 * d
                : spec_.decks == Decks::kTwo      ? 1.5 * bodyHeight_
                                                  : 1.75 * d;
  noseTip_ = belly_ + (delta ? 0.45 : spec_.nose == NoseForm::kGlazed ? 0.4 : 0.36) * bodyHeight_;
  double tailLength = delta ? 3.6 * d : ramp ? 3.1 * d : 2.7 * d;
  tailStart_ = L - tailLength;
  tailTip_ = ramp    ? roof_ - 0.2 * bodyHeight_
             : delta ? middle_ + 0.1 * d
                     : roof_ - 0.3 * bodyHeight_;
  tailWidth_ = spec_.place == EnginePlace::kRear3 ? 0.2 * d : 0.05 * d;
  // A positive humpHeight_ is what top() and buildCabin() test to learn that there is a hump. Its
  // end never passes the middle of the body.
  if (spec_.decks == Decks::kHump) {
    humpHeight_ = 0.29 * d;
    // The upper deck grew longer on the later models.
    humpEnd_ = std::min(0.25 * L + (spec_.first >= 1982 ? 8 : 3), 0.5 * L);
  }
  // noseBottom() needs noseTip_, noseLength_ and belly_, so the hinge is placed after them. A
  // hinge x above zero is how drooped() knows that the nose bends.
  if (spec_.nose == NoseForm::kDroop) {
    droopHinge_ = {0.115 * L, 0, noseBottom(0.115 * L) + 0.1 * d};
    droopAngle_ = 7 * kDegree;
  }

  buildWing();
  buildFin();
  buildTailplane();
  buildEngines();
  buildGear();
  buildCabin();
}

// A supersonic nose is a long point, a subsonic one round.
double Airframe::noseCurve() const {
  return spec_.tail == TailForm::kDelta ? 1.45 : 2.1;
}

double Airframe::noseBottom(double x) const {
  double length = noseLength_ * (spec_.tail == TailForm::kDelta ? 0.9 : 0.72);
  return noseTip_ - (noseTip_ - belly_) * rounded(x / length, noseCurve() - 0.1);
}

double Airframe::top(double x) const {
  double t = roof_;
  if (humpHeight_ > 0) {
    double ramp = 1.6 * spec_.body;
    // The hump is at full height until 0.35 of the ramp before humpEnd_ and gone 0.65 of it after.
    // With a 6.5 m body the ramp is 10.4 m, so the fall starts 3.6 m ahead of humpEnd_ and ends
    // 6.8 m behind it.
    t += humpHeight_ * (1 - smooth((x - humpEnd_ + 0.35 * ramp) / ramp));
  }
  if (x < noseLength_) {
    // The nose rises to the roof (or the upper deck) in one curve.
    double target = t;
    // The target already includes the hump, and the curve reaches 1 at noseLength_, so the nose
    // meets the rest of the roof without a step.
    return noseTip_ + (target - noseTip_) * rounded(x / noseLength_, noseCurve());
  }
  // Before buildWing() has run there is no root section to read, hence the test for an empty wing.
  if (spec_.highWing && !wing_.sections.empty()) {
    // The fairing over a high wing's root.
    const Section& r = wing_.sections.front();
    double u = (x - r.lead.x) / r.chord;
    if (u > -0.25 && u < 1.3) {
      // The fairing swells over the quarter chord ahead of the root, stays full along it and fades
      // over 0.3 of a chord behind.
      double bump = u < 0 ? smooth((u + 0.25) / 0.25) : u > 1 ? 1 - smooth((u - 1) / 0.3) : 1;
      t += bump * 0.09 * bodyHeight_;
    }
  }
  if (x > tailStart_) {
    double u = (x - tailStart_) / (spec_.length - tailStart_);
    // The roofline stays level for the first 35% of the tail, then drops along a parabola to
    // tailWidth_ above the tip. bottom() ends the same distance below the tip and halfWidth() at
    // the same distance to each side, so the tail closes as high as it is wide.
    double v = std::max(0.0, (u - 0.35) / 0.65);
    double end = tailTip_ + tailWidth_;
    t -= (t - end) * v * v;
  }
  return t;
}

double Airframe::bottom(double x) const {
  double length = noseLength_ * (spec_.tail == TailForm::kDelta ? 0.9 : 0.72);
  if (x < length) return noseBottom(x);
  if (x > tailStart_) {
    double u = (x - tailStart_) / (spec_.length - tailStart_);
    // The power of 1.5 starts the upsweep with zero slope, so the belly runs into the tail without
    // a corner.
    return belly_ + (tailTip_ - tailWidth_ - belly_) * std::pow(u, 1.5);
  }
  return belly_;
}

double Airframe::halfWidth(double x) const {
  double w = spec_.body / 2;
  // The nose reaches full width at 85% of its length, before the roofline reaches full height.
  double front = noseLength_ * 0.85;
  if (x < front) return w * rounded(x / front, noseCurve() + 0.1);
  if (x > tailStart_) {
    double u = (x - tailStart_) / (spec_.length - tailStart_);
    return w - (w - tailWidth_) * std::pow(u, 1.7);
  }
  return w;
}

double Airframe::widest(double x) const {
  // Without the upper deck's hump: the hump rises above the body's widest line.
  double t = x < noseLength_ ? noseTip_ + (roof_ - noseTip_) * rounded(x / noseLength_, noseCurve())
                             : roof_;
  // Over the tail the roofline itself comes down, so the middle line has to follow top() instead
  // of the level roof.
  if (x > tailStart_) t = top(x);
  return (t + bottom(x)) / 2;
}

// Angle 0 is the crown, pi the keel and pi / 2 the widest line on the positive y side. The halves
// above and below that line have their own heights and meet where the cosine is zero.
Vec3 Airframe::hullPoint(double x, double a) const {
  double c = std::cos(a), s = std::sin(a);
  // An exponent below 1 pushes the section outwards from an ellipse: at 45 degrees 0.71 becomes
  // 0.74. The sign is taken off and put back, since pow() of a negative base with a fractional
  // exponent is NaN.
  auto fuller = [](double v) { return std::copysign(std::pow(std::abs(v), 2 / 2.3), v); };
  double middle = widest(x);
  double up = top(x) - middle, down = middle - bottom(x);
  return drooped({x, halfWidth(x) * fuller(s), middle + (c >= 0 ? up : down) * fuller(c)});
}

// Turns points ahead of the hinge about it in the x-z plane and leaves the others alone. Ahead
// means a negative r.x, so the nose goes down: a point 2 m forward at hinge height sinks by 2 *
// sin(7°), about 0.24 m.
Vec3 Airframe::drooped(Vec3 p) const {
  if (droopHinge_.x <= 0 || p.x >= droopHinge_.x) return p;
  Vec3 r = p - droopHinge_;
  double ca = std::cos(droopAngle_), sa = std::sin(droopAngle_);
  return droopHinge_ + Vec3{r.x * ca - r.z * sa, r.y, r.z * ca + r.x * sa};
}

// Blends leading edge, chord and thickness linearly between the two sections around t, where 0 is
// the root and 1 the tip. The surface must have at least one section. On a wing with sections at
// 0, 0.34 and 1, t = 0.67 falls halfway along the outer panel.
Section Airframe::sectionAt(const Surface& s, double t) {
  const auto& v = s.sections;
  if (v.size() == 1) return v[0];
  // Sections are spaced by their distance from the root along the surface.
  auto along = [&](const Section& q) {
    return s.vertical ? q.lead.z - v.front().lead.z : q.lead.y - v.front().lead.y;
  };
  double total = along(v.back());
  double at = t * total;
  for (size_t i = 1; i < v.size(); ++i) {
    double a = along(v[i - 1]), b = along(v[i]);
    // The last pair also takes whatever rounding or a t above 1 leaves past the tip, and the clamp
    // then returns the tip itself.
    if (at <= b || i + 1 == v.size()) {
      // Two sections at the same distance would divide by zero; the first of them is used.
      double u = b > a ? std::clamp((at - a) / (b - a), 0.0, 1.0) : 0;
      const Section &p = v[i - 1], &q = v[i];
      return {p.lead + (q.lead - p.lead) * u, p.chord + (q.chord - p.chord) * u,
              p.thickness + (q.thickness - p.thickness) * u};
    }
  }
  return v.back();
}

// Takes either side's y, as the wing is stored for positive y only. Half the thickness hangs below
// the leading edge's height: a 6 m chord at 0.12 puts the underside 0.36 m down.
double Airframe::wingUnderside(double y) const {
  Section s = sectionAt(wing_, std::abs(y) / (spec_.span / 2));
  return s.lead.z - 0.5 * s.thickness * s.chord;
}

void Airframe::buildWing() {
  const double L = spec_.length, s = spec_.span / 2;
  bool prop = spec_.place == EnginePlace::kProp;
  if (spec_.tail == TailForm::kDelta) {
    // An ogee delta: the leading edge sweeps far back along the body, then out to a short tip.
    const double eta[] = {0, 0.12, 0.3, 0.5, 0.75, 1};
    const double lead[] = {0.28, 0.45, 0.6, 0.7, 0.79, 0.86};
    const double trail[] = {0.95, 0.95, 0.945, 0.94, 0.93, 0.915};
    for (int i = 0; i < 6; ++i) {
      wing_.sections.push_back(
          {{lead[i] * L, eta[i] * s, belly_ + 0.1 * bodyHeight_ - 0.25 * eta[i]},
           (trail[i] - lead[i]) * L,
           0.035});
    }
    return;
  }
  // Sweep grows with cruise speed: Mach 0.78 gives 0.28 * 110 = 30.8 degrees, and Mach 0.5 or less
  // gives a straight wing.
  double sweep = std::clamp((spec_.mach - 0.5) * 110, 0.0, prop ? 4.0 : 38.0) * kDegree;
  double aspect = prop ? 11.5 : 6.8 + 0.45 * spec_.fuel;
  double taper = prop ? 0.5 : 0.27;
  // Solves a plain trapezoid's area, span squared over aspect, for its root chord. A 36 m span at
  // aspect 8.15 and taper 0.27 gives about 7 m. The kink below deepens the root further, so the
  // drawn area comes out larger.
  double root = 2 * spec_.span / aspect / (1 + taper);
  // Where along the body the wing's quarter chord falls, measured at 40% of the half span. Engines
  // at the rear move the balance back, so the wing goes back with them.
  double share = spec_.place == EnginePlace::kRear    ? 0.53
                 : spec_.place == EnginePlace::kRear3 ? 0.5
                 : prop                               ? 0.41
                                                      : 0.445;
  // Works back from that point to the root's leading edge, by taking off the sweep up to 40% and a
  // quarter of the chord there.
  double x0 = share * L - 0.4 * s * std::tan(sweep) - 0.25 * root * (1 - (1 - taper) * 0.4);
  // High-mounted jet wings droop towards the tips, low wings rise.
  double dihedral = (spec_.highWing ? (prop ? 1.0 : -3.0) : 5.5) * kDegree;
  double z0 = spec_.highWing ? roof_ - 0.08 * bodyHeight_ : belly_ + 0.15 * bodyHeight_;
  auto section = [&](double eta, double thickness) {
    return Section{{x0 + eta * s * std::tan(sweep), eta * s, z0 + eta * s * std::tan(dihedral)},
                   root * (1 - (1 - taper) * eta),
                   thickness};
  };
  double kink = sweep > 15 * kDegree ? 0.34 : 0;
  if (kink > 0) {
    // The inner trailing edge runs straight across: a deeper root for the landing gear.
    Section k = section(kink, 0.12);
    Section r = section(0, 0.145);
    // The root chord is stretched until its trailing edge has the same x as the kink's.
    r.chord = k.lead.x + k.chord - r.lead.x;
    wing_.sections = {r, k};
  } else {
    wing_.sections = {section(0, 0.14)};
  }
  if (spec_.tips == WingTips::kRaked) {
    wing_.sections.push_back(section(0.88, 0.105));
    Section tip = section(1, 0.1);
    // Moved back by 0.55 of the chord and cut to 0.38 of it, the tip ends at 0.93 of the plain
    // chord, so the trailing edge stays nearly in line while the leading edge sweeps sharply.
    tip.lead.x += 0.55 * tip.chord;
    tip.chord *= 0.38;
    wing_.sections.push_back(tip);
  } else {
    wing_.sections.push_back(section(1, 0.1));
  }

  // Read only after the last section is in place, so that winglets and fences grow from the final
  // tip.
  Section tip = wing_.sections.back();
  double c = tip.chord;
  // Builds a blade of two sections on the wing tip. A negative rise points it downwards, as the
  // lower half of the split form needs.
  auto upright = [&](double rise, double out, double back, double rootShare, double tipShare) {
    Surface f;
    f.vertical = true;
    f.sections.push_back({tip.lead + Vec3{0.1 * c, 0, 0}, rootShare * c, 0.09});
    f.sections.push_back({tip.lead + Vec3{0.1 * c + back, out, rise}, tipShare * c, 0.08});
    return f;
  };
  switch (spec_.tips) {
    case WingTips::kWinglet: {
      // A 36 m span gets a 2.3 m winglet, a 60 m span one of 2.7 m: larger wings have
      // proportionally shorter ones.
      double h = spec_.span < 40 ? 0.065 * spec_.span : 0.045 * spec_.span;
      tips_.push_back(upright(h, 0.2 * h, h * 0.85, 0.85, 0.35));
      break;
    }
    case WingTips::kSplit: {
      double h = 0.065 * spec_.span;
      tips_.push_back(upright(h, 0.2 * h, h * 0.85, 0.85, 0.32));
      tips_.push_back(upright(-0.45 * h, 0.1 * h, 0.15 * h, 0.6, 0.3));
      break;
    }
    case WingTips::kFence: {
      // The fence runs from h below the tip to h above it, with its longest chord at the wing.
      double h = 0.014 * spec_.span + 0.15;
      Surface f;
      f.vertical = true;
      f.sections.push_back({tip.lead + Vec3{0.4 * c, 0, -h}, 0.5 * c, 0.06});
      f.sections.push_back({tip.lead + Vec3{-0.15 * c, 0, 0}, 1.1 * c, 0.06});
      f.sections.push_back({tip.lead + Vec3{0.45 * c, 0, h}, 0.5 * c, 0.06});
      tips_.push_back(f);
      break;
    }
    default:
      break;
  }
}

void Airframe::buildFin() {
  const double L = spec_.length, H = spec_.height, k = side_.k;
  // The logo square that the game paints, in metres; the fin is drawn around it.
  double xl = (spec_.logo[0] - side_.left) / k,
         xr = (spec_.logo[0] + spec_.logo[2] - side_.left) / k;
  // The drawing's y counts downwards and z upwards, so heights are taken from the ground line; the
  // logo's bottom has the larger y and the smaller z.
  double zt = (SideScale::kGround - spec_.logo[1]) / k;
  double zb = (SideScale::kGround - spec_.logo[1] - spec_.logo[2]) / k;
  double height = H - roof_;
  double margin = 0.035 * height + 0.6 / k;
  double sl = 0.78, st = 0.25;  // leading and trailing edges' sweep, as x per z
  if (spec_.tail == TailForm::kT) sl = 0.97, st = 0.5;
  if (spec_.tail == TailForm::kDelta) sl = 1.5, st = 0.05;
  // Each edge passes a margin away from the logo corner it comes nearest to: the leading edge by
  // the top left, the trailing edge by the bottom right. Both lambdas hold sl and st by reference,
  // so the corrections below change the edges at once.
  auto lead = [&](double z) { return xl - margin + sl * (z - zt); };
  auto trail = [&](double z) { return xr + margin + st * (z - zb); };
  // The root sits on the tail's sloping top, and ends before the tail does.
  double rootZ = roof_;
  // The root's height depends on where the trailing edge meets the body, and that on the height,
  // so a few rounds settle it. The 0.1 sinks the root into the hull and leaves no gap.
  for (int i = 0; i < 3; ++i) rootZ = top(std::min(trail(rootZ), L)) - 0.1;
  // Turns the trailing edge about its point beside the logo until it meets the root 0.3 m before
  // the tail's end.
  if (trail(rootZ) > L - 0.3) st = (xr + margin - (L - 0.3)) / (zb - rootZ);
  // Keeps the top chord at 18% of the fin's height or more by easing the leading edge's sweep. It
  // comes after the trailing edge's correction because it reads trail(H).
  if (trail(H) - lead(H) < 0.18 * height)
    sl = (trail(H) - 0.18 * height - (xl - margin)) / (H - zt);
  fin_.vertical = true;
  double rootChord = trail(rootZ) - lead(rootZ);
  bool fillet = spec_.tail != TailForm::kDelta && spec_.place != EnginePlace::kRear3;
  if (fillet) {
    double z1 = rootZ + 0.2 * height;
    double reach = 0.38 * rootChord;
    // The fillet moves the foot's leading edge forward and lengthens the chord by the same amount,
    // so the trailing edge stays put.
    fin_.sections.push_back({{lead(rootZ) - reach, 0, rootZ}, rootChord + reach, 0.1});
    fin_.sections.push_back({{lead(z1), 0, z1}, trail(z1) - lead(z1), 0.11});
  } else {
    fin_.sections.push_back({{lead(rootZ), 0, rootZ}, rootChord, 0.11});
  }
  fin_.sections.push_back({{lead(H), 0, H}, trail(H) - lead(H), 0.1});
}

void Airframe::buildTailplane() {
  if (spec_.tail == TailForm::kDelta) return;
  const double L = spec_.length;
  // The mean sweep from root to tip, which also takes in a kink or a raked tip.
  double wingSweep =
      std::atan2(wing_.sections.back().lead.x - wing_.sections.front().lead.x, spec_.span / 2);
  double semi = 0.19 * spec_.span;
  Section finRoot = fin_.sections.front(), finTip = fin_.sections.back();
  Section root;
  double sweep, dihedral;
  if (spec_.tail == TailForm::kT) {
    // A T-tail sits just under the fin's top and takes the fin's tip chord as its root.
    root = {{finTip.lead.x - 0.05 * finTip.chord, 0, spec_.height - 0.08}, finTip.chord, 0.1};
    sweep = wingSweep + 4 * kDegree;
    dihedral = -3 * kDegree;
  } else {
    Section base = sectionAt(fin_, 0);
    // A fin of three sections starts with its fillet; the second section is the true leading edge,
    // and measuring from the fillet would make the tailplane too deep.
    if (fin_.sections.size() > 2) base = fin_.sections[1];
    double chord = 0.62 * (finRoot.lead.x + finRoot.chord - base.lead.x);
    double x = base.lead.x + 0.1 * chord;
    // Slides the root forward where it would reach past the body's end.
    if (x + chord > L - 0.25) x = L - 0.25 - chord;
    // Halfway between roof and belly at mid chord, so that the root sits inside the tapering tail.
    double z = (top(x + chord / 2) + bottom(x + chord / 2)) / 2;
    root = {{x, 0, z}, chord, 0.1};
    sweep = wingSweep + 6 * kDegree;
    dihedral = 7 * kDegree;
  }
  sweep = std::max(sweep, 12 * kDegree);
  tailplane_.sections.push_back(root);
  tailplane_.sections.push_back(
      {{root.lead.x + semi * std::tan(sweep), semi, root.lead.z + semi * std::tan(dihedral)},
       0.4 * root.chord,
       0.09});
}

void Airframe::buildEngines() {
  const double s = spec_.span / 2, d = spec_.body;
  const int fuel = spec_.fuel;
  // Each engine carries an equal share of a thrust set at 0.29 of the mass. A mass of 78 on two
  // engines with fuel 3 gives 11.3, a diameter of about 2.0 m and a length of 4.3 m.
  double thrust = mass_ * 0.29 / spec_.engines;
  double diameter = 0.76 * std::pow(thrust, 0.4) * (0.8 + 0.07 * fuel);
  double length = diameter * std::max(1.5, 3.0 - 0.3 * fuel);
  Nacelle::Kind jet = fuel <= 1 ? Nacelle::kJet : Nacelle::kFan;

  auto underWing = [&](double eta, double side) {
    Section w = sectionAt(wing_, eta);
    double y = side * eta * s;
    double under = wingUnderside(y);
    // The second term keeps the nacelle's lowest point 0.55 m above the ground, even if that lifts
    // it closer to the wing.
    double cz = std::max(under - 0.42 * diameter, 0.55 + diameter / 2);
    Nacelle n;
    n.kind = jet;
    n.front = {w.lead.x - 0.6 * length, y, cz};
    n.length = length;
    n.radius = diameter / 2;
    n.mount = {w.lead.x + 0.25 * w.chord, y, under};
    nacelles_.push_back(n);
  };
  auto onTail = [&](int outward, double side) {
    Nacelle n;
    n.kind = jet;
    double x = tailStart_ - 0.3 * length;
    double cz = roof_ - 0.3 * bodyHeight_;
    double w = halfWidth(x + length / 2);
    // The inner nacelle clears the hull by 0.12 of a diameter, and a second one sits 1.05
    // diameters further out, just clear of the first.
    n.front = {x, side * (w + 0.62 * diameter + outward * 1.05 * diameter), cz};
    n.length = length;
    n.radius = diameter / 2;
    n.mount = {x + 0.55 * length, side * w * 0.9, cz};
    nacelles_.push_back(n);
  };

  if (spec_.tail == TailForm::kDelta) {
    // Two engines side by side in a box under each wing.
    for (double side : {-1.0, 1.0}) {
      double y = side * 0.33 * s;
      Section w = sectionAt(wing_, 0.33);
      double under = wingUnderside(y);
      Nacelle n;
      n.kind = Nacelle::kBox;
      n.front = {0.56 * spec_.length, y, under - 0.8};
      // The box ends 0.6 m behind the wing's trailing edge.
      n.length = w.lead.x + w.chord - n.front.x + 0.6;
      n.radius = 1.3;
      n.height = 0.8;
      n.mount = {n.front.x + n.length / 2, y, under};
      nacelles_.push_back(n);
    }
    return;
  }

  // Whole-number division: a third engine on the centre line is left out here and placed by its
  // own case.
  int perSide = spec_.engines / 2;
  switch (spec_.place) {
    case EnginePlace::kWing:
      for (double side : {-1.0, 1.0}) {
        if (perSide == 1) underWing(0.34, side);
        for (int i = 0; perSide == 2 && i < 2; ++i) underWing(i ? 0.68 : 0.38, side);
      }
      break;
    case EnginePlace::kRear:
      for (double side : {-1.0, 1.0})
        for (int i = 0; i < perSide; ++i) onTail(i, side);
      break;
    case EnginePlace::kRear3: {
      for (double side : {-1.0, 1.0}) onTail(0, side);
      // The middle engine breathes through an intake on the roof in front of the fin.
      Section fin = fin_.sections.front();
      Nacelle n;
      n.kind = Nacelle::kIntake;
      n.radius = 0.5 * diameter;
      // top() is read at the fin's leading edge, so the intake rests on the roofline as it is
      // there, already falling or not.
      n.front = {fin.lead.x - 1.2 * diameter, 0, top(fin.lead.x) + 0.55 * n.radius};
      n.length = fin.lead.x + 0.6 * fin.chord - n.front.x;
      n.mount = {n.front.x + n.length / 2, 0, roof_};
      nacelles_.push_back(n);
      break;
    }
    case EnginePlace::kWingTail: {
      for (double side : {-1.0, 1.0}) underWing(0.33, side);
      // The third engine through the fin's foot, below the logo.
      double height = spec_.height - roof_;
      double logoBottom = (SideScale::kGround - spec_.logo[1] - spec_.logo[2]) / side_.k;
      double r = diameter / 2;
      // The engine would sit 0.25 m above the roof, but goes lower if its top would come within 5%
      // of the fin's height of the logo. With the roof at 8, r = 1.3, a fin height of 9 and the
      // logo's bottom at 10.5, the centre drops from 9.55 to 8.75.
      double cz = std::min(roof_ + r + 0.25, logoBottom - 0.05 * height - r);
      // Having been lowered, it must shrink to stay 0.1 m clear of the roof: in the same example r
      // becomes 0.65.
      r = std::min(r, cz - roof_ - 0.1);
      Section fin =
          sectionAt(fin_, std::clamp((cz - fin_.sections.front().lead.z) / height, 0.0, 1.0));
      Nacelle n;
      n.kind = Nacelle::kFin;
      n.radius = r;
      n.length = 1.4 * length;
      n.front = {fin.lead.x - 0.45 * length, 0, cz};
      n.mount = {fin.lead.x + fin.chord / 2, 0, roof_};
      nacelles_.push_back(n);
      break;
    }
    case EnginePlace::kProp: {
      // A propeller engine's nacelle is sized from the body, not from the thrust.
      double pd = 0.75 + 0.12 * d;
      for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < perSide; ++i) {
          double eta = perSide == 1 ? 0.3 : (i ? 0.55 : 0.28);
          Section w = sectionAt(wing_, eta);
          double y = side * eta * s;
          double mid = w.lead.z;
          Nacelle n;
          n.kind = Nacelle::kProp;
          n.radius = pd / 2;
          double cz = spec_.highWing ? mid - 0.3 * pd : mid + 0.05 * pd;
          n.front = {w.lead.x - 0.45 * w.chord, y, cz};
          n.length = w.lead.x + w.chord * 1.15 - n.front.x;
          n.mount = {w.lead.x + 0.3 * w.chord, y, mid};
          nacelles_.push_back(n);
          propellers_.push_back({n.front - Vec3{0.3, 0, 0}, 1.3 + 0.22 * d, fuel >= 4 ? 6 : 4});
        }
      }
      break;
    }
  }
}

void Airframe::buildGear() {
  const double L = spec_.length, s = spec_.span / 2, d = spec_.body;
  double wheel = 0.33 + 0.045 * d;
  bool delta = spec_.tail == TailForm::kDelta;
  double noseX = delta ? 0.25 * L : 0.1 * L + 0.3;
  gear_.push_back({noseX, 0, bottom(noseX), 1, 0.72 * wheel, false});

  // A heavy twin needs three axles a leg where a three- or four-engined aircraft has two, because
  // the heaviest of those get extra legs under the body further down.
  int axles = mass_ < 95 ? 1 : (mass_ < 290 || spec_.engines > 2) ? 2 : 3;
  Section root = sectionAt(wing_, delta ? 0.25 : 0.18);
  double mainX = root.lead.x + (delta ? 0.35 : 0.72) * root.chord;
  if (spec_.highWing) {
    if (spec_.cargo || spec_.place != EnginePlace::kProp) {
      // A row of wheels in fairings on the body's sides.
      int row = std::clamp(static_cast<int>(std::lround(mass_ / 90)), 2, 5);
      double x = sectionAt(wing_, 0).lead.x + 0.35 * sectionAt(wing_, 0).chord;
      for (double side : {-1.0, 1.0})
        gear_.push_back({x, side * (d / 2 - wheel * 0.4), belly_ + 0.2 * d, row, wheel, true});
    } else {
      // Up into the engines' nacelles.
      for (const Nacelle& n : nacelles_) {
        // Only the inner nacelles hold gear: those at 0.28 or 0.3 of the half span pass, one at
        // 0.55 is skipped.
        if (std::abs(n.front.y) > 0.4 * s) continue;
        gear_.push_back(
            {n.front.x + 0.55 * n.length, n.front.y, n.front.z - n.radius, 1, wheel, false});
      }
    }
    return;
  }
  double y = delta ? 0.25 * s : 0.18 * s;
  // Legs start at the wing's underside, which the dihedral lifts with distance from the body.
  for (double side : {-1.0, 1.0})
    gear_.push_back({mainX, side * y, wingUnderside(side * y), axles, wheel, false});
  if (spec_.engines == 4 && mass_ > 250) {
    // Body gear behind the wing gear.
    for (double side : {-1.0, 1.0})
      gear_.push_back({mainX + 2.6 * wheel + 1.2, side * 0.09 * s, belly_, axles, wheel, false});
  } else if (spec_.engines == 3 && mass_ > 240) {
    gear_.push_back({mainX + 0.4, 0, belly_, 1, wheel, false});
  }
}

void Airframe::buildCabin() {
  const double L = spec_.length, d = spec_.body, hb = bodyHeight_;
  bool narrow = d < 4.3;
  double windowW = 0.22 + 0.02 * d, windowH = 0.32 + 0.025 * d;
  double doorW = narrow ? 0.82 : 1.05;
  double start = std::max(noseLength_ * 0.95, 0.08 * L) + 0.6;
  double end = tailStart_ + 0.3 * (L - tailStart_);
  for (const Nacelle& n : nacelles_) {
    if (n.kind == Nacelle::kJet || n.kind == Nacelle::kFan) {
      // Engines beyond 60% of the length are the ones beside the tail; the cabin stops 0.4 m ahead
      // of them. Wing engines don't shorten it.
      if (n.front.x > 0.6 * L) end = std::min(end, n.front.x - 0.4);
    }
  }
  if (spec_.tail == TailForm::kDelta) end = 0.8 * L;

  // Doors: one pair for each hundred seats or so, front and back first.
  struct Deck {
    double floor, windowZ;
  };
  std::vector<Deck> decks;
  if (spec_.decks == Decks::kTwo) {
    decks = {{belly_ + 0.13 * hb, belly_ + 0.33 * hb}, {belly_ + 0.56 * hb, belly_ + 0.76 * hb}};
  } else {
    decks = {{belly_ + 0.27 * hb, belly_ + 0.57 * hb}};
  }
  double doorH = std::min(1.9, 0.56 * hb);
  // Whole-number division, so 180 seats give 2 doors a side, 250 give 3 and 300 give 4.
  int count = spec_.cargo ? 1 : std::clamp(2 + (spec_.seats - 100) / 100, 2, 5);
  std::vector<double> doorXs{start - 0.3};
  if (count > 1) {
    for (int i = 1; i < count; ++i)
      doorXs.push_back(start - 0.3 + (end - 0.9 - (start - 0.3)) * i / (count - 1));
  }
  for (size_t deck = 0; deck < decks.size(); ++deck) {
    for (size_t i = 0; i < doorXs.size(); ++i) {
      // With four or more doors below, the upper deck keeps every other one. Its doors stand 1.5 m
      // further back than those beneath them.
      if (deck == 1 && i % 2 == 1 && doorXs.size() > 3) continue;
      doors_.push_back({doorXs[i] + (deck ? 1.5 : 0), decks[deck].floor, doorW, doorH});
    }
  }
  // Exits over the wing of a single-aisle cabin: window-sized hatches.
  std::vector<Door> hatches;
  if (!spec_.cargo && narrow && spec_.tail != TailForm::kDelta) {
    Section w = sectionAt(wing_, 0.15);
    int n = spec_.seats > 150 ? 2 : 1;
    for (int i = 0; i < n; ++i) {
      double x = w.lead.x + w.chord * (n == 1 ? 0.45 : 0.3 + 0.3 * i);
      // The hatch reaches from 0.55 m below the window line to 0.4 m above it, so clear() leaves
      // out the windows it covers.
      hatches.push_back({x, decks[0].windowZ - 0.55, 0.5, 0.95});
    }
  }
  doors_.insert(doors_.end(), hatches.begin(), hatches.end());

  if (spec_.cargo) {
    if (spec_.nose != NoseForm::kVisor) {
      double w = std::min(3.4, 0.55 * d + 1.2);
      // The door's x is its centre, so adding half the width puts its front edge 1.2 m behind the
      // cabin's start.
      cargoDoor_ = {start + 1.2 + w / 2, decks[0].floor, w, std::min(2.6, 0.58 * hb)};
    }
  }
  // Tells whether a window centred at this point keeps 0.3 m to the side of the openings. It reads
  // doors_ as it stands, so doors and hatches must be in place before the window rows are laid
  // out.
  auto clear = [&](double x, double z) {
    for (const Door& door : doors_) {
      if (std::abs(x - door.x) < door.width / 2 + 0.3 && z > door.bottom - 0.2 &&
          z < door.bottom + door.height + 0.2)
        return false;
    }
    if (cargoDoor_.width > 0 && std::abs(x - cargoDoor_.x) < cargoDoor_.width / 2 + 0.3)
      return false;
    return true;
  };
  double pitch = 0.53;
  if (!spec_.cargo) {
    for (const Deck& deck : decks) {
      WindowRow row{deck.windowZ, windowW, windowH, {}};
      for (double x = start + 0.6; x < end; x += pitch)
        if (clear(x, deck.windowZ)) row.xs.push_back(x);
      windows_.push_back(row);
    }
  }
  if (humpHeight_ > 0) {
    // The upper deck: a few lounge windows on the first of its kind, a row on the later ones.
    WindowRow row{roof_ + 0.45 * humpHeight_, windowW, windowH * 0.9, {}};
    double from = noseLength_ * 0.8, to = humpEnd_ - 1.2;
    int most = spec_.cargo ? 2 : spec_.first < 1971 ? 3 : 100;
    for (double x = from; x < to && static_cast<int>(row.xs.size()) < most; x += pitch)
      row.xs.push_back(x);
    windows_.push_back(row);
  }

  // The windscreen, on the nose's top curve above the cabin's window line.
  double level = humpHeight_ > 0                  ? roof_ + 0.2 * humpHeight_
                 : spec_.decks == Decks::kTwo     ? belly_ + 0.5 * hb
                 : spec_.tail == TailForm::kDelta ? middle_ + 0.05 * d
                                                  : belly_ + 0.62 * hb;
  // The windscreen's height follows the body's width only up to 5 m, since cockpit panes don't
  // grow with a wide cabin.
  double band = 0.24 * std::min(d, 5.0);
  // Walks back from the tip in 2 cm steps to where the nose is tall enough for the glass.
  // noseLength_ bounds the search if the level is never reached.
  double xa = 0;
  while (xa < noseLength_ && top(xa) - 0.05 * d < level + 0.25 * band) xa += 0.02;
  double xb = xa + (spec_.tail == TailForm::kDelta ? 0.35 : 0.42) * std::min(d, 5.5);
  // The points go round the outline in order: the front corner, nine along the upper edge, then
  // back along the sill.
  windscreen_.push_back({xa, 0, level + 0.2 * band});
  for (int i = 0; i <= 8; ++i) {
    double x = xa + 0.06 * band + (xb - xa) * i / 8;
    // The upper edge stays 0.05 of the body's width inside the nose, and under a brow that rises
    // slowly towards the back.
    windscreen_.push_back({x, 0, std::min(top(x) - 0.05 * d, level + band + 0.3 * band * i / 8)});
  }
  windscreen_.push_back({xb + 0.1 * band, 0, level});
  windscreen_.push_back({xa + 0.25 * band, 0, level});
  // The droop comes last because top() describes the straight nose; bending the points earlier
  // would mix the two shapes.
  for (Vec3& p : windscreen_) p = drooped(p);
}

}  // namespace vantorra::art
