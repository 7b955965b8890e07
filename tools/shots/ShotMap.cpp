/*
 * Places the world map's tiles and city dots in scene points. Tiles and dots line up only when
 * both get the same scale and centre. The cities are read from a Global of this file's own, so
 * what a shot changes in the shared one does not move or remove a dot.
 */
#include "ShotMap.h"

#include <string>

#include "core/state/Global.h"
#include "core/state/WorldData.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace vantorra {

// `w` is half the map's drawn width. At the default scale it is 640, which puts the tiles at x 248
// and 888 and y 480 and 160.
void addMapTiles(Scene& scene, int style, float scale, Vec2 centre) {
  const float w = 1024 * scale;
  // Tiles 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right, each shown at half the scale.
  const Vec2 at[4] = {{centre.x - w / 2, centre.y + w / 4},
                      {centre.x - w / 2, centre.y - w / 4},
                      {centre.x + w / 2, centre.y + w / 4},
                      {centre.x + w / 2, centre.y - w / 4}};
  for (int tile = 0; tile < 4; ++tile) {
    auto sprite = Sprite::create("Image/Map/worldmap" + std::to_string(style) + "_" +
                                 std::to_string(tile) + "_2048.jpg");
    sprite->setScale(scale / 2);
    sprite->setPosition(at[tile]);
    scene.addChild(sprite);
  }
}

void addCityDots(Scene& scene, float scale, Vec2 centre) {
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Misc/green_ball.plist");
  for (const CityRecord& city : shotWorld().cities) {
    auto dot = Sprite::createWithSpriteFrameName("green_ball_0.png");
    dot->setScale(0.3f);
    dot->setPosition(shotMapPoint(city, scale, centre));
    scene.addChild(dot);
  }
}

// Map point (1024, 512) lands on `centre`: at scale 0.625, x is 640 - (640 - 568) = 568 and y is
// 320 - (320 - 320) = 320.
Vec2 shotMapPoint(const CityRecord& city, float scale, Vec2 centre) {
  return {city.mapX * scale - (1024 * scale - centre.x),
          city.mapY * scale - (512 * scale - centre.y)};
}

const Global& shotWorld() {
  static Global world;
  // The comma expression makes DataInit() run once, as part of initialising the flag, after
  // `world` exists.
  static const bool loaded = (DataInit(world), true);
  (void)loaded;
  return world;
}

}  // namespace vantorra
