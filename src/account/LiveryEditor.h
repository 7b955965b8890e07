#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Geometry.h"

namespace vantorra {

class ControlSlider;
class Global;
class Label;
class LayerColor;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;

// Where a screen puts the livery editor's parts, in the points of the nodes that hold them.
struct LiveryLayout {
  // The preview: the side view hangs from `planeTop` (its top centre); the colour areas behind
  // it show through its hull, each `areaWidth` wide with its own height and top.
  Vec2 planeTop;
  float planeScale = 1;
  float areaWidth = 740;
  std::array<float, 3> areaHeights{};
  std::array<float, 3> areaTops{};  // the y of each area's top edge
  // From the side view's top left corner: the fin's logo and the company name on the fuselage.
  Vec2 tailLogoOnPlane;
  float tailLogoScale = 1;
  Vec2 nameOnPlane;
  Color3B nameColor;
  float nameSize = 16;
  // The controls: the style name between its arrows, the style picture, the part buttons and the
  // three colour sliders with their letters.
  Vec2 styleCaption;
  float styleArrowSpread = 190;
  float captionSize = 36;
  Vec2 stylePicture;
  std::array<Vec2, 3> partButtons{};
  float partFontSize = 24;
  float sliderLabelX = 0;
  float sliderX = 0;
  std::array<float, 3> sliderRows{};
  float sliderScale = 1.5f;
  // The style names and part captions follow the language, or stay English.
  bool translatedNames = true;
};

// The aircraft livery and its editor, shared by the company's founding and the in-game account
// panel: a side view painted in up to three colours, the style (one, two or three colours), the
// part being edited and its red, green and blue. It reads and writes Global::planeStyle and
// planeColors, and tells its screen of each real change.
class LiveryEditor {
 public:
  // The preview goes on `preview`, the controls on `controls`, their buttons into `menu`; the
  // sliders take touches at `sliderPriority`. `changed` runs after the player changed the style
  // or a colour, never for the editor's own setting up.
  LiveryEditor(Global& global, const LiveryLayout& layout, Node& preview, Node& controls,
               Menu& menu, int sliderPriority, std::function<void()> changed);

  void ChangeLeft();
  void ChangeRight();
  // The sliders show part 1..3 and edit it from now on; setting them changes nothing.
  void selectPart(int part);
  // A slider moved.
  void ChangeColor();
  // Shows the parts and toggles of the style, its name and its picture.
  void changePlaneStyle();
  // Every area in its part's colour.
  void paintAreas();
  // The sliders, part buttons and arrows answer taps only while the editor is in use.
  void setControlsEnabled(bool enabled);

  int editedPart() const { return editedPart_; }
  const std::array<ControlSlider*, 3>& sliders() const { return sliders_; }
  const std::array<LayerColor*, 3>& areas() const { return areas_; }
  const std::array<MenuItemSprite*, 3>& partButtons() const { return partButtons_; }
  std::array<MenuItemSprite*, 2> arrows() const { return arrows_; }
  Label* styleCaption() const { return styleCaption_; }
  Sprite* stylePicture() const { return stylePicture_; }
  Sprite* plane() const { return plane_; }
  Sprite* tailLogo() const { return tailLogo_; }
  Label* nameOnPlane() const { return nameOnPlane_; }

 private:
  std::string name(const char* english) const;
  void createPreview(Node& preview, const std::string& font);
  void createControls(Node& controls, Menu& menu, int sliderPriority, const std::string& font);

  Global& global_;
  LiveryLayout layout_;
  std::function<void()> changed_;
  int editedPart_ = 1;
  bool slidersLive_ = false;
  std::array<ControlSlider*, 3> sliders_{};
  std::array<LayerColor*, 3> areas_{};
  std::array<MenuItemSprite*, 3> partButtons_{};
  std::array<MenuItemSprite*, 2> arrows_{};
  Label* styleCaption_ = nullptr;
  Sprite* stylePicture_ = nullptr;
  Sprite* plane_ = nullptr;
  Sprite* tailLogo_ = nullptr;
  Label* nameOnPlane_ = nullptr;
};

}  // namespace vantorra
