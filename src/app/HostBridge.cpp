/*
 * Passes the game's requests to the installed host and hands the host's answers to the jniResponse
 * callbacks. With no host installed each call does nothing, so the two queries then bring no
 * answer and a caller must not wait for one without limit.
 */
#include "app/HostBridge.h"

#include "core/state/ServerAddress.h"
#include "engine/UserDefault.h"
#include "host/Host.h"

namespace vantorra {
void javaPostNotification(const std::string& text, int delaySeconds) {
  if (Host* host = installedHost()) host->postNotification(text, delaySeconds);
}

void javaCancelNotification() {
  if (Host* host = installedHost()) host->cancelNotifications();
}

void jniNetworkState(int) {
  if (Host* host = installedHost())
    host->queryNetworkState(configuredServerHost(), [](int state) {
      Java_com_quillmarsh_vto_VTOnlineAndroid_jniResponseNetworkStateInViewController(state);
    });
}

void jniDeviceInfo() {
  if (Host* host = installedHost())
    host->queryDeviceInfo([](const DeviceInfo& info) {
      Java_com_quillmarsh_vto_VTOnlineAndroid_jniResponseDeviceInfo(info.deviceId,
                                                                    info.hardwareAddress);
    });
}

// A page stored under kStorePageKey takes precedence over the built-in default.
void updateApp() {
  if (Host* host = installedHost())
    host->openStorePage(UserDefault::instance().getString(kStorePageKey, kDefaultStorePage));
}

}  // namespace vantorra
