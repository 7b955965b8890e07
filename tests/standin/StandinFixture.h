#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "standin/Database.h"
#include "support/StandinClient.h"

namespace vantorra::test {

// The real stand-in in a data folder of the test's own, spoken to as the game would.
class StandinTest : public ::testing::Test, protected StandinHolder, protected StandinClient {
 protected:
  explicit StandinTest(std::vector<std::string> arguments = {})
      : StandinHolder(std::move(arguments)), StandinClient(standin) {}

  void SetUp() override { ASSERT_TRUE(standin.start()) << "the stand-in did not start"; }
  void TearDown() override {
    if (standin.running()) {
      EXPECT_EQ(standin.stop(), 0) << "the stand-in did not end cleanly";
    }
  }
};

}  // namespace vantorra::test
