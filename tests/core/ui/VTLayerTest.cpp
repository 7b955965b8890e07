/*
 * Checks how a parent screen builds, reuses, fades and releases a child held in a pointer of its
 * own, and how a modal screen keeps taps from a menu. Both tests use a small panel that counts how
 * often it is created and makes itself modal in init. Fades are followed by stepping frames and
 * reading the opacity, the pointer and the tag.
 */
#include "UiFixture.h"
#include "core/ui/VTLayer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"

namespace vantorra {
namespace {

class Panel : public VTLayer {
 public:
  static std::shared_ptr<Panel> create() {
    ++built;
    return createScreen<Panel>();
  }
  bool init() override {
    setModal(-160);
    return true;
  }
  // The count lives on between tests, so a test that reads it must set it to zero first.
  static inline int built = 0;
};

class Parent : public VTLayer {
 public:
  std::shared_ptr<Panel> panel;
};

class VTLayerTest : public test::UiFixture {};

TEST_F(VTLayerTest, AChildScreenIsBuiltOnceFadesInAndGoesAfterItsFadeOut) {
  auto parent = std::make_shared<Parent>();
  scene().addChild(parent);
  Panel::built = 0;
  Panel* first = parent->loadChildScreen(parent->panel, 0, TAG_SCREEN_1);
  // The pointer is already filled, so the same panel comes back and nothing is built.
  EXPECT_EQ(parent->loadChildScreen(parent->panel, 0, TAG_SCREEN_1), first);
  EXPECT_EQ(Panel::built, 1);
  EXPECT_EQ(parent->childByTag(TAG_SCREEN_1), first);

  first->fadeIn(0.2f);
  EXPECT_EQ(first->opacity(), 0);
  // Eight frames at 30 a second are 0.27 s, just past the fade of 0.2 s. It ends at 150, not at
  // full opacity.
  frames(8);
  EXPECT_EQ(first->opacity(), 150);

  parent->closeChildScreen(parent->panel, 0.2f);
  // After 0.07 s the fade is still running, so the parent must keep its pointer; eight more frames
  // take it past the end.
  frames(2);
  EXPECT_NE(parent->panel, nullptr) << "still fading";
  frames(8);
  EXPECT_EQ(parent->panel, nullptr);
  EXPECT_EQ(parent->childByTag(TAG_SCREEN_1), nullptr);
}

TEST_F(VTLayerTest, AModalScreenBlocksTouchesOnlyWhileItIsInTheScene) {
  int taps = 0;
  auto menu = Menu::create();
  menu->setPosition(0, 0);
  auto button = MenuItem::create([&](MenuItem*) { ++taps; });
  button->setContentSize(Size(100, 100));
  button->setPosition(300, 300);
  menu->addItem(button);
  menu->setTouchPriority(-150);  // served after the panel at -160
  scene().addChild(menu);
  auto panel = Panel::create();
  scene().addChild(panel);
  frames(1);
  tap({300, 300});
  EXPECT_EQ(taps, 0);
  // Leaving the scene has to give up the block on touches, even though the test still owns the
  // panel.
  panel->removeFromParent();
  frames(1);
  tap({300, 300});
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace vantorra
