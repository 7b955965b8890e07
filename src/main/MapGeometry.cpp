/*
 * Holds the arithmetic of the world map: placing map points on screen, limiting and stepping
 * scrolls and zooms, and choosing what a tap hits. The map repeats sideways, so most lookups work
 * on several copies of a point, each a whole map width apart. The functions keep no state; the
 * caller passes in the view or scale and stores the result. Routes over the map's edge are first
 * unwrapped by wrapRouteEnds, then shifted copy by copy and projected with mapToScreen.
 */
#include "main/MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/state/Global.h"

namespace vantorra {

namespace {

// A route whose ends lie this far apart across the map is taken the short way, over the edge.
constexpr float kWestEnd = 512;
constexpr float kEastEnd = 1240;
constexpr float kFirstTapDistance = 200;
constexpr float kTapReach = 50;
constexpr float kFullShare = 0.95f;
// The zoom's steps: three times per unit of the exponent in, a third out (0.333, not 1/3).
constexpr float kZoomInBase = 3;
constexpr float kZoomOutBase = 0.333f;

}  // namespace

// The middle of the map lands exactly on view.centre, and all other points spread from there by
// the scale.
Vec2 mapToScreen(Vec2 map, const MapView& view) {
  const float s = view.scale;
  return {map.x * s - (kMapWidth / 2 * s - view.centre.x),
          map.y * s - (kMapHeight / 2 * s - view.centre.y)};
}

std::array<Vec2, 3> screenCopies(Vec2 map, const MapView& view) {
  std::array<Vec2, 3> copies;
  for (std::size_t k = 0; k < kCopyShifts.size(); ++k)
    copies[k] = mapToScreen(Vec2(map.x + kCopyShifts[k], map.y), view);
  return copies;
}

bool isOnScreen(Vec2 screen) {
  return screen.x >= 0 && screen.x <= kScreenWidth && screen.y >= 0 && screen.y <= kScreenHeight;
}

Vec2 cityMapPoint(const CityRecord& city) {
  return {city.mapX, city.mapY};
}

// Here w is the map's height on screen and 2 * w its width. Vertically the map is pushed back to
// the screen's edge: with w = 1000 and c.y = 600 its bottom would stand at 100, so c.y becomes
// 500. Sideways it jumps one full width, which looks the same because the map repeats.
Vec2 clampAndWrapCentre(Vec2 c, float scale) {
  const float w = kMapHeight * scale;
  if (c.y - w / 2 > 0) {
    c.y = w / 2;
  } else if (c.y + w / 2 < kScreenHeight) {
    c.y = kScreenHeight - w / 2;
  }
  if (c.x > 2 * w + kScreenCentre.x) {
    c.x -= 2 * w;
  } else if (c.x < kScreenCentre.x - 2 * w) {
    c.x += 2 * w;
  }
  return c;
}

// The four pictures are each w wide and w / 2 high. A copy lies one map width, 2 * w, from its
// original: the western half at -0.5 w reappears at +1.5 w or -2.5 w. The last four centres must
// keep the picture order of the first four.
std::array<Vec2, 8> tileCentres(Vec2 c, float scale) {
  const float w = kMapHeight * scale;
  const float left = c.x - w / 2, right = c.x + w / 2;
  const float bottom = c.y - w / 4, top = c.y + w / 4;
  // The copy of the western half goes east of the map, or two widths west when the map stands
  // far to the east; the copy of the eastern half the other way round.
  const float leftCopy = c.x > w + kScreenCentre.x ? c.x - 2.5f * w : c.x + 1.5f * w;
  const float rightCopy = c.x < kScreenCentre.x - w ? c.x + 2.5f * w : c.x - 1.5f * w;
  // Pictures 1 0 3 2: bottom left, top left, bottom right, top right.
  return {Vec2(left, bottom),      Vec2(left, top),        Vec2(right, bottom),
          Vec2(right, top),        Vec2(leftCopy, bottom), Vec2(leftCopy, top),
          Vec2(rightCopy, bottom), Vec2(rightCopy, top)};
}

// The move is cut so that neither edge comes inside the screen: with the bottom at -30, a dy of 50
// becomes 30.
float clampVerticalMove(float dy, float centreY, float scale) {
  const float w = kMapHeight * scale;
  const float bottom = centreY - w / 2, top = centreY + w / 2;
  dy = std::min(dy, -bottom);
  dy = std::max(dy, -(top - kScreenHeight));
  return dy;
}

// A last distance of 0 gives no ratio, so the scale is left alone. The upper limit is tested on
// the scale before the pinch, the lower one on the scale after it, where the factor is chosen to
// land on kMinMapScale.
float pinchFactor(float scale, float newDistance, float lastDistance) {
  if (lastDistance <= 0) return 1;
  float f = newDistance / lastDistance;
  if (scale > kMaxMapScale && f > 1) {
    f = 1;
  } else if (scale * f < kMinMapScale) {
    f = kMinMapScale / scale;
  }
  return f;
}

float doubleTapTarget(float scale) {
  return std::min(kMaxMapScale, 3 * scale);
}

float zoomOutTarget(float scale) {
  return std::max(kMinMapScale, kZoomOutBase * scale);
}

// With p = 0 the scale is unchanged, and with p = 1 it has tripled, which is what doubleTapTarget
// asks for: 2 goes to 6, passing about 3.46 at p = 0.5. The target caps any overshoot.
float zoomInStep(float scale, float target, float p) {
  return std::min(target, scale * std::pow(kZoomInBase, p));
}

float zoomOutStep(float scale, float target, float p) {
  return std::max(target, scale * std::pow(kZoomOutBase, p));
}

// Keeps the map point under `about` still. With the centre at 300, about at 200 and the scale
// doubled, the centre moves to 400: the distance of 100 grows to 200, as the map does. from must
// not be 0.
Vec2 zoomCentre(Vec2 centre, Vec2 about, float from, float to) {
  return centre + scaledDifferencePoint(centre, about, to / from - 1);
}

Vec2 centerPoint(Vec2 a, Vec2 b) {
  return Vec2((a.x + b.x) / 2, (a.y + b.y) / 2);
}

Vec2 scaledDifferencePoint(Vec2 a, Vec2 b, float f) {
  return Vec2((a.x - b.x) * f, (a.y - b.y) * f);
}

float distanceTwoPoint(Vec2 a, Vec2 b) {
  return a.distance(b);
}

// The result is in radians from -pi/2 up to 3pi/2, not the range of atan2: from (0, 0) to (-1, -1)
// it is about 3.93. The vertical case comes first to avoid dividing by 0, and two equal points
// give -pi/2.
float getAngle(Vec2 a, Vec2 b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  constexpr float kHalfTurn = std::numbers::pi_v<float>;
  if (dx == 0) return b.y > a.y ? kHalfTurn / 2 : -kHalfTurn / 2;
  float angle = std::atan(dy / dx);
  if (dx < 0) angle += kHalfTurn;
  return angle;
}

// This is 8 plus half the scale, reaching the cap of 20 at a scale of 24.
float cityLabelSize(float scale) {
  return std::min(20.0f, 2 * (scale / 4 + 4));
}

float slotBarLift(float scale) {
  return scale <= 1.2f ? (1.2f - scale) * 24 : 0;
}

bool crossesDateLine(float ax, float bx) {
  return (ax < kWestEnd && bx > kEastEnd) || (bx < kWestEnd && ax > kEastEnd);
}

// Moves the eastern end one map width west, possibly to a negative x, so that a straight line
// between the ends takes the short way. Shifted copies must be made after this, with both ends
// moved alike.
void wrapRouteEnds(Vec2& a, Vec2& b) {
  if (!crossesDateLine(a.x, b.x)) return;
  (a.x > b.x ? a.x : b.x) -= kMapWidth;
}

void forEachRouteCopy(Vec2 a, Vec2 b, const MapView& view,
                      const std::function<void(Vec2, Vec2)>& line) {
  // Has to be asked before the ends are wrapped, since wrapping changes the coordinates it tests.
  const bool crossing = crossesDateLine(a.x, b.x);
  wrapRouteEnds(a, b);
  // The second pass of a route over the edge is the first one a map width further east: of its
  // three copies only the one two widths east is new.
  constexpr std::array<float, 4> kShifts{0, kMapWidth, -kMapWidth, 2 * kMapWidth};
  const std::size_t count = crossing ? kShifts.size() : kCopyShifts.size();
  for (std::size_t k = 0; k < count; ++k) {
    const Vec2 shift(kShifts[k], 0);
    const Vec2 pa = mapToScreen(a + shift, view), pb = mapToScreen(b + shift, view);
    if (isOnScreen(pa) || isOnScreen(pb)) line(pa, pb);
  }
}

void forEachPendingCopy(Vec2 a, Vec2 b, const MapView& view,
                        const std::function<void(Vec2, Vec2)>& line) {
  wrapRouteEnds(a, b);
  // Only the width is tested, so unlike in forEachRouteCopy an end above or below the screen still
  // counts.
  auto inWidth = [](Vec2 p) { return p.x >= 0 && p.x <= kScreenWidth; };
  for (float shift : kCopyShifts) {
    const Vec2 pa = mapToScreen(a + Vec2(shift, 0), view),
               pb = mapToScreen(b + Vec2(shift, 0), view);
    if (inWidth(pa) || inWidth(pb)) line(pa, pb);
  }
}

// Compares the tap with each copy of each city, so hit may lie on a repeated part of the map. On
// equal distances the first city found stays. When nothing is within kTapReach the result is -1
// and hit isn't written.
int nearestCity(const Global& global, Vec2 tap, const MapView& view, Vec2* hit) {
  float best = kFirstTapDistance;
  int found = -1;
  Vec2 bestPoint;
  for (std::size_t city = 0; city < global.cities.size(); ++city) {
    for (Vec2 p : screenCopies(cityMapPoint(global.cities[city]), view)) {
      const float d = distanceTwoPoint(p, tap);
      if (d < best) {
        best = d;
        found = static_cast<int>(city);
        bestPoint = p;
      }
    }
  }
  if (found < 0 || best >= kTapReach) return -1;
  if (hit) *hit = bestPoint;
  return found;
}

// The order of the loops is the order of preference: a place the viewed company owns, one where
// the player holds a slot, one that isn't nearly full, and failing all these place 0. The id must
// be above 0, or an id of 0 would match places whose owner field is 0.
int firstShownPlace(const Global& global, int city) {
  const std::int32_t viewed = global.companyIds[global.viewedCompany];
  for (int place = 0; place < static_cast<int>(kPlacesPerCity); ++place) {
    if (viewed > 0 && global.airports[city * kPlacesPerCity + place].ownerCompanyId == viewed)
      return place;
  }
  for (int place = 0; place < static_cast<int>(kPlacesPerCity); ++place) {
    if (global.myAirports[city][place].slotsHeld >= 1) return place;
  }
  for (int place = 0; place < static_cast<int>(kPlacesPerCity); ++place) {
    const AirportRecord& airport = global.airports[city * kPlacesPerCity + place];
    // The capacity test guards the division. With 20 slots, 18 taken is 0.9 and qualifies, while
    // 19 taken is 0.95 and doesn't.
    if (airport.slotCapacity > 0 &&
        static_cast<float>(airport.slotsTaken) / static_cast<float>(airport.slotCapacity) <
            kFullShare)
      return place;
  }
  return 0;
}

}  // namespace vantorra
