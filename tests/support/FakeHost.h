/*
 * Implements the host interface in memory: a test sets the answers in public fields beforehand and
 * reads the noted calls from other public fields afterwards. Callbacks run before the call that
 * took them returns, so the calling code is re-entered at once and needs no frames or polling to
 * get its answer. An empty callback is skipped, though the call is still noted.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/Host.h"

namespace vantorra::test {

// A host that answers at once from what the test set, and notes what it was asked.
class FakeHost : public Host {
 public:
  int networkState = kNetworkReachable;
  DeviceInfo device{"device-1", "02:00:00:00:00:01"};

  // Holds only what was posted since the last cancel: post, cancel, post leaves one entry here
  // with cancels at 1.
  std::vector<std::pair<std::string, int>> posted;
  int cancels = 0;
  std::vector<std::string> networkQueries;  // the server host asked about
  int deviceQueries = 0;
  std::vector<std::string> storePages;
  std::vector<std::string> webPages;
  std::map<std::string, std::string> passwords;
  // The gallery's answer: the chosen picture's path, or nothing as when the player cancels.
  std::optional<std::string> galleryPhoto;
  int galleryRequests = 0;

  void postNotification(const std::string& text, int delaySeconds) override {
    posted.emplace_back(text, delaySeconds);
  }
  void cancelNotifications() override {
    ++cancels;
    posted.clear();
  }
  void queryNetworkState(const std::string& serverHost,
                         std::function<void(int state)> answer) override {
    // Noted before the answer runs, so a callback that looks at the list already finds its own
    // query.
    networkQueries.push_back(serverHost);
    if (answer) answer(networkState);
  }
  void queryDeviceInfo(std::function<void(const DeviceInfo& info)> answer) override {
    ++deviceQueries;
    if (answer) answer(device);
  }
  bool openWebPage(const std::string& url) override {
    webPages.push_back(url);
    // Reports success without opening anything; the address is kept for the test to check.
    return true;
  }
  bool openStorePage(const std::string& url) override {
    storePages.push_back(url);
    return true;
  }
  void pickGalleryPhoto(std::function<void(std::optional<std::string> path)> answer) override {
    ++galleryRequests;
    if (answer) answer(galleryPhoto);
  }
  void storePassword(const std::string& account, const std::string& password,
                     std::function<void(bool stored)> done) override {
    passwords[account] = password;
    if (done) done(true);
  }
  void readPassword(const std::string& account,
                    std::function<void(std::optional<std::string> password)> answer) override {
    auto found = passwords.find(account);
    // An unknown account gives nullopt, while one stored with an empty password gives an empty
    // string, so the two can be told apart.
    if (answer) answer(found == passwords.end() ? std::nullopt : std::optional(found->second));
  }
  void erasePassword(const std::string& account, std::function<void(bool erased)> done) override {
    // erase() returns how many entries went, so a second erase of the same account reports false.
    bool erased = passwords.erase(account) > 0;
    if (done) done(erased);
  }
};

}  // namespace vantorra::test
