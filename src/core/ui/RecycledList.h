#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/state/Records.h"
#include "engine/Layer.h"

namespace vantorra {

class CustomScrollView;

// A long list shown by a few row nodes. The nodes are made once; data row k is held by node
// k modulo the pool, and as the list scrolls the window of held rows moves one row for each row
// that the view has passed by more than half a row, refilling the node that left. Rows are placed
// from the top: row r's top edge lies r rows below the container's top, and the container is
// (count + trailingRows) rows high, so a list ends on blank rows as the screens draw them.
//
// A touch that begins in the view and moves at most kTapSlop whole points on each axis (the
// differences truncated) is a tap on the row under it. The list takes its touches at the given
// priority without swallowing them, like the scroll view inside it.
class RecycledList : public Layer {
 public:
  static constexpr float kTapSlop = 10;

  struct Layout {
    Size viewSize;
    float rowHeight = 48;
    int pool = 14;         // row nodes; at least the rows the view shows plus two
    int priority = -160;   // below the screen's own handler, so the list sees touches first
    int trailingRows = 1;  // blank rows below the last one
  };
  // Makes the node of pool slot `slot`; it is placed by its bottom left corner.
  using MakeRow = std::function<std::shared_ptr<Node>(int slot)>;
  // Fills a node with data row `row`; a row at or beyond the count shows empty.
  using FillRow = std::function<void(Node& node, int row)>;
  // A tap; `point` is in the container's space, where the list's own rows are placed.
  using TapRow = std::function<void(int row, Vec2 point)>;

  explicit RecycledList(const Layout& layout);
  static std::shared_ptr<RecycledList> create(const Layout& layout, MakeRow makeRow,
                                              FillRow fillRow);

  void setOnTap(TapRow onTap) { onTap_ = std::move(onTap); }
  // Sets the number of data rows and the container's height; the offset keeps the top in view
  // when the content shrinks below it. Nothing is refilled.
  void setRowCount(int count);
  int rowCount() const { return rowCount_; }
  float rowHeight() const { return layout_.rowHeight; }
  int pool() const { return layout_.pool; }
  // The first data row held by the nodes.
  int firstRow() const { return firstRow_; }

  // Fills every node with the row it holds and places them.
  void refill();
  // The node holding data row `row`, or null when that row is outside the window.
  Node* nodeOfRow(int row) const;
  // The row a tap at a point of the container's space picks (may be out of range). The pick
  // reaches a fifth of a row above each row's top, where the row's text stands.
  int rowAt(Vec2 point) const;
  // The bottom left corner of data row `row` in the container's space.
  Vec2 rowOrigin(int row) const;

  CustomScrollView* scrollView() const { return view_.get(); }
  // Where the list is scrolled to, as a list kind remembers it.
  ListScrollState scrollState() const;
  // Goes back to a remembered place: the top (window at row 0) when nothing is remembered
  // (offset y kListOpensAtTop), when the offset lies below the lowest valid one, or when the
  // content is shorter than the view. Refills.
  void restore(const ListScrollState& state);
  void scrollToTop();

  bool touchBegan(Touch& touch) override;
  void touchEnded(Touch& touch) override;

 private:
  float containerHeight() const;
  void onScroll();
  void fill(int row);

  Layout layout_;
  MakeRow makeRow_;
  FillRow fillRow_;
  TapRow onTap_;
  std::shared_ptr<CustomScrollView> view_;
  std::vector<std::shared_ptr<Node>> nodes_;
  int rowCount_ = 0;
  int firstRow_ = 0;
  Vec2 touchStart_;
  bool tracking_ = false;
};

// A list screen's list: placed at `at` in `parent`, its taps handed to `onTap`, its scroll view
// under the tag the list screens' scroll views carry.
RecycledList* addRecycledList(Node& parent, const RecycledList::Layout& layout, Vec2 at,
                              RecycledList::MakeRow makeRow, RecycledList::FillRow fillRow,
                              RecycledList::TapRow onTap);

}  // namespace vantorra
