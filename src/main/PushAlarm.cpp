/*
 * Shows a modal panel of five toggle rows over four bool fields of the global state. A tap on a
 * switch writes those fields first, brings the cached allOn_ into line, and then sets all five
 * switches from that state through updateView(). Row 0 stands for the four together, and rows 1 to
 * 4 follow the order of kSwitchFields, which the icons, captions and handlers have to match.
 */
#include "main/PushAlarm.h"

#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemToggle.h"

namespace vantorra {
namespace {

constexpr Vec2 kBackgroundAt{568, 320};
constexpr Vec2 kHeadingAt{338, 566};
constexpr float kHeadingSize = 34;
// One height for each entry of switches_; createLayout() indexes this, kIcons, the captions and
// the handlers with the same row number, so all of them need five entries.
constexpr float kRowY[] = {490, 386, 304, 220, 136};
constexpr float kIconX = 384;
constexpr float kCaptionX = 422;
constexpr float kCaptionSize = 22;
// Captions end before the switches.
constexpr float kCaptionWidth = 250;
constexpr float kSwitchX = 752;
constexpr float kSwitchScaleY = 1.143f;
constexpr float kSwitchTextSize = 30;
constexpr Vec2 kBackAt{244, 84};

constexpr const char* kIcons[] = {"Image/Misc/push_all.png", "Image/Misc/push_slot.png",
                                  "Image/Misc/push_airplane.png", "Image/Misc/push_airport.png",
                                  "Image/Misc/push_turnover.png"};

// Entry k belongs to switch k + 1, because row 0 has no field of its own.
bool Global::*const kSwitchFields[] = {&Global::pushSlotOn, &Global::pushAirplaneOn,
                                       &Global::pushAirportOn, &Global::pushTurnoverOn};

bool allFourOn(const Global& g) {
  return g.pushSlotOn && g.pushAirplaneOn && g.pushAirportOn && g.pushTurnoverOn;
}

}  // namespace

bool PushAlarm::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SETTING_PANEL);
  setModal(kTouchPriority);
  createLayout();
  // The state of the whole is worked out from the four fields, not stored with them. It has to be
  // known before updateView(), which also needs the switches that createLayout() makes.
  allOn_ = allFourOn(*global);
  updateView();
  return true;
}

void PushAlarm::createLayout() {
  const char* font = fontForLanguage(global->language);
  addImage("Image/Background/push_bg.png", kBackgroundAt, this);
  addGlowLabel(tr("Notification Settings"), font, kHeadingSize, kHeadingAt, Vec2(0, 0.5f), this);
  const std::string captions[] = {tr("All"), tr("Slot Request"), tr("Airplane Delivery"),
                                  tr("Airport Construction/Upgrade"), tr("Turn over")};
  menu_ = addMenu(this, kMenuPriority);
  // The order matters: updateView() selects index 0 for on and index 1 for off.
  const std::vector<ToggleFace> faces{{"Image/Button/on_btn.png", "ON"},
                                      {"Image/Button/off_btn.png", "OFF"}};
  const ButtonHandler handlers[] = {[this](Node*) { AllOnOff(); }, [this](Node*) { SlotOnOff(); },
                                    [this](Node*) { AirplaneOnOff(); },
                                    [this](Node*) { AirportOnOff(); },
                                    [this](Node*) { TurnoverOnOff(); }};
  for (std::size_t row = 0; row < switches_.size(); ++row) {
    const float y = kRowY[row];
    addImage(kIcons[row], Vec2(kIconX, y), this);
    Label* caption =
        addGlowLabel(captions[row], font, kCaptionSize, Vec2(kCaptionX, y), Vec2(0, 0.5f), this);
    fitLabelWidth(caption, kCaptionWidth);
    switches_[row] = addStrokeMenuItemToggle(faces, handlers[row], Vec2(kSwitchX, y), 1,
                                             kSwitchScaleY, kLabelFont, kSwitchTextSize, menu_);
  }
  addMenuItemImage(
      "Image/Button/back2_btn.png", "Image/Button/back2_btn_dn.png",
      [](Node*) {
        // The hub is looked up when the button is tapped, and without a running one the tap does
        // nothing.
        if (Hub* hub = runningHub()) hub->ClosePushAlarm();
      },
      kBackAt, menu_);
}

void PushAlarm::updateView() {
  for (std::size_t k = 0; k < 4; ++k)
    switches_[k + 1]->setSelectedIndex(global->*kSwitchFields[k] ? 0 : 1);
  switches_[0]->setSelectedIndex(allOn_ ? 0 : 1);
}

// Switching one off settles allOn_ without a look at the others, while switching one on needs all
// four checked. With three on, tapping the fourth turns row 0 ON too; tapping any of them again
// turns row 0 OFF. Only switching on plays the sound.
void PushAlarm::flip(bool Global::*on) {
  if (global->*on) {
    global->*on = false;
    allOn_ = false;
  } else {
    global->*on = true;
    PlaySound_ok_button();
    allOn_ = allFourOn(*global);
  }
  updateView();
}

void PushAlarm::AllOnOff() {
  // A mixed state counts as not all on: with two of four on, the first tap switches on the other
  // two, and the next one switches off all four.
  const bool on = !allOn_;
  for (bool Global::*field : kSwitchFields) global->*field = on;
  allOn_ = on;
  if (on) PlaySound_ok_button();
  updateView();
}

void PushAlarm::SlotOnOff() {
  flip(&Global::pushSlotOn);
}

void PushAlarm::AirplaneOnOff() {
  flip(&Global::pushAirplaneOn);
}

void PushAlarm::AirportOnOff() {
  flip(&Global::pushAirportOn);
}

void PushAlarm::TurnoverOnOff() {
  flip(&Global::pushTurnoverOn);
}

}  // namespace vantorra
