#pragma once

#include <array>
#include <memory>

#include "core/ui/VTLayer.h"
#include "engine/Geometry.h"

namespace vantorra {

class CustomScrollView;
class Menu;
class Sprite;

// The 200 preset logos in a scrolling grid of eight columns. A tap on a logo chooses it for
// Global::logoIds[0] and tells the parent, which must be a LogoPickerHost and must have loaded
// the sprite sheet "Image/Logo/logo.plist".
class RealLogoSelect : public VTLayer {
 public:
  static constexpr int kTouchPriority = -169;
  static constexpr int kControlPriority = -170;
  static constexpr int kLogoCount = 200;
  static constexpr int kColumns = 8;
  static constexpr int kRows = kLogoCount / kColumns;
  static constexpr float kCell = 108;
  // The scroll view stands on the bottom edge of the screen from here.
  static constexpr float kViewLeft = 138;
  static constexpr Size kViewSize{860, 548};
  // A tap moves no further than this across or up; a longer move scrolls.
  static constexpr float kTapSlop = 10;

  static std::shared_ptr<RealLogoSelect> create() { return createScreen<RealLogoSelect>(); }
  bool init() override;

  // The centre of logo i in the content layer.
  static Vec2 logoCentre(int index);

  // Chooses the logo whose sprite carries this tag (the logo's index + 1).
  void selectLogo(int tag);
  void callSelectLogo();
  void Back();

  bool touchBegan(Touch& touch) override;
  void touchEnded(Touch& touch) override;
  void touchCancelled(Touch& touch) override;

  CustomScrollView* scrollView() const { return scrollView_; }
  Sprite* logoSprite(int index) const { return logoSprites_[static_cast<std::size_t>(index)]; }

 private:
  void createLayout();

  std::array<Sprite*, kLogoCount> logoSprites_{};
  CustomScrollView* scrollView_ = nullptr;
  Menu* menu_ = nullptr;
  Vec2 touchStart_;
  bool touching_ = false;
  // From a choice until the parent is told: further taps choose nothing.
  bool choosing_ = false;
};

}  // namespace vantorra
