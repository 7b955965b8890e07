#include <benchmark/benchmark.h>

#include <map>

#include "BenchLimits.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"

namespace vantorra::bench {

Limit limitFor(const std::string& name) {
  // A frame at 30 frames a second has 33 ms; the game's busiest screens must leave room.
  static const std::map<std::string, Limit> limits{
      {"BM_FrameOf2000Sprites", milliseconds(16.0)},
      {"BM_CreateShortLabel", milliseconds(2.0)},
      {"BM_Draw500ShortLabels", milliseconds(40.0)},
      {"BM_Draw100OutlinedLabels", milliseconds(80.0)},
      {"BM_TouchDispatchThrough200Handlers", milliseconds(0.5)},
      {"BM_SchedulerWith1000Timers", milliseconds(1.0)},
      // The map's frame with its city dots and progress bars drawn from primitives.
      {"BM_FrameOf2000BatchedSpritesAnd4Bars", milliseconds(25.0)},
      // Reading and applying a full fleet and route table, against one from_chars per token.
      {"download_vs_scan/apply", timesOf(5, "download_vs_scan/from_chars")},
      // The world map with 4000 own routes and 10,000 other airlines' pairs: panning moves one
      // picture of the map and its lines instead of drawing them, and the picture's redraw is
      // one geometry call's worth.
      {"pan_full_vs_empty/full", timesOf(1.5, "pan_full_vs_empty/empty")},
      {"redraw_vs_geometry/redraw", timesOf(1.5, "redraw_vs_geometry/geometry")},
      // The staff screen of a full fleet and route table against one of 20 of each.
      {"staff_open_full_vs_small/full", timesOf(3, "staff_open_full_vs_small/small")},
      // Any sort of 8000 aircraft against one stable sort of ready keys, and opening the list by
      // aircraft with 8000 against 20.
      {"sort_vs_stable_sort/model", timesOf(3, "sort_vs_stable_sort/stable_sort")},
      {"sort_vs_stable_sort/route", timesOf(3, "sort_vs_stable_sort/stable_sort")},
      {"sort_vs_stable_sort/range", timesOf(3, "sort_vs_stable_sort/stable_sort")},
      {"sort_vs_stable_sort/life", timesOf(3, "sort_vs_stable_sort/stable_sort")},
      {"sort_vs_stable_sort/value", timesOf(3, "sort_vs_stable_sort/stable_sort")},
      {"sort_vs_stable_sort/satisfaction", timesOf(3, "sort_vs_stable_sort/stable_sort")},
      {"fleet_open_full_vs_small/full", timesOf(3, "fleet_open_full_vs_small/small")},
      // The route list sorted by city with 4000 routes and 8000 aircraft against one of 20 routes.
      {"route_open_full_vs_small/full", timesOf(3, "route_open_full_vs_small/small")},
      // Resident memory at the title, and at its peak once every list has been opened with 8000
      // aircraft and 4000 routes.
      {"title_rss_mb", megabytes(200)},
      {"peak_rss_mb", megabytes(280)},
  };
  auto it = limits.find(name);
  return it == limits.end() ? Limit{} : it->second;
}

namespace {

std::shared_ptr<Texture2D> whiteTexture() {
  std::vector<uint8_t> pixels(32 * 32 * 4, 255);
  return Texture2D::fromImage(Image(32, 32, std::move(pixels)));
}

void BM_FrameOf2000Sprites(benchmark::State& state) {
  auto scene = Scene::create();
  auto texture = whiteTexture();
  for (int i = 0; i < 2000; ++i) {
    auto sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(static_cast<float>(i % 1136), static_cast<float>((i * 7) % 640));
    sprite->setRotation(static_cast<float>(i % 360));
    scene->addChild(sprite);
  }
  Director::instance().replaceScene(scene);
  for (auto _ : state) Director::instance().stepFrame(1.0f / 30);
  Director::instance().replaceScene(Scene::create());
  Director::instance().stepFrame(0);
}
BENCHMARK(BM_FrameOf2000Sprites)->Unit(benchmark::kMillisecond);

void BM_CreateShortLabel(benchmark::State& state) {
  int n = 0;
  for (auto _ : state) {
    auto label =
        Label::create("Seoul " + std::to_string(n++ % 997), "Font/Futura-CondensedMedium.ttf", 20);
    benchmark::DoNotOptimize(label);
  }
}
BENCHMARK(BM_CreateShortLabel)->Unit(benchmark::kMillisecond);

// Labels of texts not seen before, laid out and drawn at the window's resolution: what a screen
// that changes many texts at once costs.
void drawNewLabels(benchmark::State& state, int count, float strokeWidth) {
  for (auto _ : state) {
    state.PauseTiming();
    Label::purgeCache();
    std::vector<std::shared_ptr<Label>> labels;
    labels.reserve(static_cast<size_t>(count));
    state.ResumeTiming();
    for (int i = 0; i < count; ++i) {
      auto label =
          Label::create("Flight VT" + std::to_string(i), "Font/Futura-CondensedMedium.ttf", 20);
      if (strokeWidth > 0) label->enableStroke(Color3B{0, 0, 0}, strokeWidth);
      label->updateTexture();
      labels.push_back(std::move(label));
    }
    state.PauseTiming();
    labels.clear();
    state.ResumeTiming();
  }
}

void BM_Draw500ShortLabels(benchmark::State& state) {
  drawNewLabels(state, 500, 0);
}
BENCHMARK(BM_Draw500ShortLabels)->Unit(benchmark::kMillisecond);

void BM_Draw100OutlinedLabels(benchmark::State& state) {
  drawNewLabels(state, 100, 2);
}
BENCHMARK(BM_Draw100OutlinedLabels)->Unit(benchmark::kMillisecond);

void BM_TouchDispatchThrough200Handlers(benchmark::State& state) {
  auto scene = Scene::create();
  Director::instance().replaceScene(scene);
  Director::instance().stepFrame(0);
  auto& dispatcher = Director::instance().touchDispatcher();
  for (int i = 0; i < 200; ++i) {
    TargetedHandler handler;
    handler.began = [](Touch&) { return false; };
    dispatcher.addTargeted(scene.get(), -i, false, handler);
  }
  for (auto _ : state) {
    Director::instance().injectTouchBegan(0, Vec2(100, 100));
    Director::instance().injectTouchEnded(0, Vec2(100, 100));
  }
  dispatcher.removeAll(scene.get());
}
BENCHMARK(BM_TouchDispatchThrough200Handlers)->Unit(benchmark::kMillisecond);

void BM_SchedulerWith1000Timers(benchmark::State& state) {
  auto scene = Scene::create();
  Director::instance().replaceScene(scene);
  Director::instance().stepFrame(0);
  std::vector<std::shared_ptr<Node>> nodes;
  int fired = 0;
  for (int i = 0; i < 1000; ++i) {
    auto node = Node::create();
    node->schedule(
        "tick", [&](float) { ++fired; }, 1.0f / 60);
    scene->addChild(node);
  }
  for (auto _ : state) Director::instance().scheduler().tick(1.0f / 30);
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_SchedulerWith1000Timers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorra::bench
