#pragma once

namespace vantorra {

// What the game does at the three moments of its life; the director calls them.
class Application {
 public:
  virtual ~Application() = default;
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace vantorra
