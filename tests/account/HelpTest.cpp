#include "account/Help.h"

#include "SettingsFixture.h"
#include "core/text/Language.h"
#include "core/text/TextTables.h"
#include "core/text/Translator.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "engine/Fonts.h"
#include "engine/Label.h"
#include "engine/TextLayout.h"

namespace vantorra {
namespace {

constexpr int kLanguages = 8;
constexpr float kBearing = 2;

TEST(HelpFontTest, TheSpanishAirportPageIsSmaller) {
  EXPECT_EQ(helpFontSize(2, 2, 0), 24);
  EXPECT_EQ(helpFontSize(2, 3, 0), 26);
  EXPECT_EQ(helpFontSize(3, 2, 0), 26);
  EXPECT_EQ(helpFontSize(0, 1, 3), 24.5f);
}

class HelpTest : public test::SettingsFixture {};

// Every page of every language, laid out as the panel lays it out: every glyph is there, no line
// reaches past the view's width, and the text ends inside the label.
TEST_F(HelpTest, EveryPageFitsTheViewInEveryLanguage) {
  for (int language = 0; language < kLanguages; ++language) {
    ASSERT_TRUE(Translator::instance().setLanguage(language)) << language;
    const auto pages = helpTexts();
    for (int topic = 0; topic < 15; ++topic) {
      const std::string& page = pages[static_cast<std::size_t>(topic)];
      ASSERT_FALSE(page.empty()) << language << " " << topic;
      TextStyle style;
      style.text = page;
      style.face = fonts::faceFor(kScriptFont);
      style.size = helpFontSize(topic, language, fontSizeAdjustFor(language));
      style.box = Size(Help::kViewSize.width, 0);
      style.horizontal = TextAlignment::kLeft;
      TextLayout::setLanguage(languageCode(language));
      TextLayout layout(style);
      const TextMetrics& m = layout.metrics();
      EXPECT_EQ(m.unknownGlyphs, 0) << language << " " << topic;
      // A glyph's side bearing may reach a point or so past the box, as it does in any text.
      EXPECT_LE(m.ink.origin.x + m.ink.size.width, Help::kViewSize.width + kBearing)
          << language << " " << topic;
      EXPECT_GE(m.ink.origin.x, -kBearing) << language << " " << topic;
      EXPECT_LE(m.ink.origin.y + m.ink.size.height, m.content.height * Help::kHeightFactor)
          << language << " " << topic;
    }
  }
  Translator::instance().setLanguage(0);
  TextLayout::setLanguage(languageCode(0));
}

TEST_F(HelpTest, ALongPageScrollsFromItsTopAndAShortOneSitsAtTheTop) {
  global().helpTexts[0] = std::string(3000, 'x') + " end";
  for (int i = 0; i < 40; ++i) global().helpTexts[0] += "\nline";
  global().helpTexts[1] = "Short.";
  global().helpTopic = 0;
  Help& help = underHub(Help::create(), 10002);
  const float longHeight = help.textLabel()->contentSize().height;
  EXPECT_GT(longHeight, Help::kViewSize.height);
  EXPECT_EQ(help.scrollView()->container()->contentSize().height, longHeight);
  // The top of the text at the top of the view.
  EXPECT_FLOAT_EQ(help.scrollView()->contentOffset().y, Help::kViewSize.height - longHeight);

  global().helpTopic = 1;
  help.UpdateView();
  const Label& label = *help.textLabel();
  EXPECT_EQ(label.string(), "Short.");
  EXPECT_FLOAT_EQ(label.position().y + label.contentSize().height, Help::kViewSize.height);
  EXPECT_FLOAT_EQ(help.scrollView()->contentOffset().y, 0);
}

}  // namespace
}  // namespace vantorra
