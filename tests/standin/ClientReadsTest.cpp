// The client's own readers accept what the stand-in sends: a check apart from the hand-read
// layouts, so that one misreading cannot hide on both sides unnoticed.
#include <gtest/gtest.h>

#include <memory>

#include "StandinFixture.h"
#include "core/protocol/OtherCompany.h"
#include "core/protocol/UserData.h"
#include "core/state/Global.h"

namespace vantorra::test {
namespace {

class ClientReadsTest : public StandinTest {
 protected:
  ClientReadsTest() : StandinTest({"--control"}) {}
};

TEST_F(ClientReadsTest, DownloadOfEitherChannelApplies) {
  for (int channel : {1, 1001}) {
    TestPlayer p;
    p.id = "pilot" + std::to_string(channel);
    p.nickname = "Pilot " + std::to_string(channel);
    p.channel = channel;
    p.hub = 180;  // Hong Kong
    join(p);
    auto global = std::make_unique<Global>();
    for (int tag = kFirstUserDataTag; tag <= kLastUserDataTag; ++tag) {
      const UserDataOutcome outcome = applyUserData(*global, tag, download(p, tag));
      EXPECT_TRUE(outcome.applied) << channel << " reply " << tag << " token " << outcome.failedAt;
    }
    EXPECT_EQ(global->channel, channel);
    // January 1990 offers dearer aircraft, and the start cash pays for the dearest.
    EXPECT_EQ(global->cash, channel == 1 ? 100000 : 280896);
    EXPECT_EQ(global->credits, 100);
    EXPECT_EQ(global->hubCities[0], 180);
    EXPECT_EQ(global->myAirports[180][0].slotsHeld, 20);
    EXPECT_EQ(global->myAirports[180][0].counters, 1);
    EXPECT_EQ(global->myAirports[180][0].offices, 1);
    EXPECT_EQ(global->rankingCounts[0], 13);
    EXPECT_EQ(global->allianceCount, channel == 1001 ? 1 : 0);
    EXPECT_EQ(global->airports[180 * 3].level >= 0, true);
  }
}

// Another airline as the player sees it is that airline's own download, less what is its alone:
// the code shares, the month a route opened, the captains' names and the deliveries.
TEST_F(ClientReadsTest, AnotherAirlineReadsAsItsOwnDownloadHasIt) {
  TestPlayer viewer;
  join(viewer);
  TestPlayer rival;
  rival.id = "rival01";
  rival.nickname = "Rival";
  rival.company = "Sun Air";
  rival.code = "SUN";
  rival.hub = 397;
  rival.logo = 42;
  join(rival);
  ASSERT_EQ(control("fill", "userid=rival01&planes=4&routes=2"), "4` 2` fill_ok");
  auto own = std::make_unique<Global>();
  for (int tag = kFirstUserDataTag; tag <= kLastUserDataTag; ++tag)
    ASSERT_TRUE(applyUserData(*own, tag, download(rival, tag)).applied) << tag;

  auto seen = std::make_unique<Global>();
  for (int tag = kFirstUserDataTag; tag <= kLastUserDataTag; ++tag)
    ASSERT_TRUE(applyUserData(*seen, tag, download(viewer, tag)).applied) << tag;
  const std::string reply = post(viewer.server(), "info/get_other_company_data_4.php",
                                 viewer.login() + "&company_name=Sun Air");
  ASSERT_TRUE(applyOtherCompany(*seen, "Sun Air", reply)) << reply;
  EXPECT_EQ(seen->companyIds[1], own->companyIds[0]);
  EXPECT_EQ(seen->companyValue[1], own->companyValue[0]);
  EXPECT_EQ(seen->companyCodes[1], "SUN");
  EXPECT_EQ(seen->logoIds[1], 42);
  EXPECT_EQ(seen->hubCities[1], 397);
  EXPECT_EQ(seen->nameValues[1], own->nameValues[0]);
  EXPECT_EQ(seen->serviceIndexes[1], own->serviceIndexes[0]);
  ASSERT_EQ(seen->routeCount[1], 2);
  for (int i = 0; i < 2; ++i) {
    RouteRecord expected = own->routes[0][i];
    expected.codeShareInfo1 = expected.codeShareInfo2 = expected.openedTurn = 0;
    expected.monthlySeats = {};
    EXPECT_EQ(seen->routes[1][i], expected) << i;
    EXPECT_EQ(seen->prevTurnRoutes[1][i], own->prevTurnRoutes[0][i]) << i;
  }
  ASSERT_EQ(seen->planeCount[1], 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(seen->planes[1][i], own->planes[0][i]) << i;
  EXPECT_EQ(seen->companyNames[0], "Sky Line") << "the viewer's own slot stays";

  EXPECT_EQ(post(viewer.server(), "info/get_other_company_data_4.php",
                 viewer.login() + "&company_name=Nobody Air"),
            "no_company");
}

}  // namespace
}  // namespace vantorra::test
