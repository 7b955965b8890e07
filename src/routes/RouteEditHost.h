#pragma once

namespace vantorra {

// What the aircraft, schedule-and-fare and service steps need of a screen that opens them as its
// own pop-ups to change a route (the route detail): their Back hands the edit buffer back, and
// the host sends what changed.
class RouteEditHost {
 public:
  virtual ~RouteEditHost() = default;
  virtual void CloseSelectPlane() = 0;
  virtual void CloseOpenRoute() = 0;
  virtual void CloseSelectService() = 0;
};

}  // namespace vantorra
