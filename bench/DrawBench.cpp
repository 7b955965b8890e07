#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/DrawPrimitives.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"

namespace vantorra::bench {
namespace {

// A rounded progress bar drawn as the game's are, every frame: outline lines, Bézier ends of 50
// segments, and a track and a fill whose rounded ends are swept with curves of 100 segments.
class SweptBar : public Node {
 public:
  void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
            Color3B) override {
    DrawPrimitives d(renderer, transform, opacity);
    Size s = contentSize();
    float l = 2, b = 2, r = s.width - 2, t = s.height - 2, h = t - b;
    d.setColor(Color4B{0, 255, 252, 255});
    d.setLineWidth(2);
    d.line({l, b}, {r, b});
    d.line({l, t}, {r, t});
    d.quadBezier({l, b}, {l - h / 2, b + h / 2}, {l, t}, 50);
    d.quadBezier({r, b}, {r + h / 2, b + h / 2}, {r, t}, 50);
    d.setLineWidth(1);
    sweep(d, l + 2, b + 2, r - 2, t - 2, Color4B{23, 58, 84, 255});
    sweep(d, l + 2, b + 2, l + 2 + std::max((r - l - 4) * 0.6f, t - b - 4), t - 2,
          Color4B{255, 194, 61, 255});
  }

 private:
  static void sweep(DrawPrimitives& d, float l, float b, float r, float t, Color4B c) {
    float h = t - b, m = (b + t) / 2;
    d.setColor(c);
    d.line({l, b}, {r, b});
    d.line({l, t}, {r, t});
    d.solidRect({l, b}, {r, t}, c);
    for (float k = 0; k <= h / 2; k += 0.2f) {
      d.quadBezier({l + k, b}, {l + k - h / 2, m}, {l + k, t}, 100);
      d.quadBezier({r - k, b}, {r - k + h / 2, m}, {r - k, t}, 100);
    }
  }
};

void BM_FrameOf2000BatchedSpritesAnd4Bars(benchmark::State& state) {
  auto scene = Scene::create();
  std::vector<uint8_t> pixels(32 * 32 * 4, 255);
  auto batch = SpriteBatchNode::createWithTexture(
      Texture2D::fromImage(Image(32, 32, std::move(pixels))), 2000);
  scene->addChild(batch);
  for (int i = 0; i < 2000; ++i) {
    auto sprite = batch->createSprite(Rect(0, 0, 16, 16));
    sprite->setPosition(static_cast<float>(i % 1136), static_cast<float>((i * 7) % 640));
    sprite->setRotation(static_cast<float>(i % 360));
    batch->addChild(sprite);
  }
  for (int i = 0; i < 4; ++i) {
    auto bar = std::make_shared<SweptBar>();
    bar->setContentSize(Size(200, 16));
    bar->setPosition(100, 100 + 40.0f * i);
    scene->addChild(bar);
  }
  Director::instance().replaceScene(scene);
  for (auto _ : state) Director::instance().stepFrame(1.0f / 30);
  Director::instance().replaceScene(Scene::create());
  Director::instance().stepFrame(0);
}
BENCHMARK(BM_FrameOf2000BatchedSpritesAnd4Bars)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorra::bench
