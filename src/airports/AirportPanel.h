#pragma once

#include <string>

#include "core/ui/VTLayer.h"

namespace vantorra {

class AirportVC;
class Label;
class Menu;
class MenuItemSprite;

// What the hub's pop-ups share: the second-level tag, every touch taken while shown, their own
// menu served first, and the hub as the parent whose closers and requests their buttons call.
class AirportPanel : public VTLayer {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kMenuPriority = -152;
  static constexpr float kCaptionSize = 24;
  static constexpr float kTitleSize = 32;

  bool init() override;

 protected:
  AirportVC* hub() const;
  void addBackground(const char* picture);
  Label* addTitle(const std::string& text, Vec2 at);
  // A caption ending at `right` and its value starting just after it, white on the panel; a
  // caption wider than `widest` (when given) is narrowed to it.
  Label* addRow(const std::string& caption, float right, float y, float widest = 0);
  MenuItemSprite* addCloseButton(Vec2 at, void (AirportVC::*close)());
  // A labelled button that calls the hub.
  MenuItemSprite* addHubButton(const char* picture, const std::string& caption, Vec2 at,
                               void (AirportVC::*action)());

  std::string font;
  float adjust = 0;
  Menu* menu = nullptr;
};

}  // namespace vantorra
