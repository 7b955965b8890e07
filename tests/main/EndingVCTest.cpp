/*
 * Checks the closing show of a game in two halves: the plain text rules for the bonus, the rank
 * and a route row, then the screen itself under a hub that records its calls. Both halves read the
 * same made-up routes and aircraft from the global state. In the second half the state is filled
 * before the screen is created, and frames are then run up to given moments of the show, so the
 * checks within a test must stay in order of time. Once the route list rolls, the ticks are also
 * fired by hand, to check single steps exactly.
 */
#include "main/EndingVC.h"

#include <string>

#include "HubScreenFixture.h"
#include "core/ui/CustomScrollView.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

// Routes 0 to count - 1 between cities 1 and 2; route 1 has no aircraft, route 2 three, the
// others one.
void fillRoutes(Global& g, int count) {
  g.cityNames[1] = "Seoul";
  g.cityNames[2] = "Paris";
  g.aircraftModelNames[5] = "B747-400";
  g.aircraftModelNames[6] = "A320";
  g.planeCount[0] = 3;
  g.planes[0][0] = {.id = 11, .model = 5};
  g.planes[0][1] = {.id = 12, .model = 6};
  g.planes[0][2] = {.id = 13, .model = 6};
  g.routeCount[0] = count;
  for (int i = 0; i < count; ++i) {
    RouteRecord& r = g.routes[0][i];
    r = RouteRecord{};
    r.city0 = 1;
    r.city1 = 2;
    // Aircraft 11 is a B747-400. Route 1 gets 0 in the first place, which the row text gives as no
    // plane.
    r.planeIds = {i == 1 ? 0 : 11, 0, 0, 0, 0};
  }
  // Id 12 names the row's model, A320; 13 and 11 are the further aircraft, while 0 and -1 count
  // for nothing, hence "+2".
  if (count > 2) g.routes[0][2].planeIds = {12, 13, 0, 11, -1};
}

TEST(EndingRulesTest, TheRankBonusOverTheDivisorAndTheRouteRows) {
  struct Case {
    int rank, divisor;
    const char* text;
  } cases[] = {
      {1, 1, "X 1000"}, {2, 1, "X 500"},  {3, 1, "X 500"},  {4, 1, "X 300"},  {10, 3, "X 100"},
      {11, 1, "X 200"}, {20, 2, "X 100"}, {21, 1, "X 100"}, {50, 1, "X 100"}, {51, 1, ""},
      {0, 1, ""},       {30001, 1, ""},   {3, 0, "X 500"},
  };
  // The divisor splits the bonus of the rank: rank 4 gives 300 with divisor 1 and rank 10 gives
  // 300 / 3 = 100. A divisor of 0 leaves the bonus whole, and ranks below 1 or above 50 give an
  // empty text.
  for (const Case& c : cases) {
    EXPECT_EQ(endingBonusText(c.rank, c.divisor), c.text) << c.rank << " / " << c.divisor;
  }

  EXPECT_EQ(endingRankText(1), "1");
  EXPECT_EQ(endingRankText(29999), "29999");
  // 29999 is the last rank shown as a number; from 30000 on a dash stands in for it, as for 0 and
  // below.
  for (int unranked : {0, -1, 30000, 30001}) EXPECT_EQ(endingRankText(unranked), "-") << unranked;

  auto owned = std::make_unique<Global>();
  Global& g = *owned;
  fillRoutes(g, 4);
  EXPECT_EQ(endingRouteText(g, 0), "  Seoul - Paris   [B747-400]");
  EXPECT_EQ(endingRouteText(g, 1), "  Seoul - Paris   [No plane]");
  EXPECT_EQ(endingRouteText(g, 2), "  Seoul - Paris   [A320 +2]");
  // Further aircraft count only when the second place holds one.
  g.routes[0][3].planeIds = {11, 0, 12, 0, 0};
  EXPECT_EQ(endingRouteText(g, 3), "  Seoul - Paris   [B747-400]");
  // A city out of the table names nothing rather than reading beyond it.
  g.routes[0][3].city1 = 5000;
  EXPECT_EQ(endingRouteText(g, 3), "  Seoul -    [B747-400]");
}

class EndingVCTest : public test::HubScreenFixture {
 protected:
  EndingVC& show(int rank, int routes) {
    Global& g = global();
    g.companyNames[0] = "Skyline Air";
    g.companyValue[0] = 123'456'789;
    g.cash = -42;
    g.myRanks[0] = rank;
    g.endingBonusDivisor = 1;
    fillRoutes(g, routes);
    return underHub(EndingVC::create(), EndingVC::kZOrder);
  }
  // Runs the show on to `seconds` after it began.
  void until(float seconds) {
    // The time is absolute, counted over earlier calls in clock_, so a moment already passed runs
    // no frame. Half a step of slack absorbs the rounding of the summed 0.05: for 2.6 the loop
    // still steps at 2.55 and stops at 2.6.
    for (; clock_ + 0.025f < seconds; clock_ += 0.05f) frames(1, 0.05f);
  }
  bool shows(Sprite* sprite, const std::string& file) {
    // Compares the texture objects, so it relies on the cache handing out one texture per file.
    return sprite->texture() == Director::instance().textureCache().addImage(file);
  }
  float clock_ = 0;
};

TEST_F(EndingVCTest, PlaysTheFiguresTheRankAndTheBonusThenRollsTheRoutesUntilTheExit) {
  EndingVC& end = show(3, 30);
  EXPECT_EQ(end.background->opacity(), 0);
  // The name waits a screen's width to the right, at 1810, and has slid in to 688 by 5.8 seconds.
  EXPECT_EQ(end.companyNameLabel->position().x, 674 + 1136);
  EXPECT_EQ(end.cashLabel->string(), "-$ 42");
  EXPECT_EQ(end.companyValueLabel->string(), "$ 123,456,789");
  EXPECT_EQ(end.rankLabel->string(), "3");
  EXPECT_EQ(end.bonusLabel->string(), "X 500");

  until(2.6f);
  EXPECT_EQ(end.background->opacity(), 255);
  EXPECT_EQ(end.character->opacity(), 0);
  until(3.6f);
  EXPECT_EQ(end.character->opacity(), 255);
  until(5.8f);
  for (Label* figure : {end.companyNameLabel, end.companyValueLabel, end.cashLabel})
    EXPECT_EQ(figure->position().x, 688);
  until(8.5f);
  EXPECT_EQ(end.rankPicture->scale(), 1);
  EXPECT_EQ(end.rankPicture->opacity(), 255);
  until(10.6f);
  EXPECT_EQ(end.star->opacity(), 255);
  EXPECT_EQ(end.star->position().x, 528);
  until(12.7f);
  EXPECT_EQ(end.bonusPicture->position().y, 80);
  EXPECT_EQ(end.bonusLabel->opacity(), 255);
  EXPECT_EQ(end.airplane->opacity(), 255);
  EXPECT_LT(end.airplane->position().x, 0);
  until(16.3f);
  EXPECT_GT(end.airplane->position().x, 1136);
  EXPECT_EQ(end.character->opacity(), 0);
  until(17.05f);
  // The top bar holds the rank, the star, the name and the exit.
  EXPECT_EQ(end.topBar->position().y, 640 - end.topBar->contentSize().height / 2 + 2);
  // The bars reach two points past the screen's edges: the lower edge of this one lies at -2.
  EXPECT_EQ(end.bottomBar->position().y, end.bottomBar->contentSize().height / 2 - 2);
  EXPECT_EQ(end.rankPicture->position(),
            Vec2(368, 640 - end.rankPicture->contentSize().height / 2));
  EXPECT_EQ(end.rankLabel->position(), end.rankPicture->position());
  EXPECT_EQ(end.star->position().x, 452);
  EXPECT_EQ(end.companyNameLabel->position().x, 620);
  EXPECT_EQ(end.companyNameLabel->opacity(), 255);
  EXPECT_EQ(end.exitButton->opacity(), 255);
  EXPECT_FALSE(end.routeList->isVisible());

  until(17.5f);
  ASSERT_TRUE(end.routeList->isVisible());
  EXPECT_TRUE(shows(end.background, "Image/Ending/ending_bg1.png"));
  EXPECT_EQ(end.background->opacity(), 255);
  // 54 points for each of the 30 rows and 1000 besides: 2620. Row 0 then stands at 2620 + 160 =
  // 2780 and row 12 at 2780 - 648 = 2132.
  const float d = 54 * 30 + 1000;
  EXPECT_EQ(end.contentOffset, d);
  // The roll starts at minus the content's height and climbs towards 0, where it ends.
  EXPECT_EQ(end.routeList->contentOffset().y, -end.contentHeight);
  EXPECT_FALSE(end.timerRunning());
  until(18.3f);
  EXPECT_TRUE(end.timerRunning());
  EXPECT_GT(end.routeList->contentOffset().y, -end.contentHeight);

  // Each tick raises the list by three points; the labels hold the rows under the view.
  float before = end.routeList->contentOffset().y;
  end.TimerFired();
  EXPECT_EQ(end.routeList->contentOffset().y, before + 3);
  EXPECT_EQ(end.rowLabels[0]->string(), "  Seoul - Paris   [B747-400]");
  EXPECT_EQ(end.rowLabels[0]->position(), Vec2(0, d + 160));
  EXPECT_EQ(end.rowLabels[2]->string(), "  Seoul - Paris   [A320 +2]");
  end.routeList->setContentOffset(Vec2(0, -60));
  // Rows share the labels by remainder, so a label changes its row as the list moves. No tick lies
  // between the new offset and these checks: moving the list is enough to refill the labels.
  for (int row = 12; row < 30; ++row) {
    Label* label = end.rowLabels[row % EndingVC::kRowLabels];
    EXPECT_EQ(label->tag(), (row + 1) * 20) << row;
    EXPECT_EQ(label->position().y, d - 54 * row + 160) << row;
  }
  // The roll ends at the thanks and the studio's mark under the last sky.
  end.TimerFired();
  end.routeList->setContentOffset(Vec2(0, -1));
  // One point is left and a tick is three, so the offset has to stop at 0 and not run on to 2.
  end.TimerFired();
  EXPECT_EQ(end.routeList->contentOffset().y, 0);
  end.TimerFired();
  EXPECT_TRUE(shows(end.background, "Image/Ending/ending_bg10.png"));

  tap(Vec2(1098, 640 - end.exitButton->contentSize().height / 2));
  EXPECT_EQ(hub->calls, std::vector<std::string>{"CloseEnding"});
  end.TimerOff();
  EXPECT_FALSE(end.timerRunning());
}

TEST_F(EndingVCTest, WithoutARankOrRoutesTheBonusRisesUnseenAndOnlyTheHeadThanksAndMarkRoll) {
  EndingVC& end = show(51, 0);
  EXPECT_EQ(end.bonusLabel->string(), "");
  until(10.55f);
  EXPECT_EQ(end.bonusPicture->position().y, 80);
  EXPECT_EQ(end.bonusPicture->opacity(), 0);
  EXPECT_EQ(end.star->opacity(), 0);
  EXPECT_EQ(end.airplane->opacity(), 255) << "the show goes on two seconds sooner";
  until(15.5f);
  EXPECT_EQ(end.star->opacity(), 0) << "no star in the top bar either";
  EXPECT_TRUE(end.routeList->isVisible());
  // With no routes only the fixed parts remain, 1280 points.
  EXPECT_EQ(end.contentHeight, 1000 + 160 + 120);
  for (Label* label : end.rowLabels) EXPECT_EQ(label->string(), "");

  // An exit before the roll begins keeps it from starting under the closing screen.
  end.TimerOff();
  // The ranked show has its timer running by 18.3 seconds; two seconds sooner is 16.3, so 17.0
  // lies past the moment when this roll would have begun.
  until(17.0f);
  EXPECT_FALSE(end.timerRunning());
}

}  // namespace
}  // namespace vantorra
