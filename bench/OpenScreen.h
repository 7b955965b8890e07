#pragma once

#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/Scene.h"

namespace vantorra::bench {

// A screen made, added and drawn once per iteration, over whatever the shared state holds.
template <class Screen>
void openScreen(benchmark::State& state) {
  Director& director = Director::instance();
  auto scene = Scene::create();
  director.replaceScene(scene);
  director.stepFrame(0);
  for (auto _ : state) {
    auto screen = Screen::create();
    if (!screen) {
      state.SkipWithError("the screen did not open");
      return;
    }
    scene->addChild(screen);
    director.stepFrame(0);
    screen->removeFromParent();
  }
  director.replaceScene(Scene::create());
  director.stepFrame(0);
}

}  // namespace vantorra::bench
