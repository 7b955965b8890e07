#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "host/DesktopHost.h"

namespace vantorra::test {

// Fresh writable and config folders, a clock the test moves, and a machine without a session
// bus or a display whatever the developer's desktop has.
class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool kNoDesktop = [] {
      auto nowhere = std::filesystem::temp_directory_path() / "vantorra-no-session-bus";
      ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + nowhere.string()).c_str(), 1);
      ::unsetenv("DISPLAY");
      ::unsetenv("WAYLAND_DISPLAY");
      return true;
    }();
    (void)kNoDesktop;
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vantorra-host-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    FileUtils::instance().setWritablePath((root_ / "data").string());
    FileUtils::instance().setConfigPath((root_ / "config").string());
  }

  void TearDown() override {
    FileUtils::instance().setWritablePath({});
    FileUtils::instance().setConfigPath({});
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  DesktopHostOptions options() {
    DesktopHostOptions o;
    o.clock = [this] { return clock_; };
    return o;
  }

 public:
  static void frame() { Director::instance().stepFrame(0); }

  // Runs frames until `done` holds, at most `seconds` of wall time.
  static bool framesUntil(const std::function<bool()>& done, double seconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      frame();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // Waits, without running a frame, until the host holds `count` answers.
  static bool answersReady(const DesktopHost& host, size_t count, double seconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (host.answersReady() < count) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  // Every regular file below a folder.
  static std::vector<std::string> filesBelow(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_regular_file(ec)) files.push_back(it->path().string());
    }
    return files;
  }

 protected:
  std::filesystem::path root_;
  double clock_ = 1000;
};

}  // namespace vantorra::test
