#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Scene.h"

namespace vantorra {

class Money;

// The whole hub of the shots' airline, the map at a scale with a city in the middle.
std::shared_ptr<Scene> hubAt(float scale, const std::string& city);

// The hub's map (style 0) under its status bar, the bar's turn clock running: what a hub
// screen's shot stands on.
std::shared_ptr<Money> addMapAndBar(Scene& scene);
std::shared_ptr<Scene> mapAndBarScene();

// A screen added over that map, under the bar; the screen itself.
template <class Screen>
Screen* addOverMap(Scene& scene, std::shared_ptr<Screen> screen) {
  Screen* raw = screen.get();
  scene.addChild(std::move(screen), 1);
  return raw;
}

}  // namespace vantorra
