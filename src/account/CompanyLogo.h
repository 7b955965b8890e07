#pragma once

#include <memory>

#include "engine/LayerColor.h"

namespace vantorra {

class Scene;
class Sprite;

// The splash at every start: on white, the game's emblem plays its animation, the logo fades in
// below it, and after a pause the language choice takes over. It takes no input.
class CompanyLogo : public LayerColor {
 public:
  static constexpr int kFrameCount = 29;
  static constexpr float kFrameSeconds = 0.1f;
  static constexpr float kLogoFadeSeconds = 1;
  static constexpr float kPauseSeconds = 2;
  static constexpr float kTransitionSeconds = 0.5f;

  // A new scene holding a new splash; the application's first scene.
  static std::shared_ptr<Scene> scene();
  static std::shared_ptr<CompanyLogo> create();
  bool init();

  // The steps of the splash after the animation: the logo fades in, then the language choice.
  void fadeLogo();
  void callNextScene();

  Sprite* emblem() const { return emblem_; }
  // Null until fadeLogo.
  Sprite* logo() const { return logo_; }

 private:
  Sprite* emblem_ = nullptr;
  Sprite* logo_ = nullptr;
};

}  // namespace vantorra
