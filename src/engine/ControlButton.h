#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Control.h"

namespace vantorra {

class Label;

// A button of a background and a title. The background may be any node; it is stretched to the
// button's size (a sprite by scaling, any other node, such as a nine-slice picture, by its
// content size). The button is as large as its title plus margins, or its preferred size when
// that is larger. Each state has its title colour and may have its own background; without one
// the normal background is darkened while pressed and dimmed while disabled.
class ControlButton : public Control {
 public:
  using Callback = std::function<void(ControlButton* sender)>;

  ControlButton();
  static std::shared_ptr<ControlButton> create(std::shared_ptr<Node> background,
                                               std::shared_ptr<Label> title);
  static std::shared_ptr<ControlButton> create(std::shared_ptr<Node> background,
                                               const std::string& title,
                                               const std::string& fontFile, float fontSize);

  Label* titleLabel() const { return title_.get(); }
  // Replaces the title label; its colour becomes the title colour of every state but disabled.
  void setTitleLabel(std::shared_ptr<Label> title);
  void setTitle(const std::string& text);
  void setTitleColor(State state, Color3B color);
  Color3B titleColor(State state) const;
  // A background for one state; null leaves that state to the normal background.
  void setBackground(State state, std::shared_ptr<Node> background);
  Node* background(State state = State::kNormal) const;
  // The background on show in the current state.
  Node* shownBackground() const;
  void setPreferredSize(Size size);
  Size preferredSize() const { return preferredSize_; }
  void setMargins(float horizontal, float vertical);

  void setTouchDown(Callback callback) { touchDown_ = std::move(callback); }
  void setTouchUpInside(Callback callback) { touchUpInside_ = std::move(callback); }

  bool touchBegan(Touch& touch) override;
  void touchMoved(Touch& touch) override;
  void touchEnded(Touch& touch) override;
  void touchCancelled(Touch& touch) override;
  void onExit() override;

 protected:
  void needsLayout() override;

 private:
  static size_t slot(State state) { return static_cast<size_t>(state); }
  void fire(const Callback& callback);

  std::shared_ptr<Label> title_;
  std::array<std::shared_ptr<Node>, 4> backgrounds_;
  std::array<Color3B, 4> titleColors_;
  Size preferredSize_;
  float marginX_ = 24;
  float marginY_ = 12;
  int trackedTouch_ = -1;
  Callback touchDown_;
  Callback touchUpInside_;
};

}  // namespace vantorra
