#pragma once

namespace vantorra {

// What the preset logo picker needs of the screen it is opened over (its node parent): the
// company registration and the in-game account screen.
class LogoPickerHost {
 public:
  virtual ~LogoPickerHost() = default;
  // A logo was chosen (Global::logoIds[0] holds it); CloseRealLogo follows.
  virtual void realLogoChosen() {}
  // The picker is done, after a choice or its back button: remove it and show the logo.
  virtual void CloseRealLogo() = 0;
};

}  // namespace vantorra
