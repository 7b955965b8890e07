/*
 * Keeps the node tree and turns it into transforms, colours and drawing calls. A parent owns its
 * children through children_, which stays sorted by z, while parent_ is a bare pointer back that
 * detaching and the destructor clear. Adding a child to a running node enters it, and detaching a
 * running child exits it. Actions and timers are not stored here: the Director's action manager
 * and scheduler hold them with the node as their key, and cleanup() ends them.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"

namespace vantorra {

namespace {
// The leading control character keeps this key apart from a plain "update" passed to schedule().
const std::string kUpdateKey = "\x01update";
}

Node::Node() = default;

Node::~Node() {
  // A child may be held elsewhere and outlive its parent, so its pointer back must not dangle.
  for (auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(std::shared_ptr<Node> child) {
  // Read before the move: the order in which arguments are evaluated is unspecified.
  const int z = child ? child->z_ : 0;
  addChild(std::move(child), z);
}

void Node::addChild(std::shared_ptr<Node> child, int z) {
  if (!child) return;
  int tag = child->tag_;
  addChild(std::move(child), z, tag);
}

void Node::addChild(std::shared_ptr<Node> child, int z, int tag) {
  // A child that already has a parent is ignored, not moved: remove it from the old one first.
  if (!child || child->parent_ || child.get() == this) return;
  child->tag_ = tag;
  child->parent_ = this;
  Node* raw = child.get();
  // Insert before entering, so that onEnter() finds the child in its place in the tree.
  insertChild(std::move(child), z);
  if (running_) {
    raw->onEnter();
    raw->onEnterTransitionDidFinish();
  }
}

// Changes only z and the place in the list, so adding and reordering can share it. A new 0 among z
// values 0, 0, 5 goes to index 2.
void Node::insertChild(std::shared_ptr<Node> child, int z) {
  child->z_ = z;
  // After every sibling of the same or lower z: equal z keeps the order of arrival.
  auto at =
      std::upper_bound(children_.begin(), children_.end(), z,
                       [](int value, const std::shared_ptr<Node>& n) { return value < n->z_; });
  children_.insert(at, std::move(child));
}

// The exit calls and cleanup run while parent_ is still set, so handlers can reach the parent. The
// local pointer keeps the child alive past the erase, until the Director takes it over.
void Node::detachChild(size_t index, bool doCleanup) {
  std::shared_ptr<Node> child = children_[index];
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (doCleanup) child->cleanup();
  child->parent_ = nullptr;
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  Director::instance().releaseAtFrameEnd(std::move(child));
}

void Node::removeChild(Node* child, bool doCleanup) {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) {
      detachChild(i, doCleanup);
      return;
    }
  }
}

void Node::removeChildByTag(int tag, bool doCleanup) {
  if (Node* child = childByTag(tag)) removeChild(child, doCleanup);
}

void Node::removeAllChildren(bool doCleanup) {
  while (!children_.empty()) detachChild(children_.size() - 1, doCleanup);
}

void Node::removeFromParent(bool doCleanup) {
  if (parent_) parent_->removeChild(this, doCleanup);
}

// The child neither exits nor enters. Given the z it already has, it still moves behind its
// siblings of that z, and so is drawn after them.
void Node::reorderChild(Node* child, int z) {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) {
      std::shared_ptr<Node> keep = children_[i];
      children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
      insertChild(std::move(keep), z);
      return;
    }
  }
}

Node* Node::childByTag(int tag) const {
  // Untagged nodes share this value, so a search for it would find an arbitrary one.
  if (tag == kNoTag) return nullptr;
  for (const auto& child : children_) {
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

void Node::setPosition(Vec2 p) {
  position_ = p;
}
void Node::setAnchorPoint(Vec2 a) {
  anchor_ = a;
}
void Node::setContentSize(Size s) {
  size_ = s;
}
void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
}
void Node::setRotation(float degrees) {
  rotation_ = degrees;
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->visible_) return false;
  }
  return true;
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().apply(Rect(0, 0, size_.width, size_.height));
}

// Climbs until the first ancestor that does not cascade, which also cuts off those above it. The
// result matches what visit() passes down: 128 under a cascading parent of 128 gives 64.
uint8_t Node::displayedOpacity() const {
  unsigned value = opacity_;
  for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_)
    value = value * p->opacity_ / 255;
  return static_cast<uint8_t>(value);
}

Color3B Node::displayedColor() const {
  unsigned r = color_.r, g = color_.g, b = color_.b;
  for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
    r = r * p->color_.r / 255;
    g = g * p->color_.g / 255;
    b = b * p->color_.b / 255;
  }
  return Color3B{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

// Puts the anchor point at position_, then scales and rotates about it. For size 100 x 40, anchor
// (0.5, 0.5) and position (200, 100), the origin lands at (150, 80). With ignoreAnchor_ the anchor
// offset is added first, so without scale or rotation the origin is at (200, 100).
AffineTransform Node::nodeToParentTransform() const {
  Vec2 anchor = anchorPointInPoints();
  float x = position_.x;
  float y = position_.y;
  if (ignoreAnchor_) {
    x += anchor.x;
    y += anchor.y;
  }
  // Negated because rotation_ runs clockwise while positive angles in the matrix run
  // counterclockwise.
  float radians = -degreesToRadians(rotation_);
  float cosine = rotation_ == 0 ? 1 : std::cos(radians);
  float sine = rotation_ == 0 ? 0 : std::sin(radians);
  AffineTransform t{cosine * scaleX_, sine * scaleX_, -sine * scaleY_, cosine * scaleY_, x, y};
  if (anchor.x != 0 || anchor.y != 0) {
    t.tx += t.c * -anchor.y + t.a * -anchor.x;
    t.ty += t.d * -anchor.y + t.b * -anchor.x;
  }
  return t;
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  // The parent stands on the left, so the child's own transform applies first.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

bool Node::isWorldPointUnclipped(Vec2 world) const {
  for (const Node* p = parent_; p; p = p->parent_) {
    // The point is converted into each ancestor's own space, so the test also holds for rotated or
    // scaled ancestors. The node's own clipping does not count.
    if (p->clipsChildren() && !p->clippingRect().contains(p->convertToNodeSpace(world)))
      return false;
  }
  return true;
}

void Node::setRunningRecursive(bool running) {
  running_ = running;
}

void Node::onEnter() {
  // Set before the children enter, so that addChild() from one of their handlers enters the new
  // child at once.
  running_ = true;
  // Copy: a child's onEnter may change its siblings.
  auto kids = children_;
  for (auto& child : kids) {
    // Skips children that a sibling's handler has removed, and those that addChild() has already
    // entered.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onEnterTransitionDidFinish() {
  auto kids = children_;
  for (auto& child : kids) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

void Node::onExitTransitionDidStart() {
  auto kids = children_;
  for (auto& child : kids) {
    if (child->parent_ == this) child->onExitTransitionDidStart();
  }
}

void Node::onExit() {
  // Cleared first, so a child added by an exit handler is not entered.
  running_ = false;
  auto kids = children_;
  for (auto& child : kids) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  auto kids = children_;
  for (auto& child : kids) child->cleanup();
}

Action* Node::runAction(std::shared_ptr<Action> action) {
  if (!action) return nullptr;
  Action* raw = action.get();
  // The raw pointer is taken before the move and returned only when the manager accepted the
  // action.
  return Director::instance().actionManager().add(std::move(action), this) ? raw : nullptr;
}

void Node::stopAllActions() {
  Director::instance().actionManager().removeAll(this);
}
void Node::stopAction(Action* action) {
  Director::instance().actionManager().remove(action);
}
void Node::stopActionByTag(int tag) {
  Director::instance().actionManager().removeByTag(tag, this);
}
Action* Node::actionByTag(int tag) const {
  return Director::instance().actionManager().byTag(tag, this);
}
int Node::numberOfRunningActions() const {
  return Director::instance().actionManager().count(this);
}

void Node::schedule(const std::string& key, TimerFn fn, float interval, unsigned repeat,
                    float delay) {
  Director::instance().scheduler().schedule(this, key, std::move(fn), interval, repeat, delay);
}

void Node::scheduleOnce(const std::string& key, TimerFn fn, float delay) {
  schedule(key, std::move(fn), 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
  Director::instance().scheduler().unschedule(this, key);
}
bool Node::isScheduled(const std::string& key) const {
  return Director::instance().scheduler().isScheduled(this, key);
}
void Node::unscheduleAll() {
  Director::instance().scheduler().unscheduleAll(this);
}

void Node::scheduleUpdate() {
  // The closure holds a bare pointer to this node and does not keep it alive; cleanup() takes the
  // timer away.
  schedule(kUpdateKey, [this](float dt) { update(dt); });
}
void Node::unscheduleUpdate() {
  unschedule(kUpdateKey);
}

// Draws the subtree back to front: children with negative z, the node itself, then the rest. One
// index is enough because children_ is sorted by z. A hidden node hides its whole subtree.
void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                 Color3B parentColor) {
  if (!visible_) return;
  AffineTransform transform = parentTransform * nodeToParentTransform();
  uint8_t opacity = static_cast<uint8_t>(unsigned(opacity_) * parentOpacity / 255);
  Color3B color{static_cast<uint8_t>(unsigned(color_.r) * parentColor.r / 255),
                static_cast<uint8_t>(unsigned(color_.g) * parentColor.g / 255),
                static_cast<uint8_t>(unsigned(color_.b) * parentColor.b / 255)};
  // Without cascading the children start again from full opacity and white, so the ancestors'
  // values stop here as well.
  uint8_t childOpacity = cascadeOpacity_ ? opacity : 255;
  Color3B childColor = cascadeColor_ ? color : colors::kWhite;

  bool clipped = clipsChildren();
  // The clip is set before anything is drawn, so it also covers this node's own draw(). Each push
  // needs the matching pop below.
  if (clipped) renderer.pushClip(transform.apply(clippingRect()));
  size_t i = 0;
  for (; i < children_.size() && children_[i]->z_ < 0; ++i) {
    children_[i]->visit(renderer, transform, childOpacity, childColor);
  }
  draw(renderer, transform, opacity, color);
  for (; i < children_.size(); ++i)
    children_[i]->visit(renderer, transform, childOpacity, childColor);
  if (clipped) renderer.popClip();
}

void Node::draw(Renderer&, const AffineTransform&, uint8_t, Color3B) {}

}  // namespace vantorra
