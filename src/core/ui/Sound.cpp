/*
 * Plays sound effects by file path. The calls without parameters each pass a fixed path to
 * playSoundEffect, the one place where the sound setting is tested, so an effect added in the same
 * way obeys the setting too.
 */
#include "core/ui/Sound.h"

#include "core/state/Global.h"
#include "engine/Audio.h"

namespace vantorra {

void playSoundEffect(const std::string& file) {
  // The setting is read at every call, so a change counts from the next effect on; an effect that
  // has already started is not stopped here.
  if (!Global::sharedGlobal().soundOn) return;
  Audio::instance().playEffect(file, false);
}

// The paths mix spaces and underscores, so they are written out in full and must be kept letter
// for letter.
void PlaySound_next_button() {
  playSoundEffect("Sound/next button.wav");
}
void PlaySound_back_button() {
  playSoundEffect("Sound/back button.wav");
}
void PlaySound_landing_in_airport() {
  playSoundEffect("Sound/landing_in airport.wav");
}
void PlaySound_airport_route_point() {
  playSoundEffect("Sound/airport_route point.wav");
}
void PlaySound_ani_take_off() {
  playSoundEffect("Sound/ani_take off.wav");
}
void PlaySound_city_choose() {
  playSoundEffect("Sound/city choose.wav");
}
void PlaySound_credit_use_ok() {
  playSoundEffect("Sound/credit use_ok.wav");
}
void PlaySound_login_new_user() {
  playSoundEffect("Sound/login_new user.wav");
}
void PlaySound_message_alarm() {
  playSoundEffect("Sound/message_alarm.wav");
}
void PlaySound_moregame_credits_help() {
  playSoundEffect("Sound/moregame_credits_help.wav");
}
void PlaySound_ok_button() {
  playSoundEffect("Sound/ok_button.wav");
}
void PlaySound_plus_minus() {
  playSoundEffect("Sound/plus_minus.wav");
}
// The path says "radios" where the function says "radio": a path built from the function's name
// would differ.
void PlaySound_radio_airport_0() {
  playSoundEffect("Sound/radios_airport_0.wav");
}
void PlaySound_radio_airport_1() {
  playSoundEffect("Sound/radios_airport_1.wav");
}
void PlaySound_route_take_off() {
  playSoundEffect("Sound/route_take off.wav");
}
void PlaySound_take_off_in_airport() {
  playSoundEffect("Sound/take off_in airport.wav");
}
void PlaySound_warning_sorry() {
  playSoundEffect("Sound/warning_sorry.wav");
}
void PlaySound_x_cancel_button() {
  playSoundEffect("Sound/x_cancel button.wav");
}
void PlaySound_main_menu() {
  playSoundEffect("Sound/main menu.wav");
}

}  // namespace vantorra
