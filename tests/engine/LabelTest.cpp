#include <gtest/gtest.h>

#include "engine/Diagnostics.h"
#include "engine/Label.h"
#include "support/EngineFixture.h"

namespace vantorra {
namespace {

using LabelTest = test::EngineFixture;

TEST_F(LabelTest, MeasuresAndDrawsText) {
  auto label = Label::create("Vantorra", "Font/Futura-CondensedMedium.ttf", 40);
  label->setPosition(568, 320);
  scene().addChild(label);
  EXPECT_GT(label->contentSize().width, 60);
  EXPECT_GT(label->contentSize().height, 30);
  auto image = director().capture();
  int lit = 0;
  for (int y = 280; y < 360; ++y)
    for (int x = 468; x < 668; ++x) lit += image.pixel(x, y).r > 200;
  EXPECT_GT(lit, 200);
}

TEST_F(LabelTest, EveryScriptHasGlyphsInEveryFont) {
  std::vector<std::string> missing;
  auto previous =
      setMissingReporter([&](Missing, const std::string& what) { missing.push_back(what); });
  for (const char* font :
       {"Font/Futura-CondensedMedium.ttf", "Font/helvetica regular.ttf", "Arial"}) {
    for (const char* text : {"▲ ▼ ★ ℓ ’", "한국어 항공사", "ひらがな カタカナ", "繁體中文 航空",
                             "简体中文 航空", "Русский авиакомпания", "Größe Ñandú"}) {
      Label::create(text, font, 20);
    }
  }
  setMissingReporter(previous);
  EXPECT_TRUE(missing.empty()) << missing.front();
}

TEST_F(LabelTest, BadUtf8NeverCrashes) {
  auto label = Label::create(std::string("ok\xff\xfe\xc3(", 6), "Arial", 20);
  EXPECT_GT(label->contentSize().width, 0);
}

}  // namespace
}  // namespace vantorra
