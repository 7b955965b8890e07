/*
 * Checks the folder of downloaded company logos and the walk that finds which ranked logos are
 * still missing. A logo's file name is made from the channel and the escaped company name, and
 * storing, loading and the walk all depend on that one name. The walk keeps no state of its own:
 * it gets the last position and looks at the cache again, so an answer has to be stored before the
 * next step. Each test works in a temporary folder.
 */
#include "core/protocol/LogoCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "core/state/Global.h"
#include "engine/Image.h"
#include "support/TempDir.h"

namespace vantorra {
namespace {

// The whole picture has one colour, so any pixel read back can stand for all of them.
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
  // The folder has to be declared before the cache: members are built in the order of declaration,
  // and the cache's path is taken from it.
  test::TempDir dir;
  LogoCache cache{dir.path() + "/"};
};

TEST_F(LogoCacheTest, OneFilePerChannelAndCompany) {
  EXPECT_EQ(LogoCache::fileName(12, "Skyline"), "ch12_Skyline.png");
  EXPECT_EQ(LogoCache::fileName(12, "서울항공"), "ch12_서울항공.png");
  // The slashes and the leading dot are escaped, so the name can neither leave the folder nor
  // become a hidden file; the later dots stay as they are.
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
  // In a PNG file 8 bytes of signature, 8 of chunk length and type, 8 of width and height and 1 of
  // bit depth come first, which puts the colour type at offset 25.
  EXPECT_EQ(png[25], 2) << "colour type: RGB, no alpha";
  Image back = cache.load(12, "Sky/Sea");
  ASSERT_EQ(back.width(), 8);
  // The alpha of 128 is dropped without darkening the colour: 200, 40, 10 come back unchanged and
  // opaque.
  EXPECT_EQ(back.pixel(3, 3), (Color4B{200, 40, 10, 255}));
  EXPECT_TRUE(cache.contains(12, "Sky/Sea"));
  EXPECT_FALSE(cache.contains(13, "Sky/Sea"));
  // Nothing but the one file: the temporary one was renamed.
  auto entries = std::distance(std::filesystem::directory_iterator(dir.path()), {});
  EXPECT_EQ(entries, 1);
}

TEST_F(LogoCacheTest, OwnLogoUnderTheCompanysNameOnItsChannel) {
  auto global = std::make_unique<Global>();
  global->channel = 7;
  global->companyNames[0] = "Sky/Sea";
  EXPECT_TRUE(cache.loadOwn(*global).empty());
  ASSERT_TRUE(cache.storeOwn(*global, logo(255)));
  EXPECT_TRUE(cache.contains(7, "Sky/Sea"));
  EXPECT_EQ(cache.loadOwn(*global).width(), 8);
  // The company name is the same, but on channel 8 it leads to another file, which does not exist.
  global->channel = 8;
  EXPECT_TRUE(cache.loadOwn(*global).empty());
}

TEST_F(LogoCacheTest, AnEmptyPictureWritesNothing) {
  EXPECT_FALSE(cache.store(12, "Nordic Jet", Image()));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// One entry of a ranking list. A negative logo number stands for a custom picture that has to be
// fetched; 0 and above are built in.
struct Ranked {
  const char* company;
  std::int32_t logo;
};

// The walk as the download runs it between replies 106 and 107: each missing logo is asked for
// and its answer stored under the name of the entry asked for. Gives the entries asked for.
std::vector<RankingPosition> walkRankedLogos(const Global& global, const LogoCache& cache,
                                             const Image& answer) {
  std::vector<RankingPosition> asked;
  // Each search goes on behind the position it is given, so an entry whose answer could not be
  // stored is not asked for again.
  for (auto at = nextMissingRankedLogo(global, cache, kLogoWalkStart); at;
       at = nextMissingRankedLogo(global, cache, *at)) {
    asked.push_back(*at);
    // Three lists of a hundred entries allow at most 300 requests.
    if (asked.size() > 300) break;  // a walk that never ends
    // Storing before the next search is what makes a company listed three times be asked for once:
    // its later entries already find the file.
    cache.store(global.channel, rankedCompanyName(global, *at), answer);
  }
  return asked;
}

TEST(RankedLogoWalk, AsksForEachMissingLogoOnceInRankingOrder) {
  std::vector<Ranked> ten(10, {"Built In", 3});
  ten[4] = {"Fourth", -1};
  ten[9] = {"Ninth", -2};
  struct Case {
    const char* name;
    std::array<std::vector<Ranked>, 3> lists;
    std::array<std::int32_t, 3> counts;  // may hide stale entries
    std::vector<const char*> cached;
    bool answerIsPicture;
    std::vector<RankingPosition> asked;
  };
  // In the last case nothing gets stored, so X is asked for in list 0 and again in list 1. In the
  // case with the empty list 1, its entry is written to the table but lies beyond the count of 0
  // and must be passed over.
  const Case cases[] = {
      {"no custom logo", {{{{"A", 0}, {"B", 4}}, {}, {{"C", 199}}}}, {2, 0, 1}, {}, true, {}},
      {"one company in all three lists",
       {{{{"Sky", -1}}, {{"Sky", -1}}, {{"Sky", -1}}}},
       {1, 1, 1},
       {},
       true,
       {{0, 0}}},
      {"entries 4 and 9 of list 0", {{ten, {}, {}}}, {10, 0, 0}, {}, true, {{0, 4}, {0, 9}}},
      {"an empty list 1 is not looked into",
       {{{{"A", -1}}, {{"Stale", -1}}, {{"B", -2}}}},
       {1, 0, 1},
       {},
       true,
       {{0, 0}, {2, 0}}},
      {"cached and built-in logos are passed",
       {{{{"Cached", -1}, {"Built In", 5}, {"New", -4}}, {}, {{"Cached", -1}}}},
       {3, 0, 1},
       {"Cached"},
       true,
       {{0, 2}}},
      {"an answer that is no picture writes nothing and the walk goes on",
       {{{{"X", -1}, {"Y", -1}}, {{"X", -1}}, {}}},
       {2, 1, 0},
       {},
       false,
       {{0, 0}, {0, 1}, {1, 0}}},
  };
  for (const Case& c : cases) {
    // A fresh folder for each case keeps the files of one from counting as cached in the next.
    test::TempDir dir;
    LogoCache cache(dir.path() + "/");
    auto global = std::make_unique<Global>();
    global->channel = 12;
    for (std::size_t list = 0; list < 3; ++list) {
      global->rankingCounts[list] = c.counts[list];
      for (std::size_t e = 0; e < c.lists[list].size(); ++e) {
        global->rankingCompanyNames[list][e] = c.lists[list][e].company;
        global->rankings[list][e].logoIndex = c.lists[list][e].logo;
      }
    }
    for (const char* name : c.cached) ASSERT_TRUE(cache.store(12, name, logo(255)));
    // An empty picture stands for an answer that does not decode; storing it writes nothing.
    EXPECT_EQ(walkRankedLogos(*global, cache, c.answerIsPicture ? logo(255) : Image()), c.asked)
        << c.name;
    if (!c.answerIsPicture) {
      EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << c.name;
    }
  }
}

TEST_F(LogoCacheTest, AFileThatDoesNotDecodeIsFetchedAgain) {
  auto global = std::make_unique<Global>();
  global->channel = 12;
  global->rankingCounts = {0, 0, 1};
  global->rankingCompanyNames[2][0] = "Cargo King";
  global->rankings[2][0].logoIndex = -5;
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // search opens the file.
  std::ofstream(cache.pathFor(12, "Cargo King")) << "not a picture";
  EXPECT_EQ(nextMissingRankedLogo(*global, cache, kLogoWalkStart), (RankingPosition{2, 0}));
  // The broken file is still there, yet a search that starts from its entry moves on and finds the
  // end, so a bad file cannot hold up the walk.
  EXPECT_EQ(nextMissingRankedLogo(*global, cache, {2, 0}), std::nullopt);
  EXPECT_EQ(rankedCompanyName(*global, {2, 0}), "Cargo King");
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
  // Only the name's ampersand and percent sign are escaped; its blank is sent as it is.
  EXPECT_EQ(other.body, "userid=mina&passwd=pw&company_name=Sky%26Sea 100%25");
  EXPECT_EQ(other.tag, 1001);
}

}  // namespace
}  // namespace vantorra
