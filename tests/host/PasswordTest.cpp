/*
 * Checks password storage where no keyring answers: a store, a read and an erase are sent, their
 * answers are held back until a frame runs, and each must come back negative within three seconds
 * without leaving a file in the writable or config folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "host/DesktopHost.h"
#include "host/HostFixture.h"

namespace vantorra {
namespace {

using PasswordTest = test::HostFixture;

TEST_F(PasswordTest, WithoutAKeyringItIsQuicklyNotRememberedAndNeverWritten) {
  auto start = std::chrono::steady_clock::now();
  std::optional<bool> stored, erased;
  bool read = false;
  std::optional<std::string> password;
  {
    DesktopHost host(options());
    host.storePassword("pilot7", "Tailwind-42", [&](bool ok) { stored = ok; });
    host.readPassword("pilot7", [&](std::optional<std::string> p) {
      read = true;
      password = std::move(p);
    });
    host.erasePassword("pilot7", [&](bool ok) { erased = ok; });
    ASSERT_TRUE(answersReady(host, 3));
    // An optional holding false still converts to true here, so even a negative answer given too
    // early fails.
    EXPECT_FALSE(stored || read || erased) << "answered outside a frame";
    frame();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_EQ(stored, false);
  EXPECT_TRUE(read);
  // Reading gives no password rather than an empty one.
  EXPECT_EQ(password, std::nullopt);
  EXPECT_EQ(erased, false);
  EXPECT_TRUE(filesBelow(FileUtils::instance().writablePath()).empty());
  EXPECT_TRUE(filesBelow(FileUtils::instance().configPath()).empty());
}

}  // namespace
}  // namespace vantorra
