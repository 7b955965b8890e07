// Every file the fuzzers kept, findings and seeds alike, read again by the same entry point.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Entries.h"

namespace vantorra::fuzz {
namespace {

// Runs once for each fuzz target, with the target as its parameter.
class CorpusTest : public ::testing::TestWithParam<Target> {};

TEST_P(CorpusTest, EveryKeptInputHolds) {
  const std::filesystem::path folder =
      std::filesystem::path(VANTORRA_FUZZ_CORPUS) / std::string(GetParam().name);
  // Checked first, because iterating over a missing folder would throw.
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int files = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(file.path(), std::ios::binary);
    // The empty braces are the end-of-stream iterator, so the whole file is read byte for byte.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(GetParam().entry(bytes)) << file.path();
    ++files;
  }
  // Without this, an empty folder would pass having tested nothing.
  EXPECT_GT(files, 0) << "no seeds in " << folder;
}

// Names each instance after its target, so a failure shows which one it was.
INSTANTIATE_TEST_SUITE_P(Targets, CorpusTest, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantorra::fuzz
