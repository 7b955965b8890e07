#pragma once

#include <string>
#include <string_view>

#include "core/state/MessageIds.h"

namespace vantorra {

class Global;

// Leaving the channel with all of the player's data in it: the hub's withdraw button at the end
// of a channel and the channel panel both ask this.
inline constexpr char kWithdrawPath[] = "RU_Dodove/change_user_info/remove_userinfo_in_channel.php";
inline constexpr char kWithdrawnWord[] = "remove_ok";
// The login with the password the player gave, and the channel.
std::string withdrawalBody(const Global& global, std::string_view password);
// What the player is told once the data is gone: the goodbye at the channel's end turn, else that
// the data was removed. Closing either leaves the game.
MessageId withdrawalNotice(const Global& global);

}  // namespace vantorra
