/*
 * Turns touches into moves and zooms of the airport view. Fingers are tracked by id in fingers_:
 * one drags viewCentre, two also change zoomScale, and the view is redrawn after each move that
 * counts.
 */
#include "airports/AirportVC.h"

#include <cmath>

#include "engine/Touch.h"

namespace vantorra {
namespace {

// Half the screen's height in half-scale points.
constexpr float kHalfScreenHeight = 320;

// Halves the scale and flips y: a touch at (400, 200) becomes (200, 220).
Vec2 halfScale(const Touch& touch) {
  const Vec2 at = touch.location;
  return Vec2(at.x * 0.5f, kHalfScreenHeight - at.y * 0.5f);
}

float distance(Vec2 a, Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

Vec2 middle(Vec2 a, Vec2 b) {
  return Vec2((a.x + b.x) / 2, (a.y + b.y) / 2);
}

}  // namespace

void AirportVC::touchesBegan(const std::vector<Touch*>& touches) {
  if (subPanelOpen || touches.empty()) return;
  for (const Touch* touch : touches) fingers_[touch->id] = halfScale(*touch);
  if (fingers_.size() == 1) {
    touchPoint = lastTouchPoint = fingers_.begin()->second;
    lastTouchCount = 1;
    return;
  }
  const Vec2 a = fingers_.begin()->second;
  const Vec2 b = std::next(fingers_.begin())->second;
  pinchDistance = distance(a, b);
  lastTouchPoint = middle(a, b);
  lastTouchCount = 2;
}

void AirportVC::touchesMoved(const std::vector<Touch*>& touches) {
  bool ours = false;
  for (const Touch* touch : touches) {
    auto it = fingers_.find(touch->id);
    if (it == fingers_.end()) continue;
    it->second = halfScale(*touch);
    ours = true;
  }
  // Positions were stored above even with a panel open; only the view holds still.
  if (subPanelOpen || !ours) return;
  if (fingers_.size() == 1) {
    touchPoint = fingers_.begin()->second;
    // Skipped just after a pinch, so lifting one finger does not make the view jump.
    if (lastTouchCount == 1) viewCentre = viewCentre - (lastTouchPoint - touchPoint);
    lastTouchPoint = touchPoint;
    lastTouchCount = 1;
  } else {
    const Vec2 a = fingers_.begin()->second;
    const Vec2 b = std::next(fingers_.begin())->second;
    const float now = distance(a, b);
    if (lastTouchCount == 1 || pinchDistance <= 0) {
      pinchDistance = now;
      lastTouchPoint = middle(a, b);
    }
    float ratio = now / pinchDistance;
    // Past the limit only growth is stopped, so the fingers can still zoom out.
    if (zoomScale > kMaxZoomGrowth && ratio > 1) ratio = 1;
    zoomScale *= ratio;
    if (zoomScale < minZoomScale) {
      zoomScale = minZoomScale;
    } else {
      pinchDistance = now;
      touchPoint = middle(a, b);
      // Keeps the spot between the fingers under them. With centre 100, middle still at 60 and
      // ratio 1.5, the new centre is 100 + 60 + 20 - 60 = 120.
      viewCentre =
          viewCentre + touchPoint + (viewCentre - touchPoint) * (ratio - 1) - lastTouchPoint;
      lastTouchPoint = touchPoint;
    }
    lastTouchCount = 2;
  }
  drawAirportView();
}

void AirportVC::touchesEnded(const std::vector<Touch*>& touches) {
  for (const Touch* touch : touches) fingers_.erase(touch->id);
}

void AirportVC::touchesCancelled(const std::vector<Touch*>& touches) {
  touchesEnded(touches);
}

}  // namespace vantorra
