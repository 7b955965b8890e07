/*
 * Checks the helper functions that build buttons, captions, glowing labels and toggles. Each test
 * builds into the fixture's menu or scene, then either reads node properties or draws frames and
 * reads pixels while a finger is held down. Colours are compared with a small tolerance, and the
 * expected pressed colour is worked out from the normal one.
 */
#include <cmath>

#include "UiFixture.h"
#include "core/ui/Builders.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/RenderTexture.h"

namespace vantorra {
namespace {

constexpr const char* kAmberFile = "Image/Button/yello_btn.png";
constexpr const char* kAmberDownFile = "Image/Button/yello_btn_dn.png";
constexpr const char* kSlateFile = "Image/Button/gray_btn.png";

class BuildersTest : public test::UiFixture {
 protected:
  void SetUp() override {
    // The base set-up goes first because scene() is used further down.
    UiFixture::SetUp();
    auto m = Menu::create();
    // With the menu at the origin, an item's position is also the point to touch and to read in
    // the tests.
    m->setPosition(0, 0);
    // A plain pointer: the scene keeps the menu alive once m goes out of scope.
    menu = m.get();
    scene().addChild(m);
  }
  // Scales each channel by 100/255 and drops the fraction: 255 becomes 100, and 200 becomes 20000
  // / 255 = 78.
  static Color4B darkened(Color4B c) {
    auto dim = [](uint8_t v) { return static_cast<uint8_t>(v * 100 / 255); };
    return Color4B{dim(c.r), dim(c.g), dim(c.b), 255};
  }
  // Allows a difference of 2 in each of red, green and blue, and leaves alpha unchecked. The bytes
  // are promoted to int before subtracting, so a negative difference works.
  static void expectNear(Color4B seen, Color4B expected, const char* what) {
    EXPECT_LE(std::abs(seen.r - expected.r), 2) << what;
    EXPECT_LE(std::abs(seen.g - expected.g), 2) << what;
    EXPECT_LE(std::abs(seen.b - expected.b), 2) << what;
  }
  // The colour under a finger held down at the point.
  Color4B pressedAt(Vec2 p) {
    // A frame has to be drawn after the touch begins, or the pixel would still show the normal
    // picture. Releasing on the item counts as a tap, and the last frame brings the released
    // picture back for later reads.
    director().injectTouchBegan(0, p);
    frames(1);
    Color4B seen = pixelAt(p);
    director().injectTouchEnded(0, p);
    frames(1);
    return seen;
  }
  Menu* menu = nullptr;
};

TEST_F(BuildersTest, PressedPictureIsTintedOnlyWhenItIsTheNormalOne) {
  int taps = 0;
  auto count = [&](Node* sender) {
    EXPECT_NE(dynamic_cast<MenuItemSprite*>(sender), nullptr);
    ++taps;
  };
  // The first item has one file for both states, so its pressed look has to come from tinting. The
  // second brings its own pressed file, which must appear untinted.
  addMenuItemImage(kAmberFile, kAmberFile, count, {300, 300}, menu);
  addMenuItemImage(kAmberFile, kAmberDownFile, count, {800, 300}, menu);
  frames(1);
  expectNear(pressedAt({300, 300}), darkened(kAmber), "same file");
  expectNear(pressedAt({800, 300}), kAmberDown, "own pressed file");
  expectNear(pixelAt({300, 300}), kAmber, "released");
  // Each of the two pressedAt calls ends in a release on its item, while pixelAt touches nothing.
  EXPECT_EQ(taps, 2);
}

TEST_F(BuildersTest, DisabledPictureIsFaded) {
  MenuItemSprite* item =
      addMenuItemImage(kAmberFile, kAmberFile, kSlateFile, nullptr, {300, 300}, menu);
  item->setEnabled(false);
  // The opacity is what is checked here, not which of the three pictures is shown.
  EXPECT_EQ(item->shownImage()->opacity(), kDisabledOpacity);
}

TEST_F(BuildersTest, CaptionKeepsItsOwnSizeInAScaledButton) {
  MenuItemSprite* item = addMenuItemImageLabel(kAmberFile, kAmberFile, {}, nullptr, {300, 300},
                                               menu, 0.8f, 0.8f, "Buy", kLabelFont, 24);
  auto* caption = item->childByTag<Label>(TAG_BUTTON_LABEL);
  ASSERT_NE(caption, nullptr);
  // The caption is scaled by the inverse of the button's scale: 1 / 0.8 = 1.25.
  EXPECT_FLOAT_EQ(caption->scaleX(), 1.25f);
  EXPECT_FLOAT_EQ(caption->scaleY(), 1.25f);
  Size s = item->contentSize();
  EXPECT_EQ(caption->position(), Vec2(s.width / 2, s.height / 2));
  // On screen the caption is as wide as its own text.
  Rect world = caption->boundingBox();
  // The bounding box includes the caption's own 1.25 but not the button's 0.8, so a text w wide
  // gives w * 1.25 * 0.8 = w.
  float shown = world.size.width * item->scaleX();
  EXPECT_NEAR(shown, caption->contentSize().width, 0.01f);
}

TEST_F(BuildersTest, ALongCaptionShrinksToKeepItsMarginInAStretchedButton) {
  // 208 points wide shown at 1.5 across: 312 points, 20 of them kept clear on either side.
  MenuItemSprite* item =
      addStrokeMenuItemImage(kAmberFile, kAmberFile, nullptr, {500, 300}, menu, 1.5f, 1,
                             "A caption far too long for any button", kLabelFont, 32);
  auto* caption = item->childByTag<Label>(TAG_BUTTON_LABEL);
  auto shownWidth = [&] { return caption->contentSize().width * caption->scaleX() * 1.5f; };
  // Guards the test itself: a caption already within 312 - 2 * 20 = 272 would leave nothing to
  // shrink.
  ASSERT_GT(shownWidth(), 272);
  fitButtonLabel(item, 20);
  EXPECT_NEAR(shownWidth(), 272, 0.01f);
  // The button is stretched 1.5 by 1, so an undistorted caption is scaled 1.5 times as much in
  // height as in width. Shrinking both by one factor keeps that ratio.
  EXPECT_FLOAT_EQ(caption->scaleY() / caption->scaleX(), 1.5f) << "shrunk, not squeezed";
  fitButtonLabel(item, 20);
  EXPECT_NEAR(shownWidth(), 272, 0.01f) << "a caption that fits stays as it is";
}

TEST_F(BuildersTest, StrokeCaptionShadowFollowsTheNewText) {
  MenuItemSprite* item = addStrokeMenuItemImage(kAmberFile, kAmberFile, nullptr, {300, 300}, menu,
                                                1, 1, "Sell", kLabelFont, 28);
  auto* caption = item->childByTag<Label>(TAG_BUTTON_LABEL);
  // The caption pointer fetched before this call is used after it, so the label has to be updated
  // in place and not replaced.
  changeStrokeButtonLabel(item, "Sell them all", kScriptFont);
  auto* shadow = caption->childByTag<Label>(TAG_LABEL_SHADOW);
  ASSERT_NE(shadow, nullptr);
  Size s = caption->contentSize();
  EXPECT_EQ(shadow->string(), "Sell them all");
  EXPECT_EQ(shadow->fontName(), kScriptFont);
  EXPECT_EQ(shadow->color(), colors::kBlack);
  EXPECT_EQ(shadow->zOrder(), -1);
  // The shadow sits two points off the centre on both axes, measured on the caption's new size.
  EXPECT_EQ(shadow->position(), Vec2(s.width / 2 + 2, s.height / 2 - 2));
}

TEST_F(BuildersTest, ChangedGlowLabelKeepsItsBoxOrSizesItselfToTheText) {
  Label* boxed =
      addGlowLabel("Fleet", kLabelFont, 36, {400, 500}, {0, 1}, colors::kBlack, &scene());
  boxed->setDimensions(Size(300, 80));
  boxed->setHorizontalAlignment(TextAlignment::kLeft);
  boxed->setVerticalAlignment(VerticalAlignment::kBottom);
  Label* free = addGlowLabel("Fleet", kLabelFont, 36, {400, 300}, {0.5f, 0.5f}, &scene());

  // The result is a different label that takes over box, alignment, position, anchor and colour.
  // Callers have to go on with the returned pointer.
  Label* changed = changeGlowLabel(boxed, "Fleet by model");
  EXPECT_EQ(changed->dimensions(), Size(300, 80));
  EXPECT_EQ(changed->horizontalAlignment(), TextAlignment::kLeft);
  EXPECT_EQ(changed->verticalAlignment(), VerticalAlignment::kBottom);
  EXPECT_EQ(changed->position(), Vec2(400, 500));
  EXPECT_EQ(changed->anchorPoint(), Vec2(0, 1));
  EXPECT_EQ(changed->color(), colors::kBlack);
  frames(1);                                 // the old label goes at the end of the frame
  EXPECT_EQ(scene().children().size(), 3u);  // the menu and the two labels

  Label* grown = changeGlowLabel(free, "Fleet by model and by aircraft");
  // No box was set on this one, so it takes the size of its text. A newly made label with the same
  // text and font gives the size to expect.
  EXPECT_EQ(grown->dimensions(), Size());
  auto fresh = Label::create("Fleet by model and by aircraft", kLabelFont, 36);
  EXPECT_EQ(grown->contentSize(), fresh->contentSize());
  Node* halo = grown->childByTag(kGlowTag);
  ASSERT_NE(dynamic_cast<RenderTexture*>(halo), nullptr);
  EXPECT_EQ(halo->zOrder(), -1);
  float r = 36 / kGlowSizeDivisor;
  // The halo reaches r beyond the text on both sides, and the sum is cut to a whole number: 310.7
  // would give 310.
  EXPECT_EQ(halo->contentSize().width, static_cast<int>(fresh->contentSize().width + 2 * r));
  // The label itself is as it was before its halo was drawn.
  EXPECT_EQ(grown->color(), colors::kWhite);
  EXPECT_EQ(grown->opacity(), 255);
  EXPECT_EQ(grown->position(), Vec2(400, 300));
}

TEST_F(BuildersTest, ToggleShowsTheDarkenedOffPictureWhilePressedInEitherState) {
  MenuItemToggle* toggle =
      addMenuItemToggle(kSlateFile, kAmberFile, nullptr, {300, 300}, 1, 1, menu);
  ASSERT_EQ(toggle->subItems().size(), 2u);
  // Index 0 is the off state with the slate picture, index 1 the on state with the amber one.
  EXPECT_EQ(toggle->subItems()[0]->tag(), 0);
  EXPECT_EQ(toggle->subItems()[1]->tag(), 1);
  toggle->setSelectedIndex(1);
  frames(1);
  expectNear(pixelAt({300, 300}), kAmber, "on");
  // Even from the on state the press shows slate darkened, not amber. The release then flips the
  // toggle, so the next press starts from off.
  expectNear(pressedAt({300, 300}), darkened(kSlate), "on, pressed");
  EXPECT_EQ(toggle->selectedIndex(), 0u);
  expectNear(pressedAt({300, 300}), darkened(kSlate), "off, pressed");
}

}  // namespace
}  // namespace vantorra
