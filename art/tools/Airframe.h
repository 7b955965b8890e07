#pragma once

#include <array>
#include <vector>

#include "Params.h"

namespace vantorra::art {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, double s) {
  return {a.x * s, a.y * s, a.z * s};
}
inline double dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 cross(Vec3 a, Vec3 b);
Vec3 normalized(Vec3 v);

enum class EnginePlace { kWing, kRear, kWingTail, kRear3, kProp };
enum class TailForm { kLow, kT, kDelta };
enum class Decks { kOne, kHump, kTwo };
enum class NoseForm { kPlain, kVisor, kDroop, kGlazed };
enum class WingTips { kPlain, kFence, kWinglet, kRaked, kSplit };

// What both aircraft drawings are fed: a model's measures (metres), the form of its parts, its
// cabin and its era, and the logo square the game paints on its fin (layout units).
struct AircraftSpec {
  double length = 0, span = 0, height = 0, body = 0;
  int engines = 2;
  EnginePlace place = EnginePlace::kWing;
  TailForm tail = TailForm::kLow;
  Decks decks = Decks::kOne;
  bool highWing = false;
  NoseForm nose = NoseForm::kPlain;
  WingTips tips = WingTips::kPlain;
  int seats = 0;  // freighters: payload in tons
  bool cargo = false;
  double range = 0, mach = 0.8;
  int fuel = 3;                  // efficiency grade 1 (first jets) to 6 (newest)
  int first = 0;                 // year of the first delivery
  std::array<double, 3> logo{};  // left, top and side of the logo square

  static AircraftSpec read(const Params& p);
};

// The layout units of the side view: 284 x 84 for the whole picture, the model scaled by k units a
// metre, centred across, its wheels on a ground line 80 units below the top.
struct SideScale {
  static constexpr double kWidth = 284, kHeight = 84, kGround = 80;
  double k = 1, left = 0;
  double x(double metres) const { return left + k * metres; }
  double y(double metres) const { return kGround - k * metres; }
};

// A wing, fin or tailplane: sections from root to tip, each its leading edge, its chord (along x)
// and its thickness as a share of the chord. A vertical surface is thick across y.
struct Section {
  Vec3 lead;
  double chord = 0, thickness = 0.1;
};
struct Surface {
  std::vector<Section> sections;
  bool vertical = false;
};

struct Nacelle {
  enum Kind { kFan, kJet, kProp, kFin, kIntake, kBox };
  Kind kind = kFan;
  Vec3 front;  // the middle of the intake
  double length = 0, radius = 0;
  double height = 0;  // kBox: half height (radius is the half width)
  Vec3 mount;         // where its pylon meets the wing or the body
};

struct Propeller {
  Vec3 hub;
  double radius = 0;
  int blades = 4;
};

// One landing gear leg and its wheels, standing on the ground.
struct Gear {
  double x = 0, y = 0;  // the middle of its wheels
  double top = 0;       // where the leg meets the airframe
  int axles = 1;
  double wheel = 0.5;    // wheel radius
  bool sponson = false;  // in a fairing on the body's side
};

struct Door {
  double x = 0, bottom = 0, width = 0, height = 0;
};

// The airframe of one model in metres: x aft from the nose's tip, y to the right wing, z up from
// the ground. Both drawings take their shapes from it, so the portrait and the side view agree.
class Airframe {
 public:
  explicit Airframe(const AircraftSpec& spec);

  const AircraftSpec& spec() const { return spec_; }
  SideScale side() const { return side_; }

  // The fuselage: at each x its top, its bottom, its half width and the height of its widest line.
  double top(double x) const;
  double bottom(double x) const;
  double halfWidth(double x) const;
  double widest(double x) const;
  // The cross-section at x: the point at angle a (0 the top, pi/2 the right side, pi the bottom).
  Vec3 hullPoint(double x, double a) const;
  double belly() const { return belly_; }
  double roof() const { return roof_; }
  double noseLength() const { return noseLength_; }
  double tailStart() const { return tailStart_; }
  // The front of a drooped nose turns down about this point; x < 0 when the nose is fixed.
  Vec3 droopHinge() const { return droopHinge_; }
  // A point of the nose as the droop puts it.
  Vec3 drooped(Vec3 p) const;

  // The right-hand wing and tailplane (the left ones are their mirror) and the fin.
  const Surface& wing() const { return wing_; }
  const Surface& tailplane() const { return tailplane_; }
  const Surface& fin() const { return fin_; }
  // Winglets and fences at the right wing's tip; empty when it has none.
  const std::vector<Surface>& tipSurfaces() const { return tips_; }
  // Every engine of both sides.
  const std::vector<Nacelle>& nacelles() const { return nacelles_; }
  const std::vector<Propeller>& propellers() const { return propellers_; }
  const std::vector<Gear>& gear() const { return gear_; }

  // Cabin windows: rows of centres, each with the window's size.
  struct WindowRow {
    double z = 0, width = 0, height = 0;
    std::vector<double> xs;
  };
  const std::vector<WindowRow>& windows() const { return windows_; }
  const std::vector<Door>& doors() const { return doors_; }
  // The main-deck cargo door of a freighter (width 0 when there is none).
  Door cargoDoor() const { return cargoDoor_; }
  // The flight deck's windscreen: its outline seen from the side.
  const std::vector<Vec3>& windscreen() const { return windscreen_; }

  // A rough take-off mass in tonnes, from the size, the load and the range.
  double takeOffMass() const { return mass_; }

  // A surface's section at a share t (0 root .. 1 tip) of its length, between its sections.
  static Section sectionAt(const Surface& s, double t);
  // The z of the wing's lower face at span position y.
  double wingUnderside(double y) const;

 private:
  double noseCurve() const;
  double noseBottom(double x) const;
  void buildWing();
  void buildFin();
  void buildTailplane();
  void buildEngines();
  void buildGear();
  void buildCabin();

  AircraftSpec spec_;
  SideScale side_;
  double mass_ = 0;
  double bodyHeight_ = 0, belly_ = 0, roof_ = 0, middle_ = 0;
  double noseLength_ = 0, noseTip_ = 0, tailStart_ = 0, tailTip_ = 0, tailWidth_ = 0;
  double humpHeight_ = 0, humpEnd_ = 0;
  Vec3 droopHinge_{-1, 0, 0};
  double droopAngle_ = 0;
  Surface wing_, tailplane_, fin_;
  std::vector<Surface> tips_;
  std::vector<Nacelle> nacelles_;
  std::vector<Propeller> propellers_;
  std::vector<Gear> gear_;
  std::vector<WindowRow> windows_;
  std::vector<Door> doors_;
  Door cargoDoor_;
  std::vector<Vec3> windscreen_;
};

}  // namespace vantorra::art
