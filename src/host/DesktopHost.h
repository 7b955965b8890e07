#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/Host.h"
#include "host/NotificationSink.h"

namespace vantorra {

struct DesktopHostOptions {
  // The name the desktop shows notifications under.
  std::string appName = "Vantorra Online";
  // Seconds on a steady clock that also runs while the game is minimised; the director's when
  // empty.
  std::function<double()> clock;
  // Where due notifications go; the desktop's notification service when null.
  std::shared_ptr<NotificationSink> notifications;
  // Starts a program from an argument vector and lets it run; false when it could not be
  // started. When empty, the program is spawned without a shell and reaped from the frame loop.
  std::function<bool(const std::vector<std::string>& argv)> launcher;
  // The program that opens an address in the desktop's browser.
  std::string urlOpener = "xdg-open";
  // The picture chooser, run without a shell: what it prints is the chosen file's path, and it
  // prints nothing or fails when the player cancels.
  std::vector<std::string> pickerCommand = defaultPickerCommand();
  // Random bits for a new device identity; the system's random source when empty.
  std::function<uint64_t()> random;

  static std::vector<std::string> defaultPickerCommand();
};

// The host on a Linux desktop: notifications through the notification service, links and the
// store page through the browser, pictures through a file chooser, the password in the keyring.
// Its answers wait in a queue that a frame hook of the director empties.
class DesktopHost final : public Host {
 public:
  explicit DesktopHost(DesktopHostOptions options = {});
  ~DesktopHost() override;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  void postNotification(const std::string& text, int delaySeconds) override;
  void cancelNotifications() override;
  void queryNetworkState(const std::string& serverHost,
                         std::function<void(int state)> answer) override;
  void queryDeviceInfo(std::function<void(const DeviceInfo& info)> answer) override;
  bool openWebPage(const std::string& url) override;
  bool openStorePage(const std::string& url) override;
  void pickGalleryPhoto(std::function<void(std::optional<std::string> path)> answer) override;
  void storePassword(const std::string& account, const std::string& password,
                     std::function<void(bool stored)> done) override;
  void readPassword(const std::string& account,
                    std::function<void(std::optional<std::string> password)> answer) override;
  void erasePassword(const std::string& account, std::function<void(bool erased)> done) override;

  // Answers that are ready and wait for the next frame.
  size_t answersReady() const;
  // Notifications posted and not yet due.
  size_t notificationsWaiting() const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace vantorra
