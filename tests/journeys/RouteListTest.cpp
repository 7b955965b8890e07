// A player with a dozen routes runs them from the route list by touch: filters and sorts it,
// changes all routes at once, then opens one, turns it round, looks at its trend and closes it.
// The game's copy equals the server's after the changes and again after the next month's
// download.
#include <gtest/gtest.h>

#include "JourneyFixture.h"
#include "core/state/MessageIds.h"
#include "core/ui/Message.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "main/GameMain.h"
#include "main/TurnOver.h"
#include "routes/RouteDetail.h"
#include "routes/RouteList.h"
#include "routes/RouteTrend.h"
#include "routes/SetAllRoute.h"

namespace vantorra::test {
namespace {

constexpr char kRouteListButton[] = "Image/GameMain/icon_bottom_3route.png";

class RouteListJourney : public JourneyFixture {
 protected:
  bool settled() {
    return player.waitFor([&] {
      RouteList* list = hub().subScreen<RouteList>(SubScreen::RouteList);
      RouteDetail* detail = hub().subScreen<RouteDetail>(SubScreen::RouteDetail);
      return (!list || !list->setAllRoute() || list->setAllRoute()->pendingRequests() == 0) &&
             (!detail || detail->pendingRequests() == 0);
    });
  }
};

TEST_F(RouteListJourney, FilterSortChangeAllSwapTrendAndCloseAgreeWithTheServer) {
  TestPlayer p;
  p.hub = 397;  // London
  join(p);
  ASSERT_EQ(control("fill", "userid=pilot01&planes=24&routes=12"), "24` 12` fill_ok");
  ASSERT_TRUE(logIn(p));
  dismissTheCard();
  Global& g = global();
  ASSERT_EQ(g.routeCount[0], 12);

  // The list: twelve passenger routes, none with rivals.
  ASSERT_TRUE(player.tapPicture(kRouteListButton));
  ASSERT_TRUE(player.waitFor([&] { return shown<RouteList>(SubScreen::RouteList) != nullptr; }));
  RouteList& list = *shown<RouteList>(SubScreen::RouteList);
  EXPECT_EQ(list.countLabel->string(), "12 routes");
  ASSERT_TRUE(player.tapCaption("All Route"));
  EXPECT_EQ(list.itemCount, 0) << "no route has a rival";
  ASSERT_TRUE(player.tapCaption("Competition"));
  EXPECT_EQ(list.itemCount, 12);
  ASSERT_TRUE(player.tapCaption("Monopoly"));
  ASSERT_TRUE(player.tapCaption("City"));
  const int first = list.routeAtRow(0);
  ASSERT_TRUE(player.tapCaption("City"));
  EXPECT_EQ(list.routeAtRow(11), first) << "the second touch turns the list round";

  // All routes: one flight a week less and economy at its highest fare.
  ASSERT_TRUE(player.tap(list.allButton));
  ASSERT_TRUE(
      player.waitFor([&] { return list.setAllRoute() && list.setAllRoute()->opacity() == 150; }));
  SetAllRoute& all = *list.setAllRoute();
  ASSERT_TRUE(player.tapCaption("  Schedule"));
  ASSERT_TRUE(player.tap(all.steppers[SetAllRoute::kScheduleMinus - 1]));
  EXPECT_EQ(all.scheduleChange, -1);
  ASSERT_TRUE(player.tap(all.levelButtons[2]));
  ASSERT_TRUE(player.tap(all.confirmButton));
  ASSERT_TRUE(answer(MSG_SPARE_SLOTS_RETURNED));
  ASSERT_TRUE(answer(MSG_CONFIRM_CHANGE_ALL_ROUTES));
  ASSERT_TRUE(answer(MSG_REQUEST_PROCESSED));
  ASSERT_TRUE(settled());
  expectClientHoldsWhatServerHolds(p);
  ASSERT_TRUE(player.tapPicture("Image/Button/back0_btn.png"));
  ASSERT_TRUE(player.waitFor([&] { return list.setAllRoute() == nullptr; }));
  ASSERT_TRUE(player.tapPicture("Image/Button/back_btn.png"));

  // A month later, with figures: a route turned round, its trend, closed.
  playATurn(1);
  expectClientHoldsWhatServerHolds(p);
  ASSERT_TRUE(player.tapPicture(kRouteListButton));
  ASSERT_TRUE(player.waitFor([&] { return shown<RouteList>(SubScreen::RouteList) != nullptr; }));
  RouteList& again = *shown<RouteList>(SubScreen::RouteList);
  ASSERT_TRUE(player.tap(again.slotOfRow(0).labels[RouteList::kCities]));
  ASSERT_TRUE(
      player.waitFor([&] { return shown<RouteDetail>(SubScreen::RouteDetail) != nullptr; }));
  RouteDetail& detail = *shown<RouteDetail>(SubScreen::RouteDetail);
  const std::string from = detail.city0Label->string();
  ASSERT_TRUE(player.tap(detail.swapButton));
  ASSERT_TRUE(settled());
  EXPECT_EQ(detail.city1Label->string(), from);
  ASSERT_TRUE(player.tap(detail.trendButton));
  ASSERT_TRUE(player.waitFor([&] { return detail.routeTrend() != nullptr; }));
  ASSERT_TRUE(player.waitFor([&] { return detail.routeTrend()->opacity() == 150; }));
  ASSERT_TRUE(player.tapPicture("Image/Button/back0_btn.png"));
  ASSERT_TRUE(player.waitFor([&] { return detail.routeTrend() == nullptr; }));
  ASSERT_TRUE(player.tapCaption("Close Route"));
  ASSERT_TRUE(answer(MSG_CONFIRM_CLOSE_ROUTE));
  ASSERT_TRUE(answer(MSG_ROUTE_CLOSED));
  ASSERT_TRUE(player.waitFor([&] { return shown<RouteList>(SubScreen::RouteList) != nullptr; }));
  EXPECT_EQ(g.routeCount[0], 11);
  expectClientHoldsWhatServerHolds(p);

  // The next month's download holds the same.
  ASSERT_TRUE(player.tapPicture("Image/Button/back_btn.png"));
  playATurn(2);
  expectClientHoldsWhatServerHolds(p);
}

}  // namespace
}  // namespace vantorra::test
