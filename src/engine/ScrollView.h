#pragma once

#include <functional>
#include <memory>

#include "engine/Layer.h"

namespace vantorra {

enum class ScrollDirection { kHorizontal, kVertical, kBoth };

// A window of a given view size onto a larger container node. Only what lies inside the view is
// drawn, and what is clipped away takes no touch. A finger that comes down inside the view drags
// the container; on release it glides on and slows down, and springs back inside the limits when
// it was pulled beyond them. The mouse wheel over the view scrolls it.
//
// The content offset is the container's position in the view: (0, 0) puts the container's bottom
// left corner at the view's. The closure runs on every change of the offset, also one made by
// code. The view takes touches at priority 0 without swallowing them, so that the items inside it
// still see their touches; the priority may be changed before or after it enters the scene. A menu
// inside it must not swallow either, or a drag that starts on an item would not scroll.
class ScrollView : public Layer {
 public:
  using Callback = std::function<void(ScrollView* view)>;

  ScrollView();
  // A view of the whole screen over a plain container of that size.
  static std::shared_ptr<ScrollView> create() { return std::make_shared<ScrollView>(); }
  // A plain container of the view's size when none is given.
  static std::shared_ptr<ScrollView> create(Size viewSize, std::shared_ptr<Node> container = {});

  Size viewSize() const { return contentSize(); }
  void setViewSize(Size size) { setContentSize(size); }
  Node* container() const { return container_.get(); }
  // The container is placed by its bottom left corner; its content size is the scrolled area.
  void setContainer(std::shared_ptr<Node> container);
  ScrollDirection direction() const { return direction_; }
  void setDirection(ScrollDirection direction) { direction_ = direction; }

  Vec2 contentOffset() const;
  // Stops any gliding; animated offsets ease out over a short moment.
  void setContentOffset(Vec2 offset, bool animated = false);
  void setContentOffsetInDuration(Vec2 offset, float seconds);
  // The offsets between which the container covers the view. A container shorter than the view
  // keeps its top at the view's top; one narrower keeps its left edge at the view's left.
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const;
  // Brings the container back inside the limits.
  void relocateContainer(bool animated);
  // Pulling beyond the limits (and springing back) is allowed; otherwise the limits hold.
  bool isBounceable() const { return bounceable_; }
  void setBounceable(bool bounceable) { bounceable_ = bounceable; }
  bool isDragging() const { return trackedTouch_ >= 0; }
  // The finger moved the container since it came down.
  bool hasTouchMoved() const { return touchMoved_; }
  // Gliding or animating towards an offset.
  bool isScrolling() const { return gliding_ || animating_; }
  void stopScrolling();
  void setOnScroll(Callback callback) { onScroll_ = std::move(callback); }

  bool clipsChildren() const override { return clipping_; }
  Rect clippingRect() const override;
  void setClippingToBounds(bool clipping) { clipping_ = clipping; }

  // A point of the world lies on the visible part of the view.
  bool isWorldPointInView(Vec2 world) const;

  bool touchBegan(Touch& touch) override;
  void touchMoved(Touch& touch) override;
  void touchEnded(Touch& touch) override;
  void touchCancelled(Touch& touch) override;
  // The wheel moves the list by `amount` points (up positive) and stays inside the limits.
  virtual void scrollByWheel(Vec2 amount);

  void onExit() override;

 protected:
  TargetedHandler targetedHandler() override;

 private:
  Vec2 clampToLimits(Vec2 offset) const;
  Vec2 masked(Vec2 delta) const;
  void moveContainer(Vec2 offset);
  void startTicking();
  void tick(float dt);
  void release(bool glide);

  std::shared_ptr<Node> container_;
  ScrollDirection direction_ = ScrollDirection::kBoth;
  bool bounceable_ = true;
  bool clipping_ = true;
  Callback onScroll_;

  int trackedTouch_ = -1;
  bool touchMoved_ = false;
  Vec2 pendingMove_;  // finger travel since the last frame
  Vec2 velocity_;     // points per second
  bool gliding_ = false;
  bool animating_ = false;
  Vec2 animationFrom_;
  Vec2 animationTo_;
  float animationElapsed_ = 0;
  float animationDuration_ = 0;
};

}  // namespace vantorra
