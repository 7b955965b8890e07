#pragma once

#include <array>
#include <memory>

#include "core/ui/VTLayer.h"

namespace vantorra {

class ControlSlider;
class Menu;
class MenuItemSprite;
class Sprite;

// The options panel of the setting menu: music on or off and its volume, sound effects on or off,
// and the style of the world map. The hub stores them when the panel's back button closes it.
class Option : public VTLayer {
 public:
  static constexpr int kTouchPriority = -167;
  static constexpr int kControlPriority = -168;
  static constexpr int kMapStyles = 5;
  // The small map shows this corner of its picture.
  static constexpr Size kMapPictureSize{268, 144};

  static std::shared_ptr<Option> create() { return createScreen<Option>(); }
  bool init() override;

  void updateView();
  // Buttons and the slider.
  void MusicVolum();
  void MusicAction();
  void SoundOnOff();
  void MapLeft();
  void MapRight();
  void Back();

  // A switch: its ON and its OFF button, one of them shown.
  struct Switch {
    MenuItemSprite* on = nullptr;
    MenuItemSprite* off = nullptr;
    void show(bool isOn) const;
  };
  const Switch& musicSwitch() const { return music_; }
  const Switch& soundSwitch() const { return sound_; }
  ControlSlider* volumeSlider() const { return slider_; }
  Sprite* mapPicture() const { return mapPicture_; }

 private:
  void createLayout();
  Switch addSwitch(Vec2 at, void (Option::*action)());

  bool sliderEventsOn_ = false;
  Menu* menu_ = nullptr;
  Switch music_;
  Switch sound_;
  ControlSlider* slider_ = nullptr;
  Sprite* mapPicture_ = nullptr;
};

}  // namespace vantorra
