// The five world-map styles at the opening scale, every city dot where the map draws it.
#include "ShotCatalogue.h"
#include "ShotMap.h"
#include "engine/Scene.h"

namespace vantorra {
namespace {

std::shared_ptr<Scene> mapStyle(int style) {
  auto scene = Scene::create();
  addMapTiles(*scene, style);
  addCityDots(*scene);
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
