/*
 * Lays out a title over one of up to four backgrounds and turns a tracked touch into callbacks.
 * Changes to the title, colours, backgrounds, size or state end in needsLayout, which recomputes
 * the size, shows one background and tints it. A touch accepted by touchBegan is followed by its
 * id until it ends, is cancelled or the button leaves the scene; only an end inside an enabled
 * button fires touchUpInside_.
 */
#include "engine/ControlButton.h"

#include <algorithm>
#include <typeinfo>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace vantorra {

namespace {
const Color3B kPressedTint{170, 170, 170};
const Color3B kDisabledTint{120, 120, 120};
const Color3B kDisabledTitle{150, 150, 150};

// A plain sprite draws its picture at its own size, so it stretches by scale; anything else
// (a nine-slice picture, a colour layer) stretches by taking the size.
void stretch(Node& node, Size size) {
  if (node.ignoresAnchorForPosition()) {
    node.setPosition(0, 0);
  } else {
    node.setAnchorPoint(Vec2(0.5f, 0.5f));
    node.setPosition(size.width / 2, size.height / 2);
  }
  // The exact type is compared, so a class derived from Sprite takes the size instead of a scale.
  // A 50 by 20 picture on a 100 by 60 button gets scales 2 and 3; an empty picture is left alone
  // to avoid dividing by zero.
  if (typeid(node) == typeid(Sprite)) {
    Size own = node.contentSize();
    if (own.width > 0 && own.height > 0)
      node.setScale(size.width / own.width, size.height / own.height);
  } else {
    node.setContentSize(size);
  }
}
}  // namespace

ControlButton::ControlButton() {
  // The entries follow the order of State: normal, highlighted, disabled, selected.
  titleColors_ = {colors::kWhite, colors::kWhite, kDisabledTitle, colors::kWhite};
}

std::shared_ptr<ControlButton> ControlButton::create(std::shared_ptr<Node> background,
                                                     std::shared_ptr<Label> title) {
  auto button = std::make_shared<ControlButton>();
  // needsLayout does nothing without a title, so a button created without one gets a blank label.
  button->setTitleLabel(title ? std::move(title) : Label::create(" ", "Arial", 12));
  button->setBackground(State::kNormal, std::move(background));
  return button;
}

void ControlButton::setTitleLabel(std::shared_ptr<Label> title) {
  if (!title || title == title_) return;
  if (title_) removeChild(title_.get());
  title_ = std::move(title);
  // The label may still belong to another parent and has to leave it before being added here.
  if (title_->parent()) title_->removeFromParent(false);
  for (State s : {State::kNormal, State::kHighlighted, State::kSelected})
    titleColors_[slot(s)] = title_->color();
  addChild(title_, 1);
  needsLayout();
}

std::shared_ptr<ControlButton> ControlButton::create(std::shared_ptr<Node> background,
                                                     const std::string& title,
                                                     const std::string& fontFile, float fontSize) {
  return create(std::move(background), Label::create(title, fontFile, fontSize));
}

void ControlButton::setTitle(const std::string& text) {
  if (!title_) setTitleLabel(Label::create(text, "Arial", 12));
  title_->setString(text);
  needsLayout();
}

void ControlButton::setTitleColor(State state, Color3B color) {
  titleColors_[slot(state)] = color;
  needsLayout();
}

Color3B ControlButton::titleColor(State state) const {
  return titleColors_[slot(state)];
}

void ControlButton::setBackground(State state, std::shared_ptr<Node> background) {
  auto& held = backgrounds_[slot(state)];
  if (held == background) return;
  if (held) removeChild(held.get());
  held = std::move(background);
  if (held) {
    if (held->parent()) held->removeFromParent(false);
    // The background goes in at -1 and the title at 1, which keeps the title in front.
    addChild(held, -1);
  }
  needsLayout();
}

Node* ControlButton::background(State state) const {
  return backgrounds_[slot(state)].get();
}

Node* ControlButton::shownBackground() const {
  Node* own = backgrounds_[slot(state())].get();
  return own ? own : backgrounds_[slot(State::kNormal)].get();
}

void ControlButton::setPreferredSize(Size size) {
  preferredSize_ = size;
  needsLayout();
}

void ControlButton::setMargins(float horizontal, float vertical) {
  marginX_ = horizontal;
  marginY_ = vertical;
  needsLayout();
}

void ControlButton::needsLayout() {
  if (!title_) return;
  Size text = title_->contentSize();
  // With a title of 80 by 20 and the default margins the content needs 128 by 44; a preferred size
  // of 100 by 60 then gives 128 by 60, as each side takes the larger value.
  Size size(std::max(preferredSize_.width, text.width + 2 * marginX_),
            std::max(preferredSize_.height, text.height + 2 * marginY_));
  setContentSize(size);
  title_->setAnchorPoint(Vec2(0.5f, 0.5f));
  title_->setPosition(size.width / 2, size.height / 2);
  title_->setColor(titleColors_[slot(state())]);
  Node* shown = shownBackground();
  bool ownPicture = shown != backgrounds_[slot(State::kNormal)].get();
  for (auto& node : backgrounds_) {
    if (!node) continue;
    node->setVisible(node.get() == shown);
    stretch(*node, size);
  }
  if (shown) {
    // Starting from white clears the tint that an earlier pressed or disabled state left on the
    // same node.
    Color3B tint = colors::kWhite;
    if (!ownPicture && state() == State::kHighlighted) tint = kPressedTint;
    if (!ownPicture && state() == State::kDisabled) tint = kDisabledTint;
    shown->setColor(tint);
  }
}

void ControlButton::fire(const Callback& callback) {
  if (!callback) return;
  // The callback may release the button or set a new handler, so the button and a copy of the
  // function are held until the call returns.
  auto keep = self();
  auto copy = callback;
  copy(this);
}

bool ControlButton::touchBegan(Touch& touch) {
  // One touch at a time: while trackedTouch_ holds an id, a second finger is refused.
  if (trackedTouch_ >= 0 || !canTake(touch)) return false;
  trackedTouch_ = touch.id;
  setHighlighted(true);
  fire(touchDown_);
  return true;
}

void ControlButton::touchMoved(Touch& touch) {
  if (touch.id != trackedTouch_) return;
  // Sliding off removes the pressed look and sliding back restores it; the touch stays tracked
  // either way.
  setHighlighted(isTouchInside(touch));
}

void ControlButton::touchEnded(Touch& touch) {
  if (touch.id != trackedTouch_) return;
  // Tracking and highlight are reset before the callback runs, so it sees a released button.
  // enabled_ is tested again because the button may have been disabled during the press.
  trackedTouch_ = -1;
  bool inside = isTouchInside(touch);
  setHighlighted(false);
  if (inside && enabled_) fire(touchUpInside_);
}

void ControlButton::touchCancelled(Touch& touch) {
  if (touch.id != trackedTouch_) return;
  trackedTouch_ = -1;
  setHighlighted(false);
}

void ControlButton::onExit() {
  // Leaving the scene in mid-press drops the touch; a leftover id would make touchBegan refuse
  // every new touch after the button returns.
  trackedTouch_ = -1;
  setHighlighted(false);
  Control::onExit();
}

}  // namespace vantorra
