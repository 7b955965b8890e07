/*
 * Plays the splash screen against the clock and samples it at chosen moments: emblem animation,
 * name fading in, pause, and the transition to the language choice. The steps add up on one
 * running time, so changing one runFor shifts the checks after it.
 */
#include "account/CompanyLogo.h"
#include "account/SelectLanguage.h"
#include "core/state/Ids.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

class CompanyLogoTest : public test::RootFixture {
 protected:
  CompanyLogo& start() {
    auto scene = CompanyLogo::scene();
    director().replaceScene(scene);
    frames(1);
    // The splash is expected as the first child of its scene.
    auto* splash = dynamic_cast<CompanyLogo*>(scene->children().front().get());
    EXPECT_NE(splash, nullptr);
    return *splash;
  }
  // Whether the sprite shows the picture of that file.
  bool shows(const Sprite* sprite, const std::string& file) {
    // The cache holds one texture per file, so comparing the pointers is enough to tell which
    // picture is shown.
    return sprite->texture() == director().textureCache().find(file);
  }
};

TEST_F(CompanyLogoTest, PlaysTheEmblemFadesTheNameInAndGivesWayToTheLanguageChoice) {
  CompanyLogo& splash = start();
  EXPECT_EQ(pixelAt(Vec2(20, 620)), (Color4B{255, 255, 255, 255})) << "a white layer";
  EXPECT_TRUE(shows(splash.emblem(), "Font/ci_ani1.png"));
  EXPECT_FLOAT_EQ(splash.emblem()->position().y, 440);
  EXPECT_FLOAT_EQ(splash.emblem()->scaleX(), 0.8f);

  // Frames change every 0.1 s, so 1.45 s lies in the middle of frame 15 and small timing
  // differences do not matter.
  runFor(1.45f);
  EXPECT_TRUE(shows(splash.emblem(), "Font/ci_ani15.png"));
  EXPECT_EQ(splash.logo(), nullptr);

  runFor(1.5f);  // 2.95 s: the last frame, the name coming in
  EXPECT_TRUE(shows(splash.emblem(), "Font/ci_ani29.png"));
  ASSERT_NE(splash.logo(), nullptr);
  // The fade has only just begun, so the name is there but still faint.
  EXPECT_LT(splash.logo()->opacity(), 60);
  EXPECT_FLOAT_EQ(splash.logo()->position().y, 170);

  runFor(1.1f);  // 4.05 s
  EXPECT_EQ(splash.logo()->opacity(), 255);
  EXPECT_TRUE(shows(splash.emblem(), "Font/ci_ani29.png")) << "the mark stays";

  runFor(0.8f);  // 4.85 s: the pause is not over
  EXPECT_FALSE(director().isInTransition());
  // At 5.25 s the new scene is already the running one while the transition still goes on; 0.3 s
  // later it has ended.
  runFor(0.4f);  // the fade's first half is past
  Scene* next = director().runningScene();
  EXPECT_NE(next->childByTag<SelectLanguage>(TAG_MAIN_SCREEN), nullptr);
  runFor(0.3f);
  EXPECT_FALSE(director().isInTransition());
}

}  // namespace
}  // namespace vantorra
