/*
 * Sends touches into menus in a running scene and checks which closures run, which pictures show
 * and which touches reach the layers beneath. Most tests build buttons with button(), add a Menu
 * to the scene, inject touches and then read the counters that the closures raise. A TouchCatcher
 * at priority 0 stands behind the menus in several tests and tells whether a touch was claimed or
 * passed on. Drawn states are judged by single captured pixels, with pictures in colours that are
 * easy to tell apart. A press spans two events, so what happens between finger down and finger up
 * is tested on its own.
 */
#include <gtest/gtest.h>

#include "engine/Diagnostics.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/MenuItemLabel.h"
#include "engine/MenuItemToggle.h"
#include "support/EngineFixture.h"
#include "support/FakeClock.h"
#include "support/Pictures.h"
#include "support/TouchCatcher.h"

namespace vantorra {
namespace {

using test::picture;
using test::TouchCatcher;

constexpr Color4B kRed{220, 30, 30, 255};
constexpr Color4B kGreen{30, 200, 60, 255};
constexpr Color4B kBlue{30, 60, 220, 255};

// Makes three pictures of one size for the normal, pressed and disabled states, so the colour of a
// pixel tells the state of a button.
class MenuTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // A missing picture, font or glyph fails the running test at once, as the tests here are meant
    // to find everything they name.
    previous_ = setMissingReporter([](Missing kind, const std::string& what) {
      ADD_FAILURE() << missingKindName(kind) << what;
    });
    picture("Test/red.png", 100, 50, kRed);
    picture("Test/green.png", 100, 50, kGreen);
    picture("Test/blue.png", 100, 50, kBlue);
  }
  void TearDown() override {
    setMissingReporter(previous_);
    EngineFixture::TearDown();
  }

  // A red 100 x 50 button centred at the point that counts its activations.
  std::shared_ptr<MenuItemImage> button(Vec2 at, int* fired) {
    auto item = MenuItemImage::create("Test/red.png", "Test/green.png", "Test/blue.png",
                                      [fired](MenuItem*) { ++*fired; });
    item->setPosition(at);
    return item;
  }

  std::function<void(Missing, const std::string&)> previous_;
};

// Allows a difference of up to 7 in each colour channel, enough for rounding in drawing and
// capture. Alpha is not compared.
bool sameColour(Color4B a, Color4B b) {
  return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
}

// A press belongs to the menu once it starts on an item, and the item under the finger at the end
// decides what fires. Starting on a and ending on b therefore fires b, while starting in the gap
// at x 400 claims nothing, even if the finger is lifted over a.
TEST_F(MenuTest, TheItemUnderTheLiftedFingerIsActivated) {
  struct Case {
    const char* name;
    Vec2 down, up;
    int aFired, bFired;
    bool claimed;
  };
  const Case cases[] = {
      {"tap on a", {300, 300}, {300, 300}, 1, 0, true},
      {"tap on the edge of a", {349, 324}, {349, 324}, 1, 0, true},
      {"slide from a off the items", {300, 300}, {300, 500}, 0, 0, true},
      {"slide from a onto b", {300, 300}, {500, 300}, 0, 1, true},
      {"down beside the items", {400, 300}, {300, 300}, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears away the menu and the catcher of the previous row, which would otherwise take this
    // row's touches.
    scene().removeAllChildren();
    auto beneath = TouchCatcher::create(0, true);
    scene().addChild(beneath);
    int a = 0, b = 0;
    auto menu = Menu::create({button({300, 300}, &a), button({500, 300}, &b)});
    scene().addChild(menu);
    drag(c.down, c.up, 3);
    EXPECT_EQ(a, c.aFired);
    EXPECT_EQ(b, c.bFired);
    EXPECT_EQ(beneath->began, c.claimed ? 0 : 1);
    // Whatever the outcome, no item may stay selected once the finger is up.
    EXPECT_EQ(menu->selectedItem(), nullptr);
  }
}

// Being off must do two things: the closure stays quiet, and the touch goes on to the layer
// beneath instead of being swallowed.
TEST_F(MenuTest, WhatIsOffTakesNoTap) {
  struct Case {
    const char* name;
    std::function<void(Menu&, MenuItem&)> turnOff;
  };
  const Case cases[] = {
      {"disabled item", [](Menu&, MenuItem& i) { i.setEnabled(false); }},
      {"hidden item", [](Menu&, MenuItem& i) { i.setVisible(false); }},
      {"disabled menu", [](Menu& m, MenuItem&) { m.setEnabled(false); }},
      {"hidden menu", [](Menu& m, MenuItem&) { m.setVisible(false); }},
      {"hidden parent", [](Menu& m, MenuItem&) { m.parent()->setVisible(false); }},
      {"menu off the scene", [](Menu& m, MenuItem&) { m.removeFromParent(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene().removeAllChildren();
    auto beneath = TouchCatcher::create(0, true);
    scene().addChild(beneath);
    // The extra node gives the menu a parent that can be hidden without hiding the catcher, which
    // sits directly in the scene.
    auto holder = Node::create();
    scene().addChild(holder);
    int fired = 0;
    auto item = button({300, 300}, &fired);
    auto menu = Menu::create({item});
    holder->addChild(menu);
    // The local pointer keeps the menu alive in the row that takes it off the scene.
    c.turnOff(*menu, *item);
    tap({300, 300});
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(beneath->began, 1);
  }
}

TEST_F(MenuTest, TheFrontmostItemTakesTheTap) {
  int back = 0, front = 0;
  auto menu = Menu::create();
  // The front item is added first but has the higher order, so it can win only by order and not by
  // having been added last. The items cover x 250 to 350 and 290 to 390, so 330 lies on both and
  // 380 only on the back one.
  menu->addItem(button({300, 300}, &front), 2);
  menu->addItem(button({340, 300}, &back), 1);
  scene().addChild(menu);
  tap({330, 300});  // where both overlap
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
  tap({380, 300});  // only the back one
  EXPECT_EQ(back, 1);
}

TEST_F(MenuTest, EachStateShowsItsPictureAndMissingOnesFallBackToNormal) {
  int fired = 0;
  auto full = button({300, 300}, &fired);
  // With just a normal picture, this item has to show red when pressed and when disabled too,
  // rather than nothing.
  auto plain = MenuItemImage::create("Test/red.png");
  plain->setPosition(600, 300);
  scene().addChild(Menu::create({full, plain}));

  EXPECT_TRUE(sameColour(pixelAt({300, 300}), kRed));
  // Began and ended are injected separately, so that a frame can be captured while the finger is
  // still down.
  director().injectTouchBegan(0, {300, 300});
  EXPECT_TRUE(sameColour(pixelAt({300, 300}), kGreen));
  director().injectTouchEnded(0, {300, 300});
  EXPECT_TRUE(sameColour(pixelAt({300, 300}), kRed));

  director().injectTouchBegan(0, {600, 300});
  EXPECT_TRUE(sameColour(pixelAt({600, 300}), kRed));
  director().injectTouchEnded(0, {600, 300});

  full->setEnabled(false);
  plain->setEnabled(false);
  EXPECT_TRUE(sameColour(pixelAt({300, 300}), kBlue));
  EXPECT_TRUE(sameColour(pixelAt({600, 300}), kRed));
}

TEST_F(MenuTest, AnItemsOpacityAndColourReachItsPictures) {
  int fired = 0;
  auto item = button({300, 300}, &fired);
  scene().addChild(Menu::create({item}));
  item->setOpacity(0);
  // At opacity 0 the pixel shows what lies behind the item, so anything but red proves that the
  // opacity reached the picture.
  Color4B ground = pixelAt({300, 300});
  EXPECT_FALSE(sameColour(ground, kRed));
  item->setOpacity(255);
  // The tint multiplies by channel: red 220 times 0 gives 0, while green and blue keep their 30.
  // That is far below the limit of 40 tested next.
  item->setColor(Color3B{0, 255, 255});  // removes the red
  EXPECT_LT(pixelAt({300, 300}).r, 40);
}

// Solid blocks fill the label, so the brightest pixel in its box gives the text colour without the
// soft edges getting in the way.
TEST_F(MenuTest, ALabelItemDarkensWhilePressedAndGreysWhenDisabled) {
  auto label = Label::create("██████", "Arial", 40);
  label->setColor(Color3B{255, 255, 255});
  int fired = 0;
  auto item = MenuItemLabel::create(label, [&](MenuItem*) { ++fired; });
  item->setPosition(568, 320);
  scene().addChild(Menu::create({item}));
  // Reads the red channel only, which is enough for grey shades. Box coordinates are used as pixel
  // positions, which needs one pixel per point, and y is flipped because image rows run downwards.
  auto brightest = [&] {
    auto image = director().capture();
    int best = 0;
    Rect box = item->boundingBox();
    for (int y = static_cast<int>(640 - box.maxY()); y < 640 - box.minY(); ++y)
      for (int x = static_cast<int>(box.minX()); x < box.maxX(); ++x)
        best = std::max<int>(best, image.pixel(x, y).r);
    return best;
  };
  EXPECT_GT(brightest(), 240);
  director().injectTouchBegan(0, {568, 320});
  int pressed = brightest();
  // Limits on both sides: the text must become visibly darker, yet not disappear.
  EXPECT_LT(pressed, 200);
  EXPECT_GT(pressed, 60);
  director().injectTouchEnded(0, {568, 320});
  EXPECT_EQ(fired, 1);
  EXPECT_GT(brightest(), 240);

  item->setEnabled(false);
  int disabled = brightest();
  EXPECT_LT(disabled, 180);
  EXPECT_GT(disabled, 80);
  tap({568, 320});
  EXPECT_EQ(fired, 1);
  item->setEnabled(true);
  // The label's own colour has to come back exactly, so that neither the pressed nor the disabled
  // shade sticks.
  EXPECT_EQ(label->color(), (Color3B{255, 255, 255}));
}

TEST_F(MenuTest, AToggleFlipsBeforeItsClosureRunsAndCodeFlipsSilently) {
  std::vector<size_t> seen;
  auto off = MenuItemImage::create("Test/red.png", "Test/green.png");
  auto on = MenuItemImage::create("Test/blue.png", "Test/green.png");
  // The sender is the toggle itself, not the sub-item shown, which is what makes the cast valid.
  // Reading the index inside the closure records whether the flip came first: the first tap must
  // record 1, not 0.
  auto toggle = MenuItemToggle::create({off, on}, [&](MenuItem* sender) {
    seen.push_back(static_cast<MenuItemToggle*>(sender)->selectedIndex());
  });
  toggle->setPosition(300, 300);
  scene().addChild(Menu::create({toggle}));

  tap({300, 300});
  EXPECT_EQ(seen, (std::vector<size_t>{1}));
  EXPECT_TRUE(sameColour(pixelAt({300, 300}), kBlue));
  director().injectTouchBegan(0, {300, 300});  // the shown sub-item's pressed picture
  EXPECT_TRUE(sameColour(pixelAt({300, 300}), kGreen));
  director().injectTouchEnded(0, {300, 300});
  EXPECT_EQ(seen, (std::vector<size_t>{1, 0}));

  // A change made by code shows the other picture but does not run the closure, so seen keeps its
  // two entries.
  toggle->setSelectedIndex(1);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(sameColour(pixelAt({300, 300}), kBlue));
  toggle->setEnabled(false);
  tap({300, 300});
  EXPECT_EQ(toggle->selectedIndex(), 1u);
  EXPECT_EQ(seen.size(), 2u);
}

// Going down, the items cover 60 to 10, 0 to -30 and -40 to -60, so the column is centred on the
// origin as a whole and not by its middle item.
TEST_F(MenuTest, AligningLinesItemsUpAboutTheOriginWithThePadding) {
  auto menu = Menu::create();
  for (float height : {50.0f, 30.0f, 20.0f}) {
    auto item = MenuItem::create();
    item->setContentSize(Size(height * 2, height));
    menu->addItem(item);
  }
  menu->alignItemsVertically(10);
  auto items = menu->items();
  EXPECT_FLOAT_EQ(items[0]->boundingBox().maxY(), 60);  // (50 + 30 + 20 + 2 * 10) / 2
  EXPECT_FLOAT_EQ(items[0]->boundingBox().minY() - items[1]->boundingBox().maxY(), 10);
  EXPECT_FLOAT_EQ(items[1]->boundingBox().minY() - items[2]->boundingBox().maxY(), 10);
  EXPECT_FLOAT_EQ(items[2]->boundingBox().minY(), -60);
  for (auto* item : items) EXPECT_FLOAT_EQ(item->boundingBox().midX(), 0);

  // Follows the vertical layout on the same items, so it must also reset y. The row is 100 + 60 +
  // 40 + 2 * 4 = 208 wide and runs from -104 to 104.
  menu->alignItemsHorizontally(4);
  EXPECT_FLOAT_EQ(items[0]->boundingBox().minX(), -(100 + 60 + 40 + 8) / 2.0f);
  EXPECT_FLOAT_EQ(items[1]->boundingBox().minX() - items[0]->boundingBox().maxX(), 4);
  EXPECT_FLOAT_EQ(items[2]->boundingBox().maxX(), (100 + 60 + 40 + 8) / 2.0f);
  for (auto* item : items) EXPECT_FLOAT_EQ(item->boundingBox().midY(), 0);
}

// Lower numbers are asked first: -150, -149, -128, then 0. Being a child of the modal screen does
// not help the menu at -128, because the screen has swallowed the touch by then.
TEST_F(MenuTest, AModalScreenBlocksMenusBeneathItsPriority) {
  auto beneath = TouchCatcher::create(0, true);
  scene().addChild(beneath);
  int engineMenu = 0, listMenu = 0;
  auto modal = TouchCatcher::create(-149, true);
  scene().addChild(modal);
  modal->addChild(Menu::create({button({300, 300}, &engineMenu)}));  // the default -128
  auto own = Menu::create({button({600, 300}, &listMenu)});
  own->setTouchPriority(-150);
  own->setSwallowsTouches(false);
  modal->addChild(own);

  tap({300, 300});
  tap({600, 300});
  EXPECT_EQ(engineMenu, 0);
  EXPECT_EQ(listMenu, 1);
  EXPECT_EQ(modal->began, 2);  // the own menu let its touch through to the modal screen
  EXPECT_EQ(beneath->began, 0);
}

// Two wheel steps form one gesture of two touches, which begins once and ends only after time has
// passed. The item under it must never look pressed, since a menu that took the first touch would
// break the pinch.
TEST_F(MenuTest, GesturesAreNeverTaps) {
  test::FakeClock clock;
  frames(1);
  int fired = 0;
  auto item = button({300, 300}, &fired);
  scene().addChild(Menu::create({item}));
  auto pinch = test::MultiTouchCatcher::create();
  scene().addChild(pinch);
  bool everSelected = false;
  director().injectWheel({300, 300}, 2);
  // Looked at after each step, because a brief selection would be gone again by the end.
  everSelected |= item->isSelected();
  director().injectWheel({300, 300}, 2);
  everSelected |= item->isSelected();
  EXPECT_FALSE(everSelected);
  EXPECT_EQ(pinch->began, (std::vector<size_t>{2}));  // not claimed: it became a pinch
  // The gesture ends by time, so the clock has to move first and a frame has to run to notice it.
  clock.advance(1);
  frames(1);
  EXPECT_EQ(pinch->ended, (std::vector<size_t>{2}));
  director().injectTouchBegan(1, {300, 300});
  director().injectTouchEnded(1, {300, 300});
  EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, AClosureMayRemoveItsOwnScreenOrAddMenus) {
  auto beneath = TouchCatcher::create(0, true);
  scene().addChild(beneath);
  auto screen = Layer::create();
  scene().addChild(screen);
  int closed = 0;
  // Removes the menu from the scene while that menu is still handling the touch. The closures here
  // capture locals by reference, which works because the taps happen inside this function.
  auto close = MenuItemImage::create("Test/red.png", "", "", [&](MenuItem*) {
    ++closed;
    screen->removeFromParent();
  });
  close->setPosition(300, 300);
  screen->addChild(Menu::create({close}));

  int added = 0;
  int opened = 0;
  std::shared_ptr<Menu> later;
  auto opener = MenuItemImage::create("Test/red.png", "", "", [&](MenuItem*) {
    ++opened;
    later = Menu::create({button({600, 300}, &added)});
    // Ahead of the opener's menu, so if the new menu were offered the current touch it would be
    // the first to get it.
    later->setTouchPriority(-200);
    scene().addChild(later);
  });
  opener->setPosition(600, 300);
  scene().addChild(Menu::create({opener}));

  tap({300, 300});
  EXPECT_EQ(closed, 1);
  tap({300, 300});  // the screen is gone: its menu takes nothing
  EXPECT_EQ(closed, 1);
  // The first tap was claimed by the button; only the second one got through to the catcher.
  EXPECT_EQ(beneath->began, 1);

  tap({600, 300});  // the new menu is not offered the touch that made it
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(added, 0);
  tap({600, 300});  // but it takes the next one, before the older menu, which stays quiet
  EXPECT_EQ(added, 1);
  EXPECT_EQ(opened, 1);
}

TEST_F(MenuTest, AMenuThatLeavesMidPressForgetsThePress) {
  int fired = 0;
  auto item = button({300, 300}, &fired);
  auto menu = Menu::create({item});
  scene().addChild(menu);
  director().injectTouchBegan(0, {300, 300});
  EXPECT_TRUE(item->isSelected());
  // Leaving the scene must drop the press immediately, without waiting for the finger. The local
  // pointer keeps the menu alive so that it can be added again.
  menu->removeFromParent(false);
  EXPECT_FALSE(item->isSelected());
  // The finger is lifted while the menu is off the scene, so the old press must not fire then or
  // after the menu returns.
  director().injectTouchEnded(0, {300, 300});
  scene().addChild(menu);
  EXPECT_EQ(fired, 0);
  // A fresh tap has to work, which shows that no leftover of the dropped press blocks the menu.
  tap({300, 300});
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace vantorra
