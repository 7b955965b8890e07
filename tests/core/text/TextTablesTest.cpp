/*
 * Checks the game's text tables in all languages against the compiled catalogues: which entries
 * are filled, which placeholders they hold, and how fillTextTables copies them into a Global. The
 * table functions return text in the language the shared Translator is set to at the time of the
 * call, so tests fetch the tables after choosing a language. While the fixture's reporter is
 * installed, a missing translation fails the running test by itself.
 */
#include "core/text/TextTables.h"

#include <fmt/printf.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CatalogueCheck.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Language.h"
#include "core/text/Translator.h"
#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"
#include "support/TempDir.h"

namespace vantorra {
namespace {

using textcheck::placeholders;

// Both ends are included, so range(0, 3) has four members; the exceptions are left out.
std::set<int> range(int first, int last, std::set<int> except = {}) {
  std::set<int> out;
  for (int i = first; i <= last; ++i)
    if (!except.count(i)) out.insert(i);
  return out;
}

// Collects the indices of the non-empty entries, so a comparison shows both a gap and an entry
// filled by mistake.
template <std::size_t N>
std::set<int> filled(const std::array<std::string, N>& table) {
  std::set<int> out;
  for (std::size_t i = 0; i < N; ++i)
    if (!table[i].empty()) out.insert(static_cast<int>(i));
  return out;
}

// Runs a check in each of the eight languages, from the compiled catalogues; nothing may be
// missing in any of them.
class TextTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils::instance().setSearchPaths({VANTORRA_BUILT_RESOURCES});
    previous_ = setMissingReporter(
        [](Missing, const std::string& what) { ADD_FAILURE() << "missing translation: " << what; });
  }
  // Translator is shared by the whole process, so a language left set would carry over into the
  // next test.
  void TearDown() override {
    Translator::instance().setLanguage(kEnglish);
    setMissingReporter(previous_);
  }
  // The ASSERT leaves this function at the first language that fails to load, which skips the
  // remaining ones, but the calling test goes on after the call. The trace adds the language code
  // to failures inside check.
  template <typename F>
  void inEveryLanguage(F check) {
    for (int language = 0; language < kLanguageCount; ++language) {
      SCOPED_TRACE(languageCode(language));
      ASSERT_TRUE(Translator::instance().setLanguage(language));
      check();
    }
  }

  std::function<void(Missing, const std::string&)> previous_;
};

TEST_F(TextTablesTest, EveryLanguageFillsTheSameEntries) {
  inEveryLanguage([] {
    // 164 lies in the span and among the exceptions, so the last filled message is 163 and the one
    // after it must stay empty.
    EXPECT_EQ(filled(messageTexts()), range(0, 164, {28, 29, 81, 82, 83, 84, 85, 161, 164}));
    EXPECT_EQ(filled(newsTitles()), range(0, 15));
    EXPECT_EQ(filled(newsFormats()), range(0, 15, {3}));
    EXPECT_EQ(filled(alarmFormats()), (std::set<int>{0, 1, 2, 3, 4, 5, 7, 8, 10, 12}));
    EXPECT_EQ(filled(pushMessageFormats()), range(0, 3));
    EXPECT_EQ(filled(helpTexts()), range(0, 14));
    EXPECT_EQ(filled(tutorialTexts()), range(0, 45));
  });
}

// What the callers pass: every language's text takes the same arguments in the same order.
TEST_F(TextTablesTest, EveryLanguageKeepsThePlaceholders) {
  using List = std::vector<std::string>;
  const List none, text{"%s"}, two{"%s", "%s"}, three{"%s", "%s", "%s"},
      event{"%s", "%s", "%s", "%d"};
  // These messages take exactly one "%s"; the others, apart from the two skipped below, must have
  // no placeholder.
  const std::set<int> messagesWithText{MSG_CONFIRM_UPDATE_APP,   MSG_CONFIRM_CREDIT_COST,
                                       MSG_OS_VERSION_TOO_OLD,   MSG_ENTERING_CHANNEL,
                                       MSG_CONFIRM_SELL_AIRPORT, MSG_CONFIRM_BUY_AIRPORT,
                                       MSG_AIRPORT_BOUGHT,       MSG_RENOVATION_DONE_WITH_TEXT};
  // Indexed by news kind. Kind 3 has no text at all, so it has no placeholders; kinds 4 to 7 take
  // three texts and then a number.
  const std::vector<List> news{text, text, text, none, event, event, event, event,
                               none, none, none, none, two,   two,   two,   text};
  // Indexed by alarm kind. "none" covers both empty entries such as 6 and filled ones without
  // arguments such as 10 and 12.
  const std::vector<List> alarms{text,  text, text, text, text, text, none, three,
                                 three, none, none, none, none, none, none};
  const std::vector<List> pushes{two, text, two, none};

  inEveryLanguage([&] {
    auto messages = messageTexts();
    for (int id = 0; id < static_cast<int>(kMessageCount); ++id) {
      if (id == MSG_LEASE_LIMIT || id == MSG_CONFIRM_SELL_BUSINESS) continue;  // a plain "%"
      EXPECT_EQ(placeholders(messages[id]), messagesWithText.count(id) ? text : none)
          << "message " << id;
    }
    auto newsFormat = newsFormats();
    for (std::size_t kind = 0; kind < news.size(); ++kind)
      EXPECT_EQ(placeholders(newsFormat[kind]), news[kind]) << "news " << kind;
    auto alarm = alarmFormats();
    for (std::size_t kind = 0; kind < alarms.size(); ++kind)
      EXPECT_EQ(placeholders(alarm[kind]), alarms[kind]) << "alarm " << kind;
    auto push = pushMessageFormats();
    for (std::size_t entry = 0; entry < pushes.size(); ++entry)
      EXPECT_EQ(placeholders(push[entry]), pushes[entry]) << "notification " << entry;
    auto tutorial = tutorialTexts();
    for (int step = 0; step < static_cast<int>(kTutorialSteps); ++step) {
      // Step 0 takes a number, steps 17, 33 and 35 a text, and the rest nothing.
      List want = step == 0 ? List{"%d"} : (step == 17 || step == 33 || step == 35) ? text : none;
      EXPECT_EQ(placeholders(tutorial[step]), want) << "tutorial step " << step;
    }
    // A message box fills message 14 with the version it was given.
    std::string update = fmt::sprintf(messages[MSG_CONFIRM_UPDATE_APP], "7.1.2");
    // The "V" is part of the message and stands directly before the placeholder. Finding no "%"
    // afterwards shows that the one argument filled the whole format.
    EXPECT_NE(update.find("V7.1.2"), std::string::npos) << update;
    EXPECT_EQ(update.find('%'), std::string::npos) << update;
  });
}

// Their "%" is a percent sign: shown as it is, and never checked as a placeholder.
TEST_F(TextTablesTest, MessagesWithAPercentSignAreNotFormats) {
  const int plain[] = {MSG_LEASE_LIMIT, MSG_CONFIRM_SELL_BUSINESS};
  for (int id : plain) EXPECT_FALSE(messageTakesText(id)) << id;
  // Covers both answers in one loop: true is expected for the first two ids and false for
  // MSG_COMMUNICATION_ERROR.
  for (int id : {MSG_CONFIRM_CREDIT_COST, MSG_RENOVATION_DONE_WITH_TEXT, MSG_COMMUNICATION_ERROR})
    EXPECT_EQ(messageTakesText(id), id != MSG_COMMUNICATION_ERROR) << id;
  inEveryLanguage([&] {
    auto messages = messageTexts();
    for (int id : plain) EXPECT_NE(messages[id].find('%'), std::string::npos) << id;
  });

  std::vector<std::string> problems;
  auto extracted = textcheck::readCatalogueFile(VANTORRA_TEMPLATES "/core.pot", problems);
  ASSERT_TRUE(extracted) << problems.front();
  // The loop above leaves the last language set. Entries in the template are identified by their
  // English text, so the messages have to be fetched in English to match.
  Translator::instance().setLanguage(kEnglish);
  auto english = messageTexts();
  int seen = 0;
  for (const auto& entry : extracted->entries) {
    if (entry.english == english[MSG_LEASE_LIMIT] ||
        entry.english == english[MSG_CONFIRM_SELL_BUSINESS]) {
      EXPECT_FALSE(entry.cFormat) << entry.english;
      // Without the count, the test would also pass if neither message were found in the template.
      ++seen;
    }
  }
  EXPECT_EQ(seen, 2);
}

TEST_F(TextTablesTest, TextsFitTheirBuffersAndRepeatWhereTheTutorialDoes) {
  inEveryLanguage([] {
    // size() counts UTF-8 bytes, not characters, so Japanese or Russian text reaches the limit
    // sooner. Staying below 1024 leaves one byte for a terminator.
    for (const auto& text : messageTexts()) EXPECT_LT(text.size(), 1024u) << text;
    for (const auto& text : pushMessageFormats()) EXPECT_LT(text.size(), 1024u) << text;
    auto tutorial = tutorialTexts();
    EXPECT_EQ(tutorial[18], tutorial[23]);
    EXPECT_EQ(tutorial[34], tutorial[36]);
  });
  Translator::instance().setLanguage(kEnglish);
  EXPECT_EQ(messageTexts()[MSG_COMMUNICATION_ERROR], "Communication Error!");
  // rfind with position 0 can only match at the start, so this is a prefix test. The apostrophe is
  // the typographic one and has to match byte for byte.
  EXPECT_EQ(helpTexts()[4].rfind("The customers’ satisfaction towards your airplanes", 0), 0u);
  EXPECT_EQ(pushMessageFormats()[3], "Turnover has been completed.");
}

// The start's text step puts every table into the shared state in the language stored there, and
// makes that language the one every later lookup uses.
TEST_F(TextTablesTest, TextStepFillsTheSharedStateInTheChosenLanguage) {
  struct Case {
    int language;
    const char* communicationError;
    const char* oilPriceShock;
    const char* march;
    const char* oceania;
  };
  const Case cases[] = {
      {kEnglish, "Communication Error!", "Oil Price Shock", "Mar", "Oceania"},
      {kGerman, "Verbindungsfehler!", "Ölpreisschock", "Marz", "Ozeanien"},
      {kJapanese, "通信エラーが発生しました！", "オイルショック", "3月", "オセアニア"},
      {kRussian, "Ошибка связи!", "Нефтяной шок", "Мар", "Австралия и Океания"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(languageCode(c.language));
    // Starts from English so that the other cases show fillTextTables switching the Translator to
    // g->language by itself.
    Translator::instance().setLanguage(kEnglish);
    auto g = std::make_unique<Global>();
    g->language = c.language;
    ASSERT_TRUE(fillTextTables(*g));
    EXPECT_EQ(Translator::instance().language(), c.language);

    EXPECT_EQ(g->messageTexts[MSG_COMMUNICATION_ERROR], c.communicationError);
    EXPECT_EQ(g->newsTitles[8], c.oilPriceShock);
    EXPECT_EQ(g->monthNames[2], c.march);
    EXPECT_EQ(g->areaNames[5], c.oceania);
    // Every table whole, in that language.
    EXPECT_EQ(g->messageTexts, messageTexts());
    // The right-hand sides are fetched now, and they match because fillTextTables has left the
    // Translator in the case's language.
    EXPECT_EQ(g->newsTitles, newsTitles());
    EXPECT_EQ(g->newsFormats, newsFormats());
    EXPECT_EQ(g->alarmFormats, alarmFormats());
    EXPECT_EQ(g->pushMessageFormats, pushMessageFormats());
    EXPECT_EQ(g->helpTexts, helpTexts());
    EXPECT_EQ(g->tutorialTexts, tutorialTexts());
    EXPECT_EQ(g->areaNames, areaNames());
    EXPECT_EQ(g->monthNames, monthNames());
    EXPECT_TRUE(g->messageTexts[28].empty() && g->newsFormats[3].empty());
    EXPECT_TRUE(g->alarmFormats[6].empty() && g->helpTexts[15].empty());
    EXPECT_FALSE(g->pushMessageFormats[3].empty());
    // The table has more slots than there are notifications; those from 4 on must stay empty.
    for (std::size_t entry = 4; entry < kPushMessageCount; ++entry)
      EXPECT_TRUE(g->pushMessageFormats[entry].empty()) << entry;
  }
}

TEST_F(TextTablesTest, TextStepWithoutCataloguesFillsEnglish) {
  test::TempDir empty;
  FileUtils::instance().setSearchPaths({empty.path()});
  std::vector<std::string> missing;
  // Replaces the fixture's reporter, which would turn each expected report into a failure.
  // TearDown still restores the one saved in SetUp.
  setMissingReporter([&](Missing, const std::string& what) { missing.push_back(what); });
  auto g = std::make_unique<Global>();
  g->language = kKorean;
  // The false result tells that the language could not be loaded, yet the tables are filled with
  // the English texts, so the state is usable either way.
  EXPECT_FALSE(fillTextTables(*g));
  EXPECT_FALSE(missing.empty());
  EXPECT_EQ(g->messageTexts[MSG_COMMUNICATION_ERROR], "Communication Error!");
  EXPECT_EQ(g->monthNames[4], "May");
}

}  // namespace
}  // namespace vantorra
