// The airport's pictures against the paths the game flies its aircraft on: the runways lie under
// the landing and take-off runs, the taxiway under the way back, the stands on the apron.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/Image.h"

namespace vantorra {
namespace {

struct Point {
  float x, y;
};

// A half-scale path point on the game's 1136 by 640 field (y up).
Point field(float hx, float hy) {
  return {2 * hx, 640 - 2 * hy};
}

// A picture the game places by its middle on the field.
struct Placed {
  std::string file;
  Point middle;
  Image image;
  Color4B at(Point p) const {
    const float left = middle.x - static_cast<float>(image.width()) / 2;
    const float top = middle.y + static_cast<float>(image.height()) / 2;
    return image.pixel(static_cast<int>(p.x - left), static_cast<int>(top - p.y));
  }
};

Placed placed(const std::string& file, Point middle) {
  return {file, middle, Image::load(std::string(VANTORRA_RENDERED) + "/Image/Airport/" + file)};
}

bool asphalt(Color4B c) {
  const int spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
  return c.a > 200 && spread < 30 && c.r < 140;
}

// Asphalt or the paint on it.
bool paved(Color4B c) {
  const int spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
  return c.a > 200 && (spread < 40 || (c.r > 200 && c.g > 150 && c.b < 120));
}

Point lerp(Point a, Point b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

TEST(AirportArtTest, TheRunwaysLieUnderTheLandingAndTakeOffRuns) {
  const Point starts[] = {field(110, 44), field(68, 70), field(22, 90)};
  const Point ends[] = {field(466, 226), field(423, 250), field(380, 271)};
  const Point middles[] = {{578, 372}, {504, 332}, {414, 286}};
  for (int k = 0; k < 3; ++k) {
    for (const char* night : {"", "_night"}) {
      const Placed runway =
          placed(std::string("runaway") + (k == 0 ? "0" : "1") + night + ".png", middles[k]);
      ASSERT_GT(runway.image.width(), 0) << runway.file;
      for (float t = 0.02f; t < 0.99f; t += 0.04f) {
        const Point p = lerp(starts[k], ends[k], t);
        EXPECT_TRUE(paved(runway.at(p))) << runway.file << " runway " << k << " at " << t;
      }
    }
  }
}

TEST(AirportArtTest, TheTaxiwayLeadsBackAndTheStandsAreOnTheApron) {
  const Point exitJoin = field(485, 215), hold = field(128, 32);
  const Point gates[] = {field(322, 116), field(386, 147), field(459, 185)};
  for (int scene : {0, 4, 5, 13}) {
    const Placed backdrop =
        placed("airport_back_" + std::to_string(scene) + ".jpg", Point{568, 320});
    ASSERT_GT(backdrop.image.width(), 0) << scene;
    // Beside the centre line, which the picture's compression blurs into the asphalt.
    for (float t = 0.03f; t < 0.98f; t += 0.05f) {
      const Point p = lerp(exitJoin, hold, t);
      const Color4B c = backdrop.at({p.x + 4, p.y + 8});
      EXPECT_TRUE(asphalt(c)) << "scene " << scene << " taxiway at " << t << ": " << int(c.r) << ","
                              << int(c.g) << "," << int(c.b);
    }
    for (Point gate : gates) {
      const Color4B c = backdrop.at(gate);
      EXPECT_GT(c.r + c.g + c.b, 3 * 150) << "scene " << scene << ": a stand off the apron";
    }
  }
}

// The maintenance shop and the warehouse stand on the ground between the third runway and the
// service road: drawn where the game scales them, they leave the runway and its shoulders clear.
TEST(AirportArtTest, TheShopAndTheWarehouseKeepOffTheThirdRunway) {
  struct Piece {
    const char* file;
    Point middle;
    float scaleX, scaleY;
  };
  const Piece pieces[] = {
      {"Shop/shop_%d_0", {302, 242}, 0.957f, 0.956f},
      {"Shop/shop_%d_1", {302, 242}, 0.957f, 0.956f},
      {"WareHouse/warehouse_%d", {496, 138}, 0.898f, 0.9f},
  };
  const Point start = field(22, 90), end = field(380, 271);
  const float length = std::hypot(end.x - start.x, end.y - start.y);
  const Point across{(start.y - end.y) / length, (end.x - start.x) / length};
  for (const Piece& piece : pieces) {
    for (int variant = 0; variant < 3; ++variant) {
      for (const char* night : {"", "_night"}) {
        char name[64];
        std::snprintf(name, sizeof name, piece.file, variant);
        const std::string file = std::string("Animation/") + name + night + ".png";
        const Image image = Image::load(std::string(VANTORRA_RENDERED) + "/Image/Airport/" + file);
        ASSERT_GT(image.width(), 0) << file;
        const float left = piece.middle.x - static_cast<float>(image.width()) * piece.scaleX / 2;
        const float top = piece.middle.y + static_cast<float>(image.height()) * piece.scaleY / 2;
        for (float t = 0; t <= 1; t += 0.01f) {
          for (float side : {-26.0f, 0.0f, 26.0f}) {
            const Point p{start.x + (end.x - start.x) * t + across.x * side,
                          start.y + (end.y - start.y) * t + across.y * side};
            const int x = static_cast<int>((p.x - left) / piece.scaleX);
            const int y = static_cast<int>((top - p.y) / piece.scaleY);
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
            EXPECT_LT(image.pixel(x, y).a, 40)
                << file << " over the runway at " << t << ", " << side;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace vantorra
