// The client's own readers accept what the stand-in sends: a check apart from the hand-read
// layouts, so that one misreading cannot hide on both sides unnoticed.
#include <gtest/gtest.h>

#include <memory>

#include "StandinFixture.h"
#include "core/protocol/UserData.h"
#include "core/state/Global.h"

namespace vantorra::test {
namespace {

class ClientReadsTest : public StandinTest {};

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
    EXPECT_EQ(global->cash, 100000);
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

}  // namespace
}  // namespace vantorra::test
