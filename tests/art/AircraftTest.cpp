// The aircraft pictures as the game finds and uses them: every model of the shipped model table
// has its portrait and its side view under the names the screens build, and the side view lets
// the livery's colour bands show through the hull along the rows where the model's layout
// numbers put the bands, and the logo square on the fin.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/state/BuiltInTables.h"
#include "core/state/Global.h"
#include "core/state/WorldData.h"
#include "engine/Image.h"

namespace vantorra {
namespace {

// The side view's layout units: 284 x 84 over its 1000 x 297 pixels.
constexpr double kUnitX = 1000.0 / 284, kUnitY = 297.0 / 84;
constexpr int kSideWidth = 1000, kSideHeight = 297;
// Below this alpha the bands behind show more than the picture does.
constexpr int kSeeThrough = 128;

struct Model {
  std::string name, folder;
  std::array<int, 5> layout;
};

const std::vector<Model>& models() {
  static const std::vector<Model> list = [] {
    std::ifstream in(std::string(VANTORRA_RESOURCES) + "/" + kAircraftDataFile);
    std::stringstream text;
    text << in.rdbuf();
    auto global = std::make_unique<Global>();
    readAircraftData(*global, text.str());
    std::vector<Model> out;
    for (size_t i = 0; i < kModelCount; ++i) {
      const AircraftModel& m = global->aircraftModels[i];
      out.push_back({global->aircraftModelNames[i], std::string(kMakerImageFolders[m.makerIndex]),
                     m.imageLayout});
    }
    return out;
  }();
  return list;
}

std::string rendered(const std::string& name) {
  return std::string(VANTORRA_RENDERED) + "/" + name;
}
std::string portraitName(const Model& m) {
  return "Image/Plane/" + m.folder + "/" + m.name + ".png";
}
std::string sideName(const Model& m) {
  return "Image/Plane/PlaneColor/" + m.name + "_color.png";
}

const Image& side(const Model& m) {
  static std::map<std::string, Image> cache;
  auto it = cache.find(m.name);
  if (it == cache.end()) it = cache.emplace(m.name, Image::load(rendered(sideName(m)))).first;
  return it->second;
}

int alpha(const Image& image, int x, int y) {
  return image.pixel(x, y).a;
}
int brightness(const Image& image, int x, int y) {
  Color4B p = image.pixel(std::clamp(x, 0, image.width() - 1), y);
  return (p.r + p.g + p.b) / 3;
}

// The hull's extent along a row: its first and last pixel that lets the bands show at all.
std::pair<int, int> hullSpan(const Image& image, int y) {
  int from = -1, to = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (alpha(image, x, y) >= 200) continue;
    if (from < 0) from = x;
    to = x;
  }
  return {from, to};
}

TEST(Aircraft, EveryModelHasItsPortraitAndItsSideViewWhereTheScreensLook) {
  ASSERT_EQ(models().size(), kModelCount);
  for (const Model& m : models()) {
    SCOPED_TRACE(m.name);
    Image portrait = Image::load(rendered(portraitName(m)));
    ASSERT_FALSE(portrait.empty()) << portraitName(m);
    EXPECT_EQ(portrait.width(), 400);
    EXPECT_EQ(portrait.height(), 660);
    // The aircraft is in its portrait: light paint over the night below.
    int light = 0;
    for (int y = 0; y < portrait.height(); y += 2)
      for (int x = 0; x < portrait.width(); x += 2) light += portrait.pixel(x, y).g > 170;
    EXPECT_GT(light, portrait.width() * portrait.height() / 4 / 50);
    const Image& s = side(m);
    ASSERT_FALSE(s.empty()) << sideName(m);
    EXPECT_EQ(s.width(), kSideWidth);
    EXPECT_EQ(s.height(), kSideHeight);
  }
}

TEST(Aircraft, TheBandRowsCrossTheSeeThroughHullInsideAnOpaqueFrame) {
  for (const Model& m : models()) {
    SCOPED_TRACE(m.name);
    const Image& s = side(m);
    if (s.empty()) continue;
    // The picture's edges hide the bands.
    int clear = 0;
    for (int x = 0; x < s.width(); ++x)
      for (int y : {0, 1, 2, s.height() - 3, s.height() - 2, s.height() - 1})
        clear += alpha(s, x, y) < 255;
    for (int y = 0; y < s.height(); ++y)
      for (int x : {0, 1, 2, s.width() - 3, s.width() - 2, s.width() - 1})
        clear += alpha(s, x, y) < 255;
    EXPECT_EQ(clear, 0);
    // The third colour's lower edge (the body's middle) and the second colour's (the cheat line)
    // each cross the body from nose to tail: long see-through runs on those rows.
    for (int depth : {m.layout[2], m.layout[3]}) {
      int y = static_cast<int>(depth * kUnitY);
      auto [from, to] = hullSpan(s, y);
      ASSERT_GT(to - from, s.width() * 45 / 100)
          << "the band edge at " << depth << " misses the hull";
      // Clear for the most part between nose and tail; doors, wings and engines cover some.
      int through = 0;
      for (int x = from; x <= to; ++x) through += alpha(s, x, y) < kSeeThrough;
      EXPECT_GT(through, (to - from) * 55 / 100) << "row " << y;
      // The hull's edge is a hard outline: from the see-through inside to the opaque outside
      // within a few pixels, so no fringe of colour bleeds onto the wall. At the nose, which
      // meets the wall, the outline is darker than the wall beyond it.
      for (int end : {from, to}) {
        int step = end == from ? -1 : 1, outside = end;
        while (outside > 0 && outside < s.width() - 1 && alpha(s, outside, y) < 250)
          outside += step;
        EXPECT_LE(std::abs(outside - end), 3) << "a soft edge at x " << end << ", row " << y;
        if (end != from) continue;
        int line = 255;
        for (int i = 0; i < 3; ++i) line = std::min(line, brightness(s, outside + i * step, y));
        EXPECT_LT(line + 8, brightness(s, outside + 9 * step, y)) << "no outline at x " << end;
      }
    }
  }
}

TEST(Aircraft, TheLogoSquareLiesOnTheFin) {
  for (const Model& m : models()) {
    SCOPED_TRACE(m.name);
    const Image& s = side(m);
    if (s.empty()) continue;
    double left = m.layout[0], top = m.layout[1], size = m.layout[4];
    // The logo is painted over the fin, whose paint is the bands behind: see-through inside the
    // square, a margin for the logo's own rounding left aside.
    int samples = 0, through = 0;
    for (int i = 0; i < 9; ++i) {
      for (int j = 0; j < 9; ++j) {
        double u = left + size * (0.12 + 0.76 * i / 8), v = top + size * (0.12 + 0.76 * j / 8);
        ++samples;
        through +=
            alpha(s, static_cast<int>(u * kUnitX), static_cast<int>(v * kUnitY)) < kSeeThrough;
      }
    }
    EXPECT_GE(through, samples * 95 / 100) << through << " of " << samples;
    // On the fin, above the body.
    EXPECT_LT(top + size, m.layout[2]);
  }
}

TEST(Aircraft, NoTwoModelsShareAPicture) {
  std::map<size_t, std::string> seen;
  for (const Model& m : models()) {
    for (const std::string& name : {sideName(m), portraitName(m)}) {
      Image image = name == sideName(m) ? side(m) : Image::load(rendered(name));
      if (image.empty()) continue;
      const auto& bytes = image.pixels();
      size_t hash = std::hash<std::string_view>{}(
          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
      auto [it, fresh] = seen.emplace(hash, name);
      EXPECT_TRUE(fresh) << name << " is the same picture as " << it->second;
    }
  }
}

}  // namespace
}  // namespace vantorra
