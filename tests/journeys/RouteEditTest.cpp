// A player changes an open route from its detail by touch: one of its aircraft for a free one,
// its schedule and economy fare, then its cabin service. After each change, and after the next
// month's download, the game holds what the server holds.
#include <gtest/gtest.h>

#include "JourneyFixture.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/RecycledList.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "main/GameMain.h"
#include "routes/OpenRoute.h"
#include "routes/RouteDetail.h"
#include "routes/RouteList.h"
#include "routes/SelectPlanes.h"
#include "routes/SelectService.h"

namespace vantorra::test {
namespace {

constexpr char kRouteListButton[] = "Image/GameMain/icon_bottom_3route.png";

class RouteEditJourney : public JourneyFixture {
 protected:
  RouteDetail* detail() { return shown<RouteDetail>(SubScreen::RouteDetail); }
  bool settled() {
    return player.waitFor([&] {
      RouteDetail* d = detail();
      return d && d->pendingRequests() == 0 && !d->selectPlanes() && !d->openRoute() &&
             !d->selectService();
    });
  }
  // A touch on the check box of a candidate row of the aircraft step.
  bool tick(SelectPlanes& step, int row) {
    RecycledList& list = *step.list();
    const Vec2 local = list.rowOrigin(row) + Vec2(20, list.rowHeight() / 2);
    return player.tapAt(list.scrollView()->container()->convertToWorldSpace(local));
  }
};

TEST_F(RouteEditJourney, AircraftScheduleFaresAndServiceChangedFromTheDetailAgreeWithTheServer) {
  TestPlayer p;
  p.hub = 397;  // London
  join(p);
  // Two routes of two aircraft each, and two aircraft free.
  ASSERT_EQ(control("fill", "userid=pilot01&planes=6&routes=2"), "6` 2` fill_ok");
  ASSERT_TRUE(logIn(p));
  dismissTheCard();
  Global& g = global();

  ASSERT_TRUE(player.tapPicture(kRouteListButton));
  ASSERT_TRUE(player.waitFor([&] { return shown<RouteList>(SubScreen::RouteList) != nullptr; }));
  RouteList& list = *shown<RouteList>(SubScreen::RouteList);
  ASSERT_EQ(list.itemCount, 2);
  ASSERT_TRUE(player.tap(list.slotOfRow(0).labels[RouteList::kCities]));
  ASSERT_TRUE(player.waitFor([&] { return detail() != nullptr; }));
  RouteDetail& d = *detail();
  const std::int32_t routeId = d.shownRouteId();

  // The aircraft: the route's first one given up for the first free one.
  ASSERT_TRUE(player.tap(d.planeEditButton));
  ASSERT_TRUE(
      player.waitFor([&] { return d.selectPlanes() && d.selectPlanes()->opacity() == 150; }));
  SelectPlanes& planes = *d.selectPlanes();
  ASSERT_GE(planes.candidates.size(), 3u) << "its two aircraft, then the free ones";
  const std::int32_t freed = g.planes[0][static_cast<std::size_t>(planes.candidates[0])].id;
  const std::int32_t taken = g.planes[0][static_cast<std::size_t>(planes.candidates[2])].id;
  ASSERT_TRUE(tick(planes, 0));
  ASSERT_TRUE(tick(planes, 2));
  EXPECT_EQ(g.routePlaneCount, 2);
  ASSERT_TRUE(player.tap(planes.backButton));
  ASSERT_TRUE(settled());
  const RouteRecord& r = g.routes[0][static_cast<std::size_t>(g.currentRoute)];
  ASSERT_EQ(r.id, routeId);
  EXPECT_EQ(r.planeIds[1], taken);
  EXPECT_NE(r.planeIds[0], freed);
  expectClientHoldsWhatServerHolds(p);

  // The schedule one flight lower, the economy fare three dollars higher.
  const std::int32_t schedule = r.schedule;
  const std::int32_t economy = r.fares[0];
  ASSERT_TRUE(player.tap(d.fareEditButton));
  ASSERT_TRUE(player.waitFor([&] { return d.openRoute() && d.openRoute()->opacity() == 150; }));
  OpenRoute& fares = *d.openRoute();
  ASSERT_TRUE(player.tap(fares.stepButtons[OpenRoute::kScheduleMinus - 1]));
  for (int k = 0; k < 3; ++k)
    ASSERT_TRUE(player.tap(fares.stepButtons[OpenRoute::kEconomyPlus - 1]));
  ASSERT_TRUE(player.tap(fares.backButton));
  ASSERT_TRUE(settled());
  EXPECT_EQ(r.schedule, schedule - 1);
  EXPECT_EQ(r.fares[0], economy + 3);
  EXPECT_EQ(d.scheduleLabel->string(), std::to_string(schedule - 1));
  expectClientHoldsWhatServerHolds(p);

  // The cabin service: the first service of the strip turned over.
  const std::int32_t services = r.cabinService;
  ASSERT_TRUE(player.tap(d.serviceEditButton));
  ASSERT_TRUE(
      player.waitFor([&] { return d.selectService() && d.selectService()->opacity() == 150; }));
  SelectService& service = *d.selectService();
  ASSERT_TRUE(player.tap(service.serviceItem(1)));
  ASSERT_TRUE(player.tap(service.backButton));
  ASSERT_TRUE(settled());
  EXPECT_EQ(r.cabinService, services ^ 0b10);
  expectClientHoldsWhatServerHolds(p);

  // The next month's download holds the same.
  ASSERT_TRUE(player.tapPicture("Image/Button/back_btn.png"));
  ASSERT_TRUE(player.waitFor([&] { return shown<RouteList>(SubScreen::RouteList) != nullptr; }));
  ASSERT_TRUE(player.tapPicture("Image/Button/back_btn.png"));
  playATurn(1);
  expectClientHoldsWhatServerHolds(p);
}

}  // namespace
}  // namespace vantorra::test
