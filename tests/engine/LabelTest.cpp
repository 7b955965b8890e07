/*
 * Drives text labels through a rendered scene and judges them by captured pixels, by measured size
 * and by the problems they report. A typical test places a label with show() and takes a picture
 * with capture(), where inkOf() reduces the picture to bounds in design points and pixel counts,
 * so results from different window sizes can be compared. The list of reported problems belongs to
 * the fixture and grows through a whole test unless it is cleared. Language and window size live
 * outside the label, so whatever a test changes there has to be put back. Two font table tests
 * need no scene and compare plain lookups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/Fonts.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "support/EngineFixture.h"

namespace vantorra {
namespace {

constexpr const char* kCondensed = "Font/Futura-CondensedMedium.ttf";
constexpr const char* kPlain = "Font/helvetica regular.ttf";
// Level 20 is dark enough for white text to stand out and bright enough for a black outline to
// read as darker.
constexpr Color4B kGround{20, 20, 20, 255};

// What the capture shows of text on the plain ground: the bounds of every pixel that differs from
// it, in design points, and how many pixels are fully or partly covered.
struct Ink {
  // The bounds start inside out and far beyond the picture, so the first counted pixel replaces
  // all four. With no counted pixel they keep these values and mean nothing.
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  int full = 0;
  int partial = 0;
  int dark = 0;  // darker than the ground: an outline
  bool empty() const { return full + partial == 0; }
  float midX() const { return (left + right) / 2; }
  float midY() const { return (bottom + top) / 2; }
  // Measures softness: 30 partial and 70 full pixels give 0.3. It needs at least one counted
  // pixel, as an empty Ink would divide zero by zero.
  float partialShare() const { return static_cast<float>(partial) / (full + partial); }
};

// Takes the scale as pixels per design point, separately for x and y. Image rows count down from
// the top while design points count up from the bottom, hence the flip around 640: with sy at 2,
// row 100 covers the points from 590 down to 589.5.
Ink inkOf(const Image& image, float sx, float sy) {
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      Color4B p = image.pixel(x, y);
      // The brightest channel stands for the pixel, so coloured text counts as ink too: (255, 40,
      // 40) has level 255.
      int level = std::max({p.r, p.g, p.b});
      // Levels below 12 are counted here and then again as partial, because they are also more
      // than 8 away from the ground. An outline therefore widens the bounds and does not only
      // raise this count.
      if (level < kGround.r - 8) ++ink.dark;
      // Levels 12 to 28 pass for ground, which leaves room for small rounding differences in the
      // capture.
      if (std::abs(level - kGround.r) <= 8) continue;
      (level > 235 ? ink.full : ink.partial) += 1;
      ink.left = std::min(ink.left, x / sx);
      ink.right = std::max(ink.right, (x + 1) / sx);
      ink.top = std::max(ink.top, 640 - y / sy);
      ink.bottom = std::min(ink.bottom, 640 - (y + 1) / sy);
    }
  }
  return ink;
}

// Puts the plain ground behind the labels and records missing fonts and glyphs instead of failing
// on them, so a test can expect a report as well as expect none.
class LabelTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Order -10 keeps the ground behind the labels, which show() adds without an order of their
    // own.
    scene().addChild(LayerColor::create(kGround, 1136, 640), -10);
    // Installing a reporter hands back the one before it. The new one writes into this fixture, so
    // it must be replaced before the fixture is destroyed.
    previous_ = setMissingReporter([this](Missing kind, const std::string& what) {
      reported_.push_back(std::string(missingKindName(kind)) + ": " + what);
    });
  }
  void TearDown() override {
    setMissingReporter(previous_);
    // The language is shared by all labels, so without this a test that ends in Japanese would
    // change the Han forms seen by the next one.
    Label::setLanguage("en");
    EngineFixture::TearDown();
  }
  Ink capture() {
    return inkOf(director().capture(), director().pixelsPerPointX(), director().pixelsPerPointY());
  }
  // Hands back the same pointer, so creating and placing fit in one expression. The label stays in
  // the scene afterwards; a test that captures in a loop has to remove it, or its ink would mix
  // with that of the next label.
  std::shared_ptr<Label> show(std::shared_ptr<Label> label, Vec2 at = {568, 320}) {
    label->setPosition(at);
    scene().addChild(label);
    return label;
  }

  std::vector<std::string> reported_;
  std::function<void(Missing, const std::string&)> previous_;
};

TEST_F(LabelTest, AlignsInsideItsBox) {
  // The box spans x 368..768 and y 220..420 around the screen's centre.
  for (auto h : {TextAlignment::kLeft, TextAlignment::kCenter, TextAlignment::kRight}) {
    for (auto v :
         {VerticalAlignment::kTop, VerticalAlignment::kCenter, VerticalAlignment::kBottom}) {
      SCOPED_TRACE(testing::Message() << "h " << int(h) << " v " << int(v));
      auto label = show(Label::create("Align", kPlain, 30, Size(400, 200), h, v));
      EXPECT_EQ(label->contentSize(), Size(400, 200));
      Ink ink = capture();
      // The edge or middle that the alignment names sits on the box's.
      int hi = static_cast<int>(h), vi = static_cast<int>(v);
      float x[] = {ink.left, ink.midX(), ink.right};
      float y[] = {ink.top, ink.midY(), ink.bottom};
      EXPECT_NEAR(x[hi], 368 + 200 * hi, 4);
      // The cap height stays below the ascent, the foot of the g on the descent.
      EXPECT_NEAR(y[vi], (vi == 0 ? 414 : vi == 1 ? 320 : 222), 5);
      label->removeFromParent();
    }
  }
}

// A height of 0 leaves the box open downwards: the width stays as given and the height follows
// from the wrapped lines. The samples break in three ways, between words, inside a single long
// word, and in text without spaces.
TEST_F(LabelTest, WidthOnlyBoxWrapsAndGrows) {
  struct Case {
    const char* text;
    float width;
  };
  for (const Case& c : {Case{"Every route needs slots at both airports before it opens", 200},
                        Case{"Supercalifragilisticexpialidocious", 60},
                        Case{"航空会社の路線は両方の空港に発着枠が必要です", 120}}) {
    SCOPED_TRACE(c.text);
    auto label = show(Label::create(c.text, kPlain, 20, Size(c.width, 0), TextAlignment::kLeft));
    float lines = label->contentSize().height / label->lineHeight();
    EXPECT_EQ(label->contentSize().width, c.width);
    EXPECT_GE(lines, 2);
    // The height must be a whole number of line heights, so the quotient may miss an integer only
    // by float rounding.
    EXPECT_NEAR(lines, std::round(lines), 1e-4);
    Ink ink = capture();
    EXPECT_GE(ink.left, 568 - c.width / 2 - 1);
    EXPECT_LE(ink.right, 568 + c.width / 2 + 1);
    // Proves that the last line is drawn and not just measured: with three lines the ink has to be
    // taller than two line heights.
    EXPECT_GT(ink.top - ink.bottom, label->lineHeight() * (lines - 1));
    label->setString("Short");
    EXPECT_EQ(label->contentSize().height, label->lineHeight());
    label->removeFromParent();
  }
}

// Checks sizes without a capture, so a setter has to be reflected in contentSize() before anything
// is drawn.
TEST_F(LabelTest, ChangesLayTheTextOutAgain) {
  auto label = Label::create("Departures", kCondensed, 20);
  Size base = label->contentSize();
  label->setFontSize(40);
  EXPECT_NEAR(label->contentSize().width / base.width, 2, 0.05);
  EXPECT_NEAR(label->contentSize().height / base.height, 2, 0.01);
  label->setFontSize(20);
  // Exact equality is intended: going to 40 and back to 20 must leave nothing of the larger layout
  // behind.
  EXPECT_EQ(label->contentSize(), base);
  label->setFontName(kPlain);  // a wider face, not narrowed
  EXPECT_GT(label->contentSize().width, base.width * 1.2f);
  label->setFontName(kCondensed);
  label->setString("Departures and arrivals");
  EXPECT_GT(label->contentSize().width, base.width * 2);
  EXPECT_EQ(label->contentSize().height, base.height);
  label->setString("");  // one empty line: the label does not collapse while its text is away
  EXPECT_EQ(label->contentSize(), Size(0, base.height));
}

TEST_F(LabelTest, OutlineSurroundsTheGlyphsInItsColour) {
  auto plain = show(Label::create("Hello", kCondensed, 40));
  Size size = plain->contentSize();
  Ink without = capture();
  plain->enableStroke(colors::kBlack, 2);
  Ink with = capture();
  EXPECT_EQ(without.dark, 0);
  EXPECT_GT(with.dark, 300);
  // Two points on every side, beyond the soft edge.
  EXPECT_NEAR((with.right - with.left) - (without.right - without.left), 4, 1.5);
  EXPECT_NEAR((with.top - with.bottom) - (without.top - without.bottom), 4, 1.5);
  // The outline adds ink but no size, so switching it on does not move anything laid out around
  // the label.
  EXPECT_EQ(plain->contentSize(), size);

  plain->setColor(Color3B{255, 40, 40});
  auto image = director().capture();
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      Color4B p = image.pixel(x, y);
      // Adds one for a strongly red pixel. The green limit of 60 admits the text colour's 40 and
      // keeps out white, whose red is just as high.
      red += p.r > 230 && p.g < 60;
    }
  EXPECT_GT(red, 300);
}

TEST_F(LabelTest, StaysSharpAndSameSizedAtAnyWindowSize) {
  auto label = show(Label::create("Sharp edges 12:45", kCondensed, 24));
  Size size = label->contentSize();
  Ink reference = capture();
  // Between pixels, the texture still goes onto whole pixels.
  label->setPosition(568.37f, 320.61f);
  // If the quads landed between pixels, filtering would smear the edges and raise the share of
  // partial pixels well past this tolerance.
  EXPECT_NEAR(capture().partialShare(), reference.partialShare(), 0.02);
  label->setPosition(568, 320);
  struct Case {
    int w, h;
    // At most this part of the share of soft pixels at 1136 by 640: the edges stay one pixel
    // wide while the glyphs grow. Stretched pixels would soften the edges instead (1.2 to 1.45).
    float sharper;
  };
  // The sizes double both axes, then x alone, then y alone, and finally scale both by 1.5, so a
  // label that used one scale for both axes would show up.
  for (const Case& c : {Case{2272, 1280, 0.75f}, Case{2272, 640, 0.9f}, Case{1136, 1280, 1.0f},
                        Case{1704, 960, 0.9f}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    director().setFrameSize(c.w, c.h);
    Ink ink = capture();
    EXPECT_EQ(label->contentSize(), size);
    EXPECT_NEAR(ink.left, reference.left, 1);
    EXPECT_NEAR(ink.right, reference.right, 1);
    EXPECT_NEAR(ink.midY(), reference.midY(), 1);
    EXPECT_LT(ink.partialShare(), reference.partialShare() * c.sharper);
    // The same amount of ink, in points, whatever the resolution.
    float coverage = (ink.full + ink.partial * 0.5f) / (c.w / 1136.0f * c.h / 640.0f);
    EXPECT_NEAR(coverage / (reference.full + reference.partial * 0.5f), 1, 0.15);
  }
  director().setFrameSize(1136, 640);
  Ink back = capture();
  EXPECT_NEAR(back.partialShare(), reference.partialShare(), 0.02);
}

TEST_F(LabelTest, EveryScriptDrawsInEveryFontOnOneBaseline) {
  const char* samples[] = {"▲ ▼ ★ ℓ ’",     "한국어 항공사", "ひらがな カタカナ",
                           "繁體中文 航空", "简体中文 航空", "Русский авиакомпания",
                           "Größe Ñandú ¿?"};
  for (const char* language : {"en", "ko", "es", "de", "zh_TW", "ja", "zh_CN", "ru"}) {
    Label::setLanguage(language);
    for (const char* font : {kCondensed, kPlain, "Arial"}) {
      for (const char* text : samples) {
        SCOPED_TRACE(testing::Message() << language << " " << font << " " << text);
        // Every code point takes room: none was dropped on the way to a fallback face.
        auto edges = Label::create(text, font, 20)->characterEdges();
        size_t codePoints = 0;
        // Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 are the ones that
        // start a code point. The two bytes of ß therefore count once.
        for (const char* c = text; *c; ++c) codePoints += (*c & 0xC0) != 0x80;
        EXPECT_EQ(edges.size(), codePoints + 1);
        // Looks for a neighbouring pair in which the first edge is equal to or greater than the
        // second. Finding none means the edges rise strictly, so no character has zero width.
        EXPECT_TRUE(std::adjacent_find(edges.begin(), edges.end(), std::greater_equal<float>()) ==
                    edges.end());
      }
    }
  }
  // The streamed front() is evaluated only when the check fails, and then the list is not empty.
  EXPECT_TRUE(reported_.empty()) << reported_.front();

  // An H before each script stands on the same pixel row as an H alone.
  auto footOfH = [&](const std::string& text) {
    auto label = Label::create(text, kPlain, 30);
    label->setAnchorPoint(Vec2(0, 0));
    show(label, {100, 300});
    auto image = director().capture();
    label->removeFromParent();
    int lowest = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 100; x < 118; ++x)  // the H, and nothing after it
        if (image.pixel(x, y).r > 128) lowest = y;
    return lowest;
  };
  int alone = footOfH("H");
  // Without this check, an H that is never drawn would give -1 everywhere and the comparisons
  // below would pass.
  EXPECT_GT(alone, 0);
  for (const char* text : samples) EXPECT_EQ(footOfH(std::string("H") + text), alone) << text;
}

TEST_F(LabelTest, HanTakesTheFormsOfTheLanguage) {
  // The language is set before the label is created, and the label is removed after the capture.
  // The pictures then differ only in the glyph forms, since place, text, font and size stay the
  // same.
  auto pixels = [&](const char* language) {
    Label::setLanguage(language);
    auto label = show(Label::create("直骨角述", kPlain, 60));
    auto image = director().capture();
    label->removeFromParent();
    return image.pixels();
  };
  auto simplified = pixels("zh_CN");
  auto traditional = pixels("zh_TW");
  auto japanese = pixels("ja");
  EXPECT_NE(simplified, traditional);
  EXPECT_NE(simplified, japanese);
  EXPECT_NE(traditional, japanese);
  // Other spellings of a language must lead to the very same pixels, not merely to similar ones.
  EXPECT_EQ(pixels("zh-Hans"), simplified);
  EXPECT_EQ(pixels("zh-Hant-TW"), traditional);
  EXPECT_EQ(pixels("ja-JP"), japanese);
  EXPECT_EQ(Label::language(), "ja-JP");
}

TEST_F(LabelTest, LabelsThatLookTheSameShareTheirPixels) {
  auto a = show(Label::create("Cash 1,200", kCondensed, 20), {300, 300});
  auto b = show(Label::create("Cash 1,200", kCondensed, 20), {600, 300});
  // The count runs on across labels and tests, so only differences from this value mean anything.
  // It is read after both labels exist and before they are first drawn.
  size_t before = Label::renderCount();
  capture();
  EXPECT_EQ(Label::renderCount(), before + 1);
  EXPECT_EQ(a->texture(), b->texture());

  // A colour without an outline is a tint; the text is drawn again only when it changes.
  b->setColor(Color3B{76, 217, 138});
  capture();
  EXPECT_EQ(Label::renderCount(), before + 1);
  b->setString("Cash 1,300");
  capture();
  EXPECT_EQ(Label::renderCount(), before + 2);
  b->setString("Cash 1,200");
  capture();
  // Label a still shows this text, so b goes back to the shared pixels without another rendering.
  EXPECT_EQ(Label::renderCount(), before + 2);

  // With an outline the colours are in the pixels.
  a->enableStroke(colors::kBlack, 1);
  capture();
  a->setColor(Color3B{255, 107, 107});
  capture();
  // Two more renderings than before: one for the outline and one for the new colour under it.
  EXPECT_EQ(Label::renderCount(), before + 4);
  EXPECT_NE(a->texture(), b->texture());
}

// Creating the label is enough to bring out a report; nothing is drawn in the loop. A name that is
// already an installed family counts as found, and a space needs no glyph report.
TEST_F(LabelTest, ReportsMissingFontsAndGlyphs) {
  struct Case {
    const char* font;
    const char* text;
    size_t reports;
  };
  for (const Case& c :
       {Case{kCondensed, "plain", 0}, Case{kPlain, "plain", 0}, Case{"Arial", " ", 0},
        Case{"Noto Sans CJK JP", "plain", 0}, Case{"Font/NoSuchFace.ttf", "plain", 1},
        Case{kPlain, "private \xee\x80\x80 use", 1}, Case{kPlain, "unassigned \xcd\xb8", 1}}) {
    SCOPED_TRACE(testing::Message() << c.font << " " << c.text);
    // The list is shared by the whole test, so without clearing it a later row would also count
    // the reports of earlier ones.
    reported_.clear();
    Label::create(c.text, c.font, 20);
    EXPECT_EQ(reported_.size(), c.reports);
  }
  // A control's blank title: no size at all, and nothing to draw.
  auto blank = show(Label::create(" ", "Arial", 0));
  EXPECT_EQ(blank->contentSize(), Size());
  capture();
}

// Covers names with and without a folder, an empty name, and a family name used directly. Weight
// and narrowing come out of the lookup too: the ExtraBold name gives 800 and the Light one 300.
TEST(FontTable, NamesMapToInstalledFaces) {
  struct Case {
    const char* name;
    FontFace face;
  };
  constexpr float kNarrow = fonts::kCondensedNarrowing;
  for (const Case& c : {
           Case{kCondensed, {"Roboto Condensed", 500, kNarrow}},
           Case{"Futura-CondensedMedium.ttf", {"Roboto Condensed", 500, kNarrow}},
           Case{kPlain, {"Roboto", 400, 1}},
           Case{"Arial", {"Roboto", 400, 1}},
           Case{"", {"Roboto", 400, 1}},
           Case{"Noto Sans CJK KR", {"Noto Sans CJK KR", 400, 1}},
           Case{"Font/Futura-CondensedExtraBold.ttf", {"Roboto Condensed", 800, kNarrow, true}},
           Case{"Font/Gill Sans Light.otf", {"Roboto", 300, 1, true}},
       }) {
    SCOPED_TRACE(c.name);
    FontFace face = fonts::faceFor(c.name);
    EXPECT_EQ(face, c.face) << face.family << " " << face.weight;
    // A correct looking entry is no use if its family is not installed, so the result is looked up
    // as well.
    EXPECT_TRUE(fonts::isInstalled(face.family));
  }
}

// Separators, letter case, script tags and an encoding suffix are all evened out: ja_JP.UTF-8
// becomes ja-JP, and zh-Hant without a region becomes zh-TW. An empty code and C both become en.
TEST(FontTable, LanguageCodesTakeTheirBcp47Form) {
  struct Case {
    const char* code;
    const char* bcp47;
    const char* firstHan;  // the face whose Han forms come first
  };
  for (const Case& c :
       {Case{"en", "en", "SC"}, Case{"ko", "ko", "KR"}, Case{"es", "es", "SC"},
        Case{"de", "de", "SC"}, Case{"zh_TW", "zh-TW", "TC"}, Case{"ja", "ja", "JP"},
        Case{"zh_CN", "zh-CN", "SC"}, Case{"ru", "ru", "SC"}, Case{"zh-Hant", "zh-TW", "TC"},
        Case{"zh-Hant-HK", "zh-HK", "HK"}, Case{"zh", "zh-CN", "SC"},
        Case{"zh-Hans-SG", "zh-CN", "SC"}, Case{"ja_JP.UTF-8", "ja-JP", "JP"},
        Case{"ko-kr", "ko-KR", "KR"}, Case{"sr_latn_rs", "sr-Latn-RS", "SC"}, Case{"", "en", "SC"},
        Case{"C", "en", "SC"}}) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(fonts::normalizeLanguage(c.code), c.bcp47);
    // Gets the raw code rather than the normalized one, so the fallback lookup has to cope with
    // the same spellings by itself.
    EXPECT_EQ(fonts::fallbackFamilies(c.code).front(), std::string("Noto Sans CJK ") + c.firstHan);
  }
}

// Each byte that cannot be part of valid text becomes its own replacement character, so three bad
// bytes give three, while a good character after a bad byte survives. Control characters vanish,
// except for newline and tab. The NUL row passes its length of 3 because a plain literal would end
// at the NUL. The C1 row is split into two literals because a hex escape would otherwise swallow
// the C and the 1.
TEST_F(LabelTest, BadUtf8IsMendedNeverFatal) {
  struct Case {
    std::string in;
    std::string out;
  };
  const std::string bad = "\xef\xbf\xbd";  // U+FFFD
  for (const Case& c :
       {Case{"ok\xff", "ok" + bad}, Case{"\xc3(", bad + "("}, Case{"\xe2\x82", bad + bad},
        Case{"\xed\xa0\x80", bad + bad + bad}, Case{"\xc0\xaf", bad + bad},
        Case{"\xf4\x90\x80\x80", bad + bad + bad + bad}, Case{std::string("a\0b", 3), "ab"},
        Case{"x\x01y\r\n\tz", "xy\n\tz"},
        Case{"\xc2\x85"
             "C1",
             "C1"},
        Case{"Größe 航空 ★", "Größe 航空 ★"}}) {
    SCOPED_TRACE(c.out);
    auto label = show(Label::create(c.in, kCondensed, 20));
    EXPECT_EQ(label->string(), c.out);
    EXPECT_GT(label->contentSize().width, 0);
    // Doubling the input puts a broken ending directly in front of a new start, which a single
    // copy never does.
    label->setString(c.in + c.in);
    capture();
    label->removeFromParent();
  }
  EXPECT_TRUE(reported_.empty()) << reported_.front();
}

// An edit box puts its caret at these edges, so they must be where the glyphs are drawn, in the
// narrowed face too and at any window size.
TEST_F(LabelTest, CharacterEdgesAreWhereTheGlyphsAreDrawn) {
  // Added before the labels, so it lies behind them. On black, a red level above 128 can only come
  // from a glyph.
  scene().addChild(LayerColor::create(Color4B{0, 0, 0, 255}));
  for (auto [width, height] : {std::pair{1136, 640}, {1920, 1080}, {800, 450}}) {
    director().setFrameSize(width, height);
    for (const char* font : {"Font/Futura-CondensedMedium.ttf", "Font/helvetica regular.ttf"}) {
      SCOPED_TRACE(std::string(font) + " at " + std::to_string(width));
      auto label = Label::create("|    |", font, 30);
      // With the anchor on the left edge, a character edge e lies at 20 + e on the screen, which
      // the probes below depend on.
      label->setAnchorPoint(Vec2(0, 0.5f));
      label->setPosition(20, 320);
      scene().addChild(label);
      auto edges = label->characterEdges();
      // Two bars and four spaces make six characters and so seven edges. The assertion stops the
      // test here, before the fixed indexes below could run past the end.
      ASSERT_EQ(edges.size(), 7u);
      EXPECT_EQ(edges.front(), 0);
      EXPECT_FLOAT_EQ(edges.back(), label->contentSize().width);
      EXPECT_TRUE(std::is_sorted(edges.begin(), edges.end()));

      Image shot = director().capture();
      float sx = director().pixelsPerPointX(), sy = director().pixelsPerPointY();
      auto inkedAt = [&](float x) {
        // Half a point per step skips no pixel row: at 1080 rows for 640 points, one step is about
        // 0.84 pixels.
        for (float y = 310; y <= 330; y += 0.5f) {
          if (shot.pixel(static_cast<int>(x * sx), static_cast<int>((640 - y) * sy)).r > 128)
            return true;
        }
        return false;
      };
      EXPECT_TRUE(inkedAt(20 + (edges[0] + edges[1]) / 2));
      // Edge 3 lies in the middle of the four spaces, so ink there would mean that edges and
      // drawing have drifted apart.
      EXPECT_FALSE(inkedAt(20 + edges[3]));
      EXPECT_TRUE(inkedAt(20 + (edges[5] + edges[6]) / 2));
      label->removeFromParent();
    }
  }
  director().setFrameSize(1136, 640);
}

}  // namespace
}  // namespace vantorra
