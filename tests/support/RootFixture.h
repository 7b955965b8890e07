#pragma once

#include <memory>
#include <string>

#include "support/AppFixture.h"
#include "support/LoopbackServer.h"
#include "support/TestAddress.h"

namespace vantorra::test {

// The application's root scene against a scripted game server on a loopback address of the
// test's own.
class RootFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    pointAt(testAddress(1));
    server = std::make_unique<LoopbackServer>(address, kFirstServerPort);
    ASSERT_TRUE(server->ok()) << "no server at " << address;
  }

  std::size_t requestsTo(const std::string& path) const {
    std::size_t count = 0;
    for (const std::string& seen : server->seenPaths()) count += seen == path;
    return count;
  }

  std::unique_ptr<LoopbackServer> server;
};

}  // namespace vantorra::test
