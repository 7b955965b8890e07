#include "account/LiveryEditor.h"

#include <algorithm>

#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomControlSlider.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

constexpr int kStyles = 3;
const char* const kStyleCaptions[] = {trNoop("Full Color"), trNoop("Two Color"),
                                      trNoop("Three Color")};
const char* const kStylePictures[] = {"Image/Background/registercompany_plane1_bg.png",
                                      "Image/Background/registercompany_plane2_bg.png",
                                      "Image/Background/registercompany_plane3_bg.png"};
const char* const kPartCaptions[] = {trNoop("Part 1"), trNoop("Part 2"), trNoop("Part 3")};
// Red, green and blue: the same letters in every language.
const char* const kSliderLetters[] = {"R", "G", "B"};
constexpr std::array<Color3B, 3> kSliderLabelColors{Color3B{255, 107, 107}, Color3B{76, 217, 138},
                                                    Color3B{120, 170, 255}};
constexpr float kPartCaptionMargin = 10;
constexpr char kNoPicture[] = "Image/Empty/1by1tp.png";
constexpr char kPlanePicture[] = "Image/Plane/PlaneColor/B737-300_color.png";
constexpr char kPartButton[] = "Image/Button/bulesmall_btn.png";
constexpr char kPartButtonDown[] = "Image/Button/bulesmall_btn_dn.png";
constexpr char kPartButtonChosen[] = "Image/Button/bulesmall_btn_on.png";

Color3B areaColor(const std::array<std::int32_t, 3>& rgb) {
  return {static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
          static_cast<std::uint8_t>(rgb[2])};
}

}  // namespace

LiveryEditor::LiveryEditor(Global& global, const LiveryLayout& layout, Node& preview,
                           Node& controls, Menu& menu, int sliderPriority,
                           std::function<void()> changed)
    : global_(global), layout_(layout), changed_(std::move(changed)) {
  const std::string font = fontForLanguage(global.language);
  createPreview(preview, font);
  createControls(controls, menu, sliderPriority, font);
  slidersLive_ = true;
}

std::string LiveryEditor::name(const char* english) const {
  return layout_.translatedNames ? tr(english) : std::string(english);
}

void LiveryEditor::createPreview(Node& preview, const std::string& font) {
  for (std::size_t i = 0; i < areas_.size(); ++i) {
    auto area =
        LayerColor::create(Color4B{255, 255, 255, 255}, layout_.areaWidth, layout_.areaHeights[i]);
    area->setPosition(Vec2(layout_.planeTop.x - layout_.areaWidth / 2,
                           layout_.areaTops[i] - layout_.areaHeights[i]));
    areas_[i] = area.get();
    preview.addChild(area, 1);
  }
  auto plane = Sprite::create(kPlanePicture);
  plane->setAnchorPoint(Vec2(0.5f, 1));
  plane->setPosition(layout_.planeTop);
  plane->setScale(layout_.planeScale);
  plane_ = plane.get();
  const Vec2 corner(layout_.planeTop.x - plane->contentSize().width * layout_.planeScale / 2,
                    layout_.planeTop.y);
  preview.addChild(plane, 2);
  tailLogo_ = addImage(kNoPicture, corner + layout_.tailLogoOnPlane, &preview);
  tailLogo_->setScale(layout_.tailLogoScale);
  preview.reorderChild(tailLogo_, 3);
  nameOnPlane_ = addColorLabel("", font, layout_.nameSize, corner + layout_.nameOnPlane,
                               Vec2(0, 0.5f), layout_.nameColor, &preview);
  preview.reorderChild(nameOnPlane_, 3);
}

void LiveryEditor::createControls(Node& controls, Menu& menu, int sliderPriority,
                                  const std::string& font) {
  // The style names are English in the account panel: the condensed face holds them.
  const std::string nameFont = layout_.translatedNames ? font : std::string(kLabelFont);
  styleCaption_ = addLabel("", nameFont, layout_.captionSize, layout_.styleCaption, &controls);
  const Vec2 spread(layout_.styleArrowSpread, 0);
  arrows_[0] = addMenuItemImage(
      "Image/Button/arrow_prelist_btn.png", "Image/Button/arrow_prelist_btn.png",
      [this](Node*) { ChangeLeft(); }, layout_.styleCaption - spread, &menu);
  arrows_[1] = addMenuItemImage(
      "Image/Button/arrow_nextlist_btn.png", "Image/Button/arrow_nextlist_btn.png",
      [this](Node*) { ChangeRight(); }, layout_.styleCaption + spread, &menu);
  stylePicture_ = addImage(kStylePictures[0], layout_.stylePicture, &controls);
  for (std::size_t i = 0; i < partButtons_.size(); ++i) {
    partButtons_[i] = addStrokeMenuItemImage(
        kPartButton, kPartButtonDown,
        [this, part = static_cast<int>(i) + 1](Node*) { selectPart(part); }, layout_.partButtons[i],
        &menu, 1, 1, name(kPartCaptions[i]), "Font/helvetica bold.ttf", layout_.partFontSize);
    fitButtonLabel(partButtons_[i], kPartCaptionMargin);
  }
  for (std::size_t i = 0; i < sliders_.size(); ++i) {
    addColorLabel(kSliderLetters[i], font, layout_.captionSize,
                  Vec2(layout_.sliderLabelX, layout_.sliderRows[i]), Vec2(0.5f, 0.5f),
                  kSliderLabelColors[i], &controls);
    auto slider = CustomControlSlider::create("Image/Button/sliderTrack2.png",
                                              "Image/Button/sliderProgress2.png",
                                              "Image/Button/sliderThumb.png", sliderPriority);
    slider->setScale(layout_.sliderScale);
    slider->setPosition(Vec2(layout_.sliderX, layout_.sliderRows[i]));
    slider->setMinimumValue(0);
    slider->setMaximumValue(255);
    slider->setValue(255);
    slider->setValueChanged([this](ControlSlider*) { ChangeColor(); });
    sliders_[i] = slider.get();
    controls.addChild(slider, 10);
  }
}

void LiveryEditor::ChangeRight() {
  PlaySound_plus_minus();
  global_.planeStyle = (std::clamp(global_.planeStyle, 0, kStyles - 1) + 1) % kStyles;
  changePlaneStyle();
  selectPart(1);
  if (changed_) changed_();
}

void LiveryEditor::ChangeLeft() {
  PlaySound_plus_minus();
  const int style = std::clamp(global_.planeStyle, 0, kStyles - 1);
  global_.planeStyle = style == 0 ? kStyles - 1 : style - 1;
  changePlaneStyle();
  selectPart(1);
  if (changed_) changed_();
}

void LiveryEditor::changePlaneStyle() {
  const int style = std::clamp(global_.planeStyle, 0, kStyles - 1);
  partButtons_[1]->setVisible(style >= 1);
  areas_[1]->setVisible(style >= 1);
  partButtons_[2]->setVisible(style == 2);
  areas_[2]->setVisible(style == 2);
  styleCaption_->setString(name(kStyleCaptions[style]));
  auto picture = Director::instance().textureCache().addImage(kStylePictures[style]);
  if (!picture) return;
  stylePicture_->setTexture(picture);
  stylePicture_->setTextureRect(Rect(Vec2(0, 0), picture->contentSize()));
}

void LiveryEditor::selectPart(int part) {
  editedPart_ = std::clamp(part, 1, 3);
  slidersLive_ = false;
  const auto& rgb = global_.planeColors[static_cast<std::size_t>(editedPart_ - 1)];
  for (std::size_t c = 0; c < sliders_.size(); ++c)
    sliders_[c]->setValue(static_cast<float>(rgb[c]));
  slidersLive_ = true;
  for (std::size_t i = 0; i < partButtons_.size(); ++i) {
    const bool chosen = static_cast<int>(i) + 1 == editedPart_;
    partButtons_[i]->setNormalImage(Sprite::create(chosen ? kPartButtonChosen : kPartButton));
  }
}

void LiveryEditor::ChangeColor() {
  if (!slidersLive_) return;
  auto& rgb = global_.planeColors[static_cast<std::size_t>(editedPart_ - 1)];
  bool differs = false;
  for (std::size_t c = 0; c < sliders_.size(); ++c) {
    const auto value = static_cast<std::int32_t>(sliders_[c]->value());
    differs = differs || rgb[c] != value;
    rgb[c] = value;
  }
  areas_[static_cast<std::size_t>(editedPart_ - 1)]->setColor(areaColor(rgb));
  // A slider set to the colour it already had is no change.
  if (differs && changed_) changed_();
}

void LiveryEditor::paintAreas() {
  for (std::size_t i = 0; i < areas_.size(); ++i)
    areas_[i]->setColor(areaColor(global_.planeColors[i]));
}

void LiveryEditor::setControlsEnabled(bool enabled) {
  for (ControlSlider* slider : sliders_) slider->setEnabled(enabled);
  for (MenuItemSprite* button : partButtons_) button->setEnabled(enabled);
  for (MenuItemSprite* arrow : arrows_) arrow->setEnabled(enabled);
}

}  // namespace vantorra
