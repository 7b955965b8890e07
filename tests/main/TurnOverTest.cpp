/*
 * Tests the card shown when a turn is over: its title, the bonus items and the way it fades and
 * takes touches. The title is checked as a plain function of the turn and the end turn. For the
 * card itself, the global state is set first, then the card is created under the test root and
 * drawn for a frame. A touch does not close the card directly; it asks the root, which counts the
 * requests here.
 */
#include "main/TurnOver.h"

#include <string>

#include "HubScreenFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

TEST(TurnOverTitleTest, CountsTheLastTenYearsAndNamesTheLastAndTheEndTurn) {
  const int end = 600;  // January 2010
  struct Case {
    int turn;
    const char* title;
  } cases[] = {
      {0, "1960.01"},
      {end - 121, "1999.12"},
      {end - 120, "2000.01 - 120 Turn left"},
      {end - 2, "2009.11 - 2 Turn left"},
      {end - 1, "2009.12  Last Turn"},
      {end, "2010.01  End Turn"},
      {end + 1, "2010.02"},
  };
  for (const Case& c : cases) EXPECT_EQ(turnOverTitle(c.turn, end), c.title) << c.turn;
}

class TurnOverTest : public test::HubScreenFixture {
 protected:
  TurnOver& card(int cash, int credit) {
    global().currentTurn = 183;
    global().endTurn = 600;
    global().turnBonusCash = cash;
    global().turnBonusCredit = credit;
    auto screen = TurnOver::create();
    // The reference is taken before the pointer is moved into the root, and holds while the card
    // stays there.
    TurnOver& raw = *screen;
    root_->addChild(std::move(screen), TurnOver::kZOrder);
    frames(1);
    return raw;
  }
};

TEST_F(TurnOverTest, ShowsTheBonusItemsOfTheTurnAndTheCashAloneInTheCreditsPlace) {
  // When there is cash but no credit, its icon and figure move 140 points left, from 652 and 680
  // to 512 and 540. Hidden cash items keep their usual places.
  struct Case {
    int cash, credit;
    bool caption, creditIcon, cashItems;
    float cashIconX, cashX;
  } cases[] = {
      {1, 1, true, true, true, 652, 680},
      {1, 0, true, false, true, 652 - 140, 680 - 140},
      {0, 1, true, true, false, 652, 680},
      {0, 0, false, false, false, 652, 680},
  };
  for (const Case& c : cases) {
    TurnOver& turn = card(c.cash, c.credit);
    SCOPED_TRACE(testing::Message() << "cash " << c.cash << " credit " << c.credit);
    // Turn 183 is 15 years and 3 months after January 1960.
    EXPECT_EQ(turn.titleLabel->string(), "1975.04");
    EXPECT_EQ(turn.bonusLabel->isVisible(), c.caption);
    EXPECT_EQ(turn.creditIcon->isVisible(), c.creditIcon);
    EXPECT_EQ(turn.cashIcon->isVisible(), c.cashItems);
    EXPECT_EQ(turn.cashLabel->isVisible(), c.cashItems);
    EXPECT_EQ(turn.cashIcon->position().x, c.cashIconX);
    EXPECT_EQ(turn.cashLabel->position().x, c.cashX);
    if (c.cash) {
      EXPECT_EQ(turn.cashLabel->string(), "$ 10,000K");
    }
    // Takes the card away before the next case adds another; the reference must not be used after
    // this.
    turn.removeFromParent();
  }
}

TEST_F(TurnOverTest, FadesInAndOutWithItsVeilAndATouchAsksTheRootOnceToCloseIt) {
  TurnOver& turn = card(1, 1);
  turn.appear(0.5f);
  // Enough frames for the half second to pass, as the final opacities are compared.
  frames(20);
  EXPECT_EQ(turn.opacity(), TurnOver::kShownOpacity);
  EXPECT_EQ(turn.card->opacity(), 255);
  EXPECT_GT(pixelAt(Vec2(568, 300)).b, 0) << "the card is drawn";

  // The card takes the touch: the hub's screens under it see nothing.
  tap(Vec2(1002, 610));
  EXPECT_EQ(root_->turnOverCloses, 1);
  EXPECT_TRUE(hub->calls.empty());

  bool gone = false;
  // The callback writes to a local variable, so the fade has to end within this test, which the
  // frames below see to.
  turn.disappear(0.5f, [&] { gone = true; });
  tap(Vec2(300, 300));
  EXPECT_EQ(root_->turnOverCloses, 1) << "a touch while it fades closes nothing more";
  frames(20);
  EXPECT_TRUE(gone);
  EXPECT_EQ(turn.opacity(), 0);
  EXPECT_EQ(turn.card->opacity(), 0);
}

}  // namespace
}  // namespace vantorra
