#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/state/Ids.h"
#include "core/ui/VTLayer.h"
#include "engine/MenuItemSprite.h"
#include "support/RecordingHub.h"
#include "support/RootFixture.h"

namespace vantorra::test {

// A first-level screen of the hub that hosts a fleet pop-up and records what the pop-up asks of
// it: the screens that open selling and the used market are their hosts.
template <class Host>
class RecordingHost : public VTLayer, public Host {
 public:
  std::vector<std::string> calls;
};

// A fleet screen under a recording hub on the real root scene, against a scripted server.
class FleetFixture : public RootFixture {
 protected:
  void SetUp() override {
    RootFixture::SetUp();
    startRoot();
    // The hub stands where the title was.
    root->showTitleVC(0);
    ASSERT_TRUE(waitFor([&] { return root->title() == nullptr; }));
    Global& g = global();
    g.userId = "mina";
    g.userPassword = "p&ss";
    g.serverUrlFormat = "http://" + address + ":" + std::to_string(kFirstServerPort) + "/%s";
    g.companyNames[0] = "Sky Line";
    g.cash = 100'000;
    g.companyValue[0] = 500'000;
    g.planeCount[0] = 0;
    g.listCount = 0;
    g.listPosition = 0;
    auto node = std::make_shared<RecordingHub>();
    hub = node.get();
    root->addChild(node, 0, TAG_MAIN_SCREEN);
  }

  // The host as the hub's first-level screen.
  template <class Host>
  Host& hostScreen(std::shared_ptr<Host> host) {
    Host& raw = *host;
    hub->addChild(std::move(host), 0, TAG_SCREEN_1);
    return raw;
  }

  // An own aircraft of the model, idle and owned.
  PlaneRecord& addPlane(int id, int model, std::int32_t value, std::int32_t lifespan) {
    Global& g = global();
    const auto i = static_cast<std::size_t>(g.planeCount[0]++);
    g.planes[0][i] = {.id = id,
                      .model = model,
                      .value = value,
                      .lifespan = lifespan,
                      .routeId = -1,
                      .captainFace = -1};
    g.captainNames[i] = "Captain " + std::to_string(id);
    g.planeDeliveryTimes[i] = 0;
    g.listOrder[i] = static_cast<std::int32_t>(i);
    g.listCount = g.planeCount[0];
    return g.planes[0][i];
  }

  void tapButton(Node* button) {
    tap(button->convertToWorldSpace(
        Vec2(button->contentSize().width / 2, button->contentSize().height / 2)));
    frames(1);
  }
  // OK of the confirmation now shown, which must be `id`.
  void confirm(int id) {
    ASSERT_EQ(shownBox(), id);
    ASSERT_EQ(sceneMessageBox()->kind(), BOX_CONFIRM);
    frames(10);
    tapButton(sceneMessageBox()->okButton());
  }
  // Waits for the box, then closes it by touch as the player does.
  int closeShownBox() {
    const int id = shownBox();
    if (id == 0) return 0;
    frames(10);
    tapButton(sceneMessageBox()->closeButton());
    frames(10);
    return id;
  }
  bool answered(const ServerRequester& screen) {
    return waitFor([&] { return screen.pendingRequests() == 0; });
  }
  // What was sent to the game path (as the client names it, without the leading "/").

  RecordingHub* hub = nullptr;
};

}  // namespace vantorra::test
