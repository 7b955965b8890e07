#include "core/ui/RecycledList.h"

#include <gtest/gtest.h>

#include "core/ui/CustomScrollView.h"
#include "support/EngineFixture.h"

namespace vantorra {
namespace {

// A list of 100 rows of 40 points in a view of 200 points (five rows) with a pool of eight.
class RecycledListTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RecycledList::Layout layout{Size(300, 200), 40, 8, -10, 1};
    list_ = RecycledList::create(
        layout,
        [](int slot) {
          auto node = Node::create();
          node->setTag(slot);
          return node;
        },
        [this](Node& node, int row) { shown_[node.tag()] = row; });
    list_->setPosition(100, 100);
    list_->setRowCount(100);
    scene().addChild(list_);
    list_->restore(ListScrollState{0, Vec2(0, kListOpensAtTop)});
  }

  // Every node holds the row it must, k modulo the pool, and the rows in view are held.
  void expectConsistentWindow() {
    const int first = list_->firstRow();
    for (int row = first; row < first + 8; ++row) EXPECT_EQ(shown_[row % 8], row) << row;
    const float top =
        list_->scrollView()->contentOffset().y + 101 * 40.0f - 200;  // view top below content top
    const int firstVisible = static_cast<int>(top / 40);
    const int lastVisible = std::min(99, static_cast<int>((top + 199) / 40));
    EXPECT_LE(first, firstVisible);
    EXPECT_GE(first + 7, lastVisible);
  }

  void scrollTo(float top) {
    list_->scrollView()->setContentOffset(Vec2(0, top - 101 * 40.0f + 200));
  }

  std::shared_ptr<RecycledList> list_;
  int shown_[8] = {};
};

TEST_F(RecycledListTest, TheWindowFollowsTheViewByWholeRowsPastHalfARow) {
  expectConsistentWindow();
  EXPECT_EQ(list_->firstRow(), 0);
  // The view's bottom comes into the last held row, but not past its middle: nothing moves yet.
  scrollTo(7 * 40 + 19 - 200);
  EXPECT_EQ(list_->firstRow(), 0);
  scrollTo(7 * 40 + 21 - 200);
  EXPECT_EQ(list_->firstRow(), 1);
  for (float top : {900.0f, 3000.0f, 3840.0f, 1200.0f, 10.0f, 0.0f, 2500.0f}) {
    scrollTo(top);
    expectConsistentWindow();
  }
  EXPECT_EQ(list_->nodeOfRow(list_->firstRow())->position().y,
            101 * 40.0f - (list_->firstRow() + 1) * 40.0f);
}

TEST_F(RecycledListTest, ATapNamesTheRowUnderItAndADragNone) {
  std::vector<int> taps;
  list_->setOnTap([&](int row, Vec2) { taps.push_back(row); });
  tap({150, 100 + 200 - 50});  // second row from the top, past the first fifth of it
  tap({150, 100 + 200 - 83});  // the next row's first fifth still picks the second
  drag({150, 150}, {150, 170});
  tap({150, 60});  // below the view
  // Moves are counted in whole points: 10.9 is still a tap, 11 a drag.
  drag({150, 250}, {160.9f, 250});
  drag({150, 250}, {161, 250});
  EXPECT_EQ(taps, (std::vector<int>{1, 1, 1}));
}

TEST_F(RecycledListTest, ARememberedPlaceComesBackUnlessItCannotBe) {
  scrollTo(2000);
  const ListScrollState saved = list_->scrollState();
  list_->restore(ListScrollState{0, Vec2(0, kListOpensAtTop)});
  EXPECT_EQ(list_->firstRow(), 0);
  list_->restore(saved);
  EXPECT_EQ(list_->scrollState(), saved);
  expectConsistentWindow();
  // Fewer rows now: the old offset lies below the lowest one, so the list opens at the top.
  list_->setRowCount(10);
  list_->restore(saved);
  EXPECT_EQ(list_->firstRow(), 0);
  EXPECT_EQ(list_->scrollView()->contentOffset(), list_->scrollView()->minContainerOffset());
}

}  // namespace
}  // namespace vantorra
