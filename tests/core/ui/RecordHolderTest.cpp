#include "core/ui/RecordHolder.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace vantorra {
namespace {

struct Row {
  int id = 0;
};

// A screen that notes each time it is asked, and closes itself when told its record is gone.
class Holder : public Node, public RecordHolder {
 public:
  Holder(std::string name, std::vector<std::string>& asked, bool gone)
      : name_(std::move(name)), asked_(asked), gone_(gone) {}
  void findRecordsAgain() override {
    asked_.push_back(name_);
    if (gone_) removeFromParent();
  }

 private:
  std::string name_;
  std::vector<std::string>& asked_;
  bool gone_;
};

TEST(RecordHolderTest, EveryHolderUnderTheNodeIsAskedEvenWhenOneClosesOnTheWay) {
  std::vector<std::string> asked;
  auto hub = std::make_shared<Node>();
  auto list = std::make_shared<Holder>("list", asked, true);
  auto popup = std::make_shared<Holder>("popup", asked, false);
  auto plain = std::make_shared<Node>();
  auto detail = std::make_shared<Holder>("detail", asked, false);
  list->addChild(popup);
  hub->addChild(list);
  hub->addChild(plain);
  plain->addChild(detail);

  findRecordsAgainUnder(*hub);
  // The list closed with its pop-up: the pop-up is not asked, the rest still is.
  EXPECT_EQ(asked, (std::vector<std::string>{"list", "detail"}));
  EXPECT_EQ(list->parent(), nullptr);
}

TEST(RecordHolderTest, FindsARowByIdAmongTheFilledRowsOnly) {
  const std::array<Row, 4> rows{{{7}, {9}, {9}, {11}}};
  EXPECT_EQ(rowWithId<Row>(rows, 4, &Row::id, 9), 1);
  EXPECT_EQ(rowWithId<Row>(rows, 3, &Row::id, 11), std::nullopt);
  EXPECT_EQ(rowWithId<Row>(rows, 99, &Row::id, 11), 3) << "a count past the table reads the table";
  EXPECT_EQ(rowWithId<Row>(rows, 4, &Row::id, 5), std::nullopt);
}

}  // namespace
}  // namespace vantorra
