/*
 * Opens the settings panel under a hub that counts calls and checks what it writes to the global
 * state. The map style goes through a separate choice that Back takes over, while the switches and
 * the slider act at once.
 */
#include "account/Option.h"

#include "SettingsFixture.h"
#include "engine/ControlSlider.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

class OptionTest : public test::SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    Global& g = global();
    g.musicOn = true;
    g.soundOn = true;
    g.musicVolume = 0.5f;
    // One step below the last style, 4, so that two steps to the right cross the end: 3, 4, 0.
    g.mapStyle = 3;
    g.mapStyleChanged = false;
  }
  Option& open() { return underHub(Option::create(), 10001, TAG_SETTING_PANEL); }
};

TEST_F(OptionTest, TheStyleArrowsWrapAndBackKeepsTheStyleChosen) {
  Option& panel = open();
  EXPECT_EQ(global().mapStyleChoice, 3);
  panel.MapRight();
  panel.MapRight();
  EXPECT_EQ(global().mapStyleChoice, 0) << "past 4 comes 0";
  EXPECT_TRUE(global().mapStyleChanged);
  EXPECT_EQ(global().mapStyle, 3) << "only Back takes the choice";
  panel.MapLeft();
  EXPECT_EQ(global().mapStyleChoice, 4) << "before 0 comes 4";
  panel.MapRight();
  tapNode(*panel.musicSwitch().on);  // music off, by a real touch through the modal panel
  EXPECT_FALSE(global().musicOn);
  panel.Back();
  // The choice went 0, 4, 0, and Back copies that last 0.
  EXPECT_EQ(global().mapStyle, 0);
  EXPECT_EQ(hub->count("CloseOption"), 1);
}

TEST_F(OptionTest, TheSwitchesAndTheSliderReachTheMusicAtOnce) {
  Option& panel = open();
  // Giving the slider its starting value must not count as a change by the player.
  EXPECT_EQ(root_->musicControls, 0) << "setting up the slider changes nothing";
  EXPECT_TRUE(panel.musicSwitch().on->isVisible());
  EXPECT_FALSE(panel.musicSwitch().off->isVisible());

  panel.MusicAction();
  EXPECT_FALSE(global().musicOn);
  EXPECT_TRUE(panel.musicSwitch().off->isVisible());
  EXPECT_EQ(root_->musicControls, 1);
  // With music off the slider only keeps the volume for later.
  panel.volumeSlider()->setValue(0.25f);
  // The volume is stored but the music stays off; switching it on remains the switch's task.
  EXPECT_FLOAT_EQ(global().musicVolume, 0.25f);
  EXPECT_FALSE(global().musicOn);
  panel.MusicAction();
  EXPECT_TRUE(global().musicOn);

  panel.SoundOnOff();
  EXPECT_FALSE(global().soundOn);
  EXPECT_TRUE(panel.soundSwitch().off->isVisible());
  panel.SoundOnOff();
  EXPECT_TRUE(global().soundOn);
}

}  // namespace
}  // namespace vantorra
