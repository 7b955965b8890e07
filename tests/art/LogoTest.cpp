// The company and alliance logo sheets as the game loads them: every frame at its size, no two
// members alike, and each one readable on the white squares of the pickers and on the dark ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/SpriteFrameCache.h"
#include "support/Contrast.h"
#include "support/EngineFixture.h"

namespace vantorra {
namespace {

using test::contrast;
using test::luminance;
using test::Rgb;

struct Family {
  const char* plist;
  const char* texture;
  const char* prefix;  // frames "<prefix><i>.png" and small forms "<prefix><i>_s.png"
  int count;
};

const Family kCompanies{"Image/Logo/logo.plist", "Image/Logo/logo.png", "logo_", 200};
const Family kAlliances{"Image/Logo/logo_alliance.plist", "Image/Logo/logo_alliance.png",
                        "logo_alliance_", 32};
constexpr int kLarge = 100, kSmall = 50;

std::string frameName(const Family& f, int i, bool small) {
  return f.prefix + std::to_string(i) + (small ? "_s.png" : ".png");
}

constexpr Rgb kWhite{255, 255, 255}, kGround{7, 19, 31};

// A frame's pixels cut from its sheet's texture.
struct Picture {
  std::string name;
  int width = 0, height = 0;
  std::vector<Color4B> pixels;
  Color4B at(int x, int y) const { return pixels[y * width + x]; }
  Rgb over(int x, int y, Rgb ground) const {
    Color4B p = at(x, y);
    double a = p.a / 255.0;
    return {p.r * a + ground.r * (1 - a), p.g * a + ground.g * (1 - a),
            p.b * a + ground.b * (1 - a)};
  }
};

class LogoSheets : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    FileUtils::instance().setSearchPaths({VANTORRA_RENDERED});
  }
  void TearDown() override {
    SpriteFrameCache::instance().removeAll();
    EngineFixture::TearDown();
  }

  // Every member of a family in one form, through the engine's frame cache.
  std::vector<Picture> pictures(const Family& family, bool small) {
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    EXPECT_TRUE(cache.addSpriteFramesWithFile(family.plist)) << family.plist;
    Image sheet = Image::load(std::string(VANTORRA_RENDERED) + "/" + family.texture);
    EXPECT_FALSE(sheet.empty()) << family.texture;
    std::vector<Picture> out;
    for (int i = 0; i < family.count; ++i) {
      Picture p;
      p.name = frameName(family, i, small);
      auto frame = cache.frame(p.name);
      if (!frame || sheet.empty()) {
        ADD_FAILURE() << p.name << " is not in " << family.plist;
        continue;
      }
      int x0 = static_cast<int>(frame->rect.origin.x), y0 = static_cast<int>(frame->rect.origin.y);
      p.width = static_cast<int>(frame->rect.size.width);
      p.height = static_cast<int>(frame->rect.size.height);
      for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.pixels.push_back(sheet.pixel(x0 + x, y0 + y));
      out.push_back(std::move(p));
    }
    return out;
  }
};

// Where a picture meets whatever is behind it, something within a few pixels stands out 3:1
// from that ground: the plate's own edge, or the plate just inside a rim of the other kind.
double rimHeld(const Picture& p, Rgb ground) {
  constexpr int kReach = 3;
  auto opaque = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < p.width && y < p.height && p.at(x, y).a >= 250;
  };
  int rim = 0, held = 0;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (!opaque(x, y) ||
          (opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1)))
        continue;
      ++rim;
      bool found = false;
      for (int dy = -kReach; dy <= kReach && !found; ++dy)
        for (int dx = -kReach; dx <= kReach && !found; ++dx)
          found = dx * dx + dy * dy <= kReach * kReach && opaque(x + dx, y + dy) &&
                  contrast(p.over(x + dx, y + dy, ground), ground) >= 3;
      held += found;
    }
  }
  return rim ? double(held) / rim : 0;
}

double opaqueShare(const Picture& p) {
  int n = 0;
  for (const Color4B& c : p.pixels) n += c.a >= 250;
  return double(n) / p.pixels.size();
}

TEST_F(LogoSheets, EveryLogoStandsOutOnWhiteAndOnTheGround) {
  for (const Family& family : {kCompanies, kAlliances}) {
    for (bool small : {false, true}) {
      for (const Picture& p : pictures(family, small)) {
        // A logo fills its frame, and nearly all of its edge holds (antialiased corners aside).
        EXPECT_GE(opaqueShare(p), 0.4) << p.name << " is too small in its frame";
        EXPECT_GE(rimHeld(p, kWhite), 0.95) << p.name << " is lost on white";
        EXPECT_GE(rimHeld(p, kGround), 0.95) << p.name << " is lost on the ground";
      }
    }
  }
}

TEST_F(LogoSheets, EveryFrameIsThereAtItsSizeAndApartFromItsNeighbours) {
  SpriteFrameCache& cache = SpriteFrameCache::instance();
  for (const Family& family : {kCompanies, kAlliances}) {
    ASSERT_TRUE(cache.addSpriteFramesWithFile(family.plist)) << family.plist;
    std::vector<Rect> rects;
    for (int i = 0; i < family.count; ++i) {
      for (bool small : {false, true}) {
        std::string name = frameName(family, i, small);
        auto frame = cache.frame(name);
        ASSERT_TRUE(frame) << name;
        int side = small ? kSmall : kLarge;
        EXPECT_EQ(frame->rect.size, Size(side, side)) << name;
        EXPECT_EQ(frame->originalSize, Size(side, side)) << name;
        EXPECT_FALSE(frame->rotated) << name;
        rects.push_back(frame->rect);
      }
    }
    // Two clear pixels between frames, so that a frame drawn scaled never picks up a neighbour.
    for (size_t a = 0; a < rects.size(); ++a) {
      for (size_t b = a + 1; b < rects.size(); ++b) {
        const Rect &r = rects[a], &s = rects[b];
        bool apart = r.origin.x + r.size.width + 2 <= s.origin.x ||
                     s.origin.x + s.size.width + 2 <= r.origin.x ||
                     r.origin.y + r.size.height + 2 <= s.origin.y ||
                     s.origin.y + s.size.height + 2 <= r.origin.y;
        EXPECT_TRUE(apart) << family.plist << ": frames " << a << " and " << b << " touch";
      }
    }
  }
  // Nothing else in the two sheets.
  EXPECT_EQ(cache.size(), static_cast<size_t>(2 * (kCompanies.count + kAlliances.count)));
}

// A picture as it is seen from across a room: the mean colour of a few cells over a middle
// grey, and how sharply its lightness changes in finer cells.
struct Thumbnail {
  static constexpr int kCells = 12, kFine = 25;
  std::vector<double> colour, edges, cover;
};

Thumbnail thumbnail(const Picture& p) {
  const Rgb grey{128, 128, 128};
  const int n = Thumbnail::kCells, f = Thumbnail::kFine;
  Thumbnail t;
  t.colour.assign(n * n * 3, 0);
  std::vector<double> light(f * f, 0);
  t.cover.assign(f * f, 0);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      int cell = (y * n / p.height) * n + x * n / p.width;
      int fine = (y * f / p.height) * f + x * f / p.width;
      Rgb c = p.over(x, y, grey);
      t.colour[cell * 3] += c.r;
      t.colour[cell * 3 + 1] += c.g;
      t.colour[cell * 3 + 2] += c.b;
      light[fine] += std::pow(luminance(c), 1 / 2.2);
      t.cover[fine] += p.at(x, y).a / 255.0;
    }
  }
  double per = double(p.width) * p.height / (n * n), perFine = double(p.width) * p.height / (f * f);
  for (double& v : t.colour) v /= per;
  for (double& v : light) v /= perFine;
  for (double& v : t.cover) v /= perFine;
  t.edges.assign(f * f, 0);
  for (int y = 1; y + 1 < f; ++y)
    for (int x = 1; x + 1 < f; ++x)
      t.edges[y * f + x] = std::abs(light[y * f + x + 1] - light[y * f + x - 1]) +
                           std::abs(light[(y + 1) * f + x] - light[(y - 1) * f + x]);
  return t;
}

// Mean colour difference per channel, 0 to 255.
double colourDistance(const Thumbnail& a, const Thumbnail& b) {
  double sum = 0;
  for (size_t i = 0; i < a.colour.size(); ++i) sum += std::abs(a.colour[i] - b.colour[i]);
  return sum / a.colour.size();
}

// How unlike the edges inside both plates are, whichever side of an edge is the lighter: 0 for a
// recoloured copy, 1 for unrelated drawings.
double shapeDistance(const Thumbnail& a, const Thumbnail& b) {
  std::vector<size_t> inside;
  for (size_t i = 0; i < a.cover.size(); ++i)
    if (a.cover[i] > 0.99 && b.cover[i] > 0.99) inside.push_back(i);
  auto spread = [&](const std::vector<double>& v, double& mean) {
    mean = 0;
    for (size_t i : inside) mean += v[i] / inside.size();
    double s = 0;
    for (size_t i : inside) s += (v[i] - mean) * (v[i] - mean);
    return std::sqrt(s);
  };
  double ma, mb, sa = spread(a.edges, ma), sb = spread(b.edges, mb);
  if (sa < 1e-9 || sb < 1e-9) return 0;
  double corr = 0;
  for (size_t i : inside) corr += (a.edges[i] - ma) * (b.edges[i] - mb);
  return 1 - corr / (sa * sb);
}

// A copy, a recolouring or a near copy of another member (in either family) is a fault of the
// generator: two members must differ in their colours and in the edges they draw.
TEST_F(LogoSheets, NoTwoLogosLookAlike) {
  constexpr double kLeastColour = 6, kLeastShape = 0.06;
  std::vector<Picture> all = pictures(kCompanies, false);
  std::vector<Picture> alliances = pictures(kAlliances, false);
  all.insert(all.end(), alliances.begin(), alliances.end());
  ASSERT_EQ(all.size(), static_cast<size_t>(kCompanies.count + kAlliances.count));
  std::vector<Thumbnail> thumbs;
  for (const Picture& p : all) thumbs.push_back(thumbnail(p));
  for (size_t a = 0; a < thumbs.size(); ++a) {
    for (size_t b = a + 1; b < thumbs.size(); ++b) {
      EXPECT_GE(colourDistance(thumbs[a], thumbs[b]), kLeastColour)
          << all[a].name << " and " << all[b].name << " have the same colours";
      EXPECT_GE(shapeDistance(thumbs[a], thumbs[b]), kLeastShape)
          << all[a].name << " and " << all[b].name << " have the same shapes";
    }
  }
}

}  // namespace
}  // namespace vantorra
