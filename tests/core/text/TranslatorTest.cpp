/*
 * Checks that text comes out in the chosen language and that gaps in a catalogue fall back to
 * English and are reported. The fixture points file lookup at the built resources and gathers each
 * report in a list, which the tests read after switching language and asking for texts.
 * Translator, search paths and reporter are shared by the whole process: language and reporter are
 * put back after each test, and the search paths are set anew before each one.
 */
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/state/MessageIds.h"
#include "core/text/Language.h"
#include "core/text/TextTables.h"
#include "core/text/Translate.h"
#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"
#include "support/TempDir.h"

namespace vantorra {
namespace {

// Reads the catalogues the build compiled, and collects what goes missing.
class TranslatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils::instance().setSearchPaths({VANTORRA_BUILT_RESOURCES});
    // The call hands back the reporter it replaces. The lambda holds this fixture's pointer, so it
    // has to be swapped out again before the fixture is destroyed.
    previous_ = setMissingReporter([this](Missing kind, const std::string& what) {
      missing_.push_back({kind, what});
    });
  }
  void TearDown() override {
    // Done while the fixture's reporter is still installed, so a report made by the switch would
    // land in missing_ and not in the restored reporter.
    Translator::instance().setLanguage(kEnglish);
    setMissingReporter(previous_);
  }

  std::vector<std::pair<Missing, std::string>> missing_;
  std::function<void(Missing, const std::string&)> previous_;
};

// The catalogue of each index is that language's, whatever the process locale says.
TEST_F(TranslatorTest, EveryLanguageLoadsWhateverTheLocale) {
  struct Case {
    int language;
    const char* communicationError;
  };
  const std::array<Case, kLanguageCount> cases{{
      {kEnglish, "Communication Error!"},
      {kKorean, "통신 오류가 발생했습니다!"},
      {kSpanish, "¡Error de comunicación!"},
      {kGerman, "Verbindungsfehler!"},
      {kChineseTraditional, "通訊錯誤！"},
      {kJapanese, "通信エラーが発生しました！"},
      {kChineseSimplified, "通信错误！"},
      {kRussian, "Ошибка связи!"},
  }};
  // Turkish is none of the languages in the table, so a catalogue chosen by the environment would
  // fail the comparisons. Setting variables alone does not change the C locale, hence the
  // setlocale call after them.
  for (const char* variable : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
    ::setenv(variable, "tr_TR.ISO-8859-9", 1);
  std::setlocale(LC_ALL, "");
  for (const auto& c : cases) {
    SCOPED_TRACE(languageCode(c.language));
    EXPECT_TRUE(Translator::instance().setLanguage(c.language));
    EXPECT_EQ(messageTexts()[MSG_COMMUNICATION_ERROR], c.communicationError);
  }
  for (const char* variable : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) ::unsetenv(variable);
  std::setlocale(LC_ALL, "C");
  // The streamed part is evaluated only when the check fails, so front() is not reached on an
  // empty list.
  EXPECT_TRUE(missing_.empty()) << missing_.front().second;
}

TEST_F(TranslatorTest, MissingTextIsReportedAndShownInEnglish) {
  Catalogue german;
  // The entry for "May" is deliberately odd: if the month lookup fell back to the entry without
  // context, "Mai?" would show up below.
  german.add("", "Fuel", "Treibstoff");
  german.add("", "May", "Mai?");
  Translator::instance().setLanguage(kGerman, german);

  EXPECT_EQ(tr("Fuel"), "Treibstoff");
  EXPECT_EQ(tr("Not translated"), "Not translated");
  // The month needs its own entry: the same word without context is another text.
  EXPECT_EQ(trc("month", "May"), "May");
  // "Fuel" is found and adds nothing, so two reports remain, in the order of the calls. The
  // assertion stops the test before the indexing below could run past the end.
  ASSERT_EQ(missing_.size(), 2u);
  EXPECT_EQ(missing_[0], (std::pair{Missing::kTranslation, std::string("Not translated")}));
  EXPECT_EQ(missing_[1].first, Missing::kTranslation);
  EXPECT_NE(missing_[1].second.find("May"), std::string::npos);

  // English is never looked up.
  missing_.clear();
  Translator::instance().setLanguage(kEnglish);
  EXPECT_EQ(tr("Not translated"), "Not translated");
  EXPECT_TRUE(missing_.empty());
}

TEST_F(TranslatorTest, LanguageWithoutCataloguesIsReported) {
  test::TempDir empty;
  // Replaces the fixture's path, so no compiled catalogue can be found.
  FileUtils::instance().setSearchPaths({empty.path()});
  // A failed load returns false, yet the language still changes, and its texts come out in
  // English.
  EXPECT_FALSE(Translator::instance().setLanguage(kJapanese));
  EXPECT_EQ(Translator::instance().language(), kJapanese);
  EXPECT_EQ(messageTexts()[MSG_COMMUNICATION_ERROR], "Communication Error!");
  ASSERT_FALSE(missing_.empty());
  EXPECT_EQ(missing_.front().first, Missing::kTranslation);
}

// Continents and months are given word for word in every language.
TEST_F(TranslatorTest, ContinentAndMonthNames) {
  struct Case {
    int language;
    // A std::array accepts too few initialisers and leaves the rest null, so a missing name would
    // still compile.
    std::array<const char*, kAreaCount> continents;
    std::array<const char*, kMonthCount> months;
  };
  const std::vector<Case> cases{
      {kEnglish,
       {"North America", "Europe", "Asia", "South America", "Africa", "Oceania"},
       {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}},
      {kKorean,
       {"북미지역", "유럽", "아시아", "남미지역", "아프리카", "오세아니아"},
       {"1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"}},
      {kSpanish,
       {"Norteamérica", "Europa", "Asia", "Sudamérica", "África", "Oceanía"},
       {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
        "octubre", "noviembre", "diciembre"}},
      {kGerman,
       {"Nordamerika", "Europa", "Asien", "Südamerika", "Afrika", "Ozeanien"},
       {"Januar", "Februar", "Marz", "April", "Mai", "Juni", "Juli", "August", "September",
        "Oktober", "November", "Dezember"}},
      {kChineseTraditional,
       {"北美洲", "歐洲", "亞洲", "南美洲", "非洲", "大洋洲"},
       {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"}},
      {kJapanese,
       {"北アメリカ", "ヨーロッパ", "アジア", "南アメリカ", "アフリカ", "オセアニア"},
       {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"}},
      {kChineseSimplified,
       {"北美洲", "欧洲", "亚洲", "南美洲", "非洲", "大洋洲"},
       {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"}},
      {kRussian,
       {"Северная Америка", "Европа", "Азия", "Южная Америка", "Африка", "Австралия и Океания"},
       {"Янв", "Фев", "Мар", "Апр", "Май", "Июн", "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(languageCode(c.language));
    Translator::instance().setLanguage(c.language);
    // Both lists are fetched again after each switch, so they are those of the language under
    // test.
    auto continents = areaNames();
    auto months = monthNames();
    for (std::size_t i = 0; i < kAreaCount; ++i) EXPECT_EQ(continents[i], c.continents[i]);
    for (std::size_t i = 0; i < kMonthCount; ++i) EXPECT_EQ(months[i], c.months[i]);
  }
  // Some names equal the English, such as Spanish "Asia", and would pass the comparison even
  // without an entry. The empty list rules that out.
  EXPECT_TRUE(missing_.empty());
}

}  // namespace
}  // namespace vantorra
