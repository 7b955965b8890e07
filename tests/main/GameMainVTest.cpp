/*
 * Checks how the map moves and zooms, and what it shows on top at each scale: routes, city names,
 * dots, slot figures and countdowns. Input goes through the director or the tap and drag helpers,
 * then frames run, and the result is read from Global and the map's nodes. Much rests on one rule:
 * the map point under the finger, pointer or tap must stay there, so that point is taken before
 * the gesture and compared after it.
 */
#include <cmath>

#include "core/ui/CProgressView.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "main/DrawRoute.h"
#include "main/MapFixture.h"
#include "support/FakeClock.h"

namespace vantorra::test {
namespace {

using GameMainVTest = MapFixture;

// How far apart two map x positions are, over the repeat.
float wrappedGap(float a, float b) {
  // The map repeats, so 2040 and 10 are 18 units apart on a width of 2048, not 2030: the remainder
  // is 2030, and the way over the edge is the shorter one.
  float d = std::fmod(std::fabs(a - b), kMapWidth);
  return std::min(d, kMapWidth - d);
}

TEST_F(GameMainVTest, OpensOnTheWholeWorldAndPansRoundItWithoutEnd) {
  Global& g = global();
  EXPECT_FLOAT_EQ(g.mapScale, kMinMapScale);
  EXPECT_EQ(g.mapCenter, kScreenCentre);
  EXPECT_FALSE(g.cityLabelsShown) << "the whole world holds 40 cities and more";
  EXPECT_EQ(g.routeMarkState, -1);

  drag(Vec2(500, 200), Vec2(500, 500));
  EXPECT_FLOAT_EQ(g.mapCenter.y, 320) << "the opening view fills the screen's height";

  // Three drags to the east and three to the west go round the world and over the date line;
  // the map point under the finger stays under it, and the map still covers the screen.
  for (float dx : {700.0f, 700.0f, 700.0f, -900.0f, -900.0f, -900.0f}) {
    // Each drag is laid evenly about the screen's middle so both ends stay on the screen: 700 runs
    // from 218 to 918, -900 from 1018 to 118. Three drags of 700 make 2100 points, more than the
    // 1280 of one whole map at the opening scale, so the centre has to wrap.
    const Vec2 from(568 - dx / 2, 320), to(568 + dx / 2, 320);
    const Vec2 under = mapPointAt(from);
    drag(from, to, 10);
    EXPECT_LT(wrappedGap(mapPointAt(to).x, under.x), 0.01f) << dx;
    // Half the map's width on the screen, as the map is twice as wide as high; 2 * w is one full
    // repeat.
    const float w = kMapHeight * g.mapScale;
    EXPECT_LE(std::fabs(g.mapCenter.x - kScreenCentre.x), 2 * w) << "the centre wraps";
    for (Vec2 edge : {Vec2(2, 320), Vec2(1134, 320), Vec2(2, 2), Vec2(1134, 638)})
      EXPECT_NE(pixelAt(edge), (Color4B{0, 0, 0, 255})) << "map at " << edge.x << "," << edge.y;
  }
}

TEST_F(GameMainVTest, RoutesMoveWithTheFingerAndAreDrawnAnewWhenItLifts) {
  addRoute(city("Frankfurt"), city("Cairo"));
  map().drawRoute();
  const DrawRoute& routes = *map().myRoutes;
  ASSERT_EQ(routes.lineCount(), 1u);
  // A copy, because the vertices are written anew when the finger lifts.
  const Vec2 drawnAt = routes.lineVertices().front().position;

  director().injectTouchBegan(0, Vec2(300, 300));
  for (int x = 320; x <= 400; x += 20) {
    director().injectTouchMoved(0, Vec2(x, 300));
    frames(1);
  }
  EXPECT_EQ(routes.viewOffset(), Vec2(100, 0)) << "moved, not drawn";
  // During the drag the vertices stay and the offset alone carries the movement. After the lift
  // the offset is zero and the vertices hold the 100 points, so nothing jumps.
  EXPECT_EQ(routes.lineVertices().front().position, drawnAt);
  director().injectTouchEnded(0, Vec2(400, 300));
  frames(1);
  EXPECT_EQ(routes.viewOffset(), Vec2());
  EXPECT_FLOAT_EQ(routes.lineVertices().front().position.x, drawnAt.x + 100) << "drawn anew";

  // The wheel pinches about the pointer: the map point there stays, the routes scale with the
  // map until the wheel rests.
  FakeClock clock;
  const Vec2 pointer(700, 400);
  const Vec2 under = mapPointAt(pointer);
  director().injectWheel(pointer, 3);
  frames(1);
  // Each wheel notch multiplies by 1.15, so three give about 1.52 and a scale near 0.95. The
  // routes were last drawn at 0.625, hence their view scale is the same 1.52.
  const float grown = kMinMapScale * std::pow(1.15f, 3.0f);
  EXPECT_NEAR(global().mapScale, grown, 1e-3);
  EXPECT_NEAR(routes.viewScale(), grown / kMinMapScale, 1e-3);
  EXPECT_NEAR(mapPointAt(pointer).x, under.x, 0.05);
  EXPECT_NEAR(mapPointAt(pointer).y, under.y, 0.05);
  // The wheel has no lift to end its gesture; time without a turn does, and the fake clock
  // supplies it.
  clock.advance(1);
  frames(1);
  EXPECT_FLOAT_EQ(routes.viewScale(), 1) << "drawn anew at the gesture's end";
}

TEST_F(GameMainVTest, ADoubleTapZoomsThreefoldUpTo16AboutTheTap) {
  Global& g = global();
  const int frankfurt = city("Frankfurt");
  centreOn(frankfurt, 4);
  const Vec2 at(400, 250);
  const Vec2 under = mapPointAt(at);
  tap(at);
  tap(at);
  EXPECT_TRUE(g.mapZooming);
  settle();
  EXPECT_FALSE(g.mapZooming);
  EXPECT_FLOAT_EQ(g.mapScale, 12);
  EXPECT_NEAR(mapPointAt(at).x, under.x, 0.01);
  EXPECT_NEAR(mapPointAt(at).y, under.y, 0.01);

  // Three times 12 would be 36, past the upper limit.
  tap(at);
  tap(at);
  settle();
  EXPECT_FLOAT_EQ(g.mapScale, 16) << "16, not 36";
  tap(at);
  tap(at);
  EXPECT_FALSE(g.mapZooming) << "nothing to do at 16";
  // Lets the tap counter forget these taps before the next pair begins.
  settle();

  centreOn(frankfurt, 2);
  tap(Vec2(300, 300));
  tap(Vec2(380, 300));
  settle();
  EXPECT_FLOAT_EQ(g.mapScale, 2) << "taps 80 points apart are two taps";
  g.tutorialMode = true;
  g.tutorialStep = 5;
  tap(at);
  tap(at);
  settle();
  EXPECT_FLOAT_EQ(g.mapScale, 2) << "not in the tutorial";
}

TEST_F(GameMainVTest, TheZoomOutButtonStepsOutAboutTheCentreAndHidesTheLabelsMeanwhile) {
  Global& g = global();
  addRoute(city("Frankfurt"), city("Paris"));
  centreOn(city("Frankfurt"), 3);
  const Vec2 under = mapPointAt(kScreenCentre);
  ASSERT_GT(map().myRoutes->lineCount(), 0u);
  map().ZoomOut();
  frames(1);
  EXPECT_EQ(map().myRoutes->lineCount(), 0u) << "no routes while the scale changes";
  EXPECT_FALSE(map().hubMarker->isVisibleInTree());
  settle();
  // The factor is 0.333, so 3 becomes 0.999 and not 1. The next step would reach about 0.333 and
  // stops at the smallest scale, 0.625.
  EXPECT_FLOAT_EQ(g.mapScale, 0.999f) << "0.333 of 3";
  EXPECT_NEAR(mapPointAt(kScreenCentre).x, under.x, 0.01);
  EXPECT_GT(map().myRoutes->lineCount(), 0u);
  EXPECT_TRUE(map().hubMarker->isVisibleInTree());
  map().ZoomOut();
  settle();
  EXPECT_FLOAT_EQ(g.mapScale, kMinMapScale);
  map().ZoomOut();
  EXPECT_FALSE(g.mapZooming) << "nothing further out";
}

TEST_F(GameMainVTest, CitiesCarryNamesDotsAndSlotsOnlyWhileFewerThan40Show) {
  Global& g = global();
  const int frankfurt = city("Frankfurt");
  for (const Sprite* dot : map().cityDots) EXPECT_FALSE(dot->isVisible());
  tap(screenOf(frankfurt));
  EXPECT_FALSE(g.cityInfoShown) << "no city taps without labels";

  // Frankfurt gets 6 slots held with 4 in use, shown as "4/6", and an own airport. Paris is
  // filled, its other two places having no capacity, so the two cities must differ in colour, dot
  // and slot label.
  g.myAirports[frankfurt][0].slotsHeld = 6;
  g.myAirports[frankfurt][0].slotsUsed = 4;
  g.airports[frankfurt * 3].ownerCompanyId = kOwnId;
  const int paris = city("Paris");
  g.airports[paris * 3].slotsTaken = 100;  // no free slot anywhere
  centreOn(frankfurt, 8);
  ASSERT_TRUE(g.cityLabelsShown);
  int shown = 0, named = -1, parisAt = -1;
  // Labels come from a pool and are not indexed by city, so a city is found by its text. Hidden
  // entries are passed over.
  for (int k = 0; k < GameMainV::kLabelPool; ++k) {
    if (!map().cityDots[k]->isVisible()) continue;
    ++shown;
    if (map().cityNameLabels[k]->string() == "Frankfurt") named = k;
    if (map().cityNameLabels[k]->string() == "Paris") parisAt = k;
  }
  EXPECT_GT(shown, 5);
  EXPECT_LT(shown, GameMainV::kCityLabelLimit);
  ASSERT_GE(named, 0);
  ASSERT_GE(parisAt, 0);
  EXPECT_EQ(map().cityNameLabels[named]->color(), (Color3B{0, 255, 255})) << "slots held";
  EXPECT_EQ(map().cityNameLabels[parisAt]->color(), colors::kWhite);
  // This local hides the fixture's frames(), which is why the calls below go through this.
  const auto& frames = SpriteFrameCache::instance();
  EXPECT_TRUE(map().cityDots[named]->isFrameDisplayed(*frames.frame("airport_ball.png")));
  EXPECT_TRUE(map().cityDots[parisAt]->isFrameDisplayed(*frames.frame("green_ball_1.png")));
  EXPECT_TRUE(map().slotLabels[named][0]->isVisible());
  EXPECT_EQ(map().slotLabels[named][0]->string(), "4/6");
  EXPECT_FALSE(map().slotLabels[named][1]->isVisible());
  EXPECT_FALSE(map().slotLabels[parisAt][0]->isVisible());

  // Shown again with nothing changed, no label draws its text anew.
  this->frames(1);
  // Read after a frame has drawn the pending texts, so a later rise could come only from the
  // second call.
  const std::size_t drawn = Label::renderCount();
  map().showCityLabels();
  this->frames(1);
  EXPECT_EQ(Label::renderCount(), drawn);
}

TEST_F(GameMainVTest, ASlotRequestCountsDownUnderItsCity) {
  Global& g = global();
  const int frankfurt = city("Frankfurt");
  // Requests are kept by entry: entry 1 runs for place 0 of Frankfurt and entry 0 stays at zero,
  // so its bar must not show. 450 seconds read as 07:30 and fill the bar to about half, 1 - 450 /
  // 901.
  g.slotRequestSecondsLeft[1] = 450;
  g.slotRequestAirports[1] = {frankfurt, 0};
  centreOn(frankfurt, 8);
  map().updateRequestSlotDisplay();
  EXPECT_TRUE(map().requestBars[1]->isVisible());
  EXPECT_EQ(map().requestLabels[1]->string(), "07:30");
  EXPECT_FLOAT_EQ(map().requestBars[1]->progress(), 1 - 450.0f / 901);
  EXPECT_LT(map().requestBars[1]->position().y, screenOf(frankfurt).y) << "under its city";
  EXPECT_FALSE(map().requestBars[0]->isVisible());
  g.slotRequestSecondsLeft[1] = 0;
  map().updateRequestSlotDisplay();
  EXPECT_FALSE(map().requestBars[1]->isVisible());
  EXPECT_FALSE(map().requestLabels[1]->isVisible());
}

}  // namespace
}  // namespace vantorra::test
