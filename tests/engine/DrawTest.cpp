#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/DrawNode.h"
#include "engine/DrawPrimitives.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "support/EngineFixture.h"

namespace vantorra {
namespace {

const Color4B kBlack{0, 0, 0, 255};
const Color4B kRed{255, 0, 0, 255};

bool isRed(Color4B c) {
  return c.r > 200 && c.g < 60 && c.b < 60;
}

// A node that draws with primitives every frame, as the game's own drawn widgets do.
class Painted : public Node {
 public:
  explicit Painted(std::function<void(DrawPrimitives&)> paint) : paint_(std::move(paint)) {}
  void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
            Color3B) override {
    DrawPrimitives draw(renderer, transform, opacity);
    paint_(draw);
  }

 private:
  std::function<void(DrawPrimitives&)> paint_;
};

// The rounded bar of the game's progress views: outline, swept track and fill, drawn from lines,
// Bézier ends of 50 and 100 segments and solid rectangles every frame.
class Bar : public Node {
 public:
  float progress = 0.6f;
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
    float fill = std::max((r - l - 4) * progress, t - b - 4);
    sweep(d, l + 2, b + 2, l + 2 + fill, t - 2, Color4B{255, 194, 61, 255});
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

class DrawTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene().addChild(LayerColor::create(kBlack));
  }
  std::shared_ptr<Painted> paint(std::function<void(DrawPrimitives&)> fn) {
    auto node = std::make_shared<Painted>(std::move(fn));
    scene().addChild(node);
    return node;
  }
  Color4B at(const Image& image, int x, int y) { return image.pixel(x, 639 - y); }
  // Red pixels in column x between rows y0 and y1 (design points = pixels here).
  int redInColumn(const Image& image, int x, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) n += isRed(at(image, x, y));
    return n;
  }
};

TEST_F(DrawTest, LinesAreAsWideAsTold) {
  for (float width : {1.0f, 2.0f, 5.0f}) {
    SCOPED_TRACE(width);
    auto node = paint([&](DrawPrimitives& d) {
      d.setColor(kRed);
      d.setLineWidth(width);
      d.line({100, 100}, {300, 100});
      d.line({500, 100}, {500, 300});
    });
    Image image = director().capture();
    EXPECT_EQ(redInColumn(image, 200, 90, 110), static_cast<int>(width));
    int across = 0;
    for (int x = 490; x <= 510; ++x) across += isRed(at(image, x, 200));
    EXPECT_EQ(across, static_cast<int>(width));
    EXPECT_FALSE(isRed(at(image, 305, 100)));  // no longer than told
    node->removeFromParent();
  }
}

TEST_F(DrawTest, BezierCurvesRunThroughTheirPoints) {
  paint([](DrawPrimitives& d) {
    d.setColor(kRed);
    d.setLineWidth(3);
    // Quadratic: half way it is at (200, 200); cubic: at (600, 175).
    d.quadBezier({100, 100}, {200, 300}, {300, 100}, 50);
    d.cubicBezier({500, 100}, {500, 200}, {700, 200}, {700, 100}, 100);
  });
  Image image = director().capture();
  for (auto [x, y] : {std::pair{200, 200}, {100, 101}, {299, 101}, {600, 175}, {500, 101}})
    EXPECT_TRUE(isRed(at(image, x, y))) << x << ", " << y;
  EXPECT_FALSE(isRed(at(image, 200, 150)));  // under the arch
  EXPECT_FALSE(isRed(at(image, 600, 140)));
}

TEST_F(DrawTest, RectanglesPolygonsAndPoints) {
  paint([](DrawPrimitives& d) {
    d.setColor(kRed);
    d.setLineWidth(4);
    d.rect({100, 100}, {200, 150});
    d.solidRect({300, 100}, {400, 150}, Color4B{0, 0, 255, 255});
    d.poly({{500, 100}, {600, 100}, {550, 180}}, true);
    d.solidPoly({{700, 100}, {800, 100}, {750, 180}}, Color4B{0, 255, 0, 128});
    d.setPointSize(5);
    d.point({900, 120});
  });
  Image image = director().capture();
  // The outline: both edges, closed corners, and nothing inside.
  EXPECT_TRUE(isRed(at(image, 150, 100)));
  EXPECT_TRUE(isRed(at(image, 200, 125)));
  EXPECT_TRUE(isRed(at(image, 100, 150)));
  EXPECT_TRUE(isRed(at(image, 99, 99)));           // the mitred corner
  EXPECT_EQ(redInColumn(image, 103, 90, 110), 4);  // as wide right up to the corner
  EXPECT_FALSE(isRed(at(image, 150, 125)));
  EXPECT_EQ(at(image, 350, 125).b, 255);
  EXPECT_EQ(at(image, 401, 125).b, 0);
  EXPECT_TRUE(isRed(at(image, 525, 140)));   // on the left side of the triangle
  EXPECT_FALSE(isRed(at(image, 550, 130)));  // inside it
  EXPECT_NEAR(at(image, 750, 130).g, 128, 2);
  EXPECT_EQ(redInColumn(image, 900, 110, 130), 5);
}

TEST_F(DrawTest, PrimitivesFadeWithTheNode) {
  auto node = paint([](DrawPrimitives& d) { d.solidRect({100, 100}, {200, 200}, kRed); });
  node->setOpacity(128);
  EXPECT_NEAR(at(director().capture(), 150, 150).r, 128, 2);
}

TEST_F(DrawTest, DrawNodeKeepsItsShapesAndFollowsItsNode) {
  auto shapes = DrawNode::create();
  shapes->drawSolidRect({0, 0}, {10, 10}, kRed);
  shapes->drawLine({20, 5}, {40, 5}, 2, Color4B{0, 0, 255, 255});
  shapes->drawPolygon({{50, 0}, {60, 0}, {60, 10}, {50, 10}}, Color4B{0, 255, 0, 255}, 1,
                      Color4B{255, 255, 255, 255});
  shapes->setPosition(100, 100);
  shapes->setScale(4);
  scene().addChild(shapes);
  frames(2);
  Image image = director().capture();
  EXPECT_TRUE(isRed(at(image, 120, 120)));
  EXPECT_EQ(at(image, 220, 120).b, 255);
  EXPECT_EQ(at(image, 250, 126).b, 0);
  EXPECT_EQ(at(image, 320, 120).g, 255);  // fill
  EXPECT_EQ(at(image, 300, 120).r, 255);  // border
  shapes->setColor(Color3B{128, 255, 255});
  shapes->setOpacity(255);
  EXPECT_NEAR(at(director().capture(), 120, 120).r, 128, 2);
  shapes->clear();
  EXPECT_FALSE(isRed(at(director().capture(), 120, 120)));
}

TEST_F(DrawTest, ProgressBarShowsTrackAndFill) {
  auto bar = std::make_shared<Bar>();
  bar->setContentSize(Size(200, 16));
  bar->setPosition(468, 312);
  scene().addChild(bar);
  bar->progress = 0.5f;
  Image image = director().capture();
  Color4B filled = at(image, 468 + 50, 320), track = at(image, 468 + 150, 320);
  EXPECT_EQ(filled.r, 255);
  EXPECT_EQ(track.r, 23);
  EXPECT_EQ(at(image, 468 + 100, 312 + 2).g, 255);  // outline
  // The rounded ends stay inside the outline's curve: the corner itself is not filled.
  EXPECT_EQ(at(image, 468 + 3, 312 + 3).r, 0);
}

TEST_F(DrawTest, ThousandsOfSpritesAndPrimitivesTakeAHandfulOfDraws) {
  // The frame's time is measured by the benchmarks; here, that it is not made of 2000 draws.
  std::vector<uint8_t> px(16 * 16 * 4, 255);
  auto batch = SpriteBatchNode::createWithTexture(
      director().textureCache().addImage("dots", Image(16, 16, px)), 2000);
  scene().addChild(batch);
  for (int i = 0; i < 2000; ++i) {
    auto dot = batch->createSprite(Rect(0, 0, 8, 8));
    dot->setPosition(static_cast<float>(i * 37 % 1136), static_cast<float>(i * 53 % 640));
    dot->setColor(Color3B{static_cast<uint8_t>(i), 128, 255});
    dot->setRotation(static_cast<float>(i % 90));
    batch->addChild(dot);
  }
  for (int i = 0; i < 4; ++i) {
    auto bar = std::make_shared<Bar>();
    bar->setContentSize(Size(200, 16));
    bar->setPosition(100, 100 + 40.0f * i);
    scene().addChild(bar);
  }
  frames(1);
  // The background, the batch, and the bars' many thousand triangles in uploads of bounded size.
  EXPECT_LE(director().renderer().drawCalls(), 6);
}

}  // namespace
}  // namespace vantorra
