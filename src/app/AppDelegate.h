#pragma once

#include <string>

#include "engine/Application.h"

namespace vantorra {

// The game's application: the design screen, the first scene, and what going to the background
// and coming back do to the clock, the notifications and the sound.
class AppDelegate : public Application {
 public:
  // The resource folder the host reported, or empty; read once, at launch.
  static std::string reportedSearchPath;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

}  // namespace vantorra
