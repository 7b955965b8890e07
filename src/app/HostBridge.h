#pragma once

#include <string>

#include "host/Host.h"

namespace vantorra {

// The game's side of the host: the operations it asks of the machine, under the names the rest
// of the game calls them by, and the callbacks through which the host answers. A callback only
// stores what it was given (in class-wide fields of the delegate and the root scene) and raises
// an answer flag; the root scene's one-second poll reads it on the main thread.

// Local notifications.
void javaPostNotification(const std::string& text, int delaySeconds);
void javaCancelNotification();
// Asks whether the game server can be reached (the argument is always 0); the answer comes to
// ..._jniResponseNetworkStateInViewController.
void jniNetworkState(int unused);
// Asks who this installation is; the answer comes to ..._jniResponseDeviceInfo.
void jniDeviceInfo();
// Opens the page where a newer version of the game is offered (the setting kStorePageKey).
void updateApp();

inline constexpr char kStorePageKey[] = "STORE_PAGE";
inline constexpr char kDefaultStorePage[] = "https://vantorra.example/download";

// Callbacks of the host.
void Java_com_quillmarsh_vto_VTOnlineAndroid_jniResponseSearchPaths(const std::string& path);
void Java_com_quillmarsh_vto_VTOnlineAndroid_jniResponseNetworkStateInViewController(int state);
void Java_com_quillmarsh_vto_VTOnlineAndroid_jniResponseDeviceInfo(const std::string& deviceId,
                                                                   const std::string& macAddress);

}  // namespace vantorra
