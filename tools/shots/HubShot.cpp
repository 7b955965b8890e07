/*
 * Builds the shared base of hub shots: mapAndBarScene wraps addMapAndBar, which tags the bar
 * TAG_MONEY_BAR and returns it for further changes.
 */
#include "HubShot.h"

#include "ShotMap.h"
#include "core/state/Ids.h"
#include "engine/Scene.h"
#include "main/Money.h"

namespace vantorra {

std::shared_ptr<Money> addMapAndBar(Scene& scene) {
  addMapTiles(scene, 0);
  auto bar = Money::create();
  bar->updateTurnoverLeftTime();
  scene.addChild(bar, Money::kZOrder, TAG_MONEY_BAR);
  return bar;
}

std::shared_ptr<Scene> mapAndBarScene() {
  auto scene = Scene::create();
  addMapAndBar(*scene);
  return scene;
}

}  // namespace vantorra
