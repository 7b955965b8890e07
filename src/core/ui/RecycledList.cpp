#include "core/ui/RecycledList.h"

#include <algorithm>
#include <cmath>

#include "core/state/Ids.h"
#include "core/ui/CustomScrollView.h"

namespace vantorra {

RecycledList::RecycledList(const Layout& layout) : layout_(layout) {
  layout_.pool = std::max(1, layout_.pool);
  layout_.rowHeight = std::max(1.0f, layout_.rowHeight);
}

std::shared_ptr<RecycledList> RecycledList::create(const Layout& layout, MakeRow makeRow,
                                                   FillRow fillRow) {
  auto list = std::make_shared<RecycledList>(layout);
  list->makeRow_ = std::move(makeRow);
  list->fillRow_ = std::move(fillRow);
  list->setContentSize(layout.viewSize);
  list->setTouchEnabled(true, layout.priority, false);

  list->view_ = CustomScrollView::create(layout.priority);
  list->view_->setViewSize(layout.viewSize);
  list->view_->setDirection(ScrollDirection::kVertical);
  list->addChild(list->view_);
  for (int slot = 0; slot < list->layout_.pool; ++slot) {
    std::shared_ptr<Node> node = list->makeRow_(slot);
    list->view_->container()->addChild(node);
    list->nodes_.push_back(std::move(node));
  }
  // The view outlives no list: it is the list's child, so the raw pointer stays valid.
  RecycledList* self = list.get();
  list->view_->setOnScroll([self](ScrollView*) { self->onScroll(); });
  list->setRowCount(0);
  return list;
}

float RecycledList::containerHeight() const {
  return static_cast<float>(rowCount_ + layout_.trailingRows) * layout_.rowHeight;
}

void RecycledList::setRowCount(int count) {
  rowCount_ = std::max(0, count);
  view_->container()->setContentSize(Size(layout_.viewSize.width, containerHeight()));
  firstRow_ = std::clamp(firstRow_, 0, std::max(0, rowCount_ - layout_.pool));
  view_->relocateContainer(false);
}

Vec2 RecycledList::rowOrigin(int row) const {
  return {0, containerHeight() - static_cast<float>(row + 1) * layout_.rowHeight};
}

int RecycledList::rowAt(Vec2 point) const {
  // The lists' own formula: trunc(count - (y - 0.8 h) / h) with one blank row below the rows.
  const float h = layout_.rowHeight;
  const float rowsAbove = static_cast<float>(rowCount_ + layout_.trailingRows - 1);
  return static_cast<int>(rowsAbove - (point.y - 0.8f * h) / h);
}

Node* RecycledList::nodeOfRow(int row) const {
  if (row < firstRow_ || row >= firstRow_ + layout_.pool) return nullptr;
  return nodes_[static_cast<std::size_t>(row % layout_.pool)].get();
}

void RecycledList::fill(int row) {
  Node& node = *nodes_[static_cast<std::size_t>(row % layout_.pool)];
  node.setPosition(rowOrigin(row));
  fillRow_(node, row);
}

void RecycledList::refill() {
  for (int row = firstRow_; row < firstRow_ + layout_.pool; ++row) fill(row);
}

void RecycledList::onScroll() {
  const float h = layout_.rowHeight;
  // How far the view's top edge lies below the container's top.
  const float top = view_->contentOffset().y + containerHeight() - layout_.viewSize.height;
  const float bottom = top + layout_.viewSize.height;
  // A jump farther than the pool (a long list's first placement, a remembered offset) refills the
  // pool once where the view is, rather than row by row all the way there.
  const int firstInView = static_cast<int>(std::floor(top / h));
  if (firstInView >= firstRow_ + layout_.pool || firstInView + layout_.pool < firstRow_) {
    firstRow_ = std::clamp(firstInView, 0, std::max(0, rowCount_ - layout_.pool));
    refill();
  }
  // Each step refills one node; the bound keeps a view taller than the pool from looping.
  for (int steps = 0; steps < rowCount_; ++steps) {
    const int last = firstRow_ + layout_.pool;
    // Past the middle of the last held row the window moves on, so every row in view is held.
    if (last < rowCount_ && bottom > (static_cast<float>(last) - 0.5f) * h) {
      ++firstRow_;
      fill(last);
    } else if (firstRow_ > 0 && top < (static_cast<float>(firstRow_) + 0.5f) * h) {
      --firstRow_;
      fill(firstRow_);
    } else {
      break;
    }
  }
}

ListScrollState RecycledList::scrollState() const {
  return {firstRow_, view_->contentOffset()};
}

void RecycledList::scrollToTop() {
  firstRow_ = 0;
  view_->setContentOffset(view_->minContainerOffset());
  refill();
}

void RecycledList::restore(const ListScrollState& state) {
  const Vec2 lowest = view_->minContainerOffset();
  const bool shorter = containerHeight() < layout_.viewSize.height;
  if (state.offset.y == kListOpensAtTop || state.offset.y < lowest.y || shorter) {
    scrollToTop();
    return;
  }
  firstRow_ = std::clamp(state.firstRow, 0, std::max(0, rowCount_ - layout_.pool));
  refill();
  // The remembered first row may be off by the rows the content changed by; scrolling to the
  // offset moves the window to where it shows.
  view_->setContentOffset(state.offset);
  onScroll();
}

bool RecycledList::touchBegan(Touch& touch) {
  tracking_ = !touch.isGesture() && isVisible() && view_->isWorldPointInView(touch.location);
  touchStart_ = touch.location;
  return tracking_;
}

void RecycledList::touchEnded(Touch& touch) {
  if (!tracking_) return;
  tracking_ = false;
  // The lists measure the move in whole points: 10.9 points is still a tap.
  if (std::abs(std::trunc(touch.location.x - touchStart_.x)) > kTapSlop ||
      std::abs(std::trunc(touch.location.y - touchStart_.y)) > kTapSlop)
    return;
  if (!onTap_) return;
  const Vec2 point = view_->container()->convertToNodeSpace(touch.location);
  onTap_(rowAt(point), point);
}

RecycledList* addRecycledList(Node& parent, const RecycledList::Layout& layout, Vec2 at,
                              RecycledList::MakeRow makeRow, RecycledList::FillRow fillRow,
                              RecycledList::TapRow onTap) {
  auto created = RecycledList::create(layout, std::move(makeRow), std::move(fillRow));
  created->setPosition(at);
  created->setOnTap(std::move(onTap));
  RecycledList* list = created.get();
  list->scrollView()->setTag(TAG_SCROLL_LIST);
  parent.addChild(std::move(created));
  return list;
}

}  // namespace vantorra
