/*
 * Opens the language choice as a running scene and checks that Global, the item that is on and the
 * settings file agree about the language. Each test seeds UserDefault or Global before calling
 * open(), because the screen takes its starting choice from them as it opens. Later changes come
 * from simulated taps, and the last test follows Next through the scene transition to the root.
 */
#include "account/SelectLanguage.h"
#include "core/state/Ids.h"
#include "core/state/MessageIds.h"
#include "core/text/Translator.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

// The key the tests seed and read back; if it differed from the one the screen uses, a seeded
// language would have no effect.
constexpr char kLanguageKey[] = "CHECK_LANGUAGE";

class SelectLanguageTest : public test::RootFixture {
 protected:
  // The language choice as the splash leaves it: the running scene.
  SelectLanguage& open() {
    auto scene = SelectLanguage::scene();
    director().replaceScene(scene);
    frames(1);
    auto* screen = scene->childByTag<SelectLanguage>(TAG_MAIN_SCREEN);
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  // The language whose item is on; -1 unless exactly one is.
  static int marked(const SelectLanguage& screen) {
    // With items 0 and 3 both on, found becomes 0 and the second hit returns -1 at once; with none
    // on, the initial -1 comes back.
    int found = -1;
    for (int language = 0; language < kLanguageCount; ++language) {
      if (screen.languageItem(language)->selectedIndex() != 1) continue;
      if (found >= 0) return -1;
      found = language;
    }
    return found;
  }
  // What the settings file holds now, read afresh.
  int storedLanguage() {
    // A second UserDefault built on the file sees only what has been written to disk, not what the
    // shared instance holds in memory. The fallback -100 marks a missing key and differs from each
    // value stored here, -1 included.
    return UserDefault(files.file("settings.json")).getInt(kLanguageKey, -100);
  }
};

TEST_F(SelectLanguageTest, FirstStartMarksEnglishStoresItAndTurnsEveryNotificationOn) {
  Global& g = global();
  // Everything starts opposite to the expected result, so a screen that left these values alone
  // would fail.
  g.language = kRussian;
  g.fontSizeAdjust = 4;
  g.pushSlotOn = g.pushAirplaneOn = g.pushAirportOn = g.pushTurnoverOn = false;
  SelectLanguage& screen = open();
  EXPECT_EQ(screen.tag(), TAG_MAIN_SCREEN);
  EXPECT_EQ(g.language, kEnglish);
  EXPECT_EQ(marked(screen), kEnglish);
  EXPECT_EQ(storedLanguage(), 0) << "written out at once";
  EXPECT_EQ(g.fontSizeAdjust, 0);
  EXPECT_TRUE(g.pushSlotOn);
  EXPECT_TRUE(g.pushAirplaneOn);
  EXPECT_TRUE(g.pushAirportOn);
  EXPECT_TRUE(g.pushTurnoverOn);
  for (int language = 0; language < kLanguageCount; ++language)
    EXPECT_EQ(screen.languageItem(language)->tag(), language);
  // Simplified Chinese stands above Japanese, 64 points apart.
  EXPECT_FLOAT_EQ(screen.languageItem(kChineseSimplified)->position().y -
                      screen.languageItem(kJapanese)->position().y,
                  64);
}

TEST_F(SelectLanguageTest, TheStoredLanguageIsMarkedWithItsAdjustment) {
  struct Case {
    int stored;
    int before;  // the language already chosen in this run
    int language;
    int adjust;
    int storedAfter;
  } cases[] = {
      {7, kEnglish, kRussian, 4, 7},  {1, kEnglish, kKorean, 3, 1},
      {5, kEnglish, kJapanese, 3, 5}, {3, kEnglish, kGerman, 0, 3},
      {8, kGerman, kEnglish, 0, 0},                                     // past the tables: English
      {42, kGerman, kEnglish, 0, 0},  {-1, kSpanish, kSpanish, 0, -1},  // negative: as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Both inputs must be in place before open(). The rows share one fixture, so each would
    // otherwise inherit the language of the row before.
    UserDefault::instance().setInt(kLanguageKey, c.stored);
    global().language = c.before;
    SelectLanguage& screen = open();
    EXPECT_EQ(global().language, c.language);
    EXPECT_EQ(marked(screen), c.language);
    EXPECT_EQ(global().fontSizeAdjust, c.adjust);
    EXPECT_EQ(storedLanguage(), c.storedAfter);
  }
}

TEST_F(SelectLanguageTest, ATapStoresTheLanguageAtOnceAndTheMarkedOneStaysMarked) {
  // Russian carries an adjustment of 4, so the 3 expected after the tap on Korean shows that the
  // tap recomputed it.
  UserDefault::instance().setInt(kLanguageKey, kRussian);
  SelectLanguage& screen = open();
  EXPECT_EQ(screen.heading()->string(), "Выбор языка");

  tap(screen.languageItem(kKorean)->position());
  EXPECT_EQ(global().language, kKorean);
  EXPECT_EQ(storedLanguage(), kKorean);
  EXPECT_EQ(global().fontSizeAdjust, 3);
  EXPECT_EQ(marked(screen), kKorean);
  EXPECT_EQ(screen.heading()->string(), "언어 선택") << "the heading speaks the marked language";

  // A toggle flips when tapped; had this second tap switched Korean off, marked() would return -1.
  tap(screen.languageItem(kKorean)->position());
  EXPECT_EQ(marked(screen), kKorean);
  EXPECT_EQ(storedLanguage(), kKorean);

  tap(screen.languageItem(kSpanish)->position());
  EXPECT_EQ(marked(screen), kSpanish);
  EXPECT_EQ(global().fontSizeAdjust, 0);
  EXPECT_EQ(storedLanguage(), kSpanish);
}

TEST_F(SelectLanguageTest, NextLeavesForTheRootInTheChosenLanguageWithTheStoredSwitches) {
  // The stored flags read inverted: true under PUSH_TURNOVER_1 gives pushTurnoverOn false, and
  // false under PUSH_SLOT_1 gives pushSlotOn true.
  UserDefault::instance().setBool("PUSH_TURNOVER_1", true);
  UserDefault::instance().setBool("PUSH_SLOT_1", false);
  SelectLanguage& screen = open();
  EXPECT_FALSE(global().pushTurnoverOn);
  EXPECT_TRUE(global().pushSlotOn);
  tap(screen.languageItem(kGerman)->position());
  tap(screen.nextButton()->position());
  EXPECT_TRUE(director().isInTransition());
  EXPECT_EQ(dynamic_cast<ViewController*>(director().runningScene()), nullptr);
  // The extra tenth of a second carries the run past the end of the transition, when the root
  // becomes the running scene.
  runFor(SelectLanguage::kTransitionSeconds + 0.1f);
  ASSERT_NE(dynamic_cast<ViewController*>(director().runningScene()), nullptr);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_EQ(Translator::instance().language(), kGerman);
  EXPECT_NE(global().messageTexts[MSG_COMMUNICATION_ERROR], "Communication Error!")
      << "the root's texts are German";
  EXPECT_FALSE(global().pushTurnoverOn);
}

}  // namespace
}  // namespace vantorra
