#include "fleet/SetClass.h"

#include "CabinFixture.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "fleet/ClassPitch.h"

namespace vantorra {
namespace {

class SetClassTest : public test::CabinFixture {
 protected:
  SetClass& open() { return underHost(SetClass::create()); }

  std::string seats(SetClass& screen, int c) { return screen.rows[c].seats->string(); }
  std::string ratio(SetClass& screen, int c) { return screen.rows[c].ratio->string(); }
};

TEST_F(SetClassTest, OpeningKeepsTheFirstAndBusinessSharesAndGivesEconomyTheRest) {
  setModel(3, 100'000, 100);
  global().cabinSeats = {70, 8, 2};
  global().cabinPitches = {33, 55, 74};
  SetClass& screen = open();
  EXPECT_EQ(ratio(screen, 2), "12%");
  EXPECT_EQ(ratio(screen, 1), "24%");
  EXPECT_EQ(ratio(screen, 0), "64%");
  EXPECT_EQ(seats(screen, 0), "54");
  EXPECT_EQ(seats(screen, 1), "8");
  EXPECT_EQ(seats(screen, 2), "2");
  EXPECT_EQ(screen.totalSeats->string(), "64");
  EXPECT_EQ(screen.modelName->string(), "A330-300");
  EXPECT_EQ(screen.rows[0].pitch->childByTag<Label>(TAG_BUTTON_LABEL)->string(), "33 Inches");
  // The price of the layout: the model less its seats at 1 K$, then the seats at their cost.
  EXPECT_EQ(screen.price->string(), "$ 100,128K");
  for (int c = 0; c < 3; ++c) EXPECT_GT(screen.diagramSeats[c], 0) << c;
}

TEST_F(SetClassTest, PartitionsAreDraggedWithinTheStripAndNeverPastEachOther) {
  setModel(3, 100'000, 100);
  global().cabinSeats = {70, 8, 2};
  global().cabinPitches = {33, 55, 74};
  SetClass& screen = open();
  Sprite* first = screen.partitions[0];
  Sprite* second = screen.partitions[1];
  const float w = screen.partitionWidth;

  // Business pushed against the tail: no economy left.
  drag(second->position(), Vec2(1100, second->position().y));
  frames(1);
  EXPECT_FLOAT_EQ(second->position().x, SetClass::kStripRight - w / 2);
  EXPECT_EQ(seats(screen, 0), "0");
  EXPECT_EQ(ratio(screen, 0), "0%");

  // The first partition stops at the second.
  drag(first->position(), Vec2(1000, first->position().y));
  frames(1);
  EXPECT_FLOAT_EQ(first->position().x, second->position().x - w);
  EXPECT_EQ(seats(screen, 1), "0");
  EXPECT_EQ(ratio(screen, 2), "100%");
  EXPECT_EQ(seats(screen, 2), std::to_string(static_cast<int>(100 / 5.0f / (74 / 62.0f))));

  // And at the nose.
  drag(first->position(), Vec2(0, first->position().y));
  frames(1);
  EXPECT_FLOAT_EQ(first->position().x, SetClass::kStripLeft + w / 2);
  EXPECT_EQ(seats(screen, 2), "0");
}

TEST_F(SetClassTest, AUsedAircraftsMissingPitchIsTheDefaultPitch) {
  // A renovation of an aircraft bought used: its cabin came without pitches.
  setModel(2, 50'000, 150);
  global().renovationMode = true;
  global().singlePlaneMode = true;
  global().currentPlaneIndex = addPlane({.model = kModel, .value = 1, .lifespan = 240});
  global().cabinSeats = {96, 12, 0};
  global().cabinPitches = {0, 0, 0};
  SetClass& screen = open();
  EXPECT_EQ(global().cabinPitches, (std::array<std::int32_t, 3>{33, 55, 74}));
  EXPECT_EQ(screen.rows[1].pitch->childByTag<Label>(TAG_BUTTON_LABEL)->string(), "55 Inches");
  EXPECT_LE(screen.diagramSeats[0] + screen.diagramSeats[1], SetClass::kSeatSprites);
  EXPECT_GT(screen.diagramSeats[0], 0);
  // A renovation has no way back past the partition; a one-class row set is two rows here.
  EXPECT_FALSE(screen.buttons.back->isVisible());
  EXPECT_FALSE(screen.rows[2].name->isVisible());
  EXPECT_FALSE(screen.partitions[0]->isVisible());
}

TEST_F(SetClassTest, ALeasedFreighterHasNoSeatsAndIsLeasedAtTheModelsPrice) {
  setModel(0, 80'000, 100);
  global().orderIsPurchase = false;
  global().cabinSeats = {96, 12, 0};  // left by an earlier order
  global().cabinPitches = {33, 55, 74};
  SetClass& screen = open();
  EXPECT_EQ(screen.totalSeats->string(), "0");
  EXPECT_EQ(screen.price->string(), "$ 1,040K");
  EXPECT_EQ(screen.diagramSeats, (std::array<int, 3>{0, 0, 0}));
  EXPECT_FALSE(screen.partitions[1]->isVisible());
}

TEST_F(SetClassTest, ButtonsAskTheHost) {
  setModel(1, 40'000, 120);
  global().cabinSeats = {120, 0, 0};
  global().cabinPitches = {33, 55, 74};
  SetClass& screen = open();
  EXPECT_EQ(seats(screen, 0), "101");  // int(120 / (33 / 28))
  EXPECT_EQ(ratio(screen, 0), "100%");
  tapNode(*screen.buttons.next);
  tapNode(*screen.buttons.exit);
  tapNode(*screen.buttons.back);
  EXPECT_EQ(host->calls, (std::vector<std::string>{"NextSelectSeatFromSetClass",
                                                   "CancelFromSetClass", "CloseSetClass"}));
}

TEST_F(SetClassTest, ThePitchPopUpStepsAndRepeatsWithinTheClasssRange) {
  setModel(1, 40'000, 120);
  global().cabinSeats = {120, 0, 0};
  global().cabinPitches = {33, 55, 74};
  SetClass& screen = open();
  tapNode(*screen.rows[0].pitch);
  frames(10);
  ClassPitch* pitch = screen.pitchPopUp();
  ASSERT_NE(pitch, nullptr);
  EXPECT_EQ(pitch->pitchLabel->string(), "33 Inches");
  EXPECT_EQ(pitch->ratingLabel->string(), "Good");

  // Dragged far right, the seat stops at the most the class allows.
  drag(pitch->rightSeat->position(), Vec2(1100, pitch->rightSeat->position().y));
  EXPECT_EQ(pitch->pitchLabel->string(), "39 Inches");
  EXPECT_EQ(pitch->ratingLabel->string(), "Best");
  EXPECT_FALSE(pitch->plusEnabled);
  EXPECT_EQ(pitch->plusButton->opacity(), 120);

  // Minus held: one step at once, the next after half a second, then one each 0.05 s, down to the
  // base pitch, where the repeat stops by itself.
  Touch touch;
  touch.location = touch.previousLocation = touch.startLocation = pitch->minusButton->position();
  ASSERT_TRUE(pitch->touchBegan(touch));
  EXPECT_EQ(global().cabinPitches[0], 38);
  frames(4, 0.1f);
  EXPECT_EQ(global().cabinPitches[0], 38);
  frames(2, 0.1f);
  EXPECT_LT(global().cabinPitches[0], 38);
  EXPECT_GT(global().cabinPitches[0], 28);
  frames(40, 0.05f);
  EXPECT_EQ(global().cabinPitches[0], 28);
  EXPECT_FALSE(pitch->minusEnabled);
  EXPECT_EQ(pitch->repeatDirection, 0);
  pitch->touchEnded(touch);

  // OK: the new pitch gives the class its seats.
  screen.CloseClassPitch();
  frames(10);
  EXPECT_EQ(seats(screen, 0), "120");
}

}  // namespace
}  // namespace vantorra
