// The world map with the largest network the game holds, 4000 own routes and 10,000 city pairs of
// other airlines, at its smallest scale: a frame while a finger pans it against one with no routes,
// the redraw at the gesture's end against one geometry call of the same lines, and a pan over
// labelled cities that must draw no text it has drawn before.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/state/Global.h"
#include "core/state/WorldData.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "main/DrawOtherRoute.h"
#include "main/DrawRoute.h"
#include "main/GameMainV.h"

namespace vantorra::bench {
namespace {

constexpr int kOwnRoutes = 4000;
constexpr int kRivalPairs = 10000;
constexpr float kFrame = 1.0f / 30;

// The shared state the map reads: the world's cities, and the network or none.
void prepare(bool withRoutes) {
  Global& g = Global::sharedGlobal();
  static bool worldRead = false;
  if (!worldRead) {
    DataInit(g);
    worldRead = true;
  }
  g.mapInputEnabled = true;
  g.mailPanelClosed = true;
  g.viewedCompany = 0;
  g.shownRouteClass = 0;
  g.showOtherRoutes = true;
  g.routeMarkState = -1;
  g.cityInfoShown = false;
  g.slotRequestSecondsLeft = {};
  auto& pairs = g.cityPairOthers[0];
  for (auto& row : pairs) row.fill(CityPairStat{});
  g.routeCount[0] = 0;
  if (!withRoutes) return;
  std::uint32_t seed = 99;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>(seed >> 9) % static_cast<int>(kCityCount);
  };
  for (int i = 0; i < kOwnRoutes; ++i) {
    RouteRecord& route = g.routes[0][i];
    route = RouteRecord{};
    route.city0 = next();
    route.city1 = (route.city0 + 1 + next() % 458) % static_cast<int>(kCityCount);
  }
  g.routeCount[0] = kOwnRoutes;
  for (int made = 0; made < kRivalPairs;) {
    const int a = next(), b = next();
    if (a == b || pairs[a][b].routeCounts[0] > 0) continue;
    pairs[a][b].routeCounts[0] = pairs[b][a].routeCounts[0] = 1;
    ++made;
  }
}

// A scene with the map at its smallest scale, a few frames in.
std::shared_ptr<GameMainV> openMap(bool withRoutes) {
  prepare(withRoutes);
  auto scene = Scene::create();
  auto map = GameMainV::create();
  scene->addChild(map, -1, TAG_WORLD_MAP);
  Director::instance().replaceScene(scene);
  for (int i = 0; i < 3; ++i) Director::instance().stepFrame(kFrame);
  return map;
}

void closeMap() {
  Director::instance().replaceScene(Scene::create());
  Director::instance().stepFrame(0);
}

// A finger drags the map sideways and back, a frame for each move.
void panFrames(benchmark::State& state, bool withRoutes) {
  auto map = openMap(withRoutes);
  Director& director = Director::instance();
  // Each frame timed to its last pixel: the software driver draws on its own threads, and
  // otherwise a frame's cost lands on whichever later frame waits for it.
  director.renderer().setWaitsForEachFrame(true);
  Vec2 at(500, 320);
  director.injectTouchBegan(0, at);
  int step = 0;
  for (auto _ : state) {
    at.x += (step++ / 20) % 2 == 0 ? 9 : -9;
    director.injectTouchMoved(0, at);
    director.stepFrame(kFrame);
  }
  director.injectTouchEnded(0, at);
  director.renderer().setWaitsForEachFrame(false);
  closeMap();
}

void panFull(benchmark::State& state) {
  panFrames(state, true);
}
void panEmpty(benchmark::State& state) {
  panFrames(state, false);
}

// Both route layers drawn anew and their picture made over the map, as at the end of a gesture.
void redraw(benchmark::State& state) {
  auto map = openMap(true);
  Renderer& renderer = Director::instance().renderer();
  // Timed to the picture's last pixel, as the pan frames are to theirs.
  renderer.setWaitsForEachFrame(true);
  for (auto _ : state) {
    map->drawRoute();
    map->drawOtherRoute();
    map->myRoutes->updatePicture();
  }
  renderer.setWaitsForEachFrame(false);
  state.counters["lines"] =
      static_cast<double>(map->otherRoutes->lineCount() + map->myRoutes->lineCount());
  closeMap();
}

// The same lines in one call into a picture of the same size: what any redraw must cost.
void geometry(benchmark::State& state) {
  auto map = openMap(true);
  std::vector<Vertex> lines = map->otherRoutes->lineVertices();
  const auto& own = map->myRoutes->lineVertices();
  lines.insert(lines.end(), own.begin(), own.end());
  auto stroke = map->myRoutes->strokeTexture();
  const Size size = Director::instance().winSize();
  auto picture = RenderTexture::create(size.width + 2 * RouteLayer::kMargin.width,
                                       size.height + 2 * RouteLayer::kMargin.height);
  Renderer& renderer = Director::instance().renderer();
  renderer.setWaitsForEachFrame(true);
  for (auto _ : state) {
    picture->beginWithClear(Color4B{0, 0, 0, 0});
    renderer.drawTriangles(stroke.get(), lines, blend::kAlpha);
    picture->end();
  }
  renderer.setWaitsForEachFrame(false);
  closeMap();
}

// Panning over Europe at scale 8, where the cities carry their names: after one pass over the
// way, no label draws its pixels again.
void panLabels(benchmark::State& state) {
  auto map = openMap(true);
  Global& g = Global::sharedGlobal();
  const CityRecord* frankfurt = &g.cities[0];
  for (std::size_t i = 0; i < kCityCount; ++i)
    if (g.cityNames[i] == "Frankfurt") frankfurt = &g.cities[i];
  g.mapScale = 8;
  g.mapCenter = Vec2(568 - 8 * frankfurt->mapX + 8 * 1024, 320 - 8 * frankfurt->mapY + 8 * 512);
  map->drawMap();
  map->showCityLabels();
  Director& director = Director::instance();
  Vec2 at(500, 320);
  director.injectTouchBegan(0, at);
  int step = 0;
  auto sweep = [&] {
    at.x += (step++ / 20) % 2 == 0 ? 6 : -6;
    director.injectTouchMoved(0, at);
    director.stepFrame(kFrame);
  };
  for (int i = 0; i < 40; ++i) sweep();
  const std::size_t before = Label::renderCount();
  for (auto _ : state) sweep();
  const std::size_t drawn = Label::renderCount() - before;
  const bool shown = g.cityLabelsShown;
  director.injectTouchEnded(0, at);
  state.counters["new_label_textures"] = static_cast<double>(drawn);
  if (!shown) state.SkipWithError("no labels on screen");
  if (drawn > 0) state.SkipWithError("a label whose text had not changed drew its pixels again");
  closeMap();
}

[[maybe_unused]] const auto* kPanFull =
    benchmark::RegisterBenchmark("pan_full_vs_empty/full", panFull)
        -> Unit(benchmark::kMillisecond);
[[maybe_unused]] const auto* kPanEmpty =
    benchmark::RegisterBenchmark("pan_full_vs_empty/empty", panEmpty)
        -> Unit(benchmark::kMillisecond);
[[maybe_unused]] const auto* kRedraw =
    benchmark::RegisterBenchmark("redraw_vs_geometry/redraw", redraw)
        -> Unit(benchmark::kMillisecond);
[[maybe_unused]] const auto* kGeometry =
    benchmark::RegisterBenchmark("redraw_vs_geometry/geometry", geometry)
        -> Unit(benchmark::kMillisecond);
[[maybe_unused]] const auto* kLabels =
    benchmark::RegisterBenchmark("label_unchanged/pan_over_names", panLabels)
        -> Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorra::bench
