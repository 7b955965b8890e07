// The five world-map styles at the opening scale, every city dot where the map draws it.
#include <string>

#include "ShotCatalogue.h"
#include "core/state/Global.h"
#include "core/state/WorldData.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace vantorra {
namespace {

constexpr float kScale = 0.625f;
constexpr Vec2 kCentre{568, 320};

std::shared_ptr<Scene> mapStyle(int style) {
  auto scene = Scene::create();
  const float w = 1024 * kScale;
  // Tiles 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right, each shown at half the scale.
  const Vec2 at[4] = {{kCentre.x - w / 2, kCentre.y + w / 4},
                      {kCentre.x - w / 2, kCentre.y - w / 4},
                      {kCentre.x + w / 2, kCentre.y + w / 4},
                      {kCentre.x + w / 2, kCentre.y - w / 4}};
  for (int tile = 0; tile < 4; ++tile) {
    auto sprite = Sprite::create("Image/Map/worldmap" + std::to_string(style) + "_" +
                                 std::to_string(tile) + "_2048.jpg");
    sprite->setScale(kScale / 2);
    sprite->setPosition(at[tile]);
    scene->addChild(sprite);
  }
  static Global world;
  static bool loaded = false;
  if (!loaded) {
    DataInit(world);
    loaded = true;
  }
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Misc/green_ball.plist");
  for (const CityRecord& city : world.cities) {
    auto dot = Sprite::createWithSpriteFrameName("green_ball_0.png");
    dot->setScale(0.3f);
    dot->setPosition(city.mapX * kScale - (1024 * kScale - kCentre.x),
                     city.mapY * kScale - (512 * kScale - kCentre.y));
    scene->addChild(dot);
  }
  return scene;
}

const ShotRegistrar kStyles[] = {
    ShotRegistrar{Shot{"MapStyle-0", [] { return mapStyle(0); }}},
    ShotRegistrar{Shot{"MapStyle-1", [] { return mapStyle(1); }}},
    ShotRegistrar{Shot{"MapStyle-2", [] { return mapStyle(2); }}},
    ShotRegistrar{Shot{"MapStyle-3", [] { return mapStyle(3); }}},
    ShotRegistrar{Shot{"MapStyle-4", [] { return mapStyle(4); }}},
};

}  // namespace
}  // namespace vantorra
