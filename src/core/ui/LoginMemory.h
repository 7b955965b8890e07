#pragma once

#include <functional>
#include <string>

namespace vantorra {

// The login this device remembers: the ID in the settings, the password in the host's keyring
// (never in the settings), and how many IDs were registered here.
inline constexpr char kCheckUserIdKey[] = "CHECK_USER_ID";
inline constexpr char kCheckIdCountKey[] = "CHECK_ID_COUNT";

// Remembers the pair, counts the device's ID once and writes the settings out.
void rememberLogin(const std::string& id, const std::string& password);
int registeredIdCount();

// The remembered ID; empty when none.
std::string rememberedId();
// Asks the keyring for the remembered ID's password; the answer comes in a later frame, empty
// when the keyring holds none. Nothing comes when no ID is remembered or there is no host.
void readRememberedPassword(std::function<void(const std::string& password)> answer);
// The ID was deleted: forgets the pair, counts the device's ID off and writes the settings out.
void forgetLogin();

}  // namespace vantorra
