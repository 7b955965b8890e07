#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../main/HubScreenFixture.h"
#include "core/state/Global.h"
#include "core/ui/MessageInMail.h"
#include "core/ui/PrivateMessageOwner.h"
#include "support/LoopbackServer.h"

namespace vantorra::test {

// A settings screen under a recording hub, against a scripted game server.
class SettingsFixture : public HubScreenFixture {
 protected:
  void SetUp() override {
    HubScreenFixture::SetUp();
    ASSERT_TRUE(server.ok());
    Global& g = global();
    g.serverUrlFormat = "http://127.0.0.1:" + std::to_string(server.port()) + "/%s";
    g.userId = "mina";
    g.userPassword = "secret1";
    g.channel = 1;
    g.nickname = "Mina";
    g.companyNames[0] = "Sky Line";
    g.companyCodes[0] = "SKY";
    g.cash = 1000;
    g.credits = 20;
    g.currentTurn = 100;
    g.endTurn = 479;
  }

  // The id of the box the screen shows in its own box, or -1.
  static int privateBox(const PrivateMessageOwner& owner) {
    return owner.messageBox() ? owner.messageBox()->id() : -1;
  }
  // A real touch in the middle of the node.
  void tapNode(const Node& node) {
    const Size size = node.contentSize();
    tap(node.convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
  }
  // The request bodies sent to the path.
  std::vector<std::string> bodiesTo(const std::string& path) const {
    std::vector<std::string> bodies;
    for (const SeenRequest& seen : server.seen())
      if (seen.path == "/" + path) bodies.push_back(seen.body);
    return bodies;
  }

  LoopbackServer server;
};

}  // namespace vantorra::test
