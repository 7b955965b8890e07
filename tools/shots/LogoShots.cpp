// The two logo families where the game shows them: the company logo picker's grid on white
// squares, the alliance logo picker with logos in use dimmed, and the small forms in a ranking.
#include <algorithm>

#include "ShotCatalogue.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace vantorra {
namespace {

constexpr const char* kFont = "Font/Futura-CondensedMedium.ttf";
constexpr Color4B kGround{7, 19, 31, 255}, kPanel{14, 37, 56, 255}, kRaised{23, 58, 84, 255};
constexpr Color3B kGlow{0, 255, 252};

// The game's ground, dimmed by a picker's veil when one is open, and the screen's heading.
std::shared_ptr<Scene> ground(const char* heading, bool veiled) {
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo_alliance.plist");
  auto scene = Scene::create();
  scene->addChild(LayerColor::create(kGround));
  if (veiled) scene->addChild(LayerColor::create(Color4B{0, 0, 0, 150}));
  auto title = Label::create(heading, kFont, 36);
  title->setColor(kGlow);
  title->setAnchorPoint(Vec2(0, 0.5f));
  title->setPosition(24, 606);
  scene->addChild(title);
  return scene;
}

std::shared_ptr<Sprite> whiteSquare(float side) {
  auto square = Sprite::create("Image/Empty/1by1.png");
  square->setScale(side);
  return square;
}

// The company logo picker as it opens: eight columns of 108-point cells, the first five rows of
// the scroll view standing on the bottom edge from x 138, each logo at 0.8 on a white square.
std::shared_ptr<Scene> companyPicker() {
  auto scene = ground("Company Logo", true);
  for (int i = 0; i < 40; ++i) {
    Vec2 at(138 + (i % 8 + 0.5f) * 108, 494 - (i / 8) * 108.0f);
    auto square = whiteSquare(86.4f);
    square->setPosition(at);
    scene->addChild(square);
    auto logo = Sprite::createWithSpriteFrameName("logo_" + std::to_string(i) + ".png");
    logo->setScale(0.8f);
    logo->setPosition(at);
    scene->addChild(logo);
  }
  return scene;
}

// The alliance logo picker: four rows of eight on white squares; logos in use are dimmed.
std::shared_ptr<Scene> alliancePicker() {
  auto scene = ground("Alliance Logo", true);
  auto panel = LayerColor::create(kPanel, 900, 470);
  panel->setPosition(118, 80);
  scene->addChild(panel);
  const int inUse[] = {3, 12, 21};
  for (int i = 0; i < 32; ++i) {
    bool used = std::find(std::begin(inUse), std::end(inUse), i) != std::end(inUse);
    auto item = Sprite::createWithSpriteFrameName("logo_alliance_" + std::to_string(i) + ".png");
    item->setScale(0.8f);
    item->setAnchorPoint(Vec2(0, 0));
    item->setPosition(108 * (i % 8) + 27 + 118, 108 * (3 - i / 8) + 27 + 92);
    auto square = whiteSquare(97.2f);
    square->setPosition(49.6f, 48.6f);
    if (used) {
      item->setOpacity(120);
      square->setOpacity(125);
    }
    item->addChild(square, -1);
    scene->addChild(item);
  }
  return scene;
}

// A ranking: each row's company logo in its small form at 48 points, its alliance's at 0.56.
std::shared_ptr<Scene> ranking() {
  auto scene = ground("Ranking", false);
  const char* names[] = {"Aurora Air",  "Blue Heron",  "Cascade",     "Dune Wings",  "Ember Jet",
                         "Fjord Link",  "Gale Lines",  "Harbour Sky", "Isle Hopper", "Juniper",
                         "Kestrel",     "Lagoon Air",  "Meridian",    "Nimbus",      "Orchid Jet",
                         "Pacific Arc", "Quill Lines", "Riverside",   "Saffron Sky", "Tundra"};
  for (int column = 0; column < 2; ++column) {
    for (int row = 0; row < 10; ++row) {
      int n = column * 10 + row;
      float x = 40 + column * 548, y = 540 - row * 52.0f;
      auto stripe = LayerColor::create(row % 2 ? kPanel : kRaised, 520, 50);
      stripe->setPosition(x, y - 25);
      scene->addChild(stripe);
      auto rank = Label::create(std::to_string(n + 1), kFont, 26);
      rank->setPosition(x + 28, y);
      scene->addChild(rank);
      auto logo = Sprite::createWithSpriteFrameName("logo_" + std::to_string(n * 9 + 4) + "_s.png");
      logo->setScale(48.0f / 50);
      logo->setPosition(x + 84, y);
      scene->addChild(logo);
      auto name = Label::create(names[n], kFont, 26);
      name->setAnchorPoint(Vec2(0, 0.5f));
      name->setPosition(x + 120, y);
      scene->addChild(name);
      if (n % 3 != 2) {
        auto alliance =
            Sprite::createWithSpriteFrameName("logo_alliance_" + std::to_string(n % 32) + "_s.png");
        alliance->setScale(0.56f);
        alliance->setPosition(x + 490, y);
        scene->addChild(alliance);
      }
    }
  }
  return scene;
}

const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"LogoFamilies", companyPicker}},
    ShotRegistrar{Shot{"LogoFamilies-alliances", alliancePicker}},
    ShotRegistrar{Shot{"LogoFamilies-ranking", ranking}},
};

}  // namespace
}  // namespace vantorra
