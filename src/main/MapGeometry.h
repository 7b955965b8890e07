#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/state/Capacities.h"
#include "engine/Geometry.h"

namespace vantorra {

class Global;
struct CityRecord;

// The world map's arithmetic: map units to the screen, the horizontal repeat, the clamp and wrap
// of the view, gestures, zoom steps, label sizes and the wrap of routes. Map space is 2048 by 1024
// map units at scale 1, origin at the bottom left; the map repeats every 2048 units eastwards.

inline constexpr float kMapWidth = 2048;
inline constexpr float kMapHeight = 1024;
inline constexpr float kMinMapScale = 0.625f;
inline constexpr float kMaxMapScale = 16;
inline constexpr float kScreenWidth = 1136;
inline constexpr float kScreenHeight = 640;
inline constexpr Vec2 kScreenCentre{568, 320};
// Every city, route end and aircraft is considered at these three horizontal shifts, in order.
inline constexpr std::array<float, 3> kCopyShifts{0, kMapWidth, -kMapWidth};

// The view: scale (points a map unit) and the screen point of the map's centre (1024, 512).
struct MapView {
  float scale = kMinMapScale;
  Vec2 centre = kScreenCentre;
};

// Map point to screen: x = mx·s − (1024·s − cx), y = my·s − (512·s − cy).
Vec2 mapToScreen(Vec2 map, const MapView& view);
// The three horizontal copies of a map point, on the screen, in the order of kCopyShifts.
std::array<Vec2, 3> screenCopies(Vec2 map, const MapView& view);
// 0 <= x <= 1136 and 0 <= y <= 640.
bool isOnScreen(Vec2 screen);
Vec2 cityMapPoint(const CityRecord& city);
// A city index of the world table (the server's numbers are checked before use).
constexpr bool isCityIndex(int city) {
  return city >= 0 && city < static_cast<int>(kCityCount);
}

// The vertical clamp and the horizontal wrap of the map's centre, done before the tiles are placed.
Vec2 clampAndWrapCentre(Vec2 centre, float scale);

// Where the eight tiles go: tiles 0..3 are the map's quarters, 4..7 the copies that fill the rest
// of the screen. Each shows the picture of kTilePictures at scale s / 2.
inline constexpr std::array<int, 8> kTilePictures{1, 0, 3, 2, 1, 0, 3, 2};
std::array<Vec2, 8> tileCentres(Vec2 centre, float scale);

// A finger's vertical movement, limited so that the map never leaves the screen's top or bottom.
// `scale` is the map's scale once the move is done.
float clampVerticalMove(float dy, float centreY, float scale);
// The pinch's factor for a change of finger distance: no further enlarging above the largest
// scale, never below the smallest.
float pinchFactor(float scale, float newDistance, float lastDistance);
// The scale a double tap zooms to, and the zoom-out button's.
float doubleTapTarget(float scale);
float zoomOutTarget(float scale);
// One 1/60 s step of the zoom animation towards its target with the step exponent p.
float zoomInStep(float scale, float target, float p);
float zoomOutStep(float scale, float target, float p);
// The centre after the scale went from `from` to `to` about a fixed screen point.
Vec2 zoomCentre(Vec2 centre, Vec2 about, float from, float to);

// The midpoint, (a − b)·f and the distance of two points.
Vec2 centerPoint(Vec2 a, Vec2 b);
Vec2 scaledDifferencePoint(Vec2 a, Vec2 b, float f);
float distanceTwoPoint(Vec2 a, Vec2 b);
// Heading from a to b in radians (counter-clockwise from east).
float getAngle(Vec2 a, Vec2 b);

// City labels: the size L that dots and names scale with, and the lift e of the slot-request bars
// at the smallest scales.
float cityLabelSize(float scale);
float slotBarLift(float scale);

// The two ends of a route, the larger x taken back by one map width when the route crosses the
// map's left and right edge (one end below 512, the other above 1240).
bool crossesDateLine(float ax, float bx);
void wrapRouteEnds(Vec2& a, Vec2& b);
// Every copy of the route between two map points that has an end on screen, as screen points:
// the wrapped route at the three shifts, and for a route across the edge also the same route one
// map width further east. A copy is given once even where the two passes meet.
void forEachRouteCopy(Vec2 a, Vec2 b, const MapView& view,
                      const std::function<void(Vec2, Vec2)>& line);
// The pending line of a route being marked: the wrapped ends at the three shifts, each copy with an
// end inside the screen's width (heights are not tested).
void forEachPendingCopy(Vec2 a, Vec2 b, const MapView& view,
                        const std::function<void(Vec2, Vec2)>& line);

// The city nearest to a tap, over the three copies of each: the distance must be strictly below
// 50 points; on equal distances the lower index wins. -1 when none; `hit` gets its screen point.
int nearestCity(const Global& global, Vec2 tap, const MapView& view, Vec2* hit = nullptr);
// The airport place a tapped city opens on: the first owned by the viewed company, else the first
// where the player holds slots, else the first less than 95 % full, else 0.
int firstShownPlace(const Global& global, int city);

}  // namespace vantorra
