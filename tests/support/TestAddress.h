#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <string>

namespace vantorra::test {

// A loopback address for the running test, from its name and its process, so that tests running
// side by side, also the same test of two checkouts, each have their own game server at the
// game's fixed ports. Each kind of test keeps to its own network (127.<network>.x.y); a later
// `attempt` gives another address when one is taken.
inline std::string testAddress(int network, int attempt = 0) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name =
      std::string(info->test_suite_name()) + "." + info->name() + "#" + std::to_string(::getpid());
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  hash += static_cast<std::uint32_t>(attempt) * 7919u;
  return "127." + std::to_string(network) + "." + std::to_string(1 + hash % 250) + "." +
         std::to_string(1 + (hash >> 8) % 250);
}

}  // namespace vantorra::test
