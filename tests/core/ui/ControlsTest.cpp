/*
 * Checks how the custom controls share touches and how the progress bar draws. A scrolling list on
 * a modal screen is built over a button that counts touches leaking through, and injected touches
 * show whether a row fires, the list scrolls or the screen blocks. Slider and button are checked
 * for the priority given at creation. The bar is checked by reading pixels along its length.
 */
#include "UiFixture.h"
#include "core/ui/CProgressView.h"
#include "core/ui/CustomControlButton.h"
#include "core/ui/CustomControlSlider.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/ScrollMenu.h"
#include "core/ui/VTLayer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

class ControlsTest : public test::UiFixture {};

// A modal screen at -149 over a button, holding a list at -150 whose rows are a menu at -151.
class ListScreenTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    auto beneath = Menu::create();
    beneath->setPosition(0, 0);
    auto under = MenuItem::create([this](MenuItem*) { ++underTaps; });
    // Covers 0 to 1136 by 0 to 640, so a touch passing through the screen in that area is counted
    // wherever it lands.
    under->setContentSize(Size(1136, 640));
    under->setPosition(568, 320);
    beneath->addItem(under);
    scene().addChild(beneath);

    auto screen = std::make_shared<VTLayer>();
    screen->setModal(-149);
    scene().addChild(screen);

    auto view = CustomScrollView::create(-150);
    view->setViewSize(Size(400, 400));
    view->setDirection(ScrollDirection::kVertical);
    view->setPosition(100, 100);
    auto container = Node::create();
    // Three times the height of the view, which leaves 800 points to scroll.
    container->setContentSize(Size(400, 1200));
    auto rows = ScrollMenu::create(-151);
    rows->setPosition(0, 0);
    for (int i = 0; i < 12; ++i) {
      auto row = MenuItem::create([this, i](MenuItem*) { tapped.push_back(i); });
      row->setContentSize(Size(400, 100));
      // Row 0 is at the top, centred at 1150, and row 11 at the bottom, centred at 50. Together
      // they fill the container's 1200 points.
      row->setPosition(200, 1150 - i * 100);
      rows->addItem(row);
    }
    // Kept as plain pointers for the tests. The node tree owns the menu and the list.
    menu = rows.get();
    container->addChild(rows);
    view->setContainer(container);
    list = view.get();
    screen->addChild(view);
    frames(1);
  }
  std::vector<int> tapped;
  int underTaps = 0;
  CustomScrollView* list = nullptr;
  ScrollMenu* menu = nullptr;
};

TEST_F(ListScreenTest, ARowFiresOnlyWithinTenPointsOfWhereTheFingerCameDown) {
  struct Case {
    Vec2 move;
    bool fires;
  };
  // The limit counts on each axis by itself and includes ten: (-10, 10) is about 14 points away
  // and still fires, while 10.5 on one axis does not.
  const Case cases[] = {
      {{10, 0}, true},     {{0, -10}, true},    {{-10, 10}, true},
      {{10.5f, 0}, false}, {{0, 10.5f}, false}, {{-10.5f, 0}, false},
  };
  for (const Case& c : cases) {
    tapped.clear();
    // Undoes scrolling from the case before. The minimum offset is 400 - 1200 = -800, which puts
    // row 0's centre at 100 + 1150 - 800 = 450, where the finger comes down.
    list->setContentOffset(list->minContainerOffset());
    frames(1);
    Vec2 start{300, 450};  // on the first row
    director().injectTouchBegan(0, start);
    frames(1);
    director().injectTouchMoved(0, start + c.move);
    frames(1);
    director().injectTouchEnded(0, start + c.move);
    frames(1);
    EXPECT_EQ(tapped.size(), c.fires ? 1u : 0u) << c.move.x << "," << c.move.y;
    EXPECT_DOUBLE_EQ(menu->touchEnd().x - menu->touchStart().x, c.move.x);
  }
  EXPECT_EQ(underTaps, 0);
}

TEST_F(ListScreenTest, TheListScrollsWhileTheScreenBlocksWhatIsBeneath) {
  list->setContentOffset(list->minContainerOffset());
  Vec2 before = list->contentOffset();
  // Moves the finger 200 points up, far past the limit for a row. The frames that follow give the
  // list time to settle before its offset is read.
  drag({300, 200}, {300, 400}, 8);
  frames(30);
  EXPECT_GT(list->contentOffset().y, before.y + 100);
  EXPECT_TRUE(tapped.empty());
  tap({900, 300});  // beside the list, on the screen
  EXPECT_EQ(underTaps, 0);
  // Neither swallows, so one touch can reach both a row and the list, and blocking the button
  // beneath is left to the screen.
  EXPECT_FALSE(menu->swallowsTouches());
  EXPECT_FALSE(list->swallowsTouches());
}

TEST_F(ControlsTest, SliderAndButtonTakeTheirCreatorsPriorityWithoutSwallowing) {
  for (const char* name : {"Image/Button/sliderTrack2.png", "Image/Button/sliderProgress2.png",
                           "Image/Button/sliderThumb.png"}) {
    test::picture(name, 200, 20, kAmber);
  }
  auto slider = CustomControlSlider::create("Image/Button/sliderTrack2.png",
                                            "Image/Button/sliderProgress2.png",
                                            "Image/Button/sliderThumb.png", -168);
  EXPECT_EQ(slider->touchPriority(), -168);
  EXPECT_FALSE(slider->swallowsTouches());
  // A width above zero shows that the track picture was loaded.
  EXPECT_GT(slider->track()->contentSize().width, 0);
  auto button = CustomControlButton::create(Sprite::create("Image/Button/yello_btn.png"), -155);
  EXPECT_EQ(button->touchPriority(), -155);
  EXPECT_FALSE(button->swallowsTouches());
}

TEST_F(ControlsTest, ProgressBarClampsAndAlwaysShowsAWholePill) {
  constexpr Color4B kFill{76, 217, 138, 255};
  constexpr Color4B kTrack{52, 66, 79, 255};
  struct Case {
    float set, kept;
    float x;  // along the bar
    Color4B seen;
  };
  // At 0.01 the fill would be 0.01 * 200 = 2 points wide, less than the bar's height of 16. It is
  // drawn as a whole pill instead, so x = 8 is filled and x = 30 is not. At zero even x = 8 shows
  // the track.
  const Case cases[] = {
      {1.7f, 1, 190, kFill},     {-0.2f, 0, 100, kTrack},    {-0.2f, 0, 8, kTrack},
      {0.01f, 0.01f, 8, kFill},  {0.01f, 0.01f, 30, kTrack}, {0.5f, 0.5f, 90, kFill},
      {0.5f, 0.5f, 110, kTrack},
  };
  for (const Case& c : cases) {
    auto bar = CProgressView::create(Size(200, 16));
    bar->setPosition(100, 100);
    bar->setInnerColor(Color3B{kFill.r, kFill.g, kFill.b});
    bar->setBackgroundColor(Color3B{kTrack.r, kTrack.g, kTrack.b});
    bar->setBorderColor(Color3B{0, 255, 252});
    bar->setProgress(c.set);
    EXPECT_FLOAT_EQ(bar->progress(), c.kept);
    scene().addChild(bar);
    frames(1);
    // Read at half the bar's height. Colours must match exactly, so the points are chosen away
    // from the edges of the fill.
    EXPECT_EQ(pixelAt({100 + c.x, 108}), c.seen) << c.set << " at " << c.x;
    // The next bar goes in the same place, so this one has to leave first.
    bar->removeFromParent();
  }
}

}  // namespace
}  // namespace vantorra
