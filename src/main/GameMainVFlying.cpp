// The aircraft that drift along the routes of the company in view while the map is zoomed in.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/state/Global.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "main/GameMainV.h"

namespace vantorra {

namespace {

constexpr float kPlaneStartScale = 0.625f;
constexpr Rect kPlaneFrame{0, 0, 32, 32};
constexpr float kTimerInterval = 0.1f;
constexpr char kTimerKey[] = "flying planes";
// Map units a step, and how close to its destination an aircraft has arrived.
constexpr float kSpeed = 0.02f;
constexpr float kArrival = 0.1f;
// With more routes than this an aircraft that drifts out of view is replaced.
constexpr int kFewRoutes = 10;
// Aircraft show above this scale, at a size that grows slowly with it.
constexpr float kShownAbove = 1.5f;
constexpr float kRadiansToDegrees = 57.29577951f;

// The count is held to kMaxRoutes so that it can serve as a loop bound and as a modulus; it can
// still be 0, which a caller must rule out before dividing by it.
int routesInView(const Global& g) {
  return std::clamp(g.routeCount[g.viewedCompany], 0, static_cast<int>(kMaxRoutes));
}

}  // namespace

// Has to run before the timer's first tick, because showFlyingPlane uses the sprite pointers
// without a null test. The members are plain pointers: the node and the sprites outlive this
// method because their parents hold them.
void GameMainV::createFlyingPlanes() {
  auto planes = Node::create();
  planesNode_ = planes.get();
  addChild(planes, kPlaneZ);
  TextureCache& cache = Director::instance().textureCache();
  for (std::size_t kind = 0; kind < planeTextures_.size(); ++kind)
    planeTextures_[kind] = cache.addImage(fmt::format("Image/Misc/plane_map{}.png", kind));
  for (Sprite*& slot : planeSprites) {
    auto sprite = Sprite::createWithTexture(planeTextures_[0]);
    sprite->setScale(kPlaneStartScale);
    sprite->setVisible(false);
    slot = sprite.get();
    planesNode_->addChild(sprite);
  }
}

// At ten ticks a second and kSpeed map units a tick, an aircraft covers about 0.2 map units a
// second.
void GameMainV::startTimerAnimation() {
  schedule(
      kTimerKey, [this](float) { firedTimerAnimation(); }, kTimerInterval);
}

void GameMainV::offTimerAnimation() {
  unschedule(kTimerKey);
}

// Only the flags change here; the sprites stay as they are until showFlyingPlane next runs and
// hides them.
void GameMainV::resetFlyingPlane() {
  for (FlyingPlane& plane : flyingPlanes) plane.active = false;
}

void GameMainV::firedTimerAnimation() {
  const Global& g = *global;
  if (!g.mapInputEnabled || !g.mailPanelClosed) return;
  moveFlyingPlane();
  // During a zoom the aircraft keep moving in map units, but their sprites are left alone until
  // the first tick after it.
  if (!g.mapZooming) showFlyingPlane();
}

// A slot that has been freed keeps its old route number, so the flag has to be tested along with
// the number.
bool GameMainV::isFlown(int route) const {
  return std::any_of(flyingPlanes.begin(), flyingPlanes.end(), [route](const FlyingPlane& plane) {
    return plane.active && plane.route == route;
  });
}

// Fills every free slot, not just the one a caller has freed. tryRoute marks a slot active at
// once, so isFlown already sees it when the next slot is filled and no route gets two aircraft. A
// slot that finds no route stays free.
void GameMainV::assignFlyingPlane(int fromEndpoint) {
  const Global& g = *global;
  const int count = routesInView(g);
  if (count < 1) return;
  const auto& routes = g.routes[g.viewedCompany];
  for (FlyingPlane& plane : flyingPlanes) {
    if (plane.active) continue;
    const int first = randomNonNegative() % count;
    // Each route is tried at most once, from a random start and round the end: with 5 routes and
    // first = 3 the order is 3, 4, 0, 1, 2.
    for (int tried = 0; tried < count; ++tried) {
      const int route = (first + tried) % count;
      const RouteRecord& record = routes[route];
      // Only routes that the map draws: the class shown, not waiting for a partner's approval.
      if (isFlown(route) || record.classify != g.shownRouteClass ||
          record.status == ROUTE_STATUS_CODESHARE_PENDING || !isCityIndex(record.city0) ||
          !isCityIndex(record.city1))
        continue;
      if (tryRoute(plane, route, fromEndpoint)) break;
    }
  }
}

// Puts the aircraft on the route if some copy of it has an end on screen. Otherwise it returns
// false with the slot untouched, so the caller can try the next route.
bool GameMainV::tryRoute(FlyingPlane& plane, int route, int fromEndpoint) {
  const Global& g = *global;
  const RouteRecord& record = g.routes[g.viewedCompany][route];
  const MapView v = view();
  // An odd number flies from city1 to city0.
  const bool backwards = randomNonNegative() % 2 == 1;
  Vec2 from = cityMapPoint(g.cities[backwards ? record.city1 : record.city0]);
  Vec2 to = cityMapPoint(g.cities[backwards ? record.city0 : record.city1]);
  wrapRouteEnds(from, to);
  bool found = false;
  Vec2 start, destination;
  // The last copy with an end on screen wins; the aircraft starts at that end, or 20 % to 69.5 %
  // of the way along.
  for (float shift : kCopyShifts) {
    // With fromEndpoint 1 the aircraft starts exactly at the visible end; otherwise a draw of 50
    // gives 50 * 0.005 + 0.2 = 0.45 of the way.
    const float t =
        fromEndpoint == 1 ? 0 : static_cast<float>(randomNonNegative() % 100) * 0.005f + 0.2f;
    const Vec2 a = from + Vec2(shift, 0), b = to + Vec2(shift, 0);
    if (isOnScreen(mapToScreen(a, v))) {
      start = a + (b - a) * t;
      destination = b;
      found = true;
    } else if (isOnScreen(mapToScreen(b, v))) {
      start = b + (a - b) * t;
      destination = a;
      found = true;
    }
  }
  if (!found) return false;
  plane.active = true;
  plane.route = route;
  plane.start = start;
  plane.current = start;
  plane.destination = destination;
  plane.heading = getAngle(start, destination);
  plane.speed = kSpeed;
  // The sprite is found from the slot's address, so plane must be a reference into flyingPlanes
  // and never a copy.
  const std::size_t index = static_cast<std::size_t>(&plane - flyingPlanes.data());
  const auto& texture = planeTextures_[record.classify == 1 ? 1 : 0];
  planeSprites[index]->setTexture(texture);
  planeSprites[index]->setTextureRect(kPlaneFrame);
  return true;
}

// assignFlyingPlane may fill later free slots while this loop runs; those take their first step in
// the same pass, while the slot being handled waits for the next tick.
void GameMainV::moveFlyingPlane() {
  const Global& g = *global;
  const MapView v = view();
  for (FlyingPlane& plane : flyingPlanes) {
    plane.speed = kSpeed;
    if (!plane.active) continue;
    if (routesInView(g) > kFewRoutes && !isOnScreen(mapToScreen(plane.current, v)) &&
        !isOnScreen(mapToScreen(plane.start, v)) &&
        !isOnScreen(mapToScreen(plane.destination, v))) {
      plane.active = false;
      assignFlyingPlane(0);
      continue;
    }
    // The heading is fixed at the start, so the path is straight. A step of 0.02 is well below the
    // arrival radius of 0.1, so an aircraft can't jump over its destination; raising kSpeed needs
    // that margin kept.
    plane.current += Vec2(std::cos(plane.heading), std::sin(plane.heading)) * plane.speed;
    if (distanceTwoPoint(plane.current, plane.destination) < kArrival) {
      plane.active = false;
      assignFlyingPlane(1);
    }
  }
}

void GameMainV::showFlyingPlane() {
  const Global& g = *global;
  const MapView v = view();
  // The floor of 1.2 holds up to a map scale of 7, giving 0.75; a scale of 10 would give 1.5 *
  // 0.625 = 0.9375.
  const float scale = std::max(1.2f, v.scale / 10 + 0.5f) * kPlaneStartScale;
  for (std::size_t i = 0; i < flyingPlanes.size(); ++i) {
    const FlyingPlane& plane = flyingPlanes[i];
    Sprite* sprite = planeSprites[i];
    const bool shown = g.mapScale > kShownAbove && plane.active;
    sprite->setVisible(shown);
    if (!shown) continue;
    sprite->setScale(scale);
    sprite->setRotation(-plane.heading * kRadiansToDegrees);
    sprite->setPosition(mapToScreen(plane.current, v));
  }
}

}  // namespace vantorra
