#pragma once

namespace vantorra {

class Global;
class UserDefault;

// The four notification switches of Global and their stored keys, each key holding the switch's
// negation, so that a key never written means on.
void readPushSwitches(Global& global, const UserDefault& settings);
void storePushSwitches(const Global& global, UserDefault& settings);

}  // namespace vantorra
