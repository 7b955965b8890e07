/*
 * Checks which addresses the host hands to the system's opener and how it starts it. A recording
 * launcher shows the exact arguments without opening anything, and the second test starts real
 * programs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/DesktopHost.h"
#include "host/HostFixture.h"

namespace vantorra {
namespace {

using LinkTest = test::HostFixture;

TEST_F(LinkTest, OnlyWebAddressesAreOpenedEachAsOneArgument) {
  std::vector<std::vector<std::string>> launched;
  auto o = options();
  // Returning true reports a successful start, so a false result below comes from the address
  // being refused.
  o.launcher = [&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  };
  DesktopHost host(o);
  struct Case {
    std::string url;
    bool opened;
  };
  // The scheme may be in either case, but a host name must follow the two slashes, and blanks or
  // line breaks are refused anywhere.
  const Case cases[] = {
      {"https://example.org/news?id=3&lang=en#top", true},
      {"HTTP://Example.org", true},
      {"http://127.0.0.1:8084/$(reboot);`id`|'x'", true},  // no shell ever sees it
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.org/", false},
      {"mailto:someone@example.org", false},
      {"xhttps://example.org", false},
      {" https://example.org", false},
      {"https:/example.org", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--help", false},
      {"", false},
  };
  for (const auto& c : cases) {
    // Store pages and web pages follow the same rule.
    for (bool store : {false, true}) {
      launched.clear();
      bool opened = store ? host.openStorePage(c.url) : host.openWebPage(c.url);
      EXPECT_EQ(opened, c.opened) << c.url;
      if (c.opened) {
        // The address is one argument, unchanged, so characters special to a shell stay plain
        // text.
        EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}})) << c.url;
      } else {
        EXPECT_TRUE(launched.empty()) << c.url;
      }
    }
  }
}

TEST_F(LinkTest, TheOpenerIsStartedWithoutAShellAndAMissingOneOpensNothing) {
  auto o = options();
  o.urlOpener = "true";  // takes the address, ends at once
  DesktopHost host(o);
  EXPECT_TRUE(host.openWebPage("https://example.org/"));
  frame();
  // No such program exists, so the failed start has to come back as false.
  o.urlOpener = "vantorra-no-such-opener";
  DesktopHost without(o);
  EXPECT_FALSE(without.openWebPage("https://example.org/"));
}

}  // namespace
}  // namespace vantorra
