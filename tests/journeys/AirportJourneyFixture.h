#pragma once

// A player of the London hub logged in on the real game against the real stand-in, past the
// month's card, with the touches the airport screens need.
#include <memory>
#include <string>

#include "JourneyFixture.h"
#include "airports/AirportVC.h"
#include "core/state/MessageIds.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "main/GameMain.h"
#include "main/TurnOver.h"

namespace vantorra::test {

class AirportJourneyFixture : public JourneyFixture {
 protected:
  void SetUp() override {
    JourneyFixture::SetUp();
    p.hub = 397;  // London
    join(p);
    ASSERT_TRUE(logIn(p));
    passTheMonthsCard();
  }

  void passTheMonthsCard() {
    if (TurnOver* card = root->turnOver()) {
      player.play(1);
      ASSERT_TRUE(player.tap(card->titleLabel));
      ASSERT_TRUE(player.waitFor([&] { return root->turnOver() == nullptr; }));
    }
  }
  // The airport place's screen, opened as the map popup's go-to-airport button opens it.
  bool viewAirport(int city, int place) {
    global().mapSelectedCity = city;
    global().mapSelectedAirport = place;
    root->gameMain()->ViewAirport();
    if (!player.waitFor([&] { return airport() != nullptr; })) return false;
    player.play(1);
    return true;
  }
  AirportVC* airport() const {
    return root->gameMain() ? root->gameMain()->subScreen<AirportVC>(SubScreen::AirportVC)
                            : nullptr;
  }
  // An airport founded on an empty place, reached as the map popup's tab of the place reaches it
  // (asking the server first): true once the notice that the building has begun is closed.
  bool foundAirport(int city, int place, const std::string& name, const std::string& code) {
    Global& g = global();
    g.selectedCity = city;
    g.selectedAirport = place;
    g.viewId = VIEW_CHECK_NEW_AIRPORT;
    root->gameMain()->changeView();
    if (!player.waitFor([&] { return player.caption("Build New Airport") != nullptr; }))
      return false;
    player.play(0.5f);
    return player.type("Airport Name :  ", name) && player.type("IATA Code  :  ", code) &&
           player.tapCaption("Build") && closeBox(MSG_CONFIRM_BUILD_AIRPORT) &&
           closeBox(MSG_AIRPORT_BUILD_STARTED);
  }
  // A tap on the box closes a notice; OK answers a question. Held weakly: the tap may free it.
  bool closeBox(int id) {
    if (!player.waitFor([&] { return sceneMessageBox() && sceneMessageBox()->id() == id; }))
      return false;
    player.play(0.5f);
    std::weak_ptr<Node> shown = sceneMessageBox()->self();
    const bool tapped = sceneMessageBox()->kind() == BOX_CONFIRM
                            ? player.tapCaption("OK")
                            : player.tap(sceneMessageBox()->textLabel());
    return tapped && player.waitFor([&] {
      std::shared_ptr<Node> still = shown.lock();
      return !still || sceneMessageBox() != still.get();
    });
  }
  // Opens a pop-up by the holding's picture and waits for its title.
  bool open(const std::string& picture, const std::string& title) {
    if (!player.tapPicture(picture)) return false;
    if (!player.waitFor([&] { return player.caption(title) != nullptr; })) return false;
    player.play(0.5f);
    return true;
  }
  bool answered() {
    return player.waitFor([&] { return airport()->pendingRequests() == 0; });
  }

  TestPlayer p;
};

}  // namespace vantorra::test
