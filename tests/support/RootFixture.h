#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "core/ui/ServerRequester.h"
#include "engine/EditBox.h"
#include "engine/TextInputClient.h"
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

  // What endEditing gives when no box came.
  static constexpr int kNoBox = -100;
  // Ends the editing of a box as the player would: a tap in it, then Return. The id of the box
  // that the check showed (closed again), or kNoBox.
  int endEditing(EditBox& box) {
    box.beginEditing();
    box.keyPressed(keys::kReturn);
    frames(1);
    int id = sceneMessageBox() ? sceneMessageBox()->id() : kNoBox;
    showMessageVC(false, false);
    return id;
  }

  // The root on the title and the player of `user` playing channel 1 against the scripted
  // server, its clock at `now` and no turn due; the hub is entered by the caller.
  void startPlaying(const std::string& user, const std::string& password, std::int64_t now) {
    startRoot();
    root->showTitleVC(0);
    Global& g = global();
    g.userId = user;
    g.userPassword = password;
    g.channel = 1;
    g.serverUrlFormat = "http://" + address + ":" + std::to_string(kFirstServerPort) + "/%s";
    g.serverNow = now;
    g.nextTurnTime = 20300101000000;
    g.maintenanceTime = 0;
    g.currentTurn = 100;
    g.endTurn = 479;
    g.preChannel = 0;
  }

  // The requests sent to the path, in the order they came.
  std::vector<SeenRequest> sentTo(const std::string& path) const {
    std::vector<SeenRequest> sent;
    for (const SeenRequest& seen : server->seen())
      if (seen.path == "/" + path) sent.push_back(seen);
    return sent;
  }
  // Whether every request of the screen is answered within the wait.
  bool settled(ServerRequester& requester) {
    return waitFor([&] { return requester.pendingRequests() == 0; });
  }

  std::size_t requestsTo(const std::string& path) const {
    std::size_t count = 0;
    for (const std::string& seen : server->seenPaths()) count += seen == path;
    return count;
  }

  std::unique_ptr<LoopbackServer> server;
};

}  // namespace vantorra::test
