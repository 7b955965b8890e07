#pragma once

#include <memory>

#include "engine/Geometry.h"

namespace vantorra {

class Global;
class Scene;
struct CityRecord;

// The world map as the shots show it: the four tiles of one style at a scale (points a map unit)
// with the map's middle at the screen's.
constexpr float kShotMapScale = 0.625f;
constexpr Vec2 kShotMapCentre{568, 320};

void addMapTiles(Scene& scene, int style, float scale = kShotMapScale,
                 Vec2 centre = kShotMapCentre);
// Every city's dot (free slots) where the map draws it.
void addCityDots(Scene& scene, float scale = kShotMapScale, Vec2 centre = kShotMapCentre);
// Where the map of addMapTiles draws a city.
Vec2 shotMapPoint(const CityRecord& city, float scale = kShotMapScale,
                  Vec2 centre = kShotMapCentre);
// The world's data files, read once.
const Global& shotWorld();

}  // namespace vantorra
