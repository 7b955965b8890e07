#pragma once

#include <string>

namespace vantorra {

// The login this device remembers: the ID in the settings, the password in the host's keyring
// (never in the settings), and how many IDs were registered here.
inline constexpr char kCheckUserIdKey[] = "CHECK_USER_ID";
inline constexpr char kCheckIdCountKey[] = "CHECK_ID_COUNT";

// Remembers the pair, counts the device's ID once and writes the settings out.
void rememberLogin(const std::string& id, const std::string& password);
int registeredIdCount();

}  // namespace vantorra
