/*
 * Drives a scroll view with injected touches and wheel turns, lets frames run and reads back its
 * offset, its pixels and the touches that other nodes received. With a view 200 points high over a
 * container of 600, the offset's y runs from -400, where the top shows, to 0, where the bottom
 * shows, and a finger moving up raises it. SetUp leaves list_ outside the scene, so a test that
 * needs input or drawing adds it first, directly or inside a modal screen. Touch priorities decide
 * who is served first: the lower number wins, so -150 comes before -149.
 */
#include <gtest/gtest.h>

#include "engine/Diagnostics.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "support/EngineFixture.h"
#include "support/FakeClock.h"
#include "support/Pictures.h"
#include "support/TouchCatcher.h"

namespace vantorra {
namespace {

using test::MultiTouchCatcher;
using test::TouchCatcher;

constexpr Color4B kRow{30, 200, 60, 255};
constexpr Color4B kItem{220, 30, 30, 255};

// Compares red, green and blue with a little slack and ignores alpha.
bool sameColour(Color4B a, Color4B b) {
  return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
}

// The menu of a scrolling list: a finger that travelled more than 10 points on an axis was
// scrolling, not tapping.
class TapMenu : public Menu {
 public:
  // The start is noted before Menu sees the touch, because touchEnded() needs it whatever Menu
  // answers.
  bool touchBegan(Touch& touch) override {
    start_ = touch.location;
    return Menu::touchBegan(touch);
  }
  // Measures from start to release on each axis by itself. Exactly 10 points still counts as a
  // tap, and so does (10, 10), though its diagonal is longer. Cancelling instead of ending lets
  // Menu finish the touch without firing the item.
  void touchEnded(Touch& touch) override {
    Vec2 d = touch.location - start_;
    if (std::abs(d.x) > 10 || std::abs(d.y) > 10) {
      Menu::touchCancelled(touch);
    } else {
      Menu::touchEnded(touch);
    }
  }

 private:
  Vec2 start_;
};

// A view of 300 x 200 points at (100, 100) over a container of 300 x 600, shown from its top.
class ScrollViewTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Any report of something missing fails the running test at once. The reporter that was set
    // before is kept for TearDown.
    previous_ = setMissingReporter([](Missing kind, const std::string& what) {
      ADD_FAILURE() << missingKindName(kind) << what;
    });
    test::picture("Test/item.png", 100, 40, kItem);
    list_ = ScrollView::create(Size(300, 200));
    list_->setPosition(100, 100);
    list_->setDirection(ScrollDirection::kVertical);
    list_->container()->setContentSize(Size(300, 600));
    list_->setContentOffset(Vec2(0, -400));
    // Set last, so that the starting offset above is not recorded and offsets_ begins empty.
    list_->setOnScroll([this](ScrollView* v) { offsets_.push_back(v->contentOffset()); });
  }
  void TearDown() override {
    // The list goes while the failing reporter is still in place and the engine still runs.
    list_.reset();
    setMissingReporter(previous_);
    EngineFixture::TearDown();
  }
  float offsetY() const { return list_->contentOffset().y; }

  std::shared_ptr<ScrollView> list_;
  // Offsets in the order the closure received them, unless a test sets a closure of its own.
  std::vector<Vec2> offsets_;
  std::function<void(Missing, const std::string&)> previous_;
};

TEST_F(ScrollViewTest, TheContainerFollowsTheFingerInTheViewsDirections) {
  struct Case {
    ScrollDirection direction;
    // The part of the finger's (30, 40) travel that the direction lets through.
    Vec2 moved;
  };
  const Case cases[] = {
      {ScrollDirection::kVertical, {0, 40}},
      {ScrollDirection::kHorizontal, {30, 0}},
      {ScrollDirection::kBoth, {30, 40}},
  };
  scene().addChild(list_);
  list_->container()->setContentSize(Size(600, 600));
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    list_->setDirection(c.direction);
    // Halfway between the limits, -300 to 0 across and -400 to 0 up, so neither resistance nor
    // springing back can alter the result.
    list_->setContentOffset(Vec2(-150, -200));
    director().injectTouchBegan(0, {200, 200});
    for (int i = 1; i <= 4; ++i) {
      director().injectTouchMoved(0, Vec2(200, 200) + Vec2(30, 40) * (i / 4.0f));
      frames(1);
    }
    EXPECT_TRUE(list_->isDragging());
    EXPECT_EQ(list_->contentOffset(), Vec2(-150, -200) + c.moved);
    frames(5);  // the finger rests, then lifts
    director().injectTouchEnded(0, {230, 240});
    frames(20);
    EXPECT_EQ(list_->contentOffset(), Vec2(-150, -200) + c.moved);
  }
}

TEST_F(ScrollViewTest, AFlickGlidesOnSlowsDownAndStopsInsideTheLimits) {
  scene().addChild(list_);
  director().injectTouchBegan(0, {200, 150});
  for (int i = 1; i <= 5; ++i) {
    // 20 points in each frame give the release its speed, and the finger's 100 points take the
    // offset from -400 to -300.
    director().injectTouchMoved(0, {200, 150 + 20.0f * i});
    frames(1);
  }
  director().injectTouchEnded(0, {200, 250});
  EXPECT_FLOAT_EQ(offsetY(), -300);
  std::vector<float> steps;
  float last = offsetY();
  for (int i = 0; i < 90; ++i) {
    frames(1);
    steps.push_back(offsetY() - last);
    last = offsetY();
  }
  // The glide alone must add more than 100 points to the -300 at release.
  EXPECT_GT(offsetY(), -200);  // it went on well beyond the finger
  EXPECT_LE(offsetY(), 0);
  EXPECT_FALSE(list_->isScrolling());
  // Only the first ten frames are compared. No step may be larger than the one before it.
  for (size_t i = 1; i < 10; ++i) EXPECT_LE(steps[i], steps[i - 1]) << i;
  // The last frame moved nothing at all, so the list really stands still.
  EXPECT_EQ(steps.back(), 0);

  // A hard flick near the end overruns it and springs back.
  list_->setContentOffset(Vec2(0, -60));
  director().injectTouchBegan(0, {200, 110});
  for (int i = 1; i <= 3; ++i) {
    director().injectTouchMoved(0, {200, 110 + 40.0f * i});
    frames(1);
  }
  director().injectTouchEnded(0, {200, 230});
  // Starts from the offset at release, since the drag itself asks for 120 points with only 60 left
  // before the limit.
  float furthest = offsetY();
  for (int i = 0; i < 90; ++i) {
    frames(1);
    furthest = std::max(furthest, offsetY());
  }
  EXPECT_GT(furthest, 10);
  EXPECT_FLOAT_EQ(offsetY(), 0);
  EXPECT_FALSE(list_->isScrolling());
}

TEST_F(ScrollViewTest, PulledBeyondTheTopItResistsAndSpringsBack) {
  scene().addChild(list_);
  director().injectTouchBegan(0, {200, 250});
  for (int i = 1; i <= 5; ++i) {
    director().injectTouchMoved(0, {200, 250 - 20.0f * i});
    frames(1);
  }
  EXPECT_LT(offsetY(), -400);
  EXPECT_GT(offsetY(), -500);  // less than the finger's 100 points
  // The finger rests first, so the release carries no speed and only the spring moves the list.
  frames(3);
  director().injectTouchEnded(0, {200, 150});
  frames(30);
  EXPECT_FLOAT_EQ(offsetY(), -400);
  EXPECT_FALSE(list_->isScrolling());
}

TEST_F(ScrollViewTest, AShortContainerKeepsItsTopAtTheTopOfTheView) {
  struct Case {
    Size content;
    Vec2 low, high;
  };
  // The limits are view minus content while the content is larger: 200 - 600 = -400 up to 0.
  // Content shorter than the view has a single allowed y: 200 - 120 = 80 puts its top edge at the
  // top of the view. Narrower content stays at x = 0, against the left edge.
  const Case cases[] = {
      {{300, 600}, {0, -400}, {0, 0}},
      {{300, 120}, {0, 80}, {0, 80}},
      {{500, 200}, {-200, 0}, {0, 0}},
      {{100, 50}, {0, 150}, {0, 150}},
  };
  for (const Case& c : cases) {
    list_->container()->setContentSize(c.content);
    EXPECT_EQ(list_->minContainerOffset(), c.low);
    EXPECT_EQ(list_->maxContainerOffset(), c.high);
    list_->setContentOffset(Vec2(-1000, -1000));
    // With false the offset is right at once; no frame has to pass.
    list_->relocateContainer(false);
    EXPECT_EQ(list_->contentOffset(), c.low);
  }
}

TEST_F(ScrollViewTest, TheClosureSeesEveryOffsetAlsoOnesSetByCode) {
  scene().addChild(list_);
  list_->setContentOffset(Vec2(0, -300));
  list_->setContentOffset(Vec2(0, -300));
  // Setting the same offset a second time does not call the closure.
  EXPECT_EQ(offsets_, (std::vector<Vec2>{{0, -300}}));
  list_->setContentOffset(Vec2(0, -100), true);
  EXPECT_FLOAT_EQ(offsetY(), -300);  // animated: nothing yet
  frames(10);
  EXPECT_FLOAT_EQ(offsetY(), -100);
  EXPECT_GT(offsets_.size(), 3u);
  // Strictly rising, so the animation neither repeats a value nor overshoots and comes back.
  for (size_t i = 1; i < offsets_.size(); ++i) EXPECT_GT(offsets_[i].y, offsets_[i - 1].y);
  EXPECT_EQ(offsets_.back(), Vec2(0, -100));
}

TEST_F(ScrollViewTest, OnlyWhatIsInsideTheViewIsDrawnOrTapped) {
  auto row = LayerColor::create(kRow, 300, 600);
  list_->container()->addChild(row);
  int fired = 0;
  auto item = MenuItemImage::create("Test/item.png", "", "", [&](MenuItem*) { ++fired; });
  item->setPosition(150, 400);  // in the container: 80 to 120 on screen, half below the view
  auto menu = Menu::create({item});
  list_->container()->addChild(menu);
  scene().addChild(list_);

  EXPECT_TRUE(sameColour(pixelAt({200, 200}), kRow));
  EXPECT_FALSE(sameColour(pixelAt({200, 310}), kRow));
  EXPECT_FALSE(sameColour(pixelAt({50, 200}), kRow));
  // The item's centre is at 100 - 400 + 400 = 100 on screen, the view's lower edge. The two probes
  // lie 10 points to either side of it, and both would show the item if nothing were clipped.
  EXPECT_TRUE(sameColour(pixelAt({250, 110}), kItem));
  EXPECT_FALSE(sameColour(pixelAt({250, 90}), kItem));

  tap({250, 90});  // the clipped half
  EXPECT_EQ(fired, 0);
  tap({250, 110});
  EXPECT_EQ(fired, 1);
}

TEST_F(ScrollViewTest, TheWheelScrollsTheListUnderThePointerAndPinchesElsewhere) {
  test::FakeClock clock;
  frames(1);
  auto map = MultiTouchCatcher::create();
  scene().addChild(map);
  scene().addChild(list_);

  // One notch moves the list by 40 points: -400 becomes -360.
  director().injectWheel({200, 200}, -1);  // down: the list shows what lies below
  EXPECT_FLOAT_EQ(offsetY(), -360);
  director().injectWheel({200, 200}, 20);
  EXPECT_FLOAT_EQ(offsetY(), -400);  // it stops at the top
  EXPECT_TRUE(map->began.empty());

  // x = 700 is to the right of the view, which ends at 400, so the turn goes to the map as a pinch
  // made of two touches.
  director().injectWheel({700, 300}, 1);
  clock.advance(0.1);
  director().injectWheel({700, 300}, 2);
  clock.advance(0.1);
  frames(1);
  EXPECT_TRUE(map->ended.empty());  // the wheel has not rested yet
  // The pinch ends only when the wheel has rested: 0.1 seconds after the last turn was too soon,
  // 0.4 in all is enough.
  clock.advance(0.3);
  frames(1);
  EXPECT_EQ(map->began, (std::vector<size_t>{2}));
  // Both turns belong to one pinch: a single begin, two moves and a single end, each with two
  // touches.
  EXPECT_EQ(map->moved, (std::vector<size_t>{2, 2}));
  EXPECT_EQ(map->ended, (std::vector<size_t>{2}));
  ASSERT_EQ(map->spreads.size(), 2u);
  EXPECT_GT(map->spreads[0], 100);
  EXPECT_GT(map->spreads[1], map->spreads[0]);
  EXPECT_FLOAT_EQ(offsetY(), -400);
}

TEST_F(ScrollViewTest, AListInsideAModalScreenScrollsWhileTheScreenBlocksWhatIsBeneath) {
  auto beneath = TouchCatcher::create(0, true);
  auto map = MultiTouchCatcher::create();
  scene().addChild(beneath);
  scene().addChild(map);
  auto modal = TouchCatcher::create(-149, true);
  scene().addChild(modal);
  modal->addChild(list_);

  drag({200, 150}, {200, 180});  // at the default priority the modal screen has it first
  EXPECT_FLOAT_EQ(offsetY(), -400);

  // Just ahead of the modal screen's -149, so the list now gets the touch first.
  list_->setTouchPriority(-150);
  director().injectTouchBegan(0, {200, 150});
  director().injectTouchMoved(0, {200, 180});
  EXPECT_FLOAT_EQ(offsetY(), -370);
  director().injectTouchEnded(0, {200, 180});
  director().injectWheel({200, 200}, -1);
  EXPECT_FLOAT_EQ(offsetY(), -330);
  director().injectWheel({700, 300}, 1);  // over the modal screen: neither scroll nor pinch
  EXPECT_FLOAT_EQ(offsetY(), -330);
  EXPECT_TRUE(map->began.empty());
  // The modal screen counts both touches, because the list does not swallow the one it scrolls
  // with.
  EXPECT_EQ(modal->began, 2);
  EXPECT_EQ(beneath->began, 0);
}

TEST_F(ScrollViewTest, ADragThatStartsOnAnItemScrollsTheListAndIsNoTap) {
  struct Case {
    float travel;
    int fired;
  };
  // Both sides of TapMenu's limit: 10 still fires, 10.5 does not, in either direction.
  const Case cases[] = {{0, 1}, {10, 1}, {10.5f, 0}, {60, 0}, {-10.5f, 0}};
  int fired = 0;
  auto item = MenuItemImage::create("Test/item.png", "", "", [&](MenuItem*) { ++fired; });
  item->setPosition(150, 400);  // on screen at (250, 200)
  // Built by hand because Menu::create() would give a plain Menu. The item moves along with the
  // list, so the finger is still over it on release, and TapMenu's distance check is what stops it
  // from firing.
  auto menu = std::make_shared<TapMenu>();
  menu->addItem(item);
  menu->setTouchPriority(-151);
  // The menu comes first at -151 and must let the touch go on to the list at -150, or the list
  // would not scroll.
  menu->setSwallowsTouches(false);
  list_->container()->addChild(menu);
  list_->setTouchPriority(-150);
  list_->setBounceable(false);
  list_->setContentOffset(Vec2(0, -300));
  auto modal = TouchCatcher::create(-149, true);
  scene().addChild(modal);
  modal->addChild(list_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.travel);
    fired = 0;
    // Puts the item back under the finger's starting point at y = 200 for the next case.
    list_->setContentOffset(Vec2(0, -300));
    director().injectTouchBegan(0, {250, 200});
    director().injectTouchMoved(0, {250, 200 + c.travel});
    frames(5);
    director().injectTouchEnded(0, {250, 200 + c.travel});
    EXPECT_EQ(fired, c.fired);
    EXPECT_FLOAT_EQ(offsetY(), -300 + c.travel);
  }
}

TEST_F(ScrollViewTest, AClosureMayRemoveTheListInMidDrag) {
  auto beneath = TouchCatcher::create(0, true);
  scene().addChild(beneath);
  auto screen = Layer::create();
  screen->addChild(list_);
  scene().addChild(screen);
  // Replaces the recorder from SetUp. The first move calls it, so the screen leaves the scene
  // while the list is still handling that touch; screen and list_ keep both objects alive.
  list_->setOnScroll([&](ScrollView*) { screen->removeFromParent(); });
  director().injectTouchBegan(0, {200, 150});
  director().injectTouchMoved(0, {200, 180});
  director().injectTouchMoved(0, {200, 210});
  director().injectTouchEnded(0, {200, 210});
  frames(3);
  // Only the first 30 points count: -400 + 30. The second move no longer reaches the list.
  EXPECT_FLOAT_EQ(offsetY(), -370);
  EXPECT_EQ(screen->parent(), nullptr);
  director().injectTouchBegan(0, {200, 150});
  EXPECT_FALSE(list_->isDragging());
  director().injectTouchEnded(0, {200, 150});
  EXPECT_EQ(beneath->began, 2);  // the list never swallowed
}

}  // namespace
}  // namespace vantorra
