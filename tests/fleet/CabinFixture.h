/*
 * Prepares the state, game server and host that cabin screen tests run against. SetUp starts the
 * server first, since the URL in the global state is built from its address, then fills in the
 * player and one aircraft model and puts the recording host under the hub. A test places its
 * screen with underHost, taps its nodes, and then checks the host's calls, the message box shown
 * or the paths the server has seen.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../main/HubScreenFixture.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "core/ui/VTLayer.h"
#include "engine/MenuItemSprite.h"
#include "fleet/CabinHost.h"
#include "fleet/SelectSeat.h"
#include "support/AppFixture.h"
#include "support/LoopbackServer.h"
#include "support/TestAddress.h"

namespace vantorra::test {

// A host of the cabin screens that records what they ask of it; its order confirmation is a
// plain screen.
class RecordingCabinHost : public VTLayer, public CabinHost {
 public:
  void NextSelectSeatFromSetClass() override { calls.push_back("NextSelectSeatFromSetClass"); }
  void CancelFromSetClass() override { calls.push_back("CancelFromSetClass"); }
  void CloseSetClass() override { calls.push_back("CloseSetClass"); }
  void CloseSelectSeat() override { calls.push_back("CloseSelectSeat"); }
  void CancelFromSelectSeat() override { calls.push_back("CancelFromSelectSeat"); }
  void NextUpgradePlaneFromSelectSeat(SelectSeat& seats) override {
    calls.push_back("NextUpgradePlaneFromSelectSeat");
    // By default the call is recorded and then handled by CabinHost's own version; with
    // ordersThroughHub set, it ends at the record.
    if (!ordersThroughHub) CabinHost::NextUpgradePlaneFromSelectSeat(seats);
  }
  void CloseUpgradePlane() override { calls.push_back("CloseUpgradePlane"); }
  void CancelFromUpgradePlane() override { calls.push_back("CancelFromUpgradePlane"); }
  std::shared_ptr<VTLayer> createOrderConfirmation() override {
    auto confirmation = std::make_shared<VTLayer>();
    confirmations.push_back(confirmation.get());
    return confirmation;
  }

  std::vector<std::string> calls;
  // Not owned: an entry dangles once the confirmation screen it points to has been released.
  std::vector<VTLayer*> confirmations;
  bool ordersThroughHub = false;
};

// A cabin screen under a recording host (the first-level screen under a recording hub), with a
// scripted game server on a loopback address of the test's own.
class CabinFixture : public HubScreenFixture {
 protected:
  static constexpr int kModel = 7;

  void SetUp() override {
    HubScreenFixture::SetUp();
    const std::string address = testAddress(3);
    server = std::make_unique<LoopbackServer>(address, kFirstServerPort);
    ASSERT_TRUE(server->ok()) << "no server at " << address;
    Global& g = global();
    g.serverUrlFormat = "http://" + address + ":" + std::to_string(kFirstServerPort) + "/%s";
    g.userId = "mina";
    g.userPassword = "secret";
    g.currentTurn = 500;
    g.aircraftModelNames[kModel] = "A330-300";
    g.planeCount[0] = 0;
    g.renovationMode = false;
    g.singlePlaneMode = false;
    g.orderIsPurchase = true;
    g.selectedModel = kModel;
    g.cabinSeatTypes = {};
    g.cabinSeatOptions = {};
    g.cabinSeatCodes = {};
    setModel(3, 100'000, 300);
    auto node = std::make_shared<RecordingCabinHost>();
    // Taken before the hub shares ownership; the pointer is good for as long as the hub keeps the
    // node.
    host = node.get();
    hub->addChild(node, 0, TAG_SCREEN_1);
  }

  void TearDown() override {
    // Undoes SetUp from the top: the box and the server go before the hub fixture beneath them.
    showMessageVC(false, false);
    server.reset();
    HubScreenFixture::TearDown();
  }

  void setModel(int classCount, int price, int maxSeats) {
    global().aircraftModels[kModel] = {.makerIndex = 0,
                                       .classCount = classCount,
                                       .price = price,
                                       .maxSeats = maxSeats,
                                       .fuelEfficiency = 3.0f,
                                       .range = 5'000,
                                       .cruiseSpeed = 0.8f};
  }

  // Returns the index of the new aircraft, which is the count before it is raised: 0 for the first
  // one after SetUp.
  int addPlane(PlaneRecord plane) {
    Global& g = global();
    const int i = g.planeCount[0]++;
    g.planes[0][i] = plane;
    return i;
  }

  // The screen under the host, with a frame run.
  template <class Screen>
  Screen& underHost(std::shared_ptr<Screen> screen) {
    Screen& raw = *screen;
    // The tag is read through raw because screen may already have been moved from; the order in
    // which arguments are evaluated is unspecified.
    host->addChild(std::move(screen), 0, raw.tag());
    frames(1);
    return raw;
  }

  void tapNode(const Node& node) {
    const Size size = node.contentSize();
    // Taps the centre, worked out in the node's own coordinates: a node of 80 x 40 is touched at
    // (40, 20) before the conversion to world space.
    tap(node.convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    frames(1);
  }

  int shownBox() const {
    Message* box = sceneMessageBox();
    return box ? box->id() : -1;
  }

  // Yes of the confirmation now shown.
  void yes() {
    // A failed assertion leaves this helper but not the calling test, which goes on to its next
    // line.
    ASSERT_NE(sceneMessageBox(), nullptr);
    frames(10);
    tapNode(*sceneMessageBox()->okButton());
  }

  // Waits first for the exact path to reach the server, then for a message box. A box that is
  // already open satisfies the second wait at once, so close earlier ones before relying on this.
  bool answered(const std::string& path) {
    return waitFor([&] {
             for (const std::string& seen : server->seenPaths())
               if (seen == path) return true;
             return false;
           }) &&
           waitFor([&] { return sceneMessageBox() != nullptr; });
  }

  std::unique_ptr<LoopbackServer> server;
  RecordingCabinHost* host = nullptr;
};

}  // namespace vantorra::test
