#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/ui/VTLayer.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class Sprite;

// The tutorial's panel: the step's text beside the guide, the Next and Skip buttons and the
// button that folds the panel to an icon and back. The hub decides what it shows and where.
class TutorialVC : public VTLayer {
 public:
  static constexpr float kWidth = 580;
  static constexpr float kHeight = 256;
  static constexpr int kMenuPriority = -160;

  // Where the panel stands: centred, bottom left, bottom right, top right.
  enum Position : int { kCentred = 0, kBottomLeft = 1, kBottomRight = 2, kTopRight = 3 };

  static std::shared_ptr<TutorialVC> create() { return createScreen<TutorialVC>(); }
  bool init() override;

  void setText(const std::string& text);
  // The panel at its position, open with the buttons asked for, or folded to its icon.
  void arrange(int position, bool expanded, bool nextShown, bool skipShown);

  // The buttons' handlers: they go to the hub.
  void MinimiseAction();
  void NextAction();
  void SkipAction();

  // --- for the tests, the journeys and the shots
  Label* textLabel() const { return text_; }
  MenuItemSprite* miniButton() const { return mini_; }
  MenuItemSprite* nextButton() const { return next_; }
  MenuItemSprite* skipButton() const { return skip_; }
  Sprite* background(int i) const { return backgrounds_[i]; }
  Menu* menu() const { return menu_; }
  const std::string& miniPicture() const { return miniPicture_; }

 private:
  void setMiniPicture(const std::string& file);

  std::array<Sprite*, 2> backgrounds_{};
  Label* text_ = nullptr;
  Menu* menu_ = nullptr;
  MenuItemSprite* mini_ = nullptr;
  MenuItemSprite* next_ = nullptr;
  MenuItemSprite* skip_ = nullptr;
  std::string miniPicture_;
  float fontSize_ = 0;
};

}  // namespace vantorra
