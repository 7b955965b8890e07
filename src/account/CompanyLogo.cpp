/*
 * Plays the opening splash as one layer whose timing is a single action sequence on the emblem.
 * init starts it: the frames play, fadeLogo adds the second picture, a pause runs, and
 * callNextScene hands the director the language choice.
 */
#include "account/CompanyLogo.h"

#include <string>
#include <vector>

#include "account/SelectLanguage.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace vantorra {
namespace {

// Where things stand, in design points: both pictures on the screen's middle line.
constexpr float kEmblemY = 440;
constexpr float kLogoY = 170;
constexpr float kPictureScale = 0.8f;

constexpr char kFirstFrame[] = "Font/ci_ani1.png";
constexpr char kLogoFile[] = "Font/company_logo.png";

std::string frameFile(int number) {
  return "Font/ci_ani" + std::to_string(number) + ".png";
}

// The animation's pictures, each whole; a missing one is reported and left out.
std::shared_ptr<Animation> emblemAnimation() {
  std::vector<std::shared_ptr<SpriteFrame>> frames;
  TextureCache& cache = Director::instance().textureCache();
  for (int number = 1; number <= CompanyLogo::kFrameCount; ++number) {
    if (auto texture = cache.addImage(frameFile(number)))
      frames.push_back(SpriteFrame::create(texture, Rect(Vec2(), texture->contentSize())));
  }
  // With all 29 pictures at 0.1 seconds the animation lasts about 2.9 seconds; each one left out
  // shortens it.
  return Animation::create(std::move(frames), CompanyLogo::kFrameSeconds);
}

}  // namespace

std::shared_ptr<Scene> CompanyLogo::scene() {
  auto scene = Scene::create();
  // A layer that fails its init leaves the scene empty, not null.
  if (auto layer = create()) scene->addChild(layer);
  return scene;
}

std::shared_ptr<CompanyLogo> CompanyLogo::create() {
  auto layer = std::make_shared<CompanyLogo>();
  if (!layer->init()) return nullptr;
  return layer;
}

bool CompanyLogo::init() {
  Size screen = Director::instance().winSize();
  setContentSize(screen);
  setColor(colors::kWhite);
  setOpacity(255);

  auto emblem = Sprite::create(kFirstFrame);
  emblem->setPosition(Vec2(screen.width / 2, kEmblemY));
  emblem->setScale(kPictureScale);
  emblem_ = emblem.get();
  addChild(emblem);
  // The steps run one after another, but fadeLogo returns at once, so the pause counts from the
  // start of the fade: the logo is fully in after 1 of the 2 seconds.
  emblem->runAction(Sequence::create(
      Animate::create(emblemAnimation()), CallFunc::create([this] { fadeLogo(); }),
      DelayTime::create(kPauseSeconds), CallFunc::create([this] { callNextScene(); })));
  return true;
}

void CompanyLogo::fadeLogo() {
  auto logo = Sprite::create(kLogoFile);
  logo->setPosition(Vec2(Director::instance().winSize().width / 2, kLogoY));
  logo->setScale(kPictureScale);
  // Starts transparent, so the logo does not flash at full strength before the fade takes hold.
  logo->setOpacity(0);
  logo_ = logo.get();
  addChild(logo);
  logo->runAction(FadeIn::create(kLogoFadeSeconds));
}

void CompanyLogo::callNextScene() {
  Director& director = Director::instance();
  // The sweep comes before the next scene is built, so it cannot drop pictures that scene has just
  // loaded.
  director.textureCache().removeUnused();
  director.replaceScene(SelectLanguage::scene(), kTransitionSeconds);
}

}  // namespace vantorra
