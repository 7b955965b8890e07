#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vantorra {

// Who this installation is, as the account registration sends it.
struct DeviceInfo {
  std::string deviceId;         // random, made once per installation and kept
  std::string hardwareAddress;  // "02:xx:xx:xx:xx:xx": made up, locally administered, kept
};

// What the game asks of the machine it runs on. Each answer is handed to its closure on the
// engine's main thread, in a later frame of the director: never inside the call that asked,
// never from another thread. An answer closure may be empty.
class Host {
 public:
  static constexpr int kNoNetwork = 0;
  static constexpr int kNetworkReachable = 1;

  virtual ~Host() = default;

  // Shows `text` to the player `delaySeconds` from now, also while the game is minimised.
  virtual void postNotification(const std::string& text, int delaySeconds) = 0;
  // Drops every notification still waiting and takes down those already shown.
  virtual void cancelNotifications() = 0;

  // kNoNetwork, or kNetworkReachable when the game server at `serverHost` (a name or an
  // address, a port may follow) can be tried; a server on this machine always can.
  virtual void queryNetworkState(const std::string& serverHost,
                                 std::function<void(int state)> answer) = 0;
  virtual void queryDeviceInfo(std::function<void(const DeviceInfo& info)> answer) = 0;

  // Opens an http or https address in the browser. False, and nothing opened, for any other.
  virtual bool openWebPage(const std::string& url) = 0;
  // Opens the game's store page for an update; the address comes from the game's settings.
  virtual bool openStorePage(const std::string& url) = 0;

  // Lets the player choose a picture: its file path, or nothing when the player cancels or
  // there is no way to choose.
  virtual void pickGalleryPhoto(std::function<void(std::optional<std::string> path)> answer) = 0;

  // The remembered password of an account. It is kept in the desktop's keyring and nowhere
  // else: without a keyring it is simply not remembered.
  virtual void storePassword(const std::string& account, const std::string& password,
                             std::function<void(bool stored)> done) = 0;
  virtual void readPassword(const std::string& account,
                            std::function<void(std::optional<std::string> password)> answer) = 0;
  virtual void erasePassword(const std::string& account, std::function<void(bool erased)> done) = 0;
};

// The host of this process, which the game's operations go to; null (the start, and in tests that
// install none) makes each of them do nothing.
void installHost(Host* host);
Host* installedHost();

}  // namespace vantorra
