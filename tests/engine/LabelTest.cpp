#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Diagnostics.h"
#include "engine/Label.h"
#include "engine/Scene.h"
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

// An edit box puts its caret at these edges, so they must be where the glyphs are drawn, in the
// narrowed face too and at any window size.
TEST_F(LabelTest, CharacterEdgesAreWhereTheGlyphsAreDrawn) {
  scene().addChild(LayerColor::create(Color4B{0, 0, 0, 255}));
  for (auto [width, height] : {std::pair{1136, 640}, {1920, 1080}, {800, 450}}) {
    director().setFrameSize(width, height);
    for (const char* font : {"Font/Futura-CondensedMedium.ttf", "Font/helvetica regular.ttf"}) {
      SCOPED_TRACE(std::string(font) + " at " + std::to_string(width));
      auto label = Label::create("|    |", font, 30);
      label->setAnchorPoint(Vec2(0, 0.5f));
      label->setPosition(20, 320);
      scene().addChild(label);
      auto edges = label->characterEdges();
      ASSERT_EQ(edges.size(), 7u);
      EXPECT_EQ(edges.front(), 0);
      EXPECT_FLOAT_EQ(edges.back(), label->contentSize().width);
      EXPECT_TRUE(std::is_sorted(edges.begin(), edges.end()));

      Image shot = director().capture();
      float sx = director().pixelsPerPointX(), sy = director().pixelsPerPointY();
      auto inkedAt = [&](float x) {
        for (float y = 310; y <= 330; y += 0.5f) {
          if (shot.pixel(static_cast<int>(x * sx), static_cast<int>((640 - y) * sy)).r > 128)
            return true;
        }
        return false;
      };
      EXPECT_TRUE(inkedAt(20 + (edges[0] + edges[1]) / 2));
      EXPECT_FALSE(inkedAt(20 + edges[3]));
      EXPECT_TRUE(inkedAt(20 + (edges[5] + edges[6]) / 2));
      label->removeFromParent();
    }
  }
  director().setFrameSize(1136, 640);
}

}  // namespace
}  // namespace vantorra
