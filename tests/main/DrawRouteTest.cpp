#include <algorithm>
#include <cstdlib>

#include "engine/Image.h"
#include "engine/Sprite.h"
#include "main/DrawOtherRoute.h"
#include "main/DrawRoute.h"
#include "main/MapFixture.h"

namespace vantorra::test {
namespace {

class DrawRouteTest : public MapFixture {
 protected:
  // The brightest pixel about a point, as r + g + b: a line of 1.5 points falls on two or three.
  int brightest(Vec2 p) {
    int best = 0;
    for (float dx : {-1.0f, 0.0f, 1.0f})
      for (float dy : {-1.0f, 0.0f, 1.0f}) {
        Color4B c = pixelAt(p + Vec2(dx, dy));
        best = std::max(best, c.r + c.g + c.b);
      }
    return best;
  }
  // The share of pixels, every other one sampled, where two frames differ clearly: a strip of
  // map out of place differs over a whole band, a line or a plane over a few.
  static double differingShare(const Image& a, const Image& b) {
    int differing = 0, pixels = 0;
    for (int y = 0; y < a.height(); y += 2)
      for (int x = 0; x < a.width(); x += 2, ++pixels) {
        const Color4B p = a.pixel(x, y), q = b.pixel(x, y);
        differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 48;
      }
    return static_cast<double>(differing) / pixels;
  }
};

TEST_F(DrawRouteTest, TheLayersDrawTheClassShownAndWhileMarkingOnlyTheFirstCitysRoutes) {
  Global& g = global();
  const int frankfurt = city("Frankfurt"), cairo = city("Cairo"), lima = city("Lima"),
            tokyo = city("Tokyo"), sydney = city("Sydney");
  addRoute(frankfurt, cairo);
  addRoute(lima, tokyo, 1);
  addRoute(sydney, frankfurt).status = ROUTE_STATUS_CODESHARE_PENDING;
  addOtherPair(cairo, lima);
  addOtherPair(tokyo, sydney);
  addOtherPair(frankfurt, sydney, 1);
  auto counts = [&] {
    map().drawRoute();
    map().drawOtherRoute();
    return std::pair{map().myRoutes->lineCount(), map().otherRoutes->lineCount()};
  };
  EXPECT_EQ(counts(), std::pair(std::size_t{1}, std::size_t{2}))
      << "no line for a pending code-share";
  g.shownRouteClass = 1;
  EXPECT_EQ(counts(), std::pair(std::size_t{1}, std::size_t{1}));
  g.shownRouteClass = 2;
  EXPECT_EQ(counts(), std::pair(std::size_t{0}, std::size_t{0}));
  g.shownRouteClass = 0;
  g.showOtherRoutes = false;
  EXPECT_EQ(counts().second, 0u);
  g.showOtherRoutes = true;

  // Marking from Cairo: only what touches Cairo, and the pending line to the city tapped.
  g.routeMarkState = 0;
  g.routeCities = {cairo, 0};
  g.mapSelectedCity = tokyo;
  g.cityInfoShown = true;
  EXPECT_EQ(counts(), std::pair(std::size_t{2}, std::size_t{1}));
  g.shownRouteClass = 2;
  EXPECT_EQ(counts(), std::pair(std::size_t{1}, std::size_t{0})) << "the pending line stays";
  g.mapZooming = true;
  EXPECT_EQ(counts(), std::pair(std::size_t{0}, std::size_t{0})) << "empty while zooming";
  g.mapZooming = false;
}

TEST_F(DrawRouteTest, ALineShowsOnTheMapMovesWithItAndCrossesTheEdgeTheShortWay) {
  // Honolulu to Tokyo runs west over the edge of the map: at the opening view Honolulu lies at
  // the left edge and Tokyo near the right one.
  const int honolulu = city("Honolulu"), tokyo = city("Tokyo");
  addRoute(honolulu, tokyo);
  map().drawRoute();
  frames(1);
  ASSERT_EQ(map().myRoutes->lineCount(), 2u) << "one copy at each end of the screen";
  const Vec2 h = screenOf(honolulu), t = screenOf(tokyo);
  ASSERT_LT(h.x, 100);
  ASSERT_GT(t.x, 1000);
  // East of Tokyo the line heads for Honolulu's copy beyond the right edge.
  const Vec2 east(h.x + kMapWidth * kMinMapScale, h.y);
  const Vec2 near = t + (east - t) * ((1110 - t.x) / (east.x - t.x));
  EXPECT_GT(brightest(near), 600) << "a white line";
  EXPECT_LT(brightest(h + (t - h) * 0.5f), 450) << "no line across the whole map";

  director().injectTouchBegan(0, Vec2(600, 300));
  director().injectTouchMoved(0, Vec2(560, 300));
  frames(1);
  EXPECT_GT(brightest(near - Vec2(40, 0)), 600) << "the picture moved with the finger";
  director().injectTouchEnded(0, Vec2(560, 300));
  frames(1);
  EXPECT_EQ(map().myRoutes->viewOffset(), Vec2());
  EXPECT_GT(brightest(near - Vec2(40, 0)), 600) << "and was drawn there anew";
}

TEST_F(DrawRouteTest, WhileThePictureCoversTheScreenItShowsTheMapInPlaceOfTheTiles) {
  // Centred on Tokyo the tiles reach only some way east of the screen; a pan brings in the map
  // beyond them, which the picture holds from a copy a map's width away.
  addRoute(city("Frankfurt"), city("Cairo"));
  centreOn(city("Tokyo"), kMinMapScale);
  const Node& tileLayer = *map().tiles[0]->parent();
  EXPECT_FALSE(tileLayer.isVisible()) << "the picture stands in for the tiles at rest";
  director().injectTouchBegan(0, Vec2(1000, 320));
  director().injectTouchMoved(0, Vec2(500, 320));
  frames(1);
  EXPECT_FALSE(tileLayer.isVisible()) << "and while the finger moves it within its margin";
  const Image fromPicture = director().capture();
  map().myRoutes->setVisible(false);
  frames(1);
  EXPECT_TRUE(tileLayer.isVisible());
  EXPECT_LT(differingShare(fromPicture, director().capture()), 0.02) << "alike but for the line";
  map().myRoutes->setVisible(true);

  // Scaled by a pinch, the picture would show the map softer or leave room: the tiles show.
  director().injectTouchEnded(0, Vec2(500, 320));
  for (float scale : {0.5f, 1.5f}) {
    map().myRoutes->followView(scale, Vec2(-100, -50));
    frames(1);
    EXPECT_TRUE(tileLayer.isVisible()) << scale;
  }
}

TEST_F(DrawRouteTest, APictureDrawnAgainDuringAPanShowsTheMapAndItsLinesWhereTheyStand) {
  // The other airlines' switch draws their lines alone, while the own lines and the picture's
  // view still follow the finger.
  const int frankfurt = city("Frankfurt"), madrid = city("Madrid"), istanbul = city("Istanbul");
  addRoute(frankfurt, city("Cairo"));
  addOtherPair(frankfurt, city("Moscow"));
  addOtherPair(madrid, istanbul);
  centreOn(frankfurt, kMinMapScale);
  director().injectTouchBegan(0, Vec2(800, 320));
  director().injectTouchMoved(0, Vec2(500, 300));
  frames(1);
  map().drawOtherRoute();
  frames(1);
  const Node& tileLayer = *map().tiles[0]->parent();
  EXPECT_FALSE(tileLayer.isVisible());
  const Image during = director().capture();
  // Over the sea, where a rival's line stands out.
  const Vec2 rivalLine = (screenOf(madrid) + screenOf(istanbul)) * 0.5f;
  const int rivalDuring = brightest(rivalLine);
  director().injectTouchEnded(0, Vec2(500, 300));
  frames(1);
  EXPECT_LT(differingShare(during, director().capture()), 0.02)
      << "as the redraw at the gesture's end shows them";
  EXPECT_NEAR(rivalDuring, brightest(rivalLine), 60) << "the lines drawn anew too";
}

}  // namespace
}  // namespace vantorra::test
