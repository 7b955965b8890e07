/*
 * Checks the arithmetic under the map without a screen or engine: map to screen and back, limits
 * of moves and zooms, tiles, headings, route copies and the choice of city and airport. A MapView
 * is a scale and the screen place of the map's middle, (1024, 512). The map is 2048 by 1024 units
 * and repeats sideways, so many cases test what happens at or over that edge. Where game state is
 * needed, a test fills a Global of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "core/state/Global.h"
#include "main/MapGeometry.h"

namespace vantorra {
namespace {

constexpr MapView kOpening{kMinMapScale, kScreenCentre};

TEST(MapGeometryTest, TheOpeningViewFillsTheScreenAndCannotMoveUpOrDown) {
  EXPECT_EQ(mapToScreen(Vec2(1024, 512), kOpening), kScreenCentre);
  // (0 - 1024) * 0.625 + 568 = -72, so the map sticks out 72 points on each side, while its height
  // fits exactly.
  EXPECT_EQ(mapToScreen(Vec2(0, 0), kOpening), Vec2(-72, 0));
  EXPECT_EQ(mapToScreen(Vec2(0, 1024), kOpening).y, 640)
      << "1024 map units are the screen's height";
  for (float dy : {-50.0f, 50.0f}) EXPECT_EQ(clampVerticalMove(dy, 320, kMinMapScale), 0);
  // Zoomed in, a move stops where the map's edge meets the screen's.
  EXPECT_EQ(clampVerticalMove(-500, 320, 2), -500);
  // At scale 2 the top edge is at 320 + 512 * 2 = 1344, so it may come down by 704 to reach 640.
  // The bottom edge mirrors this.
  EXPECT_EQ(clampVerticalMove(-800, 320, 2), -704) << "the top comes down to 640";
  EXPECT_EQ(clampVerticalMove(800, 320, 2), 704) << "the bottom goes up to 0";
  EXPECT_EQ(clampAndWrapCentre(Vec2(568, 500), kMinMapScale), Vec2(568, 320));
}

TEST(MapGeometryTest, TheMapRepeatsEastAndWestAndItsTilesCoverTheScreenWherever) {
  const std::array<Vec2, 3> copies = screenCopies(Vec2(100, 512), kOpening);
  EXPECT_EQ(copies[1].x - copies[0].x, 1280) << "2048 units east";
  EXPECT_EQ(copies[2].x - copies[0].x, -1280);
  for (float scale : {kMinMapScale, 1.0f, 3.7f, 16.0f}) {
    // One tile's width, half the map; the centre therefore wraps by 2 * w.
    const float w = kMapHeight * scale;
    // Past the right end the centre wraps by the map's width.
    EXPECT_FLOAT_EQ(clampAndWrapCentre(Vec2(2 * w + 600, 320), scale).x, 600) << scale;
    EXPECT_FLOAT_EQ(clampAndWrapCentre(Vec2(500 - 2 * w, 320), scale).x, 500) << scale;
    // Steps of a seventh of a tile bring the seams to many places on the screen, over a full
    // repeat to either side.
    for (float cx = kScreenCentre.x - 2 * w; cx <= kScreenCentre.x + 2 * w; cx += w / 7) {
      // Each tile covers w by w/2 about its centre; together they must cover 0..1136 at both rows.
      const std::array<Vec2, 8> at = tileCentres(Vec2(cx, 320), scale);
      for (float row : {-1.0f, 1.0f}) {
        std::vector<std::pair<float, float>> spans;
        for (const Vec2& c : at)
          if ((c.y > 320) == (row > 0)) spans.emplace_back(c.x - w / 2, c.x + w / 2);
        std::sort(spans.begin(), spans.end());
        float reached = 0;
        // With the tiles sorted by left edge, the covered stretch grows from 0 as long as the next
        // tile begins inside it. Half a point is allowed for rounding; a wider gap stops the
        // growth short of the screen's width.
        for (auto [from, to] : spans)
          if (from <= reached + 0.5f) reached = std::max(reached, to);
        EXPECT_GE(reached, kScreenWidth) << "scale " << scale << " centre " << cx;
      }
    }
  }
}

TEST(MapGeometryTest, GesturesAndZoomStepsKeepTheScaleInItsRange) {
  EXPECT_FLOAT_EQ(pinchFactor(2, 300, 200), 1.5f);
  EXPECT_FLOAT_EQ(pinchFactor(16.5f, 300, 200), 1) << "no enlarging above 16";
  EXPECT_FLOAT_EQ(pinchFactor(16.5f, 100, 200), 0.5f) << "reducing still works";
  // The fingers ask for 0.5, but that would leave scale 0.5. The factor is cut so the product is
  // the smallest scale, and from scale 1 the two are the same number.
  EXPECT_FLOAT_EQ(pinchFactor(1, 100, 200), kMinMapScale) << "stopped at 0.625";
  EXPECT_FLOAT_EQ(doubleTapTarget(10), 16) << "16, not 30";
  EXPECT_FLOAT_EQ(doubleTapTarget(2), 6);
  EXPECT_FLOAT_EQ(zoomOutTarget(3), 0.333f * 3) << "0.333, not a third";
  EXPECT_FLOAT_EQ(zoomOutTarget(1), kMinMapScale);
  EXPECT_FLOAT_EQ(zoomInStep(1, 16, 0.2f), std::pow(3.0f, 0.2f));
  // Half a step would give 15 * 1.73, about 26, so the target cuts it off.
  EXPECT_FLOAT_EQ(zoomInStep(15, 16, 0.5f), 16);
  EXPECT_FLOAT_EQ(zoomOutStep(0.7f, kMinMapScale, 0.2f), kMinMapScale);
  // A zoom about a point keeps that point where it is.
  const Vec2 about(200, 100);
  const MapView before{2, Vec2(700, 300)};
  // The centre moves away from the fixed point by the same ratio as the scale: 500 and 200 points
  // become 1500 and 600, which puts it at (1700, 700).
  const MapView after{6, zoomCentre(before.centre, about, 2, 6)};
  const Vec2 map(1024 + (about.x - 700) / 2, 512 + (about.y - 300) / 2);
  EXPECT_NEAR(mapToScreen(map, after).x, about.x, 1e-3);
  EXPECT_NEAR(mapToScreen(map, after).y, about.y, 1e-3);
}

TEST(MapGeometryTest, HeadingsAndLabelSizes) {
  constexpr float pi = std::numbers::pi_v<float>;
  EXPECT_FLOAT_EQ(getAngle(Vec2(0, 0), Vec2(1, 0)), 0);
  EXPECT_FLOAT_EQ(getAngle(Vec2(0, 0), Vec2(0, 3)), pi / 2);
  EXPECT_FLOAT_EQ(getAngle(Vec2(0, 0), Vec2(0, -3)), -pi / 2);
  EXPECT_FLOAT_EQ(getAngle(Vec2(0, 0), Vec2(-1, 0)), pi);
  // Down and to the left gives 1.25 pi, not -0.75 pi: angles run from -pi/2 up to but not
  // including 3 pi/2, so code comparing headings must not expect the usual range.
  EXPECT_FLOAT_EQ(getAngle(Vec2(0, 0), Vec2(-1, -1)), pi * 1.25f);
  EXPECT_FLOAT_EQ(cityLabelSize(kMinMapScale), 2 * (kMinMapScale / 4 + 4));
  EXPECT_FLOAT_EQ(cityLabelSize(16), 16);
  // Lifts by 0.575 * 24 = 13.8 points at the opening scale and not at all from scale 1.2 upwards.
  EXPECT_FLOAT_EQ(slotBarLift(kMinMapScale), (1.2f - kMinMapScale) * 24);
  EXPECT_FLOAT_EQ(slotBarLift(2), 0);
}

std::vector<std::pair<Vec2, Vec2>> copiesOf(Vec2 a, Vec2 b, const MapView& view) {
  std::vector<std::pair<Vec2, Vec2>> lines;
  forEachRouteCopy(a, b, view, [&](Vec2 p, Vec2 q) { lines.emplace_back(p, q); });
  return lines;
}

TEST(MapGeometryTest, RoutesTakeTheShortWayOverTheEdgeAndNeedAnEndOnScreen) {
  // 300 and 1800 are 548 units apart over the edge: drawn so, once for each copy on screen.
  const auto over = copiesOf(Vec2(300, 500), Vec2(1800, 500), kOpening);
  ASSERT_FALSE(over.empty());
  // Drawn the direct way the line would span 1500 units. Over the edge it is 548 * 0.625 = 342.5
  // points long.
  for (auto [p, q] : over) EXPECT_FLOAT_EQ(std::fabs(p.x - q.x), 548 * kMinMapScale);
  for (std::size_t i = 0; i < over.size(); ++i)
    for (std::size_t j = i + 1; j < over.size(); ++j)
      EXPECT_FALSE(over[i].first == over[j].first) << "each copy once";
  EXPECT_EQ(over.size(), 2u) << "the east end at the left edge, the west end at the right";
  // A route inside the map is drawn once at the opening view.
  EXPECT_EQ(copiesOf(Vec2(900, 500), Vec2(1200, 600), kOpening).size(), 1u);
  // Zoomed in on the middle, a line whose two ends are off screen is not drawn, though it
  // crosses the screen.
  const MapView close{8, Vec2(568, 320)};
  // The ends fall at x -424 and 1576, both outside 0 to 1136. Moving the first to 1000 puts it at
  // 376, and the line is drawn.
  EXPECT_TRUE(copiesOf(Vec2(900, 512), Vec2(1150, 512), close).empty());
  EXPECT_EQ(copiesOf(Vec2(1000, 512), Vec2(1150, 512), close).size(), 1u);
  // The pending line looks at the width only.
  int pending = 0;
  // Both ends are at y 1250, far above the screen, and the line is still reported.
  forEachPendingCopy(Vec2(1024, 2000), Vec2(1030, 2000), kOpening, [&](Vec2, Vec2) { ++pending; });
  EXPECT_EQ(pending, 1) << "heights are not tested";
}

TEST(MapGeometryTest, ATapFindsTheNearestCityWithin50Points) {
  auto g = std::make_unique<Global>();
  for (CityRecord& city : g->cities) city.mapX = city.mapY = 4000;  // far off every copy
  // With scale 1 and this centre the numbers in the cases below are plain screen distances.
  const MapView unit{1, Vec2(1024, 512)};  // map point (x, y) is screen point (x, y)
  g->cities[7].mapX = 100;
  g->cities[7].mapY = 100;
  g->cities[9].mapX = 180;
  g->cities[9].mapY = 100;
  Vec2 hit;
  // The reach is strict: 49 points hit and 50 do not. The last argument receives the city's screen
  // place and may be left out.
  EXPECT_EQ(nearestCity(*g, Vec2(100, 149), unit, &hit), 7) << "49 points";
  EXPECT_EQ(hit, Vec2(100, 100));
  EXPECT_EQ(nearestCity(*g, Vec2(100, 150), unit), -1) << "50 points";
  EXPECT_EQ(nearestCity(*g, Vec2(140, 100), unit), 7) << "equal distances: the lower index";
  EXPECT_EQ(nearestCity(*g, Vec2(141, 100), unit), 9);
}

TEST(MapGeometryTest, ACityOpensOnTheOwnAirportElseItsSlotsElseOneWithRoom) {
  auto g = std::make_unique<Global>();
  g->companyIds = {55, 66};
  const int city = 12;
  auto place = [&](int p) -> AirportRecord& { return g->airports[city * 3 + p]; };
  // Starts with no place preferred, so the answer falls back to 0; the steps below add one reason
  // at a time, each to outrank the one before.
  for (int p = 0; p < 3; ++p) place(p) = AirportRecord{0, 1, 0, 0, 1, 100, 100};
  EXPECT_EQ(firstShownPlace(*g, city), 0) << "all full";
  place(2).slotsTaken = 94;
  EXPECT_EQ(firstShownPlace(*g, city), 2) << "below 95 %";
  place(1).slotsTaken = 95;
  EXPECT_EQ(firstShownPlace(*g, city), 2) << "95 % is full";
  // Place 1 is at 95 % and still wins over place 2 with room, since slots already held matter
  // more.
  g->myAirports[city][1].slotsHeld = 2;
  EXPECT_EQ(firstShownPlace(*g, city), 1) << "own slots come first";
  place(2).ownerCompanyId = 55;
  EXPECT_EQ(firstShownPlace(*g, city), 2) << "an own airport before all";
  // Company 1 has id 66, so the airport of 55 no longer counts as its own and the held slots at
  // place 1 decide again.
  g->viewedCompany = 1;
  EXPECT_EQ(firstShownPlace(*g, city), 1) << "owned by the company in view";
}

}  // namespace
}  // namespace vantorra
