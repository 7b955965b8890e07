/*
 * Checks how a host setting becomes the format of a server address, and which source of the host
 * wins: the override, then the stored setting, then the default.
 */
#include "core/state/ServerAddress.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/TempDir.h"

namespace vantorra {
namespace {

TEST(ServerAddressTest, SettingBecomesAnAddressFormat) {
  struct Case {
    const char* setting;
    int serverIndex;
    const char* format;
  };
  const Case cases[] = {
      {"127.0.0.1", 0, "http://127.0.0.1:8084/%s"},
      {"game.example.org", 2, "http://game.example.org:8086/%s"},
      {"  game.example.org\n", 0, "http://game.example.org:8084/%s"},
      {"https://game.example.org/", 0, "https://game.example.org:8084/%s"},
      {"HTTPS://Game.Example.org:9000/path?x=1", 1, "https://Game.Example.org:8085/%s"},
      {"http://10.1.2.3", 0, "http://10.1.2.3:8084/%s"},
      {"[::1]:7000", 0, "http://[::1]:8084/%s"},
      {"https://[2001:db8::1]/", 3, "https://[2001:db8::1]:8087/%s"},
      // Not a host: the default.
      {"", 0, "http://127.0.0.1:8084/%s"},
      {"https://", 0, "http://127.0.0.1:8084/%s"},
      {"ftp://game.example.org", 0, "http://127.0.0.1:8084/%s"},
      {"game%s.example.org", 0, "http://127.0.0.1:8084/%s"},
      {"two words", 0, "http://127.0.0.1:8084/%s"},
      {"[::1", 0, "http://127.0.0.1:8084/%s"},
  };
  for (const Case& c : cases) {
    // The scheme and host are kept, while a port or path in the setting is dropped and the port
    // becomes 8084 plus the server index: index 1 turns 9000 into 8085. The remaining %s is a
    // format placeholder, so a host that brings its own falls back to the default.
    EXPECT_EQ(serverUrlFormatFor(c.setting, c.serverIndex), c.format) << '"' << c.setting << '"';
  }
}

TEST(ServerAddressTest, OverrideWinsOverTheSetting) {
  test::TempDir dir;
  FileUtils::instance().setConfigPath(dir.path());
  UserDefault::instance().setPath(dir.file("settings.json"));
  // Nothing is stored yet in the fresh directory, so the default host applies.
  EXPECT_EQ(configuredServerUrlFormat(0), "http://127.0.0.1:8084/%s");
  UserDefault::instance().setString(kServerHostKey, "https://play.example.org");
  EXPECT_EQ(configuredServerUrlFormat(1), "https://play.example.org:8085/%s");
  setServerHostOverride("127.0.0.9");
  EXPECT_EQ(configuredServerUrlFormat(0), "http://127.0.0.9:8084/%s");
  // An empty override clears it, and the stored setting, untouched meanwhile, applies again.
  setServerHostOverride({});
  EXPECT_EQ(configuredServerUrlFormat(0), "https://play.example.org:8084/%s");
  // The FileUtils instance outlives this test, but the temporary directory does not.
  FileUtils::instance().setConfigPath({});
}

}  // namespace
}  // namespace vantorra
