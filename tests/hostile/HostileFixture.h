#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../core/protocol/ReplyFixtures.h"
#include "core/protocol/UserData.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "core/ui/ServerRequester.h"
#include "engine/MenuItemSprite.h"
#include "support/GlobalSnapshot.h"
#include "support/PngBytes.h"
#include "support/RecordingHub.h"
#include "support/RootFixture.h"

namespace vantorra::test {

// A screen as the table opens it: the node under the hub and its request layer.
struct OpenedScreen {
  std::shared_ptr<Node> node;
  ServerRequester* requester = nullptr;
};

template <class Screen>
OpenedScreen opened(std::shared_ptr<Screen> screen) {
  ServerRequester* requester = screen.get();
  return {std::move(screen), requester};
}

// The real root scene with the airline of the hand-written download, a recording hub, and a
// scripted server that can be made to answer anything.
class HostileFixture : public RootFixture {
 protected:
  // A new root scene with the recording hub: what an earlier case started (a game entered
  // after a download, the clock) stays behind with the old one.
  void freshRoot() {
    // A download that the last case's good answer started would go on under the old root and
    // land in this case's comparison: it is let finish first.
    if (root) waitFor([&] { return root->pendingRequests() == 0; });
    startRoot();
    root->showTitleVC(0);
    ASSERT_TRUE(waitFor([&] { return root->title() == nullptr; }));
    auto node = std::make_shared<RecordingHub>();
    hub = node.get();
    root->addChild(node, 0, TAG_MAIN_SCREEN);
  }

  // The player's airline as the seven download replies describe it, written over whatever an
  // earlier case left.
  void download() {
    Global& g = global();
    g.userId = "mina";
    g.userPassword = "p&ss";
    g.channel = 12;
    g.serverUrlFormat = serverUrl();
    g.serverNow = 20240612120000;
    for (int tag = kFirstUserDataTag; tag <= kLastUserDataTag; ++tag) {
      const std::string reply = joinReply(replyTokens(userDataFixture(tag)));
      ASSERT_TRUE(applyUserData(g, tag, reply).applied) << tag;
      // A screen that downloads again after its answer gets the same airline.
      script(userDataPath(tag), reply);
    }
    script("RU_Dodove/login/logo_download.php", pngBytes(files, 200));
    script("RU_Dodove/info/get_other_company_logo.php", pngBytes(files, 90));
    script("RU_Dodove/message/get_other_company_logo2.php", pngBytes(files, 60));
    // The player's own airport.
    g.selectedCity = 250;
    g.selectedAirport = 2;
    g.messageExtraText.clear();
    g.messageYesHandler = nullptr;
  }

  void script(const std::string& path, std::string reply) {
    server->answer(path, std::move(reply));
    scripted_.insert("/" + path);
  }
  // The paths asked that nothing answers (with 404), for the message of a failure.
  std::string unscriptedPaths() const {
    std::string paths;
    for (const SeenRequest& seen : server->seen()) {
      if (!scripted_.count(seen.path)) paths += " " + seen.path;
    }
    return paths;
  }

  std::string serverUrl() const {
    return "http://" + address + ":" + std::to_string(kFirstServerPort) + "/%s";
  }

  // Every box shown in the running scene that is not on its way out, the scene's and the
  // screens' own.
  static std::vector<Message*> shownBoxes() {
    std::vector<Message*> boxes;
    std::function<void(Node&)> visit = [&](Node& node) {
      if (auto* box = dynamic_cast<Message*>(&node);
          box && !box->isClosing() && box->isVisibleInTree()) {
        boxes.push_back(box);
      }
      for (const auto& child : node.children()) visit(*child);
    };
    if (Scene* scene = Director::instance().runningScene()) visit(*scene);
    return boxes;
  }

  // Closes the box as the player does, by a touch where its button is drawn: the close button
  // of a notice or alert, Cancel of a confirmation. False when the touch did not close it.
  bool closeByTouch(Message& box) {
    frames(10);  // the fade in
    MenuItemSprite* button = box.closeButton() && box.closeButton()->isVisibleInTree()
                                 ? box.closeButton()
                                 : box.cancelButton();
    if (!button || !button->isVisibleInTree()) button = box.okButton();
    if (!button) return false;
    auto keep = box.self();
    tap(button->convertToWorldSpace(
        Vec2(button->contentSize().width / 2, button->contentSize().height / 2)));
    frames(15);
    for (Message* still : shownBoxes()) {
      if (still == &box) return false;
    }
    return true;
  }

  RecordingHub* hub = nullptr;

 private:
  std::set<std::string> scripted_;
};

}  // namespace vantorra::test
