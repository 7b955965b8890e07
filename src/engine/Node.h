#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace vantorra {

class Action;
class Renderer;

// A tag that no lookup finds; nodes start with it so that 0 stays a real tag.
constexpr int kNoTag = -1;

// Everything drawn is a node: a tree with the origin of each node at its bottom left corner.
// Children are kept in drawing order: by z-order, then by the order they were added.
// Negative z draws behind the parent, the rest in front of it.
class Node : public std::enable_shared_from_this<Node> {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  static std::shared_ptr<Node> create() { return std::make_shared<Node>(); }

  // --- tree
  void addChild(std::shared_ptr<Node> child);
  void addChild(std::shared_ptr<Node> child, int z);
  void addChild(std::shared_ptr<Node> child, int z, int tag);
  // Removal keeps the child alive until the end of the frame, so a handler may remove its own node.
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void reorderChild(Node* child, int z);
  // First child in child order with this tag, or null.
  Node* childByTag(int tag) const;
  template <class T>
  T* childByTag(int tag) const {
    return dynamic_cast<T*>(childByTag(tag));
  }
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  Node* parent() const { return parent_; }
  std::shared_ptr<Node> self() { return shared_from_this(); }

  // --- placement
  Vec2 position() const { return position_; }
  virtual void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  Vec2 anchorPoint() const { return anchor_; }
  void setAnchorPoint(Vec2 a);
  Vec2 anchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
  Size contentSize() const { return size_; }
  virtual void setContentSize(Size s);
  // Layers and scenes are placed by their bottom left corner whatever their anchor.
  bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
  void setIgnoresAnchorForPosition(bool v) { ignoreAnchor_ = v; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  float scale() const { return scaleX_; }
  void setScale(float s) { setScale(s, s); }
  void setScale(float sx, float sy);
  void setScaleX(float s) { setScale(s, scaleY_); }
  void setScaleY(float s) { setScale(scaleX_, s); }
  // Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees);
  int zOrder() const { return z_; }
  int tag() const { return tag_; }
  void setTag(int t) { tag_ = t; }
  bool isVisible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  // Visible, and so are all its ancestors.
  bool isVisibleInTree() const;
  Rect boundingBox() const;  // in the parent's space

  // --- colour; a node's own colour and opacity reach its children only when it cascades them
  uint8_t opacity() const { return opacity_; }
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  virtual Color3B color() const { return color_; }
  virtual void setColor(Color3B c) { color_ = c; }
  bool cascadesOpacity() const { return cascadeOpacity_; }
  void setCascadesOpacity(bool v) { cascadeOpacity_ = v; }
  bool cascadesColor() const { return cascadeColor_; }
  void setCascadesColor(bool v) { cascadeColor_ = v; }
  uint8_t displayedOpacity() const;
  Color3B displayedColor() const;

  // --- transforms and point conversion
  AffineTransform nodeToParentTransform() const;
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
  Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
  // Relative to the anchor point, as touch handlers like it.
  Vec2 convertToNodeSpaceAR(Vec2 world) const {
    return convertToNodeSpace(world) - anchorPointInPoints();
  }
  // The world point lies inside every clipping ancestor (what is clipped away takes no taps).
  bool isWorldPointUnclipped(Vec2 world) const;
  // The rectangle, in this node's space, outside which its children are neither drawn nor tapped.
  virtual bool clipsChildren() const { return false; }
  virtual Rect clippingRect() const { return Rect(0, 0, size_.width, size_.height); }

  // --- life in the running scene
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops this node's actions and timers, and those of its children.
  virtual void cleanup();

  // --- actions
  // Null, and nothing runs, when the action already runs (here or elsewhere): run a clone.
  Action* runAction(std::shared_ptr<Action> action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* actionByTag(int tag) const;
  int numberOfRunningActions() const;

  // --- timers; scheduling a key that is already scheduled changes it and keeps one
  using TimerFn = std::function<void(float)>;
  void schedule(const std::string& key, TimerFn fn, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0);
  void scheduleOnce(const std::string& key, TimerFn fn, float delay);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAll();
  // Runs update(dt) every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt) { (void)dt; }
  static constexpr unsigned kRepeatForever = 0xffffffffu;

  // --- drawing
  virtual void visit(Renderer& renderer, const AffineTransform& parentTransform,
                     uint8_t parentOpacity, Color3B parentColor);
  virtual void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
                    Color3B color);

 protected:
  void setRunningRecursive(bool running);
  void insertChild(std::shared_ptr<Node> child, int z);
  void detachChild(size_t index, bool cleanup);

  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  int z_ = 0;
  int tag_ = kNoTag;
  bool visible_ = true;
  bool ignoreAnchor_ = false;
  bool running_ = false;
  uint8_t opacity_ = 255;
  Color3B color_;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;
  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
};

}  // namespace vantorra
