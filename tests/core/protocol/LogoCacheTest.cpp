#include "core/protocol/LogoCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/state/Global.h"
#include "engine/Image.h"
#include "support/TempDir.h"

namespace vantorra {
namespace {

Image logo(std::uint8_t alpha) {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < 8 * 8; ++i) pixels.insert(pixels.end(), {200, 40, 10, alpha});
  return Image(8, 8, std::move(pixels));
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class LogoCacheTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  LogoCache cache{dir.path() + "/"};
};

TEST_F(LogoCacheTest, OneFilePerChannelAndCompany) {
  EXPECT_EQ(LogoCache::fileName(12, "Skyline"), "ch12_Skyline.png");
  EXPECT_EQ(LogoCache::fileName(12, "서울항공"), "ch12_서울항공.png");
  EXPECT_EQ(LogoCache::fileName(3, "../../x"), "ch3_%2E.%2F..%2Fx.png");
  EXPECT_EQ(LogoCache::fileName(3, ""), "ch3_%.png");
  EXPECT_EQ(cache.pathFor(12, "Skyline"), dir.path() + "/ch12_Skyline.png");
  // Channel 1 with "2_x" and channel 12 with "x" stay apart.
  EXPECT_NE(LogoCache::fileName(1, "2_x"), LogoCache::fileName(12, "x"));
}

TEST_F(LogoCacheTest, StoredWithoutAlphaAndReadBack) {
  EXPECT_FALSE(cache.contains(12, "Sky/Sea"));
  ASSERT_TRUE(cache.store(12, "Sky/Sea", logo(128)));
  std::string png = fileBytes(dir.file("ch12_Sky%2FSea.png"));
  ASSERT_GT(png.size(), 26u);
  EXPECT_EQ(png[25], 2) << "colour type: RGB, no alpha";
  Image back = cache.load(12, "Sky/Sea");
  ASSERT_EQ(back.width(), 8);
  EXPECT_EQ(back.pixel(3, 3), (Color4B{200, 40, 10, 255}));
  EXPECT_TRUE(cache.contains(12, "Sky/Sea"));
  EXPECT_FALSE(cache.contains(13, "Sky/Sea"));
  // Nothing but the one file: the temporary one was renamed.
  auto entries = std::distance(std::filesystem::directory_iterator(dir.path()), {});
  EXPECT_EQ(entries, 1);
}

TEST_F(LogoCacheTest, AnEmptyPictureWritesNothing) {
  EXPECT_FALSE(cache.store(12, "Nordic Jet", Image()));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(LogoCacheTest, MissingRankedLogosInRankingOrderEachOnce) {
  auto global = std::make_unique<Global>();
  global->channel = 12;
  struct Entry {
    const char* company;
    std::int32_t logo;
  };
  const std::vector<Entry> lists[3] = {
      {{"Skyline Air", -1}, {"Pacific Wings", 4}, {"Nordic Jet", -3}, {"Cached Co", -2}},
      {},
      {{"Nordic Jet", -3}, {"Cargo King", -5}, {"Skyline Air", -1}},
  };
  for (std::size_t list = 0; list < 3; ++list) {
    global->rankingCounts[list] = static_cast<std::int32_t>(lists[list].size());
    for (std::size_t e = 0; e < lists[list].size(); ++e) {
      global->rankingCompanyNames[list][e] = lists[list][e].company;
      global->rankings[list][e].logoIndex = lists[list][e].logo;
    }
  }
  ASSERT_TRUE(cache.store(12, "Cached Co", logo(255)));
  // A file that does not decode is fetched again.
  std::ofstream(cache.pathFor(12, "Cargo King")) << "not a picture";
  EXPECT_EQ(missingRankedLogos(*global, cache),
            (std::vector<std::string>{"Skyline Air", "Nordic Jet", "Cargo King"}));
  global->rankingCounts = {0, 0, 0};
  EXPECT_TRUE(missingRankedLogos(*global, cache).empty());
}

TEST_F(LogoCacheTest, LogoRequests) {
  auto global = std::make_unique<Global>();
  global->userId = "mina";
  global->userPassword = "pw";
  Request own = ownLogoRequest(*global);
  EXPECT_EQ(own.path, "RU_Dodove/login/logo_download.php");
  EXPECT_EQ(own.body, "userid=mina&passwd=pw");
  EXPECT_EQ(own.tag, 1000);
  EXPECT_TRUE(own.wantsPicture());
  Request other = otherCompanyLogoRequest(*global, "Sky&Sea 100%");
  EXPECT_EQ(other.path, "RU_Dodove/info/get_other_company_logo.php");
  EXPECT_EQ(other.body, "userid=mina&passwd=pw&company_name=Sky%26Sea 100%25");
  EXPECT_EQ(other.tag, 1001);
}

}  // namespace
}  // namespace vantorra
