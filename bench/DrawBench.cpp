/*
 * Measures a whole frame of a busy scene: 2000 rotated sprites in one batch, plus four progress
 * bars. The scene is built once outside the timed loop, so only stepFrame is measured.
 */
#include <benchmark/benchmark.h>

#include "core/ui/CProgressView.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"

namespace vantorra::bench {
namespace {

void BM_FrameOf2000BatchedSpritesAnd4Bars(benchmark::State& state) {
  auto scene = Scene::create();
  std::vector<uint8_t> pixels(32 * 32 * 4, 255);
  // The capacity of 2000 equals the number of sprites added below, and all of them show a part of
  // this one texture.
  auto batch = SpriteBatchNode::createWithTexture(
      Texture2D::fromImage(Image(32, 32, std::move(pixels))), 2000);
  scene->addChild(batch);
  for (int i = 0; i < 2000; ++i) {
    auto sprite = batch->createSprite(Rect(0, 0, 16, 16));
    // The steps of 1 and 7 spread the sprites over an area of 1136 by 640: number 100 sits at
    // (100, 60).
    sprite->setPosition(static_cast<float>(i % 1136), static_cast<float>((i * 7) % 640));
    sprite->setRotation(static_cast<float>(i % 360));
    batch->addChild(sprite);
  }
  for (int i = 0; i < 4; ++i) {
    // The game's own progress bar, drawn from lines and swept curves every frame.
    auto bar = CProgressView::create(Size(200, 16));
    bar->setProgress(0.6f);
    bar->setLineWidth(2);
    bar->setInnerColor(Color3B{255, 194, 61});
    bar->setBorderColor(Color3B{0, 255, 252});
    bar->setBackgroundColor(Color3B{23, 58, 84});
    bar->setPosition(100, 100 + 40.0f * i);
    scene->addChild(bar);
  }
  Director::instance().replaceScene(scene);
  for (auto _ : state) Director::instance().stepFrame(1.0f / 30);
  // An empty scene takes over, so benchmarks that run later in the process do not draw this one.
  Director::instance().replaceScene(Scene::create());
  Director::instance().stepFrame(0);
}
BENCHMARK(BM_FrameOf2000BatchedSpritesAnd4Bars)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorra::bench
