#pragma once

#include <string>

namespace vantorra {

// One call per sound effect; each plays its file once, and nothing while Global::soundOn is clear.
void PlaySound_next_button();
void PlaySound_back_button();
void PlaySound_landing_in_airport();
void PlaySound_airport_route_point();
void PlaySound_ani_take_off();
void PlaySound_city_choose();
void PlaySound_credit_use_ok();
void PlaySound_login_new_user();
void PlaySound_message_alarm();
void PlaySound_moregame_credits_help();
void PlaySound_ok_button();
void PlaySound_plus_minus();
void PlaySound_radio_airport_0();
void PlaySound_radio_airport_1();
void PlaySound_route_take_off();
void PlaySound_take_off_in_airport();
void PlaySound_warning_sorry();
void PlaySound_x_cancel_button();
void PlaySound_main_menu();

// Plays an effect file once when sound is on; the calls above go through it.
void playSoundEffect(const std::string& file);

}  // namespace vantorra
