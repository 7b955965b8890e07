/*
 * Builds the options panel and turns its touches into changes of the shared Global state. Each
 * handler changes Global first and then has updateView redraw the controls from it, except the
 * slider, which already shows its own value. Music changes are also passed to the running Root, so
 * they are heard while the panel is open. The map style is only a choice until Back commits it and
 * asks the hub to close the panel.
 */
#include "account/Option.h"

#include <fmt/format.h>

#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomControlSlider.h"
#include "core/ui/Hub.h"
#include "core/ui/Root.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

// The panel, 680 by 500, centred; its header band and cards are drawn for these rows.
constexpr Vec2 kPanelAt{568, 320};
constexpr Vec2 kTitleAt{568, 538};
constexpr Vec2 kBackAt{290, 538};
constexpr float kCaptionX = 270;
constexpr float kSwitchX = 800;
constexpr float kMusicY = 464;
constexpr Vec2 kSliderAt{568, 408};
constexpr float kSliderScale = 2;
constexpr float kSoundY = 340;
constexpr Vec2 kMapCaptionAt{kCaptionX, 248};
constexpr Vec2 kMapAt{600, 174};
// Distance of each arrow from the map's centre: x = 400 on the left and 800 on the right.
constexpr float kArrowSpread = 200;
constexpr float kTitleSize = 34;
constexpr float kCaptionSize = 28;
constexpr float kMapCaptionSize = 26;
constexpr float kSwitchCaptionSize = 30;

constexpr char kOnButton[] = "Image/Button/on_btn.png";
constexpr char kOffButton[] = "Image/Button/off_btn.png";

// Latin captions keep the game's condensed face; the other scripts take the second one.
std::string captionFont(int language) {
  return usesScriptFont(language) ? kScriptFont : kLabelFont;
}

// Call this after changing the music fields in Global, not before. Without a running root it does
// nothing.
void music() {
  if (Root* root = runningRoot()) root->MusicVolumControl();
}

}  // namespace

// Visibility and enabling change together, so the hidden button, lying at the same place, can't
// take the touch meant for the shown one.
void Option::Switch::show(bool isOn) const {
  on->setVisible(isOn);
  on->setEnabled(isOn);
  off->setVisible(!isOn);
  off->setEnabled(!isOn);
}

bool Option::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SETTING_PANEL);
  setModal(kTouchPriority);
  // While the flag is down MusicVolum returns at once, so setting up the slider doesn't count as a
  // drag by the player.
  sliderEventsOn_ = false;
  createLayout();
  sliderEventsOn_ = true;
  // Each opening starts from the style in force. This must precede updateView, which draws the
  // choice and not mapStyle.
  global->mapStyleChoice = global->mapStyle;
  updateView();
  return true;
}

void Option::createLayout() {
  const std::string font = captionFont(global->language);
  addImage("Image/Background/option_sound_pop.png", kPanelAt, this);
  addGlowLabel(tr("Option"), font, kTitleSize, kTitleAt, Vec2(0.5f, 0.5f), this);
  addLabel(tr("Music"), font, kCaptionSize, Vec2(kCaptionX, kMusicY), Vec2(0, 0.5f), this);
  addLabel(tr("Sound"), font, kCaptionSize, Vec2(kCaptionX, kSoundY), Vec2(0, 0.5f), this);
  addLabel(tr("Map Style"), font, kMapCaptionSize, kMapCaptionAt, Vec2(0, 0.5f), this);

  // The menu has to exist before addSwitch, which puts its buttons into it.
  menu_ = addMenu(this, kControlPriority, 1);
  music_ = addSwitch(Vec2(kSwitchX, kMusicY), &Option::MusicAction);
  sound_ = addSwitch(Vec2(kSwitchX, kSoundY), &Option::SoundOnOff);

  auto slider = CustomControlSlider::create("Image/Button/sliderTrack2.png",
                                            "Image/Button/sliderProgress2.png",
                                            "Image/Button/sliderThumb.png", kControlPriority);
  slider->setScale(kSliderScale);
  slider->setPosition(kSliderAt);
  slider->setMinimumValue(0);
  slider->setMaximumValue(1);
  slider->setValue(global->musicVolume);
  slider->setValueChanged([this](ControlSlider*) { MusicVolum(); });
  slider_ = slider.get();
  addChild(slider, 1);

  // A first picture to create the sprite with; updateView swaps in the chosen style.
  mapPicture_ = addImage("Image/Map/worldmap0_small.jpg", kMapAt, this);
  addMenuItemImage(
      "Image/Button/arrow_l_btn.png", "Image/Button/arrow_l_btn_dn.png",
      [this](Node*) { MapLeft(); }, kMapAt - Vec2(kArrowSpread, 0), menu_);
  addMenuItemImage(
      "Image/Button/arrow_r_btn.png", "Image/Button/arrow_r_btn_dn.png",
      [this](Node*) { MapRight(); }, kMapAt + Vec2(kArrowSpread, 0), menu_);
  addMenuItemImage(
      "Image/Button/back2_btn.png", "Image/Button/back2_btn_dn.png", [this](Node*) { Back(); },
      kBackAt, menu_);
}

// Both faces run the same handler, which flips the setting, so the handler needn't know which face
// was touched.
Option::Switch Option::addSwitch(Vec2 at, void (Option::*action)()) {
  Switch made;
  // The same words in every language; the pressed look is the picture darkened.
  made.on = addStrokeMenuItemImage(
      kOnButton, kOnButton, [this, action](Node*) { (this->*action)(); }, at, menu_, 1, 1, "ON",
      kLabelFont, kSwitchCaptionSize);
  made.off = addStrokeMenuItemImage(
      kOffButton, kOffButton, [this, action](Node*) { (this->*action)(); }, at, menu_, 1, 1, "OFF",
      kLabelFont, kSwitchCaptionSize);
  return made;
}

void Option::updateView() {
  const Global& g = *global;
  music_.show(g.musicOn);
  sound_.show(g.soundOn);
  // Moving the slider from code could raise its change event, and MusicVolum would then write the
  // volume back and call the root. The flag keeps such an event out.
  sliderEventsOn_ = false;
  slider_->setValue(g.musicVolume);
  sliderEventsOn_ = true;
  auto picture = Director::instance().textureCache().addImage(
      fmt::format("Image/Map/worldmap{}_small.jpg", g.mapStyleChoice));
  // If the picture can't be loaded, the one for the previous style stays on the panel.
  if (!picture) return;
  mapPicture_->setTexture(picture);
  mapPicture_->setTextureRect(Rect(Vec2(0, 0), kMapPictureSize));
}

// --- handlers -----------------------------------------------------------------------------

void Option::MusicVolum() {
  if (!sliderEventsOn_) return;
  global->musicVolume = slider_->value();
  music();
}

void Option::MusicAction() {
  global->musicOn = !global->musicOn;
  // The click accompanies switching on; switching off is silent.
  if (global->musicOn) PlaySound_ok_button();
  updateView();
  music();
}

void Option::SoundOnOff() {
  if (global->soundOn) {
    global->soundOn = false;
  } else {
    // The flag is raised before the click is played, so the click already falls under the new
    // setting.
    global->soundOn = true;
    PlaySound_ok_button();
  }
  updateView();
}

void Option::MapLeft() {
  PlaySound_plus_minus();
  // Adding kMapStyles first keeps the left side of % from going negative: from 0, (0 + 5 - 1) % 5
  // = 4, whereas -1 % 5 is -1 in C++.
  global->mapStyleChoice = (global->mapStyleChoice + kMapStyles - 1) % kMapStyles;
  // Stays set even when the player steps back to the style he started from.
  global->mapStyleChanged = true;
  updateView();
}

void Option::MapRight() {
  PlaySound_plus_minus();
  // Wraps at the end: from 4, 5 % 5 = 0.
  global->mapStyleChoice = (global->mapStyleChoice + 1) % kMapStyles;
  global->mapStyleChanged = true;
  updateView();
}

void Option::Back() {
  // Committed before the hub is called, because closing is when the options are stored.
  // CloseOption comes last, so nothing here touches the panel after it.
  global->mapStyle = global->mapStyleChoice;
  if (Hub* hub = runningHub()) hub->CloseOption();
}

}  // namespace vantorra
