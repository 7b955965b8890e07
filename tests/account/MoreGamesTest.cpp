/*
 * Checks the promotion of other games in three layers: the helpers that read and compare version
 * lists, the panel that shows the entries found on disk, and the updater that fetches new ones.
 * The updater and the panel meet in the writable folder and in the stored settings: one leaves
 * files, a count of new entries and dates, and the other reads them when it is created. The files
 * must therefore be in place before MoreGames::create.
 */
#include "account/MoreGames.h"

#include "SettingsFixture.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"

namespace vantorra {
namespace {

// The first number of a version list says how many follow. A shorter list gives what is there, and
// a number that can't be read becomes -1 and keeps its place, so later entries aren't shifted.
TEST(PromotionFilesTest, VersionsDifferencesAndDates) {
  EXPECT_EQ(readPromotionVersions("3` 4` 5` 6"), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(readPromotionVersions("3` 4"), (std::vector<int>{4})) << "as many as there are";
  EXPECT_EQ(readPromotionVersions("2` x` 7"), (std::vector<int>{-1, 7}));
  EXPECT_TRUE(readPromotionVersions("").empty());
  EXPECT_TRUE(readPromotionVersions("none").empty());
  std::string many = "500";
  for (int i = 0; i < 500; ++i) many += "` 1";
  // Of 500 announced and present, 100 are kept.
  EXPECT_EQ(readPromotionVersions(many).size(), 100u);

  EXPECT_EQ(firstDifferingEntry({1, 1}, {1, 1}, 0), -1);
  EXPECT_EQ(firstDifferingEntry({1, 1}, {1, 2}, 0), 1);
  EXPECT_EQ(firstDifferingEntry({1}, {1, 1, 1}, 0), 1) << "a new entry differs";
  // The last argument is where the search starts: entry 0 differs but is skipped, entry 1 is
  // equal, so the answer is 2.
  EXPECT_EQ(firstDifferingEntry({2, 1, 2}, {1, 1, 1}, 1), 2);
  EXPECT_EQ(promotionDate(0).size(), 24u);
}

class MoreGamesTest : public test::SettingsFixture {
 protected:
  // UserDefault is one instance for the whole process, so the keys these tests set are removed
  // before they reach the next one.
  void TearDown() override {
    UserDefault& settings = UserDefault::instance();
    for (const char* key :
         {kNewGameCountKey, kNewGameDateKey, kAdUpdateDateKey, MoreGameUpdate::kServerKey}) {
      settings.remove(key);
    }
    SettingsFixture::TearDown();
  }
  // Entries 0..count-1 in the writable folder, each picture a plain square.
  void writeEntries(int count) {
    // Builds the list while the files are written: three entries give "3` 1` 1` 1".
    std::string version = std::to_string(count);
    for (int n = 0; n < count; ++n) {
      version += "` 1";
      // The shade grows by 60 per entry, 40, 100, 160 and 220, so it fits a byte for up to four
      // entries.
      Image square(100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 40 + 60 * n));
      ASSERT_TRUE(square.savePng(files.file("icon" + std::to_string(n) + ".png")));
      ASSERT_TRUE(square.savePng(files.file("ad_image" + std::to_string(n) + ".jpg")));
      ASSERT_TRUE(
          FileUtils::writeFileAtomically(files.file("app_name" + std::to_string(n) + ".txt"),
                                         "Game " + std::to_string(n) + "` About it` link"));
    }
    ASSERT_TRUE(FileUtils::writeFileAtomically(files.file("version.txt"), version));
  }
};

// Slots run from the newest entry to the oldest: with three entries, slot 0 holds entry 2 and slot
// 1 holds entry 1. The stored count of 1 makes just entry 2 new.
TEST_F(MoreGamesTest, TheNewestComesFirstAndOnlyNewEntriesBlink) {
  writeEntries(3);
  UserDefault::instance().setInt(kNewGameCountKey, 1);
  auto games = MoreGames::create();
  ASSERT_NE(games, nullptr);
  EXPECT_EQ(games->entryCount(), 3);
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(games->slot(s)->isVisible()) << s;
  EXPECT_FALSE(games->slot(3)->isVisible());
  EXPECT_FALSE(games->slot(3)->isEnabled());
  EXPECT_EQ(games->shownEntry(), 2);
  EXPECT_EQ(games->titleLabel()->string(), "Game 2");
  EXPECT_EQ(games->descriptionLabel()->string(), "About it");
  EXPECT_TRUE(games->blinking());
  games->selectIcon(1);  // the second from the left: entry 1
  EXPECT_EQ(games->shownEntry(), 1);
  EXPECT_FALSE(games->blinking());
  EXPECT_FALSE(games->newMark()->isVisible());
}

// This test writes no entries, so the single one shown comes with the game.
TEST_F(MoreGamesTest, TheGamesOwnEntryIsAllThatIsBundled) {
  auto games = MoreGames::create();
  ASSERT_NE(games, nullptr);
  EXPECT_EQ(games->entryCount(), 1);
  EXPECT_EQ(games->titleLabel()->string(), "Vantorra Online");
  EXPECT_FALSE(games->blinking());
}

TEST_F(MoreGamesTest, TheUpdateFetchesWhatChangedAndWritesTheVersionsLast) {
  // The server's paths stand under the scripted prefix of the loopback server.
  UserDefault::instance().setString(
      MoreGameUpdate::kServerKey,
      "http://127.0.0.1:" + std::to_string(server.port()) + "/RU_Dodove/");
  Image square(100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 200));
  // Saved and read back just to obtain PNG bytes the server can answer with.
  ASSERT_TRUE(square.savePng(files.file("probe.png")));
  std::string png;
  ASSERT_TRUE(FileUtils::instance().readFile(files.file("probe.png"), png));
  // Entry 0 at version 1 equals what is held already, while entry 1 is new, so the three files of
  // entry 1 are the ones requested.
  server.answer("RU_Dodove/moregames/version.txt", "2` 1` 3");
  server.answer("RU_Dodove/moregames/ad_image1.jpg", png);
  server.answer("RU_Dodove/moregames/app_name1.txt", "Harbour Lights` Ships by night` link");
  server.answer("RU_Dodove/moregames/icon1.png", png);
  // The clock is passed in and stands at zero, so the stored dates can be compared with
  // promotionDate(0).
  auto update = std::make_shared<MoreGameUpdate>([] { return std::time_t{0}; });
  update->Download();
  ASSERT_TRUE(waitFor([&] { return update->state() == MoreGameUpdate::kDone; }));
  frames(2);
  EXPECT_EQ(server.seenPaths(),
            (std::vector<std::string>{
                "RU_Dodove/moregames/version.txt", "RU_Dodove/moregames/ad_image1.jpg",
                "RU_Dodove/moregames/app_name1.txt", "RU_Dodove/moregames/icon1.png"}));
  UserDefault& settings = UserDefault::instance();
  EXPECT_EQ(settings.getInt(kNewGameCountKey), 1);
  EXPECT_EQ(settings.getString(kNewGameDateKey), promotionDate(0));
  EXPECT_EQ(settings.getString(kAdUpdateDateKey), promotionDate(0));
  EXPECT_EQ(readPromotionFile("version.txt"), "2` 1` 3");
  auto games = MoreGames::create();
  EXPECT_EQ(games->entryCount(), 2);
  EXPECT_EQ(games->titleLabel()->string(), "Harbour Lights");
  EXPECT_TRUE(games->blinking());

  // Nothing differs: only the versions again.
  settings.remove(kAdUpdateDateKey);
  auto again = std::make_shared<MoreGameUpdate>([] { return std::time_t{0}; });
  again->Download();
  ASSERT_TRUE(waitFor([&] { return again->state() == MoreGameUpdate::kDone; }));
  frames(2);
  // Four requests of the first run and one for the versions.
  EXPECT_EQ(server.seenPaths().size(), 5u);
  EXPECT_EQ(settings.getString(kAdUpdateDateKey), promotionDate(0));
}

}  // namespace
}  // namespace vantorra
